/*
 * Answers what the five soft keys show and do by looking up constant tables; nothing here keeps
 * state between calls. A page and field number give a kind through KindOf, and that kind selects
 * the option pictures in Options or, while a number is typed, the unit pictures in Units. Title
 * rows hold each key's picture and its target side by side. The remaining functions turn values
 * into steps or keys: a frequency preset to its neighbour, a model to its highest preset, a bias
 * level to its key. A lookup that finds nothing gives empty frames, Kind::None or 0.
 */
#include "panel/core/SoftKeyTable.h"

#include "common/Codes.h"
#include "common/Families.h"
#include "common/Identity.h"

#include <iterator>
#include <span>

namespace SoftKeys {
namespace {

using K = Kind;

// The kind of every field, by page, in field order (field maps of the LCD pages).
constexpr Kind kMeasDisplay[] = {K::Title, K::Function, K::Freq, K::Level, K::Log, K::Range, K::Trig, K::Speed};
// A field's number is its index here, so inserting an entry renumbers every field after it. The
// two Monitor entries are fields 13 and 14.
constexpr Kind kMeasSetup[] = {K::Title, K::Function, K::Freq,  K::Level, K::SrcRes,  K::Bias,
                               K::AutoLcz, K::Delay,  K::Alc,   K::Range, K::Trig,    K::Speed,
                               K::Avg,   K::Monitor,  K::Monitor, K::Nominal};
constexpr Kind kBinMeas[] = {K::Title, K::Function, K::Freq, K::Level, K::Log,
                             K::Range, K::Trig,     K::Speed, K::Comp, K::Aux};
// The Limit runs land on fields 4 to 13 and 19 to 28, with Nominal at 14. CompUnits tests these
// same numbers, so the two must change together.
constexpr Kind kBinSetup[] = {K::Title, K::Comp,  K::Mode,  K::Bins,  K::Limit, K::Limit, K::Limit,  K::Limit,
                              K::Limit, K::Limit, K::Limit, K::Limit, K::Limit, K::Limit, K::Nominal, K::Aux,
                              K::Function, K::Beep, K::Open, K::Limit, K::Limit, K::Limit, K::Limit, K::Limit,
                              K::Limit, K::Limit, K::Limit, K::Limit, K::Limit};
constexpr Kind kBinCount[] = {K::Title, K::Count};

constexpr PerFieldPage<std::span<const Kind>> kKinds {kMeasDisplay, kMeasSetup, kBinMeas, kBinSetup, kBinCount};

// One row per kind: Options does not stop at the first match, so a second row of the same kind
// would write over the first one's keys.
struct OptionKeys {
    Kind kind;
    // Stems take "R.bmp" or "Y.bmp"; names ending in ".bmp" are fixed action keys; "" is empty.
    const char* keys[5];
};
constexpr OptionKeys kOptions[] = {
    {K::Freq, {"ViewIncr_", "ViewDecl_", "", "", ""}},
    {K::Level, {"ViewIncr_", "ViewDecl_", "ViewAlcOn_", "ViewAlcOff_", ""}},
    {K::Range, {"ViewAutoRange_", "ViewHoldRange_", "ViewNominalRange_", "ViewIncr_", "ViewDecl_"}},
    {K::Trig, {"ViewInt_", "ViewMan_", "ViewExt_", "ViewBus_", ""}},
    {K::Speed, {"ViewSlow_", "ViewMed_", "ViewFast_", "", ""}},
    {K::SrcRes, {"View30ohm_", "View50ohm_", "View100ohm_", "", ""}},
    {K::Bias, {"ViewOff_", "View2V_", "View1_5V_", "View_1_5V_", "View_2V_"}},
    {K::AutoLcz, {"ViewOff_", "ViewOn_", "", "", ""}},
    {K::Alc, {"ViewOff_", "ViewOn_", "", "", ""}},
    {K::Avg, {"ViewIncr_", "ViewDecl_", "", "", ""}},
    {K::Comp, {"ViewOff_", "ViewOn_", "", "", ""}},
    {K::Aux, {"ViewOff_", "ViewOn_", "", "", ""}},
    {K::Mode, {"ViewAbsW_", "ViewPerW_", "ViewSeq_", "", ""}},
    {K::Beep, {"ViewOff_", "ViewPass_", "ViewFail_", "", ""}},
    {K::Limit, {"ViewDelete_", "", "ViewDeleteLine_", "", "ViewClearTable_"}},
    {K::Count, {"ViewCountOn_", "ViewCountOff_", "", "", "ViewResetCount.bmp"}},
    {K::Bins, {"View1Bins_R.bmp", "", "", "", ""}},
};

// The two arrays run in parallel: entry k of both belongs to key k + 1, and an empty picture goes
// with target 0.
struct TitleKeys {
    int page;
    const char* keys[5];
    int targets[5]; // PageCode of each key's page or tab
};
constexpr TitleKeys kTitles[] = {
    {1, {"ViewMeasSetup.bmp", "ViewListSetup.bmp", "ViewListMeas.bmp", "ViewSweepGraph.bmp", ""}, {2, 8, 7, 9, 0}},
    {2, {"ViewMeasDisplay.bmp", "ViewBinSetup.bmp", "", "", ""}, {1, 5, 0, 0, 0}},
    {4, {"ViewMeasDisplay.bmp", "ViewMeasSetup.bmp", "ViewBinSetup.bmp", "ViewBinCount.bmp", ""}, {1, 2, 5, 6, 0}},
    // Keys 3 and 4 lead on to BIN MEAS and BIN COUNT: without them the setup pages reach neither.
    {5, {"ViewMeasDisplay.bmp", "ViewMeasSetup.bmp", "ViewBinMeas.bmp", "ViewBinCount.bmp", ""}, {1, 2, 4, 6, 0}},
    {6, {"ViewMeasDisplay.bmp", "ViewMeasSetup.bmp", "ViewBinSetup.bmp", "ViewBinMeas.bmp", ""}, {1, 2, 5, 4, 0}},
};

// Unit keys while a number is typed (always "_Y").
constexpr const char* kFreqUnits[] = {"ViewHz_Y.bmp", "ViewkHz_Y.bmp"};
constexpr const char* kLevelUnits[] = {"ViewmV_Y.bmp", "ViewV_Y.bmp", "ViewuA_Y.bmp", "ViewmA_Y.bmp"};
constexpr const char* kBiasUnits[] = {"ViewV_Y.bmp"};
constexpr const char* kDelayUnits[] = {"ViewmS_Y.bmp", "ViewS_Y.bmp"};
constexpr const char* kAvgUnits[] = {"ViewIncr_Y.bmp", "ViewDecl_Y.bmp"};
constexpr const char* kCapacitanceUnits[] = {"ViewpF_Y.bmp", "ViewnF_Y.bmp", "ViewuF_Y.bmp", "ViewmF_Y.bmp"};
constexpr const char* kInductanceUnits[] = {"ViewuH_Y.bmp", "ViewmH_Y.bmp", "ViewH_Y.bmp", "ViewKH_Y.bmp"};
constexpr const char* kResistanceUnits[] = {"Viewohm_Y.bmp", "ViewKohm_Y.bmp", "ViewMohm_Y.bmp"};
// The nominal has no Mohm key while the limits do, so UnitKeyCount gives 3 for the nominal and 4
// for a limit.
constexpr const char* kDcrNominalUnits[] = {"ViewDCRmohm_Y.bmp", "Viewohm_Y.bmp", "ViewKohm_Y.bmp"};
constexpr const char* kDcrLimitUnits[] = {"ViewDCRmohm_Y.bmp", "Viewohm_Y.bmp", "ViewKohm_Y.bmp", "ViewMohm_Y.bmp"};
constexpr const char* kRadianUnits[] = {"View0rr_Y.bmp"};
constexpr const char* kDegreeUnits[] = {"View0d0_Y.bmp"};

// Chooses unit keys by field number and function; an empty span means the entry has none. Fields
// 13 and 28 also lie in the limit ranges, so they are settled first, and their switch returns for
// every function.
std::span<const char* const> CompUnits(int field, int f)
{
    const bool secondRow = field == 13 || field == 28;
    const bool limit = (field >= 4 && field <= 13) || (field >= 19 && field <= 28);
    if (secondRow) {
        switch (f) {
        case 1: case 3: case 5: case 7: case 11: return kResistanceUnits;
        case 13: return kRadianUnits;
        case 14: return kDegreeUnits;
        default: return {};
        }
    }
    if (Families::InCapacitanceFamily(f))
        return kCapacitanceUnits;
    if (Families::IsInductance(f))
        return kInductanceUnits;
    // Each branch is wrapped in a span because the arrays differ in length; a bare conditional
    // would decay them to pointers and lose the count.
    if (f == Function::Dcr)
        return limit ? std::span<const char* const>(kDcrLimitUnits) : std::span<const char* const>(kDcrNominalUnits);
    // Comes last because the range takes only those functions that the family tests and Dcr have
    // not claimed already.
    if (f >= 9 && f <= 16)
        return kResistanceUnits;
    return {};
}

Pictures FromNames(std::span<const char* const> names)
{
    // The length test must stand before the dereference, or a short list would be read past its
    // end. With the two delay units, keys 1 and 2 get pictures and keys 3 to 5 the empty frame.
    Pictures p;
    for (int k = 0; k < 5; ++k)
        p[k] = k < int(names.size()) && *names[k] ? QString::fromLatin1(names[k]) : kEmptyKey;
    return p;
}

// Frequency presets in Incr order; 250 kHz (15) only for the 300 kHz models.
constexpr int kFreqOrder[] = {1, 2, 3, 4, 5, 6, 14, 7, 8, 9, 10, 11, 12, 15, 13};

// The highest frequency preset of each model class (maximum in kHz).
struct FreqClass {
    int maxKHz;
    int maxPreset;
};
// maxPreset is a preset code, not a rank: the 2 kHz class ends at code 14, which stands seventh in
// kFreqOrder, right after 6.
constexpr FreqClass kFreqClasses[] = {{2, 14}, {20, 8}, {100, 11}, {200, 12}, {300, 13}};

// Same order as the Bias row of kOptions, so that BiasKey's result can serve as the marked key:
// 150 gives key 3, which is View1_5V_.
constexpr int kBiasPresets[] = {0, 200, 150, -150, -200};

} // namespace

Kind KindOf(int page, int field)
{
    const auto kinds = kKinds.Of(page);
    // The bound is the page's own field count: field 12 is Avg in kMeasSetup but lies past the end
    // of kBinMeas.
    return field >= 0 && field < int(kinds.size()) ? kinds[field] : Kind::None;
}

Pictures Options(Kind kind, int marked)
{
    Pictures p;
    p.fill(kEmptyKey);
    for (const OptionKeys& o : kOptions) {
        if (o.kind != kind)
            continue;
        for (int k = 0; k < 5; ++k) {
            const QString stem = QString::fromLatin1(o.keys[k]);
            if (stem.isEmpty())
                continue;
            // A complete name is taken as it stands even when its key is the marked one. For
            // stems, marked counts from 1 and k from 0: marked 2 on Trig gives ViewInt_Y.bmp and
            // ViewMan_R.bmp.
            if (stem.endsWith(QLatin1String(".bmp")))
                p[k] = stem;
            else
                p[k] = stem + (k + 1 == marked ? QLatin1String("R.bmp") : QLatin1String("Y.bmp"));
        }
    }
    return p;
}

Pictures Titles(int page)
{
    if (page >= Page::ListMeas && page <= Page::SweepGraph)
        page = Page::MeasDisplay; // the list and sweep tabs keep MEAS DISPLAY's keys
    for (const TitleKeys& t : kTitles)
        if (t.page == page)
            return FromNames(t.keys);
    return FromNames({});
}

// The key is checked before it becomes an index, so key 0 or 6 gives 0 just as an empty key does.
// Page 5 with key 3 reads targets[2], which is page 4.
int TitleTarget(int page, int key)
{
    for (const TitleKeys& t : kTitles)
        if (t.page == page && key >= 1 && key <= 5)
            return t.targets[key - 1];
    return 0;
}

Pictures LogKeys(bool logging)
{
    Pictures p;
    p.fill(kEmptyKey);
    p[0] = logging ? QStringLiteral("ViewStopLog_Y.bmp") : QStringLiteral("ViewStartLog.bmp");
    return p;
}

// The field and function matter only to Nominal and Limit; the other kinds have fixed units or
// none.
Pictures Units(Kind kind, int field, int measFunction)
{
    switch (kind) {
    case K::Freq: return FromNames(kFreqUnits);
    case K::Level: return FromNames(kLevelUnits);
    case K::Bias: return FromNames(kBiasUnits);
    case K::Delay: return FromNames(kDelayUnits);
    case K::Avg: return FromNames(kAvgUnits);
    case K::Nominal: case K::Limit: return FromNames(CompUnits(field, measFunction));
    default: return FromNames({});
    }
}

// Counts the very list that Units draws for comparator fields, so the count and the pictures
// cannot drift apart.
int UnitKeyCount(int field, int measFunction) { return int(CompUnits(field, measFunction).size()); }

// Steps by position in the order, not by code: with maxPreset 13, going up from 12 gives 15 and
// then 13, while with maxPreset 11 going up from 11 gives 0.
int StepFreqPreset(int preset, bool up, int maxPreset)
{
    const bool has250 = maxPreset == 13;
    // Without 250 kHz in the order it steps down to 200 kHz, as 300 kHz does.
    if (!has250 && preset == 15)
        preset = 13;
    int order[std::size(kFreqOrder)];
    int count = 0;
    for (int p : kFreqOrder)
        if (p != 15 || has250)
            order[count++] = p;
    // If maxPreset is not in the order, such as the 0 of an unknown model, top stays -1: every
    // step up gives 0, but steps down still work.
    int at = -1, top = -1;
    for (int i = 0; i < count; ++i) {
        if (order[i] == preset)
            at = i;
        if (order[i] == maxPreset)
            top = i;
    }
    if (at < 0)
        return 0;
    if (up)
        return at < top ? order[at + 1] : 0;
    return at > 0 ? order[at - 1] : 0;
}

// The model's maximum must equal a class exactly; a value between two classes gives 0, not the
// nearest one.
int MaxFreqPreset(const QString& model)
{
    const int kHz = ModelMaxFreqKHz(model);
    for (const FreqClass& c : kFreqClasses)
        if (c.maxKHz == kHz)
            return c.maxPreset;
    return 0;
}

int BiasKey(int dcBias)
{
    for (int k = 0; k < 5; ++k)
        if (kBiasPresets[k] == dcBias)
            return k + 1;
    return 0;
}

} // namespace SoftKeys
