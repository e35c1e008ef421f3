#include "app/LCRForm.h"

// Filled in with the function and range handlers.
void TLCRForm::ReadBackFunction() {}
void TLCRForm::ReadBackRange() {}
