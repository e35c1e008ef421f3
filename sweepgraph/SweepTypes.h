#pragma once
// The sweep's rule types that the window's sweep members take and keep.
#include "sweepgraph/core/GraphSettings.h"
#include "sweepgraph/core/SweepChecks.h"
#include "sweepgraph/core/SweepPlot.h"
#include "sweepgraph/core/SweepRunner.h"
#include "sweepgraph/core/SweepSetup.h"
