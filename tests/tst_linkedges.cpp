// Edges of the link against the simulated instrument: the tab guard after a
// click on the tab already shown, the ALC error label by trigger source, and
// the monitor follow-up of a "FETC?" reply handled on MEAS DISPLAY.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"

#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using Action = SimInstrument::Action;

class LinkEdgesTest : public QObject {
    Q_OBJECT

private slots:
    // A click on the tab that is already shown changes nothing; a later
    // selection of that tab by the program must not run the guard.
    void aClickOnTheShownTabLeavesLaterSelectionsUnguarded()
    {
        FormFixture f;
        f->SetTabShown(f->ListMeasTab(), true);
        f->SetTabShown(f->ListSetupTab(), true);
        f->LCRPag()->setCurrentWidget(f->ListSetupTab());
        f->Core()->SetCurrentPage(8);
        emit f->LCRPag()->tabBar()->tabBarClicked(f->LCRPag()->indexOf(f->ListSetupTab()));
        QCOMPARE(f->LCRPag()->currentWidget(), f->ListSetupTab());

        f->LCRPag()->setCurrentWidget(f->ListMeasTab());
        Ctl<QWidget>(f, "CopyStepPanel")->show();
        f->LCRPag()->setCurrentWidget(f->ListSetupTab());
        QVERIFY(f.boxes.boxes.empty());
        QCOMPARE(f->Core()->CurrentPage(), 8);
    }

    // A failing ALC after a reading: with a trigger source other than INT the
    // ALC timer hides the label on its fifth tick; with INT the timer is not
    // started and the label stays.
    void alcErrorLabelByTriggerSource_data()
    {
        QTest::addColumn<int>("trigSource");
        QTest::addColumn<bool>("timerRuns");
        QTest::newRow("INT: stays until a NULL reply") << 1 << false;
        QTest::newRow("MAN: hidden on the fifth tick") << 2 << true;
        QTest::newRow("BUS: hidden on the fifth tick") << 4 << true;
    }
    void alcErrorLabelByTriggerSource()
    {
        QFETCH(int, trigSource);
        QFETCH(bool, timerRuns);
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        f->Core()->SetLinkOnline(true);
        EditPanel(f)->PowerOn = true;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        f->Core()->SetSetting(&PanelSettings::TrigSource, trigSource);
        f->Core()->SetSetting(&PanelSettings::ALCOn, 1);
        Ctl<QLabel>(f, "ALCErrorLab")->hide();
        f.sim->Always(QStringLiteral("DISP:LINE?"), Action::Reply, QStringLiteral("OVER"));
        f->Core()->SendCommand(QStringLiteral("FETC:IMP?"));
        QVERIFY(FormFixture::PumpUntil([&] { return f.sim->Count(QStringLiteral("DISP:LINE?")) == 1; }, 3000));
        QVERIFY(FormFixture::PumpUntil([&] { return !Ctl<QLabel>(f, "ALCErrorLab")->isHidden(); }, 3000));
        QCOMPARE(f->Core()->AlcWatchActive(), timerRuns);
        QCOMPARE(Ctl<QLabel>(f, "ALCErrorLab")->text(), QStringLiteral("Failed !  ALC can,t regulate ! "));
        if (!timerRuns)
            return;
        f->Core()->StopTimers(); // ticked by hand below
        for (int tick = 1; tick <= 4; ++tick) {
            f->Core()->AlcTick();
            QVERIFY2(!Ctl<QLabel>(f, "ALCErrorLab")->isHidden(), qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
        f->Core()->AlcTick();
        QVERIFY(Ctl<QLabel>(f, "ALCErrorLab")->isHidden());
    }

    // "FETC?" carries no monitors: handled on MEAS DISPLAY it is followed by the
    // monitor queries, and only then does the reading cycle end.
    void aFetchReplyOnMeasDisplayIsFollowedByTheMonitors_data()
    {
        QTest::addColumn<int>("mon1");
        QTest::addColumn<int>("mon2");
        QTest::addColumn<QStringList>("queries");
        QTest::newRow("both monitors") << 4 << 1 << QStringList {"FETC?", "FETC:MON1?", "FETC:MON2?"};
        QTest::newRow("monitor 2 only") << 0 << 1 << QStringList {"FETC?", "FETC:MON2?"};
        QTest::newRow("monitor 1 only") << 4 << 0 << QStringList {"FETC?", "FETC:MON1?"};
        QTest::newRow("no monitor: the cycle ends at once") << 0 << 0 << QStringList {"FETC?"};
    }
    void aFetchReplyOnMeasDisplayIsFollowedByTheMonitors()
    {
        QFETCH(int, mon1);
        QFETCH(int, mon2);
        QFETCH(QStringList, queries);
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        f->Core()->SetLinkOnline(true);
        EditPanel(f)->PowerOn = true;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        f->Core()->SetSetting(&PanelSettings::TrigSource, 2);
        f->Core()->SetSetting(&PanelSettings::Mon1Param, mon1);
        f->Core()->SetSetting(&PanelSettings::Mon2Param, mon2);
        f->Core()->SetNextFetch(1);
        f->Core()->SetPollReady(false);
        f->Core()->SendCommand(QStringLiteral("FETC?"));
        for (int i = 1; i < queries.size(); ++i) {
            QVERIFY(FormFixture::PumpUntil([&] { return f->Core()->PollReady() && f->Core()->NextFetch() == i + 1 + (mon1 == 0); },
                                           3000));
            f->Core()->PollTick();
        }
        QVERIFY(FormFixture::PumpUntil([&] { return f->Core()->PollReady() && f.sim->Texts().size() == queries.size(); }, 3000));
        FormFixture::Pump(100);
        QCOMPARE(f.sim->Texts(), queries);
        QCOMPARE(f->Core()->NextFetch(), 1);
        QCOMPARE(Ctl<QLineEdit>(f, "Mon1Edit")->text().isEmpty(), mon1 == 0);
        QCOMPARE(Ctl<QLineEdit>(f, "Mon2Edit")->text().isEmpty(), mon2 == 0);
    }

    // The core reports a write on a closed port; the window shows the warning,
    // the status text and hides the pictures, once per write.
    void aClosedPortShowsTheOffLineWarning()
    {
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        f->Core()->LCRCom()->Close();
        f->Core()->ResumePolling();
        f->Core()->SendCommand(QStringLiteral("TRIG"));
        QCOMPARE(f.boxes.Texts(), QStringList {QStringLiteral("'''' ComPort Off_Line !")});
        QCOMPARE(f.boxes.boxes[0].caption, QStringLiteral("Warning"));
        QCOMPARE(f->StatusText(), QStringLiteral(" ComPort Off_Line "));
        QVERIFY(!f->Core()->Polling());
        QVERIFY(Ctl<PictureBox>(f, "LockCompIma")->isHidden());
        QCOMPARE(f->Core()->AlcErrorTicks(), 1);
        f->Core()->SetIdentity({QStringLiteral("KRT-3150"), f->Core()->FWVersion(), f->Core()->SerialNo()});
        f.boxes.Clear();
        f->Core()->SetAndVerify(QStringLiteral("FUNC Cs-D"), QStringLiteral("FUNC?"), QStringLiteral("Cs-D"));
        QCOMPARE(f.boxes.Count(QStringLiteral("''KRT-3150'' ComPort Off_Line !")), 5);
    }

    // A read-back that is no number reaches the error display once.
    void aReadBackThatIsNoNumberIsShownOnTheErrorDisplay()
    {
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        f.sim->Always(QStringLiteral("FREQ?"), Action::Reply, QStringLiteral("+1.0x000e+03"));
        f->Core()->SetAndVerify(QStringLiteral("FREQ 1000"), QStringLiteral("FREQ?"), QStringLiteral("1.000"));
        QCOMPARE(f.boxes.boxes.size(), size_t(1));
        QCOMPARE(f.boxes.boxes[0].kind, Dialogs::Kind::Error);
    }
};

QTEST_MAIN(LinkEdgesTest)
#include "tst_linkedges.moc"
