// The list result file: exact bytes of a small run and of the empty table, the
// value/unit split of the cells, the name rule, the one overwrite question, a
// disk that fills up, and a writer that streams instead of building the file
// as one text.
#include "listtest/core/ListResultFile.h"
#include "sim/SampleListRun.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "sim/FileSizeLimit.h"
#include "sim/FileBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The reference files are looked up beside this source file, so the source tree must be there when
// the test runs.
const QString kData = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/");

// Date, time and version are fixed, because the exact byte comparisons would otherwise differ from
// run to run.
FileText::HeaderInfo Header(const QString& path)
{
    return {QDateTime(QDate(2021, 11, 25), QTime(13, 45, 1)), path, QStringLiteral("Version:2.05n"),
            QStringLiteral("Version_Date:2021/11/25"), QString(), QString()};
}

using namespace SampleListRun;

QByteArray Written(const StepTable& steps, const ListResultTable& results, const QString& path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A failed write comes back as a readable text instead of an empty array, so a comparison
    // fails with the reason in its output.
    if (!ListResultFile::Write(buffer, steps, results, Header(path)))
        return "write failed";
    return buffer.data();
}

// Remembers the largest single write it is given.
class WriteMeter : public QIODevice {
public:
    qint64 largest = 0;
    qint64 total = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Reports the full length as taken but stores nothing, so a large table can be written without
    // its bytes piling up here. QIODevice hands write() calls on without gathering them, so
    // "largest" reflects the blocks the writer itself chose.
    qint64 writeData(const char*, qint64 len) override
    {
        largest = std::max(largest, len);
        total += len;
        return len;
    }
};
} // namespace

class TestListResultFile : public QObject {
    Q_OBJECT
private slots:
    void smallRunExactBytes()
    {
        StepTable steps;
        FillSteps(steps);
        ListResultTable results;
        FillRun(results);
        const QByteArray expected = ReadBytes(kData + "two_loops_ListMeasResult.txt");
        QVERIFY(!expected.isEmpty());
        // The path is just text for the header here: the result goes to a memory buffer, so the
        // folder need not exist.
        QCOMPARE(Written(steps, results, QStringLiteral("C:\\Tavrion\\ListMeasResult\\two_loops_ListMeasResult.txt")),
                 expected);
    }

    void emptyTableExactBytes()
    {
        StepTable steps;
        FillSteps(steps);
        ListResultTable results; // one empty row
        // The header and the set-up steps are still filled in, so the reference shows what remains
        // when there are no results.
        const QByteArray expected = ReadBytes(kData + "empty_ListMeasResult.txt");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(Written(steps, results, QStringLiteral("C:\\Tavrion\\ListMeasResult\\empty_ListMeasResult.txt")),
                 expected);
    }

    void headerLineIs172Characters()
    {
        // Splitting at the line feed leaves the carriage return on each line, which accounts for
        // the one byte added to 172 below.
        const QList<QByteArray> lines = ListResultFile::ResultHeader().split('\n');
        QCOMPARE(lines[0], QByteArray("**********List_Meas_Result**********\r"));
        QCOMPARE(lines[1].size(), 172 + 1);
    }

    void splitValue_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        // The cell is split at its blanks and the outer ones are dropped: " 100.123 pF" gives
        // "100.123" and "pF", and two blanks before "ohm" make no difference. A part that is
        // absent becomes "(null)", so " 0.00123   " keeps its value and gets "(null)" as its unit.
        QTest::newRow("primary") << " 100.123 pF" << "100.123" << "pF";
        QTest::newRow("no prefix") << " 12.3456  ohm" << "12.3456" << "ohm";
        QTest::newRow("negative") << "-1.23456 kohm" << "-1.23456" << "kohm";
        QTest::newRow("D or Q without unit") << " 0.00123   " << "0.00123" << "(null)";
        QTest::newRow("lone OVERLOAD") << "OVERLOAD" << "OVERLOAD" << "(null)";
        QTest::newRow("OVERLOAD with blanks") << " OVERLOAD  " << "OVERLOAD" << "(null)";
        QTest::newRow("OVERLOAD and unit") << "OVERLOAD  pF" << "OVERLOAD" << "pF";
        QTest::newRow("empty") << "" << "(null)" << "(null)";
        QTest::newRow("blanks only") << "   " << "(null)" << "(null)";
        QTest::newRow("one character") << "7" << "7" << "(null)";
        QTest::newRow("frequency") << "100.00 Hz" << "100.00" << "Hz";
    }
    void splitValue()
    {
        QFETCH(QString, cell);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        const ListResultFile::Parts p = ListResultFile::SplitValue(cell);
        QCOMPARE(p.value, value);
        QCOMPARE(p.unit, unit);
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // A ".txt" ending is replaced by the suffix, while another extension stays and the suffix
        // follows it. A name already ending in the word, with or without ".txt", is left as it is,
        // so saving under it again does not double the suffix.
        QTest::newRow("txt gets the suffix") << "run.txt" << "run_ListMeasResult.txt";
        QTest::newRow("suffix kept") << "run_ListMeasResult.txt" << "run_ListMeasResult.txt";
        QTest::newRow("other extension") << "run.csv" << "run.csv_ListMeasResult.txt";
        QTest::newRow("no extension ending in the word") << "runListMeasResult" << "runListMeasResult";
        QTest::newRow("the list set-up suffix is not enough") << "run_ListSetup.txt"
                                                               << "run_ListSetup_ListMeasResult.txt";
    }
    void saveNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(ListResultFile::SaveName(chosen), written);
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK replaces the file") << true;
        QTest::newRow("Cancel keeps it") << false;
    }
    void overwriteQuestion()
    {
        QFETCH(bool, ok);
        QTemporaryDir dir;
        StepTable steps;
        FillSteps(steps);
        ListResultTable results;
        FillRun(results);
        const QString chosen = dir.filePath(QStringLiteral("run.txt"));
        const QString final = dir.filePath(QStringLiteral("run_ListMeasResult.txt"));
        // Both the chosen name and the final one exist beforehand. Since one question is expected,
        // the check must look at the name that will really be written.
        for (const QString& p : {chosen, final}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        QStringList questions;
        // The answer function notes the question and then returns "ok": the comma runs the append
        // first and yields its right-hand side.
        const auto out = ListResultFile::Save(chosen, steps, results, Header(QString()),
                                              [&](const QString& q) { return questions << q, ok; });
        QCOMPARE(questions, QStringList {"Overwrite the exists file !"});
        QCOMPARE(out.written, ok);
        // Cancel is no failure: nothing is written, yet there is no warning either.
        QCOMPARE(out.warning, QString());
        QCOMPARE(ReadBytes(chosen), QByteArray("old"));
        // The header is expected to name the file really written, in native form, not the one the
        // user chose.
        if (ok)
            QCOMPARE(ReadBytes(final), Written(steps, results, QDir::toNativeSeparators(final)));
        else
            QCOMPARE(ReadBytes(final), QByteArray("old"));
    }

    void aFolderThatCannotBeWritten()
    {
        QTemporaryDir dir;
        StepTable steps;
        ListResultTable results;
        // The folder "gone" is not created, so the file cannot be opened. The warning has to name
        // the final file, with its suffix.
        const QString chosen = dir.filePath(QStringLiteral("gone/run.txt"));
        const auto out = ListResultFile::Save(chosen, steps, results, Header(QString()), [](const QString&) {
            return true;
        });
        QVERIFY(!out.written);
        QCOMPARE(out.warning, "The file can not be written !\n"
                                  + QDir::toNativeSeparators(dir.filePath(QStringLiteral("gone/run_ListMeasResult.txt"))));
    }

    void aDiskThatFillsUpKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("room"); // bytes short of the whole file
        // One byte short is the hardest case, as the error may not show until the last buffered
        // data goes to disk. A writer that ignores a failed flush would report success here.
        QTest::newRow("a small run, its last byte") << 4 << 1;
        QTest::newRow("a small run, half of it") << 4 << 900;
        QTest::newRow("20000 rows, the last block") << 20000 << 100;
    }
    void aDiskThatFillsUpKeepsTheOldFile()
    {
        QFETCH(int, rows);
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run_ListMeasResult.txt"));
        // 12 bytes repeated 1000 times, 12000 in all, so a truncated or partly replaced old file
        // is easy to tell from a whole one.
        const QByteArray old = QByteArray("old result\r\n").repeated(1000);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        StepTable steps;
        FillSteps(steps);
        ListResultTable results;
        // The extra row is the title row. The rows then repeat the four sample rows, beginning
        // with kRun[1] since r starts at 1.
        results.SetRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < 12; ++c)
                results.SetCell(c, r, QString::fromLatin1(kRun[r % 4][c]));
        // Measured with the same native path that the saved header will carry, because the length
        // of the path counts in the size.
        const qint64 size = Written(steps, results, QDir::toNativeSeparators(path)).size();
        // Guards the test's own numbers: the limit below must still leave room for more than half
        // of the file, so that the write breaks off part-way.
        QVERIFY2(size > 2 * room, QByteArray::number(size));
        const std::optional<QString> warning = WithFileSizeLimit(size - room, [&] {
            return ListResultFile::Save(path, steps, results, Header(QString()), [](const QString&) {
                       return true;
                   }).warning;
        });
        // Must be checked before the text is read, as reading an empty optional is undefined.
        QVERIFY(warning);
        QCOMPARE(*warning, "The file can not be written !\n" + QDir::toNativeSeparators(path));
        QCOMPARE(ReadBytes(path), old);
        // Besides the old contents being intact, no half-written or temporary file may stay behind
        // in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"run_ListMeasResult.txt"});
    }

    void writesAsAStream()
    {
        StepTable steps;
        FillSteps(steps);
        ListResultTable results;
        results.SetRowCount(20001);
        for (int r = 1; r <= 20000; ++r)
            for (int c = 0; c < 12; ++c)
                results.SetCell(c, r, QString::fromLatin1(kRun[r % 4][c]));
        WriteMeter meter;
        meter.open(QIODevice::WriteOnly);
        QVERIFY(ListResultFile::Write(meter, steps, results, Header(QStringLiteral("x"))));
        // More than 20000 * 173 = 3460000 bytes go out, so with blocks below 70000 the writer
        // needs at least 50 of them. Building the file as one text would show up as a single block
        // of the full size.
        QVERIFY(meter.total > 20000 * 173);
        QVERIFY2(meter.largest < 70000, QByteArray::number(meter.largest));
    }
};

// Runs without a GUI application, so neither this test nor the code it calls may use widgets, and
// no display is needed.
QTEST_GUILESS_MAIN(TestListResultFile)
#include "tst_listresultfile.moc"
