#include "app/LCRForm.h"

// Filled in with the setting handlers.
void TLCRForm::RestoreSavedSettings() {}
