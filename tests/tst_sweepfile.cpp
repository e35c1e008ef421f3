// The sweep result file: exact bytes with and without a comparison run, the
// value and unit split, the name rule, the one overwrite question and a failed write.
#include "sweepgraph/core/SweepResultFile.h"
#include "sim/FileSizeLimit.h"

#include <QtTest>

namespace {
// Fixes the clock and the version texts so that the output can be compared byte for byte; the path
// is the one part that varies. The time 1:2:3 shows that fields are padded to 01:02:03. Tests that
// go through Save pass an empty path here, because Save puts the name of the file it writes into
// the header itself.
FileText::HeaderInfo Info(const QString& path)
{
    FileText::HeaderInfo info;
    info.now = QDateTime(QDate(2026, 12, 22), QTime(1, 2, 3));
    info.path = path;
    info.versionText = QStringLiteral("Version:2.05n");
    info.versionDateText = QStringLiteral("Version_Date:2021/11/25");
    return info;
}

// Spells out the expected header without calling the writer. The captions are right-aligned, the
// level in 12 columns and the monitors in 16: "Level(V)" has 8 characters and gets 4 blanks in
// front, "Monitor(2)_OFF" has 14 and gets 2. Keep the paths within Latin-1, since toLatin1 cannot
// keep other characters.
QByteArray Head(const QString& path, const char* level, const char* mon1, const char* mon2)
{
    // qstrlen returns an unsigned type; the casts keep the subtraction signed, so a caption longer
    // than its field cannot wrap round to a huge blank count.
    const QByteArray line = QByteArray("  Step  Function    Freq(kHz) ") + QByteArray(12 - int(qstrlen(level)), ' ')
        + level + "    Primary   Unit     Second   Unit " + QByteArray(16 - int(qstrlen(mon1)), ' ') + mon1
        + "   Unit " + QByteArray(16 - int(qstrlen(mon2)), ' ') + mon2 + "   Unit\r\n";
    return "Date:2026/12/22\r\n"
           "Time:01:02:03\r\n"
           "File_Name:" + path.toLatin1() + "\r\n"
           "Version:2.05n\r\n"
           "Version_Date:2021/11/25\r\n"
           "Exe_DateTime:             (null)\r\n"
           "Serial_No:    (null)\r\n"
           "**********Sweep_Graph_Result**********\r\n" + line;
}

// Two points measured: a pico primary, a zero and an overloaded monitor, then an
// unmeasured point.
void Fill(SweepResultTable& t, int rows)
{
    // Row 0 holds the captions, so the readings need one row more than the number of points.
    // SetCell takes the column first, then the row.
    t.SetRowCount(rows + 1);
    t.SetCell(6, 0, QStringLiteral("Monitor(1)_Z"));
    for (int r = 1; r <= rows; ++r) {
        t.SetCell(0, r, QString::number(r));
        t.SetCell(1, r, QStringLiteral("Cs-Rs"));
        t.SetCell(2, r, (r % 2) ? QStringLiteral("1.000") : QStringLiteral("100.0"));
        t.SetCell(3, r, QStringLiteral("1.00"));
    }
    // Just row 1 gets readings; later rows keep columns 4 to 6 blank unless a test fills them. The
    // second blank before "ohm" is the place of a missing prefix and must not end up in the unit.
    // Column 7 is left unset to give "(null)" twice.
    t.SetCell(4, 1, QStringLiteral(" 1.23456 pF"));
    t.SetCell(5, 1, QStringLiteral("0.00000  ohm"));
    t.SetCell(6, 1, QStringLiteral("OVERLOAD  ohm"));
}

// A record is 128 bytes with its line end, with value and unit in fields of their own. The
// overloaded monitor keeps "ohm" because its cell text carries it; compare kRow4, where a bare
// OVERLOAD gets "(null)" as its unit.
const QByteArray kRow1 = "     1     Cs-Rs        1.000         1.00    1.23456     pF    0.00000    ohm  "
                         "       OVERLOAD    ohm           (null) (null)\r\n";
const QByteArray kRow2 = "     2     Cs-Rs        100.0         1.00     (null) (null)     (null) (null)  "
                         "         (null) (null)           (null) (null)\r\n";
// This row and kRow4 match only after withComparisonRun has set its extra cells. Fill(t, 4) alone
// leaves rows 3 and 4 without readings.
const QByteArray kRow3 = "     3     Cs-Rs        1.000         1.00   -1.50000     nF    12.3456   kohm  "
                         "        999.999    ohm           (null) (null)\r\n";
const QByteArray kRow4 = "     4     Cs-Rs        100.0         1.00   OVERLOAD (null)     (null) (null)  "
                         "         (null) (null)           (null) (null)\r\n";
const QByteArray kEnd = "**********END**********\r\n";

// Returns an empty array when WriteTo fails, which then shows as a mismatch against the
// spelled-out bytes. Where a test compares a saved file with this result, it checks Save against
// WriteTo and not the layout itself.
QByteArray Bytes(const SweepResultTable& t, const FileText::HeaderInfo& info)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!SweepResultFile::WriteTo(buffer, t, info))
        return {};
    return buffer.data();
}

// A device that takes `room` bytes and then fails, as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    // QIODevice declares this pure virtual, so it has to exist although the device is opened for
    // writing only.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        // A block that does not fit is refused whole and leaves room_ as it was. With 40 bytes
        // left, a block of 50 fails but a following one of 30 is still taken, so a writer that
        // looked only at its last write could miss the failure.
        if (len > room_)
            return -1;
        room_ -= len;
        return len;
    }

private:
    qint64 room_;
};
} // namespace

class SweepFileTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunOnly()
    {
        SweepResultTable t;
        Fill(t, 2);
        const QString path = QStringLiteral("/data/sweep_SweepGraphResult.txt");
        QCOMPARE(Bytes(t, Info(path)), Head(path, "Level(V)", "Monitor(1)_Z", "Monitor(2)_OFF") + kRow1 + kRow2 + kEnd);
    }

    void withComparisonRun()
    {
        SweepResultTable t;
        Fill(t, 4);
        // Overwrites the level caption in row 0, which shows that the header line takes this
        // caption from the table and does not use a fixed text.
        t.SetCell(3, 0, QStringLiteral("Level(mA)"));
        t.SetCell(4, 3, QStringLiteral("-1.50000 nF"));
        t.SetCell(5, 3, QStringLiteral(" 12.3456 kohm"));
        t.SetCell(6, 3, QStringLiteral(" 999.999  ohm"));
        t.SetCell(4, 4, QStringLiteral("OVERLOAD"));
        const QString path = QStringLiteral("/data/x_SweepGraphResult.txt");
        // The comparison run follows the first one directly: no separator or second header stands
        // between row 2 and row 3, and the step numbers run on.
        QCOMPARE(Bytes(t, Info(path)),
                 Head(path, "Level(mA)", "Monitor(1)_Z", "Monitor(2)_OFF") + kRow1 + kRow2 + kRow3 + kRow4 + kEnd);
    }

    void emptyTable()
    {
        // SetRowCount is never called here. The file still gets one record, with "(null)" in all
        // twelve fields, and the captions fall back to Level(V) and both monitors OFF.
        SweepResultTable t;
        const QString path = QStringLiteral("/data/empty_SweepGraphResult.txt");
        const QByteArray row = "(null)    (null)       (null)       (null)     (null) (null)     (null"
                               ") (null)           (null) (null)           (null) (null)\r\n";
        QCOMPARE(Bytes(t, Info(path)), Head(path, "Level(V)", "Monitor(1)_OFF", "Monitor(2)_OFF") + row + kEnd);
    }

    void split_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::newRow("pico farad") << " 1.23456 pF" << "1.23456" << "pF";
        QTest::newRow("ohm without prefix") << " 1.00000  ohm" << "1.00000" << "ohm";
        // Trailing blanks are not a unit: a dimensionless reading gives "(null)" in the unit
        // field, as does a text with no blank to split at.
        QTest::newRow("D has no unit") << " 0.12345   " << "0.12345" << "(null)";
        QTest::newRow("empty") << "" << "(null)" << "(null)";
        QTest::newRow("blanks") << "   " << "(null)" << "(null)";
        QTest::newRow("overload with unit") << "OVERLOAD  F" << "OVERLOAD" << "F";
        QTest::newRow("lone overload") << " OVERLOAD " << "OVERLOAD" << "(null)";
        QTest::newRow("short") << "x" << "x" << "(null)";
    }
    void split()
    {
        QFETCH(QString, cell);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        const SweepResultFile::ValueUnit v = SweepResultFile::SplitValueUnit(cell);
        QCOMPARE(v.value, value);
        QCOMPARE(v.unit, unit);
    }

    void names_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("final");
        QTest::newRow("txt gets the suffix") << "/d/sweep.txt" << "/d/sweep_SweepGraphResult.txt";
        QTest::newRow("already named") << "/d/sweep_SweepGraphResult.txt" << "/d/sweep_SweepGraphResult.txt";
        QTest::newRow("no extension") << "/d/sweep" << "/d/sweep_SweepGraphResult.txt";
        // A name that already ends in the word is kept as it is, even without an extension, so no
        // ".txt" is added. The match is case-sensitive, as the next row shows, and an extension
        // other than ".txt" stays inside the name.
        QTest::newRow("ends in the word") << "/d/SweepGraphResult" << "/d/SweepGraphResult";
        QTest::newRow("case counts") << "/d/sweepgraphresult.txt" << "/d/sweepgraphresult_SweepGraphResult.txt";
        QTest::newRow("other extension") << "/d/sweep.csv" << "/d/sweep.csv_SweepGraphResult.txt";
    }
    void names()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, final);
        QCOMPARE(SweepResultFile::FinalName(chosen), final);
    }

    // One question, about the file that is written; the chosen file itself is not asked about.
    void overwriteAskedOnceAboutTheFileWritten()
    {
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("a.txt"));
        const QString final = dir.filePath(QStringLiteral("a_SweepGraphResult.txt"));
        // Both files exist beforehand, so a question about the chosen name as well would make the
        // list longer. Each QFile closes at the end of its turn, which puts "old" on disk before
        // Save runs.
        for (const QString& p : {chosen, final}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        SweepResultTable t;
        Fill(t, 2);
        QStringList asked;
        SafeSave::Outcome out
            = SweepResultFile::Save(chosen, t, Info(QString()), [&](const QString& q) { return asked << q, false; });
        QVERIFY(!out.written);
        QCOMPARE(asked, QStringList {"Overwrite the exists file !"});
        out = SweepResultFile::Save(chosen, t, Info(QString()), [&](const QString& q) { return asked << q, true; });
        QVERIFY(out.written);
        QCOMPARE(asked.size(), 2);
        QFile c(chosen);
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), QByteArray("old"));
        QFile f(final);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), Bytes(t, Info(QDir::toNativeSeparators(final))));
        asked.clear();
        out = SweepResultFile::Save(dir.filePath(QStringLiteral("b")), t, Info(QString()),
                                    [&](const QString& q) { return asked << q, true; });
        QVERIFY(out.written);
        QVERIFY(asked.isEmpty());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("b_SweepGraphResult.txt"))));
    }

    void writesAndReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s_SweepGraphResult.txt"));
        SweepResultTable t;
        Fill(t, 2);
        const auto yes = [](const QString&) { return true; };
        QVERIFY(SweepResultFile::Save(path, t, Info(QString()), yes).written);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), Head(path, "Level(V)", "Monitor(1)_Z", "Monitor(2)_OFF") + kRow1 + kRow2 + kEnd);
        // The same QFile object is opened again below, and open fails on a file that is still
        // open.
        f.close();
        Fill(t, 4);
        QVERIFY(SweepResultFile::Save(path, t, Info(QString()), yes).written);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), Bytes(t, Info(path)));
        // Shows that replacing the file leaves no helper file under an ordinary name beside it;
        // this listing leaves hidden files out.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"s_SweepGraphResult.txt"});
    }

    void folderThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A plain file stands where the path needs a folder, so opening fails whatever rights the
        // user running the test has.
        const QString blocker = dir.filePath(QStringLiteral("plain"));
        QFile b(blocker);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        const QString path = blocker + QStringLiteral("/s_SweepGraphResult.txt");
        SweepResultTable t;
        const SafeSave::Outcome out
            = SweepResultFile::Save(path, t, Info(QString()), [](const QString&) { return true; });
        QVERIFY(!out.written);
        QCOMPARE(out.warning, QStringLiteral("The file can not be written !\n") + QDir::toNativeSeparators(path));
    }

    // The last bytes reach the disk only when the file is closed; when they do
    // not, the old file stays and the operator is told.
    void aDiskThatFillsUpKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s_SweepGraphResult.txt"));
        // 500 times 11 bytes makes 5500, written before the limit applies. Rewriting this file in
        // place would shorten or change it, and the comparison at the end would show that.
        const QByteArray old = QByteArray("old sweep\r\n").repeated(500);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        SweepResultTable t;
        Fill(t, 8);
        // The size is taken with the native path because Save writes that into the header. The
        // limit 100 bytes below it falls inside the last record: the end line takes 25 bytes and
        // 75 are cut from the record, so the failure comes late in the write.
        const qint64 size = Bytes(t, Info(QDir::toNativeSeparators(path))).size();
        QVERIFY(size > 1000);
        const std::optional<QString> warning = WithFileSizeLimit(size - 100, [&] {
            return SweepResultFile::Save(path, t, Info(QString()), [](const QString&) { return true; }).warning;
        });
        QVERIFY(warning);
        QCOMPARE(*warning, "The file can not be written !\n" + QDir::toNativeSeparators(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"s_SweepGraphResult.txt"});
    }

    void failedStreamReportsIt()
    {
        SweepResultTable t;
        Fill(t, 4);
        // With this path the header takes 314 bytes and the whole file 851. Room 0 refuses the
        // first byte, 100 runs out inside the header and 500 inside the second record, after 442
        // bytes.
        for (qint64 room : {0, 100, 500}) {
            FullDevice d(room);
            QVERIFY(!SweepResultFile::WriteTo(d, t, Info(QStringLiteral("/x.txt"))));
        }
    }
};

QTEST_GUILESS_MAIN(SweepFileTest)
#include "tst_sweepfile.moc"
