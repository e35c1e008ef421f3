/*
 * Finds the likely reason for a failed open by elimination: the device is missing, then access is
 * denied, and otherwise it is reported as busy. Windows skips these tests and passes on the
 * system's text.
 */
#include "platform/core/PortAccess.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PortAccess {

QString OpenFailureText(const QString& portName, const QString& device, const QString& systemText)
{
#ifdef Q_OS_WIN
    return QStringLiteral("%1 cannot be opened: %2").arg(portName, systemText);
#else
    const QByteArray path = device.toLocal8Bit();
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return QStringLiteral("%1 cannot be opened: the device %2 does not exist.")
            .arg(portName, device);
    if (::access(path.constData(), R_OK | W_OK) != 0) {
        // The lookup gives null for a group id without an entry; the message then shows the number
        // instead of a name.
        const struct group* g = ::getgrgid(st.st_gid);
        const QString group = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
        return QStringLiteral("%1 cannot be opened: permission denied on %2. The device belongs to the "
                              "group \"%3\"; the user must be a member of it (then log in again).")
            .arg(portName, device, group);
    }
    // The system's own text is added because "busy" is only inferred from the two tests above.
    return QStringLiteral("%1 cannot be opened: %2 is busy in another program (%3).")
        .arg(portName, device, systemText);
#endif
}

} // namespace PortAccess
