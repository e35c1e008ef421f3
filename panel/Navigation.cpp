#include "app/LCRForm.h"

// Cursor, soft keys and numeric entry; filled in with panel navigation.
void TLCRForm::MoveCursor(int) {}
void TLCRForm::HighlightField(const QString&) {}
void TLCRForm::SoftKeyPressed(int) {}
void TLCRForm::NumericKeyPressed(int) {}
