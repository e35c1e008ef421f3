// Whose reading a reply is, and what the parsing half of decoding reads from
// it: the instrument core alone, no window.
#include "link/core/InstrumentCore.h"
#include "listtest/core/StepTable.h"
#include "readout/core/ReplyParse.h"

#include <QtTest>

// Tests two steps that a fetched reply goes through. InstrumentCore::WhoseReading() first decides
// from page, settings and placed run who owns the reading and which function and monitors apply;
// ParseFetchReply() then uses such a context to sort the reply's fields into four value slots and
// a comparator text. The parse tests build their context by hand with Who(), so a fault in the
// first step cannot disturb them. The metatype declaration lets the owner be a column of the test
// data.
Q_DECLARE_METATYPE(ReadingOwner)

namespace {
// A reply of "FETC:IMP?": primary, secondary, monitor 1, monitor 2, comparator.
const QString kImpReply = QStringLiteral("+1.00000e+00,+2.20000e-15,+1.23450e+03,+2.00000e+08,COMP FIELD 14");

// Builds the context that the parse rows need without a core. Pages from 7 up count as a list run
// and lower ones as the panel; a DCR step has no second value and no monitors, and page 4 has no
// monitors in its main reply.
ReadingContext Who(int page, int function, bool dcrStep = false)
{
    ReadingContext r;
    r.owner = page >= 7 ? ReadingOwner::List : ReadingOwner::Panel;
    r.run = page >= 7;
    r.full = !dcrStep;
    r.dcr = dcrStep;
    r.impMonitors = !dcrStep && page != 4;
    r.function = function;
    r.mon1 = 1;
    r.mon2 = 2;
    return r;
}
} // namespace

class ReadingContextTest : public QObject {
    Q_OBJECT

private slots:
    // The first three columns are inputs and the rest is expected. The panel, step 1 and the sweep
    // are given different functions and monitors, so an answer taken from the wrong source shows
    // up as a wrong number.
    void whoseReading_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("measFunction");
        QTest::addColumn<bool>("sweepRun");
        QTest::addColumn<ReadingOwner>("owner");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("mon1");
        QTest::addColumn<int>("mon2");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<bool>("impMonitors");
        QTest::addColumn<int>("row");
        // panel monitors Z and D; step 1 is Ls-Q with monitors Q and OFF; the sweep is Cp-D with D and Z at point 5
        QTest::newRow("MEAS DISPLAY: the panel's function and monitors")
            << 1 << 2 << false << ReadingOwner::Panel << 2 << 1 << 2 << true << false << true << 1;
        // Function 12 on the panel turns full off and dcr on, while the monitor numbers are still
        // reported as set.
        QTest::newRow("MEAS DISPLAY with DCR: one value, no monitors")
            << 1 << 12 << false << ReadingOwner::Panel << 12 << 1 << 2 << false << true << false << 1;
        // The function is still the panel's 2, but monitors 3 and 0 come from step 1's Q and OFF,
        // not from the panel's 1 and 2.
        QTest::newRow("BIN MEAS: no monitors in the main reply, the step table's names")
            << 4 << 2 << false << ReadingOwner::Panel << 2 << 3 << 0 << true << false << false << 1;
        QTest::newRow("List Meas tab: the step's function and monitors")
            << 7 << 2 << false << ReadingOwner::List << 8 << 3 << 0 << true << false << true << 1;
        // Without a run the step's function and monitors are still filled in; it is the owner and
        // the cleared full flag that say the reading belongs to nobody.
        QTest::newRow("List Setup tab outside a run: nobody's reading")
            << 8 << 2 << false << ReadingOwner::Nobody << 8 << 3 << 0 << false << false << false << 1;
        // Cp-D gives function 4, D and Z give monitors 2 and 1, and the row is the sweep's point 5
        // instead of step 1.
        QTest::newRow("sweep run: the sweep's function and monitors")
            << 9 << 2 << true << ReadingOwner::Sweep << 4 << 2 << 1 << true << false << true << 5;
    }
    void whoseReading()
    {
        QFETCH(int, page);
        QFETCH(int, measFunction);
        QFETCH(bool, sweepRun);
        InstrumentCore core;
        core.SetCurrentPage(page);
        core.SetSetting(&PanelSettings::MeasFunction, measFunction);
        core.SetSetting(&PanelSettings::Mon1Param, 1);
        core.SetSetting(&PanelSettings::Mon2Param, 2);
        // Cells are addressed as column, then row: in row 1, column 1 is the function, 6 the limit
        // type, and 16 and 17 are the monitors.
        core.ListSetupTable()->SetCell(1, 1, QStringLiteral("Ls-Q"));
        core.ListSetupTable()->SetCell(6, 1, QStringLiteral("OFF"));
        core.ListSetupTable()->SetCell(16, 1, QStringLiteral("Q"));
        core.ListSetupTable()->SetCell(17, 1, QStringLiteral("OFF"));
        core.Sweep().Place(1, 5, 10);
        // Only the sweep row places a run. The sweep setup after it is written for every row, so
        // the others also show that it is ignored when no sweep runs.
        if (sweepRun)
            core.PlaceRun(RunPhase::Running, &core.Sweep(), &core.Sweep());
        core.SetSweepSetup({QStringLiteral("Cp-D"), QStringLiteral("D"), QStringLiteral("Z")});
        const ReadingContext who = core.WhoseReading();
        QTEST(who.owner, "owner");
        QTEST(who.function, "function");
        QTEST(who.mon1, "mon1");
        QTEST(who.mon2, "mon2");
        QTEST(who.full, "full");
        QTEST(who.dcr, "dcr");
        QTEST(who.impMonitors, "impMonitors");
        QTEST(who.row, "row");
        QVERIFY(!who.judged);
    }

    // A lost line puts the page code to Off beneath the list tab; a run started
    // there still owns its readings, in the step's function, not the panel's DCR.
    void aRunOwnsItsReadingsUnderThePageOff()
    {
        InstrumentCore core;
        core.SetCurrentPage(Page::Off);
        // The panel is set to DCR on purpose: were the context taken from it, dcr would be true
        // and full false.
        core.SetSetting(&PanelSettings::MeasFunction, Function::Dcr);
        core.ListSetupTable()->SetCell(1, 1, QStringLiteral("Ls-Q"));
        core.ListSetupTable()->SetCell(6, 1, QStringLiteral("OFF"));
        core.ListSetupTable()->SetCell(16, 1, QStringLiteral("Q"));
        core.ListSetupTable()->SetCell(17, 1, QStringLiteral("OFF"));
        // The phase is still Idle, yet the checks below expect the reply to belong to the run:
        // having the list placed is enough.
        core.PlaceRun(RunPhase::Idle, &core.List(), &core.List());
        const ReadingContext who = core.WhoseReading();
        QVERIFY(core.ReplyToRun());
        QCOMPARE(who.owner, ReadingOwner::List);
        QCOMPARE(who.function, 8);
        QCOMPARE(who.mon1, 3);
        QVERIFY(who.full);
        QVERIFY(!who.dcr);
        QVERIFY(!core.ReplyInDcrContext());
    }

    // An empty string in values means that the slot is not taken. The order column lists the slots
    // to show, 0 and 1 for the main values, 2 and 3 for the monitors.
    void parse_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("dcrStep");
        QTest::addColumn<bool>("compOn");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("comparator");
        QTest::addColumn<bool>("bad");
        QTest::addColumn<QList<int>>("order");
        // Main values carry six digits and monitors five, with a leading blank in place of a plus
        // sign and the prefix at the end: +1.23450e+03 as a monitor becomes " 1.2345 k".
        const QString p = QStringLiteral(" 1.00000  ");
        const QString s = QStringLiteral(" 2.20000 f");
        const QString m1 = QStringLiteral(" 1.2345 k");
        const QString m2 = QStringLiteral(" 200.00 M");
        QTest::newRow("FETC:IMP? on the panel: four values and the comparator")
            << kImpReply << "FETC:IMP?" << 1 << false << true << QStringList {p, s, m1, m2} << "COMP FIELD 14" << false
            << QList<int> {0, 1, 2, 3};
        QTest::newRow("comparator off: no comparator field")
            << kImpReply << "FETC:IMP?" << 1 << false << false << QStringList {p, s, m1, m2} << "" << false
            << QList<int> {0, 1, 2, 3};
        // The reply does contain monitor values, but page 4 clears impMonitors in Who(), so slots
        // 2 and 3 stay empty.
        QTest::newRow("BIN MEAS: main values only")
            << kImpReply << "FETC:IMP?" << 4 << false << false << QStringList {p, s, "", ""} << "" << false
            << QList<int> {0, 1};
        // The field after the primary is the comparator here, not a secondary. Slot 1 is not taken
        // and yet is in the order, so it is shown empty.
        QTest::newRow("DCR step: the primary, the comparator after it, the secondary slot shown")
            << QStringLiteral("+1.00000e+00,PASSED") << "FETC:IMP?" << 7 << true << true << QStringList {p, "", "", ""}
            << "PASSED" << false << QList<int> {0, 1};
        QTest::newRow("FETC:MON1? fills monitor 1 only")
            << QStringLiteral("+1.23450e+03") << "FETC:MON1?" << 1 << false << true << QStringList {"", "", m1, ""}
            << "" << false << QList<int> {2};
        // One unreadable monitor drops both, even though the second is a good number, and the
        // order is empty although the main values were read.
        QTest::newRow("a monitor that is no number: the main values and the comparator stay")
            << QStringLiteral("+1.00000e+00,+2.20000e-15,+1.2x450e+03,+2.00000e+08,COMP FIELD 14") << "FETC:IMP?" << 1
            << false << true << QStringList {p, s, "", ""} << "COMP FIELD 14" << true << QList<int> {};
        QTest::newRow("a primary that is no number: nothing read")
            << QStringLiteral("garbage") << "FETC:IMP?" << 1 << false << true << QStringList {"", "", "", ""} << ""
            << true << QList<int> {};
    }
    void parse()
    {
        QFETCH(QString, reply);
        QFETCH(QString, query);
        QFETCH(int, page);
        QFETCH(bool, dcrStep);
        QFETCH(bool, compOn);
        QFETCH(QStringList, values);
        QFETCH(QList<int>, order);
        const ParsedReply parsed = ParseFetchReply(reply, query, Who(page, 1, dcrStep), compOn);
        QStringList texts;
        for (int i = 0; i < 4; ++i) {
            // Compares the taken flag separately from the text, since an empty text alone would
            // not show whether a slot was filled.
            QCOMPARE(parsed.taken[i], !values[i].isEmpty());
            texts << parsed.slot[i];
        }
        QCOMPARE(texts, values);
        QTEST(parsed.comparator, "comparator");
        QTEST(parsed.bad, "bad");
        // Only the first count entries of order are compared; for FETC:MON1? that is the single
        // entry 2.
        QCOMPARE(QList<int>(parsed.order, parsed.order + parsed.count), order);
    }
};

// No widget is created here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(ReadingContextTest)
#include "tst_readingcontext.moc"
