// Handing the instrument from the front panel to the list and sweep tabs and back.
#include "app/LCRForm.h"
#include "link/core/RunTabs.h"
#include "panel/FrontPanel.h"

#include <QTabWidget>

void TLCRForm::SwitchMeasMode()
{
    if (core_->CurrentPage() == Page::MeasDisplay) {
        RunTabs::Leave(*core_);
        // Automatic LCZ off, then the saved function, monitors, frequency,
        // level, ALC, range, speed and trigger source through their handlers.
        panel_->RestoreSavedSettings();
        return;
    }
    RunTabs::Enter(*core_);
}

void TLCRForm::MeasDispBtnClick()
{
    if (latch_.IsSet())
        return;
    lcrPag_->setCurrentIndex(0);
    SetTabShown(mainViewTab_, true);
    for (QWidget* tab : {listMeasTab_, listSetupTab_, sweepGraphTab_})
        SetTabShown(tab, false);
    core_->SetCurrentPage(Page::MeasDisplay);
    SwitchMeasMode();
}
