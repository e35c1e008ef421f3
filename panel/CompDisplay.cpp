// The comparator result on BIN MEAS and ENLARGE DISPLAY, and the bin counters
// of BIN COUNT.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "platform/LcdStyle.h"
#include "panel/CompResult.h"

#include <QLabel>

namespace {
constexpr int kCountWrap = 100000;

void Apply(QLabel* label, const LabelUpdate& u)
{
    if (u.colour)
        Lcd::SetFontColour(label, *u.colour);
    if (u.text)
        label->setText(*u.text);
}
} // namespace

void FrontPanel::ShowComparatorResult(const QString& field)
{
    const CompResultView v = ClassifyCompField(field, {st_.CompAux, st_.CompBins, st_.CompOpen});
    Apply(BinMeasMessage1, v.binWord);
    Apply(BinMeasMessage2, v.auxMark);
    Apply(BinMeasMessage3, v.flags);
    Apply(EnlaPassFailLab, v.passFail);

    if (st_.BinCounts[0] != 1 || v.counter == 0)
        return;
    const int n = v.counter;
    ++st_.BinCounts[n];
    QLabel* label = n <= 9 ? BinCountResultLab[n] : n == 10 ? BinCountAuxLab : BinCountOutLab;
    label->setText(QStringLiteral(" ") + QString::number(st_.BinCounts[n]));
    // The counters start again together; their labels keep the last text.
    if (st_.BinCounts[n] >= kCountWrap)
        for (int i = 1; i <= 11; ++i)
            st_.BinCounts[i] = 0;
}
