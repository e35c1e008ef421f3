// The COM-port settings panel ("Setting" menu).
#include "app/LCRForm.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Builds the panel hidden, for Setting1Click to show. ComtOkBtnClick reads port and rate back as
// list positions, so the order of the entries carries meaning.
void TLCRForm::BuildLinkControls()
{
    ComPortPanel = new QGroupBox(QStringLiteral("Setting"), this);
    ComPortPanel->setObjectName(QStringLiteral("ComPortPanel"));
    ComPortPanel->setGeometry(330, 150, 440, 210);
    // Without a background of its own the working panels beneath would show through.
    ComPortPanel->setAutoFillBackground(true);

    auto* group = new QGroupBox(QStringLiteral("Communication"), ComPortPanel);
    group->setObjectName(QStringLiteral("CommunicationGroup"));
    group->setGeometry(12, 24, 416, 130);
    auto* portLab = new QLabel(QStringLiteral("Com Port"), group);
    portLab->setObjectName(QStringLiteral("ComPortLab"));
    portLab->setGeometry(12, 24, 70, 22);
    SetComPort = new QComboBox(group);
    SetComPort->setObjectName(QStringLiteral("SetComPort"));
    SetComPort->setGeometry(90, 22, 80, 24);
    // Entry 0 is port 1: ComtOkBtnClick opens currentIndex() + 1, so the numbers must start at 1
    // and have no gaps.
    for (int n = 1; n <= 20; ++n)
        SetComPort->addItem(QString::number(n));
    SetComPort->setCurrentIndex(0);
    // The rates must stand in the order of kBaudTable, since the item index plus 1 becomes the
    // BaudIndex: item 1, 9600, gives 2.
    BaudRate = new RadioGroup(QStringLiteral("BaudRate"), QStringLiteral("Baud Rate"),
                              {QStringLiteral("1200"), QStringLiteral("9600"), QStringLiteral("38400"),
                               QStringLiteral("57600"), QStringLiteral("115200")},
                              4, group);
    BaudRate->setGeometry(12, 54, 392, 66);
    // Item 4 is 115200 baud, which becomes BaudIndex 5.
    BaudRate->SetItemIndex(4);

    ComtOkBtn = new QPushButton(QStringLiteral("Ok"), ComPortPanel);
    ComtOkBtn->setObjectName(QStringLiteral("ComtOkBtn"));
    ComtOkBtn->setGeometry(120, 166, 90, 30);
    ComtOkBtn->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0); font-weight: bold;"));
    ComCancelBtn = new QPushButton(QStringLiteral("Cancel"), ComPortPanel);
    ComCancelBtn->setObjectName(QStringLiteral("ComCancelBtn"));
    ComCancelBtn->setGeometry(230, 166, 90, 30);
    ComCancelBtn->setStyleSheet(QStringLiteral("background-color: rgb(255,0,0); color: white; font-weight: bold;"));
    ComPortPanel->hide();
}
