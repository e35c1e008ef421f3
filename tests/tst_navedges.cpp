// Edges of the numeric entry: typed numbers too large for the stored setting
// word must end up clamped by the field's own limits, never wrapped into an
// unrelated value.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include <QLabel>
#include <QtTest>
#include <functional>

using Stored = std::function<qint64(TLCRForm*)>;
// Registers the reader type with QVariant, which addColumn<Stored> and QFETCH need to carry a
// std::function from a data row to the test. It has to stand at namespace scope, outside the
// class.
Q_DECLARE_METATYPE(Stored)

class NavEdgesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Borrowed from the fixture: the pointer goes stale once cleanup() destroys f.
    TLCRForm* form() const { return f->form.get(); }

    // Clears the unit flags after placing the cursor, so a row's scale comes from its own unit key
    // and not from a unit already set on the panel.
    void Place(int page, int field, int function)
    {
        TLCRForm* w = form();
        PlaceOnPanel(w, page, field);
        w->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        EditPanel(w)->LevelIsCurrent = false;
        EditPanel(w)->LevelMicroAmp = false;
        EditPanel(w)->LevelMilliVolt = false;
        EditPanel(w)->FreqKHzUnit = false;
    }
    QStringList Sent() const { return SentAfterPump(*f->sim); }

private slots:
    // Qt Test runs this before each data row, so a value clamped in one row is never the starting
    // value of the next.
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
    }
    void cleanup() { f.reset(); }

    // (field, text, unit key) to the stored word, the first line sent and the label shown.
    void hugeNumbers_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("unitKey");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("label"); // object name of a label that shows the value
        QTest::addColumn<QString>("shown");
        const Stored freq = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().TestFreq); };
        const Stored level = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().TestLevel); };
        // Packs value and unit into one number, value * 10 + unit, so one comparison covers both.
        // The cast to qint64 comes before the multiplication because -3000000000 * 10 does not fit
        // 32 bits. Rows 0 and 2 hold a lower limit's value and unit, rows 1 and 3 an upper
        // limit's; column 1 is bin 1 and column 10 the second limit row.
        const Stored bin1Low = [](TLCRForm* w) { return qint64(w->Panel()->State().CompLimits[0][1]) * 10 + w->Panel()->State().CompLimits[2][1]; };
        const Stored second = [](TLCRForm* w) { return qint64(w->Panel()->State().CompLimits[1][10]) * 10 + w->Panel()->State().CompLimits[3][10]; };
        const Stored nominal = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().CompNominal) * 10 + w->Core()->CurrentSettings().CompNomUnit; };
        // 42950.67296 kHz is 2^32 + 100000 in 0.01 Hz: it must not come out as 1 kHz.
        QTest::newRow("frequency far above 300 kHz is 300 kHz") << 1 << 2 << 1 << "42950.67296" << 2 << freq
                                                                << qint64(30000000) << "FREQ 300.0k;:FREQ?"
                                                                << "MeasDispFreqLab" << " 300.0 kHz";
        // Microamps are stored times 100000, so 30000 uA would be 3000000000, past the signed
        // 32-bit maximum of 2147483647. The limit of 20000 uA gives 2000000000, which still fits.
        QTest::newRow("30000 uA is 20 mA") << 1 << 3 << 1 << "30000" << 3 << level << qint64(2000000000)
                                           << "LEV:CURR 20.00m;:LEV:CURR?" << "MeasDispLevelLab" << " 20.00 mA";
        QTest::newRow("30000 V is 2 V") << 4 << 3 << 1 << "30000" << 2 << level << qint64(200000)
                                        << "LEV:VOLT 2.00;:VOLT?" << "BinMeasLevelLab" << " 2.00 V";
        // Comparator values: the stored word, the row written and the cell agree.
        QTest::newRow("bin 1 lower -30000 ohm stays in ohm") << 5 << 4 << 9 << "-30000" << 1 << bin1Low
                                                             << qint64(-3000000000LL * 10 + 1)
                                                             << "COMP:TOL:BIN 1,-30000.0," << "BinSetupLowLab1"
                                                             << " -30000.0";
        // The unit steps up once, from nF (2) to uF (3): 50000 uF times 100000 is 5000000000,
        // packed with the unit as 50000000003.
        QTest::newRow("bin 1 lower 50000000 nF is 50000 uF") << 5 << 4 << 1 << "50000000" << 2 << bin1Low
                                                             << qint64(5000000000LL * 10 + 3) << "COMP:TOL:BIN 1,50000.0u,"
                                                             << "BinCountLowLab1" << " 50000.0";
        // Unstepped, -30000 uH would be -3000000000, below the signed 32-bit range. Stepping to mH
        // (unit 2) leaves -30 * 100000 = -3000000, packed as -29999998.
        QTest::newRow("nominal -30000 uH is -30 mH") << 5 << 14 << 8 << "-30000" << 1 << nominal
                                                   << qint64(-3000000 * 10 + 2) << "COMP:TOL:NOM -30.0000m"
                                                   << "BinSetupNomLab" << " -30.0000";
        QTest::newRow("second row Q 50000 is kept")
            << 5 << 28 << 8 << "50000" << 0 << second << qint64(5000000000LL * 10 + 1) << "COMP:SLIM 0.00000,50000.0"
            << "BinSetupUpLab2nd" << " 50000.0";
    }
    void hugeNumbers()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(int, function);
        QFETCH(QString, keys);
        QFETCH(int, unitKey);
        QFETCH(Stored, stored);
        QFETCH(qint64, value);
        QFETCH(QString, sent);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        Place(page, field, function);
        TypeKeys(form(), keys);
        // Proves the keypad took the whole text; a dropped character would otherwise look like a
        // clamping error further down.
        QCOMPARE(form()->Panel()->State().EntryText, keys);
        // Cleared after typing and before the commit, so the first line in the list is the one the
        // commit sent.
        f->sim->ClearLines();
        FinishEntry(form(), unitKey);
        QVERIFY(!form()->Panel()->NumberTyped());
        QCOMPARE(stored(form()), value);
        const QStringList lines = Sent();
        // Compares a prefix because the bin rows leave out the upper limit that follows the comma.
        // The empty check must come first, as first() needs a non-empty list.
        QVERIFY2(!lines.isEmpty() && lines.first().startsWith(sent), qPrintable(lines.join(QLatin1String(" | "))));
        auto* l = form()->FindControl<QLabel>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), shown);
    }
};

QTEST_MAIN(NavEdgesTest)
#include "tst_navedges.moc"
