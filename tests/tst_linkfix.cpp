// The link's answers to a nominal read back in another prefix and to a write
// the port refuses, and what the window draws before the command layer pauses.
#include "sim/CoreFixture.h"
#include "sim/PanelAccess.h"
#include "sim/FormFixture.h"
#include "sim/TestHelpers.h"

#include "platform/core/SerialLink.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtTest>

using Action = SimInstrument::Action;
using Pauses = QList<int>;

namespace {
// Writes into `log` each paint of the watched widget, with the text it showed.
class PaintLog : public QObject {
public:
    // The label becomes the parent, so Qt deletes this object with it and the tests can call new
    // without a delete. The list is held by reference, which lets paints and pauses land in one
    // log in the order they happen.
    PaintLog(QLabel* label, QStringList& log) : QObject(label), label_(label), log_(log)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter runs before the watched widget handles the event, so the text logged is what
        // this paint is about to draw. Returning false passes the event on; true would swallow it
        // and leave the label undrawn.
        if (watched == label_ && event->type() == QEvent::Paint)
            log_ << QStringLiteral("paint ") + label_->text();
        return false;
    }

private:
    QLabel* label_;
    QStringList& log_;
};

// A shown window on MEAS DISPLAY whose pauses go into `log` as well.
void ShowAndLogPauses(FormFixture& f, QStringList& log)
{
    ConnectThroughPanel(f);
    PlaceOnPanel(f.form.get(), Page::MeasDisplay, 1);
    Ctl<QWidget>(f, "MeasDispPan")->show();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // This waiter does not sleep for ms: it notes the pause, then waits up to 2000 ms for the
    // simulator to take the bytes written so far. It is installed last, so the pauses of
    // connecting and placing the panel stay out of the log.
    f->Core()->SetWaiter([&f, &log](int ms) {
        log << QStringLiteral("pause %1").arg(ms);
        f.waits << ms;
        f.sim->WaitTaken(f->Core()->LCRCom()->BytesWritten(), 2000);
    });
}
} // namespace

class LinkFixTest : public QObject {
    Q_OBJECT

private slots:
    // ---- A nominal read back as a value ----
    void nominalReadBackComparedAsValue_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("sent");   // the nominal as the panel writes it
        QTest::addColumn<QString>("answer"); // "" for the instrument's own answer
        QTest::addColumn<int>("lines");      // joined lines written
        // One line means the first read-back was accepted; five means that no try matched.
        // 1500.00k is 1.5e6, so an answer in M can match by value, while 1.4000e+06 and even
        // 1.5001e+06 differ and use up the tries.
        QTest::newRow("Mohm as kohm, read back in M") << 9 << "1500.00k" << "" << 1;
        QTest::newRow("kohm read back in k") << 9 << "1.50000k" << "" << 1;
        QTest::newRow("kH as H, read back in k") << 8 << "2000.00" << "" << 1;
        QTest::newRow("pF read back in p") << 1 << "10.0000p" << "" << 1;
        QTest::newRow("DCR Mohm as kohm, read back in M") << 12 << "1500.00k" << "" << 1;
        QTest::newRow("rounded to the instrument's last digit") << 9 << "12.3457" << "" << 1;
        QTest::newRow("another value is written five times") << 9 << "1500.00k" << "+1.4000e+06" << 5;
        QTest::newRow("a value off by one last digit is written five times") << 9 << "1500.00k" << "+1.5001e+06"
                                                                               << 5;
        QTest::newRow("no number is written five times") << 9 << "1500.00k" << "NONE" << 5;
    }
    void nominalReadBackComparedAsValue()
    {
        QFETCH(int, function);
        QFETCH(QString, sent);
        QFETCH(QString, answer);
        QFETCH(int, lines);
        CoreFixture f;
        QVERIFY(f.OpenPort(5));
        f->SetSetting(&PanelSettings::MeasFunction, function);
        // A scripted answer is given to every query, so a wrong one stays wrong through all five
        // tries.
        if (!answer.isEmpty())
            f.sim->Always(QStringLiteral("COMP:TOL:NOM?"), Action::Reply, answer);
        f->SetAndVerify(QStringLiteral("COMP:TOL:NOM ") + sent, QStringLiteral("COMP:TOL:NOM?"), sent);
        // Setting and query travel as one line joined by ";:", so a retry repeats both and the
        // number of lines equals the number of tries.
        const QString line = QStringLiteral("COMP:TOL:NOM ") + sent + QStringLiteral(";:COMP:TOL:NOM?");
        QStringList expected;
        for (int i = 0; i < lines; ++i)
            expected << line;
        QCOMPARE(f.Sent(), expected);
    }

    // A function change on MEAS SETUP redraws and sends a Mohm nominal once.
    void functionChangeSendsAMohmNominalOnce()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        PlaceOnPanel(f.form.get(), Page::MeasSetup, 1);
        // Nominal and unit are stored before the function change, because SetMeasFunction is the
        // call that sends them: 150000 goes out as 1500.00k.
        f->Core()->SetSetting(&PanelSettings::CompNominal, 150000);
        f->Core()->SetSetting(&PanelSettings::CompNomUnit, 3);
        f.sim->ClearLines();
        f->Panel()->SetMeasFunction(9);
        // The filter drops whatever else the function change sends. A retry after a rejected
        // read-back would show up as a second entry.
        QCOMPARE(Sent(*f.sim).filter(QStringLiteral("COMP:TOL:NOM")),
                 QStringList {QStringLiteral("COMP:TOL:NOM 1500.00k;:COMP:TOL:NOM?")});
    }

    // ---- A write the port refuses ----
    void aFailedLimitWriteIsShownAndEndsBeforeItsPause()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        PlaceOnPanel(f.form.get(), Page::BinSetup, 4);
        // The hang-up comes after connecting and placing the panel, which need a working link. The
        // two clears then leave only the pauses and boxes of SendBinLimits to be checked.
        f.sim->HangUp();
        f.waits.clear();
        f.boxes.Clear();
        f->Panel()->SendBinLimits(1, QStringLiteral("F"));
        // An empty list shows that the failed write returned before its pause; on a working port
        // the same call pauses once, for 50.
        QCOMPARE(f.waits, Pauses());
        QCOMPARE(f.boxes.boxes.size(), size_t(1));
        QCOMPARE(f.boxes.boxes[0].kind, Dialogs::Kind::Error);
        // The pattern leaves the error number and wording open and asks only for digits in the
        // brackets and some text after the comma.
        QVERIFY2(QRegularExpression(QStringLiteral("^Write error \\(\\d+\\), .+$")).match(f.boxes.boxes[0].text).hasMatch(),
                 qPrintable(f.boxes.boxes[0].text));
    }

    void aLimitWriteThatGoesOutPausesAsBefore()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        PlaceOnPanel(f.form.get(), Page::BinSetup, 4);
        f.waits.clear();
        f.sim->ClearLines();
        f->Panel()->SendBinLimits(1, QStringLiteral("F"));
        QCOMPARE(f.waits, Pauses {50});
        // The simulator may take the line after SendBinLimits has returned, so its arrival is
        // awaited before the texts are compared.
        QVERIFY(f.sim->WaitForCount(1, 1000));
        QCOMPARE(f.sim->Texts(), QStringList {QStringLiteral("COMP:TOL:BIN 1,0.00000p,0.00000p")});
        QVERIFY(f.boxes.boxes.empty());
    }

    void theSerialLayerReportsAFailedWrite()
    {
        CoreFixture f;
        QVERIFY(f.OpenPort(5));
        QString error;
        // A write that succeeds first and leaves the error empty ties the later failure to the
        // hang-up and not to the way the port was opened.
        QVERIFY(f->LCRCom()->WriteText("TRIG\n", &error));
        QCOMPARE(error, QString());
        f.sim->HangUp();
        QVERIFY(!f->LCRCom()->WriteText("TRIG\n", &error));
        QVERIFY2(error.startsWith(QStringLiteral("Write error (")), qPrintable(error));
    }

    // ---- Repaints before a pause ----
    // With range AUTO the range read-back pauses right after each reading: the
    // reading is painted first.
    void aReadingIsPaintedBeforeTheRangeReadBackPauses()
    {
        FormFixture f;
        QStringList log;
        ShowAndLogPauses(f, log);
        new PaintLog(Ctl<QLabel>(f, "MeasDispFunc1ValueSta"), log);
        f->Core()->SetSetting(&PanelSettings::TrigSource, 1);
        f->Core()->SetSetting(&PanelSettings::MeasRange, 15);
        f.sim->Set(QStringLiteral("COMP:STAT"), QStringLiteral("ON"));
        // Clearing the label can queue a repaint of its own. The pump lets it through and
        // log.clear() drops it, so a paint found later belongs to the polling that follows.
        Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->clear();
        FormFixture::Pump(50);
        log.clear();
        f->Core()->SetPollInterval(200);
        f->Core()->SetPollReady(true);
        f->Core()->SetNextFetch(1);
        f->Core()->ResumePolling();
        QVERIFY(FormFixture::PumpUntil([&] { return log.contains(QStringLiteral("pause 50")); }, 2000));
        f->Core()->StopPolling();
        // indexOf gives -1 for a missing entry, which would count as earlier than the pause, hence
        // the test for paint >= 0. Of the two spaces, one ends the log's prefix and one starts the
        // label's text.
        const qsizetype paint = log.indexOf(QStringLiteral("paint  1.23456"));
        QVERIFY2(paint >= 0 && paint < log.indexOf(QStringLiteral("pause 50")), qPrintable(log.join(QLatin1String(" | "))));
    }

    // Only paint events are delivered before a pause: a timer, a queued call,
    // a key and received bytes wait until the handler has returned.
    void nothingButPaintsRunsBeforeAPause()
    {
        FormFixture f;
        QStringList log;
        ShowAndLogPauses(f, log);
        new PaintLog(Ctl<QLabel>(f, "MeasDispFunc1ValueSta"), log);
        FormFixture::Pump(50);
        f->Core()->SetLastCommand(QStringLiteral("SYST:CODE?"));
        auto* send = Ctl<QLineEdit>(f, "mSend");
        auto* receive = Ctl<QPlainTextEdit>(f, "mReceive");
        receive->clear();
        bool timerRan = false;
        bool queuedRan = false;
        // The timer, the queued call, the key and the injected bytes are all left pending here.
        // This thread does not go back to its event loop before Wait, so only Wait itself could
        // let them run too early.
        QTimer::singleShot(0, f.form.get(), [&] { timerRan = true; });
        QMetaObject::invokeMethod(f.form.get(), [&] { queuedRan = true; }, Qt::QueuedConnection);
        QCoreApplication::postEvent(send, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        f.sim->Inject("OFF\n");
        // Sleeping blocks this thread without delivering events; pumping here would run the very
        // work that has to be still pending when Wait starts.
        QThread::msleep(30); // the bytes are in the port's queue
        const QString sendText = send->text();
        log.clear();
        // The new text schedules the repaint that Wait has to deliver. The log was emptied just
        // before, so it must hold exactly this paint and then the pause.
        Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->setText(QStringLiteral("drawn"));
        f->Core()->Wait(20);
        QCOMPARE(log, (QStringList {QStringLiteral("paint drawn"), QStringLiteral("pause 20")}));
        QVERIFY(!timerRan);
        QVERIFY(!queuedRan);
        QCOMPARE(send->text(), sendText);
        QCOMPARE(receive->toPlainText(), QString());
        // Pumping now runs the timer, the queued call and the received bytes, which shows that
        // they were held back and not lost.
        QVERIFY(FormFixture::PumpUntil([&] { return timerRan && queuedRan && !receive->toPlainText().isEmpty(); }, 1000));
        QCOMPARE(receive->toPlainText(), QStringLiteral("OFF\n"));
    }
};

// The macro supplies main() with the application object that the widgets of FormFixture need.
QTEST_MAIN(LinkFixTest)
#include "tst_linkfix.moc"
