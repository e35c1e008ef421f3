// The program under a user locale that writes decimal commas: numbers and
// dates stay in the program's fixed formats, and the difference is recorded.
#include "sim/FormFixture.h"

#include "common/MeasText.h"
#include "platform/core/Convert.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void formatsStayFixedUnderACommaLocale()
    {
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        FormFixture f;
        QVERIFY(f->Folders().decimalComma);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
        QCOMPARE(FormatFixed(1234.5, 7), QStringLiteral(" 1234.50"));
        QCOMPARE(StrToFloat(QStringLiteral("2.25")), 2.25);
        QVERIFY_THROWS_EXCEPTION(ConversionError, StrToFloat(QStringLiteral("2,25")));
        QCOMPARE(QString::asprintf("%.3f", 1.5), QStringLiteral("1.500"));
        QCOMPARE(QLocale().toString(QDate(2021, 11, 25), QStringLiteral("MM/dd/yyyy")), QStringLiteral("11/25/2021"));
    }
};

int main(int argc, char* argv[])
{
    // The user's locale, before anything reads it.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    QApplication app(argc, argv);
    LocaleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_locale.moc"
