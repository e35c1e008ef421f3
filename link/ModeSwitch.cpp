// Handing the instrument from the front panel to the list and sweep tabs and back.
#include "app/LCRForm.h"
#include "panel/FrontPanel.h"

#include <QTabWidget>

void TLCRForm::SwitchMeasMode()
{
    if (Core->CurrentPage == Page::MeasDisplay) {
        Core->ReleaseReplies();
        // Automatic LCZ off, then the saved function, monitors, frequency,
        // level, ALC, range, speed and trigger source through their handlers.
        panel_->RestoreSavedSettings();
        return;
    }
    SendCommand(QStringLiteral("TRIG:SOUR BUS"));
    Core->SavedSettings = Core->CurrentSettings;
    // A neutral instrument for the runs; the panel's words stay as they are.
    for (const char* command : {"FUNC Cs-Rs", "FUNC:MON1 OFF", "FUNC:MON2 OFF", "FUNC:IMP:RANG:AUTO AUTO"})
        SendCommand(QString::fromLatin1(command));
    Core->ReleaseReplies();
}

void TLCRForm::MeasDispBtnClick()
{
    if (latch_.IsSet())
        return;
    LCRPag->setCurrentIndex(0);
    SetTabShown(MainViewTab, true);
    for (QWidget* tab : {ListMeasTab, ListSetupTab, SweepGraphTab})
        SetTabShown(tab, false);
    Core->CurrentPage = Page::MeasDisplay;
    SwitchMeasMode();
}
