// Range, trigger source and speed. The trigger source decides whether the poll
// timer runs by itself (INT) or per Trig key; the speed sets its interval.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "common/Families.h"
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QTimer>
#include <QLabel>

using namespace Families;

namespace {
// Picture stems of the range indexes 0..8; DCR names 7 and 8 10 ohm and 1 ohm.
constexpr const char* kRangeStems[9] = {"Range100K", "Range30K", "Range10K", "Range3K", "Range1K",
                                        "Range300",  "Range100", "Range30",  "Range10"};
constexpr const char* kDcrRangeStems[2] = {"RangeDCR10", "Range1"};

// Indexed by the source code 1 to 4; slot 0 is filler, since SetTriggerSource turns code 0 away.
// The same word serves as label text, command argument and expected reply.
constexpr const char* kTrigWords[5] = {"", "INT", "MAN", "EXT", "BUS"};
constexpr const char* kSpeedWords[4] = {"", "SLOW", "MED", "FAST"};
// Timer intervals by speed code, so a faster speed polls more often: 200 for SLOW, 100 for FAST.
// Slot 0 is never read.
constexpr int kPollInterval[4] = {0, 200, 150, 100};
} // namespace

// The code packs two things: the tens digit is the mode (0 fixed, 1 AUTO, 2 NOM, 3 HOLD) and the
// units digit the range index. So 15 is AUTO with index 5, and 4 is the fixed range 4.
void FrontPanel::SetMeasRange(int code, SendMode mode)
{
    const int rangeMode = code / 10, index = code % 10;
    // Both digits are checked before anything is stored or drawn, because the index goes straight
    // into the stem tables: 19 would read past the nine stems, and a negative code gives a
    // negative remainder.
    if (code < 0 || rangeMode > 3 || index > 8)
        return;
    core_->SetSetting(&PanelSettings::MeasRange, code);
    QString setting, query, expected;
    // AUTO and NOM swap the cell picture for text, so 15 reads " [5]  AUTO". The index is only
    // displayed; the instrument gets just the mode word.
    if (rangeMode == 1 || rangeMode == 2) {
        const QString word = rangeMode == 1 ? QStringLiteral("AUTO") : QStringLiteral("NOM");
        ShowAll({MeasDispRangeLab, MeasSetupRangeLab, BinMeasRangeLab}, true);
        ShowAll({MeasDispRangeIma, MeasSetupRangeIma, BinMeasRangeIma}, false);
        ShowText({MeasDispRangeLab, MeasSetupRangeLab, BinMeasRangeLab},
                 QStringLiteral(" [%1]  ").arg(index) + word);
        setting = QStringLiteral("FUNC:IMP:RANG:AUTO ") + word;
        query = QStringLiteral("FUNC:RANG:AUTO?");
        expected = word;
    } else {
        ShowAll({MeasDispRangeLab, MeasSetupRangeLab, BinMeasRangeLab}, false);
        ShowAll({MeasDispRangeIma, MeasSetupRangeIma, BinMeasRangeIma}, true);
        // For DCR the last two indexes are shifted down by 7 into their own table: 7 takes entry 0
        // and 8 takes entry 1. Lower indexes share the common stems.
        const QString stem = QString::fromLatin1(IsDcr(Settings().MeasFunction) && index >= 7 ? kDcrRangeStems[index - 7]
                                                                                    : kRangeStems[index]);
        // Only the page shown draws its cell selected, and only when the
        // cursor is on that page's own range field.
        const std::pair<int, PictureBox*> cells[] = {
            {1, MeasDispRangeIma}, {2, MeasSetupRangeIma}, {4, BinMeasRangeIma}};
        if (core_->CurrentPage() == Page::MeasDisplay || core_->CurrentPage() == Page::MeasSetup || core_->CurrentPage() == Page::BinMeas) {
            for (const auto& [page, cell] : cells) {
                // The range sits at cursor field 9 on page 2 and at field 5 on pages 1 and 4.
                const int rangeField = page == 2 ? 9 : 5;
                cell->LoadFromFile(CellPicture(stem, CursorOn(page, rangeField)));
            }
        }
        // A fixed range sends its index under the header of the current function: code 3 becomes
        // "FUNC:IMP:RANG 3", or "FUNC:DCR:RANG 3" for DCR.
        if (rangeMode == 0) {
            const QString header = IsDcr(Settings().MeasFunction) ? QStringLiteral("FUNC:DCR:RANG") : QStringLiteral("FUNC:IMP:RANG");
            setting = header + QStringLiteral(" %1").arg(index);
            query = header + QStringLiteral("?");
            expected = QString::number(index);
        } else {
            // HOLD looks the same as a fixed range on the panel, but only the word is sent, not
            // the index.
            setting = QStringLiteral("FUNC:IMP:RANG:AUTO HOLD");
            query = QStringLiteral("FUNC:RANG:AUTO?");
            expected = QStringLiteral("HOLD");
        }
    }
    // In any other mode the code is still stored and the cells redrawn, but nothing goes to the
    // instrument.
    if (mode == SendMode::Send)
        core_->SetAndVerify(setting, query, expected);
}

// Prepares one monitor's unit picture and empties its value on both the normal and the enlarged
// display. SetTriggerSource calls it for each monitor when the readout is blanked.
void FrontPanel::ShowMonitorUnit(int which, int code)
{
    PictureBox* dispUnit = which == 1 ? MeasDispMon1UnitIma : MeasDispMon2UnitIma;
    PictureBox* enlaUnit = which == 1 ? EnlaDispMon1UnitIma : EnlaDispMon2UnitIma;
    QLabel* dispValue = which == 1 ? MeasDispMon1ValueSta : MeasDispMon2ValueSta;
    QLabel* enlaValue = which == 1 ? EnlDispMon1ValueSta : EnlDispMon2ValueSta;
    const bool dcr = IsDcr(Settings().MeasFunction);
    QString unit;
    if (!dcr) {
        switch (code) {
        case 1: case 10: case 11: unit = QStringLiteral("MonUnitohm_ohm.bmp"); break;
        case 4: unit = QStringLiteral("MonUnitVac_V.bmp"); break;
        case 5: unit = QStringLiteral("MonUnitIac_A.bmp"); break;
        // This monitor code has the unit of the primary value, so its picture follows the
        // measuring function.
        case 6:
            unit = IsCapacitance(Settings().MeasFunction) ? QStringLiteral("MonUnitC_F.bmp")
                   : IsInductance(Settings().MeasFunction) ? QStringLiteral("MonUnitL_H.bmp")
                                                : QStringLiteral("MonUnitohm_ohm.bmp");
            break;
        case 7: unit = QStringLiteral("MonUnitREL.bmp"); break;
        case 8: unit = QStringLiteral("MonUnit8r_r.bmp"); break;
        case 9: unit = QStringLiteral("MonUnit8d_0.bmp"); break;
        case 12: case 13: case 14: unit = QStringLiteral("MonUnitBG_S.bmp"); break;
        default: break;
        }
    }
    // An empty name means no unit, as for DCR or a code without a case above; the pictures are
    // then hidden and no file is loaded.
    const bool shown = !unit.isEmpty();
    for (PictureBox* p : {dispUnit, enlaUnit}) {
        if (shown)
            p->LoadFromFile(PictureFile(unit));
        p->setVisible(shown);
    }
    for (QLabel* v : {dispValue, enlaValue}) {
        // Code 0 hides the value label. Other codes only empty it, and a label already hidden is
        // not shown again here.
        if (code != 0)
            v->clear();
        else
            v->hide();
    }
}

// Sends and stores the source, then splits: INT starts the polling, while the other three stop it
// and blank the readout.
void FrontPanel::SetTriggerSource(int code)
{
    if (code < 1 || code > 4)
        return;
    const QString word = QString::fromLatin1(kTrigWords[code]);
    ShowText({MeasDispTrigLab, MeasSetupTrigLab, BinMeasTrigLab}, QStringLiteral(" ") + word);
    core_->ResetAlcWatch();
    core_->SetAndVerify(QStringLiteral("TRIG:SOUR ") + word, QStringLiteral("TRIG:SOUR?"), word);
    // Stored after the exchange, so while SetAndVerify runs the settings still hold the previous
    // source.
    core_->SetSetting(&PanelSettings::TrigSource, code);
    if (code == 1) {
        // The setup page does not start polling; the new source is only stored there.
        if (core_->CurrentPage() != Page::MeasSetup) {
            core_->StartPolling();
        }
        return;
    }
    // A single-reading source: the readout waits empty for the next trigger.
    if (!ALCErrorLab->isHidden())
        core_->WatchAlcError();
    // Polling stops before the labels are emptied, or a later tick could write a reading back into
    // them.
    core_->StopPolling();
    ShowText({BinMeasMessage1, BinMeasMessage2, BinMeasMessage3}, QString());
    Lcd::SetFontColour(BinMeasMessage1, Lcd::Lime);
    Lcd::SetFontColour(BinMeasMessage3, Lcd::Lime);
    Lcd::SetFontColour(BinMeasMessage2, Lcd::Orange);
    core_->ClearReadingValues();

    ShowText({MeasDispFunc1ValueSta, EnlaDispFunc1ValueSta, BinMeasFunc1ValueSta}, QString());
    const QString primaryUnit = IsCapacitance(Settings().MeasFunction) ? QStringLiteral("FuncUnitF.bmp")
                                : IsInductance(Settings().MeasFunction) ? QStringLiteral("FuncUnitL_H.bmp")
                                                             : QStringLiteral("FuncUnitohm_ohm.bmp");
    for (PictureBox* p : {MeasDispFunc1UnitIma, EnlaDispFunc1UnitIma, BinMeasFunc1UnitIma})
        p->LoadFromFile(PictureFile(primaryUnit));

    ShowText({MeasDispFunc2ValueSta, EnlaDispFunc2ValueSta, BinMeasFunc2ValueSta}, QString());
    QString secondaryUnit;
    // Functions that match none of these tests leave the name empty, which hides the secondary
    // unit pictures below.
    if (HasResistiveSecondary(Settings().MeasFunction))
        secondaryUnit = QStringLiteral("FuncUnitohm_ohm.bmp");
    else if (Settings().MeasFunction == 13)
        secondaryUnit = QStringLiteral("FuncUnit8r_r.bmp");
    else if (Settings().MeasFunction == 14)
        secondaryUnit = QStringLiteral("FuncUnit8d_0.bmp");
    for (PictureBox* p : {MeasDispFunc2UnitIma, EnlaDispFunc2UnitIma, BinMeasFunc2UnitIma}) {
        if (!secondaryUnit.isEmpty())
            p->LoadFromFile(PictureFile(secondaryUnit));
        p->setVisible(!secondaryUnit.isEmpty());
    }
    ShowMonitorUnit(1, Settings().Mon1Param);
    ShowMonitorUnit(2, Settings().Mon2Param);
}

void FrontPanel::SetSpeed(int code)
{
    if (code < 1 || code > 3)
        return;
    const QString word = QString::fromLatin1(kSpeedWords[code]);
    ShowText({MeasDispSpeedLab, MeasSetupSpeedLab, BinMeasSpeedLab}, QStringLiteral(" ") + word);
    core_->SetAndVerify(QStringLiteral("APER ") + word, QStringLiteral("APER:RATE?"), word);
    core_->SetSetting(&PanelSettings::MeasSpeed, code);
    // Under INT on these two pages the polling is halted around the change and resumes only after
    // the settle time. Elsewhere just the interval is set, so a speed change never starts polling
    // under MAN, EXT or BUS.
    if (Settings().TrigSource == 1 && (core_->CurrentPage() == Page::MeasDisplay || core_->CurrentPage() == Page::BinMeas)) {
        core_->StopPolling();
        core_->SetPollInterval(kPollInterval[code]);
        core_->WaitSettleTime();
        core_->ResumePolling();
    } else {
        core_->SetPollInterval(kPollInterval[code]);
    }
}
