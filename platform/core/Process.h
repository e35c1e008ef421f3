#pragma once
// Process-wide settings made once at start.
#include <QString>

namespace Process {
// The user's locale writes "," as decimal separator or "." as thousands separator.
bool UserLocaleUsesDecimalComma();
// From now on numbers use "." and "," whatever the user's locale.
void FixNumberFormats();
// Raised where the system allows it; silently kept otherwise.
void RaisePriority();
// What main() sets for the whole process before the window is built: the
// priority raised and numbers fixed. The user's locale stays readable for
// UserLocaleUsesDecimalComma, as the system locale is not changed.
void SetUp();
// Modification time of a file as "yyyy/MM/dd-HH:mm:ss", "" when it does not exist.
QString FileDateText(const QString& path);
} // namespace Process
