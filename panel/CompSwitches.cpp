// The comparator's switches and their display on BIN MEAS, BIN SETUP and BIN
// COUNT: comparator, AUX, mode, beep, open test, bins, and the bin count.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "platform/LcdStyle.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QLabel>

namespace {
// Indexed by mode 1 to 3; SetCompMode turns other values away before the lookup.
constexpr const char* kModeWords[4] = {"", "ABS", "PER", "SEQ"};
constexpr const char* kBeepWords[3] = {"OFF", "PASS", "FAIL"};
// word goes into the command, shown is the label text: index 3 sends 10 and displays 10 %.
struct OpenTest { const char* word; const char* shown; };
constexpr OpenTest kOpenTests[6] = {{"OFF", " OFF"}, {"2", " 2 %"},   {"5", " 5 %"},
                                    {"10", " 10 %"}, {"20", " 20 %"}, {"50", " 50 %"}};
} // namespace

// Any value of on other than 1 is shown and sent as OFF. Either switch updates its labels and the
// state in st_ before its command goes out; a name other than COMP or AUX does nothing.
void FrontPanel::SetCompSwitch(const QString& which, int on)
{
    const bool comp = which == QLatin1String("COMP"), aux = which == QLatin1String("AUX");
    if (!comp && !aux)
        return;
    const QString word = on == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
    const QString shown = QStringLiteral(" ") + word;
    if (aux) {
        const QColor text = on == 1 ? Lcd::White : Lcd::Grey;
        const QColor limits = on == 1 ? Lcd::Lime : Lcd::Grey;
        for (QLabel* l : {BinSetupLab2nd, BinCountLab2nd, BinCountLowLab2nd, BinCountUpLab2nd, BinCountAuxViewLab,
                          BinCountAuxLab})
            Lcd::SetFontColour(l, text);
        Lcd::SetFontColour(BinSetupLowLab2nd, limits);
        Lcd::SetFontColour(BinSetupUpLab2nd, limits);
        BinCountAuxLab->setText(on == 1 ? QStringLiteral(" 0") : QStringLiteral(" OFF"));
        ShowText({BinMeasAuxLab, BinSetupAuxLab}, shown);
        // Must be set before the redraws below: StoreCompValue reads CompAux to choose the second
        // row's unit pictures.
        st_.CompAux = on;
        // Row 10 is the second row, drawn through field 13 for the lower limit and 28 for the
        // upper. The values are stored back unchanged, and Redraw keeps the limit commands from
        // going out.
        const auto [low, lowUnit] = ModeLimit(0, 10);
        const auto [up, upUnit] = ModeLimit(1, 10);
        StoreCompValue(low, lowUnit, 13, QString(), SendMode::Redraw);
        StoreCompValue(up, upUnit, 28, QString(), SendMode::Redraw);
        core_->SetAndVerify(QStringLiteral("COMP:AUX ") + word, QStringLiteral("COMP:AUX?"), word);
        return;
    }
    // The result texts are emptied on either switch position, so no earlier verdict stays on show.
    ShowText({BinMeasMessage1, BinMeasMessage3, EnlaPassFailLab}, QString());
    if (on == 1) {
        BinMeasMessage2->clear();
        Lcd::SetFontColour(BinMeasMessage2, Lcd::Lime);
        EnlaPassFailLab->show();
    } else {
        Lcd::SetFontColour(BinMeasMessage2, Lcd::Orange);
        BinMeasMessage2->setText(QStringLiteral("OFF"));
        EnlaPassFailLab->hide();
    }
    ShowText({BinMeasCompLab, BinSetupCompLab}, shown);
    st_.CompOn = on;
    core_->SetCompOn(on);
    core_->SetAndVerify(QStringLiteral("COMP:STAT ") + word, QStringLiteral("COMP:STAT?"), word);
}

// The limits of each mode are kept apart, so a mode change also brings another set of limits onto
// the labels and, with Send, to the port.
void FrontPanel::SetCompMode(int mode, SendMode send)
{
    if (mode < 1 || mode > 3)
        return;
    const QString word = QString::fromLatin1(kModeWords[mode]);
    if (send == SendMode::Send)
        core_->SetAndVerify(QStringLiteral("COMP:MODE ") + word, QStringLiteral("COMP:MODE?"), word);
    BinSetupModeLab->setText(QStringLiteral(" ") + word);
    // ModeLimit and StoreCompValue pick their arrays by CompMode, so it has to change before the
    // limits are read; otherwise the old mode's limits would be drawn and sent under the new one.
    st_.CompMode = mode;
    // Bin 1 and the second row, lower then upper: each row goes out twice.
    for (int row : {1, 10}) {
        const auto [low, lowUnit] = ModeLimit(0, row);
        // Row 1 gives fields 4 and 19, row 10 gives 13 and 28.
        StoreCompValue(low, lowUnit, row + 3, QString(), send);
        const auto [up, upUnit] = ModeLimit(1, row);
        StoreCompValue(up, upUnit, row + 18, QString(), send);
    }
}

void FrontPanel::SetCompBeep(int code)
{
    if (code < 0 || code > 2)
        return;
    const QString word = QString::fromLatin1(kBeepWords[code]);
    st_.CompBeep = code;
    BinSetupBeepLab->setText(QStringLiteral(" ") + word);
    core_->SetAndVerify(QStringLiteral("COMP:BEEP ") + word, QStringLiteral("COMP:BEEP?"), word);
}

void FrontPanel::SetCompOpen(int index)
{
    if (index < 0 || index > 5)
        return;
    const QString word = QString::fromLatin1(kOpenTests[index].word);
    BinSetupOpenLab->setText(QString::fromLatin1(kOpenTests[index].shown));
    core_->SetAndVerify(QStringLiteral("COMP:OPEN ") + word, QStringLiteral("COMP:OPEN?"), word);
}

void FrontPanel::SetCompBins(int count)
{
    const QString n = QString::number(count);
    const QString label = count >= 1 && count <= 9 ? n + QStringLiteral("-BINS") : QString();
    core_->SetAndVerify(QStringLiteral("COMP:BINS ") + n, QStringLiteral("COMP:BINS?"), n);
    BinSetupBinLab->setText(label);
    const bool active = count >= 1;
    for (QLabel* l : {BinSetupBinNoLab[1], BinCountBinLab[1], BinCountLowLab[1], BinCountUpLab[1]})
        Lcd::SetFontColour(l, active ? Lcd::White : Lcd::Grey);
    for (QLabel* l : {BinSetupLowLab[1], BinSetupUpLab[1]})
        Lcd::SetFontColour(l, active ? Lcd::Lime : Lcd::Grey);
    // Fields 4 and 19 are the two limits of bin 1; Redraw renews their texts and pictures without
    // sending the limits.
    const auto [low, lowUnit] = ModeLimit(0, 1);
    StoreCompValue(low, lowUnit, 4, QString(), SendMode::Redraw);
    const auto [up, upUnit] = ModeLimit(1, 1);
    StoreCompValue(up, upUnit, 19, QString(), SendMode::Redraw);
    // The panel drives one bin: rows 2 to 9 stay off both tables.
    for (int b = 2; b <= 9; ++b)
        ShowAll({BinSetupBinNoLab[b], BinSetupLowLab[b], BinSetupUpLab[b], BinSetupLowUnitIma[b],
                 BinSetupUpUnitIma[b], BinCountBinLab[b], BinCountLowLab[b], BinCountUpLab[b],
                 BinCountLowUnitIma[b], BinCountUpUnitIma[b]},
                false);
}

// BinCounts[0] is the counting flag that ShowComparatorResult tests; 1 to 9 hold the bins, 10 the
// AUX failures and 11 the OUT readings. Action 1 starts counting, 2 stops it and 5 resets it.
void FrontPanel::ShowBinCount(int action)
{
    auto showCount = [](QLabel* l, int32_t n) { l->setText(QStringLiteral(" ") + QString::number(n)); };
    switch (action) {
    case 1:
        BinCountParaLab->setText(QStringLiteral(" ON"));
        st_.BinCounts[0] = 1;
        for (int b = 1; b <= 9; ++b)
            showCount(BinCountResultLab[b], st_.BinCounts[b]);
        // With AUX off the label is left as it is, since CounterOf gives 10 only while AUX is on.
        if (st_.CompAux == 1)
            showCount(BinCountAuxLab, st_.BinCounts[10]);
        showCount(BinCountOutLab, st_.BinCounts[11]);
        break;
    case 2:
        BinCountParaLab->setText(QStringLiteral(" OFF"));
        // Only the flag drops. The counters keep their values, so a later action 1 shows them and
        // goes on from there.
        st_.BinCounts[0] = 0;
        for (int b = 1; b <= 9; ++b)
            BinCountResultLab[b]->setText(QStringLiteral(" ---"));
        ShowText({BinCountAuxLab, BinCountOutLab}, QStringLiteral(" ---"));
        break;
    case 5:
        // A refusal leaves counters and labels untouched. The flag in slot 0 is not part of the
        // reset, so counting goes on or stays off as before.
        if (!Dialogs::AskYesNo(QStringLiteral("Sure you want to reset count ? ")))
            return;
        for (int i = 1; i <= 11; ++i)
            st_.BinCounts[i] = 0;
        for (int b = 1; b <= 9; ++b)
            BinCountResultLab[b]->setText(QStringLiteral(" 0"));
        BinCountOutLab->setText(QStringLiteral(" 0"));
        if (st_.CompAux == 1)
            BinCountAuxLab->setText(QStringLiteral(" 0"));
        break;
    default:
        break;
    }
}
