// The command layer against the simulated instrument: what goes over the line,
// in which form, with which pauses, and what comes back.
#include "sim/FormFixture.h"

#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

using Action = SimInstrument::Action;

class CommandLayerTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
    }
    void cleanup() { f.reset(); }

    void emptyCommandWritesNothing()
    {
        (*f)->LCRTimer->start();
        QElapsedTimer t;
        t.start();
        (*f)->SendCommand(QString());
        QVERIFY(t.elapsed() < 20);
        QVERIFY((*f)->LCRTimer->isActive());
        FormFixture::Pump(50);
        QCOMPARE(f->sim->Lines().size(), size_t(0));
    }

    void pollQueryNeitherPausesNorStopsTheTimer()
    {
        (*f)->LCRTimer->start();
        (*f)->PollReady = false;
        QElapsedTimer t;
        t.start();
        (*f)->SendCommand(QStringLiteral("FETC:IMP?"));
        QVERIFY2(t.elapsed() < 35, "a poll query is written without a pause");
        QVERIFY((*f)->LCRTimer->isActive());
        QCOMPARE((*f)->LastCommand, QStringLiteral("FETC:IMP?"));
        QVERIFY(f->sim->WaitFor(QStringLiteral("FETC:IMP?"), 1000));
        QCOMPARE((*f)->PollReady, false);
        (*f)->LCRTimer->stop();
    }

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
        (*f)->SelectedBaud = baudIndex;
        (*f)->LCRTimer->start();
        QElapsedTimer t;
        t.start();
        (*f)->SendCommand(command);
        const qint64 took = t.elapsed();
        QVERIFY2(took >= pauseMs && took < pauseMs + 60, qPrintable(QString::number(took)));
        QVERIFY2((*f)->LCRTimer->isActive(), "the poll timer runs again after the command");
        QVERIFY((*f)->PollReady);
        (*f)->LCRTimer->stop();
    }

    void verifyBusyKeepsTheTimerStopped()
    {
        (*f)->LCRTimer->start();
        (*f)->VerifyBusy = true;
        (*f)->SendCommand(QStringLiteral("TRIG"));
        QVERIFY(!(*f)->LCRTimer->isActive());
        (*f)->VerifyBusy = false;
    }

    void bytesWaitingBeforeAWriteAreDiscarded()
    {
        f->sim->Inject("+9.99999e+09,stale\n");
        FormFixture::Pump(50);
        (*f)->SendCommand(QStringLiteral("*IDN?"));
        QCOMPARE((*f)->ReadReply(), QStringLiteral("KRT-3190,1.02,SN000001,"));
    }

    void readReplyReturnsWhatArrived()
    {
        QCOMPARE((*f)->ReadReply(), QString());
        f->sim->Script(QStringLiteral("*IDN?"), Action::Partial, QStringLiteral("KRT-31"));
        (*f)->SendCommand(QStringLiteral("*IDN?"));
        QCOMPARE((*f)->ReadReply(), QStringLiteral("KRT-31"));
        (*f)->RxBuffer = QStringLiteral("half a poll reply");
        (*f)->ReadReply();
        QCOMPARE((*f)->RxBuffer, QString());
    }

    void settingAndQueryShareOneLine()
    {
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(f->sim->Texts(), QStringList { QStringLiteral("FUNC Cs-D;:FUNC?") });
    }

    void separateQueriesGoOnTheirOwnLineAfterTheLongWait_data()
    {
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<int>("gapMs");
        QTest::newRow("115200: setting pause 100 + long wait 400") << 5 << 500;
        QTest::newRow("1200: setting pause 200 + long wait 800") << 1 << 1000;
    }
    void separateQueriesGoOnTheirOwnLineAfterTheLongWait()
    {
        QFETCH(int, baudIndex);
        QFETCH(int, gapMs);
        (*f)->SelectedBaud = baudIndex;
        f->sim->Set(QStringLiteral("SYST:SHAK"), QStringLiteral("off")); // lower case still matches
        (*f)->SetAndVerify(QStringLiteral("SYST:SHAK OFF"), QStringLiteral("SYST:SHAK?"), QStringLiteral("OFF"));
        const auto lines = f->sim->Lines();
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[0].text, QStringLiteral("SYST:SHAK OFF"));
        QCOMPARE(lines[1].text, QStringLiteral("SYST:SHAK?"));
        const qint64 gap = lines[1].ms - lines[0].ms;
        QVERIFY2(gap >= gapMs - SimInstrument::kTimingSlackMs && gap < gapMs + 80, qPrintable(QString::number(gap)));
    }

    void aSettingThatNeverMatchesIsWrittenFiveTimes()
    {
        f->sim->Always(QStringLiteral("FUNC?"), Action::Reply, QStringLiteral("Ls-Q"));
        (*f)->LCRTimer->start();
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        const auto lines = f->sim->Lines();
        QCOMPARE(lines.size(), size_t(5));
        for (const auto& l : lines)
            QCOMPARE(l.text, QStringLiteral("FUNC Cs-D;:FUNC?"));
        // first exchange: query pause 50 + 100; each resend: query pause 50 + resend wait 200
        QVERIFY(lines[1].ms - lines[0].ms >= 150 - SimInstrument::kTimingSlackMs);
        for (size_t i = 2; i < lines.size(); ++i) {
            const qint64 gap = lines[i].ms - lines[i - 1].ms;
            QVERIFY2(gap >= 250 - SimInstrument::kTimingSlackMs, qPrintable(QString::number(gap)));
        }
        QVERIFY(f->boxes.boxes.empty());
        QVERIFY((*f)->LCRTimer->isActive());
        QVERIFY((*f)->PollReady);
        QVERIFY(!(*f)->VerifyBusy);
        (*f)->LCRTimer->stop();
    }

    void timerStoppedBeforeStaysStopped()
    {
        (*f)->PollReady = false;
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QVERIFY(!(*f)->LCRTimer->isActive());
        QVERIFY(!(*f)->PollReady);
    }

    void frequencyReadBackIsComparedAsDisplayText()
    {
        QElapsedTimer t;
        t.start();
        (*f)->SetAndVerify(QStringLiteral("FREQ 1000"), QStringLiteral("FREQ?"), QStringLiteral("1.000"));
        QCOMPARE(f->sim->Texts(), QStringList { QStringLiteral("FREQ 1000;:FREQ?") });
        QVERIFY(t.elapsed() >= 150); // query pause, settle wait, 100 ms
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
        (*f)->ALCOn = alcOn;
        f->sim->Always(QStringLiteral("VOLT?"), Action::Reply, QStringLiteral("+1.000e+00"));
        f->sim->Script(QStringLiteral("VOLT?"), Action::Reply, QStringLiteral("garbage")); // first answer
        (*f)->SetAndVerify(QStringLiteral("VOLT 1"), QStringLiteral("VOLT?"), QStringLiteral("1.00"));
        QCOMPARE(f->sim->Count(QStringLiteral("VOLT 1;:VOLT?")), writes);
    }

    void aReadBackThatIsNoNumberIsReportedAndPollingGoesOn()
    {
        f->sim->Always(QStringLiteral("FREQ?"), Action::Reply, QStringLiteral("+1.0x000e+03"));
        (*f)->LCRTimer->start();
        (*f)->PollReady = true;
        (*f)->SetAndVerify(QStringLiteral("FREQ 1000"), QStringLiteral("FREQ?"), QStringLiteral("1.000"));
        QCOMPARE(f->boxes.boxes.size(), size_t(1));
        QCOMPARE(f->boxes.boxes[0].kind, Dialogs::Kind::Error);
        QVERIFY(!(*f)->VerifyBusy);
        QVERIFY((*f)->LCRTimer->isActive());
        QVERIFY((*f)->PollReady);
        (*f)->LCRTimer->stop();
    }

    void aClosedPortShowsTheOffLineWarning()
    {
        (*f)->LCRCom->Close();
        (*f)->LCRTimer->start();
        (*f)->SendCommand(QStringLiteral("TRIG"));
        QCOMPARE(f->boxes.Texts(), QStringList { QStringLiteral("'''' ComPort Off_Line !") });
        QCOMPARE(f->boxes.boxes[0].caption, QStringLiteral("Warning"));
        QCOMPARE((*f)->StatusText(), QStringLiteral(" ComPort Off_Line "));
        QVERIFY(!(*f)->LCRTimer->isActive());
        QVERIFY((*f)->LockCompIma->isHidden());
        QCOMPARE((*f)->ALCErrorTicks, 1);
        (*f)->ModelName = QStringLiteral("KRT-3150");
        f->boxes.Clear();
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(f->boxes.Count(QStringLiteral("''KRT-3150'' ComPort Off_Line !")), 5);
    }

    void drainWaitsForAnOutstandingPollReply()
    {
        (*f)->LCRTimer->start();
        (*f)->PollReady = false; // a poll reply may still come
        f->sim->Inject("+1.00000e+00,+2.00000e+00\n");
        (*f)->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(f->sim->Count(QStringLiteral("FUNC Cs-D;:FUNC?")), 1);
        QVERIFY((*f)->LCRTimer->isActive());
        (*f)->LCRTimer->stop();
    }

private:
    std::unique_ptr<FormFixture> f;
};

QTEST_MAIN(CommandLayerTest)
#include "tst_commandlayer.moc"
