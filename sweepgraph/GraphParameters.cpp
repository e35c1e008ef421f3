// The sweep chart's display settings and their defaults.
#include "app/LCRForm.h"
#include "platform/RadioGroup.h"

#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>

namespace {
// Trace colours as red in the lowest byte, green, then blue.
constexpr uint32_t kDefaultColours[8] = {16711680, 32768, 255, 8388736, 16711935, 128, 65535, 4227327};

QColor ToColour(uint32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

void Paint(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}
} // namespace

void TLCRForm::ResetGraphParameters()
{
    SetSweepGraphAxisScale->SetItemIndex(0);
    SetSweepGraphCompare->SetItemIndex(1);
    SetYAxisLeftGraphRadio->SetItemIndex(0);
    for (int k = 0; k < 8; ++k)
        GraphColors[k] = kDefaultColours[k];
    for (int k = 1; k <= 8; ++k) {
        Paint(GraphTypeStatus[k], ToColour(GraphColors[k - 1]));
        GraphCheck[k]->setChecked(k <= 4);
        for (QLineSeries* s : {SweepSeries[k - 1], ReportSeries[k - 1]}) {
            s->clear();
            s->setColor(ToColour(GraphColors[k - 1]));
            s->setVisible(k <= 4);
        }
        Paint(SetGraphColor[k], ToColour(GraphColors[k - 1]));
        GraphLowerLimitEdit[k]->setText(QStringLiteral("0.000"));
        const bool valueTrace = k == 1 || k == 2 || k == 5 || k == 6;
        GraphUpperLimitEdit[k]->setText(valueTrace ? QStringLiteral("999.999") : QStringLiteral("0.000"));
    }
    for (int k = 5; k <= 8; ++k)
        GraphCheck[k]->setChecked(false);
    SetCompareRowsEnabled(false);
}

void TLCRForm::SetCompareRowsEnabled(bool on)
{
    static constexpr const char* captions[] = {"SweepGraphPrimary2Lab", "SweepGraphSecond2Lab", "SweepGraphMon1Lab2",
                                               "SweepGraphMon2Lab2"};
    for (int k = 5; k <= 8; ++k) {
        for (QWidget* w : std::initializer_list<QWidget*>{GraphCheck[k], SetGraphColor[k], GraphLowerLimitEdit[k],
                                                          GraphUpperLimitEdit[k], GraphLowerUnitLab[k],
                                                          GraphUpperUnitLab[k]})
            w->setEnabled(on);
    }
    for (const char* name : captions)
        if (auto* l = FindControl<QLabel>(QString::fromLatin1(name)))
            l->setEnabled(on);
}
