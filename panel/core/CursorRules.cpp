/*
 * Decides where an arrow key takes the cursor and which label and highlight style belong to a
 * field. Both answers come from constant tables chosen by page and tied together by the field
 * number. NextField scans the page's rules from the top, checks direction, condition and field
 * range, and applies the first row that fits. FieldOf, OnNavyRow and BinCountTwin then describe a
 * field for drawing. Nothing is stored between calls, so the caller passes the current settings in
 * Conditions.
 */
#include "panel/core/CursorRules.h"

#include "common/Codes.h"

#include <span>

namespace Cursor {
namespace {

// A move condition; rules without one always apply.
enum class When { Always, Logging, Dcr, NoAbsPerMonitor, AbsPerMonitorNotDcr, AuxOn, AuxOnNotDcr };
enum class Go { Stay, To, By };

// Field numbers that stand for the last active bin's limits (n + 3, n + 18).
constexpr int kLastLow = -1;
// Negative, so these markers can't collide with a real field number. Resolve replaces them at
// lookup time.
constexpr int kLastUp = -2;
// An upper bound above every field number, so that a row from 0 to kAny catches whatever the rows
// before it left over.
constexpr int kAny = 99;

// One line of a page's move table: from fields lo..hi, when the condition
// holds, stay, go to field `arg` or move by `arg`. The first match wins.
struct Rule {
    int dir;
    int lo, hi;
    When when;
    Go go;
    int arg;
};

// Fields 0 to 3 form the left column and 4 to 7 the right, so a sideways move is 4 either way.
// Special rows must stay above the 0 to kAny row of their direction, which would otherwise hide
// them. In DCR, Down from 1 goes to 0 and so passes over 2 and 3.
constexpr Rule kMeasDisplay[] = {
    {Up, 0, 0, When::Always, Go::Stay, 0},
    {Up, 4, 4, When::Always, Go::Stay, 0},
    {Up, 0, kAny, When::Always, Go::By, -1},
    {Down, 0, 0, When::Logging, Go::Stay, 0},
    {Down, 3, 3, When::Always, Go::To, 0},
    {Down, 7, 7, When::Always, Go::To, 0},
    {Down, 1, 1, When::Dcr, Go::To, 0},
    {Down, 0, kAny, When::Always, Go::By, 1},
    {Left, 5, 7, When::Logging, Go::Stay, 0},
    {Left, 0, 3, When::Always, Go::Stay, 0},
    {Left, 0, kAny, When::Always, Go::By, -4},
    {Right, 4, 7, When::Always, Go::Stay, 0},
    {Right, 0, kAny, When::Always, Go::By, 4},
};

// Fields 1 to 7 sit beside 9 to 15, hence the sideways step of 8. In DCR, Down runs 0, 1, 7 and
// back to 0. Field 15 is entered only while a monitor is ABS or PER: Down from 14 stays put
// without one, and Right from 7 needs one too. Right from 0 or 8 matches no row and keeps the
// field.
constexpr Rule kMeasSetup[] = {
    {Up, 0, 0, When::Always, Go::Stay, 0},
    {Up, 9, 9, When::Always, Go::Stay, 0},
    {Up, 7, 7, When::Dcr, Go::To, 1},
    {Up, 0, kAny, When::Always, Go::By, -1},
    {Down, 8, 8, When::Always, Go::Stay, 0},
    {Down, 14, 14, When::NoAbsPerMonitor, Go::Stay, 0},
    {Down, 1, 1, When::Dcr, Go::To, 7},
    {Down, 12, 12, When::Dcr, Go::To, 7},
    {Down, 7, 7, When::Dcr, Go::To, 0},
    {Down, 15, 15, When::Always, Go::To, 8},
    {Down, 0, kAny, When::Always, Go::By, 1},
    {Left, 0, 8, When::Always, Go::Stay, 0},
    {Left, 10, 12, When::Dcr, Go::Stay, 0},
    {Left, 0, kAny, When::Always, Go::By, -8},
    {Right, 7, 7, When::AbsPerMonitorNotDcr, Go::To, 15},
    {Right, 1, 6, When::Always, Go::By, 8},
};

// Fields 8 and 9 lie below the two columns. The three Up rows for field 8 rank the conditions:
// logging leads to 0, otherwise DCR leads to 1, otherwise the cursor goes to 3. Swapping them
// would change the target when logging and DCR are both on.
constexpr Rule kBinMeas[] = {
    {Up, 0, 0, When::Always, Go::Stay, 0},
    {Up, 4, 4, When::Always, Go::Stay, 0},
    {Up, 8, 8, When::Logging, Go::To, 0},
    {Up, 8, 8, When::Dcr, Go::To, 1},
    {Up, 8, 8, When::Always, Go::To, 3},
    {Up, 9, 9, When::Always, Go::To, 7},
    {Up, 0, kAny, When::Always, Go::By, -1},
    {Down, 0, 0, When::Logging, Go::To, 8},
    {Down, 1, 1, When::Dcr, Go::To, 8},
    {Down, 7, 7, When::Dcr, Go::To, 8},
    {Down, 8, 8, When::Dcr, Go::To, 0},
    {Down, 8, 9, When::Always, Go::To, 0},
    {Down, 3, 3, When::Always, Go::To, 8},
    {Down, 7, 7, When::Always, Go::To, 9},
    {Down, 0, kAny, When::Always, Go::By, 1},
    {Left, 5, 8, When::Logging, Go::Stay, 0},
    {Left, 0, 3, When::Always, Go::Stay, 0},
    {Left, 8, 8, When::Always, Go::Stay, 0},
    {Left, 6, 7, When::Dcr, Go::Stay, 0},
    {Left, 9, 9, When::Always, Go::To, 8},
    {Left, 0, kAny, When::Always, Go::By, -4},
    {Right, 5, 7, When::Always, Go::Stay, 0},
    {Right, 9, 9, When::Always, Go::Stay, 0},
    {Right, 8, 8, When::Dcr, Go::Stay, 0},
    {Right, 8, 8, When::Always, Go::To, 9},
    {Right, 0, kAny, When::Always, Go::By, 4},
};

// Lower limits are fields 4 to 13 and upper limits 19 to 28, so the sideways step between them is
// 15. The last-bin rows keep Down from entering unused bins: with 3 bins, Down from 6 goes to 13
// when the auxiliary bin is on outside DCR, otherwise to 0. They must precede the general step by
// 1, and the conditional pair must precede the unconditional pair.
constexpr Rule kBinSetup[] = {
    {Up, 0, 0, When::Always, Go::Stay, 0},
    {Up, 16, 16, When::Always, Go::Stay, 0},
    {Up, 14, 14, When::Always, Go::To, 0},
    {Up, 19, 19, When::Always, Go::To, 3},
    {Up, 13, 13, When::AuxOn, Go::To, kLastLow},
    {Up, 28, 28, When::AuxOn, Go::To, kLastUp},
    {Up, 0, kAny, When::Always, Go::By, -1},
    {Down, 15, 15, When::Always, Go::To, 3},
    {Down, 17, 17, When::Always, Go::To, 15},
    {Down, 14, 14, When::Dcr, Go::To, 3},
    {Down, 16, 16, When::Dcr, Go::To, 3},
    {Down, kLastLow, kLastLow, When::AuxOnNotDcr, Go::To, 13},
    {Down, kLastUp, kLastUp, When::AuxOnNotDcr, Go::To, 28},
    {Down, 13, 13, When::Always, Go::To, 0},
    {Down, 28, 28, When::Always, Go::To, 0},
    {Down, kLastLow, kLastLow, When::Always, Go::To, 0},
    {Down, kLastUp, kLastUp, When::Always, Go::To, 0},
    {Down, 0, kAny, When::Always, Go::By, 1},
    {Left, 0, 13, When::Always, Go::Stay, 0},
    {Left, 16, 16, When::Always, Go::To, 0},
    {Left, 14, 15, When::Always, Go::By, -13},
    {Left, 17, 18, When::Always, Go::By, -3},
    {Left, 19, 28, When::Always, Go::By, -15},
    {Right, 3, 3, When::Always, Go::Stay, 0},
    {Right, 15, 28, When::Always, Go::Stay, 0},
    {Right, 0, 0, When::Always, Go::To, 16},
    {Right, 1, 2, When::Always, Go::By, 13},
    {Right, 14, 14, When::Always, Go::To, 17},
    {Right, 4, 13, When::Always, Go::By, 15},
};

// Left and Right have no rows here, so NextField falls through and the cursor stays.
constexpr Rule kBinCount[] = {
    {Up, 1, 1, When::Always, Go::To, 0},
    {Down, 0, 0, When::Always, Go::To, 1},
};

// Filled by position, so the page order must be the same as in kFields below.
constexpr PerFieldPage<std::span<const Rule>> kRules {kMeasDisplay, kMeasSetup, kBinMeas, kBinSetup, kBinCount};

bool Holds(When when, const Conditions& c)
{
    switch (when) {
    case When::Always: return true;
    case When::Logging: return c.logging;
    case When::Dcr: return c.dcr;
    case When::NoAbsPerMonitor: return !c.absPerMonitor;
    case When::AbsPerMonitorNotDcr: return c.absPerMonitor && !c.dcr;
    case When::AuxOn: return c.auxOn;
    case When::AuxOnNotDcr: return c.auxOn && !c.dcr;
    }
    // Reached only by a value outside the enumerators; the row then counts as not applying.
    return false;
}

// Worked out at each lookup because the bin count can change. With 5 bins the markers become
// fields 8 and 23; other numbers, kAny included, pass through unchanged.
int Resolve(int field, const Conditions& c)
{
    if (field == kLastLow)
        return c.bins + 3;
    if (field == kLastUp)
        return c.bins + 18;
    return field;
}

// Field maps: the value label of each field and how it is highlighted.
constexpr FieldLook kNoField {nullptr, Look::None};

// The position in the list is the field number used by the move table, so an entry can't be moved
// or inserted without renumbering the rules.
constexpr FieldLook kMeasDisplayFields[] = {
    {"MeasDispLab", Look::Title},      {"MeasDispFuncLab", Look::Func},   {"MeasDispFreqLab", Look::Label},
    {"MeasDispLevelLab", Look::Label}, {"MeasDispLogLab", Look::Label},   {"MeasDispRangeLab", Look::Range},
    {"MeasDispTrigLab", Look::Label},  {"MeasDispSpeedLab", Look::Label},
};

constexpr FieldLook kMeasSetupFields[] = {
    {"MeasSetupLab", Look::Title},       {"MeasSetupFuncLab", Look::Func},   {"MeasSetupFreqLab", Look::Label},
    {"MeasSetupLevelLab", Look::Label},  {nullptr, Look::SrcRes},            {"MeasSetupBiasLab", Look::Label},
    {"MeasSetupLczLab", Look::Label},    {"MeasSetupDelayLab", Look::Label}, {"MeasSetupAlcLab", Look::Label},
    {"MeasSetupRangeLab", Look::Range},  {"MeasSetupTrigLab", Look::Label},  {"MeasSetupSpeedLab", Look::Label},
    {"MeasSetupAvgLab", Look::Label},    {"MeasSetupMon1Lab", Look::Monitor}, {"MeasSetupMon2Lab", Look::Monitor},
    {"MeasSetupNomLab", Look::Nominal},
};

constexpr FieldLook kBinMeasFields[] = {
    {"BinMeasLab", Look::Title},      {"BinMeasFuncLab", Look::Func},   {"BinMeasFreqLab", Look::Label},
    {"BinMeasLevelLab", Look::Label}, {"BinMeasLogLab", Look::Label},   {"BinMeasRangeLab", Look::Range},
    {"BinMeasTrigLab", Look::Label},  {"BinMeasSpeedLab", Look::Label}, {"BinMeasCompLab", Look::Label},
    {"BinMeasAuxLab", Look::Label},
};

// Positions 4 to 12 and 19 to 27 are the limits of bins 1 to 9, and 13 and 28 those of the second
// row. The move rules, OnNavyRow and BinCountTwin all depend on these positions.
constexpr FieldLook kBinSetupFields[] = {
    {"BinSetupLab", Look::Title},       {"BinSetupCompLab", Look::Label}, {"BinSetupModeLab", Look::Label},
    {"BinSetupBinLab", Look::Label},    {"BinSetupLowLab1", Look::Limit}, {"BinSetupLowLab2", Look::Limit},
    {"BinSetupLowLab3", Look::Limit},   {"BinSetupLowLab4", Look::Limit}, {"BinSetupLowLab5", Look::Limit},
    {"BinSetupLowLab6", Look::Limit},   {"BinSetupLowLab7", Look::Limit}, {"BinSetupLowLab8", Look::Limit},
    {"BinSetupLowLab9", Look::Limit},   {"BinSetupLowLab2nd", Look::Limit}, {"BinSetupNomLab", Look::Nominal},
    {"BinSetupAuxLab", Look::Label},    {"BinSetupFuncLab", Look::Func},  {"BinSetupBeepLab", Look::Label},
    {"BinSetupOpenLab", Look::Label},   {"BinSetupUpLab1", Look::Limit},  {"BinSetupUpLab2", Look::Limit},
    {"BinSetupUpLab3", Look::Limit},    {"BinSetupUpLab4", Look::Limit},  {"BinSetupUpLab5", Look::Limit},
    {"BinSetupUpLab6", Look::Limit},    {"BinSetupUpLab7", Look::Limit},  {"BinSetupUpLab8", Look::Limit},
    {"BinSetupUpLab9", Look::Limit},    {"BinSetupUpLab2nd", Look::Limit},
};

constexpr FieldLook kBinCountFields[] = {
    {"BinCountLab", Look::Title},
    {"BinCountParaLab", Look::Label},
};

constexpr PerFieldPage<std::span<const FieldLook>> kFields {
    kMeasDisplayFields, kMeasSetupFields, kBinMeasFields, kBinSetupFields, kBinCountFields};

// Both ends are included.
struct FieldRange {
    int lo, hi;
};
constexpr FieldRange kMeasSetupNavy[] = {{4, 6}, {12, 14}};
constexpr FieldRange kBinSetupNavy[] = {{4, 6}, {10, 12}, {19, 21}, {25, 27}};

} // namespace

int NextField(int page, int field, int direction, const Conditions& c)
{
    for (const Rule& r : kRules.Of(page)) {
        if (r.dir != direction || !Holds(r.when, c))
            continue;
        // The bounds are resolved as well as the target, so a row can start from the last active
        // bin.
        if (field < Resolve(r.lo, c) || field > Resolve(r.hi, c))
            continue;
        switch (r.go) {
        case Go::Stay: return field;
        case Go::To: return Resolve(r.arg, c);
        case Go::By: return field + r.arg;
        }
    }
    // No row matched, so the key has no effect on this page.
    return field;
}

FieldLook FieldOf(int page, int field)
{
    const auto fields = kFields.Of(page);
    // Checked before indexing, since the lists differ in length from page to page.
    if (field < 0 || field >= int(fields.size()))
        return kNoField;
    return fields[field];
}

bool OnNavyRow(int page, int field)
{
    // Stays empty for the other pages, so the loop finds nothing and the answer is false.
    std::span<const FieldRange> rows;
    if (page == Page::MeasSetup)
        rows = kMeasSetupNavy;
    else if (page == Page::BinSetup)
        rows = kBinSetupNavy;
    for (const FieldRange& r : rows)
        if (field >= r.lo && field <= r.hi)
            return true;
    return false;
}

// Subtracting 3 or 18 turns the field into its bin number: field 4 gives BinCountLowLab1 and field
// 27 gives BinCountUpLab9.
QString BinCountTwin(int field)
{
    if (field >= 4 && field <= 12)
        return QStringLiteral("BinCountLowLab%1").arg(field - 3);
    if (field == 13)
        return QStringLiteral("BinCountLowLab2nd");
    if (field >= 19 && field <= 27)
        return QStringLiteral("BinCountUpLab%1").arg(field - 18);
    if (field == 28)
        return QStringLiteral("BinCountUpLab2nd");
    return QString();
}

} // namespace Cursor
