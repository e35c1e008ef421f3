// The checks of edited numbers in the step table: every range text with a
// value just inside and just outside its bounds, the decimals written back,
// and the marks, the latch and the re-shown error.
#include "listtest/core/CellChecks.h"
#include "listtest/core/StepTable.h"

#include <QtTest>

namespace {
// A two-step table whose step 2 is the row under test.
struct Row {
    // These go to columns 1, 2, 4, 7, 9 and 13 in this order, the cells that decide which range
    // applies. The unit in column 9 belongs to the primary limits in columns 10 and 11, the one in
    // column 13 to the second limits in columns 14 and 15. All six are strings, so two swapped
    // values still compile and just pick another range.
    QString function, freqType, levelType, mode, unit9, unit13;
};

void Fill(StepTable& t, const Row& r)
{
    // Row 0 is the title row, so two steps need three rows. Both steps get the same settings,
    // which leaves the row number in a warning as the sign of which step was checked.
    t.SetRowCount(3);
    for (int row = 1; row <= 2; ++row) {
        t.SetCell(0, row, QString::number(row));
        t.SetCell(1, row, r.function);
        t.SetCell(2, row, r.freqType);
        t.SetCell(4, row, r.levelType);
        t.SetCell(6, row, QStringLiteral("Both"));
        t.SetCell(7, row, r.mode);
        t.SetCell(9, row, r.unit9);
        t.SetCell(13, row, r.unit13);
    }
}

// The model used wherever the model is not the point of the case. Its frequency limit is 100 kHz,
// as the kHz cases show.
const QString k100 = QStringLiteral("KRT-3150");

// What a check of step 2's cell (col) holding `text` shows: the written text, or "!" and the warning.
QString Check(const Row& r, int col, const QString& text, const QString& model, bool comma)
{
    // Each check has a fresh table and a fresh state, so no mark or pending error passes from one
    // data row to the next.
    StepTable t;
    Fill(t, r);
    t.SetCell(col, 2, text);
    CellChecks::StepCellState state;
    // The mark holds only the cell's place. The text is read from the table by Validate, so it
    // must be in the cell by then.
    state.TextEdited(col, 2);
    bool failed = false;
    const CellChecks::Outcome o = state.Validate(t, model, comma, failed);
    // The text counts only if the outcome also names step 2 and the edited column and leaves the
    // latch down. A right number meant for a wrong cell therefore ends as "unexpected outcome" and
    // fails the comparison.
    if (o.action == CellChecks::Outcome::Action::Write && !failed && o.row == 2 && o.col == col)
        return o.text;
    // A refusal has three signs that must agree: the action, the raised latch and the error kept
    // in the state.
    if (o.action == CellChecks::Outcome::Action::Refuse && failed && state.CellErrorPending())
        return QStringLiteral("!") + o.warning;
    return QStringLiteral("unexpected outcome");
}
} // namespace

class TestCellChecks : public QObject {
    Q_OBJECT
private slots:
    void cells_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("freqType");
        QTest::addColumn<QString>("levelType");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("unit9");
        QTest::addColumn<QString>("unit13");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("shown"); // the text written back, or "!" and the warning

        // Stops before the upper bound, because that depends on the model: each case adds its own,
        // such as " 2 kHz !". The warnings are compared letter by letter, including the two spaces
        // in "over  range" and the small l of "Freq_level" in the Hz text.
        const QString kHz = "Step2 ''Freq_Level'' over  range! 0.01 kHz <= Freq_Value <=";
        const QString hz = "Step2 ''Freq_level'' over  range! 10 Hz < Freq_Value < 1000 Hz !";
        const QString volt = "Step2 ''Level(V)_Value'' over  range! 0.01 V <= Level(V)_Value <= 20 V !";
        const QString mA = "Step2 ''Level(mA)_Value'' over  range! 0.1 mA <= Level(mA)_Value <= 20 mA !";
        // The comma flag comes last here, though its column stands before the expected text, so
        // that nearly all cases can leave it out.
        auto add = [](const char* name, const Row& r, int col, const char* text, const QString& model,
                      const QString& shown, bool comma = false) {
            // Values must be streamed in the order of the addColumn calls above, with the same
            // types. Hence the conversion of the text to QString.
            QTest::newRow(name) << r.function << r.freqType << r.levelType << r.mode << r.unit9 << r.unit13 << col
                                << QString::fromLatin1(text) << model << comma << shown;
        };
        const Row cs {"Cs-Rs", "Freq(kHz)", "Level(V)", "SEQ", "pF", " ohm"};
        add("kHz 0.01 inside", cs, 3, "0.01", k100, "0.010");
        add("kHz 0.004 outside", cs, 3, "0.004", k100, "!" + kHz + " 100 kHz !");
        add("kHz 100 inside", cs, 3, "100", k100, "100.0");
        add("kHz 100.1 outside", cs, 3, "100.1", k100, "!" + kHz + " 100 kHz !");
        // A value under 10 gets three decimals, and it keeps them when rounding carries it up:
        // 9.9996 becomes 10.000, while a typed 10 in the Hz case below becomes 10.00.
        add("kHz 9.9996 rounds to 10", cs, 3, "9.9996", k100, "10.000");
        add("kHz 2 kHz model inside", cs, 3, "2", "KRT-83105", "2.000");
        add("kHz 2 kHz model outside", cs, 3, "2.01", "NT4KR3105", "!" + kHz + " 2 kHz !");
        add("kHz 20 kHz model", cs, 3, "20.01", "KRT-3120", "!" + kHz + " 20 kHz !");
        add("kHz 200 kHz model", cs, 3, "200.1", "KRT-3170", "!" + kHz + " 200 kHz !");
        add("kHz 300 kHz model inside", cs, 3, "300", "KRT-83190", "300.0");
        add("kHz 300 kHz model outside", cs, 3, "300.1", "KRT-3190", "!" + kHz + " 300 kHz !");
        // Without a known model there is no upper bound to meet, so even 1 kHz is refused and the
        // warning breaks off after "<=".
        add("kHz unknown model refuses all", cs, 3, "1", "", "!" + kHz);
        const Row hzRow {"Cs-Rs", "Freq(Hz)", "Level(V)", "SEQ", "pF", " ohm"};
        add("Hz 10 inside although the text says <", hzRow, 3, "10", k100, "10.00");
        add("Hz 9.99 outside", hzRow, 3, "9.99", k100, "!" + hz);
        add("Hz 999.9 inside", hzRow, 3, "999.9", k100, "999.9");
        add("Hz 1000 outside", hzRow, 3, "1000", k100, "!" + hz);
        // The frequency is judged after rounding: 999.96 is below 1000, but with one decimal it is
        // 1000.0, which the strict upper bound refuses.
        add("Hz 999.96 rounds to 1000.0", hzRow, 3, "999.96", k100, "!" + hz);
        add("V 20 inside", cs, 5, "20", k100, "20.00");
        // The level too is judged as it would be written, with two decimals: 20.004 becomes 20.00
        // and passes, 20.006 becomes 20.01 and fails, and 0.004 becomes 0.00, below the lower
        // bound of 0.01.
        add("V 20.004 inside as 20.00", cs, 5, "20.004", k100, "20.00");
        add("V 20.006 outside", cs, 5, "20.006", k100, "!" + volt);
        add("V 0.004 outside", cs, 5, "0.004", k100, "!" + volt);
        add("V empty is 0", cs, 5, "", k100, "!" + volt);
        // The only case with the comma flag set: the leading space is ignored and the comma read
        // as the decimal point. Without the flag "1,5" is no number, as the last case of the table
        // shows.
        add("V comma decimal", cs, 5, " 0,5", k100, "0.50", true);
        const Row maRow {"Cs-Rs", "Freq(kHz)", "Level(mA)", "SEQ", "pF", " ohm"};
        add("mA 0.1 inside", maRow, 5, "0.1", k100, "0.10");
        add("mA 0.09 outside", maRow, 5, "0.09", k100, "!" + mA);
        add("mA 20.01 outside", maRow, 5, "20.01", k100, "!" + mA);
        const Row dcr {"DCR", "", "", "SEQ", " ohm", ""};
        // Here the empty text, read as 0, is a legal value, since a row with no frequency type
        // takes 0 up to but not including 1000. In a volt row the same empty text is refused,
        // because the range there starts at 0.01.
        add("DCR empty frequency is 0.000", dcr, 3, "", k100, "0.000");
        // A row without a known type still bounds its number, so the file reads it back.
        const QString anyFreq = "!Step2 ''Freq_Value'' over  range! 0 <= Freq_Value < 1000 !";
        add("DCR frequency 999.9 inside", dcr, 3, "999.9", k100, "999.9");
        add("DCR frequency 1e60 outside", dcr, 3, "1e60", k100, anyFreq);
        add("DCR frequency -0.01 outside", dcr, 3, "-0.01", k100, anyFreq);
        // A type the checks do not know, here MHz, is handled like an empty one. 1000 is exactly
        // the excluded upper bound.
        add("frequency of a file's own type", {"Cs-Rs", "Freq(MHz)", "Level(V)", "SEQ", "pF", ""}, 3, "1000", k100,
            anyFreq);
        const QString anyLevel = "!Step2 ''Level_Value'' over  range! 0 <= Level_Value <= 20 !";
        add("DCR empty level is 0.00", dcr, 5, "", k100, "0.00");
        add("level of no type 20 inside", dcr, 5, "20", k100, "20.00");
        add("level of no type 1e60 outside", dcr, 5, "1e60", k100, anyLevel);
        add("level of no type -1 outside", {"Cs-Rs", "Freq(kHz)", "Level(uA)", "SEQ", "pF", ""}, 5, "-1", k100,
            anyLevel);

        // Both texts are filled in by one arg call, so a percent sign in the bounds cannot be
        // mistaken for a place marker.
        auto limit = [](const char* key, const char* lowHigh) {
            return QStringLiteral("!Step2 ''%1'' over  range! %2 !").arg(QLatin1String(key), QLatin1String(lowHigh));
        };
        // Limits are written with six significant digits, so each further digit before the point
        // costs a decimal: 0.00000, 12.5000, 999.990, 1000.00, 10000.0, 100000.
        add("pF 999.99 inside", cs, 10, "999.99", k100, "999.990");
        add("pF 1000 outside", cs, 10, "1000", k100,
            limit("Primary Lower", "-1000 pF < Primary Lower < 1000 pF"));
        add("pF -1000 outside", cs, 11, "-1000", k100,
            limit("Primary Upper", "-1000 pF < Primary Upper < 1000 pF"));
        // Unlike a frequency, a limit is compared as typed: 999.9996 is under 1000 and passes. The
        // decimals are also chosen from the typed value, so three of them stay and the cell shows
        // 1000.000, seven digits.
        add("pF 999.9996 shown as 1000.000", cs, 11, "999.9996", k100, "1000.000");
        add("pF empty is 0", cs, 10, "", k100, "0.00000");
        add("nF outside", {"Cp-D", "", "", "SEQ", "nF", ""}, 11, "1000", k100,
            limit("Primary Upper", "-1000 nF < Primary Upper < 1000 nF"));
        add("uF inside", {"Cp-Rp", "", "", "SEQ", "uF", ""}, 10, "-999.5", k100, "-999.500");
        add("uF outside", {"Cp-Rp", "", "", "SEQ", "uF", ""}, 10, "-1000", k100,
            limit("Primary Lower", "-1000 uF < Primary Lower < 1000 uF"));
        // mF includes both its bounds, so 10000 and -10000 pass, whereas pF, nF and uF exclude
        // theirs.
        const Row mF {"Cs-D", "", "", "SEQ", "mF", ""};
        add("mF 10000 inside", mF, 10, "10000", k100, "10000.0");
        add("mF -10000 inside", mF, 11, "-10000", k100, "-10000.0");
        add("mF outside", mF, 10, "10000.01", k100,
            limit("Primary Lower", "-10000 mF <= Primary Lower <= 10000 mF"));
        add("uH outside", {"Lp-Q", "", "", "SEQ", "uH", ""}, 10, "1000", k100,
            limit("Primary Lower", "-1000 uH < Primary Lower < 1000 uH"));
        add("mH inside", {"Lp-Rp", "", "", "SEQ", "mH", ""}, 11, "999.9", k100, "999.900");
        add("mH outside", {"Lp-Rp", "", "", "SEQ", "mH", ""}, 11, "-1000", k100,
            limit("Primary Upper", "-1000 mH < Primary Upper < 1000 mH"));
        // The unit cell holds " H" with a leading space, and the warning shows two spaces before
        // the H. The cell text " ohm" also has a leading space, but its warning shows just one.
        add("H outside", {"Ls-Q", "", "", "SEQ", " H", ""}, 11, "1000", k100,
            limit("Primary Upper", "-1000  H < Primary Upper < 1000  H"));
        add("KH 10 inside", {"Ls-Rs", "", "", "SEQ", "KH", ""}, 10, "10", k100, "10.0000");
        add("KH -10 inside", {"Ls-Rs", "", "", "SEQ", "KH", ""}, 11, "-10", k100, "-10.0000");
        add("KH outside", {"Ls-Rs", "", "", "SEQ", "KH", ""}, 10, "10.001", k100,
            limit("Primary Lower", "-10 KH <= Primary Lower <= 10 KH"));
        const Row ohm {"Rs-Q", "", "", "SEQ", " ohm", ""};
        add("ohm inside", ohm, 10, "999", k100, "999.000");
        add("ohm outside", ohm, 10, "1000", k100, limit("Primary Lower", "-1000 ohm < Primary Lower < 1000 ohm"));
        add("Kohm outside", {"Z-D", "", "", "SEQ", "Kohm", ""}, 11, "-1000", k100,
            limit("Primary Upper", "-1000 Kohm < Primary Upper < 1000 Kohm"));
        // The two ends differ: 100 passes, -100 is refused and -99.5 passes, so the lower bound is
        // strict while the upper one is included.
        const Row mohm {"Z-Q", "", "", "SEQ", "Mohm", ""};
        add("Mohm 100 inside", mohm, 10, "100", k100, "100.000");
        add("Mohm -100 outside although the text says <=", mohm, 10, "-100", k100,
            limit("Primary Lower", "-100 Mohm <= Primary Lower <= 100 Mohm"));
        add("Mohm -99.5 inside", mohm, 11, "-99.5", k100, "-99.5000");
        add("primary PER inside", {"Cs-Rs", "", "", "PER", "", ""}, 10, "1000", k100, "1000.00");
        add("primary PER outside", {"Rp-Q", "", "", "PER", "", ""}, 11, "1000.5", k100,
            limit("Primary Upper", "-1000 % <= Primary Upper <= 1000 %"));
        // For an inductance the lower limit's warning has no space before its first percent sign,
        // but the upper limit's has one. That is why the two columns are tested apart.
        add("primary PER inductance lower text", {"Ls-Q", "", "", "PER", "", ""}, 10, "-1001", k100,
            "!Step2 ''Primary Lower'' over  range! -1000% <= Primary Lower <= 1000 % !");
        add("primary PER inductance upper text", {"Ls-Q", "", "", "PER", "", ""}, 11, "1001", k100,
            limit("Primary Upper", "-1000 % <= Primary Upper <= 1000 %"));
        // The unit decides the range and the mode decides the text. With pF, 1000 meets the strict
        // pF bound and is refused, yet the warning speaks of percent, where 1000 would be allowed.
        add("PER with pF: unit rule, percent text", {"Cs-Rs", "", "", "PER", "pF", ""}, 10, "1000", k100,
            limit("Primary Lower", "-1000 % <= Primary Lower <= 1000 %"));
        add("other unit, other mode: widest bounds", {"Cs-Rs", "", "", "SEQ", "", ""}, 10, "5000", k100, "5000.00");
        add("other unit 100000 inside", {"Ls-Q", "", "", "SEQ", "xH", ""}, 11, "-100000", k100, "-100000");
        add("other unit 1e60 outside", {"Cs-Rs", "", "", "SEQ", "", ""}, 10, "1e60", k100,
            limit("Primary Lower", "-100000 <= Primary Lower <= 100000"));
        // Units are matched with their case: "kohm" is not "Kohm", so the value is held against
        // the widest bounds of 100000 instead of 1000.
        add("other unit 100000.5 outside", {"Rs-Q", "", "", "SEQ", "kohm", ""}, 11, "100000.5", k100,
            limit("Primary Upper", "-100000 <= Primary Upper <= 100000"));

        add("second ohm inside", cs, 14, "999", k100, "999.000");
        add("second ohm outside", cs, 14, "1000", k100, limit("Second Lower", "-1000 ohm < Second Lower < 1000 ohm"));
        add("second Kohm outside", {"Cp-Rp", "", "", "SEQ", "", "Kohm"}, 15, "-1000", k100,
            limit("Second Upper", "-1000 Kohm < Second Upper < 1000 Kohm"));
        add("second Mohm 100 inside", {"Lp-Rp", "", "", "SEQ", "", "Mohm"}, 15, "100", k100, "100.000");
        add("second Mohm -100 outside", {"Lp-Rp", "", "", "SEQ", "", "Mohm"}, 14, "-100", k100,
            limit("Second Lower", "-100 Mohm <= Second Lower <= 100 Mohm"));
        add("second PER inside", {"Ls-Rs", "", "", "PER", "", ""}, 14, "1000", k100, "1000.00");
        add("second PER outside", {"Ls-Rs", "", "", "PER", "", ""}, 15, "1001", k100,
            limit("Second Upper", "-1000 % <= Second Upper <= 1000 %"));
        // D has no unit in column 13, so the function picks the range of 10 either way. Both ends
        // pass, although the warning for Cs-D writes "< 10" and the one for Z-D is strict on both
        // sides.
        const Row csd {"Cs-D", "", "", "SEQ", "pF", ""};
        add("D 10 inside", csd, 15, "10", k100, "10.0000");
        add("D -10 inside", csd, 14, "-10", k100, "-10.0000");
        add("D (C) outside", csd, 14, "10.5", k100, "!Step2 ''Second Lower'' over  range! -10 <= Second Lower < 10 !");
        add("D (Z) outside", {"Z-D", "", "", "SEQ", " ohm", ""}, 15, "-10.5", k100,
            "!Step2 ''Second Upper'' over  range! -10 < Second Upper < 10 !");
        // Percent mode comes before the range of D: 500 is far beyond 10 and still passes.
        add("D PER inside", {"Cp-D", "", "", "PER", "", ""}, 14, "500", k100, "500.000");
        const Row zq {"Z-Q", "", "", "SEQ", " ohm", ""};
        add("Q 100000 inside", zq, 15, "100000", k100, "100000");
        add("Q -100000 inside", zq, 14, "-100000", k100, "-100000");
        add("Q outside", zq, 14, "-100000.5", k100,
            "!Step2 ''Second Lower'' over  range! -100000 < Second Lower < 100000 !");
        // The bound applied is 1000 while the warning names 100. This case and the next pin both
        // down: 1001 is refused with the 100 % text, and 1000 is written.
        add("Q PER of L-Q says 100 %", {"Lp-Q", "", "", "PER", "", ""}, 15, "1001", k100,
            limit("Second Upper", "-100 % <= Second Upper <= 100 %"));
        add("Q PER of L-Q takes 1000", {"Lp-Q", "", "", "PER", "", ""}, 15, "1000", k100, "1000.00");
        add("Q PER of R-Q", {"Rs-Q", "", "", "PER", "", ""}, 14, "-1001", k100,
            limit("Second Lower", "-1000 % <= Second Lower <= 1000 %"));
        const Row rx {"R-X", "", "", "SEQ", " ohm", " ohm"};
        add("R-X second ohm inside", rx, 14, "-0.5", k100, "-0.50000");
        add("R-X second ohm outside", rx, 15, "1e60", k100,
            limit("Second Upper", "-1000 ohm < Second Upper < 1000 ohm"));
        add("R-X second Mohm outside", {"R-X", "", "", "SEQ", " ohm", "Mohm"}, 14, "-100", k100,
            limit("Second Lower", "-100 Mohm <= Second Lower <= 100 Mohm"));
        add("R-X second PER outside", {"R-X", "", "", "PER", " ohm", ""}, 14, "1000.5", k100,
            limit("Second Lower", "-1000 % <= Second Lower <= 1000 %"));
        // R-X takes its second range from the unit in column 13. With that cell empty and no
        // percent mode, the widest bounds apply.
        add("R-X second other unit outside", {"R-X", "", "", "SEQ", " ohm", ""}, 15, "123456.7", k100,
            limit("Second Upper", "-100000 <= Second Upper <= 100000"));
        const Row zr {"Z_theta_r", "", "", "SEQ", " ohm", "r"};
        add("theta r inside", zr, 15, "-3.14159", k100, "-3.14159");
        add("theta r outside", zr, 15, "3.1416", k100,
            "!Step2 ''Second Upper'' over  range! -3.14159 r  <= Second Upper <= 3.14159 r  !");
        // For the second limits of an angle, percent mode goes before the unit: 1000 passes
        // although r alone would stop at 3.14159. With a primary limit in pF it is the unit that
        // goes first.
        add("theta r PER inside", {"Z_theta_r", "", "", "PER", " ohm", "r"}, 14, "1000", k100, "1000.00");
        // The unit cell holds just "d", but the warning spells out "degree".
        const Row zd {"Z_theta_d", "", "", "SEQ", " ohm", "d"};
        add("theta d inside", zd, 14, "180", k100, "180.000");
        add("theta d outside", zd, 14, "-180.01", k100,
            "!Step2 ''Second Lower'' over  range! -180 degree  <= Second Lower <= 180 degree  !");
        add("theta d PER outside", {"Z_theta_d", "", "", "PER", " ohm", "d"}, 15, "-1001", k100,
            limit("Second Upper", "-1000 % <= Second Upper <= 1000 %"));
        add("DCR second from a file outside", dcr, 15, "1e60", k100,
            limit("Second Upper", "-100000 <= Second Upper <= 100000"));
        // 99999.99 has five digits before the point and so gets one decimal, which rounds it to
        // 100000.0.
        add("DCR second from a file inside", dcr, 14, "99999.99", k100, "100000.0");

        // Text that is no number is refused with the same warning as a number out of range. It is
        // not read as 0, or "1-2" and "-" would pass as limits.
        add("frequency no number", cs, 3, "abc", k100, "!" + kHz + " 100 kHz !");
        add("limit 1-2", cs, 10, "1-2", k100, limit("Primary Lower", "-1000 pF < Primary Lower < 1000 pF"));
        add("no number, R-X second", rx, 14, "-", k100, limit("Second Lower", "-1000 ohm < Second Lower < 1000 ohm"));
        add("no number, DCR frequency", dcr, 3, "1,5", k100, anyFreq);
    }
    void cells()
    {
        QFETCH(QString, function);
        QFETCH(QString, freqType);
        QFETCH(QString, levelType);
        QFETCH(QString, mode);
        QFETCH(QString, unit9);
        QFETCH(QString, unit13);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, model);
        QFETCH(bool, comma);
        QFETCH(QString, shown);
        // The braces fill Row by position, so the six names must stay in the order of its members.
        QCOMPARE(Check({function, freqType, levelType, mode, unit9, unit13}, col, text, model, comma), shown);
    }

    void pendingErrorIsShownAgainUntilANewCheck()
    {
        StepTable t;
        Fill(t, {"Cs-Rs", "Freq(kHz)", "Level(V)", "SEQ", "pF", " ohm"});
        CellChecks::StepCellState s;
        bool failed = false;
        t.SetCell(11, 1, QStringLiteral("5000"));
        s.TextEdited(11, 1);
        s.TextEdited(11, 1); // a lowered mark only is raised: the row stays
        QCOMPARE(s.PendingCellRow(), 1);
        CellChecks::Outcome o = s.Validate(t, k100, false, failed);
        const QString upper = QStringLiteral("Step1 ''Primary Upper'' over  range! -1000 pF < Primary Upper < 1000 pF !");
        // 5000 is over the 1000 pF limit. The warning names Step1, so the row comes from the mark
        // and is not fixed to the step used by Check.
        QCOMPARE(o.warning, upper);
        QCOMPARE(o.action, CellChecks::Outcome::Action::Refuse);
        QVERIFY(failed);
        QCOMPARE(s.ErrorCellRow(), 1);
        QCOMPARE(s.ErrorCellCol(), 11);
        // After the check no row waits any more. The place of the error is kept apart from it,
        // which lets the warning come back without a new mark.
        QCOMPARE(s.PendingCellRow(), 0);
        QVERIFY(!s.CellEdited(5));
        // An empty limit reads as 0 and would pass, so the refusals below can only come from the
        // stored error and not from a new look at the cell.
        t.SetCell(11, 1, QString()); // the window empties the cell
        // Two rounds show that repeating the warning does not use it up. The latch is lowered
        // before each, so each call must raise it again.
        for (int i = 0; i < 2; ++i) {
            failed = false;
            o = s.Validate(t, k100, false, failed);
            QCOMPARE(o.action, CellChecks::Outcome::Action::Refuse);
            QCOMPARE(o.col, 11);
            QCOMPARE(o.row, 1);
            QCOMPARE(o.warning, upper);
            QVERIFY(failed);
            QVERIFY(s.CellErrorPending());
        }
        // A passing edit elsewhere drops the pending error and clears the latch.
        t.SetCell(3, 2, QStringLiteral("5"));
        // Enter marks a cell just as typing does. The latch is still up from the loop, so finding
        // it down afterwards shows that a passing check lowers it.
        s.EnterPressed(3, 2);
        o = s.Validate(t, k100, false, failed);
        QCOMPARE(o.action, CellChecks::Outcome::Action::Write);
        QCOMPARE(o.text, QStringLiteral("5.000"));
        QVERIFY(!failed);
        QVERIFY(!s.CellErrorPending());
        // With neither a mark nor a pending error left, a further call has nothing to do.
        QCOMPARE(s.Validate(t, k100, false, failed).action, CellChecks::Outcome::Action::None);
    }

    void stdCellMarkIsDroppedAndTheLimitStillChecked()
    {
        StepTable t;
        Fill(t, {"Cs-Rs", "Freq(kHz)", "Level(V)", "SEQ", "pF", " ohm"});
        CellChecks::StepCellState s;
        // Starts raised, so that "left alone" and "lowered" can be told apart: the mark on column
        // 8 must leave it up, and the passing limit afterwards must take it down.
        bool failed = true;
        s.EnterPressed(8, 1);
        QCOMPARE(s.Validate(t, k100, false, failed).action, CellChecks::Outcome::Action::None);
        QVERIFY(failed); // untouched
        t.SetCell(10, 1, QStringLiteral("12.5"));
        s.TextEdited(10, 1);
        const CellChecks::Outcome o = s.Validate(t, k100, false, failed);
        QCOMPARE(o.text, QStringLiteral("12.5000"));
        QVERIFY(!failed);
    }

    void leavingTheGridGivesTheMarkItsRow()
    {
        StepTable t;
        Fill(t, {"Cs-Rs", "Freq(kHz)", "Level(V)", "SEQ", "pF", " ohm"});
        CellChecks::StepCellState s;
        s.TextEdited(5, 1);
        // The mark was set on row 1. Leaving the same column with row 2 moves the waiting row to
        // 2, so the check would look at that row.
        s.GridLeft(5, 2);
        QCOMPARE(s.PendingCellRow(), 2);
        s.GridLeft(3, 1); // no mark on the frequency
        QCOMPARE(s.PendingCellRow(), 2);
    }

    void theTitleRowIsNeverWritten()
    {
        StepTable t;
        Fill(t, {"Cs-Rs", "Freq(kHz)", "Level(V)", "SEQ", "pF", " ohm"});
        CellChecks::StepCellState s;
        bool failed = false;
        // 500 kHz is over the model's 100 kHz, while 1 V is a good level. The first check must
        // refuse and the second would have something to write.
        t.SetCell(3, 1, QStringLiteral("500"));
        t.SetCell(5, 1, QStringLiteral("1"));
        s.TextEdited(3, 1);
        // Both marks share one waiting row, and the first check sets it back to 0. A write for the
        // second mark would then land in row 0, the title row.
        s.TextEdited(5, 1); // a second mark while the first waits
        QCOMPARE(s.Validate(t, k100, false, failed).action, CellChecks::Outcome::Action::Refuse);
        // The level's mark has lost its row: it is dropped, nothing is written.
        const CellChecks::Outcome o = s.Validate(t, k100, false, failed);
        QVERIFY(o.action != CellChecks::Outcome::Action::Write);
        QVERIFY(!s.CellEdited(2));
        // Fill never touches row 0, so an empty cell here proves that the level was not written
        // there.
        QCOMPARE(t.Cell(5, 0), QString());
    }

    void notANumberLeavesAnErrorPendingLikeARange()
    {
        StepTable t;
        Fill(t, {"Cs-Rs", "Freq(kHz)", "Level(V)", "SEQ", "pF", " ohm"});
        CellChecks::StepCellState s;
        bool failed = false;
        // Two decimal points make this no number at all. The mark must still go down and the
        // column be remembered, or the warning could not be shown again.
        t.SetCell(5, 2, QStringLiteral("1.2.3"));
        s.TextEdited(5, 2);
        const CellChecks::Outcome o = s.Validate(t, k100, false, failed);
        QCOMPARE(o.action, CellChecks::Outcome::Action::Refuse);
        QVERIFY(failed);
        QVERIFY(!s.CellEdited(2));
        QVERIFY(s.CellErrorPending());
        QCOMPARE(s.ErrorCellCol(), 5);
    }
};

// Runs with a core application only, as neither the table nor the checks need a window. The moc
// include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCellChecks)
#include "tst_cellchecks.moc"
