// The list set-up file: exact bytes, the round trip, the name rules, the save
// procedure's one question, a disk that fills up, broken files (or no file at
// all) that keep the table and warn, and checked cells that read back as written.
#include "listtest/core/CellChecks.h"
#include "listtest/core/ListSetupFile.h"
#include "listtest/core/StepTable.h"
#include "sim/FileSizeLimit.h"
#include "sim/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
// The data folder is found next to this source file. Where the compiler was given a relative path,
// absolutePath() resolves it against the folder the test is started from.
const QString kData = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/");

// The moment and the version texts are fixed, so the bytes of a saved file are the same in each
// run. The path is the one part a test chooses, because it is written into the file's header.
FileText::HeaderInfo Header(const QString& path)
{
    return {QDateTime(QDate(2021, 11, 25), QTime(13, 45, 1)), path, QStringLiteral("Version:2.05n"),
            QStringLiteral("Version_Date:2021/11/25"), QString(), QString()};
}

using Row = std::array<const char*, 18>;
// The three steps of tests/data/three_steps_ListSetup.txt.
const Row kThree[3] = {
    {"1", "Cs-Rs", "Freq(kHz)", "1.000", "Level(V)", "1.00", "Primary", "SEQ", "", "pF", "0.00000", "0.00000", "",
     "", "", "", "ABS", "OFF"},
    {"2", "Ls-Q", "Freq(Hz)", "100.00", "Level(mA)", "0.10", "Both", "SEQ", "", " H", "-10.0000", "10.0000", "", "",
     "0.00000", "0.00000", "OFF", "REL"},
    {"3", "DCR", "", "", "", "", "Primary", "SEQ", "", " ohm", "1.00000", "2.00000", "", "", "", "", "OFF", "OFF"},
};

// Copies the 18 cells of each step but leaves StepNominal and StepNomUnit alone; they are kept
// beside the cells, so a caller that needs them must set them itself.
void Fill(StepTable& t, const Row* rows, int count)
{
    // Row 0 holds no step, so steps start at row 1 while the array starts at 0: three steps need
    // four rows, and step 3 comes from rows[2].
    t.SetRowCount(count + 1);
    for (int r = 1; r <= count; ++r)
        for (int c = 0; c < 18; ++c)
            t.SetCell(c, r, QString::fromLatin1(rows[r - 1][c]));
}

// Nominals are stored as ten-thousandths: 5000 stands for 0.5 and -100000 for -10. The unit is an
// index whose meaning depends on the step's function. Step 3 is not set here, and the sample file
// is expected to give it 0 and 0.
void FillThree(StepTable& t)
{
    Fill(t, kThree, 3);
    t.StepNominal[1] = 5000;
    t.StepNomUnit[1] = 1;
    t.StepNominal[2] = -100000;
    t.StepNomUnit[2] = 2;
}

// Flattens the step rows into one list, so a single comparison covers the contents and, through
// the list's length, the number of rows too. Cell c of step r lands at (r - 1) * 18 + c: column 9
// of step 2 is entry 27. Nominals and their units are not in the list, so tests compare them
// separately.
QStringList Cells(const StepTable& t)
{
    QStringList cells;
    for (int r = 1; r < t.RowCount(); ++r)
        for (int c = 0; c < 18; ++c)
            cells << t.Cell(c, r);
    return cells;
}

// A table that a refused file must leave alone: one step with a nominal.
void FillSentinel(StepTable& t)
{
    const Row row = {"1", "Z-Q", "Freq(kHz)", "2.000", "Level(V)", "0.50", "OFF", "", "", "", "", "", "", "", "",
                     "", "REL", "OFF"};
    Fill(t, &row, 1);
    // The values 1234 and 2 are what the refusal tests look for afterwards; a load that wrote to
    // the table before it gave up would change them.
    t.StepNominal[1] = 1234;
    t.StepNomUnit[1] = 2;
    t.StepNominal[5] = 77; // a stale entry above the table
}

// Builds one step as the file lays it out: twenty fields, being the 18 cells followed by the
// nominal and its unit. The number is padded to six characters, as in "     7" or "  1000", and an
// empty cell is written as (null).
QByteArray StepLine(int n)
{
    return QByteArray::number(n).rightJustified(6, ' ')
        + "     Cs-Rs  Freq(kHz)       1.000    Level(V)         1.00         OFF      (null)       (null)  (null)"
          "         (null)         (null)      (null)  (null)        (null)        (null)         OFF         OFF"
          "    (null)  (null)\r\n";
}

QByteArray Section(int steps, bool end)
{
    QByteArray b = ReadBytes(kData + "header_only_ListSetup.txt");
    // The END line is ten stars, three letters, ten stars, then CR and LF: 25 bytes. Chopping
    // another count would leave part of it in front of the first step.
    b.chop(25); // the END line
    for (int i = 1; i <= steps; ++i)
        b += StepLine(i);
    if (end)
        b += "**********END**********\r\n";
    return b;
}
} // namespace

// QtTest runs each private slot as a test, except that a slot whose name ends in _data supplies
// the rows for the slot of the same name. The class has no fields; tables and temporary folders
// are locals of the tests, so no table is carried from one test to the next.
class TestListFile : public QObject {
    Q_OBJECT
private slots:
    void writesTheExactBytes()
    {
        StepTable t;
        FillThree(t);
        const QByteArray expected = ReadBytes(kData + "three_steps_ListSetup.txt");
        // An unreadable sample would otherwise show up as a puzzling difference in bytes; this
        // stops the test at the real cause.
        QVERIFY(!expected.isEmpty());
        // The path is plain text that must equal the one in the sample's File_Name line. No such
        // file has to exist, so the comparison holds on any machine.
        QCOMPARE(ListSetupFile::FileBytes(t, Header(QStringLiteral("C:\\Tavrion\\ListSetup\\three_steps_ListSetup.txt"))),
                 expected);
    }

    void headerLineIs229Characters()
    {
        StepTable t;
        // Splitting at LF leaves the CR at the end of each piece. Index 1 is the second line of
        // the section, the table header below the marker line.
        const QList<QByteArray> lines = ListSetupFile::StepSection(t).split('\n');
        QCOMPARE(lines[1].size(), 229 + 1); // and its CR
    }

    void readsTheSampleFile()
    {
        StepTable t;
        // Open returns its warning as text, so an empty string means that the file was loaded
        // without any complaint.
        QCOMPARE(ListSetupFile::Open(kData + "three_steps_ListSetup.txt", t), QString());
        StepTable expected;
        FillThree(expected);
        QCOMPARE(Cells(t), Cells(expected));
        QCOMPARE(t.StepNominal[1], 5000);
        QCOMPARE(t.StepNomUnit[1], 1);
        QCOMPARE(t.StepNominal[2], -100000);
        QCOMPARE(t.StepNomUnit[2], 2);
        // Step 3 has no nominal of its own; zero for both the value and the unit index is the
        // expected reading.
        QCOMPARE(t.StepNominal[3], 0);
        QCOMPARE(t.StepNomUnit[3], 0);
    }

    void saveThenOpenGivesTheSameTable()
    {
        QTemporaryDir dir;
        StepTable t;
        FillThree(t);
        t.SetRowCount(5);
        const Row more = {"4", "Z_theta_d", "Freq(kHz)", "12.50", "Level(V)", "0.01", "Second", "PER", "1.5",
                          "", "", "", "2.5", "d", "-180.000", "180.000", "Theta_d", "ABS"};
        for (int c = 0; c < 18; ++c)
            t.SetCell(c, 4, QString::fromLatin1(more[c]));
        t.StepNominal[4] = 9999990; // 999.999: seven digits, all the file holds
        t.StepNomUnit[4] = 2;
        t.SetCell(0, 5, QStringLiteral("5"));
        t.SetCell(1, 5, QStringLiteral("(null)")); // comes back empty
        const QString chosen = dir.filePath(QStringLiteral("abc.txt"));
        int asked = 0;
        // The comma operator counts the call first and then gives true as the answer. The count
        // must stay 0, since abc_ListSetup.txt does not exist yet in the fresh folder and there is
        // nothing to overwrite.
        const auto out = ListSetupFile::Save(chosen, t, Header(QString()), [&](const QString&) { return ++asked, true; });
        QVERIFY(out.written);
        QCOMPARE(out.warning, QString());
        QCOMPARE(asked, 0);
        // Save writes under the name that SaveName derives, so the name that was picked must not
        // appear on disk as well.
        QVERIFY(!QFile::exists(chosen));
        StepTable back;
        back.StepNominal[9] = 3; // stale: a load leaves nothing above its steps
        QCOMPARE(ListSetupFile::Open(dir.filePath(QStringLiteral("abc_ListSetup.txt")), back), QString());
        t.SetCell(1, 5, QString());
        QCOMPARE(Cells(back), Cells(t));
        // The loop runs over the whole range of 1000 entries and not just the table's rows; that
        // is how the stale 3 in entry 9 would be noticed if a load left it there.
        for (int r = 1; r <= 1000; ++r) {
            QCOMPARE(back.StepNominal[r], t.StepNominal[r]);
            QCOMPARE(back.StepNomUnit[r], t.StepNomUnit[r]);
        }
        // The header was passed with an empty path, so finding the full name in the file proves
        // that Save puts in the path it really writes to, with the platform's separators.
        QVERIFY(ReadBytes(dir.filePath(QStringLiteral("abc_ListSetup.txt")))
                    .contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("abc_ListSetup.txt"))).toLatin1()));
    }

    void unitsWithoutTheirBlankComeBackWithIt()
    {
        StepTable t;
        FillThree(t);
        t.SetCell(9, 2, QStringLiteral("H"));
        t.SetCell(9, 3, QStringLiteral("ohm"));
        // Bytes go straight from FileBytes through Parse to Apply, so the test needs no disk.
        // Fields in the file are padded with blanks, which means a leading blank cannot be told
        // from padding and has to be put back when the unit is recognised.
        ListSetupFile::Apply(ListSetupFile::Parse(ListSetupFile::FileBytes(t, Header(QStringLiteral("x"))), "x"), t);
        QCOMPARE(t.Cell(9, 2), QStringLiteral(" H"));
        QCOMPARE(t.Cell(9, 3), QStringLiteral(" ohm"));
    }

    // The same index names different units in different families: 3 is mF for Cp-D but KH for
    // Ls-Rs, and 2 is H for Lp-Rp but Mohm for DCR. A change to one family's list must therefore
    // be checked against its own rows here.
    void nominalUnitOfEachFamily_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("capacitance mF") << "Cp-D" << 3 << QByteArray("     mF");
        QTest::newRow("inductance H") << "Lp-Rp" << 2 << QByteArray("      H");
        QTest::newRow("inductance KH") << "Ls-Rs" << 3 << QByteArray("     KH");
        QTest::newRow("ohm") << "Rs-Q" << 0 << QByteArray("    ohm");
        QTest::newRow("Kohm") << "Z-D" << 1 << QByteArray("   Kohm");
        QTest::newRow("Mohm") << "DCR" << 2 << QByteArray("   Mohm");
    }
    void nominalUnitOfEachFamily()
    {
        QFETCH(QString, function);
        QFETCH(int, unit);
        QFETCH(QByteArray, field);
        StepTable t;
        FillThree(t);
        t.SetCell(1, 1, function);
        t.StepNomUnit[1] = unit;
        const QByteArray bytes = ListSetupFile::FileBytes(t, Header(QStringLiteral("x")));
        // Index 9 is step 1: seven header lines, the marker line and the table header come before
        // it.
        const QByteArray line = bytes.split('\n')[9];
        // The unit is the last field, seven characters wide and aligned to the right; with the CR
        // that makes the eight characters taken here.
        QCOMPARE(line.right(8), field + "\r");
        StepTable back;
        // An empty path must give a warning like any other file that cannot be opened.
        QCOMPARE(ListSetupFile::Open(QString(), back).isEmpty(), false);
        ListSetupFile::Apply(ListSetupFile::Parse(bytes, "x"), back);
        QCOMPARE(back.StepNomUnit[1], unit);
    }

    void unitTokenMatchingNoName_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("unit");
        QTest::newRow("keeps the previous step's unit") << "Cs-Rs" << 3;
        QTest::newRow("but not one its family lacks") << "Rs-Q" << 0;
    }
    // Step 1 is set to Cp-D with unit 3, then step 2's unit is made unreadable. Step 2 inherits
    // index 3 when it is Cs-Rs, whose family has that index. As Rs-Q it falls back to 0, because
    // index 3 does not exist among the resistance units.
    void unitTokenMatchingNoName()
    {
        QFETCH(QString, function);
        QFETCH(int, unit);
        StepTable t;
        FillThree(t);
        t.SetCell(1, 1, QStringLiteral("Cp-D"));
        t.StepNomUnit[1] = 3;
        t.SetCell(1, 2, function);
        QList<QByteArray> lines = ListSetupFile::FileBytes(t, Header(QStringLiteral("x"))).split('\n');
        // Removes the seven-character unit and the CR and puts back the same number of characters,
        // so the rest of the line keeps its layout and just the token differs.
        lines[10] = lines[10].left(lines[10].size() - 8) + "     xx\r"; // step 2's nominal unit
        const QByteArray bytes = lines.join('\n');
        const ListSetupFile::Parsed parsed = ListSetupFile::Parse(bytes, "x");
        // An unknown unit does not refuse the file: the three steps are still parsed. QCOMPARE
        // wants the same type on both sides, hence the size_t.
        QCOMPARE(parsed.steps.size(), size_t(3));
        QCOMPARE(parsed.steps[1].nomUnit, unit);
    }

    // The stored number is divided by 10000 and shown with six digits, so the decimals shrink as
    // the value grows: 5000 gives 0.50000, 100000 gives 10.0000 and 1500000 gives 150.000. A minus
    // sign takes one of the padding blanks and costs no digit.
    void nominalTexts_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("10") << 100000 << QByteArray("  10.0000");
        QTest::newRow("150") << 1500000 << QByteArray("  150.000");
        QTest::newRow("0.5") << 5000 << QByteArray("  0.50000");
        QTest::newRow("-10") << -100000 << QByteArray(" -10.0000");
        QTest::newRow("0") << 0 << QByteArray("  0.00000");
    }
    void nominalTexts()
    {
        QFETCH(int, stored);
        QFETCH(QByteArray, field);
        StepTable t;
        FillThree(t);
        t.StepNominal[1] = stored;
        const QByteArray line = ListSetupFile::FileBytes(t, Header(QStringLiteral("x"))).split('\n')[9];
        // Counted from the end of the line: nine characters of nominal, one between the fields,
        // seven of unit and the CR make 18.
        QCOMPARE(line.mid(line.size() - 18, 9), field);
    }

    // A .txt ending is taken off before the suffix goes on, while another extension stays as part
    // of the name, so abc.dat becomes abc.dat_ListSetup.txt. A name that already ends in the word,
    // with or without .txt, comes back unchanged; the word must match in case, so
    // abc_listsetup.txt gets a second one.
    void saveNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("txt gets the suffix") << "abc.txt" << "abc_ListSetup.txt";
        QTest::newRow("suffix kept") << "abc_ListSetup.txt" << "abc_ListSetup.txt";
        QTest::newRow("word without underscore kept") << "abcListSetup.txt" << "abcListSetup.txt";
        QTest::newRow("other extension") << "abc.dat" << "abc.dat_ListSetup.txt";
        QTest::newRow("no extension ending in the word") << "abcListSetup" << "abcListSetup";
        QTest::newRow("case matters") << "abc_listsetup.txt" << "abc_listsetup_ListSetup.txt";
    }
    void saveNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(ListSetupFile::SaveName(chosen), written);
    }

    // The case of the extension does not matter but the case of the word does: .TXT is accepted
    // and listsetup is refused. The bare word without an extension is refused too.
    void openNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain name refused") << "steps.txt" << false;
        QTest::newRow("upper-case extension") << "steps_ListSetup.TXT" << true;
        QTest::newRow("suffix") << "/a/b_ListSetup.txt" << true;
        QTest::newRow("short") << "ListSetup" << false;
        QTest::newRow("lower case word") << "a_listsetup.txt" << false;
    }
    void openNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(ListSetupFile::IsOpenName(path), accepted);
    }

    // Both conditions are needed: a fresh table is refused even with no error pending, and a
    // filled one is refused as soon as the second argument reports an error.
    void saveNeedsAStepNumberAndNoPendingError()
    {
        StepTable t;
        QVERIFY(!ListSetupFile::SaveAllowed(t, false));
        FillThree(t);
        QVERIFY(ListSetupFile::SaveAllowed(t, false));
        QVERIFY(!ListSetupFile::SaveAllowed(t, true));
    }

    void openRefusesOtherNamesBeforeReading()
    {
        QTemporaryDir dir;
        const QString steps = dir.filePath(QStringLiteral("steps.txt"));
        // The copy has good contents, so a refusal can come from its name alone. The same bytes
        // load below under the accepted name.
        QVERIFY(QFile::copy(kData + "three_steps_ListSetup.txt", steps));
        StepTable t;
        FillSentinel(t);
        // The name rule belongs to OpenChosen. Open itself does not apply it, as brokenFiles shows
        // by loading a file named r_ListMeasResult.txt.
        QCOMPARE(ListSetupFile::OpenChosen(steps, t), QStringLiteral("File name format Error !"));
        QCOMPARE(t.Cell(1, 1), QStringLiteral("Z-Q"));
        QCOMPARE(ListSetupFile::OpenChosen(kData + "three_steps_ListSetup.txt", t), QString());
        QCOMPARE(t.RowCount(), 4);
    }

    void thousandStepsRoundTrip()
    {
        QTemporaryDir dir;
        StepTable t;
        t.SetRowCount(1001);
        for (int r = 1; r <= 1000; ++r) {
            // The three sample steps repeat in turn, starting with the second: step 1 takes
            // kThree[1], step 2 takes kThree[2] and step 3 takes kThree[0]. Their own numbers are
            // then replaced by r.
            for (int c = 0; c < 18; ++c)
                t.SetCell(c, r, QString::fromLatin1(kThree[r % 3][c]));
            t.SetCell(0, r, QString::number(r));
            // Nominals run from negative to positive, from -49900 (-4.99) in step 1 to 50000 (5)
            // in step 1000. Steps with remainder 2 are the DCR ones and keep zero for value and
            // unit, as in the sample.
            t.StepNominal[r] = r % 3 == 2 ? 0 : (r - 500) * 100;
            t.StepNomUnit[r] = r % 3 == 2 ? 0 : r % 3;
        }
        const QString chosen = dir.filePath(QStringLiteral("big"));
        QVERIFY(ListSetupFile::Save(chosen, t, Header(QString()), [](const QString&) { return true; }).written);
        StepTable back;
        QCOMPARE(ListSetupFile::Open(chosen + "_ListSetup.txt", back), QString());
        QCOMPARE(Cells(back), Cells(t));
        for (int r = 1; r <= 1000; ++r) {
            QCOMPARE(back.StepNominal[r], t.StepNominal[r]);
            QCOMPARE(back.StepNomUnit[r], t.StepNomUnit[r]);
        }
    }

    // A number typed into a cell and checked as the grid does, the table saved and
    // opened again: every cell comes back as the check wrote it, whatever was typed.
    void checkedCellsReadBack_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("freqType");
        QTest::addColumn<QString>("unit9");
        QTest::addColumn<QString>("unit13");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // "" when refused
        QTest::newRow("R-X second 1e60") << "R-X" << "Freq(kHz)" << " ohm" << " ohm" << 15 << "1e60" << "";
        QTest::newRow("R-X second -999.9") << "R-X" << "Freq(kHz)" << " ohm" << " ohm" << 14 << "-999.9"
                                           << "-999.900";
        QTest::newRow("Z_theta_r second 1e60") << "Z_theta_r" << "Freq(kHz)" << " ohm" << "r" << 14 << "1e60" << "";
        QTest::newRow("Z_theta_d second -1e60") << "Z_theta_d" << "Freq(kHz)" << " ohm" << "d" << 15 << "-1e60"
                                                << "";
        QTest::newRow("Z_theta_d second 180") << "Z_theta_d" << "Freq(kHz)" << " ohm" << "d" << 15 << "180"
                                              << "180.000";
        QTest::newRow("DCR frequency 1e60") << "DCR" << "" << " ohm" << "" << 3 << "1e60" << "";
        // An empty entry is not a refusal here: it is written as 0.000. That differs from the rows
        // whose expected text is empty, which stand for a refused entry.
        QTest::newRow("DCR frequency 0") << "DCR" << "" << " ohm" << "" << 3 << "" << "0.000";
        QTest::newRow("unknown unit 1e60") << "Cs-Rs" << "Freq(kHz)" << "xF" << " ohm" << 10 << "1e60" << "";
        // With a unit that is not known the number is kept as typed, without the three decimals
        // that the rows with known units get.
        QTest::newRow("unknown unit -100000") << "Cs-Rs" << "Freq(kHz)" << "xF" << " ohm" << 11 << "-100000"
                                              << "-100000";
        QTest::newRow("unknown unit 1e48") << "Ls-Q" << "Freq(kHz)" << "" << "" << 11 << "1e48" << "";
    }
    void checkedCellsReadBack()
    {
        QFETCH(QString, function);
        QFETCH(QString, freqType);
        QFETCH(QString, unit9);
        QFETCH(QString, unit13);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        StepTable t;
        FillThree(t);
        t.SetCell(1, 2, function);
        t.SetCell(2, 2, freqType);
        t.SetCell(6, 2, QStringLiteral("Both"));
        t.SetCell(9, 2, unit9);
        t.SetCell(13, 2, unit13);
        t.SetCell(col, 2, typed);
        CellChecks::StepCellState cells;
        // Marks the cell as edited before Validate is called, as typing in the grid would;
        // Validate is not told the column or row in any other way.
        cells.TextEdited(col, 2);
        bool failed = false;
        const CellChecks::Outcome o = cells.Validate(t, QStringLiteral("KRT-3190"), false, failed);
        QCOMPARE(o.action, written.isEmpty() ? CellChecks::Outcome::Action::Refuse : CellChecks::Outcome::Action::Write);
        t.SetCell(col, 2, o.text); // a refused cell is emptied
        QCOMPARE(t.Cell(col, 2), written);

        const ListSetupFile::Parsed back = ListSetupFile::Parse(ListSetupFile::FileBytes(t, Header("x")), "x");
        // Whatever the check lets through must also fit the file. A text too long for its field
        // would show here as a warning or as a cell that reads back differently.
        QVERIFY(back.loadable);
        QCOMPARE(back.warning, QString());
        StepTable opened;
        ListSetupFile::Apply(back, opened);
        QCOMPARE(Cells(opened), Cells(t));
    }

    void overwriteAskedOnceAboutTheFileWritten()
    {
        QTemporaryDir dir;
        StepTable t;
        FillThree(t);
        const QString chosen = dir.filePath(QStringLiteral("abc.txt"));
        const QString final = dir.filePath(QStringLiteral("abc_ListSetup.txt"));
        // Both files exist beforehand, with different contents, so the test can tell which of them
        // a save asks about and which it changes.
        WriteBytes(chosen, "chosen");
        WriteBytes(final, "old");
        QStringList questions;
        // Records the question and then answers no; the lambda further down does the same but
        // answers yes.
        auto cancel = [&](const QString& q) { return questions << q, false; };
        QVERIFY(!ListSetupFile::Save(chosen, t, Header(QString()), cancel).written);
        QCOMPARE(questions, QStringList {"Overwrite the exists file !"});
        QCOMPARE(ReadBytes(chosen), QByteArray("chosen"));
        QCOMPARE(ReadBytes(final), QByteArray("old"));
        questions.clear();
        auto ok = [&](const QString& q) { return questions << q, true; };
        const auto out = ListSetupFile::Save(chosen, t, Header(QString()), ok);
        QVERIFY(out.written);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(ReadBytes(chosen), QByteArray("chosen"));
        // The old text is gone and the file begins with the first header line.
        QVERIFY(ReadBytes(final).startsWith("Date:"));
    }

    void aFailedWriteWarnsAndLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r_ListSetup.txt"));
        WriteBytes(path, "old");
        // The left side of && runs first, so four bytes really are written before the writer
        // reports failure. The old contents must survive a save that had already begun.
        const auto out = SafeSave::Save(path, [](const QString&) { return true; },
                                        [](QIODevice& d) { return d.write("half") && false; });
        QVERIFY(!out.written);
        QCOMPARE(out.warning, "The file can not be written !\n" + QDir::toNativeSeparators(path));
        QCOMPARE(ReadBytes(path), QByteArray("old"));
        StepTable t;
        FillThree(t);
        const QString gone = dir.filePath(QStringLiteral("no/such/folder/x.txt"));
        const auto missing = ListSetupFile::Save(gone, t, Header(QString()), [](const QString&) { return true; });
        QVERIFY(!missing.written);
        // Just the start is compared, since the path in the warning may carry the derived name and
        // not the one passed in.
        QVERIFY(missing.warning.startsWith(QStringLiteral("The file can not be written !\n")));
    }

    // The last bytes reach the disk only when the file is closed; when they do
    // not, the old file stays and the operator is told.
    void aDiskThatFillsUpKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r_ListSetup.txt"));
        const QByteArray old = QByteArray("old set-up\r\n").repeated(300);
        WriteBytes(path, old);
        StepTable t;
        FillThree(t);
        // The header contains the path, so the size depends on where the temporary folder lies. It
        // is computed with the same path that Save will write, and the limit is then set 100 bytes
        // below it, so the file nearly fits.
        const qint64 size = ListSetupFile::FileBytes(t, Header(QDir::toNativeSeparators(path))).size();
        QVERIFY(size > 1000);
        const std::optional<QString> warning = WithFileSizeLimit(size - 100, [&] {
            return ListSetupFile::Save(path, t, Header(QString()), [](const QString&) { return true; }).warning;
        });
        // The optional must be checked before it is read: dereferencing an empty one is undefined
        // behaviour.
        QVERIFY(warning);
        QCOMPARE(*warning, "The file can not be written !\n" + QDir::toNativeSeparators(path));
        QCOMPARE(ReadBytes(path), old);
        // The old file must be the sole file in the folder; a half-written temporary file left
        // behind would appear in this list.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"r_ListSetup.txt"});
    }

    // A named pipe would hold the program until someone writes into it.
    void aNamedPipeIsNotOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe_ListSetup.txt"));
        // mkfifo and open take bytes in the file system's encoding. The thread uses this array by
        // reference, so it must live until the join.
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        // Each end's open waits for the other: should the reader open the pipe
        // after all, this writer lets it go on; else the test's own reader below
        // lets the writer go.
        std::thread writer([&name] {
            const int fd = ::open(name.constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        });
        StepTable t;
        FillSentinel(t);
        const QStringList before = Cells(t);
        const QString warning = ListSetupFile::Open(path, t);
        // With O_NONBLOCK a reader's open returns at once even when no writer is there, so this
        // line cannot hang, while a writer that is still waiting can go on.
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        // The join comes before the reader is closed, so the writer still finds an open end. It
        // also comes before the comparisons: a failing QCOMPARE returns from the function, and
        // destroying a thread that was not joined ends the program.
        writer.join();
        ::close(reader);
        QCOMPARE(warning, "The list setup file can not be opened !\n" + QDir::toNativeSeparators(path));
        QCOMPARE(Cells(t), before);
        QCOMPARE(t.StepNominal[1], 1234);
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");     // empty: the sample file named by `file`
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("steps");            // -1: the table stays as it was
        QTest::addColumn<QString>("warning");      // with "<path>" for the file's name
        QTest::newRow("no marker") << QByteArray() << "no_marker_ListSetup.txt" << -1
                                   << "No ''**********List_Setup**********'' line in the file !\n<path>";
        QTest::newRow("cut inside a step")
            << QByteArray() << "cut_in_step_ListSetup.txt" << 1
            << "The file ends inside step 2 ; the steps before it are loaded !\n<path> , line 11";
        QTest::newRow("no END line") << QByteArray() << "no_end_ListSetup.txt" << 3
                                     << "The file ends without ''**********END**********'' ; 3 steps are loaded !\n"
                                        "<path> , line 12";
        // Unlike a cut file, a bad number refuses the whole file: step 1 is sound, yet the table
        // stays as it was.
        QTest::newRow("bad nominal") << QByteArray() << "bad_nominal_ListSetup.txt" << -1
                                     << "''1-2'' is not a number !\n<path> , line 11";
        QTest::newRow("missing file") << QByteArray() << "missing_ListSetup.txt" << -1
                                      << "The list setup file can not be opened !\n<path>";
        QTest::newRow("END right after the header")
            << QByteArray() << "header_only_ListSetup.txt" << -1
            << "No step follows the table header ; no step is loaded !\n<path> , line 10";
        QByteArray cutHeader = Section(0, false);
        cutHeader.truncate(cutHeader.indexOf("Monitor(1)"));
        QTest::newRow("cut inside the table header")
            << cutHeader << "cut_ListSetup.txt" << -1
            << "The file ends inside the table header ; no step is loaded !\n<path> , line 9";
        QByteArray noise = Section(0, false).left(Section(0, false).indexOf("  Step"));
        // The bytes look random but are the same in each run. Because of the + 1 they lie between
        // 1 and 251, so there is no zero byte; the first is 14, the second 152. Line feeds occur
        // among them, which is why the warning names a line further down.
        for (int i = 0; i < 3000; ++i)
            noise += char((i * 7919 + 13) % 251 + 1);
        QTest::newRow("random bytes after the marker")
            << noise << "noise_ListSetup.txt" << -1
            << "No step follows the table header ; no step is loaded !\n<path> , line 12";
        QTest::newRow("cut inside step 1")
            << Section(0, false) + "     1     Cs-Rs  Freq(kHz)" << "cut_ListSetup.txt" << -1
            << "The file ends inside step 1 ; no step is loaded !\n<path> , line 10";
        QTest::newRow("no step and no END")
            << Section(0, false) << "cut_ListSetup.txt" << -1
            << "The file ends without ''**********END**********'' ; 0 steps are loaded !\n<path> , line 9";
        QTest::newRow("1200 steps") << Section(1200, true) << "big_ListSetup.txt" << 1000
                                    << "More than 1000 steps in the file ; the steps after step 1000 are left out !\n"
                                       "<path> , line 1010";
        QTest::newRow("exactly 1000 steps") << Section(1000, true) << "big_ListSetup.txt" << 1000 << "";
        QByteArray longCell = Section(2, true);
        longCell.replace("Freq(kHz)", QByteArray(10000, 'k'));
        QTest::newRow("10000-character cell")
            << longCell << "long_ListSetup.txt" << -1
            << "A text of more than 49 characters in the file !\n<path> , line 10";
        QByteArray longHeader = Section(2, true);
        longHeader.replace("File_Name:", "File_Name:" + QByteArray(10000, 'p'));
        // The length limit does not apply to the lines above the marker: a very long path there
        // neither refuses the file nor gives a warning.
        QTest::newRow("10000-character path in the header") << longHeader << "long_ListSetup.txt" << 2 << "";
        QByteArray longNominal = Section(1, true);
        // The two stars at the end of the pattern tie it to the step line directly before END. The
        // message shows a shortened text with three dots, so a huge entry cannot swell the warning
        // box.
        longNominal.replace("    (null)  (null)\r\n**", "  " + QByteArray(10000, '9') + "  (null)\r\n**");
        QTest::newRow("10000-digit nominal") << longNominal << "long_ListSetup.txt" << -1
                                             << "''99999999999999999999...'' is not a number !\n<path> , line 10";
        QByteArray hugeNominal = Section(1, true);
        // This one is a proper number, so it passes the number check and is refused by the range
        // check, with a different message.
        hugeNominal.replace("    (null)  (null)\r\n**", "    1e+300  (null)\r\n**");
        QTest::newRow("nominal beyond the entry") << hugeNominal << "huge_ListSetup.txt" << -1
                                                  << "''1e+300'' over  range! ''Nominal'' !\n<path> , line 10";
        QByteArray result = Section(2, false);
        // The marker of the result section ends the steps just as an END line would, so no warning
        // is expected.
        result += "**********List_Meas_Result**********\r\n Record_No\r\n";
        QTest::newRow("a list result file") << result << "r_ListMeasResult.txt" << 2 << "";
        // A single blank is used because empty bytes in this column mean that a sample file is
        // read instead.
        QTest::newRow("empty file") << QByteArray(" ") << "empty_ListSetup.txt" << -1
                                    << "No ''**********List_Setup**********'' line in the file !\n<path>";
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, file);
        QFETCH(int, steps);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        QString path = kData + file;
        if (!bytes.isEmpty()) {
            path = dir.filePath(file);
            WriteBytes(path, bytes);
        }
        StepTable t;
        FillSentinel(t);
        const QStringList before = Cells(t);
        QCOMPARE(ListSetupFile::Open(path, t), QString(warning).replace("<path>", QDir::toNativeSeparators(path)));
        // A refused file must leave the cells, the nominal and the unit untouched, so they are
        // compared with the sentinel's values.
        if (steps < 0) {
            QCOMPARE(Cells(t), before);
            QCOMPARE(t.StepNominal[1], 1234);
            QCOMPARE(t.StepNomUnit[1], 2);
            return;
        }
        QCOMPARE(t.RowCount(), std::max(steps, 1) + 1);
        // The sentinel put 77 here. After a load it must be 0, whether entry 5 lies above the
        // loaded steps or belongs to a step without a nominal.
        QCOMPARE(t.StepNominal[5], 0);
        if (steps == 0) {
            QCOMPARE(t.Cell(0, 1), QStringLiteral("1"));
            for (int c = 1; c < 18; ++c)
                QCOMPARE(t.Cell(c, 1), QString());
        } else {
            // The last loaded step must sit in its own row; for the file with 1200 steps that is
            // step 1000 in row 1000.
            QCOMPARE(t.Cell(0, steps), QString::number(steps));
            QVERIFY(!t.Cell(1, steps).isEmpty());
        }
    }
};

// Creates a main with a QCoreApplication, which is enough since no widget is used here, so the
// test runs without a display.
QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
