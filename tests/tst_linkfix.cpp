// The link's answers to a nominal read back in another prefix and to a write
// the port refuses, and what the window draws before the command layer pauses.
#include "sim/CoreFixture.h"
#include "sim/FormFixture.h"
#include "sim/TestHelpers.h"

#include "platform/core/SerialLink.h"

#include <QRegularExpression>
#include <QtTest>

using Action = SimInstrument::Action;
using Pauses = QList<int>;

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
        f->CurrentSettings.MeasFunction = function;
        if (!answer.isEmpty())
            f.sim->Always(QStringLiteral("COMP:TOL:NOM?"), Action::Reply, answer);
        f->SetAndVerify(QStringLiteral("COMP:TOL:NOM ") + sent, QStringLiteral("COMP:TOL:NOM?"), sent);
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
        f->CompNominal = 150000;
        f->CompNomUnit = 3;
        f.sim->ClearLines();
        f->SetMeasFunction(9);
        QCOMPARE(Sent(*f.sim).filter(QStringLiteral("COMP:TOL:NOM")),
                 QStringList {QStringLiteral("COMP:TOL:NOM 1500.00k;:COMP:TOL:NOM?")});
    }

    // ---- A write the port refuses ----
    void aFailedLimitWriteIsShownAndEndsBeforeItsPause()
    {
        FormFixture f;
        ConnectThroughPanel(f);
        PlaceOnPanel(f.form.get(), Page::BinSetup, 4);
        f.sim->HangUp();
        f.waits.clear();
        f.boxes.Clear();
        f->SendBinLimits(1, QStringLiteral("F"));
        QCOMPARE(f.waits, Pauses());
        QCOMPARE(f.boxes.boxes.size(), size_t(1));
        QCOMPARE(f.boxes.boxes[0].kind, Dialogs::Kind::Error);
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
        f->SendBinLimits(1, QStringLiteral("F"));
        QCOMPARE(f.waits, Pauses {50});
        QVERIFY(f.sim->WaitForCount(1, 1000));
        QCOMPARE(f.sim->Texts(), QStringList {QStringLiteral("COMP:TOL:BIN 1,0.00000p,0.00000p")});
        QVERIFY(f.boxes.boxes.empty());
    }

    void theSerialLayerReportsAFailedWrite()
    {
        CoreFixture f;
        QVERIFY(f.OpenPort(5));
        QString error;
        QVERIFY(f->LCRCom->WriteText("TRIG\n", &error));
        QCOMPARE(error, QString());
        f.sim->HangUp();
        QVERIFY(!f->LCRCom->WriteText("TRIG\n", &error));
        QVERIFY2(error.startsWith(QStringLiteral("Write error (")), qPrintable(error));
    }
};

QTEST_MAIN(LinkFixTest)
#include "tst_linkfix.moc"
