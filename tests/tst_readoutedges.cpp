// Edges of the readout: value texts at the prefix boundaries and the
// comparator result where the AUX word is neither AUX-OK nor AUX-NG.
#include "common/MeasText.h"
#include "panel/CompResult.h"

#include <QtTest>

class ReadoutEdgesTest : public QObject {
    Q_OBJECT

private slots:
    // Only a positive exponent moves a mantissa below one to the next prefix;
    // at exponent 0 the value is written as it is, without a prefix.
    void replyValueBelowOne_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("half at exponent 0 stays unprefixed") << "+0.50000e+00" << 7 << " 0.50000  ";
        QTest::newRow("negative quarter at exponent 0 stays unprefixed") << "-0.25000e+00" << 7 << "-0.25000  ";
        QTest::newRow("monitor half at exponent 0 stays unprefixed") << "+0.50000e+00" << 6 << " 0.5000  ";
        QTest::newRow("below one at exponent +3 moves down to no prefix") << "+0.47000e+03" << 7 << " 470.000  ";
        QTest::newRow("below one at exponent +4 moves down to kilo") << "+0.47000e+04" << 7 << " 4.70000 k";
    }
    void replyValueBelowOne()
    {
        QFETCH(QString, field);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(ReplyValueToText(field, digits), text);
    }

    // ENLARGE DISPLAY shows PASS or FAIL only with one bin; otherwise its text
    // is emptied, whatever the AUX word says.
    void passFailWithAnotherAuxWord_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("bins");
        QTest::addColumn<QString>("passFail");
        QTest::newRow("one bin: FAIL") << "BIN3,AUX-??,00" << 1 << "FAIL";
        QTest::newRow("no bins: emptied") << "BIN3,AUX-??,00" << 0 << "";
        QTest::newRow("three bins: emptied") << "BIN3,AUX-??,00" << 3 << "";
        QTest::newRow("open test off, OPEN passes; no bins: emptied") << "OPEN,AUX-xx,00" << 0 << "";
    }
    void passFailWithAnotherAuxWord()
    {
        QFETCH(QString, field);
        QFETCH(int, bins);
        QFETCH(QString, passFail);
        const CompResultView v = ClassifyCompField(field, {1, bins, 0});
        QVERIFY(v.passFail.text.has_value());
        QCOMPARE(*v.passFail.text, passFail);
        // The AUX word sets no colour here.
        QVERIFY(!v.passFail.colour.has_value());
        QCOMPARE(v.binWord.text.value_or(QString()), field.left(4));
        QCOMPARE(v.counter, field.startsWith(QLatin1String("BIN3")) ? 3 : 0);
    }
};

QTEST_MAIN(ReadoutEdgesTest)
#include "tst_readoutedges.moc"
