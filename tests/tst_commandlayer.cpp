// The command layer of the instrument core against the simulated instrument:
// what goes over the line, in which form, with which pauses, and what comes
// back. No window and no sleeping: the recording waiter sees every pause.
#include "link/core/SettleWait.h"
#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"
#include "platform/core/SerialLink.h"
#include "sim/CoreFixture.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using Action = SimInstrument::Action;
using Pauses = QList<int>;

// Drives the instrument core through a fixture that pairs it with a simulated instrument. A test
// sets up polling, page or panel state, sends through SendCommand or SetAndVerify, then compares
// two records: f->Sent(), the lines that went out, and f->pauses, the waits in milliseconds in the
// order they were asked for. Functions ending in _data supply the rows for the test of the same
// name. No state carries over, since init builds a new fixture for each row and cleanup destroys
// it.
class CommandLayerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and again before each data row; if the QVERIFY fails,
    // the test body is skipped. Tests that leave the baud rate alone see the pauses of index 5,
    // which is 115200.
    void init()
    {
        f = std::make_unique<CoreFixture>();
        QVERIFY(f->OpenPort(5));
    }
    void cleanup() { f.reset(); }

    void emptyCommandWritesNothing()
    {
        (*f)->ResumePolling();
        (*f)->SendCommand(QString());
        QVERIFY((*f)->Polling());
        QVERIFY(f->sim->WaitTaken(0, 1000));
        QCOMPARE(f->Sent(), QStringList());
        QCOMPARE(f->pauses, Pauses());
    }

    // The poll query ends in a question mark, yet gets no pause, unlike other queries. SendCommand
    // must also leave PollReady as it found it, here false, whereas an ordinary command ends with
    // it true.
    void pollQueryNeitherPausesNorStopsTheTimer()
    {
        (*f)->ResumePolling();
        (*f)->SetPollReady(false);
        (*f)->SendCommand(QStringLiteral("FETC:IMP?"));
        QCOMPARE(f->pauses, Pauses());
        QVERIFY((*f)->Polling());
        QCOMPARE((*f)->LastCommand(), QStringLiteral("FETC:IMP?"));
        QVERIFY(f->sim->WaitFor(QStringLiteral("FETC:IMP?"), 1000));
        QCOMPARE((*f)->PollReady(), false);
    }

    // Whether a command is a query decides its pause, and the order flips with the baud rate: at
    // 115200 the setting waits longer (100 against 50), at 1200 the query does (300 against 200).
    void pauseAfterCommand_data()
    {
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("setting at 115200") << 5 << "TRIG" << 100;
        QTest::newRow("query at 115200") << 5 << "*IDN?" << 50;
        QTest::newRow("setting at 1200") << 1 << "TRIG" << 200;
        QTest::newRow("query at 1200") << 1 << "*IDN?" << 300;
    }
    void pauseAfterCommand()
    {
        QFETCH(int, baudIndex);
        QFETCH(QString, command);
        QFETCH(int, pauseMs);
        (*f)->SetSelectedBaud(baudIndex);
        (*f)->ResumePolling();
        (*f)->SendCommand(command);
        QCOMPARE(f->pauses, Pauses {pauseMs});
        QCOMPARE(f->Sent(), QStringList {command});
        QVERIFY2((*f)->Polling(), "the poll timer runs again after the command");
        QVERIFY((*f)->PollReady());
    }

    void verifyBusyKeepsTheTimerStopped()
    {
        // The poll turned on again inside a verified setting: the resends take
        // it off and leave it off until the exchange ends.
        (*f)->ResumePolling();
        f->sim->Always(QStringLiteral("FUNC?"), Action::Reply, QStringLiteral("Cs-Rs"));
        const auto record = RecordingWaiter(f->pauses, *f->sim, *(*f)->LCRCom());
        // One entry for each pause. Entries 0 and 1 belong to the first exchange (query pause,
        // read-back wait), those from 2 on to the resends.
        QList<bool> polling;
        (*f)->SetWaiter([&](int ms) {
            if (polling.isEmpty())
                (*f)->ResumePolling();
            polling << (*f)->Polling();
            record(ms);
        });
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        // More than three entries means that at least one full resend was seen. With too few, the
        // mid(2) check below could pass on an empty list.
        QVERIFY(polling.size() > 3);
        QCOMPARE(polling.first(), true);
        // Entry 1 is left unchecked, because polling switched on during the first pause may run
        // until the first resend stops it.
        QVERIFY(!polling.mid(2).contains(true));
        QVERIFY((*f)->Polling());
    }

    void bytesWaitingBeforeAWriteAreDiscarded()
    {
        // If the write did not empty the input first, ReadReply would return this text ahead of
        // the identification.
        f->sim->Inject("+9.99999e+09,stale\n");
        (*f)->SendCommand(QStringLiteral("*IDN?"));
        QCOMPARE((*f)->ReadReply(), QStringLiteral("KRT-3190,1.02,SN000001,"));
    }

    // ReadReply does not report a short reply: nothing received gives an empty string, a reply
    // broken off gives the part that came. Callers have to judge completeness themselves.
    void readReplyReturnsWhatArrived()
    {
        QCOMPARE((*f)->ReadReply(), QString());
        f->sim->Script(QStringLiteral("*IDN?"), Action::Partial, QStringLiteral("KRT-31"));
        (*f)->SendCommand(QStringLiteral("*IDN?"));
        QCOMPARE((*f)->ReadReply(), QStringLiteral("KRT-31"));
        (*f)->SetRxBuffer(QStringLiteral("half a poll reply"));
        (*f)->ReadReply();
        QCOMPARE((*f)->RxBuffer(), QString());
    }

    // The joined line ends in a question mark and so gets the query pause of 50, not the setting
    // pause of 100. A single write shows that the first read-back matched.
    void settingAndQueryShareOneLine()
    {
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(f->Sent(), QStringList {QStringLiteral("FUNC Cs-D;:FUNC?")});
        // query pause, then the read-back wait
        QCOMPARE(f->pauses, (Pauses {50, 100}));
    }

    // The first and last pauses are the ordinary ones for a setting and a query at that baud rate.
    // The long wait between them doubles from 400 to 800 at 1200.
    void separateQueriesGoOnTheirOwnLineAfterTheLongWait_data()
    {
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<Pauses>("pauses");
        QTest::newRow("115200: setting pause, long wait, query pause") << 5 << Pauses {100, 400, 50};
        QTest::newRow("1200: setting pause, long wait, query pause") << 1 << Pauses {200, 800, 300};
    }
    void separateQueriesGoOnTheirOwnLineAfterTheLongWait()
    {
        QFETCH(int, baudIndex);
        QFETCH(Pauses, pauses);
        (*f)->SetSelectedBaud(baudIndex);
        f->sim->Set(QStringLiteral("SYST:SHAK"), QStringLiteral("off")); // lower case still matches
        (*f)->SetAndVerify(QStringLiteral("SYST:SHAK OFF"), QStringLiteral("SYST:SHAK?"), QStringLiteral("OFF"));
        QCOMPARE(f->Sent(), (QStringList {QStringLiteral("SYST:SHAK OFF"), QStringLiteral("SYST:SHAK?")}));
        QCOMPARE(f->pauses, pauses);
    }

    // One write plus four resends is the limit. At 115200 that adds up to 150 + 4 * 250 = 1150 ms
    // of waiting, after which SetAndVerify gives up without raising and puts the poll state back.
    void aSettingThatNeverMatchesIsWrittenFiveTimes()
    {
        f->sim->Always(QStringLiteral("FUNC?"), Action::Reply, QStringLiteral("Ls-Q"));
        (*f)->ResumePolling();
        (*f)->SetPollReady(true); // no poll reply outstanding: nothing to drain
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(f->Sent(), QStringList(5, QStringLiteral("FUNC Cs-D;:FUNC?")));
        // first exchange: query pause + 100; each resend: query pause + resend wait
        QCOMPARE(f->pauses, (Pauses {50, 100, 50, 200, 50, 200, 50, 200, 50, 200}));
        QVERIFY((*f)->Polling());
        QVERIFY((*f)->PollReady());
        QVERIFY(!(*f)->VerifyBusy());
    }

    // SetAndVerify restores the state it found instead of switching polling on, so a caller that
    // stopped the timer finds it still stopped.
    void timerStoppedBeforeStaysStopped()
    {
        (*f)->SetPollReady(false);
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QVERIFY(!(*f)->Polling());
        QVERIFY(!(*f)->PollReady());
    }

    // The frequency setting waits the settle time of the reading it belongs to
    // between the query pause and the read-back wait.
    void frequencySettingWaitsTheSettleTime_data()
    {
        // The expected waits are averages * time per measurement + delay: 695 for the panel, 1340
        // for the list step and 725 for the sweep point.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("settleMs");
        // panel: 1 kHz at MED, three averages, 20 ms trigger delay
        QTest::newRow("panel: the panel's frequency, speed, averaging and delay") << 1 << 3 * 225 + 20;
        // list tab: the step's 60 Hz at MED (the run speed)
        QTest::newRow("list tab: the step's frequency at MED") << 7 << 3 * 440 + 20;
        // sweep tab: the point's 10 kHz at MED
        QTest::newRow("sweep tab: the point's frequency at MED") << 9 << 3 * 235 + 20;
    }
    // All three frequency sources are filled in for each row, so the page alone decides which one
    // counts. The tab pages keep the panel speed at 1, SLOW. With the panel's values they would
    // wait 3 * 580 + 20 = 1760, so their rows also show that the tabs use MED whatever the panel
    // says.
    void frequencySettingWaitsTheSettleTime()
    {
        QFETCH(int, page);
        QFETCH(int, settleMs);
        (*f)->SetCurrentPage(page);
        (*f)->SetSetting(&PanelSettings::TestFreq, 100000);
        (*f)->SetSetting(&PanelSettings::MeasSpeed, 1);
        if (page == 1)
            (*f)->SetSetting(&PanelSettings::MeasSpeed, 2);
        (*f)->SetSetting(&PanelSettings::AvgCount, 3);
        (*f)->SetSetting(&PanelSettings::TrigDelay, 20);
        (*f)->ListSetupTable()->SetCell(1, 1, QStringLiteral("Cs-Rs"));
        (*f)->ListSetupTable()->SetCell(2, 1, QStringLiteral("Freq(Hz)"));
        (*f)->ListSetupTable()->SetCell(3, 1, QStringLiteral("60"));
        (*f)->SweepResults()->SetCell(2, 1, QStringLiteral("10"));
        (*f)->SetAndVerify(QStringLiteral("FREQ 1000"), QStringLiteral("FREQ?"), QStringLiteral("1.000"));
        QCOMPARE(f->Sent(), QStringList {QStringLiteral("FREQ 1000;:FREQ?")});
        QCOMPARE(f->pauses, (Pauses {50, settleMs, 100}));
    }

    void levelReadBackLengthRules_data()
    {
        QTest::addColumn<int>("alcOn");
        QTest::addColumn<int>("writes");
        QTest::newRow("ALC off: a 10-character reply stays unconverted after a resend") << 0 << 5;
        QTest::newRow("ALC on: a 10-character reply is converted after a resend") << 1 << 2;
    }
    void levelReadBackLengthRules()
    {
        QFETCH(int, alcOn);
        QFETCH(int, writes);
        (*f)->SetSetting(&PanelSettings::ALCOn, alcOn);
        f->sim->Always(QStringLiteral("VOLT?"), Action::Reply, QStringLiteral("+1.000e+00"));
        // The scripted answer comes before the standing one. It neither matches nor ends the
        // exchange, so a resend follows and the 10-character reply is judged by the rules for
        // resends.
        f->sim->Script(QStringLiteral("VOLT?"), Action::Reply, QStringLiteral("garbage")); // first answer
        (*f)->SetAndVerify(QStringLiteral("VOLT 1"), QStringLiteral("VOLT?"), QStringLiteral("1.00"));
        // With ALC on, the second reply becomes 1.00 and matches after 2 writes. With ALC off, the
        // raw text never equals 1.00 and all 5 writes are used up.
        QCOMPARE(f->sim->Count(QStringLiteral("VOLT 1;:VOLT?")), writes);
    }

    // A conversion error ends the exchange at once: one write, no resends, one CommandError. The
    // exception stays inside SetAndVerify, and the busy flag and poll state end up as after a
    // normal exchange.
    void aReadBackThatIsNoNumberIsReportedOnceAndPollingGoesOn()
    {
        QSignalSpy errors(&f->core, &InstrumentCore::CommandError);
        f->sim->Always(QStringLiteral("FREQ?"), Action::Reply, QStringLiteral("+1.0x000e+03"));
        (*f)->ResumePolling();
        (*f)->SetPollReady(true);
        (*f)->SetAndVerify(QStringLiteral("FREQ 1000"), QStringLiteral("FREQ?"), QStringLiteral("1.000"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(f->Sent(), QStringList {QStringLiteral("FREQ 1000;:FREQ?")});
        QVERIFY(!(*f)->VerifyBusy());
        QVERIFY((*f)->Polling());
        QVERIFY((*f)->PollReady());
    }

    // The count goes from 1 to 6 because a closed port does not cut SetAndVerify short: its five
    // writes each report. SendCommand leaves polling stopped in this case.
    void aClosedPortReportsOffLineForEveryWrite()
    {
        QSignalSpy offLine(&f->core, &InstrumentCore::SendOffLine);
        (*f)->LCRCom()->Close();
        (*f)->ResumePolling();
        (*f)->SendCommand(QStringLiteral("TRIG"));
        QCOMPARE(offLine.size(), 1);
        QVERIFY(!(*f)->Polling());
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(offLine.size(), 6);
        QCOMPARE(f->Sent(), QStringList());
    }

    // A late poll reply could be read as the answer to FUNC?, so SetAndVerify first waits in steps
    // of 100 until a step brings nothing.
    void drainWaitsForAnOutstandingPollReply()
    {
        (*f)->ResumePolling();
        (*f)->SetPollReady(false); // a poll reply may still come
        f->sim->Inject("+1.00000e+00,+2.00000e+00\n");
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(f->Sent(), QStringList {QStringLiteral("FUNC Cs-D;:FUNC?")});
        // drained: one wait with the late reply, one without; then the exchange
        QCOMPARE(f->pauses, (Pauses {100, 100, 50, 100}));
        QVERIFY((*f)->Polling());
    }

    // ---- The settle wait ----
    void settleTable_data()
    {
        // Hundredths of a hertz, so 999999 is 9999.99 Hz. Whole numbers let a row sit exactly one
        // count below a band edge.
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ms");
        QTest::newRow("1 kHz SLOW") << 100000 << 1 << 580;
        // A band includes its lower edge: 1000000 is in the top band, 999999 in the next one. The
        // times do not fall steadily with frequency, since MED takes 235 here but 225 at 120 Hz.
        QTest::newRow("exactly 10 kHz is the top band, MED") << 1000000 << 2 << 235;
        QTest::newRow("200 kHz FAST") << 20000000 << 3 << 67;
        QTest::newRow("9999.99 Hz is the second band") << 999999 << 3 << 160;
        QTest::newRow("120 Hz MED") << 12000 << 2 << 225;
        QTest::newRow("100 Hz MED") << 10000 << 2 << 260;
        QTest::newRow("119.99 Hz FAST") << 11999 << 3 << 180;
        QTest::newRow("50 Hz MED") << 5000 << 2 << 440;
        QTest::newRow("10 Hz SLOW") << 1000 << 1 << 820;
        // Outside the bands, or with an unknown speed code, the time is 0 and not an error.
        QTest::newRow("below 10 Hz: no band") << 999 << 1 << 0;
        QTest::newRow("250 kHz: no band") << 25000000 << 1 << 0;
        QTest::newRow("speed code 4") << 100000 << 4 << 0;
        QTest::newRow("speed code 0") << 100000 << 0 << 0;
    }
    void settleTable()
    {
        QFETCH(int, freq);
        QFETCH(int, speed);
        QTEST(SettleTimePerMeasurement(freq, speed), "ms");
    }

    void settleWaitOfPanelAndListStep_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("avg");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("ms");
        QTest::newRow("panel 1 kHz SLOW, averaging 4") << 1 << ""
                                                       << "" << 4 << 0 << 2320;
        // A nonzero delay makes the test body pick 25000000, which is 250 kHz. No band covers it,
        // so the wait is 1 * 0 + 30 = 30.
        QTest::newRow("panel 250 kHz waits the delay only") << 1 << ""
                                                            << "" << 1 << 30 << 30;
        // The unit cell scales the value cell. The panel speed is SLOW in this test, so 225
        // instead of 580 shows that the list step is timed at MED.
        QTest::newRow("list step 1.000 kHz at MED") << 7 << "Freq(kHz)"
                                                    << "1.000" << 1 << 0 << 225;
        QTest::newRow("list step 50 Hz at MED") << 7 << "Freq(Hz)"
                                                << "50" << 1 << 0 << 440;
    }
    void settleWaitOfPanelAndListStep()
    {
        QFETCH(int, page);
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QFETCH(int, avg);
        QFETCH(int, delay);
        QFETCH(int, ms);
        (*f)->SetCurrentPage(page);
        (*f)->SetSetting(&PanelSettings::TestFreq, delay ? 25000000 : 100000);
        (*f)->SetSetting(&PanelSettings::MeasSpeed, 1);
        (*f)->SetSetting(&PanelSettings::AvgCount, avg);
        (*f)->SetSetting(&PanelSettings::TrigDelay, delay);
        (*f)->ListSetupTable()->SetCell(2, 1, unit);
        (*f)->ListSetupTable()->SetCell(3, 1, value);
        (*f)->WaitSettleTime();
        // A single entry: averages and delay are added up and waited in one go.
        QCOMPARE(f->pauses, Pauses {ms});
    }

    // The cell is converted before any waiting starts, so a bad one raises with no pause made, and
    // WaitSettleTime lets the exception reach its caller.
    void aFrequencyCellThatIsNoNumberRaises()
    {
        (*f)->SetCurrentPage(7);
        (*f)->ListSetupTable()->SetCell(3, 1, QStringLiteral("1.0k"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, (*f)->WaitSettleTime());
        QCOMPARE(f->pauses, Pauses());
    }

private:
    // Through f-> a test reaches the fixture's records and simulator; (*f)-> goes on through the
    // fixture's own arrow operator to the core.
    std::unique_ptr<CoreFixture> f;
};

// Runs the tests under a QCoreApplication, without a GUI. The moc file has to be included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(CommandLayerTest)
#include "tst_commandlayer.moc"
