// The pass/fail judgement of a list step: limits brought into the unit of the
// reading, the order of the decisions, the verdict text, its colour and hint.
#include "listtest/core/ListJudge.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"

#include <QtTest>

namespace {
// VerdictHint returns an optional. This text stands in for the empty case, so "no hint" stays
// distinct from a hint that is merely short, such as " PASS !".
const QString kNoHint = QStringLiteral("<none>");
}

class JudgeTest : public QObject {
    Q_OBJECT

private slots:
    // The rows are streamed by position, so each one must follow the column order: the step's
    // function, LimitType and six limit cells, then the two reading texts, then the expected
    // verdict, colour and hint. The colour column is an int, which is why the enum values are cast
    // before use.
    void judge_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("limitType");
        QTest::addColumn<QString>("pUnit");
        QTest::addColumn<QString>("pLow");
        QTest::addColumn<QString>("pHigh");
        QTest::addColumn<QString>("sUnit");
        QTest::addColumn<QString>("sLow");
        QTest::addColumn<QString>("sHigh");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("hint");
        const int black = int(VerdictColour::Black), lime = int(VerdictColour::Lime), red = int(VerdictColour::Red);

        // Units that differ from the limits' unit.
        QTest::newRow("nF limits, reading in nF") << "Cs-Rs" << "Primary" << "nF" << "10" << "20" << "" << "" << ""
            << " 15.0000 nF" << " 1.00000 kohm" << "PASS" << lime << "Primary PASS !";
        // 10 and 20 nF become 10000 and 20000 pF, and 15000.0 lies between them. Comparing the
        // bare numbers would give P-H.
        QTest::newRow("nF limits, reading in pF") << "Cs-Rs" << "Primary" << "nF" << "10" << "20" << "" << "" << ""
            << " 15000.0 pF" << "" << "PASS" << lime << "Primary PASS !";
        // The scaling also has to work downwards: 10 and 20 nF are 0.01 and 0.02 uF, so 0.01500
        // passes. The second reading is present but is not judged under Primary.
        QTest::newRow("nF limits, reading in uF") << "Cp-D" << "Primary" << "nF" << "10" << "20" << "" << "" << ""
            << " 0.01500 uF" << " 0.00100" << "PASS" << lime << "Primary PASS !";
        QTest::newRow("nF limits, pF reading above") << "Cs-Rs" << "Primary" << "nF" << "10" << "20" << "" << "" << ""
            << " 25000.0 pF" << "" << "P-H" << red << "Primary Upper Over !";
        QTest::newRow("nF limits, uF reading below") << "Cs-Rs" << "Primary" << "nF" << "10" << "20" << "" << "" << ""
            << " 0.00500 uF" << "" << "P-L" << red << "Primary Lower Over !";
        // The limit cell spells the unit "Kohm" and the reading spells it "kohm". Both have to be
        // recognised as the same unit, otherwise 4.7 would not fall between 1 and 5.
        QTest::newRow("Kohm limits, reading in kohm") << "R-X" << "Primary" << "Kohm" << "1" << "5" << "" << "" << ""
            << " 4.70000 kohm" << "" << "PASS" << lime << "Primary PASS !";
        // Plain ohm carries a leading blank as part of its unit text, hence the two blanks after
        // the number. The limits become 1000 and 5000 ohm.
        QTest::newRow("Kohm limits, reading in ohm") << "R-X" << "Primary" << "Kohm" << "1" << "5" << "" << "" << ""
            << " 4700.00  ohm" << "" << "PASS" << lime << "Primary PASS !";
        // Just under the bound: 1 Mohm is 1000 kohm, and 999 is below it.
        QTest::newRow("Mohm limits, reading in kohm") << "Z-Q" << "Primary" << "Mohm" << "1" << "2" << "" << "" << ""
            << " 999.000 kohm" << "" << "P-L" << red << "Primary Lower Over !";
        QTest::newRow("H limits, reading in mH") << "Ls-Q" << "Primary" << " H" << "0.001" << "0.005" << "" << "" << ""
            << " 2.00000 mH" << "" << "PASS" << lime << "Primary PASS !";
        QTest::newRow("KH limits, reading in kH") << "Lp-Q" << "Primary" << "KH" << "1" << "2" << "" << "" << ""
            << " 1.50000 kH" << "" << "PASS" << lime << "Primary PASS !";
        QTest::newRow("second Kohm limits, reading in ohm") << "Cs-Rs" << "Second" << "" << "" << "" << "Kohm" << "1"
            << "2" << " 1.00000 nF" << " 1500.00  ohm" << "PASS" << lime << "Second PASS !";
        // The Kohm cell must have no effect on D. Scaled by 1000 the limits would be 1 and 10, and
        // 0.00500 would turn into S-L.
        QTest::newRow("second D has no units") << "Cs-D" << "Second" << "" << "" << "" << "Kohm" << "0.001" << "0.01"
            << " 1.00000 nF" << " 0.00500" << "PASS" << lime << "Second PASS !";
        QTest::newRow("second of Z_theta_d is not scaled") << "Z_theta_d" << "Second" << "" << "" << "" << "d" << "80"
            << "90" << " 1.00000 kohm" << " 85.0000 d" << "PASS" << lime << "Second PASS !";

        // Bounds.
        QTest::newRow("equal to the lower limit") << "Cs-Rs" << "Primary" << "nF" << "10" << "20" << "" << "" << ""
            << " 10.0000 nF" << "" << "PASS" << lime << "Primary PASS !";
        // Both bounds belong to the passing range, so a reading exactly on a limit is a PASS.
        QTest::newRow("equal to the upper limit") << "Cs-Rs" << "Primary" << "nF" << "10" << "20" << "" << "" << ""
            << " 20.0000 nF" << "" << "PASS" << lime << "Primary PASS !";
        QTest::newRow("negative upper, above both") << "R-X" << "Primary" << " ohm" << "-10" << "-5" << "" << "" << ""
            << "-3.00000  ohm" << "" << "PASS" << lime << "Primary PASS !";
        QTest::newRow("negative upper, between") << "R-X" << "Primary" << " ohm" << "-10" << "-5" << "" << "" << ""
            << "-7.00000  ohm" << "" << "P-H" << red << "Primary Upper Over !";
        QTest::newRow("negative upper, below") << "R-X" << "Primary" << " ohm" << "-10" << "-5" << "" << "" << ""
            << "-12.0000  ohm" << "" << "P-L" << red << "Primary Lower Over !";
        QTest::newRow("second negative upper, between") << "Cs-D" << "Second" << "" << "" << "" << "" << "-10" << "-5"
            << " 1.00000 nF" << "-7.00000" << "S-H" << red << "Second Upper Over !";
        QTest::newRow("second negative upper, below") << "Cs-D" << "Second" << "" << "" << "" << "" << "-10" << "-5"
            << " 1.00000 nF" << "-12.0000" << "S-L" << red << "Second Lower Over !";

        // OVERLOAD, alone or with its unit.
        QTest::newRow("primary OVERLOAD, second passes") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0"
            << "100" << "OVERLOAD  F" << " 50.0000  ohm" << "FAIL,PASS" << red << "Primary FAIL and Second PASS !";
        // The word counts with or without a unit behind it. It gives FAIL for its half, not P-H or
        // S-H, and the other half is still judged on its own.
        QTest::newRow("both OVERLOAD") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0" << "100"
            << "OVERLOAD nF" << "OVERLOAD" << "FAIL,FAIL" << red << "Primary FAIL and Second FAIL !";
        QTest::newRow("second OVERLOAD") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0" << "100"
            << " 15.0000 nF" << "OVERLOAD  ohm" << "PASS,FAIL" << red << "Primary PASS and Second FAIL !";
        // Empty limits are 0 and 0, so an OVERLOAD read as 0 would pass here. The word therefore
        // has to be recognised before any number is compared. A lone FAIL has no hint, unlike the
        // two-part verdicts above.
        QTest::newRow("OVERLOAD with limits around zero") << "Cs-Rs" << "Primary" << "pF" << "" << "" << "" << "" << ""
            << "OVERLOAD" << "" << "FAIL" << red << kNoHint;

        // Empty and non-number cells count as 0.
        QTest::newRow("empty limits, zero reading") << "Cs-Rs" << "Primary" << "pF" << "" << "" << "" << "" << ""
            << "0.00000 pF" << "" << "PASS" << lime << "Primary PASS !";
        // With both limits at 0 only a reading of exactly 0 passes, so 1 pF is already over the
        // upper limit.
        QTest::newRow("empty limits, reading above") << "Cs-Rs" << "Primary" << "pF" << "" << "" << "" << "" << ""
            << " 1.00000 pF" << "" << "P-H" << red << "Primary Upper Over !";
        // "abc" becomes a lower limit of 0, which leaves the range 0 to 20 nF.
        QTest::newRow("lower no number") << "Cs-Rs" << "Primary" << "nF" << "abc" << "20" << "" << "" << ""
            << " 15.0000 nF" << "" << "PASS" << lime << "Primary PASS !";
        // A comma is not taken as a decimal point: "1,5" becomes 0, not 1.5 or 1. The reading
        // clears the lower limit of 10 and then exceeds the upper limit of 0.
        QTest::newRow("upper no number") << "Cs-Rs" << "Primary" << "nF" << "10" << "1,5" << "" << "" << ""
            << " 15.0000 nF" << "" << "P-H" << red << "Primary Upper Over !";
        // The limits are taken in the first unit of the list, which has to be smaller than nF for
        // 15 nF to come out above 20 of it.
        QTest::newRow("empty unit cell counts as index 0") << "Cs-Rs" << "Primary" << "" << "10" << "20" << "" << ""
            << "" << " 15.0000 nF" << "" << "P-H" << red << "Primary Upper Over !";
        QTest::newRow("empty reading counts as 0") << "Cs-Rs" << "Primary" << "pF" << "-1" << "1" << "" << "" << ""
            << "" << "" << "PASS" << lime << "Primary PASS !";
        // An empty reading counts as 0, but text that cannot be converted does not. As 0 it would
        // pass between -1 and 1; here it has to give FAIL.
        QTest::newRow("reading that is no number fails") << "Cs-Rs" << "Primary" << "pF" << "-1" << "1" << "" << ""
            << "" << " 1.2x456 pF" << "" << "FAIL" << red << kNoHint;

        // The hints of "Both".
        QTest::newRow("PASS,PASS") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0" << "100"
            << " 15.0000 nF" << " 50.0000  ohm" << "PASS,PASS" << lime << "Primary PASS and Second PASS !";
        // Under Both the two halves are judged separately and joined by a comma, primary first.
        // One half that is not PASS is enough for red, and the hint names both halves.
        QTest::newRow("P-L,PASS") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0" << "100"
            << " 5.00000 nF" << " 50.0000  ohm" << "P-L,PASS" << red << "Primary Lower Over and Second PASS !";
        QTest::newRow("P-H,PASS") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0" << "100"
            << " 25.0000 nF" << " 50.0000  ohm" << "P-H,PASS" << red << "Primary Upper Over and Second PASS !";
        // The second lower limit is 10 here, not 0 as in the neighbouring rows, so that 5 ohm can
        // fall below it.
        QTest::newRow("PASS,S-L") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "10" << "100"
            << " 15.0000 nF" << " 5.00000  ohm" << "PASS,S-L" << red << "Primary PASS and Second Lower Over !";
        // The second half is scaled too: 0.2 kohm is 200 ohm, above the limit of 100. Unscaled,
        // 0.2 would pass.
        QTest::newRow("PASS,S-H") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0" << "100"
            << " 15.0000 nF" << " 0.20000 kohm" << "PASS,S-H" << red << "Primary PASS and Second Upper Over !";
        // Two halves that are both outside their limits have a verdict but no hint, although
        // FAIL,FAIL does have one.
        QTest::newRow("P-L,S-H has no hint") << "Cs-Rs" << "Both" << "nF" << "10" << "20" << " ohm" << "0" << "100"
            << " 5.00000 nF" << " 0.20000 kohm" << "P-L,S-H" << red << kNoHint;

        // With LimitType OFF the verdict is empty even though limits and a reading are present. An
        // empty verdict maps to black and to no hint.
        QTest::newRow("OFF is not judged") << "Cs-Rs" << "OFF" << "nF" << "10" << "20" << "" << "" << ""
            << " 15.0000 nF" << "" << "" << black << kNoHint;
        // 1 and 2 ohm become 1000 and 2000 mohm for a reading of 1500.
        QTest::newRow("DCR primary") << "DCR" << "Primary" << " ohm" << "1" << "2" << "" << "" << ""
            << " 1500.00 mohm" << "" << "PASS" << lime << "Primary PASS !";
    }
    // Runs one row through the whole chain: cells into a step table, LimitsOfStep to gather them,
    // JudgeStep for the verdict, then colour and hint from that verdict. The names and types
    // fetched must match the columns of judge_data, or QtTest aborts the run.
    void judge()
    {
        QFETCH(QString, function);
        QFETCH(QString, limitType);
        QFETCH(QString, pUnit);
        QFETCH(QString, pLow);
        QFETCH(QString, pHigh);
        QFETCH(QString, sUnit);
        QFETCH(QString, sLow);
        QFETCH(QString, sHigh);
        QFETCH(QString, primary);
        QFETCH(QString, second);
        QFETCH(QString, verdict);
        QFETCH(int, colour);
        QFETCH(QString, hint);
        // Through the step table, as the reply path reads it.
        StepTable t;
        t.InsertGridRow(1);
        t.SetCell(StepCol::Function, 1, function);
        t.SetCell(StepCol::LimitType, 1, limitType);
        t.SetCell(StepCol::PrimaryUnit, 1, pUnit);
        t.SetCell(StepCol::PrimaryLow, 1, pLow);
        t.SetCell(StepCol::PrimaryHigh, 1, pHigh);
        t.SetCell(StepCol::SecondUnit, 1, sUnit);
        t.SetCell(StepCol::SecondLow, 1, sLow);
        t.SetCell(StepCol::SecondHigh, 1, sHigh);
        // The readings go in as display text, with blanks and unit, so JudgeStep has to split
        // number from unit itself. Colour and hint below are derived from this result; a wrong
        // verdict ends the row before they are compared.
        const QString got = JudgeStep(LimitsOfStep(t, 1), primary, second);
        QCOMPARE(got, verdict);
        QCOMPARE(int(VerdictColourOf(got)), colour);
        // The hint needs the LimitType as well, because a bare "PASS" does not say which side was
        // judged.
        QCOMPARE(VerdictHint(limitType, got).value_or(kNoHint), hint);
    }

    // The hint follows the step's LimitType as the table stands when it is asked.
    void hintByLimitTypeNow_data()
    {
        QTest::addColumn<QString>("limitType");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("hint");
        QTest::newRow("PASS under Second") << "Second" << "PASS" << "Second PASS !";
        // Only the prefix is lost: with neither Primary nor Second to name, the text starts with
        // the blank. It is still a hint, not the empty optional.
        QTest::newRow("PASS under a LimitType now OFF") << "OFF" << "PASS" << " PASS !";
        // S-L already names its side, so the LimitType does not change the wording.
        QTest::newRow("S-L under Primary") << "Primary" << "S-L" << "Second Lower Over !";
        // A two-part verdict has a hint only under Both, and a single PASS has none there, as the
        // next row shows. Verdict and LimitType must fit together.
        QTest::newRow("PASS,PASS under Primary") << "Primary" << "PASS,PASS" << kNoHint;
        QTest::newRow("PASS under Both") << "Both" << "PASS" << kNoHint;
        QTest::newRow("FAIL alone") << "Primary" << "FAIL" << kNoHint;
    }
    void hintByLimitTypeNow()
    {
        QFETCH(QString, limitType);
        QFETCH(QString, verdict);
        QFETCH(QString, hint);
        QCOMPARE(VerdictHint(limitType, verdict).value_or(kNoHint), hint);
    }

    // A result row's hint: the step number in its row picks the step's LimitType now.
    void hintOfResultRow()
    {
        // Step 1 keeps the LimitType it gets from InsertGridRow, which has to be Primary for the
        // second comparison below to hold. Step 2 is set to Both.
        StepTable steps;
        steps.InsertGridRow(1);
        steps.InsertGridRow(2);
        steps.SetCell(StepCol::LimitType, 2, QStringLiteral("Both"));
        ListResultTable results;
        // Result rows and steps are crossed: row 1 belongs to step 2 and row 2 to step 1. A lookup
        // by row number instead of step number would find Primary for "PASS,PASS" and give no
        // hint.
        results.OpenRow(1, 1, QStringLiteral("2"), {});
        results.SetVerdict(1, QStringLiteral("PASS,PASS"));
        results.OpenRow(2, 1, QStringLiteral("1"), {});
        results.SetVerdict(2, QStringLiteral("PASS"));
        // Two edge cases follow: a row without a step number, and one naming step 7, which the
        // table does not have.
        results.OpenRow(3, 1, QString(), {});
        results.SetVerdict(3, QStringLiteral("PASS"));
        results.OpenRow(4, 1, QStringLiteral("7"), {});
        results.SetVerdict(4, QStringLiteral("PASS"));
        QCOMPARE(VerdictHintOfRow(results, steps, 1).value_or(kNoHint), QStringLiteral("Primary PASS and Second PASS !"));
        QCOMPARE(VerdictHintOfRow(results, steps, 2).value_or(kNoHint), QStringLiteral("Primary PASS !"));
        QCOMPARE(VerdictHintOfRow(results, steps, 3).value_or(kNoHint), kNoHint);
        // A step number outside the table acts like an empty LimitType: the hint remains, without
        // its side. The empty step number in row 3 gives no hint at all, and neither does row 0,
        // which was not opened.
        QCOMPARE(VerdictHintOfRow(results, steps, 4).value_or(kNoHint), QStringLiteral(" PASS !"));
        QCOMPARE(VerdictHintOfRow(results, steps, 0).value_or(kNoHint), kNoHint);
        // The LimitType changed after the run: row 1 has no hint of its own any more.
        steps.SetCell(StepCol::LimitType, 2, QStringLiteral("Primary"));
        QCOMPARE(VerdictHintOfRow(results, steps, 1).value_or(kNoHint), kNoHint);
    }
};

// The judgement needs no widgets, so a core application is enough and the test runs without a
// display. The moc include has to stay below the class, since Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(JudgeTest)
#include "tst_judge.moc"
