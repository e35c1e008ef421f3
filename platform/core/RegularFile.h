#pragma once
// Opening a file that the operator named for reading. Only a regular file is
// opened: a named pipe would block the program until someone writes to it,
// and opening a device can have effects of its own (a serial port raises DTR).
#include <QString>

class QFile;

// Opens `path` read-only into `file`; false when it is no regular file or
// cannot be opened.
bool OpenRegularFile(QFile& file, const QString& path);
