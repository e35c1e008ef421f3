#pragma once
// One stored sweep run: the texts of its four traces (primary, secondary,
// monitor 1, monitor 2) at points 1..1000; entry 0 stays empty.
#include <QString>
#include <array>

using SweepRunStore = std::array<std::array<QString, 1001>, 4>;
