// A decoded reading as the window shows it: on the front panel's display
// pages (a panel reading) and in the service terminal (every reading).
#include "app/LCRForm.h"
#include "link/ServiceTerminal.h"
#include "panel/FrontPanel.h"
#include "readout/core/ReplyDecode.h"

void TLCRForm::ShowReading(const Reading& reading)
{
    const DecodedReply& d = reading.decoded;
    for (int i = 0; i < d.fitted; ++i) {
        const int slot = d.slot[i];
        if (!reading.who.run)
            panel_->ShowSlot(slot, reading.who.function, d.MonitorOf(slot), d.fit[i].displayNumber, d.fit[i].picture);
        terminal_->ShowValue(slot, d.fit[i].text);
    }
}
