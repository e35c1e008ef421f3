// Edges of the readout: value texts at the prefix boundaries.
#include "common/MeasText.h"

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
};

QTEST_MAIN(ReadoutEdgesTest)
#include "tst_readoutedges.moc"
