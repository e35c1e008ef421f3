#pragma once
// The comparator status field of a reading, turned into the result texts of
// BIN MEAS and ENLARGE DISPLAY and the bin counter it counts in.
#include <QColor>
#include <QString>
#include <optional>

namespace CompColour {
inline const QColor Green(0, 255, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Orange(255, 128, 64);
} // namespace CompColour

// What to do with one result label: a text to write (or keep) and a font colour (or keep).
struct LabelUpdate {
    std::optional<QString> text;
    std::optional<QColor> colour;
};

struct CompResultView {
    LabelUpdate binWord;   // BinMeasMessage1
    LabelUpdate auxMark;   // BinMeasMessage2
    LabelUpdate flags;     // BinMeasMessage3
    LabelUpdate passFail;  // EnlaPassFailLab
    int counter = 0;       // index into BinCounts to count in, 0 for none
};

struct CompSettings {
    int aux = 0;  // CompAux
    int bins = 0; // CompBins
    int open = 0; // CompOpen
};

// A 14-character field carries an AUX word; any other length (7 in a DCR
// reading) carries the bin word and the flags only.
CompResultView ClassifyCompField(const QString& field, const CompSettings& settings);
