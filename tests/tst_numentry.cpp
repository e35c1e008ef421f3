// Numeric entry: the keypad's edit rules, the scaling of a typed number into
// its field's stored unit, the comparator clamps and unit steps, and what a
// commit sends to the instrument.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "panel/core/EntryRules.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QtTest>
#include <functional>

using Stored = std::function<qint64(TLCRForm*)>;
// Lets QVariant hold a Stored, so each commit() row can bring along the function that reads back
// its own setting.
Q_DECLARE_METATYPE(Stored)

namespace {
// The entry text after those keys.
Entry::Text Edited(const QString& keys, bool dcr = false)
{
    // Starts from an empty text and feeds each result into the next Edit call, so the rules are
    // tested as a key sequence without a form. The dcr flag is the same for the whole sequence.
    Entry::Text t;
    for (int code : KeyCodes(keys))
        t = Entry::Edit(t, code, dcr);
    return t;
}
} // namespace

// Works in two layers. The edit, field, scaling and comparator tables call the Entry functions
// directly, with inputs given in the row; the remaining tests drive the form and look at its
// state, its controls and the lines the simulator received. A failure in the second layer alone
// points to the commit path rather than to the arithmetic.
class NumEntryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    TLCRForm* form() const { return f->form.get(); }

    // Resets the delay unit to seconds, so that a delay committed with Enter has a known scale: 61
    // must mean 61 s, clamped to 60000 ms, and not 61 ms. The other unit flags are left as the new
    // fixture has them.
    void Place(int page, int field, int function = 1)
    {
        TLCRForm* w = form();
        PlaceOnPanel(w, page, field);
        w->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        EditPanel(w)->DelayMilliSec = false;
    }
    void Type(const QString& keys) { TypeKeys(form(), keys); }
    // A unitKey of 0 commits with Enter; other numbers press that soft key, whose unit depends on
    // the field under the cursor.
    void Finish(int unitKey) { FinishEntry(form(), unitKey); }
    QStringList Sent() const { return SentAfterPump(*f->sim); }

private slots:
    // Runs before each data row, including rows that never touch the form, so settings and message
    // boxes from one row cannot reach the next.
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
    }
    void cleanup() { f.reset(); }

    void editRules_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative");
        QTest::newRow("digits append") << "120" << false << "120" << false;
        QTest::newRow("point first gives 0.") << "." << false << "0." << false;
        // A leading point gets a zero put before it, after the sign if there is one, so the text
        // grows by two characters for this one key.
        QTest::newRow("minus then point gives -0.") << "-." << false << "-0." << true;
        QTest::newRow("second point is ignored") << "1.5." << false << "1.5" << false;
        QTest::newRow("minus on empty types the sign") << "-" << false << "-" << true;
        QTest::newRow("minus under DCR does nothing") << "-" << true << "" << false;
        // The minus key has two jobs: on an empty text it types the sign, otherwise it deletes the
        // last character. The second key here therefore deletes the sign and the next row's third
        // key types it again.
        QTest::newRow("minus on the sign alone removes it") << "--" << false << "" << false;
        QTest::newRow("minus again types the sign again") << "---" << false << "-" << true;
        QTest::newRow("minus after digits removes the last digit") << "-12-" << false << "-1" << true;
        QTest::newRow("backspace to the sign keeps it negative") << "-1-" << false << "-" << true;
        // The first of the two deletions leaves "-", still negative; the second removes the sign
        // itself, and the flag has to fall with it.
        QTest::newRow("backspace of the sign after digits clears the flag") << "-1--" << false << "" << false;
        // The text holds at most twelve characters, and sign and point count towards them.
        QTest::newRow("13th character is ignored") << "1234567890123" << false << "123456789012" << false;
        QTest::newRow("a point as the 12th character is taken") << "12345678901." << false << "12345678901." << false;
        // The length limit must not block deletion, or a full entry could no longer be corrected.
        QTest::newRow("twelve characters can be shortened") << "123456789012-" << false << "12345678901" << false;
        // The point alone makes "0.", two characters, so ten more digits fit. The eleventh digit
        // would be the 13th character and is dropped, while the rest of the text stays.
        QTest::newRow("0. with eleven digits is refused") << "." "12345678901" << false << "0.1234567890" << false;
    }
    void editRules()
    {
        QFETCH(QString, keys);
        QFETCH(bool, dcr);
        QFETCH(QString, text);
        QFETCH(bool, negative);
        const Entry::Text t = Edited(keys, dcr);
        QCOMPARE(t.text, text);
        // The sign flag is kept beside the text, so it is compared on its own: a right text with a
        // stale flag would otherwise pass.
        QCOMPARE(t.negative, negative);
    }

    // Field numbers have meaning only together with a page: field 5 is RANGE on page 1 but BIAS on
    // page 2, and field 3 is LEVEL on page 4 but the bin count on page 5. The rows marked comp are
    // also marked entry, since a comparator value is typed like other numbers but scaled by
    // CompValue.
    void entryFields_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("entry");
        QTest::addColumn<bool>("comp");
        QTest::newRow("MEAS DISPLAY FREQ") << 1 << 2 << true << false;
        QTest::newRow("MEAS DISPLAY RANGE") << 1 << 5 << false << false;
        QTest::newRow("MEAS SETUP BIAS") << 2 << 5 << true << false;
        QTest::newRow("MEAS SETUP AVG") << 2 << 12 << true << false;
        QTest::newRow("MEAS SETUP NOMINAL") << 2 << 15 << true << true;
        QTest::newRow("MEAS SETUP SRC RES") << 2 << 4 << false << false;
        QTest::newRow("BIN MEAS LEVEL") << 4 << 3 << true << false;
        QTest::newRow("BIN MEAS COMP") << 4 << 8 << false << false;
        QTest::newRow("BIN SETUP bin 1 lower") << 5 << 4 << true << true;
        QTest::newRow("BIN SETUP NOM") << 5 << 14 << true << true;
        QTest::newRow("BIN SETUP AUX") << 5 << 15 << false << false;
        QTest::newRow("BIN SETUP 2nd upper") << 5 << 28 << true << true;
        QTest::newRow("BIN SETUP bin count") << 5 << 3 << false << false;
        QTest::newRow("ENLARGE DISPLAY") << 3 << 2 << false << false;
        QTest::newRow("BIN COUNT") << 6 << 1 << false << false;
        QTest::newRow("a title") << 2 << 0 << false << false;
    }
    void entryFields()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(bool, entry);
        QFETCH(bool, comp);
        QCOMPARE(Entry::IsEntryField(page, field), entry);
        QCOMPARE(Entry::IsCompField(page, field), comp);
    }

    void scaledValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("flags"); // field's unit flags, see below
        QTest::addColumn<qint64>("stored");
        // FREQ flags: 1 kHz. LEVEL flags: 1 current, 2 uA, 4 mV. DELAY flags: 1 ms.
        QTest::newRow("1 kHz") << "FREQ" << 1.0 << 1 << qint64(100000);
        // Frequencies are stored in 0.01 Hz, so 0.06 Hz gives the small number 6.
        QTest::newRow("0.06 Hz is 6, a frequency, not preset 6") << "FREQ" << 0.06 << 0 << qint64(6);
        // 1000.004 * 100 is 100000.4, which rounds to 100000.
        QTest::newRow("1000.004 Hz rounds") << "FREQ" << 1000.004 << 0 << qint64(100000);
        // Voltages are stored times 100000 whichever unit was typed: 500 mV is 0.5 V, so 50000.
        QTest::newRow("500 mV") << "LEVEL" << 500.0 << 4 << qint64(50000);
        QTest::newRow("1.5 V") << "LEVEL" << 1.5 << 0 << qint64(150000);
        QTest::newRow("0.5 mA is cut, not rounded") << "LEVEL" << 0.5 << 1 << qint64(50);
        // 0.999 * 100 is 99.9 and the fraction is dropped, giving 99, whereas 5.555 * 100 = 555.5
        // in the next row rounds to 556. Using one rounding rule for both would break one of the
        // rows.
        QTest::newRow("0.999 mA is cut to 99") << "LEVEL" << 0.999 << 1 << qint64(99);
        QTest::newRow("5.555 mA rounds") << "LEVEL" << 5.555 << 1 << qint64(556);
        // Flags 3 is current plus uA. Microamps are stored times 100000, milliamps times 100, so
        // the stored number cannot be read without knowing which unit it was typed in.
        QTest::newRow("100 uA") << "LEVEL" << 100.0 << 3 << qint64(10000000);
        // Bias is kept in 0.01 V and limited to 2.5 V on either side of zero, so 3 V becomes 250
        // and -3 V becomes -250.
        QTest::newRow("bias 3 V is clamped") << "BIAS" << 3.0 << 0 << qint64(250);
        QTest::newRow("bias -3 V is clamped") << "BIAS" << -3.0 << 0 << qint64(-250);
        QTest::newRow("bias 0.004 V is OFF") << "BIAS" << 0.004 << 0 << qint64(0);
        QTest::newRow("bias 0.01 V") << "BIAS" << 0.01 << 0 << qint64(1);
        // -0.005 * 100 is -0.5, a half that rounds away from zero to -1. The 0.004 V row, at 0.4,
        // falls to 0 instead.
        QTest::newRow("bias -0.005 V rounds away") << "BIAS" << -0.005 << 0 << qint64(-1);
        QTest::newRow("delay 0.5 s") << "DELAY" << 0.5 << 0 << qint64(500);
        // Delays are stored in ms, from 0 to 60000: 61 s would be 61000 and is held at the upper
        // end.
        QTest::newRow("delay 61 s is clamped") << "DELAY" << 61.0 << 0 << qint64(60000);
        QTest::newRow("delay -3 s is 0") << "DELAY" << -3.0 << 0 << qint64(0);
        QTest::newRow("delay 12.4 ms") << "DELAY" << 12.4 << 1 << qint64(12);
        // The averaging count stays within 1 to 256, so a typed 0 becomes 1.
        QTest::newRow("averaging 0 is 1") << "AVG" << 0.0 << 0 << qint64(1);
        QTest::newRow("averaging 300 is 256") << "AVG" << 300.0 << 0 << qint64(256);
        QTest::newRow("averaging 2.5 is 3") << "AVG" << 2.5 << 0 << qint64(3);
    }
    void scaledValues()
    {
        QFETCH(QString, field);
        QFETCH(double, typed);
        QFETCH(int, flags);
        QFETCH(qint64, stored);
        qint64 got = 0;
        // Picks the scaling function by the row's field name, and the same flag bit means
        // something else for each: bit 1 is kHz for FREQ, current for LEVEL and ms for DELAY. A
        // name that matches none of the four tests falls through to AverageValue.
        if (field == QLatin1String("FREQ"))
            got = Entry::FrequencyValue(typed, flags & 1);
        else if (field == QLatin1String("LEVEL"))
            got = Entry::LevelValue(typed, flags & 1, flags & 2, flags & 4);
        else if (field == QLatin1String("BIAS"))
            got = Entry::BiasValue(typed);
        else if (field == QLatin1String("DELAY"))
            got = Entry::DelayValue(typed, flags & 1);
        else
            got = Entry::AverageValue(typed);
        QCOMPARE(got, stored);
    }

    void compValues_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("storedUnit");
        // Capacitance (Cs-Rs), nominal of BIN SETUP unless said
        QTest::newRow("1500 pF is 1.5 nF") << 1 << 1 << 14 << 1500.0 << 1 << qint64(150000) << 2;
        // Steps down: 0.5 nF becomes 500 pF, stored as 500 * 100000 = 50000000 with unit 1.
        // Capacitance units count pF, nF, uF, mF from 1 to 4.
        QTest::newRow("0.5 nF is 500 pF") << 1 << 1 << 14 << 0.5 << 2 << qint64(50000000) << 1;
        // The upper limit depends on the unit typed: a value entered in pF ends at 999.994 mF,
        // stored as 99999400, while 200 typed directly in mF ends at 100 mF, stored as 10000000.
        QTest::newRow("2e12 pF is clamped to 999.994 mF") << 1 << 1 << 14 << 2e12 << 1 << qint64(99999400) << 4;
        QTest::newRow("-2e12 pF keeps its sign") << 1 << 1 << 14 << -2e12 << 1 << qint64(-99999400) << 4;
        // From pF the unit may climb three times, 5e9 pF to 5 mF. The nF row below stops after one
        // step at 5000 uF although a second step would give 5 mF.
        QTest::newRow("5e9 pF steps three times to mF") << 1 << 1 << 14 << 5e9 << 1 << qint64(500000) << 4;
        QTest::newRow("-1500 pF steps up too") << 1 << 1 << 14 << -1500.0 << 1 << qint64(-150000) << 2;
        QTest::newRow("5000000 nF steps once to 5000 uF") << 1 << 1 << 14 << 5e6 << 2 << qint64(500000000) << 3;
        QTest::newRow("200 mF is clamped to 100 mF") << 1 << 1 << 14 << 200.0 << 4 << qint64(10000000) << 4;
        QTest::newRow("0.5 mF steps down to uF") << 1 << 1 << 14 << 0.5 << 4 << qint64(50000000) << 3;
        // CompValue gets no page, so both nominal fields have to be recognised by number: 14 on
        // BIN SETUP and 15 on MEAS SETUP.
        QTest::newRow("capacitance on MEAS SETUP's nominal") << 2 << 1 << 15 << 1500.0 << 1 << qint64(150000) << 2;
        // Inductance (Ls-Q)
        QTest::newRow("5000000 uH is 5 H") << 8 << 1 << 14 << 5e6 << 1 << qint64(500000) << 3;
        // Small negative inductances keep their unit, unlike the -1500 pF row: -5000 * 100000 =
        // -500000000 stays in uH.
        QTest::newRow("-5000 uH is not stepped") << 8 << 1 << 14 << -5000.0 << 1 << qint64(-500000000) << 1;
        QTest::newRow("20 kH is clamped to 10 kH") << 8 << 1 << 14 << 20.0 << 4 << qint64(1000000) << 4;
        // 0.2 H becomes 200 mH, stored as 20000000 with unit 2; inductance units count uH, mH, H,
        // kH from 1 to 4.
        QTest::newRow("0.2 H steps down to mH") << 8 << 1 << 14 << 0.2 << 3 << qint64(20000000) << 2;
        // Resistance and impedance (Rs-Q)
        QTest::newRow("1e8 ohm is clamped to 100 Mohm") << 9 << 1 << 14 << 1e8 << 1 << qint64(10000000) << 3;
        QTest::newRow("2500 ohm is 2.5 kohm") << 9 << 1 << 14 << 2500.0 << 1 << qint64(250000) << 2;
        // The typed value equals the limit and must come through unchanged: 100 * 100000 =
        // 10000000 in Mohm, the same result as 1e8 typed in ohm.
        QTest::newRow("100 Mohm is clamped") << 9 << 1 << 14 << 100.0 << 3 << qint64(10000000) << 3;
        // DCR
        QTest::newRow("DCR nominal 5000000 ohm is 5000 kohm") << 12 << 1 << 14 << 5e6 << 2 << qint64(500000000) << 3;
        // DCR units start one step lower, with mohm as 1 and ohm as 2. The nominal is not stepped
        // down, so 0.5 ohm stays 50000 with unit 2 and does not become 500 mohm.
        QTest::newRow("DCR nominal 0.5 ohm is not stepped down") << 12 << 1 << 14 << 0.5 << 2 << qint64(50000) << 2;
        QTest::newRow("DCR nominal 2e7 ohm is clamped to 10000 kohm") << 12 << 1 << 14 << 2e7 << 2 << qint64(1000000000) << 3;
        // Bin limits can climb to Mohm: 2e9 mohm becomes 2 Mohm, 200000 with unit 4. The DCR
        // nominal rows above end at kohm, unit 3.
        QTest::newRow("DCR bin limit 2e9 mohm is 2 Mohm") << 12 << 1 << 4 << 2e9 << 1 << qint64(200000) << 4;
        QTest::newRow("DCR bin limit 20 Mohm is clamped to 10") << 12 << 1 << 19 << 20.0 << 4 << qint64(1000000) << 4;
        // Neither stepped nor clamped: 5e6 * 100000 is 500000000000, which needs the 64-bit value
        // of CompEntry.
        QTest::newRow("DCR second row is left alone") << 12 << 1 << 13 << 5e6 << 2 << qint64(500000000000) << 2;
        // PER mode limits
        QTest::newRow("PER 1200 is 1000 with unit 1") << 1 << 2 << 4 << 1200.0 << 3 << qint64(100000000) << 1;
        // Mode 2 limits are percentages, bounded at 1000 either way: -1200 becomes -1000, stored
        // as -100000000. They end with unit 1 even when another unit was passed in, as the row
        // above shows with unit 3.
        QTest::newRow("PER -1200 on the second row") << 2 << 2 << 28 << -1200.0 << 1 << qint64(-100000000) << 1;
        QTest::newRow("PER does not apply to the nominal") << 1 << 2 << 14 << 1500.0 << 1 << qint64(150000) << 2;
        // Second limit row by the secondary parameter
        QTest::newRow("Z-thd 200 is 180") << 14 << 1 << 13 << 200.0 << 1 << qint64(18000000) << 1;
        // The angle limit follows the function: 13 holds radians to 3.14159 either way, 14 holds
        // degrees to 180.
        QTest::newRow("Z-thr -4 is -3.14159") << 13 << 1 << 28 << -4.0 << 1 << qint64(-314159) << 1;
        // D has no unit, so the passed unit 2 is replaced by 1 and the number is limited to 10
        // without any stepping.
        QTest::newRow("Cs-D D 20 is 10") << 2 << 3 << 13 << 20.0 << 2 << qint64(1000000) << 1;
        QTest::newRow("Ls-Q Q 2e5 is 1e5") << 8 << 1 << 28 << 2e5 << 3 << qint64(10000000000) << 1;
        // Here the secondary parameter is a resistance, so the second row steps like an ohm value:
        // 2500 ohm becomes 2.5 kohm, 250000 with unit 2.
        QTest::newRow("Cs-Rs Rs 2500 ohm is 2.5 kohm") << 1 << 1 << 13 << 2500.0 << 1 << qint64(250000) << 2;
        QTest::newRow("Cs-Rs Rs -2500 ohm steps too") << 1 << 1 << 13 << -2500.0 << 1 << qint64(-250000) << 2;
        QTest::newRow("R-X X 1e5 kohm is clamped to 100 Mohm") << 11 << 1 << 28 << 1e5 << 2 << qint64(10000000) << 3;
        // Rounding half away from zero
        QTest::newRow("0.000005 rounds up") << 9 << 1 << 14 << 0.000005 << 1 << qint64(1) << 1;
    }
    void compValues()
    {
        QFETCH(int, function);
        QFETCH(int, mode);
        QFETCH(int, field);
        QFETCH(double, typed);
        QFETCH(int, unit);
        QFETCH(qint64, value);
        QFETCH(int, storedUnit);
        // The argument order is not the column order: typed value and unit come first, then field,
        // mode and function. The last three are plain integers, so a swap would still compile.
        const Entry::CompEntry e = Entry::CompValue(typed, unit, field, mode, function);
        QCOMPARE(e.value, value);
        QCOMPARE(e.unit, storedUnit);
    }

    // One table: (field, text, unit key) to the stored value and the line sent.
    void commit_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("unitKey"); // soft key of the unit; 0 commits with Enter
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QStringList>("sent"); // every line sent, in order
        const Stored freq = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().TestFreq); };
        const Stored level = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().TestLevel); };
        const Stored bias = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().DCBias); };
        const Stored delay = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().TrigDelay); };
        const Stored avg = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().AvgCount); };
        // Value and unit are packed as value * 10 + unit, so 1.5 nF reads as 150000 * 10 + 2 =
        // 1500002. A right number with a wrong unit therefore fails too.
        const Stored nominal = [](TLCRForm* w) { return qint64(w->Core()->CurrentSettings().CompNominal) * 10 + w->Core()->CurrentSettings().CompNomUnit; };
        const Stored bin1Low = [](TLCRForm* w) { return qint64(w->Panel()->State().CompLimits[0][1]) * 10 + w->Panel()->State().CompLimits[2][1]; };
        const Stored bin1Up = [](TLCRForm* w) { return qint64(w->Panel()->State().CompLimits[1][1]) * 10 + w->Panel()->State().CompLimits[3][1]; };
        const Stored second = [](TLCRForm* w) { return qint64(w->Panel()->State().CompLimits[0][10]) * 10 + w->Panel()->State().CompLimits[2][10]; };
        QTest::newRow("FREQ 1 with kHz") << 1 << 2 << 1 << "1" << 2 << freq << qint64(100000) << QStringList {"FREQ 1.000k;:FREQ?"};
        QTest::newRow("FREQ 120 with Hz") << 4 << 2 << 1 << "120" << 1 << freq << qint64(12000) << QStringList {"FREQ 120.0;:FREQ?"};
        // Enter sets no unit, so 1000 is taken in Hz and gives the same stored value and line as 1
        // with the kHz key.
        QTest::newRow("FREQ 1000 with Enter is in Hz") << 2 << 2 << 1 << "1000" << 0 << freq << qint64(100000) << QStringList {"FREQ 1.000k;:FREQ?"};
        QTest::newRow("LEVEL 500 with mV") << 1 << 3 << 1 << "500" << 1 << level << qint64(50000) << QStringList {"LEV:VOLT 500.0m;:VOLT?"};
        QTest::newRow("LEVEL 1.5 with V") << 2 << 3 << 1 << "1.5" << 2 << level << qint64(150000) << QStringList {"LEV:VOLT 1.50;:VOLT?"};
        // On LEVEL the soft keys 1, 2 and 4 stand for mV, V and mA, so the key also decides
        // between a voltage and a current command.
        QTest::newRow("LEVEL 5.555 with mA") << 4 << 3 << 1 << "5.555" << 4 << level << qint64(556) << QStringList {"LEV:CURR 5.56m;:LEV:CURR?"};
        QTest::newRow("BIAS 3 is clamped") << 2 << 5 << 1 << "3" << 0 << bias << qint64(250) << QStringList {"BIAS 2.50V;:BIAS?"};
        QTest::newRow("BIAS -0.005 with the V key") << 2 << 5 << 1 << "-0.005" << 1 << bias << qint64(-1) << QStringList {"BIAS -0.01V;:BIAS?"};
        // The delay goes out as two separate lines, command then query, where the other settings
        // join both with ";:" in one. The list is compared exactly, so joining or reordering them
        // would fail.
        QTest::newRow("DELAY 0.5 with s") << 2 << 7 << 1 << "0.5" << 2 << delay << qint64(500) << QStringList {"TRIG:DLY 0.500", "TRIG:DLY?"};
        QTest::newRow("DELAY 12.4 with ms") << 2 << 7 << 1 << "12.4" << 1 << delay << qint64(12) << QStringList {"TRIG:DLY 0.012", "TRIG:DLY?"};
        QTest::newRow("DELAY 61 with Enter") << 2 << 7 << 1 << "61" << 0 << delay << qint64(60000) << QStringList {"TRIG:DLY 60.000", "TRIG:DLY?"};
        QTest::newRow("AVG 300") << 2 << 12 << 1 << "300" << 0 << avg << qint64(256) << QStringList {"APER 256;:APER:AVG?"};
        // With a number typed, soft key 1 commits it instead of stepping the count: 2.5 gives 3.
        QTest::newRow("AVG 2.5 with the Incr key") << 2 << 12 << 1 << "2.5" << 1 << avg << qint64(3) << QStringList {"APER 3;:APER:AVG?"};
        QTest::newRow("MEAS SETUP nominal 1500 pF") << 2 << 15 << 1 << "1500" << 1 << nominal << qint64(1500002)
                                                    << QStringList {"COMP:TOL:NOM 1.50000n;:COMP:TOL:NOM?"};
        QTest::newRow("BIN SETUP nominal 5000000 uH") << 5 << 14 << 5 << "5000000" << 1 << nominal << qint64(5000003)
                                                      << QStringList {"COMP:TOL:NOM 5.00000;:COMP:TOL:NOM?"};
        // A bin command carries both limits, so the untouched upper limit is sent as well, here as
        // 0.00000p.
        QTest::newRow("bin 1 lower 0.5 nF") << 5 << 4 << 1 << "0.5" << 2 << bin1Low << qint64(500000001)
                                            << QStringList {"COMP:TOL:BIN 1,500.000p,0.00000p"};
        // 2000000000 mohm is stored as 2 Mohm, 200000 with unit 4, but the line writes it in kohm
        // as 2000.00k. The stored unit and the suffix sent need not agree.
        QTest::newRow("bin 1 upper DCR 2000000000 mohm") << 5 << 19 << 12 << "2000000000" << 1 << bin1Up
                                                         << qint64(2000004) << QStringList {"COMP:TOL:BIN 1,0.00000m,2000.00k"};
        // The second row is kept at column 10 of the limits and has its own command, COMP:SLIM,
        // with no bin number.
        QTest::newRow("Z-thd second row 200") << 5 << 13 << 14 << "200" << 0 << second << qint64(180000001)
                                              << QStringList {"COMP:SLIM 180.000,0.00000"};
    }
    void commit()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(int, function);
        QFETCH(QString, keys);
        QFETCH(int, unitKey);
        QFETCH(Stored, stored);
        QFETCH(qint64, value);
        QFETCH(QStringList, sent);
        Place(page, field, function);
        Type(keys);
        // The keys must come back unchanged, so rows here have to be texts the edit rules leave
        // alone: "0.5" works, while ".5" would be shown as "0.5" and fail.
        QCOMPARE(form()->Panel()->State().EntryText, keys);
        // Drops lines sent while placing and typing, so the exact comparison below covers the
        // commit alone.
        f->sim->ClearLines();
        Finish(unitKey);
        QVERIFY(!form()->Panel()->NumberTyped());
        QCOMPARE(form()->Panel()->State().EntryText, QString());
        QCOMPARE(stored(form()), value);
        // Compares the complete list, so an extra or repeated command fails as well as a wrong
        // one.
        QCOMPARE(Sent(), sent);
        // Each commit resets the unit of its own field.
        QVERIFY(!form()->Panel()->State().FreqKHzUnit);
        QVERIFY(!form()->Panel()->State().DelayMilliSec);
        QVERIFY(!form()->Panel()->State().LevelMilliVolt);
        QVERIFY(!form()->Panel()->State().LevelMicroAmp);
        QCOMPARE(form()->Panel()->State().EntryUnit, 1);
        // A successful commit shows no message, even when the number was clamped.
        QCOMPARE(f->boxes.boxes.size(), size_t(0));
    }

    // Enter on a text that is no number: a message, the entry left open, nothing sent.
    void enterOnNoNumber_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("unitKey");
        QTest::newRow("only the minus sign") << "-" << 0;
        // The first minus opens the entry and the second deletes it, leaving an empty text in an
        // entry that is still open.
        QTest::newRow("an empty entry") << "--" << 0;
        QTest::newRow("only the minus sign, kHz key") << "-" << 2;
    }
    void enterOnNoNumber()
    {
        QFETCH(QString, keys);
        QFETCH(int, unitKey);
        Place(1, 2);
        Type(keys);
        QVERIFY(form()->Panel()->NumberTyped());
        // Taken from the state and not from keys, since "--" leaves an empty text. The message
        // must quote what is really in the entry.
        const QString text = form()->Panel()->State().EntryText;
        const int freq = form()->Core()->CurrentSettings().TestFreq;
        f->sim->ClearLines();
        Finish(unitKey);
        // The count is checked before boxes[0] is read; QCOMPARE leaves the function on failure,
        // so an empty list is not indexed.
        QCOMPARE(f->boxes.boxes.size(), size_t(1));
        QCOMPARE(f->boxes.boxes[0].kind, Dialogs::Kind::Warning);
        QVERIFY(f->boxes.boxes[0].text.contains(QStringLiteral("'%1'").arg(text)));
        QVERIFY(form()->Panel()->NumberTyped());
        QCOMPARE(form()->Panel()->State().EntryText, text);
        QCOMPARE(form()->Core()->CurrentSettings().TestFreq, freq);
        QCOMPARE(Sent(), QStringList());
        // The units stay on the keys for a correction.
        QCOMPARE(Ctl<PictureBox>(form(), "View2Ima")->FileName(), form()->Folders().graphView + QStringLiteral("ViewkHz_Y.bmp"));
        // Esc still works after the failed commit and closes the entry without a number.
        form()->Panel()->NumericKeyPressed(Entry::Esc);
        QVERIFY(!form()->Panel()->NumberTyped());
    }

    void keypadOutsideAnEntry_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("cursorAfter");
        QTest::newRow("a digit on ENLARGE DISPLAY") << 3 << 0 << 5 << 0;
        QTest::newRow("a digit on BIN COUNT") << 6 << 1 << 5 << 1;
        QTest::newRow("a digit on RANGE") << 1 << 5 << 5 << 5;
        QTest::newRow("a point on TRIG") << 2 << 10 << int(Entry::Point) << 10;
        QTest::newRow("Enter with the entry closed") << 1 << 2 << int(Entry::Enter) << 2;
        QTest::newRow("Esc on the title") << 2 << 0 << int(Entry::Esc) << 0;
        // Esc with nothing typed acts on the cursor: from field 7 it goes to field 0. The other
        // rows expect the cursor to stay where it was.
        QTest::newRow("Esc with the entry closed puts the cursor on the title") << 2 << 7 << int(Entry::Esc) << 0;
    }
    void keypadOutsideAnEntry()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(int, code);
        QFETCH(int, cursorAfter);
        Place(page, field);
        // Discards what placing the cursor may have sent, so an empty list at the end means the
        // key itself sent nothing.
        f->sim->ClearLines();
        form()->Panel()->NumericKeyPressed(code);
        QVERIFY(!form()->Panel()->NumberTyped());
        QCOMPARE(form()->Panel()->State().EntryText, QString());
        QCOMPARE(form()->Core()->CursorField(), cursorAfter);
        QCOMPARE(Sent(), QStringList());
    }

    void typingShowsTheText()
    {
        Place(2, 3);
        // Four keys give five characters, because the point after the sign brings its own zero;
        // the label must show the edited text and not the raw keys.
        Type(QStringLiteral("-.25"));
        QCOMPARE(Ctl<QLabel>(form(), "InputValueEdit")->text(), QStringLiteral("-0.25"));
        QVERIFY(form()->Panel()->State().EntryNegative);
        form()->Panel()->NumericKeyPressed(Entry::Esc);
        QCOMPARE(Ctl<QLabel>(form(), "InputValueEdit")->text(), QString());
        QVERIFY(!form()->Panel()->State().EntryNegative);
        // While an entry is open, Esc discards the text and the sign but leaves the cursor on its
        // field. It takes an Esc with the entry closed to move to the title.
        QCOMPARE(form()->Core()->CursorField(), 3);
    }

    // Enter pauses the poll timer around the commit; a failed parse must not leave it stopped.
    void enterKeepsPollingAfterNoNumber()
    {
        Place(1, 2);
        form()->Core()->SetSetting(&PanelSettings::TrigSource, 1);
        Type(QStringLiteral("-"));
        // Started after typing and right before Enter, so the timer is running when the commit
        // pauses it. Otherwise the check below would say nothing about resuming.
        form()->Core()->ResumePolling();
        form()->Panel()->EnterBtnClick();
        QVERIFY(form()->Core()->Polling());
        QVERIFY(form()->Panel()->NumberTyped());
        // Ends the polling this test started before cleanup() destroys the form.
        form()->Core()->StopPolling();
    }
};

// Supplies main() with the QApplication that the form's widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(NumEntryTest)
#include "tst_numentry.moc"
