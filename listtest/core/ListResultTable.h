#pragma once
// The list result table: 12 columns, one row per executed step, up to 1000
// loops x 1000 steps. A row is held compactly: loop and step as numbers, the
// step's texts as they were run shared by every row of that step, the four
// result texts inline and the verdict as two word codes. Any text the compact
// form cannot hold is kept aside, so every cell reads back what was written.
#include "common/CellTable.h"
#include "listtest/core/ListJudge.h"

#include <QHash>
#include <cstdint>
#include <memory>
#include <vector>

namespace ResultCol {
enum : int {
    Loop = 0,
    Step = 1,
    Function = 2,
    Mon1 = 3,
    Mon2 = 4,
    FreqValue = 5,
    LevelValue = 6,
    Primary = 7,
    Second = 8,
    Monitor1 = 9,
    Monitor2 = 10,
    Verdict = 11,
};
} // namespace ResultCol

// Columns 2..6 of a result row: what the step was run with.
struct StepRunTexts {
    QString function;
    QString mon1;
    QString mon2;
    QString freq;  // "1.000 kHz", empty for DCR
    QString level; // "1.00 V", empty for DCR
    bool operator==(const StepRunTexts&) const = default;
};

class ListResultTable : public CellTable {
public:
    static constexpr int kColumns = 12;
    explicit ListResultTable(QObject* parent = nullptr);

    int RowCount() const override { return static_cast<int>(size_) + 1; }
    void SetRowCount(int rows) override;

    // The runner opens row `row` for a step: the table ends after it (RowCount
    // row + 1), columns 0..6 are written and the results and verdict are empty.
    void OpenRow(int row, int loop, const QString& stepText, const StepRunTexts& texts);
    // Columns 7..10: primary, second, monitor 1, monitor 2.
    void SetResults(int row, const QString& primary, const QString& second, const QString& mon1,
                    const QString& mon2);
    void SetVerdict(int row, const QString& verdict);
    // The background of a row's verdict cell (black for the header and outside rows).
    VerdictColour VerdictColourAt(int row) const;

    // A fresh run: one empty row, and nothing kept of earlier rows.
    void Clear();
    // How many distinct step texts the rows share (one per step of a run).
    int SharedTextCount() const { return static_cast<int>(shared_.size()); }

protected:
    QString RowCell(int col, int row) const override;
    void SetRowCell(int col, int row, const QString& text) override;

private:
    struct Slot {
        uint8_t length;
        char text[15];
    };
    struct Row {
        uint16_t loop;   // number + 1; 0 empty
        uint16_t step;
        uint32_t texts;  // index into shared_; 0 is all empty
        Slot results[4];
        uint8_t verdict[2]; // word codes; 0 none
        uint8_t aside;      // one bit per cell kept aside
    };
    static constexpr int kChunkRows = 1 << 14;

    Row& At(int row) { return chunks_[(row - 1) / kChunkRows][(row - 1) % kChunkRows]; }
    const Row& At(int row) const { return chunks_[(row - 1) / kChunkRows][(row - 1) % kChunkRows]; }
    uint32_t Share(const StepRunTexts& texts);
    void Reset(int row);
    void PutAside(int col, int row, const QString& text);

    std::vector<std::unique_ptr<Row[]>> chunks_;
    std::size_t size_ = 0;
    std::vector<StepRunTexts> shared_;
    QHash<QString, uint32_t> sharedIndex_;
    QHash<qint64, QString> aside_;
};
