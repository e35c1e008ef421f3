// The cursor of the LCD pages: the arrow keys' moves and the inverted look of
// the selected field.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/core/CursorRules.h"
#include "platform/LcdStyle.h"

#include <QLabel>

// The next field comes from Cursor::NextField, which is given the page, the field and the settings
// gathered in Conditions. HighlightField then redraws the field left and the field reached.
void FrontPanel::MoveCursor(int direction)
{
    if (!st_.PowerOn)
        return;
    // An arrow drops a number being typed, whether or not the cursor can move.
    const bool dropped = NumberTyped();
    if (dropped)
        CloseNumericEntry();

    // On ENLARGE DISPLAY and on pages from ListMeas on the cursor keeps its field, but the
    // highlighting below still runs.
    if (core_->CurrentPage() != Page::EnlargeDisplay && core_->CurrentPage() < Page::ListMeas) {
        Cursor::Conditions c;
        c.dcr = Settings().MeasFunction == Function::Dcr;
        c.logging = Settings().LoggingOn != 0;
        c.absPerMonitor = Settings().Mon1Param == 6 || Settings().Mon1Param == 7 || Settings().Mon2Param == 6 || Settings().Mon2Param == 7;
        c.auxOn = st_.CompAux != 0;
        c.bins = st_.CompBins;
        const int next = Cursor::NextField(core_->CurrentPage(), core_->CursorField(), direction, c);
        if (next == core_->CursorField()) {
            // The unit keys of the dropped entry would otherwise stay on offer;
            // nothing was chosen, so nothing is sent.
            if (dropped)
                RedrawSoftKeys();
            return;
        }
        core_->SetCursorField(next);
    }
    // Before reads PrevCursorField and Now reads the cursor field, so PrevCursorField may take the
    // new field only after both; set earlier, the old field would stay inverted.
    HighlightField(QStringLiteral("Before"));
    HighlightField(QStringLiteral("Now"));
    st_.PrevCursorField = core_->CursorField();
    SoftKeyPressed(0);
}

// Any mode other than Now draws the normal look of the previous field. The look from
// Cursor::FieldOf decides what is redrawn besides the label colours; without a label the colouring
// is skipped but the value is still redrawn.
void FrontPanel::HighlightField(const QString& mode)
{
    const bool now = mode == QLatin1String("Now");
    const int field = now ? core_->CursorField() : st_.PrevCursorField;
    const Cursor::FieldLook f = Cursor::FieldOf(core_->CurrentPage(), field);
    QLabel* label = f.label ? FindControl<QLabel>(QString::fromLatin1(f.label)) : nullptr;
    const QColor text = now ? Lcd::Black : Lcd::Lime;
    const QColor back = now ? Lcd::Lime : Cursor::OnNavyRow(core_->CurrentPage(), field) ? Lcd::Navy : Lcd::Black;
    auto recolour = [&] {
        if (label)
            Lcd::SetColours(label, text, back);
    };

    switch (f.look) {
    case Cursor::Look::None:
        return;
    case Cursor::Look::Title:
        if (label)
            Lcd::SetColours(label, now ? Lcd::Black : Lcd::White, now ? Lcd::White : Lcd::Black);
        // Only selecting the title redraws the page; when it is left, the colours are enough.
        if (now)
            SwitchPage(SendMode::Redraw);
        return;
    case Cursor::Look::Func:
        // The Z-thr and Z-thd names are pictures that only the function handler draws.
        if (Settings().MeasFunction == 13 || Settings().MeasFunction == 14)
            SetMeasFunction(Settings().MeasFunction);
        else
            recolour();
        return;
    case Cursor::Look::Range:
        recolour();
        SetMeasRange(Settings().MeasRange, SendMode::Redraw);
        return;
    case Cursor::Look::SrcRes:
        SetSourceResistance(Settings().SourceRes, SendMode::Redraw);
        return;
    case Cursor::Look::Monitor: {
        const bool mon1 = field == 13;
        const int code = mon1 ? Settings().Mon1Param : Settings().Mon2Param;
        // Codes 6 to 9 go through SetMonitor first, so the highlight colours are put on last.
        if (code >= 6 && code <= 9)
            SetMonitor(mon1 ? QStringLiteral("Mon1") : QStringLiteral("Mon2"), code);
        recolour();
        return;
    }
    case Cursor::Look::Nominal:
        recolour();
        // mode is passed on as the highlight, and StoreCompValue picks the highlighted picture
        // when it is Now. The value is the stored one, so only the look changes.
        StoreCompValue(Settings().CompNominal, Settings().CompNomUnit, field, mode, SendMode::Redraw);
        return;
    case Cursor::Look::Limit: {
        recolour();
        const int bin = field <= 13 ? field - 3 : field - 18;
        // The BIN COUNT twin gets its normal colours in either mode, never the inverted ones: navy
        // behind bins 1 to 3 and 7 to 9, black behind 4 to 6. For the second row only the font
        // colour is set.
        if (auto* twin = FindControl<QLabel>(Cursor::BinCountTwin(field))) {
            if (bin == 10)
                Lcd::SetFontColour(twin, Lcd::White);
            else
                Lcd::SetColours(twin, Lcd::White, (bin <= 3 || bin >= 7) ? Lcd::Navy : Lcd::Black);
        }
        const bool upper = field >= 19;
        int64_t value = 0;
        int unit = 1;
        // The same arrays as in ModeLimit; in mode 2 the unit stays 1. Outside modes 1 to 3 the
        // field is recoloured but its value is not redrawn.
        switch (st_.CompMode) {
        case 1:
            value = st_.CompLimits[upper ? 1 : 0][bin];
            unit = int(st_.CompLimits[upper ? 3 : 2][bin]);
            break;
        case 2:
            value = st_.CompLimits[upper ? 5 : 4][bin];
            break;
        case 3:
            value = st_.CompLimits[upper ? 7 : 6][bin];
            unit = int(st_.CompLimits[upper ? 9 : 8][bin]);
            break;
        default:
            return;
        }
        StoreCompValue(value, unit, field, mode, SendMode::Redraw);
        return;
    }
    case Cursor::Look::Label:
        recolour();
        return;
    }
}
