// The step table's editing rules (editable cells, editors and their float
// formats, the grid's row insertion and deletion, "New") and the compact list
// result table (every cell reads back, shared step texts, verdict colours).
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"

#include <QtTest>

namespace {
// A table of `steps` default steps.
void Fill(StepTable& t, int steps)
{
    // On an empty table this turns the blank row into step 1 instead of adding a row, so the loop
    // starts at 1. Each later call passes RowCount(), one past the last row, which appends.
    // Fill(t, 5) is one such call plus four appends: 5 steps, RowCount() 6.
    t.InsertGridRow(1);
    for (int i = 1; i < steps; ++i)
        t.InsertGridRow(t.RowCount());
}

// Takes the CellTable base so that the step table and the result table share it. Cell() wants the
// column first and the row second.
QStringList RowTexts(const CellTable& t, int row)
{
    QStringList texts;
    for (int c = 0; c < t.Columns(); ++c)
        texts << t.Cell(c, row);
    return texts;
}

// One text for each of the 18 columns, in column order. The leading "1" fits row 1 alone; a
// comparison with a later row has to replace entry 0 first.
const QStringList kDefaultStep {"1", "Cs-Rs", "Freq(kHz)", "1.000", "Level(V)", "1.00", "Primary", "SEQ", "",
                                "pF", "0.00000", "0.00000", "", "", "", "", "OFF", "OFF"};
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name without the suffix, which then runs once per row.
class ListTableTest : public QObject {
    Q_OBJECT

private slots:
    // An empty table still has a row 1, so the lock has to come from the table being empty and not
    // from the row being out of range.
    void emptyTableLocksEveryCell()
    {
        StepTable t;
        QVERIFY(t.IsEmpty());
        for (int c = 0; c < StepTable::kColumns; ++c) {
            QVERIFY(!t.CanEdit(c, 1));
            QCOMPARE(t.EditorOf(c, 1).kind, StepEditor::Unchanged);
        }
        // On a filled step, preparing the Freq editor would choose a format by the cell's value.
        // "%.1f" still being in force afterwards shows that an empty table returns before that
        // choice.
        t.SetFloatFormat(QStringLiteral("%.1f"));
        t.PrepareEditor(StepCol::Freq, 1);
        QCOMPARE(t.FloatFormat(), QStringLiteral("%.1f"));
        QCOMPARE(t.Cell(StepCol::Step, 1), QString());
    }

    // The table counts as empty when both Function and FreqType of its first step are blank.
    // Clearing one of them is not enough, and the other texts of the step, still present here, do
    // not count.
    void emptyByFunctionAndFreqType()
    {
        StepTable t;
        Fill(t, 1);
        QVERIFY(!t.IsEmpty());
        t.SetCell(StepCol::Function, 1, QString());
        QVERIFY(!t.IsEmpty());
        t.SetCell(StepCol::FreqType, 1, QString());
        QVERIFY(t.IsEmpty());
    }

    void insertOnEmptyTableGivesTheDefaultStep()
    {
        // A format unlike "%.5f" is set first, so that the check at the end proves the insertion
        // itself puts "%.5f" in force.
        StepTable t;
        t.SetFloatFormat(QStringLiteral("%.1f"));
        QCOMPARE(t.InsertGridRow(1), QString());
        QCOMPARE(t.RowCount(), 2);
        QCOMPARE(RowTexts(t, 1), kDefaultStep);
        QCOMPARE(t.FloatFormat(), QStringLiteral("%.5f"));
        // Appending on an empty table gives the same single step.
        StepTable a;
        // An empty table has RowCount() 2, the heading row and the blank row, so this asks for row
        // 2. The result must still be a single step in row 1, without a blank step above it.
        QCOMPARE(a.InsertGridRow(a.RowCount()), QString());
        QCOMPARE(RowTexts(a, 1), kDefaultStep);
        QCOMPARE(a.RowCount(), 2);
    }

    // Each mask has one character per column, counted from 0. For "-1-1111--111----11" the
    // editable columns are 1, 3 to 6, 9 to 11, 16 and 17. Columns 0, 2, 7, 8 and 12 are locked in
    // every row of this table.
    void editable_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("limitType");
        QTest::addColumn<QString>("editable"); // columns 0..17, "1" editable
        QTest::newRow("Cs-Rs Primary locks the second unit and limits") << "Cs-Rs" << "Primary" << "-1-1111--111----11";
        QTest::newRow("Cs-Rs Second keeps the primary editable") << "Cs-Rs" << "Second" << "-1-1111--111-11111";
        QTest::newRow("Cs-Rs Both") << "Cs-Rs" << "Both" << "-1-1111--111-11111";
        QTest::newRow("Cs-Rs OFF locks every limit column") << "Cs-Rs" << "OFF" << "-1-1111---------11";
        // DCR leaves just the function, the limit type and, unless the limit type is OFF, the
        // primary unit with its two limits (columns 9 to 11).
        QTest::newRow("DCR locks frequency, level and monitors") << "DCR" << "Primary" << "-1----1--111------";
        QTest::newRow("DCR OFF") << "DCR" << "OFF" << "-1----1-----------";
        QTest::newRow("Z-D Both") << "Z-D" << "Both" << "-1-1111--111-11111";
    }
    void editable()
    {
        QFETCH(QString, function);
        QFETCH(QString, limitType);
        QFETCH(QString, editable);
        StepTable t;
        // Two steps are made so that the rules are read from row 2 itself: row 1 keeps the default
        // Cs-Rs and Primary, and a lookup in the wrong row would show up in the DCR cases.
        Fill(t, 2);
        t.SetCell(StepCol::Function, 2, function);
        t.SetCell(StepCol::LimitType, 2, limitType);
        QString got;
        for (int c = 0; c < 18; ++c)
            got += t.CanEdit(c, 2) ? QLatin1Char('1') : QLatin1Char('-');
        QCOMPARE(got, editable);
        // Function is editable in row 2 for every case above, so this refusal can come only from
        // row 0 being the heading row.
        QVERIFY(!t.CanEdit(StepCol::Function, 0));
    }

    // Each row gives a function, a column and a cell text, and expects the editor kind, its list
    // items and the float format left in force.
    void editor_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("format"); // the float format afterwards, starting from "%.7f"
        // None of the choices below ends in "%.7f", so finding it afterwards means that the format
        // was left alone.
        const QString start = QStringLiteral("%.7f");
        const QStringList none;
        // QTestData checks the exact type of every value against its column, and the kind column
        // is int. The enum values therefore have to be converted before they are streamed in.
        const int list = StepEditor::List, flt = StepEditor::Float;
        QTest::newRow("step number") << "Cs-Rs" << 0 << "" << int(StepEditor::Integer) << none << start;
        QTest::newRow("functions") << "Cs-Rs" << 1 << "" << list
                                   << QStringList {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D", "Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q",
                                                   "Rs-Q", "Rp-Q", "R-X", "DCR", "Z_theta_r", "Z_theta_d", "Z-D", "Z-Q"}
                                   << start;
        QTest::newRow("FreqType has none") << "Cs-Rs" << 2 << "" << int(StepEditor::Unchanged) << none << start;
        QTest::newRow("LimitMode has none") << "Cs-Rs" << 7 << "" << int(StepEditor::Unchanged) << none << start;
        // The decimals shrink as the frequency grows: 5 gets three, 50 two and 500 one. For 1500
        // and for a negative value no format is chosen, so the previous one stays in force.
        QTest::newRow("frequency 5") << "Cs-Rs" << 3 << "5" << flt << none << "%.3f";
        QTest::newRow("frequency 50") << "Cs-Rs" << 3 << "50" << flt << none << "%.2f";
        QTest::newRow("frequency 500") << "Cs-Rs" << 3 << "500" << flt << none << "%.1f";
        QTest::newRow("frequency 1500 leaves it") << "Cs-Rs" << 3 << "1500" << flt << none << start;
        QTest::newRow("frequency negative leaves it") << "Cs-Rs" << 3 << "-1" << flt << none << start;
        // A text that does not parse is taken as 0 and so falls into the same class as 5, unlike a
        // negative number.
        QTest::newRow("frequency no number counts as 0") << "Cs-Rs" << 3 << "abc" << flt << none << "%.3f";
        QTest::newRow("level types") << "Cs-Rs" << 4 << "" << list << QStringList {"Level(V)", "Level(mA)"} << start;
        QTest::newRow("level") << "Cs-Rs" << 5 << "300" << flt << none << "%.2f";
        QTest::newRow("limit types") << "Cs-Rs" << 6 << "" << list << QStringList {"Primary", "Second", "Both", "OFF"}
                                     << start;
        // DCR loses "Second" and "Both", in line with its second limit columns being locked in the
        // editable() cases.
        QTest::newRow("limit types of DCR") << "DCR" << 6 << "" << list << QStringList {"Primary", "OFF"} << start;
        QTest::newRow("farad units") << "Cp-D" << 9 << "" << list << QStringList {"pF", "nF", "uF", "mF"} << start;
        // The blank in " H" is part of the item, as is the one in " ohm" below. The items are
        // compared exactly, so trimming them would break the match.
        QTest::newRow("henry units") << "Ls-Q" << 9 << "" << list << QStringList {"uH", "mH", " H", "KH"} << start;
        QTest::newRow("ohm units") << "Z-Q" << 9 << "" << list << QStringList {" ohm", "Kohm", "Mohm"} << start;
        QTest::newRow("second ohm units") << "R-X" << 13 << "" << list << QStringList {" ohm", "Kohm", "Mohm"} << start;
        QTest::newRow("second of Z_theta_r") << "Z_theta_r" << 13 << "" << list << QStringList {"r"} << start;
        QTest::newRow("second of Z_theta_d") << "Z_theta_d" << 13 << "" << list << QStringList {"d"} << start;
        // The expected list has one entry that is an empty string. That differs from the empty
        // list `none`, which has no entry at all.
        QTest::newRow("second of Cs-D is one empty item") << "Cs-D" << 13 << "" << list << QStringList {QString()}
                                                          << start;
        QTest::newRow("monitors") << "Cs-Rs" << 16 << "" << list
                                  << QStringList {"OFF", "Z", "D", "Q", "Vac", "Iac", "ABS", "REL", "Theta_r",
                                                  "Theta_d", "R", "X", "G", "B", "Y"}
                                  << start;
        // Limits lose one decimal per further digit of their magnitude: 50 gets four, 500 three,
        // 5000 two, 99999 one and 100000 none. The sign is ignored, so -9 is formatted like 9, and
        // an empty cell counts as 0 with five decimals.
        QTest::newRow("lower limit empty") << "Cs-Rs" << 10 << "" << flt << none << "%.5f";
        QTest::newRow("lower limit 50") << "Cs-Rs" << 10 << "50" << flt << none << "%.4f";
        QTest::newRow("lower limit -500") << "Cs-Rs" << 10 << "-500" << flt << none << "%.3f";
        QTest::newRow("upper limit 5000") << "Cs-Rs" << 11 << "5000" << flt << none << "%.2f";
        QTest::newRow("upper limit 99999") << "Cs-Rs" << 11 << "99999" << flt << none << "%.1f";
        QTest::newRow("upper limit 100000") << "Cs-Rs" << 11 << "100000" << flt << none << "%.0f";
        QTest::newRow("second lower -100000") << "Cs-Rs" << 14 << "-100000" << flt << none << "%.0f";
        QTest::newRow("second upper -9") << "Cs-Rs" << 15 << "-9" << flt << none << "%.5f";
        // The two STD columns (8 and 12) differ from the limits in their treatment of the sign: -5
        // leaves the format as it was, while -500 in a limit column chooses one.
        QTest::newRow("STD negative leaves it") << "Cs-Rs" << 8 << "-5" << flt << none << start;
        QTest::newRow("STD 20") << "Cs-Rs" << 12 << "20" << flt << none << "%.4f";
    }
    void editor()
    {
        QFETCH(QString, function);
        QFETCH(int, col);
        QFETCH(QString, cell);
        QFETCH(int, kind);
        QFETCH(QStringList, items);
        QFETCH(QString, format);
        StepTable t;
        // Row 2 is the one edited. Row 3 exists to carry a wrong step number, which reveals
        // whether PrepareEditor renumbered the table.
        Fill(t, 3);
        t.SetCell(StepCol::Function, 2, function);
        // This comes after the function is set, so in the "functions" case, where col is 1, it
        // blanks the function again. The list must be offered in full all the same.
        t.SetCell(col, 2, cell);
        t.SetCell(StepCol::Step, 3, QStringLiteral("9"));
        t.SetFloatFormat(QStringLiteral("%.7f"));
        const StepEditor e = t.PrepareEditor(col, 2);
        QCOMPARE(int(e.kind), kind);
        QCOMPARE(e.items, items);
        QCOMPARE(t.FloatFormat(), format);
        // Filling a list renumbers the steps.
        QCOMPARE(t.Cell(StepCol::Step, 3), kind == StepEditor::List ? QStringLiteral("3") : QStringLiteral("9"));
    }

    void floatWritesUseTheFormatInForce()
    {
        StepTable t;
        Fill(t, 1);
        t.SetFloatFormat(QStringLiteral("%.1f"));
        // 2.25 is exact in binary, so one decimal is a true tie. It goes to the even digit and
        // gives "2.2", not "2.3".
        t.SetFloatCell(StepCol::Freq, 1, 2.25);
        QCOMPARE(t.Cell(StepCol::Freq, 1), QStringLiteral("2.2"));
        t.SetFloatFormat(QStringLiteral("%.0f"));
        // The value is large enough that "%.0f" has to print six plain digits, rounded up from .7,
        // with no exponent.
        t.SetFloatCell(StepCol::PrimaryLow, 1, 123456.7);
        QCOMPARE(t.Cell(StepCol::PrimaryLow, 1), QStringLiteral("123457"));
    }

    // StepNominal and StepNomUnit are arrays beside the cells, indexed by step number from 1. An
    // insertion has to shift them together with the rows, or step 2 would be left with the zeros
    // that belong to the new step 1.
    void insertAboveStepOneMovesItsNominal()
    {
        StepTable t;
        Fill(t, 1);
        t.SetCell(StepCol::Function, 1, QStringLiteral("R-X"));
        t.StepNominal[1] = 25000;
        t.StepNomUnit[1] = 2;
        QCOMPARE(t.InsertGridRow(1), QString());
        QCOMPARE(t.StepCount(), 2);
        QCOMPARE(RowTexts(t, 1), kDefaultStep);
        QCOMPARE(t.Cell(StepCol::Function, 2), QStringLiteral("R-X"));
        QCOMPARE(t.Cell(StepCol::Step, 2), QStringLiteral("2"));
        QCOMPARE(t.StepNominal[1], 0);
        QCOMPARE(t.StepNomUnit[1], 0);
        QCOMPARE(t.StepNominal[2], 25000);
        QCOMPARE(t.StepNomUnit[2], 2);
    }

    void appendAfterTheLastStep()
    {
        StepTable t;
        Fill(t, 1);
        t.SetCell(StepCol::Function, 1, QStringLiteral("Z-D"));
        QCOMPARE(t.InsertGridRow(t.RowCount()), QString());
        QCOMPARE(t.StepCount(), 2);
        QCOMPARE(t.Cell(StepCol::Function, 1), QStringLiteral("Z-D"));
        // Only the number distinguishes an appended default step from the first one, so entry 0 of
        // a copy is changed to "2".
        QStringList second = kDefaultStep;
        second[0] = QStringLiteral("2");
        QCOMPARE(RowTexts(t, 2), second);
    }

    void the1001stStepIsRefused()
    {
        StepTable t;
        // 1000 steps is the limit, and Fill reaches it without a refusal, as the RowCount() of
        // 1001 below confirms: 1000 steps and the heading row.
        Fill(t, 1000);
        t.SetCell(StepCol::Function, 500, QStringLiteral("Lp-Q"));
        // Marks on the last step and on step 500. An insertion at 500 that began before checking
        // the limit would move step 500 to 501 and push the values of step 1000 out of place.
        t.StepNominal[1000] = 7;
        t.StepNomUnit[1000] = 3;
        t.StepNominal[500] = 9;
        QCOMPARE(t.InsertGridRow(500), QStringLiteral(" 1 <= Step <= 1000 !"));
        QCOMPARE(t.InsertGridRow(t.RowCount()), QStringLiteral(" 1 <= Step <= 1000 !"));
        QCOMPARE(t.RowCount(), 1001);
        QCOMPARE(t.Cell(StepCol::Function, 500), QStringLiteral("Lp-Q"));
        QCOMPARE(t.Cell(StepCol::Step, 1000), QStringLiteral("1000"));
        QCOMPARE(t.StepNominal[500], 9);
        QCOMPARE(t.StepNominal[1000], 7);
        QCOMPARE(t.StepNomUnit[1000], 3);
    }

    void deleteStepThreeOfFive()
    {
        StepTable t;
        Fill(t, 5);
        // Each step gets its own function, nominal and unit (step 4 has 400 and 4), so a row that
        // moved without its array entries would be noticed.
        for (int s = 1; s <= 5; ++s) {
            t.SetCell(StepCol::Function, s, ListTableTestNames()[s]);
            t.StepNominal[s] = s * 100;
            t.StepNomUnit[s] = s;
        }
        QVERIFY(t.DeleteGridRow(3));
        QCOMPARE(t.StepCount(), 4);
        const QStringList functions {t.Cell(1, 1), t.Cell(1, 2), t.Cell(1, 3), t.Cell(1, 4)};
        QCOMPARE(functions, (QStringList {"Cs-Rs", "Cs-D", "Lp-Rp", "Lp-Q"}));
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(t.Cell(StepCol::Step, s), QString::number(s));
        // Step 4 has become step 3 and brought 400 and 4 along, and step 5 has become step 4. Slot
        // 5, now beyond the end, must be zeroed instead of keeping a second copy of 500.
        QCOMPARE(t.StepNominal[3], 400);
        QCOMPARE(t.StepNomUnit[3], 4);
        QCOMPARE(t.StepNominal[4], 500);
        QCOMPARE(t.StepNominal[5], 0);
        QCOMPARE(t.StepNomUnit[5], 0);
    }

    void deleteTheLastStep()
    {
        StepTable t;
        Fill(t, 3);
        // No row follows step 3, so nothing moves over its nominal. The slot has to be cleared
        // explicitly.
        t.StepNominal[3] = 5;
        QVERIFY(t.DeleteGridRow(3));
        QCOMPARE(t.StepCount(), 2);
        QCOMPARE(t.StepNominal[3], 0);
    }

    void deleteTheOnlyStepEmptiesIt()
    {
        StepTable t;
        Fill(t, 1);
        t.StepNominal[1] = 12;
        t.StepNomUnit[1] = 1;
        // False does not mean that nothing happened: the table keeps its single row, but the
        // texts, the nominal and the unit are emptied. Compare the true result when a row is
        // really removed.
        QVERIFY(!t.DeleteGridRow(1));
        QCOMPARE(t.RowCount(), 2);
        // QVector<QString>(18) holds 18 null strings. QString compares null and empty as equal, so
        // either form of blank cell passes.
        QCOMPARE(RowTexts(t, 1), QStringList(QVector<QString>(18).toList()));
        QCOMPARE(t.StepNominal[1], 0);
        QCOMPARE(t.StepNomUnit[1], 0);
        QVERIFY(t.IsEmpty());
        QVERIFY(!t.CanEdit(StepCol::Function, 1));
    }

    void newEmptiesTheTable()
    {
        StepTable t;
        Fill(t, 4);
        // Steps 2 and 4 lie beyond the single row left after NewTable(), so the arrays have to be
        // cleared over the old length and not just for row 1.
        t.StepNominal[2] = t.StepNomUnit[4] = 3;
        t.NewTable();
        QCOMPARE(t.RowCount(), 2);
        QVERIFY(t.IsEmpty());
        QCOMPARE(t.StepNominal[2], 0);
        QCOMPARE(t.StepNomUnit[4], 0);
        QCOMPARE(RowTexts(t, 1), QStringList(QVector<QString>(18).toList()));
    }

    void editItemsAndRedColumns()
    {
        // 0 means that the column has no edit item. The numbers 1 to 8 fall, from left to right,
        // on the columns whose editor kind is Float in editor_data(): 3, 5, 8, 10, 11, 12, 14 and
        // 15.
        const int items[18] = {0, 0, 0, 1, 0, 2, 0, 0, 3, 0, 4, 5, 6, 0, 7, 8, 0, 0};
        for (int c = 0; c < 18; ++c) {
            QCOMPARE(StepTable::EditItemOfColumn(c), items[c]);
            QCOMPARE(StepTable::IsRedColumn(c), c >= 8 && c <= 15);
        }
    }

    // ---- the result table ----

    void resultCellsReadBack()
    {
        ListResultTable r;
        QCOMPARE(r.RowCount(), 2);
        // The arguments are row, loop, step number and the five shared step texts. They fill
        // columns 0 to 6; the four results follow in 7 to 10 and the verdict in 11.
        r.OpenRow(1, 2, QStringLiteral("7"), {"Cs-Rs", "OFF", "Z", "1.000 kHz", "1.00 V"});
        r.SetResults(1, QStringLiteral(" 15.0000 nF"), QStringLiteral(" 1.23456 kohm"), QStringLiteral(" 1.2345 ohm"),
                     QStringLiteral("OVERLOAD"));
        r.SetVerdict(1, QStringLiteral("PASS,S-H"));
        QCOMPARE(RowTexts(r, 1), (QStringList {"2", "7", "Cs-Rs", "OFF", "Z", "1.000 kHz", "1.00 V", " 15.0000 nF",
                                               " 1.23456 kohm", " 1.2345 ohm", "OVERLOAD", "PASS,S-H"}));
        // One word other than PASS is enough: "PASS,S-H" is red although its first half passed.
        QCOMPARE(r.VerdictColourAt(1), VerdictColour::Red);
    }

    void unusualTextsAreKept_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        // A loop kept as a bare number would turn "+3" and "03" into "3" on reading. These rows
        // hold texts that must come back character for character although they do not have the
        // usual form of their column.
        QTest::newRow("loop with a sign") << 0 << "+3";
        QTest::newRow("loop with a leading zero") << 0 << "03";
        QTest::newRow("step that is no number") << 1 << "x";
        QTest::newRow("step 0") << 1 << "0";
        QTest::newRow("long result") << 7 << "a text longer than fifteen";
        QTest::newRow("result beyond Latin-1") << 8 << QString::fromUtf8("1 Î©");
        QTest::newRow("verdict unknown word") << 11 << "PASS,MAYBE";
        QTest::newRow("verdict with an empty word") << 11 << "PASS,";
        QTest::newRow("verdict of three words") << 11 << "PASS,PASS,PASS";
        QTest::newRow("function cell") << 2 << "Anything";
        QTest::newRow("level cell") << 6 << "2.00 mA";
        QTest::newRow("empty verdict") << 11 << "";
    }
    void unusualTextsAreKept()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        ListResultTable r;
        r.OpenRow(1, 1, QStringLiteral("1"), {"Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V"});
        // The second row shows that an unusual text written to row 1 does not disturb its
        // neighbour.
        r.OpenRow(2, 1, QStringLiteral("2"), {"Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V"});
        r.SetCell(col, 1, text);
        QCOMPARE(r.Cell(col, 1), text);
        QCOMPARE(r.Cell(ResultCol::Step, 2), QStringLiteral("2"));
        // Writing a plain text over it clears what was kept aside.
        r.SetCell(col, 1, QStringLiteral("5"));
        QCOMPARE(r.Cell(col, 1), QStringLiteral("5"));
        // Rows dropped and opened again start empty.
        r.SetCell(col, 2, text);
        // Row count 2 keeps the heading and row 1, so row 2 goes together with its unusual text.
        // Reopening it must not bring that text back: column 0 reads the new loop 4, column 1 the
        // new step 9, and the others are blank.
        r.SetRowCount(2);
        r.OpenRow(2, 4, QStringLiteral("9"), {});
        QCOMPARE(r.Cell(col, 2), col == 0 ? QStringLiteral("4") : col == 1 ? QStringLiteral("9") : QString());
    }

    void stepTextsAreShared()
    {
        ListResultTable r;
        const StepRunTexts a {"Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V"};
        const StepRunTexts b {"DCR", "", "", "", ""};
        // Two steps per loop: rows 1 and 2 are loop 1, and row 3000 gives 2999 / 2 + 1 = 1500 with
        // step 2. Odd rows take the texts a, even rows b.
        for (int row = 1; row <= 3000; ++row)
            r.OpenRow(row, (row - 1) / 2 + 1, QString::number((row - 1) % 2 + 1), row % 2 ? a : b);
        QCOMPARE(r.RowCount(), 3001);
        QCOMPARE(r.SharedTextCount(), 3); // the empty row's texts, a and b
        QCOMPARE(r.Cell(2, 2999), QStringLiteral("Cs-Rs"));
        QCOMPARE(r.Cell(2, 3000), QStringLiteral("DCR"));
        QCOMPARE(r.Cell(0, 3000), QStringLiteral("1500"));
        // A cell written by hand changes that row only.
        r.SetCell(3, 1, QStringLiteral("Z"));
        // Rows 1 and 3 were opened with the same texts. The edit has to give row 1 its own set,
        // because changing the shared one would alter row 3 as well.
        QCOMPARE(r.Cell(3, 1), QStringLiteral("Z"));
        QCOMPARE(r.Cell(3, 3), QStringLiteral("OFF"));
        r.Clear();
        QCOMPARE(r.RowCount(), 2);
        // The set left is the blank one used by the empty row. The texts of a, of b and of the
        // edited row are released by Clear().
        QCOMPARE(r.SharedTextCount(), 1);
        QCOMPARE(RowTexts(r, 1), QStringList(QVector<QString>(12).toList()));
    }

    void openRowEndsTheTableAfterIt()
    {
        ListResultTable r;
        for (int row = 1; row <= 5; ++row)
            r.OpenRow(row, 1, QString::number(row), {});
        r.SetVerdict(3, QStringLiteral("P-L"));
        // Opening row 3 of 5 drops rows 4 and 5, leaving the heading and three rows, and wipes the
        // old verdict of row 3.
        r.OpenRow(3, 2, QStringLiteral("1"), {});
        QCOMPARE(r.RowCount(), 4);
        QCOMPARE(r.Cell(ResultCol::Verdict, 3), QString());
        QCOMPARE(r.Cell(ResultCol::Loop, 3), QStringLiteral("2"));
    }

    void verdictColours_data()
    {
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("colour");
        // The column type is uint, which is why the colour values carry the suffix u; a plain int
        // literal would not match the type that QTestData expects.
        QTest::addColumn<uint>("rgb");
        QTest::newRow("empty is black") << "" << int(VerdictColour::Black) << 0x000000u;
        QTest::newRow("PASS is lime") << "PASS" << int(VerdictColour::Lime) << 0x00FF00u;
        // Lime needs PASS in both words. One other word makes it red, and an empty verdict is
        // black and not a pass.
        QTest::newRow("PASS,PASS is lime") << "PASS,PASS" << int(VerdictColour::Lime) << 0x00FF00u;
        QTest::newRow("P-L is red") << "P-L" << int(VerdictColour::Red) << 0xFF0000u;
        QTest::newRow("PASS,FAIL is red") << "PASS,FAIL" << int(VerdictColour::Red) << 0xFF0000u;
        QTest::newRow("P-L,S-H is red") << "P-L,S-H" << int(VerdictColour::Red) << 0xFF0000u;
    }
    void verdictColours()
    {
        QFETCH(QString, verdict);
        QFETCH(int, colour);
        QFETCH(uint, rgb);
        ListResultTable r;
        r.SetVerdict(1, verdict);
        QCOMPARE(int(r.VerdictColourAt(1)), colour);
        QCOMPARE(VerdictRgb(r.VerdictColourAt(1)), rgb);
        // Row 0 is the heading row. It stays black whatever verdict row 1 was given.
        QCOMPARE(r.VerdictColourAt(0), VerdictColour::Black);
    }

private:
    // Entry 0 is blank so that the index equals the step number, which starts at 1.
    static QStringList ListTableTestNames() { return {"", "Cs-Rs", "Cs-D", "Cp-Rp", "Lp-Rp", "Lp-Q"}; }
};

// The tables need no widgets, so a main function without a GUI application is enough and the test
// runs without a display.
QTEST_GUILESS_MAIN(ListTableTest)
#include "tst_listtable.moc"
