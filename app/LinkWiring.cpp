// The link's controls, port events and timers connected to their handlers.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "platform/core/SerialLink.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

void TLCRForm::WireLink()
{
    connect(LCRCom, &SerialLink::RxChar, this, [this](int count) { RunHandler([&] { LCRComRxChar(count); }); });
    connect(Core, &InstrumentCore::LineChanged, this, [this] { RunHandler([this] { LCRComDsr(); }); });
    connect(Core, &InstrumentCore::SendOffLine, this, [this] { ShowSendOffLine(); });
    connect(Core, &InstrumentCore::CommandError, this, [](const QString& message) { Dialogs::ShowError(message); });

    // The poll rate is the readings rate: keep the ticks on time.
    LCRTimer->setTimerType(Qt::PreciseTimer);
    StepTimer->setTimerType(Qt::PreciseTimer);
    connect(LCRTimer, &QTimer::timeout, this, [this] { RunHandler([this] { LCRTimerTimer(); }); });
    connect(StepTimer, &QTimer::timeout, this, [this] { RunHandler([this] { StepTimerTimer(); }); });
    connect(ALCTimer, &QTimer::timeout, this, [this] { RunHandler([this] { ALCTimerTimer(); }); });
    // A poll reply given up is asked for again at once, not a tick later.
    connect(Core, &InstrumentCore::PollGivenUp, this, [this] {
        if (LCRTimer->isActive())
            RunHandler([this] { LCRTimerTimer(); });
    });
    connect(Core, &InstrumentCore::RunNotAnswering, this, [this] { RunHandler([this] { RunNotAnswering(); }); });

    // Only the operator's choice of a tab runs the guard; tabs selected from
    // code (the soft keys, the guard itself) do not.
    // A click on the tab already shown changes nothing and must not arm the
    // guard for a later selection of that tab from code.
    connect(lcrPag_->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int index) { clickedTab_ = index == lcrPag_->currentIndex() ? -1 : index; });
    connect(lcrPag_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index != clickedTab_)
            return;
        clickedTab_ = -1;
        RunHandler([this] { LCRPagChange(); });
    });
}
