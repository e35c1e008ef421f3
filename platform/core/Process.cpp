/*
 * Sets priority and number formats for the whole process, and reads the user's number style and
 * file times.
 */
#include "platform/core/Process.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <clocale>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace Process {

bool UserLocaleUsesDecimalComma()
{
    // Asks for the system locale because a plain QLocale() would give the "C" default set by
    // FixNumberFormats.
    const QLocale user = QLocale::system();
    return user.decimalPoint() == QStringLiteral(",") || user.groupSeparator() == QStringLiteral(".");
}

void FixNumberFormats()
{
    // Qt and the C library keep separate locales. On Unix, constructing QApplication resets the C
    // library's, so this must come after it.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}

void RaisePriority()
{
#ifdef Q_OS_WIN
    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
#else
    // Needs privileges on most systems; without them the normal priority stays.
    (void)setpriority(PRIO_PROCESS, 0, -5);
#endif
}

void SetUp()
{
    RaisePriority();
    FixNumberFormats();
}

QString FileDateText(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    return QLocale::c().toString(info.lastModified(), QStringLiteral("yyyy'/'MM'/'dd'-'HH':'mm':'ss"));
}

} // namespace Process
