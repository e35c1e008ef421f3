// Start-up state, the about window, single instance, the close query and the
// fixed formats of the program.
#include "sim/FormFixture.h"
#include "sweepgraph/SweepGraphView.h"
#include "sweepgraph/SweepParameterPanel.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"

#include "common/MeasText.h"
#include "platform/Grid.h"
#include "platform/core/Paths.h"
#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"
#include "platform/SingleInstance.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

// Checks the program from outside and inside: a form built on a fixture, bare platform classes,
// and the real binary run as a child process. FormFixture carries what a form test needs: the form
// behind its arrow operator, queued message box answers, a simulated instrument and the recorded
// waits. Tests that need a broken start build the form directly or start the binary named by
// TAVRION_TEST_BINARY. Expected values are written out as literals, so a changed default, caption
// or file name shows up here as a failure.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void stateAfterStart()
    {
        FormFixture f;
        QCOMPARE(f->windowTitle(), QStringLiteral("Tavrion"));
        QCOMPARE(f->size(), QSize(1101, 621));
        QCOMPARE(f->Core()->CurrentPage(), 0);
        QVERIFY(f->Core()->PollReady());
        QVERIFY(!f->Core()->LinkOnline());
        QVERIFY(!f->Core()->Polling());
        QVERIFY(!f->Core()->Stepping());
        QVERIFY(!f->Core()->AlcWatchActive());
        QCOMPARE(f->Core()->SelectedBaud(), 1);
        QVERIFY(f->Core()->Idle());
        QCOMPARE(f->Panel()->State().AutoLCZFunction, 6);
        QVERIFY(f->Panel()->State().DelayMilliSec);
        QCOMPARE(f->Panel()->State().EntryUnit, 1);
        QCOMPARE(f->Core()->CurrentSettings().CompNominal, 0);
        QCOMPARE(f->Core()->CurrentSettings().CompNomUnit, 0);
        // Eleven bins, 0 to 10, by ten kinds, 0 to 9: the two inner lists together cover each kind
        // once. Kinds 2, 3, 8 and 9 start at 1 and the rest at 0.
        for (int bin = 0; bin <= 10; ++bin) {
            for (int kind : { 0, 1, 4, 5, 6, 7 })
                QCOMPARE(f->Panel()->State().CompLimits[kind][bin], 0);
            for (int kind : { 2, 3, 8, 9 })
                QCOMPARE(f->Panel()->State().CompLimits[kind][bin], 1);
        }
        QCOMPARE(Ctl<QLineEdit>(f, "SweepEndEdit")->text(), QStringLiteral("200"));
        QCOMPARE(Ctl<QLineEdit>(f, "SweepGraphEndEdit")->text(), QStringLiteral("200"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->RowCount(), 2);
        QCOMPARE(MeasGrid(f)->RowCount(), 2);
        QCOMPARE(MeasGrid(f)->SelectionColour(), QColor(0, 255, 255));
        QCOMPARE(f->Header().VersionText(), QStringLiteral("Version:2.05n"));
        QCOMPARE(f->Folders().graphView, f.root->DataDir() + QStringLiteral("/GraphView/"));
        QCOMPARE(f->Folders().liveMeasResult, f.root->DataDir() + QStringLiteral("/LiveMeasResult"));
        // Colours are integers with red in the low byte: 16711680 is 255 * 65536, pure blue, and
        // 4227327 splits into red 255, green 128, blue 64.
        QCOMPARE(f->SweepView()->ParameterPanel()->GraphColors()[0], 16711680u);
        QCOMPARE(f->SweepView()->ParameterPanel()->GraphColors()[7], 4227327u);
    }

    // Tests the pages both ways: the main tab must be shown and the four others hidden, and the
    // page control must also have the main view as its current widget.
    void onlyMainViewShowsItsTab()
    {
        FormFixture f;
        QVERIFY(f->TabShown(f->MainViewTab()));
        for (QWidget* tab : { f->ListMeasTab(), f->ListSetupTab(), f->SweepGraphTab(), f->GraphReportTab() })
            QVERIFY(!f->TabShown(tab));
        QCOMPARE(f->LCRPag()->currentWidget(), f->MainViewTab());
        QCOMPARE(f->Setting1()->text(), QStringLiteral("Setting"));
        QCOMPARE(f->About1()->text(), QStringLiteral("About"));
        QVERIFY(f->StatusBar());
    }

    void picturesAreLoadedIntoTheKeys()
    {
        FormFixture f;
        QCOMPARE(Ctl<BitmapKey>(f, "PowerBtn")->GlyphFile(), f->Folders().graphView + QStringLiteral("Power_White.bmp"));
        QCOMPARE(f->FindControl<BitmapKey>(QStringLiteral("SevenBtn"))->GlyphFile(),
            f->Folders().graphView + QStringLiteral("Btn7_1.bmp"));
        QCOMPARE(Ctl<PictureBox>(f, "View4Ima")->FileName(), f->Folders().graphView + QStringLiteral("ViewSweepGraph.bmp"));
        // A file name alone does not prove that a picture was decoded, so this one is checked for
        // a pixmap that is not null.
        QVERIFY(!Ctl<PictureBox>(f, "LockCompIma")->pixmap().isNull());
    }

    void aboutWindowShowsItsPicture()
    {
        FormFixture f;
        auto* about = Ctl<QDialog>(f, "AboutBox");
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->parentWidget(), f.form.get());
        QVERIFY(!about->findChild<PictureBox*>(QStringLiteral("LCRIma"))->pixmap().isNull());
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("VersionLab")));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("VersionLab"))->text(), QStringLiteral("Version :  2.05n"));
    }

    void theAboutMenuShowsTheAboutWindowModally()
    {
        FormFixture f;
        f->show();
        auto* about = Ctl<QDialog>(f, "AboutBox");
        QWidget* modal = nullptr;
        // Queued before the trigger because a modal window holds up the call that opens it. The
        // zero timer fires inside that window's event loop, notes which widget is modal, and
        // accepts the window so that trigger() can return.
        QTimer::singleShot(0, about, [&] {
            modal = QApplication::activeModalWidget();
            about->accept();
        });
        f->About1()->trigger();
        // If the window were shown without being modal, or not at all, modal would be null or
        // another widget and this would fail.
        QCOMPARE(modal, about);
    }

    void aMissingPictureEndsTheStart_data()
    {
        // One row for each way a picture is used: on a key, on a soft key and in the about window.
        QTest::addColumn<QString>("file");
        QTest::newRow("a key glyph") << "Btn5_1.bmp";
        QTest::newRow("a soft-key picture") << "ViewListMeas.bmp";
        QTest::newRow("the about picture") << "KRT-3100-NoLogo.jpg";
    }
    void aMissingPictureEndsTheStart()
    {
        QFETCH(QString, file);
        // The root is prepared with the row's file name before the form exists, since the pictures
        // are loaded while the form is constructed.
        TestRoot root(file);
        bool raised = false;
        try {
            // Built directly rather than through FormFixture, so that the exception from the
            // constructor can be caught here.
            TLCRForm form;
        } catch (const PictureError& e) {
            // The message must name the file, otherwise the operator could not tell which picture
            // to restore. A PictureError about some other file leaves raised false.
            raised = QString::fromStdString(e.what()).contains(file);
        }
        QVERIFY(raised);
    }

    void programEndsWithTheErrorDisplayWhenAPictureIsMissing()
    {
        TestRoot root(QStringLiteral("Enter1.bmp"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRION_ANSWER_BOXES"), QStringLiteral("1"));
        env.insert(QStringLiteral("TAVRION_ROOT"), root.Path());
        // The user name becomes part of the single-instance name, as the socket name in
        // theSecondProgramStartShowsTheNotice shows. A name of its own keeps this start apart from
        // other running copies.
        env.insert(QStringLiteral("USER"), QStringLiteral("missing-picture-test"));
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("TAVRION_TEST_BINARY"), {});
        QVERIFY(p.waitForFinished(20000));
        // The program reports the missing picture on standard error and still ends normally, so
        // the exit code is 0 and only the text tells the failure.
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral("Enter1.bmp")));
    }

    void theSecondInstanceRaisesTheFirst()
    {
        SingleInstance first(QStringLiteral("Tavrion-test"));
        QVERIFY(first.Acquire());
        // The spy is attached before the second Acquire(), because that call is what makes the
        // first instance emit the signal.
        QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
        SingleInstance second(QStringLiteral("Tavrion-test"));
        QVERIFY(!second.Acquire());
        QVERIFY(raised.wait(2000));
    }

    void theSecondProgramStartShowsTheNotice()
    {
        TestRoot root;
        // Both processes get this same environment. With different USER values they would use
        // different instance names and not notice each other.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRION_ANSWER_BOXES"), QStringLiteral("1"));
        env.insert(QStringLiteral("TAVRION_ROOT"), root.Path());
        env.insert(QStringLiteral("USER"), QStringLiteral("second-instance-test"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(qEnvironmentVariable("TAVRION_TEST_BINARY"), {});
        QVERIFY(first.waitForStarted());
        // Running once it listens for a second start.
        QVERIFY(QTest::qWaitFor(
            [] {
                QLocalSocket probe;
                probe.connectToServer(QStringLiteral("Tavrion-second-instance-test"));
                return probe.waitForConnected(100);
            },
            20000));
        // The probe's own connection looks like a visit to the first program, which must survive
        // it.
        QCOMPARE(first.state(), QProcess::Running);
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(qEnvironmentVariable("TAVRION_TEST_BINARY"), {});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(QString::fromLocal8Bit(second.readAllStandardError())
                    .contains(QStringLiteral("'' Tavrion '' has already been opened!")));
        // The second start must end by itself and leave the first one untouched.
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        // Waits for the killed process to be gone before its QProcess object is destroyed.
        first.waitForFinished();
    }

    void closeQuery_data()
    {
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("cancel keeps the window") << true << false << false << QStringList {};
        QTest::newRow("ok with the port open leaves the instrument on MEAS")
            << true << true << true << QStringList { "DISP:PAGE MEAS", "SYST:KEYLOCK OFF" };
        QTest::newRow("ok with the port never opened sends nothing") << false << true << true << QStringList {};
    }
    void closeQuery()
    {
        QFETCH(bool, portOpen);
        QFETCH(bool, answerOk);
        QFETCH(bool, closes);
        QFETCH(QStringList, sent);
        FormFixture f;
        if (portOpen)
            QVERIFY(f.OpenPort(5));
        f->Core()->ResumePolling();
        // The answer has to be queued before FormCloseQuery() runs, because the question is asked
        // and answered inside that call.
        f.boxes.Queue(answerOk);
        QCOMPARE(f->FormCloseQuery(), closes);
        QCOMPARE(f.boxes.Texts(), QStringList { QStringLiteral("Sure to quit ?") });
        QCOMPARE(f.boxes.boxes[0].caption, QStringLiteral("Warning"));
        // Gives the serial traffic time to reach the simulator. Without it, the comparison could
        // miss commands, or pass in the rows that expect none merely because it looked too early.
        FormFixture::Pump(50);
        QCOMPARE(f.sim->Texts(), sent);
        // Only a confirmed close with an open port shuts the link and stops polling. The two 100
        // ms waits match the two commands sent.
        if (closes && portOpen) {
            QVERIFY(!f->Core()->LCRCom()->Active());
            QVERIFY(!f->Core()->Polling());
            QCOMPARE(f.waits, (QList<int> {100, 100})); // the setting pause after each
        }
    }

    void closingDuringARunIsRefused_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QString>("warning");
        QTest::newRow("list run") << true << "''List Setup'' is testing !";
        QTest::newRow("sweep run") << false << "''Sweep Graph'' is testing !";
    }
    void closingDuringARunIsRefused()
    {
        QFETCH(bool, list);
        QFETCH(QString, warning);
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        // The cast gives both branches of the conditional the common type ReplyOwner*, which the
        // compiler cannot work out from two unrelated pointer types.
        ReplyOwner* run = list ? static_cast<ReplyOwner*>(&f->Core()->List()) : &f->Core()->Sweep();
        f->Core()->PlaceRun(RunPhase::Running, run, run);
        QVERIFY(!f->FormCloseQuery());
        // The order matters: the question comes first, and the run is looked at only after it. The
        // refusal then sends nothing and keeps the port open, as the checks below require.
        QCOMPARE(f.boxes.Texts(), (QStringList { QStringLiteral("Sure to quit ?"), warning }));
        QCOMPARE(f.boxes.boxes[1].kind, Dialogs::Kind::Warning);
        FormFixture::Pump(30);
        QVERIFY(f.sim->Texts().isEmpty());
        QVERIFY(f->Core()->LCRCom()->Active());
        // Takes the run away again, so the fixture is not torn down with a run still marked as
        // running.
        f->Core()->PlaceRun(RunPhase::Idle, run, run);
    }

    void theSiblingProgramsDateGoesIntoTheHeaders()
    {
        FormFixture f;
        // With neither program file present the date is an empty string, not an error.
        QCOMPARE(f->Header().ExeDateTime(), QString());
        const QString x86 = Paths::FromDrive(QStringLiteral("C:\\Program Files (x86)\\KRT3100\\KRT_3100.exe"));
        const QString main = Paths::FromDrive(QStringLiteral("C:\\Program Files\\KRT3100\\KRT_3100.exe"));
        auto make = [](const QString& path, const QDateTime& when) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            // The buffered byte must be on disk before the time is set. Written later, on close,
            // it would move the modification time to now.
            file.flush();
            QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        };
        make(x86, QDateTime(QDate(2021, 11, 25), QTime(14, 3, 8)));
        f->ReadInstalledExeDate();
        QCOMPARE(f->Header().ExeDateTime(), QStringLiteral("2021/11/25-14:03:08"));
        // This file is older than the x86 one, 2020 against 2021, yet its date wins. The choice
        // goes by folder, not by the newer date.
        make(main, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        f->ReadInstalledExeDate();
        QCOMPARE(f->Header().ExeDateTime(), QStringLiteral("2020/01/02-03:04:05"));
    }

    void portsMapToDevices()
    {
        qputenv("TAVRION_COM7", "/dev/ttyACM0");
        QCOMPARE(Paths::PortDevice(7), QStringLiteral("/dev/ttyACM0"));
        // The environment belongs to the whole process, so the override is removed before the
        // default is tested and before other tests run.
        qunsetenv("TAVRION_COM7");
#ifndef Q_OS_WIN
        // Without an override, port numbers count from 1 and device numbers from 0, so port 7
        // becomes ttyUSB6.
        QCOMPARE(Paths::PortDevice(7), QStringLiteral("/dev/ttyUSB6"));
#endif
    }

    void aPortThatCannotBeOpenedSaysWhy()
    {
        qputenv("TAVRION_COM9", "/dev/no-such-serial-device");
        SerialLink link;
        link.SetPortNumber(9);
        QString error;
        QVERIFY(!link.Open(&error));
        // The error text is printed on failure. It has to give both the reason and the device
        // path, not just the port number.
        QVERIFY2(error.contains(QStringLiteral("does not exist")), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("/dev/no-such-serial-device")));
        qunsetenv("TAVRION_COM9");
    }

    void aVanishedDeviceIsReportedOnceAndQuietly()
    {
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        // Attached after the port is open, so that line changes during opening are not counted.
        QSignalSpy lost(f->Core()->LCRCom(), &SerialLink::DsrChanged);
        f.sim->HangUp();
        QVERIFY(lost.wait(2000));
        // The extra 300 ms leave room for a repeated signal, which would raise the count above 1.
        FormFixture::Pump(300);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!f->Core()->LCRCom()->Active());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
