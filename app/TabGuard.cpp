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
        lcrPag_->setCurrentWidget(listSetupTab_);
        return;
    }
    if (const int page = sweepView_->OpenParameterPage(); page >= 0) {
        Dialogs::Warning(QString::fromLatin1(kSweepDialogPages[page]));
        sweepView_->ShowGraphPage();
        lcrPag_->setCurrentWidget(sweepGraphTab_);
        return;
    }
    if (core_->Running()) {
        // A run owns its tab until it ends or is terminated; one started after
        // a lost line (the page Off) is on the tab of its Start.
        const int page = core_->CurrentPage();
        QWidget* const running = page == Page::ListMeas      ? listMeasTab_
                                 : page == Page::ListSetup   ? listSetupTab_
                                 : page == Page::SweepGraph  ? sweepGraphTab_
                                 : core_->ListOwnsReplies()  ? listMeasTab_
                                 : core_->SweepOwnsReplies() ? sweepGraphTab_
                                                             : nullptr;
        if (running) {
            lcrPag_->setCurrentWidget(running);
            return;
        }
    }
    QWidget* shown = lcrPag_->currentWidget();
    const bool idle = core_->Idle();
    if (shown == listMeasTab_) {
        core_->SetCurrentPage(Page::ListMeas);
        if (idle)
            listMeas_->FocusResults();
    } else if (shown == listSetupTab_) {
        core_->SetCurrentPage(Page::ListSetup);
        if (idle)
            listSetup_->FocusTable();
    } else if (shown == sweepGraphTab_) {
        core_->SetCurrentPage(Page::SweepGraph);
    }
}
