#pragma once
// The step between the inner points of a linear sweep, shared by the sweep
// graph's set-up and the list sweep generator.

// The inner points of a sweep of n points are start + k x step (k = 1 .. n - 2),
// with the step rounded as the caller's display wants it. A step rounded up can
// carry them past end; then the unrounded step is used, so every point stays
// between start and end and each one is shown at its own column's resolution.
double SweepStepInUse(double start, double end, int n, double roundedStep);
