// The service terminal: its gesture on the list result table, Send, Receive and
// Clear against the simulated instrument, and the reference command list.
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"

#include "platform/Grid.h"
#include "platform/core/SerialLink.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using Action = SimInstrument::Action;

namespace {
// Sends one mouse event straight to the grid's viewport, where an item view takes its mouse input.
// sendEvent delivers it before returning, so a test can check the result on its next line, and the
// grid need not be on the visible page.
void Mouse(StringGrid* grid, QEvent::Type type, Qt::MouseButton button, const QPoint& at = QPoint(5, 5))
{
    // As in real Qt events, the button set tells the state after the event: a press includes its
    // own button, a release no longer does. This fits one button at a time.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, at, grid->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &e);
}
// Asks for both signs of a shown strip: the widget's own hidden flag and the grown window, 818
// high against 621 without the strip. It reads false when either is missing, so the hiding test
// also compares the window size.
bool StripShown(FormFixture& f) { return !Ctl<QWidget>(f, "ServiceStripPan")->isHidden() && f->height() == 818; }
} // namespace

class TerminalTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function and each data row, so no recorded wait, line or box
        // carries over. Index 2 is 9600 baud, which sets the 150 ms pause expected further down.
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(2));
    }
    void cleanup() { f.reset(); }

    void theReferenceCommands_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << "DISP:PAGE MEAS";
        QTest::newRow("function list ends with its query") << 29 << "FUNC?";
        QTest::newRow("the DCR range query as listed") << 49 << "FUNC:DCRP:RANG?";
        QTest::newRow("monitor off in lower case") << 53 << "FUNC:MON1 off";
        QTest::newRow("fetch with its semicolon") << 131 << "FETCH;MON2?";
        QTest::newRow("bin limit") << 154 << "COMP:TOL:BIN 1,100p,200p";
        QTest::newRow("last") << 188 << "SYST:RES?";
    }
    void theReferenceCommands()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(Ctl<QComboBox>(*f, "SendComboBox")->count(), 188);
        // The numbers count from 1 and combo items from 0, so command 188 is read at index 187,
        // the last one.
        QCOMPARE(Ctl<QComboBox>(*f, "SendComboBox")->itemText(number - 1), text);
    }

    void theStripStartsHidden()
    {
        QVERIFY(Ctl<QWidget>(*f, "ServiceStripPan")->isHidden());
        QCOMPARE((*f)->size(), QSize(1101, 621));
        QCOMPARE(Ctl<QWidget>(*f, "PrimaryEdit")->parentWidget(), Ctl<QWidget>(*f, "ServiceStripPan"));
        QVERIFY(!(*f)->LCRPag()->isAncestorOf(Ctl<QWidget>(*f, "ServiceStripPan")));
    }

    void keysWithTheRightButtonHeld_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shown");
        // What the view tells the window: nothing, or the strip shown (true) or hidden (false).
        QTest::addColumn<QVariantList>("gestures");
        QTest::newRow("O shows") << int(Qt::Key_O) << true << QVariantList {true};
        QTest::newRow("another key does nothing") << int(Qt::Key_X) << false << QVariantList {};
        // X and C both leave the strip hidden; only the recorded gestures tell them apart, nothing
        // for X and one false for C.
        QTest::newRow("C on a hidden strip keeps it hidden") << int(Qt::Key_C) << false << QVariantList {false};
    }
    void keysWithTheRightButtonHeld()
    {
        QFETCH(int, key);
        QFETCH(bool, shown);
        QFETCH(QVariantList, gestures);
        // The spy has to be in place before the key is sent, since it records only signals emitted
        // after its construction.
        QSignalSpy told((*f)->ListMeas(), &ListMeasView::TerminalGesture);
        Mouse(MeasGrid(*f), QEvent::MouseButtonPress, Qt::RightButton);
        QVERIFY((*f)->ListMeas()->RightButtonHeld());
        QTest::keyClick(MeasGrid(*f), Qt::Key(key));
        QCOMPARE(StripShown(*f), shown);
        QVariantList seen;
        for (const QList<QVariant>& call : told)
            seen.append(call.at(0));
        QCOMPARE(seen, gestures);
    }

    void theGestureShowsAndHidesTheStrip()
    {
        StringGrid* grid = MeasGrid(*f);
        QTest::keyClick(grid, Qt::Key_O);
        QVERIFY2(!StripShown(*f), "O without the right button does nothing");
        Mouse(grid, QEvent::MouseButtonPress, Qt::RightButton);
        QTest::keyClick(grid, 'o');
        QVERIFY2(StripShown(*f), "lower-case o with the right button held");
        // Measured with the strip shown and compared after it is hidden: the window changes height
        // while the pages keep theirs.
        const int pagesHeight = (*f)->LCRPag()->height();
        Mouse(grid, QEvent::MouseButtonRelease, Qt::RightButton);
        QVERIFY(!(*f)->ListMeas()->RightButtonHeld());
        QTest::keyClick(grid, Qt::Key_C);
        QVERIFY2(StripShown(*f), "C after the release does nothing");
        (*f)->LCRPag()->setCurrentWidget((*f)->MainViewTab());
        QVERIFY2(StripShown(*f), "the strip stays whatever tab is shown");
        Mouse(grid, QEvent::MouseButtonPress, Qt::RightButton);
        QTest::keyClick(grid, Qt::Key_C, Qt::ShiftModifier);
        QVERIFY(!StripShown(*f));
        QCOMPARE((*f)->size(), QSize(1101, 621));
        QCOMPARE((*f)->LCRPag()->height(), pagesHeight);
    }

    void theLeftButtonSelectsTheResultColumnsOfTheRow()
    {
        StringGrid* grid = MeasGrid(*f);
        grid->SetRowCount(4);
        // The rows must exist before visualRect can give a cell position. The model starts below
        // the header row, so model row 1 is the grid's row 2.
        const QRect cell = grid->visualRect(grid->model()->index(1, 5));
        Mouse(grid, QEvent::MouseButtonPress, Qt::LeftButton, cell.center());
        Mouse(grid, QEvent::MouseButtonRelease, Qt::LeftButton, cell.center());
        QCOMPARE(grid->CurrentRow(), 2);
        const QItemSelection ranges = grid->selectionModel()->selection();
        // One range means the row is selected as a single block; its columns 0 to 10 reach well
        // beyond column 5, where the click landed.
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges[0].top(), 1);
        QCOMPARE(ranges[0].bottom(), 1);
        QCOMPARE(ranges[0].left(), 0);
        QCOMPARE(ranges[0].right(), 10);
        QVERIFY(!(*f)->ListMeas()->RightButtonHeld());
    }

    void sendWritesTheLineAndWaits_data()
    {
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("1200 baud waits 300 ms") << 1 << 300;
        QTest::newRow("9600 baud waits 150 ms") << 2 << 150;
    }
    void sendWritesTheLineAndWaits()
    {
        QFETCH(int, baudIndex);
        QFETCH(int, pauseMs);
        // init has already opened a port at index 2, so the old fixture is destroyed before a new
        // one is built for this row's baud rate.
        f.reset();
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(baudIndex));
        (*f)->Core()->SetRxBuffer(QStringLiteral("old"));
        (*f)->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        // The stale buffer, command and reply are put in so that the empty values checked after
        // Send prove it cleared them.
        Reply()->setPlainText(QStringLiteral("old reply"));
        Ctl<QLineEdit>(*f, "mSend")->setText(QStringLiteral("FREQ?"));
        Click("btnSend");
        QCOMPARE(f->waits, QList<int> {pauseMs});
        QCOMPARE((*f)->Core()->RxBuffer(), QString());
        QCOMPARE((*f)->Core()->LastCommand(), QString());
        QCOMPARE(Reply()->toPlainText(), QString());
        // The line must have reached the instrument before Receive is clicked, or there might be
        // no answer to read.
        QVERIFY(f->sim->WaitFor(QStringLiteral("FREQ?"), 1000));
        QCOMPARE(f->sim->Texts(), QStringList {QStringLiteral("FREQ?")});
        Click("btnReceive");
        QCOMPARE(Reply()->toPlainText(), QStringLiteral("+1.00000e+03\n"));
        QVERIFY(f->boxes.boxes.empty());
    }

    void anEmptyLineIsALoneLineFeed()
    {
        Ctl<QLineEdit>(*f, "mSend")->clear();
        Click("btnSend");
        QVERIFY(f->sim->WaitForCount(1, 1000));
        QCOMPARE(f->sim->Texts(), QStringList {QString()});
    }

    void theLineGoesOutUnchanged()
    {
        Ctl<QLineEdit>(*f, "mSend")->setText(QStringLiteral("  comp:stat?  "));
        Click("btnSend");
        QVERIFY(f->sim->WaitForCount(1, 1000));
        QCOMPARE(f->sim->Texts(), QStringList {QStringLiteral("  comp:stat?  ")});
    }

    void sendWhileClosedShowsNothingAndStillWaits()
    {
        (*f)->Core()->LCRCom()->Close();
        Reply()->setPlainText(QStringLiteral("old reply"));
        Ctl<QLineEdit>(*f, "mSend")->setText(QStringLiteral("FREQ?"));
        Click("btnSend");
        QCOMPARE(f->waits, QList<int> {150});
        QCOMPARE(Reply()->toPlainText(), QString());
        QVERIFY(f->boxes.boxes.empty());
        Click("btnReceive");
        QCOMPARE(Reply()->toPlainText(), QString());
        // Gives a line sent by mistake time to reach the instrument before the count is taken.
        FormFixture::Pump(50);
        QCOMPARE(f->sim->Lines().size(), size_t(0));
    }

    void receiveShowsThePartOfALineReceivedSoFar()
    {
        f->sim->Script(QStringLiteral("FREQ?"), Action::Partial, QStringLiteral("+1.000"));
        Ctl<QLineEdit>(*f, "mSend")->setText(QStringLiteral("FREQ?"));
        Click("btnSend");
        (*f)->Core()->SetRxBuffer(QStringLiteral("kept"));
        // Receive reads the port itself and leaves the core's buffer alone. "kept" goes in after
        // Send because Send would have emptied it.
        Click("btnReceive");
        QCOMPARE(Reply()->toPlainText(), QStringLiteral("+1.000"));
        QCOMPARE((*f)->Core()->RxBuffer(), QStringLiteral("kept"));
        // What was read here is gone from the port: the rest comes on its own.
        f->sim->Inject("00e+03\n");
        QThread::msleep(50);
        Click("btnReceive");
        QCOMPARE(Reply()->toPlainText(), QStringLiteral("00e+03\n"));
        // With nothing left to read, Receive replaces the earlier reply with an empty text instead
        // of keeping it.
        Click("btnReceive");
        QCOMPARE(Reply()->toPlainText(), QString());
    }

    void clearEmptiesTheReplyArea()
    {
        (*f)->Core()->SetRxBuffer(QStringLiteral("+1.0"));
        (*f)->Core()->SetLastCommand(QStringLiteral("FETC?"));
        Reply()->setPlainText(QStringLiteral("+1.0"));
        Click("SendClearBtn");
        QCOMPARE((*f)->Core()->RxBuffer(), QString());
        QCOMPARE((*f)->Core()->LastCommand(), QString());
        QCOMPARE(Reply()->toPlainText(), QString());
        // Clear touches the buffer, the last command and the display, and no line goes to the
        // instrument.
        QCOMPARE(f->sim->Lines().size(), size_t(0));
    }

private:
    // Looked up on each call, because the window is rebuilt between tests and a stored pointer
    // would dangle.
    QPlainTextEdit* Reply() const { return Ctl<QPlainTextEdit>(*f, "mReceive"); }
    void Click(const char* button) const { Ctl<QPushButton>(*f, button)->click(); }

    std::unique_ptr<FormFixture> f;
};

QTEST_MAIN(TerminalTest)
#include "tst_terminal.moc"
