// The list run's rules: what each step sends (only what differs from the step
// above, DCR alone), the texts its result row opens with, the Start checks, the
// order of steps and loops after each reply, and the controls of each run state.
#include "listtest/core/ListRunner.h"
#include "listtest/core/StepTable.h"

#include <QtTest>

namespace {
// A step as "function|freqType|freq|levelType|level|mon1|mon2|nominal|unit".
void WriteStep(StepTable& t, int row, const QString& cells)
{
    // Empty parts are kept by split, so in "DCR||||||||" the missing cells still hold their places
    // and a later field cannot slide into an earlier column. value() gives an empty string past
    // the end, so a shorter text is also accepted.
    const QStringList f = cells.split(QLatin1Char('|'));
    // The order here must match the first seven fields of the step text, and the loop below counts
    // to 7 by hand, so a new column has to be added in both places.
    const int cols[] = {StepCol::Function, StepCol::FreqType, StepCol::Freq, StepCol::LevelType, StepCol::Level,
                        StepCol::Mon1, StepCol::Mon2};
    for (int i = 0; i < 7; ++i)
        t.SetCell(cols[i], row, f.value(i));
    // The nominal is a whole number of ten-thousandths: 15000 stands for 1.5 and 2500 for 0.25,
    // with the unit index held apart. toInt() makes an empty field 0, which gives a DCR step of
    // bare separators nominal 0 and unit 0.
    t.StepNominal[row] = f.value(7).toInt();
    t.StepNomUnit[row] = f.value(8).toInt();
}

// Builds a table with steps[i] in row i + 1, since step rows count from 1. The caller owns the
// returned table; the tests here put it in a unique_ptr at once. One row is inserted even for an
// empty list, so a table without steps has to be made with a plain new StepTable, as start() does.
StepTable* TableOf(const QStringList& steps)
{
    auto* t = new StepTable;
    t->InsertGridRow(1);
    for (int i = 1; i < steps.size(); ++i)
        t->InsertGridRow(t->RowCount());
    for (int i = 0; i < steps.size(); ++i)
        WriteStep(*t, i + 1, steps[i]);
    return t;
}

// One line of text per exchange, in sending order, so comparing two lists checks the order of the
// commands as well as their words and the expected read-back.
QStringList Lines(const StepProgram& p)
{
    QStringList out;
    for (const SettingExchange& e : p.exchanges)
        out << e.setting + QStringLiteral(" / ") + e.query + QStringLiteral(" / ") + e.expected;
    return out;
}

// The usual row above the step under test: 1 kHz, 1 V, both monitors OFF and no nominal. A test
// step that repeats it with one cell changed shows what that cell alone sends.
const QString kDefault = QStringLiteral("Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|0|0");
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Every test that needs a table builds its own, so none depends on what another left
// behind.
class ListRunTest : public QObject {
    Q_OBJECT

private slots:
    void program_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lines"); // of the last step
        QTest::addColumn<bool>("settle");
        // With no step above, all five settings go out, in the order function, monitors,
        // frequency, level. The read-back is expected without the multiplier: "1.000k" is sent and
        // "1.000" comes back. The voltage is set with LEV:VOLT but asked for with VOLT?.
        QTest::newRow("first step sends everything") << QStringList {kDefault}
            << QStringList {"FUNC Cs-Rs / FUNC? / Cs-Rs", "FUNC:MON1 OFF / FUNC:MON1? / OFF",
                            "FUNC:MON2 OFF / FUNC:MON2? / OFF", "FREQ 1.000k / FREQ? / 1.000",
                            "LEV:VOLT 1.00 / VOLT? / 1.00"}
            << true;
        // Nothing is sent, yet settle stays true: the wait does not depend on whether a setting
        // changed.
        QTest::newRow("identical step sends nothing") << QStringList {kDefault, kDefault} << QStringList {} << true;
        // The command keeps the cell's own unit, 0.500k, while the read-back is expected in hertz,
        // 500.0. Comparing the reply with the sent digits would reject a correct setting.
        QTest::newRow("only the frequency differs") << QStringList {kDefault, "Cs-Rs|Freq(kHz)|0.500|Level(V)|1.00|OFF|OFF|0|0"}
            << QStringList {"FREQ 0.500k / FREQ? / 500.0"} << true;
        QTest::newRow("50 Hz") << QStringList {kDefault, "Cs-Rs|Freq(Hz)|50.00|Level(V)|1.00|OFF|OFF|0|0"}
            << QStringList {"FREQ 50.00 / FREQ? / 50.00"} << true;
        // Both cells read 100.0, so a comparison of the Freq cell alone would find no change and
        // leave the instrument at 100 Hz for a 100 kHz step.
        QTest::newRow("FreqType alone differs") << QStringList {"Cs-Rs|Freq(Hz)|100.0|Level(V)|1.00|OFF|OFF|0|0",
                                                               "Cs-Rs|Freq(kHz)|100.0|Level(V)|1.00|OFF|OFF|0|0"}
            << QStringList {"FREQ 100.0k / FREQ? / 100.0"} << true;
        // 0.01 V goes out as 10.00m and is read back as 10.00, so here the command and the reply
        // share the same digits.
        QTest::newRow("level 0.01 V") << QStringList {kDefault, "Cs-Rs|Freq(kHz)|1.000|Level(V)|0.01|OFF|OFF|0|0"}
            << QStringList {"LEV:VOLT 10.00m / VOLT? / 10.00"} << true;
        // 0.50 V is sent in volts but read back in millivolts as 500.0. The command and the
        // expected reply therefore do not change scale at the same level and have to be formatted
        // separately.
        QTest::newRow("level 0.5 V") << QStringList {kDefault, "Cs-Rs|Freq(kHz)|1.000|Level(V)|0.50|OFF|OFF|0|0"}
            << QStringList {"LEV:VOLT 0.50 / VOLT? / 500.0"} << true;
        QTest::newRow("level 2 V") << QStringList {kDefault, "Cs-Rs|Freq(kHz)|1.000|Level(V)|2.00|OFF|OFF|0|0"}
            << QStringList {"LEV:VOLT 2.00 / VOLT? / 2.00"} << true;
        // A current level has its own command and its own query, LEV:CURR?, unlike the short VOLT?
        // of a voltage. The cell is in mA, so 2.00 is sent as 2.00m.
        QTest::newRow("current level") << QStringList {kDefault, "Cs-Rs|Freq(kHz)|1.000|Level(mA)|2.00|OFF|OFF|0|0"}
            << QStringList {"LEV:CURR 2.00m / LEV:CURR? / 2.00"} << true;
        // Table words and instrument words differ: Z_theta_d becomes Z-thd and REL becomes PER.
        // The nominal stays unsent even with REL, because value and unit are both 0 as in the row
        // above.
        QTest::newRow("Z_theta_d and REL") << QStringList {kDefault, "Z_theta_d|Freq(kHz)|1.000|Level(V)|1.00|OFF|REL|0|0"}
            << QStringList {"FUNC Z-thd / FUNC? / Z-thd", "FUNC:MON2 PER / FUNC:MON2? / PER"} << true;
        QTest::newRow("Z_theta_r") << QStringList {kDefault, "Z_theta_r|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|0|0"}
            << QStringList {"FUNC Z-thr / FUNC? / Z-thr"} << true;
        // The expected lines belong to the second step, so Theta_r and Vac of the row above do not
        // appear; both monitors differ from them and both are sent.
        QTest::newRow("monitor words") << QStringList {kDefault, "Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|Theta_r|Vac|0|0",
                                                      "Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|Iac|Theta_d|0|0"}
            << QStringList {"FUNC:MON1 IAC / FUNC:MON1? / IAC", "FUNC:MON2 THD / FUNC:MON2? / THD"} << true;
        QTest::newRow("monitor sent as it is") << QStringList {kDefault, "Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|Z|Y|0|0"}
            << QStringList {"FUNC:MON1 Z / FUNC:MON1? / Z", "FUNC:MON2 Y / FUNC:MON2? / Y"} << true;
        // The blank step also has nominal 0 in unit 0, so turning ABS on does not by itself send a
        // nominal.
        QTest::newRow("ABS with nominal 0 in the first unit sends none")
            << QStringList {"Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|ABS|OFF|0|0"}
            << QStringList {"FUNC Cs-Rs / FUNC? / Cs-Rs", "FUNC:MON1 ABS / FUNC:MON1? / ABS",
                            "FUNC:MON2 OFF / FUNC:MON2? / OFF", "FREQ 1.000k / FREQ? / 1.000",
                            "LEV:VOLT 1.00 / VOLT? / 1.00"}
            << true;
        // 15000 is 1.5 and unit 2 is mega for this function, so 1.5 M goes out as 1500.00k. ABS
        // stands in both rows, which leaves the nominal as the one difference.
        QTest::newRow("nominal 1.5 Mohm") << QStringList {"Z-Q|Freq(kHz)|1.000|Level(V)|1.00|ABS|OFF|0|0",
                                                         "Z-Q|Freq(kHz)|1.000|Level(V)|1.00|ABS|OFF|15000|2"}
            << QStringList {"COMP:TOL:NOM 1500.00k / COMP:TOL:NOM? / 1500.00k"} << true;
        // The monitor goes out before the nominal that it makes necessary. ABS or REL in either
        // monitor is enough: here it is the second, in the rows for Z-Q the first.
        QTest::newRow("nominal 2 in the impedance family's unit 2") << QStringList {"R-X|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|0|0",
                                                         "R-X|Freq(kHz)|1.000|Level(V)|1.00|OFF|REL|20000|2"}
            << QStringList {"FUNC:MON2 PER / FUNC:MON2? / PER", "COMP:TOL:NOM 2000.00k / COMP:TOL:NOM? / 2000.00k"}
            << true;
        // 2500 is 0.25 and unit 3 is kilo for an inductance, so 250 H is sent without a suffix and
        // with three decimals.
        QTest::newRow("nominal 0.25 kH") << QStringList {"Ls-Q|Freq(kHz)|1.000|Level(V)|1.00|REL|OFF|0|0",
                                                        "Ls-Q|Freq(kHz)|1.000|Level(V)|1.00|REL|OFF|2500|3"}
            << QStringList {"COMP:TOL:NOM 250.000 / COMP:TOL:NOM? / 250.000"} << true;
        QTest::newRow("nominal 0.5 nF") << QStringList {"Cs-D|Freq(kHz)|1.000|Level(V)|1.00|OFF|ABS|0|0",
                                                       "Cs-D|Freq(kHz)|1.000|Level(V)|1.00|OFF|ABS|5000|1"}
            << QStringList {"COMP:TOL:NOM 0.50000n / COMP:TOL:NOM? / 0.50000n"} << true;
        // The number 5000 is the same in both rows, so the unit index must be compared too. Unit 2
        // is micro here but mega for Z-Q: the index has a meaning only together with the step's
        // function.
        QTest::newRow("nominal unit alone differs") << QStringList {"Cs-D|Freq(kHz)|1.000|Level(V)|1.00|OFF|ABS|5000|1",
                                                       "Cs-D|Freq(kHz)|1.000|Level(V)|1.00|OFF|ABS|5000|2"}
            << QStringList {"COMP:TOL:NOM 0.50000u / COMP:TOL:NOM? / 0.50000u"} << true;
        // The nominal and its unit both differ from the row above, but with OFF and Z as monitors
        // no COMP:TOL:NOM line is sent.
        QTest::newRow("nominal without ABS or REL is not sent") << QStringList {kDefault, "Cs-D|Freq(kHz)|1.000|Level(V)|1.00|OFF|Z|5000|1"}
            << QStringList {"FUNC Cs-D / FUNC? / Cs-D", "FUNC:MON2 Z / FUNC:MON2? / Z"} << true;
        // The frequency, level and monitor cells differ from the row above as well, yet a DCR step
        // sends its function alone and asks for no settle time.
        QTest::newRow("DCR step") << QStringList {kDefault, "DCR||||||||"}
            << QStringList {"FUNC DCR / FUNC? / DCR"} << false;
        // Unlike other functions, DCR is sent again even when the row above already has it, so the
        // list of a DCR step is not empty.
        QTest::newRow("DCR after DCR") << QStringList {"DCR||||||||", "DCR||||||||"}
            << QStringList {"FUNC DCR / FUNC? / DCR"} << false;
        // The comparison is with the cells of the row above, not with what the instrument was last
        // told. This DCR row has empty cells, so all five settings differ; one that still held
        // kDefault's cells would leave just the function to send.
        QTest::newRow("after DCR compares with the DCR row") << QStringList {"DCR||||||||", kDefault}
            << QStringList {"FUNC Cs-Rs / FUNC? / Cs-Rs", "FUNC:MON1 OFF / FUNC:MON1? / OFF",
                            "FUNC:MON2 OFF / FUNC:MON2? / OFF", "FREQ 1.000k / FREQ? / 1.000",
                            "LEV:VOLT 1.00 / VOLT? / 1.00"}
            << true;
    }
    void program()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lines);
        QFETCH(bool, settle);
        std::unique_ptr<StepTable> t(TableOf(steps));
        // Rows count from 1, so the number of steps is also the row of the last one.
        const StepProgram p = ProgramOfStep(*t, static_cast<int>(steps.size()));
        QCOMPARE(Lines(p), lines);
        QCOMPARE(p.settle, settle);
    }

    // Every loop's first step compares with the blank step, not with the last step.
    void firstStepOfEveryLoopSendsEverything()
    {
        // Both rows are equal on purpose: measured against the last step the first would send 0
        // settings, against the blank step it sends 5. The call takes a step number and no loop,
        // so the answer is the same in every loop.
        std::unique_ptr<StepTable> t(TableOf({kDefault, kDefault}));
        QCOMPARE(ProgramOfStep(*t, 1).exchanges.size(), 5);
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("kHz and V") << kDefault << QStringList {"Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V"};
        QTest::newRow("Hz and mA") << "Lp-Q|Freq(Hz)|50.00|Level(mA)|2.00|Z|D|0|0"
                                   << QStringList {"Lp-Q", "Z", "D", "50.00 Hz", "2.00 mA"};
        // An unused frequency or level leaves its text wholly empty, with no unit standing alone
        // in the result row.
        QTest::newRow("DCR leaves frequency and level empty") << "DCR|||||OFF|OFF|0|0"
                                                              << QStringList {"DCR", "OFF", "OFF", "", ""};
        // The cell is passed on as typed with its unit added. Rejecting text that is no number is
        // left to the Start check, DecideListStart.
        QTest::newRow("frequency no number") << "Cs-Rs|Freq(kHz)|x|Level(V)|1.00|OFF|OFF|0|0"
                                             << QStringList {"Cs-Rs", "OFF", "OFF", "x kHz", "1.00 V"};
    }
    void rowTexts()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, texts);
        std::unique_ptr<StepTable> t(TableOf({step}));
        const StepRunTexts r = RunTextsOfStep(*t, 1);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // arguments of the macro.
        QCOMPARE((QStringList {r.function, r.mon1, r.mon2, r.freq, r.level}), texts);
    }

    // Opening and filling result rows as the run does: the verdict only where the step has limits.
    void resultRows()
    {
        std::unique_ptr<StepTable> t(TableOf({kDefault, "DCR|||||OFF|OFF|0|0"}));
        // The limits are in nF while the reading below comes in pF: 15000.0 pF is 15 nF, which
        // lies within 10 to 20 and gives PASS. Compared as bare numbers, 15000 would be far above
        // 20.
        t->SetCell(StepCol::PrimaryUnit, 1, QStringLiteral("nF"));
        t->SetCell(StepCol::PrimaryLow, 1, QStringLiteral("10"));
        t->SetCell(StepCol::PrimaryHigh, 1, QStringLiteral("20"));
        t->SetCell(StepCol::LimitType, 2, QStringLiteral("OFF"));
        ListResultTable r;
        // A row is opened first with the loop, the step and the setting texts; the readings and
        // the verdict are filled in afterwards by RecordStepResult.
        OpenResultRow(r, *t, 1, 1, 1);
        RecordStepResult(r, *t, 1, 1, QStringLiteral(" 15000.0 pF"), QStringLiteral(" 1.00000 kohm"),
                         QStringLiteral(" 1.0000 ohm"), QStringLiteral(" 0.0100"));
        OpenResultRow(r, *t, 2, 1, 2);
        // Absent readings are passed as empty strings and leave their cells empty. With LimitType
        // OFF the verdict cell stays empty too, rather than reading PASS.
        RecordStepResult(r, *t, 2, 2, QStringLiteral(" 1.50000 kohm"), QString(), QString(), QString());
        QStringList rows;
        // Results begin at row 1 and RowCount() includes row 0, so two results give a count of 3.
        for (int row = 1; row < r.RowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < ListResultTable::kColumns; ++c)
                cells << r.Cell(c, row);
            rows << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(rows, (QStringList {
                           "1|1|Cs-Rs|OFF|OFF|1.000 kHz|1.00 V| 15000.0 pF| 1.00000 kohm| 1.0000 ohm| 0.0100|PASS",
                           "1|2|DCR|OFF|OFF||| 1.50000 kohm||||"}));
    }

    void loopField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("loops");
        QTest::addColumn<bool>("warned");
        // An emptied field is put back to "1" as well as counted as 1, so the text shown and the
        // loops run agree.
        QTest::newRow("emptied reads 1") << "" << "1" << 1 << false;
        QTest::newRow("1") << "1" << "1" << 1 << false;
        QTest::newRow("1000") << "1000" << "1000" << 1000 << false;
        // A refused text stays as typed so that the user can correct it; loops is then 0 and the
        // warning is set.
        QTest::newRow("0") << "0" << "0" << 0 << true;
        QTest::newRow("1001") << "1001" << "1001" << 0 << true;
        QTest::newRow("negative") << "-3" << "-3" << 0 << true;
        QTest::newRow("no number") << "1-2" << "1-2" << 0 << true;
        QTest::newRow("decimal") << "2.5" << "2.5" << 0 << true;
    }
    void loopField()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, loops);
        QFETCH(bool, warned);
        const LoopCheck c = CheckLoopText(text);
        QCOMPARE(c.text, after);
        QCOMPARE(c.loops, loops);
        // The warning is compared letter by letter, so its leading space and its double spaces are
        // part of what is checked.
        QCOMPARE(c.warning, warned ? QStringLiteral(" ''Loop'' over  range!  1 <= Loop  <= 1000 !") : QString());
    }

    void start_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QStringList>("steps"); // empty: an empty table
        QTest::addColumn<QString>("loopText");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("loops");
        const QStringList two {kDefault, "DCR||||||||"};
        QTest::newRow("fresh run") << false << true << false << two << "3" << int(ListStart::FreshRun) << "" << 3;
        QTest::newRow("emptied loop field runs once") << false << true << false << two << "" << int(ListStart::FreshRun)
                                                      << "" << 1;
        // A loop count comes back with a fresh run alone; for every other kind in these rows it is
        // 0 and must not replace the count of a run under way.
        QTest::newRow("running ignores") << true << false << false << two << "3" << int(ListStart::Ignore) << "" << 0;
        QTest::newRow("empty table ignores") << false << true << false << QStringList {} << "3"
                                             << int(ListStart::Ignore) << "" << 0;
        QTest::newRow("loop 0 refused") << false << true << false << two << "0" << int(ListStart::Refuse)
                                        << " ''Loop'' over  range!  1 <= Loop  <= 1000 !" << 0;
        QTest::newRow("loop no number refused") << false << true << false << two << "x" << int(ListStart::Refuse)
                                                << " ''Loop'' over  range!  1 <= Loop  <= 1000 !" << 0;
        // The first two steps pass, so the message names step 3, counted from 1 as in the table.
        QTest::newRow("step without function") << false << true << false
            << QStringList {kDefault, kDefault, "|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|0|0"} << "1"
            << int(ListStart::Refuse) << " ''Step 3'' has no Function !" << 0;
        // A function text that is not in the known set is refused with the same message as an
        // empty one.
        QTest::newRow("step with an unknown function") << false << true << false
            << QStringList {"C-X|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|0|0"} << "1" << int(ListStart::Refuse)
            << " ''Step 1'' has no Function !" << 0;
        // A decimal comma does not count as a number, whatever the user's habit: 1,5 is refused
        // where 1.5 would be read.
        QTest::newRow("frequency no number") << false << true << false
            << QStringList {kDefault, "Cs-Rs|Freq(kHz)|1,5|Level(V)|1.00|OFF|OFF|0|0"} << "1"
            << int(ListStart::Refuse) << " ''Step 2'' Frequency is not a number !" << 0;
        QTest::newRow("level empty") << false << true << false
            << QStringList {"Cs-Rs|Freq(kHz)|1.000|Level(V)||OFF|OFF|0|0"} << "1" << int(ListStart::Refuse)
            << " ''Step 1'' Level is not a number !" << 0;
        QTest::newRow("DCR needs no frequency or level") << false << true << false << QStringList {"DCR||||||||"}
                                                         << "1" << int(ListStart::FreshRun) << "" << 1;
        // The loop field reads "x" here and still raises no warning: a paused run goes on with the
        // count taken at its Start, so the field is not looked at again.
        QTest::newRow("paused step measures the next") << false << false << false << two << "x"
                                                       << int(ListStart::NextStep) << "" << 0;
        QTest::newRow("paused step with its reply pending ignores") << false << false << true << two << "1"
                                                                    << int(ListStart::Ignore) << "" << 0;
    }
    void start()
    {
        QFETCH(bool, running);
        QFETCH(bool, idle);
        QFETCH(bool, pending);
        QFETCH(QStringList, steps);
        QFETCH(QString, loopText);
        QFETCH(int, kind);
        QFETCH(QString, warning);
        QFETCH(int, loops);
        std::unique_ptr<StepTable> t(steps.isEmpty() ? new StepTable : TableOf(steps));
        // Running wins over idle, and a run that is neither is paused; the rows set the two flags
        // accordingly.
        const RunPhase phase = running ? RunPhase::Running : idle ? RunPhase::Idle : RunPhase::Paused;
        const ListStart s = DecideListStart(phase, pending, *t, loopText);
        QCOMPARE(int(s.kind), kind);
        QCOMPARE(s.warning, warning);
        QCOMPARE(s.loops, loops);
    }

    // The counters over a whole run of 3 steps and 2 loops, in either mode.
    void runOrder_data()
    {
        QTest::addColumn<bool>("seq");
        QTest::newRow("Seq") << true;
        QTest::newRow("Step") << false;
    }
    void runOrder()
    {
        QFETCH(bool, seq);
        std::unique_ptr<StepTable> t(TableOf({kDefault, kDefault, kDefault}));
        bool running = false, idle = true, waiting = true;
        int step = 1, loop = 1, loops = 0, presses = 0;
        QStringList measured;
        // The run needs six passes. The limit of 50 makes counters that never reach the end fail
        // the comparison below instead of hanging the test.
        for (int guard = 0; guard < 50; ++guard) {
            if (waiting) {
                const RunPhase phase = running ? RunPhase::Running : idle ? RunPhase::Idle : RunPhase::Paused;
                const ListStart s = DecideListStart(phase, false, *t, QStringLiteral("2"));
                ++presses;
                waiting = false;
                // Counters and loop count are set on a fresh run alone. A press during a pause
                // leaves them as the last reply set them, and also leaves running false.
                if (s.kind == ListStart::FreshRun) {
                    running = true;
                    idle = false;
                    step = loop = 1;
                    loops = s.loops;
                } else {
                    QCOMPARE(int(s.kind), int(ListStart::NextStep));
                }
            }
            measured << QStringLiteral("%1.%2").arg(loop).arg(step);
            // The counters move on as soon as the reply is in, before the tick decides whether to
            // go on. After step 3 of loop 1 this gives step 1 of loop 2; after step 3 of loop 2 it
            // gives End.
            const ListAfterReply a = AfterListReply(step, t->StepCount(), loop, loops);
            if (a.next == ListAfterReply::End) {
                running = false;
                idle = true;
                break;
            }
            step = a.step;
            loop = a.loop;
            // A step measured from the pause runs with TestRunning clear: its tick does nothing.
            switch (ListTickAction(seq, running)) {
            case ListTick::RunStep: break;
            case ListTick::Pause: running = false; waiting = true; break;
            case ListTick::Nothing: waiting = true; break;
            }
        }
        QCOMPARE(measured, (QStringList {"1.1", "1.2", "1.3", "2.1", "2.2", "2.3"}));
        // In "Seq" the first press carries the whole run. In "Step" the first measurement ends in
        // Pause and the later ones in Nothing, and both wait for a press, so 3 steps times 2 loops
        // take 6.
        QCOMPARE(presses, seq ? 1 : 6);
        QVERIFY(idle);
    }

    void afterReply_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("loop");
        QTest::addColumn<int>("loops");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("nextStep");
        QTest::addColumn<int>("nextLoop");
        QTest::newRow("next step") << 1 << 3 << 1 << 2 << int(ListAfterReply::NextStep) << 2 << 1;
        QTest::newRow("next loop") << 3 << 3 << 1 << 2 << int(ListAfterReply::NextLoop) << 1 << 2;
        // The end leaves both counters on the last step and loop instead of moving them past it.
        QTest::newRow("end") << 3 << 3 << 2 << 2 << int(ListAfterReply::End) << 3 << 2;
        QTest::newRow("one step, three loops") << 1 << 1 << 2 << 3 << int(ListAfterReply::NextLoop) << 1 << 3;
        // Loop 5 of 2 must end the run, so the test for the last loop has to be "at or past", not
        // "equal".
        QTest::newRow("past the last loop still ends") << 3 << 3 << 5 << 2 << int(ListAfterReply::End) << 3 << 5;
    }
    void afterReply()
    {
        QFETCH(int, step);
        QFETCH(int, steps);
        QFETCH(int, loop);
        QFETCH(int, loops);
        QFETCH(int, next);
        QFETCH(int, nextStep);
        QFETCH(int, nextLoop);
        const ListAfterReply a = AfterListReply(step, steps, loop, loops);
        QCOMPARE(int(a.next), next);
        QCOMPARE(a.step, nextStep);
        QCOMPARE(a.loop, nextLoop);
    }

    void alcAndTick()
    {
        // The second argument is the number of extra triggers already made: 0 and 1 allow another,
        // 2 does not. With the ordinary trigger that makes three in all.
        QVERIFY(AlcExtraTrigger(true, 0));
        QVERIFY(AlcExtraTrigger(true, 1));
        QVERIFY(!AlcExtraTrigger(true, 2));
        QVERIFY(!AlcExtraTrigger(false, 0));
        QCOMPARE(ListTickAction(true, true), ListTick::RunStep);
        QCOMPARE(ListTickAction(false, true), ListTick::Pause);
        QCOMPARE(ListTickAction(true, false), ListTick::Nothing);
        QCOMPARE(ListTickAction(false, false), ListTick::Nothing);
        QCOMPARE(ListSelectionRgb(true), 0xFF0000u);
        QCOMPARE(ListSelectionRgb(false), 0x00FFFFu);
    }

    void runStates_data()
    {
        QTest::addColumn<RunState>("state");
        // Neighbouring literals join into one text of nine marks, one per control in the order of
        // the names checked below: "1" is enabled, "-" is disabled.
        QTest::addColumn<QString>("enabled"); // setup group x5, Start, Terminate, the two tabs
        QTest::addColumn<bool>("resets");
        QTest::newRow("Default") << RunState::Default << "11111" "1" "-" "11" << true;
        QTest::newRow("Start") << RunState::Start << "-----" "-" "1" "--" << false;
        QTest::newRow("Terminate") << RunState::Terminate << "11111" "1" "-" "11" << false;
        QTest::newRow("OK") << RunState::Ok << "11111" "1" "-" "11" << false;
        // Between steps both Start and Terminate are enabled, for the next step or for giving up,
        // while the setup group and the tabs stay locked because the run is not over.
        QTest::newRow("Step") << RunState::Step << "-----" "1" "1" "--" << false;
    }
    void runStates()
    {
        QFETCH(RunState, state);
        QFETCH(QString, enabled);
        QFETCH(bool, resets);
        const QList<ControlEnable> controls = ListRunControls(state);
        QString got;
        QStringList names;
        for (const ControlEnable& c : controls) {
            got += c.enabled ? QLatin1Char('1') : QLatin1Char('-');
            names << c.name;
        }
        QCOMPARE(got, enabled);
        if (!controls.isEmpty())
            QCOMPARE(names, (QStringList {"TestModeGroup", "MeasLoopGroup", "MeasDispBtn", "ListMeasResultSaveBtn",
                                          "ListMeasResultRemoveBtn", "ListMeasStartBtn", "ListMeasTerminateBtn",
                                          "ListSetupPan", "SweepGraphPan"}));
        QCOMPARE(ListRunStateResets(state), resets);
    }
};

// The tests need no window, so this main makes an application object without a GUI. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ListRunTest)
#include "tst_listrun.moc"
