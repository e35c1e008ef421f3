// The pure text routines: value texts, name and prefix lookups, edit-text
// normalisation and the display texts of numeric read-backs.
#include "common/Codes.h"
#include "common/Lookups.h"
#include "common/MeasText.h"
#include "common/QueryText.h"
#include "platform/core/Convert.h"

#include <QtTest>

// Checks the text routines one at a time, with a table of rows for each. A _data function declares
// typed columns and fills them, and the test of the same name runs once for each row, fetching the
// columns by name; a column name or type changed in one place must be changed in the other.
// Results are compared as exact strings, so leading and trailing blanks are part of what is fixed
// here. The two tests ending in Raises catch ConversionError and compare its message. Nothing is
// shared between rows, and the order of the tests does not matter.
class CommonTest : public QObject {
    Q_OBJECT

private slots:
    // The size of the value picks the number of decimals: with digits 7 it is five below 10, four
    // below 100, three below 1000 and so on down to none from 100000, which keeps six significant
    // digits. With digits 6 there is one decimal less, but never fewer than none. A positive value
    // gets a blank where a negative one has its minus sign.
    void formatFixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("units 7") << 1.23456 << 7 << " 1.23456";
        QTest::newRow("tens 7") << 12.3456 << 7 << " 12.3456";
        QTest::newRow("hundred thousands 7") << 123456.0 << 7 << " 123456";
        QTest::newRow("negative units 7") << -1.23456 << 7 << "-1.23456";
        // Zero gets no blank in the sign place, so its text is one character shorter than that of
        // other values. SplitMeasText has to cope with this.
        QTest::newRow("zero 7 has no blank") << 0.0 << 7 << "0.00000";
        // Negative zero compares equal to zero and so takes the same path, losing its sign.
        QTest::newRow("negative zero is zero") << -0.0 << 7 << "0.00000";
        QTest::newRow("units 6") << 1.2345 << 6 << " 1.2345";
        QTest::newRow("ten thousands 6") << 12345.0 << 6 << " 12345";
        QTest::newRow("hundred thousands 6") << 123456.0 << 6 << " 123456";
        QTest::newRow("zero 6") << 0.0 << 6 << "0.0000";
        // The lower edge belongs to the higher decade: exactly 10 already has four decimals, not
        // five.
        QTest::newRow("10 belongs to the tens") << 10.0 << 7 << " 10.0000";
        QTest::newRow("-10 belongs to the tens") << -10.0 << 7 << "-10.0000";
        QTest::newRow("100 belongs to the hundreds") << 100.0 << 7 << " 100.000";
        QTest::newRow("1000 7") << 1000.0 << 7 << " 1000.00";
        QTest::newRow("10000 7") << 10000.0 << 7 << " 10000.0";
        QTest::newRow("100000 7") << 100000.0 << 7 << " 100000";
        QTest::newRow("10000 6") << 10000.0 << 6 << " 10000";
        // The decimals are chosen before rounding. 9.999996 is below 10 and gets five of them,
        // then rounds up to 10.00000, one character wider than the 10.0000 that the value 10
        // itself gives.
        QTest::newRow("rounds across the decade 7") << 9.999996 << 7 << " 10.00000";
        QTest::newRow("rounds across the decade 6") << 9.99996 << 6 << " 10.0000";
        // 1000.125 is exact in binary, so this is a true tie. Rounding half to even would give
        // 1000.12.
        QTest::newRow("half rounds away from zero") << 1000.125 << 7 << " 1000.13";
        QTest::newRow("negative half rounds away from zero") << -1000.125 << 7 << "-1000.13";
        QTest::newRow("half below a binary tie") << 1.000005 << 7 << " 1.00001";
        // The product is about 12.3455. It falls in the tens, where digits 6 leaves three
        // decimals, and the half goes up to 12.346.
        QTest::newRow("half of a scaled value") << 0.0123455 * 1000 << 6 << " 12.346";
        QTest::newRow("just below a half") << 1.2345649 << 7 << " 1.23456";
        // Values below 1 keep the five decimals of the units. Small values therefore lose digits
        // here, and ReplyValueToText scales by a prefix before it comes to this.
        QTest::newRow("small positive") << 0.0000123 << 7 << " 0.00001";
        // The sign is taken from the value before rounding, so a negative value that rounds to
        // nothing still shows a minus.
        QTest::newRow("tiny negative keeps its sign") << -0.000001 << 7 << "-0.00000";
        // Once no decimals are left, the text grows beyond the usual width instead of changing to
        // exponent form or cutting digits.
        QTest::newRow("beyond the width stays fixed point") << 123456789.0 << 7 << " 123456789";
        QTest::newRow("beyond the width negative") << -12345678.4 << 6 << "-12345678";
    }
    void formatFixed()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(FormatFixed(value, digits), expected);
    }

    // The result is two characters in each case, a blank and the letter or two blanks, so a text
    // built with it keeps its width. An exponent without a letter gives two blanks and no error,
    // which looks the same as exponent 0; callers must bring the exponent to a listed multiple of
    // three first.
    void engPrefix_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("giga") << 9 << " G";
        QTest::newRow("mega") << 6 << " M";
        QTest::newRow("kilo") << 3 << " k";
        QTest::newRow("none is two blanks") << 0 << "  ";
        QTest::newRow("milli") << -3 << " m";
        QTest::newRow("micro") << -6 << " u";
        QTest::newRow("nano") << -9 << " n";
        QTest::newRow("pico") << -12 << " p";
        QTest::newRow("femto") << -15 << " f";
        QTest::newRow("tera has no letter") << 12 << "  ";
        QTest::newRow("below femto has no letter") << -18 << "  ";
        QTest::newRow("not a multiple of three") << 2 << "  ";
    }
    void engPrefix()
    {
        QFETCH(int, exponent);
        QFETCH(QString, expected);
        QCOMPARE(EngPrefix(exponent), expected);
    }

    // A reply field is mantissa, e, exponent. The exponent is lowered to a multiple of three and
    // the mantissa is multiplied by 10 or 100 to make up for it, then formatted and followed by
    // the two prefix characters. For +4.70000e+04 that is exponent 3 and 4.7 * 10, giving 47.0000
    // k.
    void replyValueToText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nano") << "+1.23456e-09" << 7 << " 1.23456 n";
        QTest::newRow("e+04 to tens of kilo") << "+4.70000e+04" << 7 << " 47.0000 k";
        QTest::newRow("e+05 to hundreds of kilo") << "+4.70000e+05" << 7 << " 470.000 k";
        // Negative exponents also go down, not towards zero: -1 becomes -3, and -3.3 * 100 gives
        // -330.000 m.
        QTest::newRow("e-01 to hundreds of milli") << "-3.30000e-01" << 7 << "-330.000 m";
        QTest::newRow("e-02 to tens of milli") << "+1.50000e-02" << 7 << " 15.0000 m";
        QTest::newRow("e+00 has two blanks") << "+1.00000e+00" << 7 << " 1.00000  ";
        QTest::newRow("zero") << "+0.00000e+00" << 7 << "0.00000  ";
        QTest::newRow("monitor kilo") << "+1.23450e+03" << 6 << " 1.2345 k";
        QTest::newRow("femto") << "+2.20000e-15" << 7 << " 2.20000 f";
        QTest::newRow("e-14 to femto") << "+2.20000e-14" << 7 << " 22.0000 f";
        QTest::newRow("e+37 is the instrument's overload") << "+9.90000e+37" << 7 << "OVERLOAD  ";
        // The limit lies between the exponents 12 and 13: +1.50000e+12 is still shown, as 1500.00
        // G, while 13 and above become OVERLOAD. The word is followed by two blanks, so a unit can
        // be appended as after a number.
        QTest::newRow("e+13 is overload") << "+1.00000e+13" << 7 << "OVERLOAD  ";
        QTest::newRow("monitor rounds across the decade") << "+9.99996e+00" << 6 << " 10.0000  ";
        QTest::newRow("e+08 to hundreds of mega") << "+2.00000e+08" << 7 << " 200.000 M";
        QTest::newRow("e+11 to hundreds of giga") << "+5.00000e+11" << 7 << " 500.000 G";
        QTest::newRow("tera shown in giga") << "+1.50000e+12" << 7 << " 1500.00 G";
        // Below femto the exponent is held at -15 and the mantissa shrinks instead: 5e-17 is 5 *
        // 0.01 femto, shown as 0.05000 f.
        QTest::newRow("below femto shown in femto") << "+5.00000e-17" << 7 << " 0.05000 f";
        QTest::newRow("half of a scaled mantissa") << "+1.23455e+04" << 6 << " 12.346 k";
        // The number of decimals shown comes from the digits argument, not from how many the reply
        // had.
        QTest::newRow("no fraction digits") << "+1e+03" << 7 << " 1.00000 k";
    }
    void replyValueToText()
    {
        QFETCH(QString, field);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(ReplyValueToText(field, digits), expected);
    }

    // The field is split at the e; the part before it is converted as a floating point value and
    // the rest as an integer, and the message quotes the part that failed. Without an e the whole
    // field counts as the mantissa.
    void replyValueToTextRaises_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("mantissa not a number") << "+1.2.456e-09"
                                               << "'+1.2.456' is not a valid floating point value";
        QTest::newRow("exponent not a number") << "+1.23456e-+9"
                                               << "'-+9' is not a valid integer value";
        // An e with nothing after it leaves an empty exponent, which raises and is not taken as 0.
        QTest::newRow("exponent missing") << "+1.234567e"
                                          << "'' is not a valid integer value";
        QTest::newRow("no e at all") << "+1.23456-09"
                                     << "'+1.23456-09' is not a valid floating point value";
        QTest::newRow("empty field") << ""
                                     << "'' is not a valid floating point value";
    }
    void replyValueToTextRaises()
    {
        QFETCH(QString, field);
        QFETCH(QString, message);
        // QFAIL ends the test if the call returns normally. The exception is caught by hand
        // because the message has to be compared too, not just the type.
        try {
            ReplyValueToText(field, 7);
            QFAIL("no ConversionError");
        } catch (const ConversionError& e) {
            QCOMPARE(e.Message(), message);
        }
    }

    // The names must match exactly, including letter case and blanks. Anything else gives 1, the
    // code of Cs-Rs, so a caller cannot tell an unknown name from that function by the result.
    void functionNameToCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        const char* names[] = { "Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D", "Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q", "Rs-Q", "Rp-Q",
            "R-X", "DCR", "Z_theta_r", "Z_theta_d", "Z-D", "Z-Q" };
        const int codes[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
        // Rows are built from the two arrays in step. A new name needs its code at the same place
        // and a higher loop limit, or it is silently left untested.
        for (int i = 0; i < 16; ++i)
            QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << codes[i];
        // The instrument's own spellings lead to the same codes as Z_theta_r and Z_theta_d, so a
        // name read back from the line can be looked up directly.
        QTest::newRow("instrument spelling Z-thr") << "Z-thr" << 13;
        QTest::newRow("instrument spelling Z-thd") << "Z-thd" << 14;
        QTest::newRow("other letter case") << "cs-d" << 1;
        // A wrong letter case does not just fail but selects another function: code 1, where DCR
        // has 12.
        QTest::newRow("DCR in lower case") << "dcr" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("trailing blank") << "Cs-D " << 1;
        QTest::newRow("unknown") << "Auto" << 1;
    }
    void functionNameToCode()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(FunctionNameToCode(name), code);
    }

    // The index is a place in the unit list of the measured quantity, so the same prefix gives
    // different numbers: u is 3 for farad (functions 1 to 4) and 1 for henry (5 to 8), and a blank
    // is 0, 3 or 1 for farad, henry and ohm. Index 0 is also the answer when nothing matches, and
    // so does not prove a hit.
    void unitIndexOfPrefix_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("index");
        QTest::newRow("farad pico") << 1 << "p"
                                    << "Primary" << 1;
        QTest::newRow("farad micro") << 2 << "u"
                                     << "Primary" << 3;
        QTest::newRow("farad milli") << 4 << "m"
                                     << "Primary" << 4;
        QTest::newRow("farad no prefix") << 3 << " "
                                         << "Primary" << 0;
        QTest::newRow("henry micro") << 5 << "u"
                                     << "Primary" << 1;
        QTest::newRow("henry no prefix") << 6 << " "
                                         << "Primary" << 3;
        QTest::newRow("henry kilo") << 8 << "k"
                                    << "Primary" << 4;
        QTest::newRow("henry nano") << 7 << "n"
                                    << "Primary" << 0;
        QTest::newRow("ohm no prefix") << 9 << " "
                                       << "Primary" << 1;
        QTest::newRow("DCR kilo") << 12 << "k"
                                  << "Primary" << 2;
        // DCR has no milli entry in its list, so m falls back to 0.
        QTest::newRow("DCR milli not listed") << 12 << "m"
                                              << "Primary" << 0;
        QTest::newRow("impedance mega") << 16 << "M"
                                        << "Primary" << 3;
        // D and Q have no unit, so their secondary part gives 0 whatever the prefix is. Rs, Rp and
        // X use the ohm places.
        QTest::newRow("secondary D has no list") << 2 << "k"
                                                 << "Second" << 0;
        QTest::newRow("secondary X mega") << 11 << "M"
                                          << "Second" << 3;
        QTest::newRow("secondary Rs no prefix") << 1 << " "
                                                << "Second" << 1;
        QTest::newRow("secondary Rp kilo") << 5 << "k"
                                           << "Second" << 2;
        QTest::newRow("secondary Q has no list") << 9 << " "
                                                 << "Second" << 0;
        // A blank and an empty prefix are different: for ohm the blank means no prefix and gives
        // 1, the empty text matches nothing and gives 0.
        QTest::newRow("empty prefix") << 9 << ""
                                      << "Primary" << 0;
        // The prefix must be a single character. EngPrefix returns two, such as a blank and k, and
        // that form is not found here; Prefix() of a split text has the right form.
        QTest::newRow("two-letter prefix") << 9 << " k"
                                           << "Primary" << 0;
    }
    void unitIndexOfPrefix()
    {
        QFETCH(int, function);
        QFETCH(QString, prefix);
        QFETCH(QString, part);
        QFETCH(int, index);
        QCOMPARE(UnitIndexOfPrefix(function, prefix, part), index);
    }

    // The flag switches the whole clean-up. With a decimal comma, commas become points and blanks
    // and control characters are removed; without it the text comes back unchanged. Empty text
    // becomes 0 in both cases, so that a cleared edit field can still be converted.
    void normalizeNumberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma locale: comma to point") << "1,5" << true << "1.5";
        QTest::newRow("comma locale: blanks go") << " 2,25 " << true << "2.25";
        QTest::newRow("comma locale: control characters go") << "\t3,5\r\n" << true << "3.5";
        QTest::newRow("comma locale: empty") << "" << true << "0";
        // In a point locale the comma is not repaired, so text such as 1,5 goes on to the caller
        // as typed.
        QTest::newRow("point locale: comma stays") << "1,5" << false << "1,5";
        QTest::newRow("point locale: blanks stay") << " 2.25 " << false << " 2.25 ";
        QTest::newRow("point locale: empty") << "" << false << "0";
    }
    void normalizeNumberText()
    {
        QFETCH(QString, text);
        QFETCH(bool, decimalComma);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeNumberText(text, decimalComma), expected);
    }

    // The code is the position in this list, which starts at 0 with OFF. Unknown names also give
    // 0, so they read as a monitor that is switched off.
    void monitorNameToCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        const char* names[]
            = { "OFF", "Z", "D", "Q", "Vac", "Iac", "ABS", "REL", "Theta_r", "Theta_d", "R", "X", "G", "B", "Y" };
        for (int i = 0; i < 15; ++i)
            QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << i;
        // Unlike the function names, no instrument spelling is accepted here: VAC gives 0, not the
        // 4 of Vac. A read-back in capitals has to be translated before the lookup.
        QTest::newRow("instrument spelling VAC") << "VAC" << 0;
        QTest::newRow("lower case") << "z" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void monitorNameToCode()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(MonitorNameToCode(name), code);
    }

    // This looks at the characters, not at the form of the number. Empty text passes because it
    // holds no wrong character, although ReplyValueToText raises on it, so a true result does not
    // promise that a conversion will work.
    void isNumberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("reply field") << "+1.23456e-09" << true;
        QTest::newRow("empty") << "" << true;
        // The exponent sign must be a small e, the letter at which the reply routines split a
        // field.
        QTest::newRow("upper-case E") << "+1.23456E-09" << false;
        QTest::newRow("blank") << "+1.23456e-0 " << false;
        QTest::newRow("comma") << "+1,23456e-09" << false;
        QTest::newRow("letter") << "+1.23456x-09" << false;
    }
    void isNumberText()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(IsNumberText(text), accepted);
    }

    // Takes apart a display text made of number, separating blank, prefix character and unit. The
    // prefixed unit is kept as it stands, Prefix() is its first character, and Unit() leaves out a
    // blank prefix but keeps a letter: pF stays pF, while a blank followed by ohm becomes ohm.
    void splitMeasText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("prefixedUnit");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("unit");
        QTest::newRow("pico farad") << " 1.23456 pF" << "1.23456" << "pF" << "p" << "pF";
        QTest::newRow("ohm without prefix") << " 1.23456  ohm" << "1.23456" << " ohm" << " " << "ohm";
        QTest::newRow("henry without prefix") << " 1.50000  H" << "1.50000" << " H" << " " << "H";
        QTest::newRow("kilo-ohm") << "-1.50000 kohm" << "-1.50000" << "kohm" << "k" << "kohm";
        // Zero has no blank in the sign place, so the parts cannot be cut at fixed positions.
        // Doing that would put the separator or the prefix into the wrong part.
        QTest::newRow("zero is one character shorter") << "0.00000 nF" << "0.00000" << "nF" << "n" << "nF";
        QTest::newRow("monitor zero") << "0.0000 mA" << "0.0000" << "mA" << "m" << "mA";
        // After the separator two blanks are left. The first one is the prefix and the unit is
        // empty, which is how a quantity without a unit looks.
        QTest::newRow("D has no unit") << " 0.12345   " << "0.12345" << "  " << " " << "";
        // The number part need not be a number. A caller that converts it has to check for
        // OVERLOAD first.
        QTest::newRow("overload with unit") << "OVERLOAD  F" << "OVERLOAD" << " F" << " " << "F";
        // Without a separator the prefix and the unit are empty, which differs from the blank
        // prefix of a text that has a unit.
        QTest::newRow("lone overload") << "OVERLOAD" << "OVERLOAD" << "" << "" << "";
        QTest::newRow("number only") << "-1.5" << "-1.5" << "" << "" << "";
        QTest::newRow("blanks") << "   " << "" << "" << "" << "";
        QTest::newRow("empty") << "" << "" << "" << "" << "";
    }
    void splitMeasText()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QFETCH(QString, prefixedUnit);
        QFETCH(QString, prefix);
        QFETCH(QString, unit);
        const MeasTextParts p = SplitMeasText(text);
        QCOMPARE(p.number.toString(), number);
        QCOMPARE(p.prefixedUnit.toString(), prefixedUnit);
        QCOMPARE(p.Prefix().toString(), prefix);
        QCOMPARE(p.Unit().toString(), unit);
    }

    // Negative powers are not calculated: -2 gives 1, not 0.01, so a caller that wants to scale
    // down must divide by the positive power.
    void powers_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("pow10");
        QTest::addColumn<double>("power1000");
        QTest::newRow("below zero") << -2 << 1.0 << 1.0;
        QTest::newRow("zero") << 0 << 1.0 << 1.0;
        QTest::newRow("one") << 1 << 10.0 << 1000.0;
        QTest::newRow("three") << 3 << 1000.0 << 1e9;
        // From giga (9) to femto (-15) is 24 decades, or 8 steps of 1000, hence 1e24 for
        // Power1000.
        QTest::newRow("giga to femto") << 8 << 1e8 << 1e24;
    }
    void powers()
    {
        QFETCH(int, n);
        QFETCH(double, pow10);
        QFETCH(double, power1000);
        // QCOMPARE allows a small relative difference between doubles, so large powers need not
        // agree to the last bit.
        QCOMPARE(Pow10(n), pow10);
        QCOMPARE(Power1000(n), power1000);
    }

    // Five pages have an entry of their own. The others, and a number that is no page at all, give
    // the default value, which is 0 for int, so a lookup needs no range check before it.
    void perFieldPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("entry");
        QTest::newRow("off") << Page::Off << 0;
        QTest::newRow("MEAS DISPLAY") << Page::MeasDisplay << 1;
        QTest::newRow("MEAS SETUP") << Page::MeasSetup << 2;
        QTest::newRow("ENLARGE DISPLAY") << Page::EnlargeDisplay << 0;
        QTest::newRow("BIN MEAS") << Page::BinMeas << 3;
        QTest::newRow("BIN SETUP") << Page::BinSetup << 4;
        QTest::newRow("BIN COUNT") << Page::BinCount << 5;
        QTest::newRow("List Meas") << Page::ListMeas << 0;
        QTest::newRow("List Setup") << Page::ListSetup << 0;
        QTest::newRow("Sweep Graph") << Page::SweepGraph << 0;
        QTest::newRow("no page") << 42 << 0;
    }
    void perFieldPage()
    {
        QFETCH(int, page);
        QFETCH(int, entry);
        // The order inside the braces is MEAS DISPLAY, MEAS SETUP, BIN MEAS, BIN SETUP, BIN COUNT;
        // ENLARGE DISPLAY has no place in it. The entries differ from each other and from 0, so a
        // mix-up or a missing page shows up in the result.
        constexpr PerFieldPage<int> kEntries {1, 2, 3, 4, 5};
        QCOMPARE(kEntries.Of(page), entry);
    }

    // The kind selects the format. Freq and levels give a bare number without a prefix, so 1 kHz
    // reads 1.000 and 5 Hz reads 5.000, and the unit has to come from elsewhere. Nominal values
    // carry their prefix directly behind the number, limited to the prefixes used for the
    // quantity. Unlike FormatFixed, positive results have no leading blank.
    void queryReplyToText_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<ReadBackKind>("kind");
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<bool>("dcrField");
        QTest::addColumn<QString>("expected");
        QTest::newRow("freq tens of hertz") << "+1.00000e+01"
                                            << ReadBackKind::Freq << 1 << false << false << "10.00";
        QTest::newRow("freq hundreds of kilohertz") << "+3.00000e+05"
                                                    << ReadBackKind::Freq << 1 << false << false << "300.0";
        QTest::newRow("freq one kilohertz") << "+1.00000e+03"
                                            << ReadBackKind::Freq << 1 << false << false << "1.000";
        QTest::newRow("freq hertz") << "+5.00000e+00"
                                    << ReadBackKind::Freq << 1 << false << false << "5.000";
        // The text has four significant digits: 12.345 falls in the tens, gets two decimals, and
        // the half goes up to 12.35.
        QTest::newRow("freq half rounds up") << "+1.23450e+01"
                                             << ReadBackKind::Freq << 1 << false << false << "12.35";
        // Below one volt the level is given in millivolts, so 0.5 V reads 500.0 while 1 V reads
        // 1.00.
        QTest::newRow("level millivolt hundreds") << "+5.00000e-01"
                                                  << ReadBackKind::LevelV << 1 << false << false << "500.0";
        QTest::newRow("level one volt") << "+1.00000e+00"
                                        << ReadBackKind::LevelV << 1 << false << false << "1.00";
        QTest::newRow("level millivolt units") << "+5.00000e-03"
                                               << ReadBackKind::LevelV << 1 << false << false << "5.00";
        QTest::newRow("level 20 mA is not divided") << "+2.00000e-02"
                                                    << ReadBackKind::LevelMa << 1 << false << false << "20.00";
        // The scaled mantissa decides. 5e-04 scales to 500, which is above 20, and is divided by
        // 1000 to 0.50; 2e-02 scales to exactly 20 and stays as it is.
        QTest::newRow("level above 20 is divided") << "+5.00000e-04"
                                                   << ReadBackKind::LevelMa << 1 << false << false << "0.50";
        QTest::newRow("level ten microampere") << "+1.00000e-05"
                                               << ReadBackKind::LevelMa << 1 << false << false << "10.00";
        QTest::newRow("nominal farad tens") << "+1.00000e+01"
                                            << ReadBackKind::Nominal << 2 << false << false << "10.0000";
        // Pico is the smallest farad prefix here, so 1e-15 is shown as 0.001 pico and not as
        // femto.
        QTest::newRow("nominal femto to pico") << "+1.00000e-15"
                                               << ReadBackKind::Nominal << 2 << false << false << "0.00100p";
        QTest::newRow("nominal nano farad") << "+4.70000e-08"
                                            << ReadBackKind::Nominal << 1 << false << false << "47.0000n";
        // Henry has no kilo in this text, so 2e+03 is written out as 2000.00 without a prefix.
        QTest::newRow("nominal kilohenry to henry") << "+2.00000e+03"
                                                    << ReadBackKind::Nominal << 6 << false << false << "2000.00";
        QTest::newRow("nominal millihenry") << "+1.50000e-02"
                                            << ReadBackKind::Nominal << 8 << false << false << "15.0000m";
        QTest::newRow("nominal giga to mega") << "+1.00000e+09"
                                              << ReadBackKind::Nominal << 9 << false << false << "1000.00M";
        QTest::newRow("nominal mega stays outside DCR") << "+2.00000e+06"
                                                        << ReadBackKind::Nominal << 12 << false << true << "2.00000M";
        QTest::newRow("nominal mega stays off the field") << "+2.00000e+06"
                                                          << ReadBackKind::Nominal << 12 << true << false << "2.00000M";
        // Both flags are needed for this change: DCR as the measured function and the cursor on
        // its nominal field. The two rows above set one flag each and keep the M, although
        // function code 12 is the same in all three.
        QTest::newRow("nominal DCR field mega to kilo") << "+2.00000e+06"
                                                        << ReadBackKind::Nominal << 12 << true << true << "2000.00k";
        QTest::newRow("nominal milliohm to ohm") << "+5.00000e-01"
                                                 << ReadBackKind::Nominal << 9 << false << false << "0.50000";
        // DCR keeps milli, while the same reply for another ohm function reads 0.50000 without a
        // prefix.
        QTest::newRow("nominal DCR keeps milli") << "+5.00000e-01"
                                                 << ReadBackKind::Nominal << 12 << true << false << "500.000m";
        // Milli is the smallest ohm prefix: 5e-09 ohm is 0.000005 milli, and five decimals round
        // this up to 0.00001m.
        QTest::newRow("nominal nano ohm to milli") << "+5.00000e-09"
                                                   << ReadBackKind::Nominal << 11 << false << false << "0.00001m";
        QTest::newRow("nominal kilo ohm") << "+4.70000e+04"
                                          << ReadBackKind::Nominal << 9 << false << false << "47.0000k";
        // A nominal value above the giga range reads as plain zero, whereas ReplyValueToText shows
        // such a reply as large G values and then OVERLOAD. A zero from here does not prove that
        // the instrument sent zero.
        QTest::newRow("nominal above giga reads zero") << "+1.00000e+10"
                                                       << ReadBackKind::Nominal << 9 << false << false << "0.00000";
        QTest::newRow("nominal negative") << "-3.30000e+02"
                                          << ReadBackKind::Nominal << 9 << false << false << "-330.000";
    }
    void queryReplyToText()
    {
        QFETCH(QString, reply);
        QFETCH(ReadBackKind, kind);
        QFETCH(int, function);
        QFETCH(bool, dcr);
        QFETCH(bool, dcrField);
        QFETCH(QString, expected);
        // The context matters to the Nominal rows; for Freq and the levels the function code 1 and
        // the false flags just fill the columns.
        NominalContext ctx;
        ctx.functionCode = function;
        ctx.measFunctionIsDcr = dcr;
        ctx.cursorOnDcrNominalField = dcrField;
        QCOMPARE(QueryReplyToText(reply, kind, ctx), expected);
    }

    // Replies are split at the e as in ReplyValueToText, and the messages have the same form. One
    // row for each family of kinds shows that none of them swallows the error.
    void queryReplyToTextRaises_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<ReadBackKind>("kind");
        QTest::addColumn<QString>("message");
        // The command layer test sends this same reply for FREQ?, where the exception ends the
        // exchange and is reported through CommandError.
        QTest::newRow("freq mantissa") << "+1.0x000e+03"
                                       << ReadBackKind::Freq
                                       << "'+1.0x000' is not a valid floating point value";
        QTest::newRow("level exponent") << "+1.00e-0x"
                                        << ReadBackKind::LevelV
                                        << "'-0x' is not a valid integer value";
        QTest::newRow("nominal without e") << "+1.00000+03"
                                           << ReadBackKind::Nominal
                                           << "'+1.00000+03' is not a valid floating point value";
    }
    void queryReplyToTextRaises()
    {
        QFETCH(QString, reply);
        QFETCH(ReadBackKind, kind);
        QFETCH(QString, message);
        try {
            // Default context values are enough, because the reply itself is at fault in these
            // rows.
            QueryReplyToText(reply, kind, NominalContext());
            QFAIL("no ConversionError");
        } catch (const ConversionError& e) {
            QCOMPARE(e.Message(), message);
        }
    }
};

// The routines under test take and return plain values, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(CommonTest)
#include "tst_common.moc"
