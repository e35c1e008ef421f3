#pragma once
// Tests reach the "List Meas" tab as the operator sees it: its controls by
// their object names, and the rest through the tab's view (f->ListMeas()).
#include "listtest/ListMeasView.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"
#include "sim/PanelAccess.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

// The result grid, by its name.
inline StringGrid* MeasGrid(const TLCRForm* w) { return Ctl<StringGrid>(w, QStringLiteral("ListMeasGrid")); }
inline StringGrid* MeasGrid(const FormFixture& f) { return MeasGrid(f.operator->()); }
