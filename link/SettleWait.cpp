#include "app/LCRForm.h"

// The settle wait before a trigger; filled in with the poll cycle.
void TLCRForm::WaitSettleTime() {}
