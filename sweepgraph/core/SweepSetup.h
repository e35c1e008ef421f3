#pragma once
// The sweep set-up: from the confirmed "Sweep Parameter" fields, the points of
// the result table (function, frequency, level), its headers, and the unit
// captions and limits preset for the eight graph traces.
#include "sweepgraph/core/GraphSettings.h"
#include "sweepgraph/core/SweepResultTable.h"
#include "sweepgraph/core/SweepRunStore.h"

#include <QString>

enum class SweepType { Frequency = 0, LevelV = 1, LevelMA = 2 };

// The fields of the "Sweep Parameter" tab as texts and indexes.
struct SweepParameters {
    QString function = QStringLiteral("Cs-Rs");
    QString freqType = QStringLiteral("Freq(kHz)");
    int levelType = 0;                   // 0 "Level(V)", 1 "Level(mA)"
    QString freqText = QStringLiteral("1.00");  // fixed frequency of a level sweep, kHz
    QString levelText = QStringLiteral("1.00"); // fixed level of a frequency sweep
    QString mon1 = QStringLiteral("OFF");
    QString mon2 = QStringLiteral("OFF");
    QString nominalText = QStringLiteral("10.0000");
    QString nominalUnit = QStringLiteral("pF");
    SweepType type = SweepType::Frequency;
    QString startText = QStringLiteral("1.00");
    QString endText = QStringLiteral("200");
    QString pointText = QStringLiteral("10");
};

// Fixed-point text of v with `decimals` decimals, or fewer when that would show
// more than `precision` significant digits; halves away from zero.
QString FormatPrecision(double v, int precision, int decimals);
// A frequency point in kHz: 2 decimals below 1, 3 below 10, 2 below 100, else 1.
QString FormatFrequencyPoint(double kHz);

// Empties both stores and the table, then writes the N points, the headers and
// the trace presets. No point lies outside start..end; the fixed frequency and
// level are written as their fields show them (a frequency point, two decimals).
// The numbers are read through NormalizeNumberText. False,
// with nothing changed, when a count, start, end or fixed value is no number or
// the count is outside 1..1000 (the panel's checks keep such texts out).
bool SetupSweepGraph(const SweepParameters& p, bool decimalComma, SweepResultTable& table,
                     std::array<GraphTrace, kGraphTraces>& traces, SweepRunStore& storeA, SweepRunStore& storeB);

// Only the trace presets of the function and the two monitors.
void PresetGraphTraces(const QString& function, const QString& mon1, const QString& mon2,
                       std::array<GraphTrace, kGraphTraces>& traces);

void ClearRunStore(SweepRunStore& store);
