#pragma once
// The line shapes of every text file the program writes: printf-style fields
// right-aligned in a minimum width, section markers, the end line and the
// seven-line header block. Files are exchanged with the instrument's other
// software, so every line ends in CR LF on every platform.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdio>
#include <span>

namespace FileText {

inline constexpr char kLineEnd[] = "\r\n";

// "%<width>s": the text right-aligned, blanks on the left, a longer text whole.
QByteArray Field(const QString& text, int width);
// As Field, with "(null)" in place of an empty text (a table cell with no value).
QByteArray CellField(const QString& text, int width);
// Fields separated by one blank, each in its width, and the line end; a field
// without a text is written empty (all blanks).
QByteArray Row(std::span<const int> widths, std::span<const QString> texts);
// A text followed by the line end.
QByteArray Line(const QByteArray& text);
// "**********<name>**********" in exactly its own length.
QByteArray SectionMarker(const QString& name);
// "**********END**********", the last line of every file.
QByteArray EndLine();

// The two forms of the header block: the live log writes a two-digit year,
// the list and sweep files a four-digit one.
enum class HeaderVariant { LiveLog, ListFile };

struct HeaderInfo {
    QDateTime now;        // date and time written in lines 1 and 2
    QString path;         // the file's full path
    QString versionText;  // "Version:..."
    QString versionDateText;
    QString exeDateTime;  // "" when the sibling executable is missing
    QString serialNo;     // "" until the instrument is identified
};

// The seven header lines every text file begins with.
QByteArray FileHeaderBlock(HeaderVariant variant, const HeaderInfo& info);

// Writes all bytes; false on any error of the stream.
bool WriteAll(FILE* stream, const QByteArray& bytes);

} // namespace FileText
