// A whole session at the bench, through the controls an operator uses: open
// the port, power the panel on, watch readings, log a few of them, switch the
// panel off and quit.
#include "sim/FormFixture.h"
#include "readout/core/LiveLog.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "platform/Pictures.h"
#include "platform/RadioGroup.h"
#include "platform/core/SerialLink.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Drives the form through its real controls against a simulated instrument, and checks the session
// at three places: the form's own state, the text on screen and the lines the simulator received.
// Each test builds its own FormFixture, so no link, reading or log is carried from one to the
// other. The first follows one ordered session in which each stage needs the one before: no power
// without a link, no log without a reading. The second cuts the line while readings are arriving.
class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void aSessionAtTheBench()
    {
        FormFixture f;
        f->Setting1Click();
        QVERIFY(!Ctl<QWidget>(f, "ComPortPanel")->isHidden());
        Ctl<QComboBox>(f, "SetComPort")->setCurrentIndex(2);
        Ctl<RadioGroup>(f, "BaudRate")->SetItemIndex(4);
        Ctl<QPushButton>(f, "ComtOkBtn")->click();
        QVERIFY(f->Core()->LinkOnline());
        QCOMPARE(f->StatusText(), QStringLiteral(" Serial No: SN000001  /  FW Version: 1.02  /  Com Port: 3  /  "
                                                 "Baud Rate: 115200"));
        QCOMPARE(Ctl<QLabel>(f, "TypeLab")->text(), QStringLiteral("KRT-3190"));

        Ctl<BitmapKey>(f, "PowerBtn")->click();
        QVERIFY(f->Panel()->State().PowerOn);
        QCOMPARE(f->Core()->CurrentPage(), 1);
        QVERIFY(Ctl<QWidget>(f, "MeasDispPan")->isVisibleTo(f->MainPanel()));
        // The instrument's reading reaches the display by polling.
        f.sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+4.70000e-09,+1.20000e-03,+0.00000e+00,+0.00000e+00"));
        // The reading comes in through the event loop, so the test pumps until the label shows it.
        // The 4.70000e-09 set above must appear scaled, as 4.70000 with nF as its unit.
        QVERIFY(FormFixture::PumpUntil([&] { return Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->text() == QStringLiteral(" 4.70000"); },
                                       3000));
        QCOMPARE(f->Core()->ReadingText(0), QStringLiteral(" 4.70000 nF"));

        // LOG: Right from the title reaches it; soft key 1 starts and stops.
        Ctl<BitmapKey>(f, "RightBtn")->click();
        QCOMPARE(f->Core()->CursorField(), 4);
        Ctl<BitmapKey>(f, "View1Btn")->click();
        QCOMPARE(f->Core()->CurrentSettings().LoggingOn, 1);
        QVERIFY(FormFixture::PumpUntil([&] { return f->Log()->RecordCount() >= 3; }, 3000));
        Ctl<BitmapKey>(f, "View1Btn")->click();
        QCOMPARE(f->Core()->CurrentSettings().LoggingOn, 0);
        QFile log(f->Log()->FileName());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("4.70000"));
        QVERIFY(text.endsWith("**********END**********\r\n"));
        // A blank line with CR LF endings is "\r\n\r\n" and holds no two LFs side by side, so this
        // catches an empty line written with bare LFs.
        QVERIFY(!text.contains("\n\n"));
        QCOMPARE(QDir(f->Folders().liveMeasResult).entryList(QDir::Files).size(), 1);

        Ctl<BitmapKey>(f, "PowerBtn")->click();
        QVERIFY(!f->Panel()->State().PowerOn);
        QVERIFY(!f->Core()->Polling());
        QVERIFY(f.sim->WaitFor(QStringLiteral("SYST:KEYLOCK OFF"), 1000));

        // Forgets the lines of the session so far, so that the comparison below sees just what
        // closing sends.
        f.sim->ClearLines();
        QVERIFY(f->FormCloseQuery());
        FormFixture::Pump(50);
        QCOMPARE(f.sim->Texts(), (QStringList {QStringLiteral("DISP:PAGE MEAS"), QStringLiteral("SYST:KEYLOCK OFF")}));
        // Only the close question was asked; nothing failed on the way.
        QCOMPARE(f.boxes.Texts(), QStringList {QStringLiteral("Sure to quit ?")});
    }

    void pullingTheCableTakesThePanelOffLineOnce()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        Ctl<BitmapKey>(f, "PowerBtn")->click();
        QVERIFY(FormFixture::PumpUntil([&] { return !Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->text().isEmpty(); }, 3000));
        f.sim->HangUp();
        QVERIFY(FormFixture::PumpUntil([&] { return !f->Panel()->State().PowerOn; }, 3000));
        // Pumps on for half a second after the power state has dropped, so that a repeated report
        // would have time to appear and push the count below above one.
        FormFixture::Pump(500);
        QCOMPARE(f.boxes.Count(QStringLiteral("''KRT-3190'' ComPort Off_Line !")), 1);
        QVERIFY(!f->Core()->LinkOnline());
        QVERIFY(!f->Core()->Polling());
        QCOMPARE(f->Core()->CurrentPage(), 0);
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
