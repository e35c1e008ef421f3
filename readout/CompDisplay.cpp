// The comparator result on BIN MEAS and ENLARGE DISPLAY, and the bin counters
// of BIN COUNT.
#include "app/LCRForm.h"
#include "platform/LcdStyle.h"
#include "readout/CompResult.h"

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

void TLCRForm::ShowComparatorResult(const QString& field)
{
    const CompResultView v = ClassifyCompField(field, {CompAux, CompBins, CompOpen});
    Apply(BinMeasMessage1, v.binWord);
    Apply(BinMeasMessage2, v.auxMark);
    Apply(BinMeasMessage3, v.flags);
    Apply(EnlaPassFailLab, v.passFail);

    if (BinCounts[0] != 1 || v.counter == 0)
        return;
    const int n = v.counter;
    ++BinCounts[n];
    QLabel* label = n <= 9 ? BinCountResultLab[n] : n == 10 ? BinCountAuxLab : BinCountOutLab;
    label->setText(QStringLiteral(" ") + QString::number(BinCounts[n]));
    // The counters start again together; their labels keep the last text.
    if (BinCounts[n] >= kCountWrap)
        for (int i = 1; i <= 11; ++i)
            BinCounts[i] = 0;
}
