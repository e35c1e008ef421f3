/*
 * Turns the steps of a test into calls on the form, and filters what the simulated instrument
 * received. The placing helper writes the wanted state straight into the core and the panel, while
 * the typing, finishing and connecting helpers go through key handlers and controls. A number
 * takes two calls in order: its keys first, then the key that ends it.
 */
#include "sim/TestHelpers.h"
#include "sim/PanelAccess.h"

#include "sim/FormFixture.h"

#include "panel/core/EntryRules.h"
#include "platform/Pictures.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QPushButton>

QStringList Sent(const SimInstrument& sim)
{
    QStringList lines;
    for (const QString& l : sim.Texts())
        if (!l.startsWith(QLatin1String("FETC")))
            lines << l;
    return lines;
}

QStringList SentAfterPump(const SimInstrument& sim)
{
    FormFixture::Pump(20);
    return Sent(sim);
}

QString Picture(const PictureBox* p) { return p->FileName().section(QLatin1Char('/'), -1); }

void PlaceOnPanel(TLCRForm* w, int page, int field)
{
    w->Core()->SetLinkOnline(true);
    EditPanel(w)->PowerOn = true;
    w->Core()->SetIdentity({QStringLiteral("KRT-3190"), w->Core()->FWVersion(), w->Core()->SerialNo()});
    w->Core()->SetCurrentPage(page);
    w->Core()->SetCursorField(field);
    EditPanel(w)->PrevCursorField = field;
    w->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
    w->Core()->SetSetting(&PanelSettings::TrigSource, 4);
    EditPanel(w)->CompOn = 1;
    EditPanel(w)->CompAux = 1;
    EditPanel(w)->CompMode = 1;
    EditPanel(w)->CompBins = 1;
    EditPanel(w)->EntryUnit = 1;
}

QList<int> KeyCodes(const QString& keys)
{
    QList<int> codes;
    // Zero has a code of its own, so digitValue serves 1 to 9: "-1.0" gives Minus, 1, Point,
    // Digit0. A letter would give -1.
    for (QChar ch : keys)
        codes << (ch == QLatin1Char('.')   ? int(Entry::Point)
                      : ch == QLatin1Char('-') ? int(Entry::Minus)
                      : ch == QLatin1Char('0') ? int(Entry::Digit0)
                                               : ch.digitValue());
    return codes;
}

void TypeKeys(TLCRForm* w, const QString& keys)
{
    for (int code : KeyCodes(keys))
        w->Panel()->NumericKeyPressed(code);
}

void FinishEntry(TLCRForm* w, int unitKey)
{
    if (unitKey == 0) {
        w->Panel()->NumericKeyPressed(Entry::Enter);
    } else {
        // The soft key is the active one only during the call and goes back to 0 right after.
        EditPanel(w)->ActiveSoftKey = unitKey;
        w->Panel()->SoftKeyPressed(unitKey);
        EditPanel(w)->ActiveSoftKey = 0;
    }
}

void ConnectThroughPanel(FormFixture& f, int baudItem)
{
    // Recording starts before the first click, so pauses made while connecting are recorded too.
    f.RecordWaits();
    f->Setting1Click();
    Ctl<QComboBox>(f, "SetComPort")->setCurrentIndex(2);
    Ctl<RadioGroup>(f, "BaudRate")->SetItemIndex(baudItem);
    Ctl<QPushButton>(f, "ComtOkBtn")->click();
}
