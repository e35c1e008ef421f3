// The cursor of the LCD pages: the arrow keys' moves and the inverted look of
// the selected field.
#include "app/LCRForm.h"
#include "panel/core/CursorRules.h"
#include "platform/LcdStyle.h"

#include <QLabel>

void TLCRForm::MoveCursor(int direction)
{
    if (!PowerOn)
        return;
    // An arrow drops a number being typed, whether or not the cursor can move.
    const bool dropped = NumberTyped();
    if (dropped)
        CloseNumericEntry();

    if (CurrentPage != Page::EnlargeDisplay && CurrentPage < Page::ListMeas) {
        Cursor::Conditions c;
        c.dcr = MeasFunction == Function::Dcr;
        c.logging = LoggingOn != 0;
        c.absPerMonitor = Mon1Param == 6 || Mon1Param == 7 || Mon2Param == 6 || Mon2Param == 7;
        c.auxOn = CompAux != 0;
        c.bins = CompBins;
        const int next = Cursor::NextField(CurrentPage, CursorField, direction, c);
        if (next == CursorField) {
            // The unit keys of the dropped entry would otherwise stay on offer;
            // nothing was chosen, so nothing is sent.
            if (dropped)
                RedrawSoftKeys();
            return;
        }
        CursorField = next;
    }
    HighlightField(QStringLiteral("Before"));
    HighlightField(QStringLiteral("Now"));
    PrevCursorField = CursorField;
    SoftKeyPressed(0);
}

void TLCRForm::HighlightField(const QString& mode)
{
    const bool now = mode == QLatin1String("Now");
    const int field = now ? CursorField : PrevCursorField;
    const Cursor::FieldLook f = Cursor::FieldOf(CurrentPage, field);
    QLabel* label = f.label ? FindControl<QLabel>(QString::fromLatin1(f.label)) : nullptr;
    const QColor text = now ? Lcd::Black : Lcd::Lime;
    const QColor back = now ? Lcd::Lime : Cursor::OnNavyRow(CurrentPage, field) ? Lcd::Navy : Lcd::Black;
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
        if (now)
            SwitchPage(QStringLiteral("NO_Send"));
        return;
    case Cursor::Look::Func:
        // The Z-thr and Z-thd names are pictures that only the function handler draws.
        if (MeasFunction == 13 || MeasFunction == 14)
            SetMeasFunction(MeasFunction);
        else
            recolour();
        return;
    case Cursor::Look::Range:
        recolour();
        SetMeasRange(MeasRange, QStringLiteral("No_Send"));
        return;
    case Cursor::Look::SrcRes:
        SetSourceResistance(SourceRes, QStringLiteral("No_Send"));
        return;
    case Cursor::Look::Monitor: {
        const bool mon1 = field == 13;
        const int code = mon1 ? Mon1Param : Mon2Param;
        if (code >= 6 && code <= 9)
            SetMonitor(mon1 ? QStringLiteral("Mon1") : QStringLiteral("Mon2"), code);
        recolour();
        return;
    }
    case Cursor::Look::Nominal:
        recolour();
        StoreCompValue(CompNominal, CompNomUnit, field, mode, QString());
        return;
    case Cursor::Look::Limit: {
        recolour();
        const int bin = field <= 13 ? field - 3 : field - 18;
        if (auto* twin = FindControl<QLabel>(Cursor::BinCountTwin(field))) {
            if (bin == 10)
                Lcd::SetFontColour(twin, Lcd::White);
            else
                Lcd::SetColours(twin, Lcd::White, (bin <= 3 || bin >= 7) ? Lcd::Navy : Lcd::Black);
        }
        const bool upper = field >= 19;
        int64_t value = 0;
        int unit = 1;
        switch (CompMode) {
        case 1:
            value = CompLimits[upper ? 1 : 0][bin];
            unit = int(CompLimits[upper ? 3 : 2][bin]);
            break;
        case 2:
            value = CompLimits[upper ? 5 : 4][bin];
            break;
        case 3:
            value = CompLimits[upper ? 7 : 6][bin];
            unit = int(CompLimits[upper ? 9 : 8][bin]);
            break;
        default:
            return;
        }
        StoreCompValue(value, unit, field, mode, QString());
        return;
    }
    case Cursor::Look::Label:
        recolour();
        return;
    }
}
