// Row reformatting after a choice from a step's list, and the step nominal
// dialog: its encoding, its view, its check and its Ok and Cancel.
#include "listtest/core/RowFormat.h"
#include "listtest/core/StepNominal.h"
#include "listtest/core/StepTable.h"

#include <QtTest>

namespace {
// An "Ls-Q" step with limits and monitors, nominal 12345 / unit 1.
const char* const kFull[18] = {"1", "Ls-Q", "Freq(kHz)", "12.50", "Level(V)", "0.50", "Both", "SEQ", "1.5",
                               "mH", "-10.0000", "10.0000", "2.5", "", "-5.00000", "5.00000", "ABS", "Z"};

// Prepares row 1 as a complete step with another function name written over it. The units and
// limits remain those of the Ls-Q step, so a test can tell which cells a choice rewrites. The
// nominal and its unit are not zero, so that clearing them is visible.
void FillFull(StepTable& t, const QString& function)
{
    for (int c = 0; c < 18; ++c)
        t.SetCell(c, 1, QString::fromLatin1(kFull[c]));
    // Has to follow the loop, which writes "Ls-Q" into this cell.
    t.SetCell(1, 1, function);
    t.StepNominal[1] = 12345;
    t.StepNomUnit[1] = 1;
}

// Joins columns 1 to 17 into one string, so a single comparison covers the row and shows empty
// cells as adjacent bars. Column 0, the step number, is left out.
QString Row(const StepTable& t)
{
    QStringList cells;
    for (int c = 1; c < 18; ++c)
        cells << t.Cell(c, 1);
    return cells.join(QLatin1Char('|'));
}
} // namespace

// Works on the step table and the dialog's logic directly, without a window. Each test that needs
// a table makes its own and edits row 1, as row 0 holds the titles.
class TestRowFormat : public QObject {
    Q_OBJECT
private slots:
    // Each row starts from FillFull() with the given function, makes one choice in column col and
    // gives the whole row expected afterwards, so cells that must not change are checked as well.
    void choices_data()
    {
        QTest::addColumn<QString>("function"); // of the row before the choice
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("row");       // columns 1..17 after it
        QTest::addColumn<bool>("nominalKept");
        QTest::addColumn<bool>("dialog");
        // A new function resets the step: for DCR the frequency and level cells are emptied, the
        // limits go to zero and both monitors to OFF. With no ABS or REL monitor left, the nominal
        // is cleared too.
        QTest::newRow("DCR") << "Ls-Q" << 1 << "DCR"
                             << "DCR|||||Primary|SEQ|| ohm|0.00000|0.00000|||||OFF|OFF" << false << false;
        // The old 12.50 kHz and 0.50 V do not survive a change of function: they become 1.000 and
        // 1.00, and the unit is the first of the inductance family, uH.
        QTest::newRow("Lp-Q") << "Cs-Rs" << 1 << "Lp-Q"
                              << "Lp-Q|Freq(kHz)|1.000|Level(V)|1.00|Primary|SEQ||uH|0.00000|0.00000|||||OFF|OFF"
                              << false << false;
        QTest::newRow("Cp-D") << "Ls-Q" << 1 << "Cp-D"
                              << "Cp-D|Freq(kHz)|1.000|Level(V)|1.00|Primary|SEQ||pF|0.00000|0.00000|||||OFF|OFF"
                              << false << false;
        QTest::newRow("level mA") << "Ls-Q" << 4 << "Level(mA)"
                                  << "Ls-Q|Freq(kHz)|12.50|Level(mA)|0.10|Both|SEQ|1.5|mH|-10.0000|10.0000|2.5||"
                                     "-5.00000|5.00000|ABS|Z"
                                  << true << false;
        // The row already shows Level(V), yet its 0.50 is reset to 0.01: ChoiceMade() does not
        // compare old and new. IsChoice(), tested below, is what tells a repeated pick from a real
        // one.
        QTest::newRow("level V") << "Ls-Q" << 4 << "Level(V)"
                                 << "Ls-Q|Freq(kHz)|12.50|Level(V)|0.01|Both|SEQ|1.5|mH|-10.0000|10.0000|2.5||"
                                    "-5.00000|5.00000|ABS|Z"
                                 << true << false;
        // Both limits get fresh zeros and the units of the function, " ohm" and "d". The nominal
        // stays because monitor 1 is still ABS.
        QTest::newRow("Both on Z_theta_d") << "Z_theta_d" << 6 << "Both"
                                           << "Z_theta_d|Freq(kHz)|12.50|Level(V)|0.50|Both|SEQ|| ohm|0.00000|"
                                              "0.00000||d|0.00000|0.00000|ABS|Z"
                                           << true << false;
        QTest::newRow("Both on Cs-D: no second unit")
            << "Cs-D" << 6 << "Both"
            << "Cs-D|Freq(kHz)|12.50|Level(V)|0.50|Both|SEQ||pF|0.00000|0.00000|||0.00000|0.00000|ABS|Z" << true
            << false;
        QTest::newRow("OFF empties 7..15") << "Ls-Q" << 6 << "OFF"
                                           << "Ls-Q|Freq(kHz)|12.50|Level(V)|0.50|OFF||||||||||ABS|Z" << true << false;
        // Columns 8 to 12 are emptied and only the second limit's cells are filled: " ohm" in
        // column 13 and zeros in 14 and 15.
        QTest::newRow("Second writes no primary") << "Cs-Rs" << 6 << "Second"
                                                  << "Cs-Rs|Freq(kHz)|12.50|Level(V)|0.50|Second|SEQ|||||| ohm|"
                                                     "0.00000|0.00000|ABS|Z"
                                                  << true << false;
        // The unit falls back from mH to uH, the limits to zero, and the second limit's columns 12
        // to 15 are emptied.
        QTest::newRow("Primary") << "Ls-Q" << 6 << "Primary"
                                 << "Ls-Q|Freq(kHz)|12.50|Level(V)|0.50|Primary|SEQ||uH|0.00000|0.00000|||||ABS|Z"
                                 << true << false;
        // REL picked as a monitor asks for the nominal dialog; the stored nominal is left as it
        // was.
        QTest::newRow("monitor ABS opens the dialog")
            << "Ls-Q" << 17 << "REL"
            << "Ls-Q|Freq(kHz)|12.50|Level(V)|0.50|Both|SEQ|1.5|mH|-10.0000|10.0000|2.5||-5.00000|5.00000|ABS|REL"
            << true << true;
        QTest::newRow("other monitor still ABS keeps the nominal")
            << "Ls-Q" << 17 << "D"
            << "Ls-Q|Freq(kHz)|12.50|Level(V)|0.50|Both|SEQ|1.5|mH|-10.0000|10.0000|2.5||-5.00000|5.00000|ABS|D"
            << true << false;
        // ABS in column 16 was the only monitor using the nominal. Once it is replaced by Q beside
        // Z, both the nominal and its unit go to 0.
        QTest::newRow("last ABS monitor goes: nominal 0")
            << "Ls-Q" << 16 << "Q"
            << "Ls-Q|Freq(kHz)|12.50|Level(V)|0.50|Both|SEQ|1.5|mH|-10.0000|10.0000|2.5||-5.00000|5.00000|Q|Z"
            << false << false;
        // The limits keep their numbers when the unit changes; nothing is rescaled.
        QTest::newRow("unit choice only takes the text")
            << "Ls-Q" << 9 << "KH"
            << "Ls-Q|Freq(kHz)|12.50|Level(V)|0.50|Both|SEQ|1.5|KH|-10.0000|10.0000|2.5||-5.00000|5.00000|ABS|Z"
            << true << false;
        // A new frequency type brings its own starting value, 10.00 for Hz, in place of the old
        // 12.50.
        QTest::newRow("freq type Hz") << "Ls-Q" << 2 << "Freq(Hz)"
                                      << "Ls-Q|Freq(Hz)|10.00|Level(V)|0.50|Both|SEQ|1.5|mH|-10.0000|10.0000|2.5||"
                                         "-5.00000|5.00000|ABS|Z"
                                      << true << false;
        QTest::newRow("limit mode") << "Cs-Rs" << 7 << "PER"
                                    << "Cs-Rs|Freq(kHz)|12.50|Level(V)|0.50|Both|PER||pF|0.00000|0.00000|| ohm|"
                                       "0.00000|0.00000|ABS|Z"
                                    << true << false;
    }
    void choices()
    {
        QFETCH(QString, function);
        QFETCH(int, col);
        QFETCH(QString, selection);
        QFETCH(QString, row);
        QFETCH(bool, nominalKept);
        QFETCH(bool, dialog);
        StepTable t;
        FillFull(t, function);
        // This call edits the table as well as returning the dialog flag, so it must come before
        // the row is read.
        QCOMPARE(RowFormat::ChoiceMade(t, col, 1, selection).openNominalDialog, dialog);
        QCOMPARE(Row(t), row);
        // Row() leaves column 0 out, so the step number is checked separately: no choice may
        // change it.
        QCOMPARE(t.Cell(0, 1), QStringLiteral("1"));
        QCOMPARE(t.StepNominal[1], nominalKept ? 12345 : 0);
        QCOMPARE(t.StepNomUnit[1], nominalKept ? 1 : 0);
    }

    // A pick counts as a choice when the text differs from the one shown. The exception is ABS or
    // REL in the monitor columns 16 and 17, which counts even when repeated.
    void rechoosingTheShownItem_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("choice");
        QTest::newRow("another function") << 1 << "Cs-Rs" << "DCR" << true;
        QTest::newRow("the same function") << 1 << "DCR" << "DCR" << false;
        QTest::newRow("the same limit type") << 6 << "Both" << "Both" << false;
        QTest::newRow("the same level type") << 4 << "Level(V)" << "Level(V)" << false;
        QTest::newRow("Mon1 ABS again") << 16 << "ABS" << "ABS" << true;
        QTest::newRow("Mon1 REL again") << 16 << "REL" << "REL" << true;
        QTest::newRow("Mon2 ABS again") << 17 << "ABS" << "ABS" << true;
        QTest::newRow("Mon2 REL again") << 17 << "REL" << "REL" << true;
        QTest::newRow("Mon1 Z again") << 16 << "Z" << "Z" << false;
        QTest::newRow("Mon2 OFF again") << 17 << "OFF" << "OFF" << false;
        QTest::newRow("Mon2 ABS after REL") << 17 << "REL" << "ABS" << true;
        // The exception depends on the column as well as the text: the same ABS in column 9 is no
        // choice.
        QTest::newRow("ABS is no monitor in the unit column") << 9 << "ABS" << "ABS" << false;
    }
    void rechoosingTheShownItem()
    {
        QFETCH(int, col);
        QFETCH(QString, shown);
        QFETCH(QString, selection);
        QFETCH(bool, choice);
        QCOMPARE(RowFormat::IsChoice(col, shown, selection), choice);
    }

    // Row 0 must be refused as a whole: no dialog is asked for, and the function cell stays empty
    // as in a new table.
    void titleRowIsNotWritten()
    {
        StepTable t;
        QVERIFY(!RowFormat::ChoiceMade(t, 1, 0, QStringLiteral("Cs-Rs")).openNominalDialog);
        QCOMPARE(t.Cell(1, 0), QString());
    }

    // The nominal is stored as a whole number of ten-thousandths: 1.23456 becomes 12345.6 and
    // rounds to 12346, which reads back as 1.23460. A half rounds away from zero, so -0.00005
    // becomes -1. The text has six digits, hence 10.0000 with one decimal fewer.
    void encoding_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.23456") << 1.23456 << 12346 << "1.23460";
        QTest::newRow("-2.5") << -2.5 << -25000 << "-2.50000";
        QTest::newRow("0.5") << 0.5 << 5000 << "0.50000";
        QTest::newRow("half away from zero") << -0.00005 << -1 << "-0.00010";
        QTest::newRow("0") << 0.0 << 0 << "0.00000";
        QTest::newRow("10") << 10.0 << 100000 << "10.0000";
    }
    void encoding()
    {
        QFETCH(double, v);
        QFETCH(int, stored);
        QFETCH(QString, text);
        QCOMPARE(Nominal::Encode(v), stored);
        // Text() gets the expected number, not the result of Encode(), so a fault in one direction
        // does not hide in the other.
        QCOMPARE(Nominal::Text(stored), text);
    }

    void dialogView()
    {
        StepTable t;
        FillFull(t, QStringLiteral("Cs-D"));
        // From FillFull(): 12345 reads as 1.23450, and unit 1 selects nF in the capacitance list.
        Nominal::DialogView v = Nominal::Get(t, 1);
        QCOMPARE(v.stepLabel, QStringLiteral("1 :"));
        QCOMPARE(v.units, (QStringList {"pF", "nF", "uF", "mF"}));
        QCOMPARE(v.unitIndex, 1);
        QCOMPARE(v.text, QStringLiteral("1.23450"));
        t.StepNominal[1] = 0;
        // Index 3 is valid for the four capacitance units but not for the three resistance units
        // that Rs-Q brings next.
        t.StepNomUnit[1] = 3;
        t.SetCell(1, 1, QStringLiteral("Rs-Q"));
        v = Nominal::Get(t, 1);
        QCOMPARE(v.units, (QStringList {" ohm", "kohm", "Mohm"}));
        QCOMPARE(v.unitIndex, 0); // beyond the family's three units
        QCOMPARE(v.text, QStringLiteral("0.00000"));
        t.SetCell(1, 1, QStringLiteral("Lp-Q"));
        QCOMPARE(Nominal::Get(t, 1).units, (QStringList {"uH", "mH", " H", "kH"}));
    }

    // The bounds depend on the unit. 100 mF and 10 kH are themselves accepted, whereas 1000 is
    // refused for pF, ohm and Mohm. An accepted number is rewritten with six digits, so 7 becomes
    // 7.00000.
    void checks_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // rewritten text, or "!" and the warning
        const QString mF = "! ''Nominal'' over  range! ,  -100 mF <  Nominal  < 100 mF !";
        const QString kH = "! ''Nominal'' over  range! ,  -10 kH <  Nominal  < 10 kH !";
        const QString mohm = "! ''Nominal'' over  range! , -1000 Mohm <  Nominal  < 1000 Mohm !";
        const QString pF = "! ''Nominal'' over  range! , -1000 pF <  Nominal  < 1000 pF !";
        const QString ohm = "! ''Nominal'' over  range! , -1000  ohm <  Nominal  < 1000  ohm !";
        QTest::newRow("mF 100 inside") << "Cs-Rs" << 3 << "100" << "100.000";
        QTest::newRow("mF -100 inside") << "Cs-Rs" << 3 << "-100" << "-100.000";
        QTest::newRow("mF 100.001 outside") << "Cs-Rs" << 3 << "100.001" << mF;
        QTest::newRow("kH 10 inside") << "Ls-Q" << 3 << "10" << "10.0000";
        QTest::newRow("kH 10.5 outside") << "Ls-Q" << 3 << "10.5" << kH;
        QTest::newRow("Mohm 999.99 inside") << "Z-Q" << 2 << "999.99" << "999.990";
        QTest::newRow("Mohm 1000 outside") << "Z-Q" << 2 << "1000" << mohm;
        QTest::newRow("pF -1000 outside") << "Cp-D" << 0 << "-1000" << pF;
        // The unit text is " ohm" with a leading blank, so the warning has two blanks after each
        // number.
        QTest::newRow("ohm keeps its blank") << "DCR" << 0 << "-1000" << ohm;
        QTest::newRow("7") << "Cs-Rs" << 0 << "7" << "7.00000";
        QTest::newRow("42.5") << "Cs-Rs" << 0 << "42.5" << "42.5000";
        QTest::newRow("-250") << "Cs-Rs" << 0 << "-250" << "-250.000";
        QTest::newRow("empty is 0") << "Cs-Rs" << 0 << "" << "0.00000";
        // Text that is no number gets the same range warning as a number that is too large, while
        // an empty field counts as 0.
        QTest::newRow("lone minus") << "Cs-Rs" << 0 << "-" << pF;
        QTest::newRow("1-2") << "Cs-Rs" << 0 << "1-2" << pF;
    }
    void checks()
    {
        QFETCH(QString, function);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const Nominal::Family family = Nominal::FamilyOf(function);
        const QString unitText = Nominal::BoxUnits(family)[unit];
        const Nominal::Check c = Nominal::CheckField(text, false, family, unit, unitText);
        // Folds both outcomes into one string; the leading "!" marks a refusal, so a warning
        // cannot pass for an accepted text.
        QCOMPARE(c.accepted ? c.text : "!" + c.warning, shown);
    }

    // The caller owns the latch and passes it in. Enter leaves it alone, whether the value is good
    // or bad; Exit sets it for 5000 pF, which is over 1000, and clears it again for 5.
    void latchOnExitOnly()
    {
        bool latch = false;
        const auto family = Nominal::Family::Capacitance;
        Nominal::CheckOn(Nominal::Trigger::Enter, "5000", false, family, 0, "pF", latch);
        QVERIFY(!latch);
        Nominal::CheckOn(Nominal::Trigger::Exit, "5000", false, family, 0, "pF", latch);
        QVERIFY(latch);
        Nominal::CheckOn(Nominal::Trigger::Enter, "5", false, family, 0, "pF", latch);
        QVERIFY(latch);
        Nominal::CheckOn(Nominal::Trigger::Exit, "5", false, family, 0, "pF", latch);
        QVERIFY(!latch);
    }

    // The first argument tells Ok (true) from Cancel (false), and one latch is carried through all
    // the presses, so their order matters.
    void okAndCancel()
    {
        const auto family = Nominal::Family::Capacitance;
        bool latch = true; // a refused exit check waits
        Nominal::Press p = Nominal::ButtonPressed(true, "0.5", false, family, 0, "pF", latch);
        QVERIFY(!p.checked && !p.close && !latch); // the first press only clears the latch
        // The same press again, now with the latch clear: the field is checked, and the dialog may
        // close and store.
        p = Nominal::ButtonPressed(true, "0.5", false, family, 0, "pF", latch);
        QVERIFY(p.checked && p.close && p.store);
        StepTable t;
        FillFull(t, QStringLiteral("Cs-D"));
        // The unit index passed here, 2, is what gets stored, replacing the 1 from FillFull(); 0.5
        // is stored as 5000.
        QVERIFY(Nominal::Set(t, 1, p.check.text, false, 2));
        QCOMPARE(t.StepNominal[1], 5000);
        QCOMPARE(t.StepNomUnit[1], 2);
        QCOMPARE(Nominal::Get(t, 1).text, QStringLiteral("0.50000"));

        // Cancel checks the field too: a value out of range keeps the dialog open, without setting
        // the latch.
        p = Nominal::ButtonPressed(false, "5000", false, family, 0, "pF", latch);
        QVERIFY(p.checked && !p.close && !latch);
        QCOMPARE(p.check.warning, QStringLiteral(" ''Nominal'' over  range! , -1000 pF <  Nominal  < 1000 pF !"));
        // With a valid value Cancel closes, but store stays false, so the caller must not write
        // the nominal.
        p = Nominal::ButtonPressed(false, "5", false, family, 0, "pF", latch);
        QVERIFY(p.close && !p.store && !latch);
        // Set() refuses text that is no number by returning false, and the 5000 stored earlier
        // stays.
        QVERIFY(!Nominal::Set(t, 1, "1-2", false, 0));
        QCOMPARE(t.StepNominal[1], 5000);
    }
};

// The dialog is tested through its logic alone, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestRowFormat)
#include "tst_rowformat.moc"
