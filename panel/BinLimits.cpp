// The bin limit commands: one limit row as the panel holds it, written straight
// to the port without read-back.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/core/CompText.h"

void FrontPanel::SendBinLimits(int row, const QString& family)
{
    if (row < 1 || row > 10)
        return;
    struct Side { double x; int unit; };
    Side sides[2] = {{0, 0}, {0, 0}};
    for (int side = 0; side < 2; ++side) {
        switch (st_.CompMode) {
        case 1: sides[side] = {st_.CompLimits[side][row] / 100000.0, int(st_.CompLimits[2 + side][row])}; break;
        case 2: sides[side] = {st_.CompLimits[4 + side][row] / 100000.0, 0}; break;
        case 3: sides[side] = {st_.CompLimits[6 + side][row] / 100000.0, int(st_.CompLimits[8 + side][row])}; break;
        default: break;
        }
    }
    const bool dcr = Settings().MeasFunction == Function::Dcr;
    QString limits[2];
    for (int side = 0; side < 2; ++side) {
        Side& s = sides[side];
        // Megohm limits go out in kilohm, kilohenry limits in henry.
        if (st_.CompMode == 1 || st_.CompMode == 3) {
            const bool ohm = family == QLatin1String("ohm");
            if ((ohm && !dcr && s.unit == 3) || (ohm && dcr && s.unit == 4)
                || (family == QLatin1String("H") && s.unit == 4)) {
                s.x *= 1000;
                s.unit -= 1;
            }
        }
        limits[side] = CompText::ValueText(s.x) + CompText::UnitLetter(family, s.unit, dcr);
    }
    const QString line = row == 10 ? QStringLiteral("COMP:SLIM %1,%2").arg(limits[0], limits[1])
                                   : QStringLiteral("COMP:TOL:BIN %1,%2,%3").arg(row).arg(limits[0], limits[1]);
    // A failed write is shown and ends the call before its pause.
    if (!core_->WriteLine(line.toLatin1() + '\n'))
        return;
    core_->Wait(core_->BaudPick(100, 50));
}
