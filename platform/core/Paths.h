#pragma once
// Fixed folders and port names. The program's fixed paths are written for drive
// C:; they live under one root folder (TAVRION_ROOT, default the home folder).
#include <QString>

// The folders the program keeps its pictures and files in, and how the user's
// locale writes numbers; set at start-up and handed to the views that need them.
struct DataFolders {
    QString graphView; // the pictures, with its trailing separator
    QString liveMeasResult;
    QString listSetup;
    QString listMeasResult;
    QString sweepGraphResult;
    bool decimalComma = false;
};

namespace Paths {
// The folder that stands for drive C:, without a trailing separator.
QString Root();
// "C:\Tavrion\GraphView\" -> "<root>/Tavrion/GraphView/" (a trailing separator is kept).
QString FromDrive(const QString& drivePath);
// The device behind "COMn": TAVRION_COMn when set, else the platform default
// (/dev/ttyUSB<n-1> on Linux, COMn on Windows).
QString PortDevice(int portNumber);
} // namespace Paths
