/*
 * Builds lines as Latin-1 bytes in memory and writes them to a C stream. Field() does the padding
 * for Row() and the header block, and Line() puts the line end on each finished line, so callers
 * add none.
 */
#include "readout/core/FileText.h"

namespace FileText {

QByteArray Field(const QString& text, int width)
{
    const QByteArray bytes = text.toLatin1();
    // The width is a minimum: a longer text shifts what follows instead of being cut, and the
    // blank count below stays positive.
    if (bytes.size() >= width)
        return bytes;
    return QByteArray(width - bytes.size(), ' ') + bytes;
}

QByteArray CellField(const QString& text, int width)
{
    return Field(text.isEmpty() ? QStringLiteral("(null)") : text, width);
}

QByteArray Row(std::span<const int> widths, std::span<const QString> texts)
{
    QByteArray line;
    for (size_t i = 0; i < widths.size(); ++i) {
        // Widths {4, 3} with the single text "7" give three blanks, 7, the separator and three
        // more blanks. Texts beyond the last width are ignored.
        if (i > 0)
            line += ' ';
        line += Field(i < texts.size() ? texts[i] : QString(), widths[i]);
    }
    return Line(line);
}

QByteArray Line(const QByteArray& text) { return text + kLineEnd; }

QByteArray SectionMarker(const QString& name)
{
    return Line(QByteArray(10, '*') + name.toLatin1() + QByteArray(10, '*'));
}

QByteArray EndLine() { return SectionMarker(QStringLiteral("END")); }

QByteArray FileHeaderBlock(HeaderVariant variant, const HeaderInfo& info)
{
    const bool live = variant == HeaderVariant::LiveLog;
    // The list and sweep files print a missing text as "(null)", the live log as blanks.
    auto value = [live](const QString& text, int width) { return live ? Field(text, width) : CellField(text, width); };
    const QString date = info.now.date().toString(live ? QStringLiteral("yy/MM/dd") : QStringLiteral("yyyy/MM/dd"));
    const QString time = info.now.time().toString(QStringLiteral("HH:mm:ss"));
    QByteArray block;
    // "Date:" and yy/MM/dd make 13 characters, with yyyy/MM/dd 15, so neither form is padded.
    block += Line(Field(QStringLiteral("Date:") + date, live ? 13 : 15));
    block += Line(Field(QStringLiteral("Time:") + time, 13));
    block += Line(Field(QStringLiteral("File_Name:") + info.path, 20));
    block += Line(value(info.versionText, 12));
    block += Line(value(info.versionDateText, 23));
    block += Line(Field(QStringLiteral("Exe_DateTime:"), 13) + value(info.exeDateTime, 19));
    // A missing number in a list file gives four blanks and "(null)", ten characters in all.
    block += Line(Field(QStringLiteral("Serial_No:"), 10) + value(info.serialNo, 10));
    return block;
}

bool WriteAll(FILE* stream, const QByteArray& bytes)
{
    if (!stream)
        return false;
    if (bytes.isEmpty())
        return true;
    // A full count means only that the stream took the bytes; buffered data can still fail at
    // fclose(), so callers check that too.
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream)
        == static_cast<size_t>(bytes.size());
}

} // namespace FileText
