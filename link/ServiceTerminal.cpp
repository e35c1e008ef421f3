// The hidden service terminal and the read-outs of the last reading.
#include "app/LCRForm.h"

#include <QLabel>
#include <QLineEdit>

void TLCRForm::BuildServiceStrip()
{
    ServiceStripPan = new QWidget(ListMeasTab);
    ServiceStripPan->setObjectName(QStringLiteral("ServiceStripPan"));
    ServiceStripPan->setGeometry(0, 470, 1090, 60);
    QLineEdit** edits[] = {&PrimaryEdit, &SecondEdit, &Mon1Edit, &Mon2Edit};
    const char* names[] = {"PrimaryEdit", "SecondEdit", "Mon1Edit", "Mon2Edit"};
    for (int i = 0; i < 4; ++i) {
        *edits[i] = new QLineEdit(ServiceStripPan);
        (*edits[i])->setObjectName(QString::fromLatin1(names[i]));
        (*edits[i])->setReadOnly(true);
        (*edits[i])->setGeometry(8 + i * 180, 30, 170, 24);
    }
    ServiceStripPan->hide();
}

void TLCRForm::FillTerminalCommands() {}
