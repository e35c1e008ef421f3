// The link against the simulated instrument: the port panel and the
// identification, the poll cycle and its recovery, line loss, run pacing, the
// settle wait, the mode switch and the tab guard.
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "common/Identity.h"
#include "platform/Grid.h"
#include "platform/Pictures.h"
#include "platform/RadioGroup.h"
#include "platform/core/SerialLink.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <cstring>
#include <ctime>

using Action = SimInstrument::Action;

namespace {
// The display form of a primary value of +1.23456e-09: a blank in the place of the sign, six
// digits, and the exponent turned into a unit prefix.
const QString kReading = QStringLiteral(" 1.23456 nF");

// MEAS DISPLAY polled continuously at FAST speed.
void StartPolling(FormFixture& f)
{
    // Page 1 is a page that is polled. Page, settings and power state are placed first and
    // ResumePolling comes last, so the first poll already finds all of them.
    f->Core()->SetCurrentPage(1);
    f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
    f->Core()->SetSetting(&PanelSettings::TrigSource, 1);
    f->Core()->SetSetting(&PanelSettings::MeasSpeed, 3);
    EditPanel(f)->PowerOn = true;
    f->Core()->SetPollInterval(100);
    // Marks the previous poll as answered, so the first query need not wait for a reply. NextFetch
    // 1 selects FETC:IMP?.
    f->Core()->SetPollReady(true);
    f->Core()->SetNextFetch(1);
    f->Core()->ResumePolling();
}

// Runs the list from step 1, its checks left out; true once the run has stopped.
bool RunListFromStepOne(FormFixture& f, int timeoutMs)
{
    // PlaceRun puts the core straight into the running phase with the list as owner, which
    // bypasses the start button. RunStep then begins step 1, and polling has to be resumed for its
    // result to be fetched.
    f->Core()->SetCurrentPage(7);
    f->Core()->PlaceRun(RunPhase::Running, &f->Core()->List(), &f->Core()->List());
    f->Core()->List().RunStep(1);
    f->Core()->ResumePolling();
    // Stopped means no longer Running, so a run paused in step mode returns true as well. False
    // means the timeout passed first.
    return FormFixture::PumpUntil([&] { return !f->Core()->Running(); }, timeoutMs);
}

// Processor time used by the process, not time on the clock. The difference over a quiet second
// shows whether something is spinning in the event loop.
double CpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Tabs as the operator clicks them.
void ClickTab(FormFixture& f, QWidget* tab)
{
    // tabBarClicked comes before the index changes, as with a real mouse press. The form tells an
    // operator's click from a change made by code through this signal, so setCurrentIndex alone
    // would not reach the guard.
    const int index = f->LCRPag()->indexOf(tab);
    emit f->LCRPag()->tabBar()->tabBarClicked(index);
    f->LCRPag()->setCurrentIndex(index);
}

// Both list tabs shown, the list setup one chosen.
void OpenListSetupTab(FormFixture& f)
{
    // The tabs have to be visible before one of them can be made current. The page number is set
    // by hand because a tab change from code leaves it alone.
    f->SetTabShown(f->ListMeasTab(), true);
    f->SetTabShown(f->ListSetupTab(), true);
    f->LCRPag()->setCurrentWidget(f->ListSetupTab());
    f->Core()->SetCurrentPage(8);
}
} // namespace

// Every test that needs the form builds its own FormFixture, so the port, the simulated
// instrument, the recorded message boxes and the recorded waits start fresh and no test depends on
// another.
class LinkTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Identification ----
    void identityReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("maxFreq");
        // The rewritten name is also the one used for the frequency lookup: KRT3120 becomes
        // KRT-3120, whose limit text is 20.
        QTest::newRow("hyphen-less first family gets its hyphen") << "KRT3120,1.02,ABC123,"
                                                                  << "KRT-3120"
                                                                  << "1.02"
                                                                  << "ABC123"
                                                                  << "20";
        // The serial number counts only when a third comma closes it. "XYZ" runs to the end of the
        // reply and is dropped, while "ABC123," above is kept.
        QTest::newRow("two commas only: no serial number") << "KRT-3150,2.00,XYZ"
                                                           << "KRT-3150"
                                                           << "2.00"
                                                           << ""
                                                           << "100";
        QTest::newRow("empty third field") << "NT4KR3190,3.1,,"
                                           << "NT4KR3190"
                                           << "3.1"
                                           << ""
                                           << "300";
        // Without its hyphen this name is left as it is and has no frequency text; the next row,
        // with the hyphen, gives 2.
        QTest::newRow("second family is not rewritten") << "KRT83105,1,2,"
                                                        << "KRT83105"
                                                        << "1"
                                                        << "2"
                                                        << "";
        QTest::newRow("2 kHz class") << "KRT-83105,1,2,"
                                     << "KRT-83105"
                                     << "1"
                                     << "2"
                                     << "2";
        // Parsing does not reject a name it does not know: all fields are still split. The empty
        // frequency text is what marks it.
        QTest::newRow("unknown model") << "ABC-1,1,2,"
                                       << "ABC-1"
                                       << "1"
                                       << "2"
                                       << "";
    }
    void identityReplies()
    {
        QFETCH(QString, reply);
        // ParseIdentity and ModelMaxFreqText work on text alone, so no form or link is needed.
        // QTEST compares directly with the named column of the current row.
        const InstrumentIdentity id = ParseIdentity(reply);
        QTEST(id.model, "model");
        QTEST(id.firmware, "firmware");
        QTEST(id.serial, "serial");
        QTEST(ModelMaxFreqText(id.model), "maxFreq");
    }

    void okIdentifiesAndShowsTheLinkStatus()
    {
        FormFixture f;
        // The identity has to be in place before connecting, because *IDN? is asked while the port
        // is being opened through the panel.
        f.sim->SetIdentity(QStringLiteral("KRT3120,1.02,ABC123,"));
        ConnectThroughPanel(f);
        QVERIFY(f->Core()->LinkOnline());
        QVERIFY(Ctl<QWidget>(f, "ComPortPanel")->isHidden());
        QVERIFY(f->MainPanel()->isEnabled());
        QCOMPARE(f->Core()->ModelName(), QStringLiteral("KRT-3120"));
        QCOMPARE(Ctl<QLabel>(f, "TypeLab")->text(), QStringLiteral("KRT-3120"));
        // The model's upper frequency, 20 for this name, is carried into both sweep end fields and
        // into the range label.
        QCOMPARE(Ctl<QLineEdit>(f, "SweepEndEdit")->text(), QStringLiteral("20"));
        QCOMPARE(Ctl<QLineEdit>(f, "SweepGraphEndEdit")->text(), QStringLiteral("20"));
        QCOMPARE(Ctl<QLabel>(f, "FreqTypeLab")->text(), QStringLiteral("  10 Hz - 20 kHz"));
        QCOMPARE(f->StatusText(),
            QStringLiteral(" Serial No: ABC123  /  FW Version: 1.02  /  Com Port: 3  /  "
                           "Baud Rate: 115200"));
        // The complete traffic in order: identification first, then three settings, each sent and
        // immediately queried back. An extra, lost or reordered command fails the comparison.
        QCOMPARE(f.sim->Texts(),
            (QStringList { "*IDN?", "SYST:SHAK OFF", "SYST:SHAK?", "SYST:CODE OFF", "SYST:CODE?", "SYST:RES fetch",
                "SYST:RES?" }));
        QVERIFY(f.boxes.boxes.empty());
    }

    // The instrument answers, but its model has no place in the tables. The link stays off line
    // and the model name stays empty, yet the port itself remains open, as the last check shows.
    void anUnknownModelKeepsTheLinkOffLine()
    {
        FormFixture f;
        f.sim->SetIdentity(QStringLiteral("ABC-1,1.0,SN1,"));
        ConnectThroughPanel(f);
        QCOMPARE(f.boxes.Texts(), QStringList { QStringLiteral("The ''Model''  error !") });
        QCOMPARE(f.boxes.boxes[0].caption, QStringLiteral("Warning"));
        QCOMPARE(f->StatusText(), QStringLiteral(" The ''Model''  error ! "));
        QVERIFY(!f->Core()->LinkOnline());
        QCOMPARE(f->Core()->ModelName(), QString());
        QVERIFY(!f->MainPanel()->isEnabled());
        QVERIFY(f->Core()->LCRCom()->Active());
    }

    void noReplyAfterFiveTriesAt1200Baud()
    {
        FormFixture f;
        f.sim->Always(QStringLiteral("*IDN?"), Action::Silent);
        // Index 0 of the baud group is 1200 baud; SelectedBaud counts from 1, hence the 1 checked
        // at the end.
        ConnectThroughPanel(f, 0);
        // each try: the query pause at 1200 baud, then the wait for the reply
        QCOMPARE(f.waits, (QList<int> {300, 300, 300, 400, 300, 400, 300, 400, 300, 400}));
        QCOMPARE(f.sim->Count(QStringLiteral("*IDN?")), 5);
        // The model name belongs between the doubled quotes. None was ever received, so four
        // quotes stand next to each other.
        QCOMPARE(f.boxes.Texts(), QStringList { QStringLiteral("'''' ComPort Off_Line !") });
        QCOMPARE(f->StatusText(), QStringLiteral(" ComPort Off_Line "));
        QVERIFY(!f->Core()->LinkOnline());
        QCOMPARE(f->Core()->SelectedBaud(), 1);
    }

    void enterInThePortBoxActsLikeOk()
    {
        FormFixture f;
        f->Setting1Click();
        Ctl<QComboBox>(f, "SetComPort")->setCurrentIndex(2);
        // The key goes to the combo box itself; the OK button is not touched, so the box has to
        // start the connection on its own.
        QTest::keyClick(Ctl<QComboBox>(f, "SetComPort"), Qt::Key_Return);
        QVERIFY(f->Core()->LinkOnline());
        QVERIFY(Ctl<QWidget>(f, "ComPortPanel")->isHidden());
    }

    // A second OK with another port chosen does not reopen anything: the port number stays 3. The
    // baud rate does follow the group, where index 1 is 9600 baud and SelectedBaud 2, while the
    // status text stays as it was.
    void okWhileOnLineKeepsTheOpenPort()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        const QString status = f->StatusText();
        f->Setting1Click();
        Ctl<QComboBox>(f, "SetComPort")->setCurrentIndex(6);
        Ctl<RadioGroup>(f, "BaudRate")->SetItemIndex(1);
        Ctl<QPushButton>(f, "ComtOkBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList { QStringLiteral("Com port have been opened!") });
        QCOMPARE(f.boxes.boxes[0].kind, Dialogs::Kind::Plain);
        QCOMPARE(f->Core()->LCRCom()->PortNumber(), 3);
        QCOMPARE(f->Core()->LCRCom()->BaudRate(), 9600);
        QCOMPARE(f->Core()->SelectedBaud(), 2);
        QCOMPARE(f->StatusText(), status);
        QVERIFY(f->MainPanel()->isEnabled());
        QVERIFY(Ctl<QWidget>(f, "ComPortPanel")->isHidden());
    }

    void aPortThatCannotBeOpenedIsReported()
    {
        FormFixture f;
        f->Setting1Click();
        // Index 16 is a port that cannot be opened here. The wording of the message is not
        // compared, just that there is one. The port panel closes anyway and the main panel stays
        // disabled.
        Ctl<QComboBox>(f, "SetComPort")->setCurrentIndex(16);
        Ctl<QPushButton>(f, "ComtOkBtn")->click();
        QCOMPARE(f.boxes.boxes.size(), size_t(1));
        QCOMPARE(f.boxes.boxes[0].kind, Dialogs::Kind::Plain);
        QVERIFY(!f.boxes.boxes[0].text.isEmpty());
        QVERIFY(Ctl<QWidget>(f, "ComPortPanel")->isHidden());
        QVERIFY(!f->MainPanel()->isEnabled());
    }

    void cancelLeavesThePanelsAsTheLinkIs()
    {
        FormFixture f;
        f->Setting1Click();
        QVERIFY(!Ctl<QWidget>(f, "ComPortPanel")->isHidden());
        Ctl<QPushButton>(f, "ComCancelBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "ComPortPanel")->isHidden());
        // Nothing was connected before, so after Cancel the panels have to remain disabled;
        // closing the port panel alone must not enable them.
        QVERIFY(!f->ListSetupPan()->isEnabled());
    }

    // ---- Poll cycle ----
    void readingsReachTheDisplay()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        StartPolling(f);
        // The line edit takes the reading with its unit, while the large display label takes the
        // number alone.
        QVERIFY(FormFixture::PumpUntil([&] { return Ctl<QLineEdit>(f, "PrimaryEdit")->text() == kReading; }, 2000));
        QCOMPARE(Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->text(), QStringLiteral(" 1.23456"));
        QVERIFY(f.boxes.boxes.empty());
    }

    void notPolledPagesSendNothing()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        StartPolling(f);
        f->Core()->SetCurrentPage(6);
        // Cleared after the page change, so a poll sent while page 1 was still current is not
        // counted. The 400 ms that follow span four poll intervals.
        f.sim->ClearLines();
        FormFixture::Pump(400);
        QCOMPARE(f.sim->Count(QStringLiteral("FETC:IMP?")) + f.sim->Count(QStringLiteral("FETC?")), 0);
    }

    void readingsResumeAfterAStalledReply_data()
    {
        QTest::addColumn<int>("action");
        // Partial sends the given text and no line feed, so a reply is begun but never completed.
        // Silent sends nothing. In both cases no complete line arrives to make the core ready for
        // the next poll, and it has to recover by itself.
        QTest::newRow("reply cut short without its line feed") << int(Action::Partial);
        QTest::newRow("poll not answered at all") << int(Action::Silent);
    }
    void readingsResumeAfterAStalledReply()
    {
        QFETCH(int, action);
        FormFixture f;
        ConnectThroughPanel(f);
        StartPolling(f);
        // A first good reading proves that polling runs before it is disturbed.
        QVERIFY(FormFixture::PumpUntil([&] { return Ctl<QLineEdit>(f, "PrimaryEdit")->text() == kReading; }, 2000));
        // Disturbs one reply; later ones are normal again. The stored answer is changed to 4.7 nF
        // at the same time, because the old reading still stands in the display and could not be
        // told from a new one.
        f.sim->Script(QStringLiteral("FETC:IMP?"), Action(action), QStringLiteral("+1.23456e-09,+2.3"));
        f.sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+4.70000e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"));
        QElapsedTimer t;
        t.start();
        QVERIFY2(FormFixture::PumpUntil([&] { return Ctl<QLineEdit>(f, "PrimaryEdit")->text() == QStringLiteral(" 4.70000 nF"); }, 2500),
            "readings resume");
        // The wait above allows 2500 ms, but recovery has to be done within 1600. A slow recovery
        // therefore fails here with the measured time instead of as a plain timeout.
        QVERIFY2(t.elapsed() < 1600, qPrintable(QString::number(t.elapsed())));
        QVERIFY(f.boxes.boxes.empty());
    }

    void aCompleteLineShowsInTheReceiveBoxAndNoiseStaysBounded()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        // What happens to a received line depends on the last command sent. This one is no poll,
        // so the line goes to the receive box and stays in the buffer.
        f->Core()->SetLastCommand(QStringLiteral("SYST:CODE?"));
        f.sim->Inject("OFF\n");
        QVERIFY(FormFixture::PumpUntil([&] { return Ctl<QPlainTextEdit>(f, "mReceive")->toPlainText() == QStringLiteral("OFF\n"); }, 1000));
        QCOMPARE(f->Core()->RxBuffer(), QStringLiteral("OFF\n")); // not a poll reply: kept for the terminal
        f->Core()->SetRxBuffer(QString());
        // Five blocks of 2000 characters without a line feed make 10000, far beyond the bound of
        // 4096. The test first waits until 4000 have arrived, since an empty buffer would also
        // meet the upper bound.
        const QByteArray noise(2000, 'x');
        for (int i = 0; i < 5; ++i) {
            f.sim->Inject(noise);
            FormFixture::Pump(30);
        }
        QVERIFY(FormFixture::PumpUntil([&] { return f->Core()->RxBuffer().size() >= 4000; }, 1000));
        QVERIFY(f->Core()->RxBuffer().size() <= 4096);
    }

    void aReplyInThreeChunksIsHandledOnce()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        // Sets up the state just after a poll was sent: the query is the last command and its
        // reply is still due. Polling is not started, so nothing but the injected text arrives.
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        f->Core()->SetPollReady(false);
        // The first piece ends in the middle of a number, "+2.0" followed by "0000e+00". Nothing
        // may be shown or marked ready until the line feed in the third piece completes the reply.
        f.sim->Inject("+1.00000e-09,+2.0");
        FormFixture::Pump(40);
        f.sim->Inject("0000e+00,+0.00000e+00,");
        FormFixture::Pump(40);
        QCOMPARE(Ctl<QLineEdit>(f, "PrimaryEdit")->text(), QString());
        QVERIFY(!f->Core()->PollReady());
        f.sim->Inject("+0.00000e+00\n");
        QVERIFY(FormFixture::PumpUntil([&] { return f->Core()->PollReady(); }, 1000));
        QCOMPARE(Ctl<QLineEdit>(f, "PrimaryEdit")->text(), QStringLiteral(" 1.00000 nF"));
        // A poll reply is taken out of the buffer once handled, unlike the line kept for the
        // terminal in the test before.
        QCOMPARE(f->Core()->RxBuffer(), QString());
    }

    void aFieldThatIsNoNumberIsReportedOnceAndPollingGoesOn()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        // "+1.2.456e-09" has the same 12 characters as a proper field, so the reply passes the
        // length check and fails at the conversion to a number.
        f.sim->Always(QStringLiteral("FETC:IMP?"), Action::Reply,
            QStringLiteral("+1.2.456e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"));
        StartPolling(f);
        FormFixture::Pump(1200);
        // In 1200 ms about a dozen replies carry the same bad field, but one box is all that may
        // appear. The query count shows that neither the box nor the error held up polling.
        QCOMPARE(f.boxes.boxes.size(), size_t(1));
        QCOMPARE(f.boxes.boxes[0].kind, Dialogs::Kind::Error);
        QVERIFY(f.sim->Count(QStringLiteral("FETC:IMP?")) >= 8);
        // Back to normal answers: the reading has to appear without a restart, and without a
        // second box.
        f.sim->Always(QStringLiteral("FETC:IMP?"), Action::Answer);
        QVERIFY(FormFixture::PumpUntil([&] { return Ctl<QLineEdit>(f, "PrimaryEdit")->text() == kReading; }, 1000));
        QCOMPARE(f.boxes.boxes.size(), size_t(1));
    }

    void aDroppedReplyRepeatsTheSameQuery()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        // Four fields of 12 characters, three commas and the line feed make the 52. With the
        // comparator on a longer reply is expected, so each of these is dropped without a message.
        EditPanel(f)->CompOn = 1; // the 52-character reply is short for the comparator
        StartPolling(f);
        FormFixture::Pump(500);
        QVERIFY(f.sim->Count(QStringLiteral("FETC:IMP?")) >= 3);
        QCOMPARE(Ctl<QLineEdit>(f, "PrimaryEdit")->text(), QString());
        // Still the same query: a dropped reply must not move on to the next one, or its value
        // would be skipped.
        QCOMPARE(f->Core()->NextFetch(), 1);
        QVERIFY(f.boxes.boxes.empty());
    }

    // ---- Line loss ----
    void aHangUpTakesThePanelOffLineOnce()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        StartPolling(f);
        QVERIFY(FormFixture::PumpUntil([&] { return Ctl<QLineEdit>(f, "PrimaryEdit")->text() == kReading; }, 2000));
        // Events go on while the warning is open, as in a modal box.
        f.boxes.whileOpen = [](const Dialogs::Request&) { FormFixture::Pump(300); };
        // By now one reading has been shown, so the link is known to work when the line goes.
        // Because events run on inside the warning, the loss can be noticed again while the first
        // box is open; the text list below would then hold two entries.
        f.sim->HangUp();
        QVERIFY(FormFixture::PumpUntil([&] { return !f->Core()->LinkOnline(); }, 3000));
        // Measured after the link has gone off line. A handler that kept firing on the dead line
        // would use up most of the following second; less than 0.3 s is accepted.
        const double cpu0 = CpuSeconds();
        FormFixture::Pump(1000);
        const double cpu = CpuSeconds() - cpu0;
        QCOMPARE(f.boxes.Texts(), QStringList { QStringLiteral("''KRT-3190'' ComPort Off_Line !") });
        QVERIFY(!f->Panel()->State().PowerOn);
        // The loss resets the whole panel: power off, page 0, polling stopped, display hidden, and
        // the power key back to its white picture.
        QCOMPARE(f->Core()->CurrentPage(), 0);
        QVERIFY(!f->Core()->Polling());
        QVERIFY(!f->MainPanel()->isEnabled());
        QVERIFY(Ctl<QWidget>(f, "MeasDispPan")->isHidden());
        QCOMPARE(f->StatusText(), QStringLiteral(" ComPort Off_Line "));
        QCOMPARE(Ctl<BitmapKey>(f, "PowerBtn")->GlyphFile(), f->Folders().graphView + QStringLiteral("Power_White.bmp"));
        QVERIFY2(cpu < 0.3, qPrintable(QStringLiteral("CPU %1 s in 1 s").arg(cpu)));
    }

    void aDsrChangeWhileOffLineDoesNothing()
    {
        FormFixture f;
        // Called directly with no port opened. The handler has to notice that there is no link to
        // lose and show no warning.
        f->LCRComDsr();
        QVERIFY(f.boxes.boxes.empty());
    }

    // ---- Run pacing ----
    void listRunMeasuresEveryStep_data()
    {
        QTest::addColumn<int>("alcOn");
        QTest::addColumn<int>("triggers");
        // Two steps with one trigger each make 2. With ALC on, the first step takes three and the
        // second still one, which makes 4.
        QTest::newRow("ALC off: one trigger per step") << 0 << 2;
        QTest::newRow("ALC on: the first step is triggered three times") << 1 << 4;
    }
    void listRunMeasuresEveryStep()
    {
        QFETCH(int, alcOn);
        QFETCH(int, triggers);
        FormFixture f;
        ConnectThroughPanel(f);
        // Three rows are the heading and two steps. The grid is filled directly, so the step
        // dialogs play no part.
        Ctl<StringGrid>(f, "ListSetupGrid")->SetRowCount(3);
        for (int step = 1; step <= 2; ++step) {
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(1, step, QStringLiteral("Cs-Rs"));
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(2, step, QStringLiteral("Freq(kHz)"));
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(3, step, QStringLiteral("100.0"));
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(6, step, QStringLiteral("OFF"));
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(16, step, QStringLiteral("OFF"));
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(17, step, QStringLiteral("OFF"));
        }
        f->Core()->SetSetting(&PanelSettings::AvgCount, 1);
        f->Core()->SetSetting(&PanelSettings::ALCOn, alcOn);
        // Drops the traffic of the connection, so the trigger count below covers the run alone.
        f.sim->ClearLines();
        QVERIFY(RunListFromStepOne(f, 5000));
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), triggers);
        QCOMPARE(MeasGrid(f)->Cell(7, 1), kReading);
        QCOMPARE(MeasGrid(f)->Cell(7, 2), kReading);
        // The step number stays on the last step after the run. The list also keeps the ownership
        // of replies, although the core is idle and polling has stopped.
        QCOMPARE(f->Core()->List().Step(), 2);
        QVERIFY(f->Core()->Idle());
        QVERIFY(!f->Core()->Polling());
        QCOMPARE(MeasGrid(f)->SelectionColour(), QColor(0, 255, 255));
        QVERIFY(Ctl<QPushButton>(f, "ListMeasStartBtn")->isEnabled());
        QVERIFY(f->Core()->ListOwnsReplies());
    }

    void stepModePausesAfterOneStep()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        Ctl<StringGrid>(f, "ListSetupGrid")->SetRowCount(3);
        for (int step = 1; step <= 2; ++step) {
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(1, step, QStringLiteral("DCR"));
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(6, step, QStringLiteral("OFF"));
        }
        // A DCR reply has one field, not four, so its expected length differs too. +1.20000e+01 is
        // shown as 12.0000 ohm.
        f.sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+1.20000e+01"));
        // Index 1 is the step mode: the run leaves the Running phase after one step, which is why
        // the helper returns true here.
        Ctl<RadioGroup>(f, "TestModeGroup")->SetItemIndex(1);
        QVERIFY(RunListFromStepOne(f, 3000));
        // Gives a run that failed to pause the time to go on. Row and step already point to 2, the
        // step the next start will measure.
        FormFixture::Pump(100);
        QCOMPARE(f->Core()->List().Row(), 2);
        QCOMPARE(f->Core()->List().Step(), 2);
        QCOMPARE(MeasGrid(f)->Cell(7, 1), QStringLiteral(" 12.0000  ohm"));
        QVERIFY(Ctl<QPushButton>(f, "ListMeasStartBtn")->isEnabled());
        // Start and Terminate are both enabled because the run is paused, not ended. For the same
        // reason the way back to the main view stays closed.
        QVERIFY(Ctl<QPushButton>(f, "ListMeasTerminateBtn")->isEnabled());
        QVERIFY(!Ctl<QPushButton>(f, "MeasDispBtn")->isEnabled());
    }

    void aRunReplyOfWrongLengthIsRepairedAsOnThePanel()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(1, 1, QStringLiteral("Cs-Rs"));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(2, 1, QStringLiteral("Freq(kHz)"));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(3, 1, QStringLiteral("100.0"));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(6, 1, QStringLiteral("OFF"));
        // A good reply of 52 characters with a second line of 6 behind it, so 58 arrive instead of
        // 52. The reading of the first line still has to reach the result grid.
        f.sim->Script(QStringLiteral("FETC:IMP?"), Action::Raw,
            QStringLiteral("+1.23456e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00\nstray\n"));
        QVERIFY(RunListFromStepOne(f, 3000));
        QCOMPARE(MeasGrid(f)->Cell(7, 1), kReading);
    }

    // ---- Settle wait ----
    // ---- Mode switch and tab guard ----
    void enteringAListTabNeutralisesTheInstrument()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        // Each setting is given a value other than the neutral one, so a command left out cannot
        // go unnoticed.
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 8);
        f->Core()->SetSetting(&PanelSettings::TestFreq, 100000);
        f->Core()->SetSetting(&PanelSettings::Mon1Param, 4);
        f->Core()->SetSetting(&PanelSettings::MeasRange, 13);
        f->Core()->SetSetting(&PanelSettings::TrigSource, 1);
        f->Core()->PlaceRun(RunPhase::Idle, &f->Core()->List(), &f->Core()->List());
        // A copy taken before the switch, to be compared with both the saved and the current
        // settings afterwards.
        const PanelSettings before = f->Core()->CurrentSettings();
        f.sim->ClearLines();
        f.waits.clear();
        // The page has to be set before SwitchMeasMode is called, as it tells which mode is being
        // entered.
        f->Core()->SetCurrentPage(8);
        f->SwitchMeasMode();
        // The trigger source goes first, so the instrument waits for the bus before its function,
        // monitors and range are changed.
        QCOMPARE(f.sim->Texts(),
            (QStringList {
                "TRIG:SOUR BUS", "FUNC Cs-Rs", "FUNC:MON1 OFF", "FUNC:MON2 OFF", "FUNC:IMP:RANG:AUTO AUTO" }));
        QCOMPARE(f.waits, QList<int>(5, 100)); // the setting pause after each
        // A byte comparison covers the whole struct, including fields added later, but
        // PanelSettings must stay plain data for it. The settings are saved and also left
        // unchanged in memory: the neutral values go to the instrument alone.
        QCOMPARE(std::memcmp(&f->Core()->SavedSettings(), &before, sizeof before), 0);
        QCOMPARE(std::memcmp(&f->Core()->CurrentSettings(), &before, sizeof before), 0);
        // Entering the tab takes the replies away from both list and sweep until a run claims
        // them.
        QVERIFY(!f->Core()->ListOwnsReplies());
        QVERIFY(!f->Core()->SweepOwnsReplies());
    }

    void mainViewButtonGoesBackToThePanel()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        f->SetTabShown(f->ListMeasTab(), true);
        f->SetTabShown(f->ListSetupTab(), true);
        f->LCRPag()->setCurrentWidget(f->ListMeasTab());
        f->Core()->SetCurrentPage(7);
        f->Core()->PlaceRun(RunPhase::Idle, &f->Core()->Sweep(), &f->Core()->List());
        // While the latch is set the button has to do nothing: page and tab are the same after the
        // click. Once cleared, the same click goes through.
        f->Latch().Set(true);
        Ctl<QPushButton>(f, "MeasDispBtn")->click();
        QCOMPARE(f->Core()->CurrentPage(), 7);
        QCOMPARE(f->LCRPag()->currentWidget(), f->ListMeasTab());
        f->Latch().Clear();
        Ctl<QPushButton>(f, "MeasDispBtn")->click();
        QCOMPARE(f->Core()->CurrentPage(), 1);
        QCOMPARE(f->LCRPag()->currentWidget(), f->MainViewTab());
        // Leaving the list mode hides both list tabs again and releases the replies that the sweep
        // still owned.
        QVERIFY(!f->TabShown(f->ListMeasTab()));
        QVERIFY(!f->TabShown(f->ListSetupTab()));
        QVERIFY(!f->Core()->SweepOwnsReplies());
    }

    void tabGuard_data()
    {
        QTest::addColumn<QString>("openPanel");
        QTest::addColumn<QString>("message");
        // The rows follow the order in which the guard looks at the panels. The first one found
        // open gives the message, and the search ends there.
        QTest::newRow("Set List Sweep open") << "ListSweepPan"
                                             << " ''Set List Sweep'' has not been close !";
        QTest::newRow("nominal dialog open") << "SetNominalPan"
                                             << " ''Set Mon1 / Mon2  REL and  ABS Nominal'' has not been close !";
        QTest::newRow("Copy List Step open") << "CopyStepPanel"
                                             << " ''Copy List Step'' has not been close !";
    }
    void tabGuard()
    {
        QFETCH(QString, openPanel);
        QFETCH(QString, message);
        FormFixture f;
        OpenListSetupTab(f);
        f->FindControl<QWidget>(openPanel)->show();
        f->FindControl<QWidget>(QStringLiteral("CopyStepPanel"))->show(); // the later one never speaks first
        // The click asks for another tab while a panel is open. One message has to appear, and the
        // setup tab must be current again although the index was changed after the signal.
        ClickTab(f, f->ListMeasTab());
        QCOMPARE(f.boxes.Texts(), QStringList { message });
        QCOMPARE(f->LCRPag()->currentWidget(), f->ListSetupTab());
        QCOMPARE(f->Core()->CurrentPage(), 8);
    }

    void tabGuardNamesTheOpenSweepDialogPage()
    {
        FormFixture f;
        f->SetTabShown(f->SweepGraphTab(), true);
        f->LCRPag()->setCurrentWidget(f->SweepGraphTab());
        f->Core()->SetCurrentPage(9);
        Ctl<QWidget>(f, "SweepGraphParaPanel")->show();
        // The sweep dialog has several pages, and the message names the one that is open: index 1
        // is Graph Parameter. The result page is put on 1 as well, to show that the guard turns it
        // back to 0.
        Ctl<QTabWidget>(f, "SweepGraphParaPage")->setCurrentIndex(1);
        Ctl<QTabWidget>(f, "SweepGraphResultPage")->setCurrentIndex(1);
        ClickTab(f, f->MainViewTab());
        QCOMPARE(f.boxes.Texts(), QStringList { QStringLiteral(" ''Graph Parameter'' has not been close !") });
        QCOMPARE(Ctl<QTabWidget>(f, "SweepGraphResultPage")->currentIndex(), 0);
        QCOMPARE(f->LCRPag()->currentWidget(), f->SweepGraphTab());
        QCOMPARE(f->Core()->CurrentPage(), 9);
    }

    void tabChoiceSetsThePageOnlyWhenTheOperatorMakesIt()
    {
        FormFixture f;
        OpenListSetupTab(f);
        f->LCRPag()->setCurrentWidget(f->ListMeasTab()); // from code: no guard
        QCOMPARE(f->Core()->CurrentPage(), 8);
        // A click on the tab whose page is already set gives 8 again. The next one moves to the
        // other list tab and has to change the page to 7.
        ClickTab(f, f->ListSetupTab());
        QCOMPARE(f->Core()->CurrentPage(), 8);
        ClickTab(f, f->ListMeasTab());
        QCOMPARE(f->Core()->CurrentPage(), 7);
        f->Setting1Click();
        // An open port panel blocks the page change without a message, unlike the dialogs checked
        // by the guard.
        ClickTab(f, f->ListSetupTab());
        QCOMPARE(f->Core()->CurrentPage(), 7); // the port panel is open
        QVERIFY(f.boxes.boxes.empty());
    }
};

// The form is made of widgets, so a full QApplication is needed here.
QTEST_MAIN(LinkTest)
#include "tst_link.moc"
