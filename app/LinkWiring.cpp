// The link's controls, port events and timers connected to their handlers.
#include "app/LCRForm.h"
#include "link/ServiceTerminal.h"
#include "panel/FrontPanel.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

void TLCRForm::WireLink()
{
    connect(core_, &InstrumentCore::LineChanged, this, [this] { RunHandler([this] { LCRComDsr(); }); });
    connect(core_, &InstrumentCore::SendOffLine, this, [this] { ShowSendOffLine(); });
    connect(core_, &InstrumentCore::CommandError, this, [](const QString& message) { Dialogs::ShowError(message); });

    // The reading cycle is the core's; these show what it reports. They run
    // inside its handlers: a picture that cannot be read goes back to the core,
    // which reports it once and drops the reply.
    connect(core_, &InstrumentCore::LineReceived, this, [this](const QString& text) { terminal_->ShowReply(text); });
    connect(core_, &InstrumentCore::ComparatorRead, this, [this](const QString& field) { panel_->ShowComparatorResult(field); });
    connect(core_, &InstrumentCore::ReadingDecoded, this, [this](const Reading& reading) { ShowReading(reading); });
    connect(core_, &InstrumentCore::LogRecordDue, this, [this](const ReadingValues& values) { WriteLiveLogRecord(values); });
    connect(core_, &InstrumentCore::FunctionReadBack, this, [this](int function) { panel_->TakeAutoLczFunction(function); });
    connect(core_, &InstrumentCore::RangeReadBack, this,
            [this](int index) { panel_->ShowRangeText(QStringLiteral(" [%1]  AUTO").arg(index)); });
    connect(core_, &InstrumentCore::AlcStatus, this, [this](bool failing) { panel_->ShowAlcFailure(failing); });
    connect(core_, &InstrumentCore::RunNotAnswering, this, [this] { RunHandler([this] { RunNotAnswering(); }); });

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
