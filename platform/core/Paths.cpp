/*
 * Translates drive-style paths and port numbers into names on this system, reading the environment
 * anew on each call.
 */
#include "platform/core/Paths.h"

#include <QDir>
#include <QProcessEnvironment>

namespace Paths {

QString Root()
{
    const QString root = qEnvironmentVariable("TAVRION_ROOT");
    QString path = root.isEmpty() ? QDir::homePath() : root;
    // The length test keeps a root of "/" from being cut to nothing.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString FromDrive(const QString& drivePath)
{
    QString rest = drivePath;
    // "C:\Data\a.bmp" becomes "/Data/a.bmp" below the root; the drive letter itself is not looked
    // at.
    if (rest.size() >= 2 && rest[1] == QLatin1Char(':'))
        rest = rest.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!rest.startsWith(QLatin1Char('/')))
        rest.prepend(QLatin1Char('/'));
    return Root() + rest;
}

QString PortDevice(int portNumber)
{
    const QString over = qEnvironmentVariable(qPrintable(QStringLiteral("TAVRION_COM%1").arg(portNumber)));
    if (!over.isEmpty())
        return over;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    return QStringLiteral("/dev/ttyUSB%1").arg(portNumber - 1);
#endif
}

} // namespace Paths
