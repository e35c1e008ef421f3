// The line to the instrument dropped: the panel goes off line.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"

#include <QLabel>

void TLCRForm::LCRComDsr()
{
    // A device that vanished has had its port closed by the serial layer
    // already; that is the same loss of line as a DSR change.
    if (!LinkOnline || LineLossShowing)
        return;
    if (!LCRCom->Active()) {
        // Every poll tick meanwhile would only add another off-line box.
        LCRTimer->stop();
    }
    // One box per incident: a change while the box is open is the same loss.
    LineLossShowing = true;
    Dialogs::Warning(QStringLiteral("''") + ModelName + QStringLiteral("'' ComPort Off_Line !"));
    LineLossShowing = false;
    LinkOnline = false;
    PowerOn = false;
    LockCompIma->hide();
    LCRTimer->stop();
    MainPanel->setEnabled(false);
    for (QWidget* page : {MeasDispPan, MeasSetupPan, EnlargeDispPan, BinMeasPan, BinSetupPan, BinCountPan})
        page->hide();
    CurrentPage = Page::Off;
    PowerBtn->LoadGlyph(GraphViewDir + QStringLiteral("Power_White.bmp"));
    for (int n = 1; n <= 8; ++n)
        if (auto* ima = FindControl<PictureBox>(QStringLiteral("View%1Ima").arg(n)))
            ima->hide();
    SetStatusText(QStringLiteral(" ComPort Off_Line "));
    ALCErrorLab->hide();
    Core->ResetAlcWatch();
}

void TLCRForm::ShowSendOffLine()
{
    Dialogs::Warning(QStringLiteral("''") + ModelName + QStringLiteral("'' ComPort Off_Line !"));
    LockCompIma->hide();
    SetStatusText(QStringLiteral(" ComPort Off_Line "));
    ALCErrorLab->hide();
    Core->ResetAlcWatch();
}
