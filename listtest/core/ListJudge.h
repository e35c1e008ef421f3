#pragma once
// Pass/fail judgement of a measured list step against the limits of its step
// row, the colour of the verdict cell and its hint. Pure functions: the reply
// path calls JudgeStep with the texts it decoded, the view asks for colour and hint.
#include <QString>
#include <cstdint>
#include <optional>

class CellTable;
class StepTable;

// What the judgement reads of a step row (texts as the table holds them).
struct StepLimits {
    QString function;
    QString limitType;
    QString primaryUnit;
    QString primaryLow;
    QString primaryHigh;
    QString secondUnit;
    QString secondLow;
    QString secondHigh;
};
StepLimits LimitsOfStep(const StepTable& table, int step);

// The verdict text of column "CMP(P / S)": one word ("PASS", "FAIL", "P-L",
// "P-H", "S-L", "S-H") for LimitType "Primary" or "Second", two joined by ","
// for "Both", empty for any other LimitType. A limit cell that is empty or no
// number counts as 0; a value that is no number fails like "OVERLOAD".
QString JudgeStep(const StepLimits& limits, const QString& primaryText, const QString& secondText);

// Background of the verdict cell; the text is black on all three.
enum class VerdictColour { Black, Lime, Red };
VerdictColour VerdictColourOf(const QString& verdict);
// 0xRRGGBB of a verdict colour: 0x000000, 0x00FF00, 0xFF0000.
uint32_t VerdictRgb(VerdictColour colour);

// The hint of a verdict cell under the step's LimitType as the table stands now;
// nothing for a text the hints do not list (the grid keeps its own hint).
std::optional<QString> VerdictHint(const QString& limitType, const QString& verdict);

// The hint of the verdict cell of result row `row`: none outside the data rows
// and for a row without a step number; the step number picks the step whose
// LimitType chooses the hints.
std::optional<QString> VerdictHintOfRow(const CellTable& results, const StepTable& steps, int row);
