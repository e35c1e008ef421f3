/*
 * Gathers the texts and the moment that file headers need, asking for clock and serial number anew
 * at each call.
 */
#include "readout/core/FileHeader.h"

void FileHeader::SetVersionTexts(const QString& versionText, const QString& versionDateText)
{
    versionText_ = versionText;
    versionDateText_ = versionDateText;
}

QDateTime FileHeader::Now() const
{
    return clockOverride_ != 0 ? QDateTime::fromMSecsSinceEpoch(clockOverride_) : QDateTime::currentDateTime();
}

FileText::HeaderInfo FileHeader::Info() const
{
    return {Now(), QString(), versionText_, versionDateText_, exeDateTime_, SerialNo()};
}

QByteArray FileHeader::ListFileHeaderBlock(const QString& path) const
{
    // Info() leaves the path empty; it is filled in here exactly as the caller gave it.
    FileText::HeaderInfo info = Info();
    info.path = path;
    return FileText::FileHeaderBlock(FileText::HeaderVariant::ListFile, info);
}
