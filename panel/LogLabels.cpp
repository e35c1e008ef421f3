// The panel's part of the live log: the captions its header names, the record
// count on the LOG line and the colours of the lines the log depends on.
#include "link/core/InstrumentCore.h"
#include "panel/FrontPanel.h"
#include "platform/LcdStyle.h"
#include "readout/core/LiveLog.h"

#include <QLabel>

namespace {
// The labels of the two pages a log is kept on.
struct LogLabels {
    int page;
    const char* log;
    const char* function;
    const char* frequency;
    const char* level;
    const char* range;
    const char* trigger;
    const char* speed;
    const char* comparator; // the COMP and AUX lines of BIN MEAS
    const char* aux;
};
constexpr LogLabels kLogLabels[] = {
    {Page::MeasDisplay, "MeasDispLogLab", "MeasDispFuncLab", "MeasDispFreqLab", "MeasDispLevelLab", "MeasDispRangeLab",
     "MeasDispTrigLab", "MeasDispSpeedLab", nullptr, nullptr},
    {Page::BinMeas, "BinMeasLogLab", "BinMeasFuncLab", "BinMeasFreqLab", "BinMeasLevelLab", "BinMeasRangeLab",
     "BinMeasTrigLab", "BinMeasSpeedLab", "BinMeasCompLab", "BinMeasAuxLab"},
};

const LogLabels* LogLabelsOf(int page)
{
    for (const LogLabels& l : kLogLabels)
        if (l.page == page)
            return &l;
    return nullptr;
}
} // namespace

QString FrontPanel::LabelText(const char* name) const
{
    const QLabel* label = name ? FindControl<QLabel>(QString::fromLatin1(name)) : nullptr;
    return label ? label->text() : QString();
}

LogCaptions FrontPanel::LogCaptionsOf(int page) const
{
    LogCaptions c;
    // The monitors are shown on MEAS DISPLAY only; the log takes them from there on both pages.
    c.monitor1 = LabelText("MeasDispMon1Lab");
    c.monitor2 = LabelText("MeasDispMon2Lab");
    if (const LogLabels* l = LogLabelsOf(page)) {
        c.function = LabelText(l->function);
        c.frequency = LabelText(l->frequency);
        c.level = LabelText(l->level);
        c.range = LabelText(l->range);
        c.trigger = LabelText(l->trigger);
        c.speed = LabelText(l->speed);
        c.comparator = LabelText(l->comparator);
        c.aux = LabelText(l->aux);
    }
    return c;
}

void FrontPanel::ShowLogCount(int page, const QString& text)
{
    if (const LogLabels* l = LogLabelsOf(page))
        if (auto* label = FindControl<QLabel>(QString::fromLatin1(l->log)))
            label->setText(text);
}

void FrontPanel::ColourLogLabels()
{
    const LogLabels* l = LogLabelsOf(core_->CurrentPage());
    if (!l)
        return;
    const PanelSettings& s = Settings();
    // DCR has no frequency or level: those stay grey whether logging or not.
    const bool dcr = s.MeasFunction == Function::Dcr;
    const QColor function = (dcr || !s.LoggingOn) ? Lcd::Lime : Lcd::Grey;
    const QColor others = (dcr || s.LoggingOn) ? Lcd::Grey : Lcd::Lime;
    const std::pair<const char*, QColor> colours[] = {
        {l->function, function}, {l->frequency, others}, {l->level, others}};
    for (const auto& [name, colour] : colours)
        if (auto* label = FindControl<QLabel>(QString::fromLatin1(name)))
            Lcd::SetFontColour(label, colour);
}
