#include "platform/core/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace SafeSave {

QString FailedWarning(const QString& path)
{
    return QStringLiteral("The file can not be written !\n") + QDir::toNativeSeparators(path);
}

QString Write(const QString& path, const Produce& produce)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FailedWarning(path);
    // The last bytes sit in the file's buffer until commit(), and commit() does
    // not notice when writing them fails (a full disk): flush and check first.
    if (!produce(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return FailedWarning(path);
    }
    return file.commit() ? QString() : FailedWarning(path);
}

Outcome Save(const QString& path, const Ask& ask, const Produce& produce)
{
    if (QFile::exists(path) && !ask(QString::fromLatin1(kOverwriteQuestion)))
        return {};
    const QString warning = Write(path, produce);
    return {warning.isEmpty(), warning};
}

} // namespace SafeSave
