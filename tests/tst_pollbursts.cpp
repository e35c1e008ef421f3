// The panel poll at 1200 baud with the bytes handed over as a real UART does:
// in bursts of its receive FIFO's trigger level, and an instrument that pauses
// before its line feed. Every complete reply is shown, none asked for twice.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "link/core/PollGiveUp.h"
#include "platform/core/SerialLink.h"

#include <QLabel>
#include <QtTest>

namespace {
const QString kPoll = QStringLiteral("FETC:IMP?");

} // namespace

class PollBurstsTest : public QObject {
    Q_OBJECT

private slots:
    // The simulated line itself: a 67-character reply at 1200 baud (8.33 ms a
    // character) as the program's side gets it.
    void theLineDeliversInFifoBursts_data()
    {
        QTest::addColumn<int>("fifo");
        QTest::addColumn<int>("latencyMs");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<int>>("atMs");
        QTest::newRow("8-character bursts, the last 3 after four quiet characters")
            << 8 << 0 << QList<int> {8, 8, 8, 8, 8, 8, 8, 8, 3} << QList<int> {67, 133, 200, 267, 333, 400, 467, 533, 592};
        QTest::newRow("14-character bursts")
            << 14 << 0 << QList<int> {14, 14, 14, 14, 11} << QList<int> {117, 233, 350, 467, 592};
        QTest::newRow("14-character bursts, 80 ms before the line feed")
            << 14 << 80 << QList<int> {14, 14, 14, 14, 10, 1} << QList<int> {117, 233, 350, 467, 583, 672};
        QTest::newRow("no FIFO: each character as it comes") << 0 << 0 << QList<int>(67, 1) << [] {
            QList<int> at;
            for (int i = 0; i < 67; ++i)
                at << int((i * 8'333'333LL + 500'000) / 1'000'000);
            return at;
        }();
    }
    void theLineDeliversInFifoBursts()
    {
        QFETCH(int, fifo);
        QFETCH(int, latencyMs);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, atMs);
        const QByteArray reply = QByteArray(66, '0') + '\n';
        QList<int> gotSizes;
        QList<int> gotAt;
        QByteArray whole;
        for (const SimInstrument::Chunk& c : SimInstrument::LineSchedule(reply, 1200, fifo, latencyMs)) {
            gotSizes << int(c.bytes.size());
            gotAt << int((c.atNs + 500'000) / 1'000'000);
            whole += c.bytes;
        }
        QCOMPARE(gotSizes, sizes);
        QCOMPARE(gotAt, atMs);
        QCOMPARE(whole, reply);
    }

    // Once bytes have come, the quiet allowed after the last covers a FIFO
    // burst at the line's rate and is never less than half an interval.
    void theQuietAfterAByteCoversABurst_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("lastByteMs");
        QTest::addColumn<int>("deadlineMs");
        // 16 characters at 1200 baud take 134 ms, and 20 ms to spare.
        QTest::newRow("1200 baud, FAST") << 1200 << 100 << 600 << 754;
        QTest::newRow("1200 baud, MED") << 1200 << 150 << 600 << 754;
        QTest::newRow("1200 baud, SLOW") << 1200 << 200 << 600 << 754;
        // Early in the reply: not before all 67 characters (559 ms) could have come.
        QTest::newRow("1200 baud, FAST, early") << 1200 << 100 << 100 << 609;
        QTest::newRow("9600 baud, FAST: half an interval") << 9600 << 100 << 100 << 150;
        QTest::newRow("115200 baud, SLOW: half an interval") << 115200 << 200 << 10 << 110;
    }
    void theQuietAfterAByteCoversABurst()
    {
        QFETCH(int, baud);
        QFETCH(int, intervalMs);
        QFETCH(int, lastByteMs);
        QTEST(int(PollGiveUp::DeadlineMs(kPoll, baud, intervalMs, lastByteMs)), "deadlineMs");
    }

    void everyCompleteReplyIsShown_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("fifo");
        // Bursts 67 or 117 ms apart, the instrument 100 ms late with its line
        // feed: that comes alone 108 ms after the rest.
        QTest::newRow("FAST, 8-character bursts") << 100 << 8;
        QTest::newRow("FAST, 14-character bursts") << 100 << 14;
        QTest::newRow("MED, 8-character bursts") << 150 << 8;
        QTest::newRow("MED, 14-character bursts") << 150 << 14;
        QTest::newRow("SLOW, 8-character bursts") << 200 << 8;
        QTest::newRow("SLOW, 14-character bursts") << 200 << 14;
    }
    void everyCompleteReplyIsShown()
    {
        QFETCH(int, intervalMs);
        QFETCH(int, fifo);
        FormFixture f;
        ConnectThroughPanel(f, 0);
        f.sim->SetLineBaud(1200);
        f.sim->SetReceiveFifo(fifo);
        f.sim->SetLineFeedLatency(100);
        ReadingCounter counter(f);
        PollPanel(f, intervalMs);
        QVERIFY(FormFixture::PumpUntil([&] { return counter.readings >= 2; }, 4000));
        f->Core()->StopPolling();
        // The reply on its way, if any, comes whole and is shown as well.
        QVERIFY(FormFixture::PumpUntil(
            [&] { return f.sim->WholeReplies(kPoll) == counter.readings && f.sim->Count(kPoll) == counter.readings; },
            1500));
        QVERIFY(f.boxes.boxes.empty());
    }
};

QTEST_MAIN(PollBurstsTest)
#include "tst_pollbursts.moc"
