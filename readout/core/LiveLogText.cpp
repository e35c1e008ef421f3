/*
 * Builds the text pieces of a live log as plain functions that keep no state between calls.
 * Settings become key and value lines; a measured text is split into number and unit, and the
 * resulting values become one record row. The column header and the records take their widths from
 * the same table, so both must be built for the same number of values to line up.
 */
#include "readout/core/LiveLogText.h"

#include "common/MeasText.h"
#include "readout/core/FileText.h"

#include <algorithm>
#include <array>

namespace LiveLogText {
namespace {
// "Record_No", then a number and a unit column per value.
constexpr std::array<int, 9> kColumnWidths = {10, 15, 6, 15, 6, 16, 6, 16, 6};
const QString kColumnTitles[9] = {
    QStringLiteral("Record_No"), QStringLiteral("Primary"),    QStringLiteral("Unit"),
    QStringLiteral("Second"),    QStringLiteral("Unit"),       QStringLiteral("Monitor(1)"),
    QStringLiteral("Unit"),      QStringLiteral("Monitor(2)"), QStringLiteral("Unit"),
};

// HOLD range names by index, the same for every function (DCR included).
constexpr const char* kHoldRangeNames[9] = {"100 kohm", "30 kohm", "10 kohm", "3 kohm", "1 kohm",
                                            "300 ohm",  "100 ohm", "30 ohm",  "10 ohm"};

// Monitor codes 6..9 are logged by name, not by the panel's caption.
constexpr const char* kMonitorWords[4] = {" ABS", " REL", " Theta_r", " Theta_d"};

std::span<const int> WidthsFor(int valueCount)
{
    // Two values give 1 + 2 * 2 = 5 columns, four give all 9; the clamp keeps the span inside the
    // table for other counts.
    const int count = std::clamp(valueCount, 0, 4);
    return std::span<const int>(kColumnWidths).first(static_cast<size_t>(1 + 2 * count));
}
} // namespace

QString FileName(const QDateTime& created)
{
    return created.toString(QStringLiteral("yyMMdd-HHmmss")) + QStringLiteral("-LiveMeasResult.txt");
}

QByteArray SettingLine(const QString& key, const QString& value)
{
    return FileText::Line(FileText::Field(key, static_cast<int>(key.size())) + FileText::Field(value, 12));
}

QString HoldRangeText(int measRange)
{
    if (measRange < 30 || measRange > 38)
        return QString();
    // RangeCode 34 gives index 4 and the text "[4]1 kohm"; the check above keeps the index within
    // the nine names.
    const int index = measRange - 30;
    return QStringLiteral("[%1]").arg(index) + QString::fromLatin1(kHoldRangeNames[index]);
}

QString MonitorWord(int monitorCode)
{
    if (monitorCode < 6 || monitorCode > 9)
        return QString();
    return QString::fromLatin1(kMonitorWords[monitorCode - 6]);
}

Value SplitValue(const QString& measText, bool off)
{
    const QString null = QStringLiteral("(null)");
    const QString trimmed = measText.trimmed();
    if (off || trimmed.isEmpty())
        return {null, null};
    // Only the bare word stops here, with no unit to log; an overload text with a unit behind it
    // goes on to the split.
    if (trimmed == QLatin1String("OVERLOAD"))
        return {trimmed, null};
    const MeasTextParts parts = SplitMeasText(trimmed);
    return {parts.number.toString(), parts.Unit().toString()};
}

QByteArray ColumnHeader(int valueCount)
{
    return FileText::Row(WidthsFor(valueCount), std::span<const QString>(kColumnTitles));
}

QByteArray RecordLine(int recordNo, const std::vector<Value>& values)
{
    std::vector<QString> texts {QString::number(recordNo)};
    for (const Value& v : values) {
        texts.push_back(v.number);
        texts.push_back(v.unit);
    }
    return FileText::Row(WidthsFor(static_cast<int>(values.size())), texts);
}

} // namespace LiveLogText
