#include "sim/TestHelpers.h"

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
    w->LinkOnline = true;
    w->PowerOn = true;
    w->ModelName = QStringLiteral("KRT-3190");
    w->CurrentPage = page;
    w->CursorField = field;
    w->PrevCursorField = field;
    w->MeasFunction = 1;
    w->TrigSource = 4;
    w->Core->SetCompOn(1);
    w->CompAux = 1;
    w->CompMode = 1;
    w->CompBins = 1;
    w->EntryUnit = 1;
}

QList<int> KeyCodes(const QString& keys)
{
    QList<int> codes;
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
        w->NumericKeyPressed(code);
}

void FinishEntry(TLCRForm* w, int unitKey)
{
    if (unitKey == 0) {
        w->NumericKeyPressed(Entry::Enter);
    } else {
        w->ActiveSoftKey = unitKey;
        w->SoftKeyPressed(unitKey);
        w->ActiveSoftKey = 0;
    }
}

void ConnectThroughPanel(FormFixture& f, int baudItem)
{
    f.RecordWaits();
    f->Setting1Click();
    f->SetComPort->setCurrentIndex(2);
    f->BaudRate->SetItemIndex(baudItem);
    f->ComtOkBtn->click();
}
