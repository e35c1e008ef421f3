#pragma once
// The lines of the live measurement log that do not depend on the window: the
// file name, the setting lines, the column header and the records.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace LiveLogText {

// "<yyMMdd-HHmmss>-LiveMeasResult.txt" of the moment the file is created.
QString FileName(const QDateTime& created);

// A setting line: the key unpadded, the value right-aligned in 12.
QByteArray SettingLine(const QString& key, const QString& value);

// "[<index>]<range name>" in HOLD range mode (RangeCode 30..38), else "".
QString HoldRangeText(int measRange);
// " ABS", " REL", " Theta_r", " Theta_d" for monitors 6..9, else "" (the
// caption of the panel's monitor label is logged then).
QString MonitorWord(int monitorCode);

// The number and unit columns of one logged value.
struct Value {
    QString number;
    QString unit;
};
// Splits a MeasText into its columns; `off` marks a value the reading does not
// carry (DCR secondary, monitor OFF), which is logged as "(null)" like an empty one.
Value SplitValue(const QString& measText, bool off);

// The column header and a record, with two or four values
// (BIN MEAS or MEAS DISPLAY).
QByteArray ColumnHeader(int valueCount);
QByteArray RecordLine(int recordNo, const std::vector<Value>& values);

} // namespace LiveLogText
