/*
 * Maps the choices of a soft-key menu between a setting code and a page of four keys, and names
 * the pictures to draw. Codes run on from firstCode, four to a group, and CodeAt is the one place
 * that decides whether a key exists. GroupOf and Draw both rely on it, so an unused key is neither
 * found nor drawn.
 */
#include "panel/core/PickerTable.h"

namespace Picker {

const Options kFunction {1, 4,
                         {{"ViewCs_Rs_", "ViewCs_D_", "ViewCp_Rp_", "ViewCp_D_"},
                          {"ViewLp_Rp_", "ViewLp_Q_", "ViewLs_Rs_", "ViewLs_Q_"},
                          {"ViewRs_Q_", "ViewRp_Q_", "ViewR_X_", "ViewDCR_"},
                          {"ViewZ_0r_", "ViewZ_0d_", "ViewZ_D_", "ViewZ_Q_"}}};

// Codes start at 0 here, so the fifteen choices are 0 to 14 and the last key is unused.
const Options kMonitor {0, 4,
                        {{"ViewOff_", "ViewZ_", "ViewD_", "ViewQ_"},
                         {"ViewVac_", "ViewIac_", "ViewAbs_", "ViewRel_"},
                         {"View0r_", "View0d_", "ViewR_", "ViewX_"},
                         {"ViewG_", "ViewB_", "ViewY_", ""}}};

const Options kOpenTest {0, 2,
                         {{"ViewOff_", "View2Per_", "View5Per_", "View10Per_"},
                          {"View20Per_", "View50Per_", "", ""},
                          {},
                          {}}};

int CodeAt(const Options& o, int group, int key)
{
    if (group < 1 || group > o.groupCount || key < 1 || key > 4)
        return -1;
    const char* stem = o.stems[group - 1][key - 1];
    // Rows left as {} hold null pointers and unused keys hold empty text; both mean no key.
    if (!stem || !*stem)
        return -1;
    // In kFunction, group 3 key 4 gives 1 + 8 + 3 = 12.
    return o.firstCode + (group - 1) * 4 + (key - 1);
}

int GroupOf(const Options& o, int code)
{
    const int group = (code - o.firstCode) / 4 + 1;
    // Codes below the first are rejected before the remainder is used, as it could be negative.
    // For kMonitor, code 6 is group 2, key 3.
    if (code < o.firstCode || CodeAt(o, group, (code - o.firstCode) % 4 + 1) < 0)
        return 0;
    return group;
}

// Wraps from the last group to the first; a group below 1, such as the 0 from GroupOf, also starts
// at 1.
int NextGroup(const Options& o, int group) { return group >= o.groupCount || group < 1 ? 1 : group + 1; }

SoftKeys::Pictures Draw(const Options& o, int group, int current)
{
    SoftKeys::Pictures p;
    p.fill(SoftKeys::kEmptyKey);
    if (group < 1 || group > o.groupCount)
        return p;
    for (int key = 1; key <= 4; ++key) {
        const int code = CodeAt(o, group, key);
        // An unused key keeps the empty picture set by fill. The current choice gets the R picture
        // and the others Y, so a group without it shows Y throughout.
        if (code >= 0)
            p[key - 1] = QString::fromLatin1(o.stems[group - 1][key - 1])
                + (code == current ? QLatin1String("R.bmp") : QLatin1String("Y.bmp"));
    }
    p[4] = QStringLiteral("ViewMore%1.bmp").arg(group);
    return p;
}

} // namespace Picker
