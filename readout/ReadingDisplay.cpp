// A decoded reading as the window shows it: on the front panel's display
// pages (a panel reading) and in the service strip (every reading).
#include "app/LCRForm.h"
#include "panel/FrontPanel.h"
#include "readout/core/ReplyDecode.h"

#include <QLineEdit>

namespace {
QLineEdit* TLCRForm::*const kStripEdits[] = {&TLCRForm::PrimaryEdit, &TLCRForm::SecondEdit, &TLCRForm::Mon1Edit,
                                              &TLCRForm::Mon2Edit};
} // namespace

void TLCRForm::ShowReading(const Reading& reading)
{
    const DecodedReply& d = reading.decoded;
    for (int i = 0; i < d.fitted; ++i) {
        const int slot = d.slot[i];
        if (!reading.who.run)
            panel_->ShowSlot(slot, reading.who.function, d.MonitorOf(slot), d.fit[i].displayNumber, d.fit[i].picture);
        (this->*kStripEdits[slot])->setText(d.fit[i].text);
    }
}
