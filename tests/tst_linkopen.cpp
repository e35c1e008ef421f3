// Opening the link on the core alone: the port at the chosen rate, and the
// identification exchange with its exact lines and pauses. No window.
#include "link/core/IdentifyInstrument.h"
#include "link/core/PortOpen.h"
#include "platform/core/SerialLink.h"
#include "sim/CoreFixture.h"

#include <QtTest>

using Action = SimInstrument::Action;
using Pauses = QList<int>;

class LinkOpenTest : public QObject {
    Q_OBJECT

private slots:
    // Valid indexes run from 1 to 5. On either side of the table the rate is 0 and the text is
    // empty, so a caller can tell a bad index from a real rate.
    void baudTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 is the slow rate") << 1 << 1200 << "1200";
        QTest::newRow("2") << 2 << 9600 << "9600";
        QTest::newRow("3") << 3 << 38400 << "38400";
        QTest::newRow("4") << 4 << 57600 << "57600";
        QTest::newRow("5") << 5 << 115200 << "115200";
        QTest::newRow("below the table") << 0 << 0 << "";
        QTest::newRow("above the table") << 6 << 0 << "";
    }
    void baudTable()
    {
        QFETCH(int, index);
        QTEST(PortOpen::BaudRate(index), "baud");
        QTEST(PortOpen::BaudRateText(index), "text");
    }

    void anIndexOutsideTheTableIsKeptWithoutARate()
    {
        InstrumentCore core;
        // Index 2 first gives the port a known rate of 9600. Index 7 is then remembered as the
        // selection but leaves that rate alone, so the two can disagree after a bad index.
        PortOpen::SetBaudIndex(core, 2);
        PortOpen::SetBaudIndex(core, 7);
        QCOMPARE(core.SelectedBaud(), 7);
        QCOMPARE(core.LCRCom()->BaudRate(), 9600);
    }

    void openOutcomes()
    {
        CoreFixture f;
        QString error;
        // The second argument says whether the link is on line and decides between keeping an open
        // port and opening it again. The steps build on each other: each starts from the port and
        // rate the one before left behind.
        QCOMPARE(PortOpen::Open(f.core, false, f.port, 2, &error), PortOpen::Outcome::Opened);
        QVERIFY(f->LCRCom()->Active());
        QCOMPARE(f->LCRCom()->BaudRate(), 9600);
        QCOMPARE(f->SelectedBaud(), 2);
        // On line the open port stays, whatever number is chosen; only the rate follows.
        QCOMPARE(PortOpen::Open(f.core, true, 12, 5, &error), PortOpen::Outcome::AlreadyOpen);
        QCOMPARE(f->LCRCom()->PortNumber(), f.port);
        QCOMPARE(f->LCRCom()->BaudRate(), 115200);
        QCOMPARE(f->SelectedBaud(), 5);
        // Off line it is closed and opened afresh.
        QCOMPARE(PortOpen::Open(f.core, false, f.port, 1, &error), PortOpen::Outcome::Opened);
        QCOMPARE(f->LCRCom()->BaudRate(), 1200);
        // The same error string went through all three successful calls, so this one check covers
        // them together.
        QVERIFY(error.isEmpty());
        QCOMPARE(PortOpen::Open(f.core, false, 17, 5, &error), PortOpen::Outcome::Failed);
        QVERIFY(!error.isEmpty());
        // The port was active before this attempt, so a failed open also costs the old connection.
        // The empty list below shows that opening sends nothing to the instrument.
        QVERIFY(!f->LCRCom()->Active());
        QCOMPARE(f.Sent(), QStringList());
    }

    void aKnownModelIsShownBeforeTheSystemOptionsGoOut()
    {
        CoreFixture f;
        QVERIFY(f.OpenPort(5));
        // The reply is split at its commas into model, firmware and serial. The model comes back
        // with a hyphen: KRT3120 is reported as KRT-3120.
        f.sim->SetIdentity(QStringLiteral("KRT3120,1.02,ABC123,"));
        QStringList sentWhenKnown;
        InstrumentIdentity shown;
        // The callback copies the lines sent up to the moment it runs. Finding only *IDN? in that
        // copy proves that the model is announced before the first option is written.
        const Identify::Result id = Identify::Instrument(f.core, [&](const InstrumentIdentity& identity) {
            shown = identity;
            sentWhenKnown = f.Sent();
        });
        QCOMPARE(id.outcome, Identify::Outcome::Identified);
        QCOMPARE(id.identity.model, QStringLiteral("KRT-3120"));
        QCOMPARE(id.identity.firmware, QStringLiteral("1.02"));
        QCOMPARE(id.identity.serial, QStringLiteral("ABC123"));
        QCOMPARE(id.maxFreqText, QStringLiteral("20"));
        QCOMPARE(shown.model, id.identity.model);
        QCOMPARE(sentWhenKnown, QStringList {QStringLiteral("*IDN?")});
        // Each of the three options is set and then read back before the next one starts, which
        // makes six lines after the identification query.
        QCOMPARE(f.Sent(), (QStringList {"*IDN?", "SYST:SHAK OFF", "SYST:SHAK?", "SYST:CODE OFF", "SYST:CODE?",
                                         "SYST:RES fetch", "SYST:RES?"}));
        // The query pause and the reply wait; each option: its setting's pause,
        // the long settle wait and its query's pause.
        QCOMPARE(f.pauses, (Pauses {50, 100, 100, 400, 50, 100, 400, 50, 100, 400, 50}));
    }

    void anUnknownModelSendsNothingMore()
    {
        CoreFixture f;
        QVERIFY(f.OpenPort(5));
        f.sim->SetIdentity(QStringLiteral("ABC-1,1.0,SN1,"));
        bool known = false;
        // The result still carries the model as the instrument gave it, but the callback stays
        // uncalled, the frequency text is empty and no option is sent.
        const Identify::Result id = Identify::Instrument(f.core, [&](const InstrumentIdentity&) { known = true; });
        QCOMPARE(id.outcome, Identify::Outcome::UnknownModel);
        QCOMPARE(id.identity.model, QStringLiteral("ABC-1"));
        QCOMPARE(id.maxFreqText, QString());
        QVERIFY(!known);
        QCOMPARE(f.Sent(), QStringList {QStringLiteral("*IDN?")});
    }

    void noReplyAfterFiveTries_data()
    {
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<Pauses>("pauses");
        // Each try adds two pauses, one after the query and one waiting for the reply, so five
        // tries give ten numbers. The first reply wait is 100 shorter than the later ones: 300
        // then 400 at 1200 baud, 100 then 200 at 9600.
        QTest::newRow("1200 baud") << 1 << Pauses {300, 300, 300, 400, 300, 400, 300, 400, 300, 400};
        QTest::newRow("9600 baud") << 2 << Pauses {50, 100, 50, 200, 50, 200, 50, 200, 50, 200};
    }
    void noReplyAfterFiveTries()
    {
        QFETCH(int, baudIndex);
        CoreFixture f;
        QVERIFY(f.OpenPort(baudIndex));
        // Silence on every query makes the exchange use up all its tries; a single reply would end
        // the series early.
        f.sim->Always(QStringLiteral("*IDN?"), Action::Silent);
        bool known = false;
        const Identify::Result id = Identify::Instrument(f.core, [&](const InstrumentIdentity&) { known = true; });
        QCOMPARE(id.outcome, Identify::Outcome::NoReply);
        QVERIFY(!known);
        QCOMPARE(f.Sent(), QStringList(5, QStringLiteral("*IDN?")));
        QTEST(f.pauses, "pauses");
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
QTEST_MAIN(LinkOpenTest)
#include "tst_linkopen.moc"
