// The operator's change of tab: refused while a dialog of the tab is open or
// a run is going, else the page code follows the tab.
#include "app/LCRForm.h"
#include "listtest/ListSetupView.h"
#include "link/PortPanel.h"
#include "listtest/ListMeasView.h"
#include "platform/Dialogs.h"
#include "sweepgraph/SweepGraphView.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {
constexpr const char* kSweepDialogPages[] = {
    " ''Sweep Parameter'' has not been close !",
    " ''Graph Parameter'' has not been close !",
};
} // namespace

void TLCRForm::LCRPagChange()
{
    if (!portPanel_->isHidden())
        return;
    const QString openDialog = listSetup_->OpenDialogWarning();
    if (!openDialog.isEmpty()) {
        Dialogs::Warning(openDialog);
        LCRPag->setCurrentWidget(ListSetupTab);
        return;
    }
    if (const int page = sweepView_->OpenParameterPage(); page >= 0) {
        Dialogs::Warning(QString::fromLatin1(kSweepDialogPages[page]));
        sweepView_->ShowGraphPage();
        LCRPag->setCurrentWidget(SweepGraphTab);
        return;
    }
    if (Core->Running()) {
        // A run owns its tab until it ends or is terminated; one started after
        // a lost line (the page Off) is on the tab of its Start.
        QWidget* const running = Core->CurrentPage == Page::ListMeas     ? ListMeasTab
                                 : Core->CurrentPage == Page::ListSetup  ? ListSetupTab
                                 : Core->CurrentPage == Page::SweepGraph ? SweepGraphTab
                                 : Core->ListOwnsReplies()         ? ListMeasTab
                                 : Core->SweepOwnsReplies()        ? SweepGraphTab
                                                                   : nullptr;
        if (running) {
            LCRPag->setCurrentWidget(running);
            return;
        }
    }
    QWidget* shown = LCRPag->currentWidget();
    const bool idle = Core->Idle();
    if (shown == ListMeasTab) {
        Core->CurrentPage = Page::ListMeas;
        if (idle)
            listMeas_->FocusResults();
    } else if (shown == ListSetupTab) {
        Core->CurrentPage = Page::ListSetup;
        if (idle)
            listSetup_->FocusTable();
    } else if (shown == SweepGraphTab) {
        Core->CurrentPage = Page::SweepGraph;
    }
}
