#include "app/LCRForm.h"

// The live measurement log; filled in with the log writer.
void TLCRForm::CreateLiveLog() {}
bool TLCRForm::OpenLiveLog() { return false; }
void TLCRForm::CloseLiveLog() {}
void TLCRForm::WriteLiveLogRecord() {}
void TLCRForm::StopLiveLog() {}
void TLCRForm::SetLogLabelColors() {}
