// The panel poll against an instrument that answers late, in parts, cut short
// or not at all: a reply still coming in is taken, one that stopped coming is
// given up and asked for again, in real time on the line's own pace.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "platform/core/SerialLink.h"

#include <QLabel>
#include <QtTest>

using Delivery = SimInstrument::Delivery;

namespace {
const QString kPoll = QStringLiteral("FETC:IMP?");
constexpr int kBauds[] = {1200, 9600, 38400, 57600, 115200};


// The times (ms) at which the instrument received the poll.
QList<qint64> PollTimes(const SimInstrument& sim)
{
    QList<qint64> times;
    for (const SimInstrument::Line& l : sim.Lines())
        if (l.text == kPoll)
            times << l.ms;
    return times;
}
} // namespace

class PollingTest : public QObject {
    Q_OBJECT

private slots:
    void aSlowButCompleteReplyIsTaken_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("firstPart");
        QTest::addColumn<int>("gapMs");
        // At 1200 baud the 67 characters take 559 ms on the line: each line
        // feed comes after the second that used to give the reply up.
        QTest::newRow("late, then whole at the line's pace") << 500 << 0 << 0;
        QTest::newRow("late, in two parts 60 ms apart") << 500 << 30 << 60;
        QTest::newRow("later, in two parts 70 ms apart") << 600 << 20 << 70;
    }
    void aSlowButCompleteReplyIsTaken()
    {
        QFETCH(int, delayMs);
        QFETCH(int, firstPart);
        QFETCH(int, gapMs);
        FormFixture f;
        ConnectThroughPanel(f, 0);
        f.sim->SetLineBaud(1200);
        f.sim->Deliver(kPoll, Delivery {delayMs, firstPart, gapMs, -1});
        ReadingCounter counter(f);
        PollPanel(f, 200);
        QVERIFY(FormFixture::PumpUntil([&] { return counter.readings >= 1; }, 3000));
        // The first reading is the slow reply itself: it was asked for once.
        QCOMPARE(f.sim->Count(kPoll), 1);
        QCOMPARE(f.sim->WholeReplies(kPoll), 1);
        QVERIFY(f.boxes.boxes.empty());
    }

    void aReplyThatNeverComesIsAskedForAgain_data()
    {
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("giveUpMs"); // two intervals plus 67 characters on the line
        QTest::newRow("115200 baud, FAST") << 5 << 100 << 206;
        QTest::newRow("115200 baud, SLOW") << 5 << 200 << 406;
        QTest::newRow("9600 baud, MED") << 2 << 150 << 370;
        QTest::newRow("1200 baud, SLOW") << 1 << 200 << 959;
    }
    void aReplyThatNeverComesIsAskedForAgain()
    {
        QFETCH(int, baudIndex);
        QFETCH(int, intervalMs);
        QFETCH(int, giveUpMs);
        FormFixture f;
        ConnectThroughPanel(f, baudIndex - 1);
        QCOMPARE(f->Core()->LCRCom()->BaudRate(), kBauds[baudIndex - 1]);
        f.sim->SetLineBaud(kBauds[baudIndex - 1]);
        f.sim->Deliver(kPoll, Delivery {0, 0, 0, 0});
        ReadingCounter counter(f);
        PollPanel(f, intervalMs);
        QVERIFY(FormFixture::PumpUntil([&] { return counter.readings >= 1; }, 3000));
        const QList<qint64> times = PollTimes(*f.sim);
        QCOMPARE(times.size(), 2);
        const qint64 gap = times[1] - times[0];
        QVERIFY2(gap >= giveUpMs - SimInstrument::kTimingSlackMs && gap <= giveUpMs + 120,
                 qPrintable(QStringLiteral("asked again after %1 ms").arg(gap)));
    }

    void aReplyCutShortIsGivenUpAfterAQuietHalfInterval_data()
    {
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("giveUpMs");
        // Half the reply: quiet for half an interval after its last byte, but
        // not before the whole could have crossed the line plus half an interval.
        QTest::newRow("115200 baud, FAST") << 5 << 100 << 56;
        QTest::newRow("115200 baud, SLOW") << 5 << 200 << 106;
        QTest::newRow("1200 baud, SLOW") << 1 << 200 << 659;
    }
    void aReplyCutShortIsGivenUpAfterAQuietHalfInterval()
    {
        QFETCH(int, baudIndex);
        QFETCH(int, intervalMs);
        QFETCH(int, giveUpMs);
        FormFixture f;
        ConnectThroughPanel(f, baudIndex - 1);
        f.sim->SetLineBaud(kBauds[baudIndex - 1]);
        f.sim->Deliver(kPoll, Delivery {0, 0, 0, 33});
        ReadingCounter counter(f);
        PollPanel(f, intervalMs);
        QVERIFY(FormFixture::PumpUntil([&] { return counter.readings >= 1; }, 3000));
        const QList<qint64> times = PollTimes(*f.sim);
        QCOMPARE(times.size(), 2);
        const qint64 gap = times[1] - times[0];
        QVERIFY2(gap >= giveUpMs - SimInstrument::kTimingSlackMs && gap <= giveUpMs + 120,
                 qPrintable(QStringLiteral("asked again after %1 ms").arg(gap)));
        QCOMPARE(counter.readings, 1);
    }
};

QTEST_MAIN(PollingTest)
#include "tst_polling.moc"
