/*
 * Builds the choice of port and baud rate and turns it into signals. Ok and Enter in the port box
 * take the same path, through RunHandler to ComtOkBtnClick, which emits the chosen numbers and
 * leaves the panel showing for the receiver to hide. Cancel hides the panel itself. Both lists
 * count from 0 and the signals from 1, so the order of the entries must not change.
 */
#include "link/PortPanel.h"

#include "platform/Handler.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {
// Runs an action when Enter is pressed in the watched control.
class EnterKeyFilter : public QObject {
public:
    // The owner becomes the QObject parent, so the filter is deleted together with it.
    EnterKeyFilter(QObject* owner, std::function<void()> action) : QObject(owner), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Key_Return is the main key, Key_Enter the one on the keypad.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                action_();
                // True ends the event here, so the watched control never sees the Enter that ran
                // the action.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};
} // namespace

PortPanel::PortPanel(QWidget* parent) : QGroupBox(QStringLiteral("Setting"), parent)
{
    setObjectName(QStringLiteral("ComPortPanel"));
    setGeometry(330, 150, 440, 210);
    setAutoFillBackground(true);

    auto* group = new QGroupBox(QStringLiteral("Communication"), this);
    group->setObjectName(QStringLiteral("CommunicationGroup"));
    group->setGeometry(12, 24, 416, 130);
    auto* portLab = new QLabel(QStringLiteral("Com Port"), group);
    portLab->setObjectName(QStringLiteral("ComPortLab"));
    portLab->setGeometry(12, 24, 70, 22);
    port_ = new QComboBox(group);
    port_->setObjectName(QStringLiteral("SetComPort"));
    port_->setGeometry(90, 22, 80, 24);
    for (int n = 1; n <= 20; ++n)
        port_->addItem(QString::number(n));
    port_->setCurrentIndex(0);
    port_->installEventFilter(new EnterKeyFilter(port_, [this] { RunHandler([this] { ComtOkBtnClick(); }); }));
    baudRate_ = new RadioGroup(QStringLiteral("BaudRate"), QStringLiteral("Baud Rate"),
                               {QStringLiteral("1200"), QStringLiteral("9600"), QStringLiteral("38400"),
                                QStringLiteral("57600"), QStringLiteral("115200")},
                               4, group);
    baudRate_->setGeometry(12, 54, 392, 66);
    baudRate_->SetItemIndex(4);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ComtOkBtn"));
    ok->setGeometry(120, 166, 90, 30);
    ok->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0); font-weight: bold;"));
    connect(ok, &QPushButton::clicked, this, [this] { RunHandler([this] { ComtOkBtnClick(); }); });
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ComCancelBtn"));
    cancel->setGeometry(230, 166, 90, 30);
    cancel->setStyleSheet(QStringLiteral("background-color: rgb(255,0,0); color: white; font-weight: bold;"));
    connect(cancel, &QPushButton::clicked, this, [this] { RunHandler([this] { ComCancelBtnClick(); }); });
    hide();
}

void PortPanel::Open()
{
    show();
    raise();
}

// With the starting choices this emits 1 and 5: port 1 at 115200 baud.
void PortPanel::ComtOkBtnClick() { emit Accepted(port_->currentIndex() + 1, baudRate_->ItemIndex() + 1); }

void PortPanel::ComCancelBtnClick()
{
    // Hidden before the signal, so a directly connected receiver finds the panel already closed.
    hide();
    emit Cancelled();
}
