/*
 * Tests the last inner point against both ends before the rounded step is accepted.
 */
#include "common/SweepStep.h"

#include <algorithm>
#include <cmath>

double SweepStepInUse(double start, double end, int n, double roundedStep)
{
    if (n <= 2)
        return roundedStep;
    const double lastInner = start + (n - 2) * roundedStep;
    // A few ulps of slack: 0.01 + 998 x 0.3 is 299.41000000000003, inside 300.
    const double slack = 1e-9 * std::max({1.0, std::fabs(start), std::fabs(end)});
    const bool inside = lastInner >= std::min(start, end) - slack && lastInner <= std::max(start, end) + slack;
    // From 0 to 1 with n = 16 and step 0.1 the last inner point is 1.4, so 1/15 is returned.
    return inside ? roundedStep : (end - start) / (n - 1);
}
