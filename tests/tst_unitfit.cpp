// Fitting a converted value slot to the display's unit: rescaled prefixes, the
// instrument's limits, the unit picture and the finished result text.
#include "common/MeasText.h"
#include "readout/core/UnitFit.h"

#include <QtTest>

namespace {
// These values are passed as the first argument of FitResultToUnit. They do more than name a slot:
// fromReplyField treats 2 and up as a monitor and asks for a shorter number, so the monitors must
// stay at 2 or above.
constexpr int Primary = 0;
constexpr int Secondary = 1;
constexpr int Mon1 = 2;
constexpr int Mon2 = 3;
} // namespace

// Table-driven test: before running a slot such as capacitance(), QtTest calls capacitance_data()
// to build its rows, then runs the slot once per row. The two are paired by name, so rename them
// together. QtTest picks up private slots as tests, which is why the two helpers stand in a plain
// private section instead.
class UnitFitTest : public QObject {
    Q_OBJECT

private:
    // Defines the row layout that check() reads back. It must run before the first newRow() of a
    // table, and rows stream their values in this same order. Slot, function and monitor are all
    // ints, so swapping two of them in a row still compiles and runs, but tests a different case.
    static void columns()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("monitor");
        // The input text: a number, then a blank, then a prefix letter or a second blank where
        // there is no prefix. " 1.23456 p" is 1.23456 pico and " 2.50000  " has no prefix. The
        // number's first character is a minus or a blank, except in the zero rows, which start
        // with the digit itself.
        QTest::addColumn<QString>("converted");
        QTest::addColumn<QString>("text");
        // The leading part of the text column, before prefix and unit. It is compared with its
        // blanks, so a shift by one position fails the row.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("picture");
    }
    // QCOMPARE returns from the function it stands in when the values differ. A wrong text
    // therefore hides the number and picture of that row, and the return leaves check() but not
    // the calling test slot. The slots have nothing after the call; a statement added there would
    // still run after a failure.
    static void check()
    {
        // QFETCH finds a column by the variable's name and expects the type given to addColumn(),
        // so a name or type changed here must change in columns() too.
        QFETCH(int, slot);
        QFETCH(int, function);
        QFETCH(int, monitor);
        QFETCH(QString, converted);
        QFETCH(QString, text);
        QFETCH(QString, number);
        QFETCH(QString, picture);
        const UnitFit fit = FitResultToUnit(slot, function, monitor, converted);
        QCOMPARE(fit.text, text);
        QCOMPARE(fit.displayNumber, number);
        QCOMPARE(fit.picture, picture);
    }

private slots:
    void capacitance_data()
    {
        columns();
        // An overload already reported in the input has no prefix, so it ends in the base unit
        // with the plain farad picture. The word is eight characters long, the same as " 1.23456",
        // which keeps prefix and unit in their usual columns.
        QTest::newRow("instrument overload") << Primary << 1 << 0 << "OVERLOAD  "
                                             << "OVERLOAD  F"
                                             << "OVERLOAD"
                                             << "FuncUnitF.bmp";
        // Pico has its own picture, so nothing is rescaled: the unit letter is appended to the
        // input and the prefix selects the file.
        QTest::newRow("pico") << Primary << 2 << 0 << " 1.23456 p"
                              << " 1.23456 pF"
                              << " 1.23456"
                              << "FuncUnitC_pF.bmp";
        QTest::newRow("nano") << Primary << 3 << 0 << " 47.0000 n"
                              << " 47.0000 nF"
                              << " 47.0000"
                              << "FuncUnitC_nF.bmp";
        QTest::newRow("micro negative") << Primary << 4 << 0 << "-1.50000 u"
                                        << "-1.50000 uF"
                                        << "-1.50000"
                                        << "FuncUnitC_uF.bmp";
        QTest::newRow("milli") << Primary << 1 << 0 << " 999.999 m"
                               << " 999.999 mF"
                               << " 999.999"
                               << "FuncUnitC_mF.bmp";
        // The bound itself counts as overload: 10000.0 m is replaced, while 999.999 m in the row
        // before is shown. The replacement also drops the prefix, so both text and picture fall
        // back from mF to F.
        QTest::newRow("milli at the limit") << Primary << 1 << 0 << " 10000.0 m"
                                            << "OVERLOAD  F"
                                            << "OVERLOAD"
                                            << "FuncUnitF.bmp";
        // Femto is shown in pico: 220.000 / 1000 = 0.22, written as 0.22000 to fill the same seven
        // characters after the sign position.
        QTest::newRow("femto to pico") << Primary << 1 << 0 << " 220.000 f"
                                       << " 0.22000 pF"
                                       << " 0.22000"
                                       << "FuncUnitC_pF.bmp";
        // The milli bound is not carried over to values that arrive without a prefix or with kilo.
        // The next row shows 3 kF, although 10000 mF, which is just 10 F, overloads.
        QTest::newRow("farad has no limit") << Primary << 2 << 0 << " 2.50000  "
                                            << " 2.50000  F"
                                            << " 2.50000"
                                            << "FuncUnitF.bmp";
        // Kilo is neither rescaled nor limited for capacitance. The letter stays in the text while
        // the picture is the plain farad one.
        QTest::newRow("kilo farad unchanged") << Primary << 2 << 0 << " 3.00000 k"
                                              << " 3.00000 kF"
                                              << " 3.00000"
                                              << "FuncUnitF.bmp";
        // Zero arrives without the leading sign position, so it is one character shorter. The
        // expected number still has eight characters, which takes in the blank after the last
        // digit; trimming it would fail this row.
        QTest::newRow("zero") << Primary << 1 << 0 << "0.00000  "
                              << "0.00000  F"
                              << "0.00000 "
                              << "FuncUnitF.bmp";
        QTest::newRow("automatic LCZ is capacitance") << Primary << 17 << 0 << " 1.00000 n"
                                                      << " 1.00000 nF"
                                                      << " 1.00000"
                                                      << "FuncUnitC_nF.bmp";
        // Monitor 6 has no quantity of its own and takes it from the function: function 2 gives
        // farads here, function 5 gives henries and function 16 ohms in the later tables. Monitor
        // numbers have one digit less, and their pictures come from the MonUnit set.
        QTest::newRow("ABS monitor nano") << Mon1 << 2 << 6 << " 1.2345 n"
                                          << " 1.2345 nF"
                                          << " 1.2345"
                                          << "MonUnitC_nF.bmp";
        // The same femto step at monitor width: 500.00 / 1000 = 0.5, written with four decimals as
        // 0.5000.
        QTest::newRow("ABS monitor femto") << Mon2 << 4 << 6 << " 500.00 f"
                                           << " 0.5000 pF"
                                           << " 0.5000"
                                           << "MonUnitC_pF.bmp";
        // The monitor picture for plain farad has the C_ part in its name, unlike FuncUnitF.bmp
        // for the primary slot, so one name cannot be derived from the other by swapping the
        // prefix.
        QTest::newRow("ABS monitor farad") << Mon1 << 17 << 6 << " 1.0000  "
                                           << " 1.0000  F"
                                           << " 1.0000"
                                           << "MonUnitC_F.bmp";
        QTest::newRow("ABS monitor overload") << Mon1 << 1 << 6 << "OVERLOAD  "
                                              << "OVERLOAD  F"
                                              << "OVERLOAD"
                                              << "MonUnitC_F.bmp";
    }
    void capacitance() { check(); }

    void inductance_data()
    {
        columns();
        QTest::newRow("instrument overload") << Primary << 5 << 0 << "OVERLOAD  "
                                             << "OVERLOAD  H"
                                             << "OVERLOAD"
                                             << "FuncUnitL_H.bmp";
        // Nano is brought up to micro for inductance: 470.000 / 1000 = 0.47 uH. Capacitance
        // differs here, as it shows nano directly.
        QTest::newRow("nano to micro") << Primary << 6 << 0 << " 470.000 n"
                                       << " 0.47000 uH"
                                       << " 0.47000"
                                       << "FuncUnitL_uH.bmp";
        QTest::newRow("micro") << Primary << 7 << 0 << " 12.3456 u"
                               << " 12.3456 uH"
                               << " 12.3456"
                               << "FuncUnitL_uH.bmp";
        QTest::newRow("milli") << Primary << 8 << 0 << " 1.00000 m"
                               << " 1.00000 mH"
                               << " 1.00000"
                               << "FuncUnitL_mH.bmp";
        QTest::newRow("henry") << Primary << 5 << 0 << " 5.00000  "
                               << " 5.00000  H"
                               << " 5.00000"
                               << "FuncUnitL_H.bmp";
        QTest::newRow("kilo 12 is over the limit") << Primary << 5 << 0 << " 12.0000 k"
                                                   << "OVERLOAD  H"
                                                   << "OVERLOAD"
                                                   << "FuncUnitL_H.bmp";
        // Kilo is shown in henry once it has passed the limit: 9.5 x 1000 = 9500, and the seven
        // characters leave room for two decimals. The prefix column goes blank.
        QTest::newRow("kilo 9.5 in henry") << Primary << 5 << 0 << " 9.50000 k"
                                           << " 9500.00  H"
                                           << " 9500.00"
                                           << "FuncUnitL_H.bmp";
        // Ten kilohenry is already an overload, so the comparison includes the bound, as the milli
        // bound of capacitance does.
        QTest::newRow("kilo 10 is the limit") << Primary << 5 << 0 << " 10.0000 k"
                                              << "OVERLOAD  H"
                                              << "OVERLOAD"
                                              << "FuncUnitL_H.bmp";
        // The limit looks at the signed value, so a large negative inductance is shown rather than
        // replaced. -5 M becomes -5 x 1000 = -5000 k, and this is the case that leads to the
        // kilohenry picture.
        QTest::newRow("negative mega in kilohenry") << Primary << 6 << 0 << "-5.00000 M"
                                                    << "-5000.00 kH"
                                                    << "-5000.00"
                                                    << "FuncUnitL_KH.bmp";
        // The positive counterpart: 1 M is 1000 k, far above the bound of 10 k, so the result is
        // an overload in plain henry.
        QTest::newRow("positive mega overloads") << Primary << 6 << 0 << " 1.00000 M"
                                                 << "OVERLOAD  H"
                                                 << "OVERLOAD"
                                                 << "FuncUnitL_H.bmp";
        // Pico is not rescaled for inductance. The text keeps its letter and the picture is the
        // plain henry one.
        QTest::newRow("pico unchanged") << Primary << 7 << 0 << " 3.00000 p"
                                        << " 3.00000 pH"
                                        << " 3.00000"
                                        << "FuncUnitL_H.bmp";
        QTest::newRow("ABS monitor milli") << Mon1 << 5 << 6 << " 12.345 m"
                                           << " 12.345 mH"
                                           << " 12.345"
                                           << "MonUnitL_mH.bmp";
        QTest::newRow("ABS monitor kilo in henry") << Mon2 << 6 << 6 << " 2.0000 k"
                                                   << " 2000.0  H"
                                                   << " 2000.0"
                                                   << "MonUnitL_H.bmp";
        QTest::newRow("ABS monitor positive mega overloads") << Mon1 << 7 << 6 << " 1.0000 M"
                                                             << "OVERLOAD  H"
                                                             << "OVERLOAD"
                                                             << "MonUnitL_H.bmp";
        // In a monitor slot a negative mega goes all the way down to henry, where the primary slot
        // stops at kilo: -2 x 1000000 = -2000000. The seven digits leave no place for a decimal
        // point, and with the sign the number is one character longer than other monitor numbers.
        QTest::newRow("ABS monitor negative mega in henry") << Mon1 << 8 << 6 << "-2.0000 M"
                                                            << "-2000000  H"
                                                            << "-2000000"
                                                            << "MonUnitL_H.bmp";
        QTest::newRow("ABS monitor overload from the instrument") << Mon1 << 5 << 6 << "OVERLOAD  "
                                                                  << "OVERLOAD  H"
                                                                  << "OVERLOAD"
                                                                  << "MonUnitL_H.bmp";
    }
    void inductance() { check(); }

    void resistance_data()
    {
        columns();
        QTest::newRow("instrument overload") << Primary << 9 << 0 << "OVERLOAD  "
                                             << "OVERLOAD  ohm"
                                             << "OVERLOAD"
                                             << "FuncUnitohm_ohm.bmp";
        QTest::newRow("ohm") << Primary << 16 << 0 << " 12.3456  "
                             << " 12.3456  ohm"
                             << " 12.3456"
                             << "FuncUnitohm_ohm.bmp";
        QTest::newRow("kilo") << Primary << 15 << 0 << " 47.0000 k"
                              << " 47.0000 kohm"
                              << " 47.0000"
                              << "FuncUnitohm_K.bmp";
        QTest::newRow("mega 99.9 shown") << Primary << 9 << 0 << " 99.9000 M"
                                         << " 99.9000 Mohm"
                                         << " 99.9000"
                                         << "FuncUnitohm_M.bmp";
        // The ohm limit lies at 100 M and includes the bound: 99.9000 M in the row before is still
        // shown. The overload falls back to plain ohm in text and picture.
        QTest::newRow("mega 100 overloads") << Primary << 9 << 0 << " 100.000 M"
                                            << "OVERLOAD  ohm"
                                            << "OVERLOAD"
                                            << "FuncUnitohm_ohm.bmp";
        // Giga is judged as mega: 1 G is 1000 M, which is above 100 M.
        QTest::newRow("positive giga overloads") << Primary << 10 << 0 << " 1.00000 G"
                                                 << "OVERLOAD  ohm"
                                                 << "OVERLOAD"
                                                 << "FuncUnitohm_ohm.bmp";
        // A reactance may be negative, and the limit compares signed values, so -1.5 G passes and
        // is shown as -1.5 x 1000 = -1500.00 Mohm.
        QTest::newRow("reactance of -1.5 giga in mega") << Secondary << 11 << 0 << "-1.50000 G"
                                                        << "-1500.00 Mohm"
                                                        << "-1500.00"
                                                        << "FuncUnitohm_M.bmp";
        // Small resistances are written in ohm: 12.3 / 1000 = 0.0123, filled up to 0.01230. Micro
        // in the next row is divided by 1000000, so 500 u becomes 0.00050.
        QTest::newRow("milli in ohm") << Primary << 12 << 0 << " 12.3000 m"
                                      << " 0.01230  ohm"
                                      << " 0.01230"
                                      << "FuncUnitohm_ohm.bmp";
        QTest::newRow("micro in ohm") << Secondary << 1 << 0 << " 500.000 u"
                                      << " 0.00050  ohm"
                                      << " 0.00050"
                                      << "FuncUnitohm_ohm.bmp";
        // The step down to ohm covers milli and micro but not nano, which keeps its number and
        // letter and gets the plain ohm picture.
        QTest::newRow("nano unchanged") << Secondary << 3 << 0 << " 5.00000 n"
                                        << " 5.00000 nohm"
                                        << " 5.00000"
                                        << "FuncUnitohm_ohm.bmp";
        // The function decides the quantity of the secondary slot. Function 5 gives henries in the
        // primary slot and ohms here, so slot and function must be judged together.
        QTest::newRow("secondary Rp kilo") << Secondary << 5 << 0 << " 1.00000 k"
                                           << " 1.00000 kohm"
                                           << " 1.00000"
                                           << "FuncUnitohm_K.bmp";
        QTest::newRow("secondary Rs of Ls-Rs") << Secondary << 7 << 0 << " 1.00000  "
                                               << " 1.00000  ohm"
                                               << " 1.00000"
                                               << "FuncUnitohm_ohm.bmp";
        QTest::newRow("DCR primary") << Primary << 12 << 0 << " 1.00000 k"
                                     << " 1.00000 kohm"
                                     << " 1.00000"
                                     << "FuncUnitohm_K.bmp";
        QTest::newRow("monitor Z kilo") << Mon1 << 2 << 1 << " 1.5000 k"
                                        << " 1.5000 kohm"
                                        << " 1.5000"
                                        << "MonUnitohm_K.bmp";
        // 25 / 1000 = 0.025, written with the monitor's four decimals as 0.0250.
        QTest::newRow("monitor R milli") << Mon2 << 2 << 10 << " 25.000 m"
                                         << " 0.0250  ohm"
                                         << " 0.0250"
                                         << "MonUnitohm_ohm.bmp";
        // The 100 M bound holds for monitor slots as well and again includes the bound.
        QTest::newRow("monitor X mega 100 overloads") << Mon1 << 3 << 11 << " 100.00 M"
                                                      << "OVERLOAD  ohm"
                                                      << "OVERLOAD"
                                                      << "MonUnitohm_ohm.bmp";
        QTest::newRow("monitor ABS of an impedance") << Mon1 << 16 << 6 << " 1.0000 M"
                                                     << " 1.0000 Mohm"
                                                     << " 1.0000"
                                                     << "MonUnitohm_M.bmp";
        QTest::newRow("monitor overload from the instrument") << Mon1 << 1 << 1 << "OVERLOAD  "
                                                              << "OVERLOAD  ohm"
                                                              << "OVERLOAD"
                                                              << "MonUnitohm_ohm.bmp";
    }
    void resistance() { check(); }

    void plainSecondary_data()
    {
        columns();
        // D has no unit, but its text still reserves the places for it: the number is followed by
        // three blanks. Milli is resolved into the number, 123 / 1000 = 0.12300.
        QTest::newRow("D shown") << Secondary << 2 << 0 << " 123.000 m"
                                 << " 0.12300   "
                                 << " 0.12300"
                                 << "";
        // D overloads from 10 on, the bound included.
        QTest::newRow("D of 10 overloads") << Secondary << 4 << 0 << " 10.0000  "
                                           << "OVERLOAD   "
                                           << "OVERLOAD"
                                           << "";
        // Nano is not resolved for D. The letter stays in the prefix column and the unit place
        // after it remains blank, so the text is as long as in the other D rows.
        QTest::newRow("D with nano is left alone") << Secondary << 15 << 0 << " 5.00000 n"
                                                   << " 5.00000 n "
                                                   << " 5.00000"
                                                   << "";
        QTest::newRow("D instrument overload") << Secondary << 2 << 0 << "OVERLOAD  "
                                               << "OVERLOAD   "
                                               << "OVERLOAD"
                                               << "";
        // The largest Q that fits: 99.999 x 1000 = 99999, shown with one decimal. The next row
        // reaches 100000 and overloads, so this pair pins the bound from both sides.
        QTest::newRow("Q kilo shown") << Secondary << 6 << 0 << " 99.9990 k"
                                      << " 99999.0   "
                                      << " 99999.0"
                                      << "";
        QTest::newRow("Q of 100000 overloads") << Secondary << 8 << 0 << " 100.000 k"
                                               << "OVERLOAD   "
                                               << "OVERLOAD"
                                               << "";
        QTest::newRow("Q of Rs-Q") << Secondary << 9 << 0 << " 12.0000  "
                                   << " 12.0000   "
                                   << " 12.0000"
                                   << "";
        QTest::newRow("Q of Z-Q negative") << Secondary << 16 << 0 << "-3.00000  "
                                           << "-3.00000   "
                                           << "-3.00000"
                                           << "";
        // Pi to five decimals is still shown, in either sign, and 3.14160 is the first value
        // tested that overloads. Radians therefore accept their end value, unlike degrees below.
        QTest::newRow("radians at pi shown") << Secondary << 13 << 0 << " 3.14159  "
                                             << " 3.14159   r"
                                             << " 3.14159"
                                             << "FuncUnit8r_r.bmp";
        QTest::newRow("radians at minus pi shown") << Secondary << 13 << 0 << "-3.14159  "
                                                   << "-3.14159   r"
                                                   << "-3.14159"
                                                   << "FuncUnit8r_r.bmp";
        QTest::newRow("radians beyond pi overload") << Secondary << 13 << 0 << " 3.14160  "
                                                    << "OVERLOAD   r"
                                                    << "OVERLOAD"
                                                    << "FuncUnit8r_r.bmp";
        QTest::newRow("radians milli") << Secondary << 13 << 0 << "-500.000 m"
                                       << "-0.50000   r"
                                       << "-0.50000"
                                       << "FuncUnit8r_r.bmp";
        // An overload from the instrument ends in a blank after the unit letter, while one raised
        // by the pi limit does not. The same difference holds for degrees, and the exact
        // comparison depends on it.
        QTest::newRow("radians instrument overload") << Secondary << 13 << 0 << "OVERLOAD  "
                                                     << "OVERLOAD   r "
                                                     << "OVERLOAD"
                                                     << "FuncUnit8r_r.bmp";
        // The end values belong to the overload for degrees: both 180.000 and -180.000 are
        // replaced, and 179.999 is shown. The check works in both directions, unlike the signed
        // limits of inductance and resistance.
        QTest::newRow("degrees at 180 overload") << Secondary << 14 << 0 << " 180.000  "
                                                 << "OVERLOAD   d"
                                                 << "OVERLOAD"
                                                 << "FuncUnit8d_0.bmp";
        QTest::newRow("degrees at -180 overload") << Secondary << 14 << 0 << "-180.000  "
                                                  << "OVERLOAD   d"
                                                  << "OVERLOAD"
                                                  << "FuncUnit8d_0.bmp";
        QTest::newRow("degrees 179.999 shown") << Secondary << 14 << 0 << " 179.999  "
                                               << " 179.999   d"
                                               << " 179.999"
                                               << "FuncUnit8d_0.bmp";
        QTest::newRow("degrees instrument overload") << Secondary << 14 << 0 << "OVERLOAD  "
                                                     << "OVERLOAD   d "
                                                     << "OVERLOAD"
                                                     << "FuncUnit8d_0.bmp";
    }
    void plainSecondary() { check(); }

    void plainMonitor_data()
    {
        columns();
        // 12.345 m is 0.012345, and the monitor's four decimals leave 0.0123, so rescaling can
        // cost digits.
        QTest::newRow("D") << Mon1 << 1 << 2 << " 12.345 m"
                           << " 0.0123   "
                           << " 0.0123"
                           << "";
        QTest::newRow("D of 10 overloads") << Mon2 << 1 << 2 << " 10.000  "
                                           << "OVERLOAD   "
                                           << "OVERLOAD"
                                           << "";
        QTest::newRow("Q") << Mon1 << 5 << 3 << " 45.000  "
                           << " 45.000   "
                           << " 45.000"
                           << "";
        QTest::newRow("Vac milli") << Mon1 << 1 << 4 << " 500.00 m"
                                   << " 0.5000  V"
                                   << " 0.5000"
                                   << "MonUnitVac_V.bmp";
        // 20 x 1000 = 20000. After the sign position and five digits a decimal point would be the
        // last character of the monitor's width, so the number is expected without one.
        QTest::newRow("Vac has no limit") << Mon1 << 1 << 4 << " 20.000 k"
                                          << " 20000  V"
                                          << " 20000"
                                          << "MonUnitVac_V.bmp";
        // REL is limited in both directions in this table's values: 999999 and -999999 are the
        // last ones shown.
        QTest::newRow("REL of 999999 shown") << Mon2 << 1 << 7 << " 999999  "
                                             << " 999999  %"
                                             << " 999999"
                                             << "MonUnitREL.bmp";
        QTest::newRow("REL of -999999 shown") << Mon2 << 1 << 7 << "-999999  "
                                              << "-999999  %"
                                              << "-999999"
                                              << "MonUnitREL.bmp";
        // The prefix is resolved before the limit is applied: 1.0000 M is 1000000, one above the
        // last value shown, although the bare number is just 1.
        QTest::newRow("REL of a million overloads") << Mon2 << 1 << 7 << " 1.0000 M"
                                                    << "OVERLOAD  %"
                                                    << "OVERLOAD"
                                                    << "MonUnitREL.bmp";
        QTest::newRow("REL percent") << Mon1 << 1 << 7 << "-12.345  "
                                     << "-12.345  %"
                                     << "-12.345"
                                     << "MonUnitREL.bmp";
        QTest::newRow("Theta_r") << Mon1 << 1 << 8 << " 1.5708  "
                                 << " 1.5708  r"
                                 << " 1.5708"
                                 << "MonUnit8r_r.bmp";
        // With four decimals pi rounds to 3.1416, which is above 3.14159 and overloads. A
        // secondary slot has the extra decimal to show 3.14159 itself.
        QTest::newRow("Theta_r beyond pi overloads") << Mon1 << 1 << 8 << " 3.1416  "
                                                     << "OVERLOAD  r"
                                                     << "OVERLOAD"
                                                     << "MonUnit8r_r.bmp";
        QTest::newRow("Theta_d") << Mon2 << 1 << 9 << "-90.000  "
                                 << "-90.000  d"
                                 << "-90.000"
                                 << "MonUnit8d_0.bmp";
        QTest::newRow("monitor overload arrives cut") << Mon1 << 1 << 9 << "OVERLOAD  "
                                                      << "OVERLOAD  d"
                                                      << "OVERLOAD"
                                                      << "MonUnit8d_0.bmp";
        QTest::newRow("monitor D overload from the instrument") << Mon1 << 1 << 2 << "OVERLOAD  "
                                                                << "OVERLOAD   "
                                                                << "OVERLOAD"
                                                                << "";
    }
    void plainMonitor() { check(); }

    void currentAndConductance_data()
    {
        columns();
        // Micro is shown in milliampere: 250 / 1000 = 0.25, written as 0.2500.
        QTest::newRow("Iac micro to milli") << Mon1 << 1 << 5 << " 250.00 u"
                                            << " 0.2500 mA"
                                            << " 0.2500"
                                            << "MonUnitIac_mA.bmp";
        QTest::newRow("Iac milli") << Mon1 << 1 << 5 << " 12.345 m"
                                   << " 12.345 mA"
                                   << " 12.345"
                                   << "MonUnitIac_mA.bmp";
        QTest::newRow("Iac ampere") << Mon2 << 1 << 5 << " 1.0000  "
                                    << " 1.0000  A"
                                    << " 1.0000"
                                    << "MonUnitIac_A.bmp";
        QTest::newRow("Iac overload") << Mon2 << 1 << 5 << "OVERLOAD  "
                                      << "OVERLOAD  A"
                                      << "OVERLOAD"
                                      << "MonUnitIac_A.bmp";
        // Conductance, susceptance and admittance share the MonUnitBG pictures, whose smallest
        // unit is microsiemens, so nano is divided by 1000: 12.3 n becomes 0.0123 uS.
        QTest::newRow("G nano to micro") << Mon1 << 1 << 12 << " 12.300 n"
                                         << " 0.0123 uS"
                                         << " 0.0123"
                                         << "MonUnitBG_uS.bmp";
        // A negative nanosiemens value keeps its digits; only values too small for
        // the four decimals become a signed zero.
        QTest::newRow("B negative nano keeps its digits") << Mon1 << 1 << 13 << "-12.300 n"
                                                          << "-0.0123 uS"
                                                          << "-0.0123"
                                                          << "MonUnitBG_uS.bmp";
        // -5 p is -0.000005 u, which four decimals cannot hold. The minus sign is kept so that the
        // direction of the value can still be read.
        QTest::newRow("Y tiny negative pico") << Mon2 << 1 << 14 << "-5.0000 p"
                                              << "-0.0000 uS"
                                              << "-0.0000"
                                              << "MonUnitBG_uS.bmp";
        // 500 f is 0.0000000005 u. A positive value that vanishes this way gets an explicit plus,
        // where shown digits would have a blank in that place.
        QTest::newRow("Y tiny positive femto") << Mon2 << 1 << 14 << " 500.00 f"
                                               << "+0.0000 uS"
                                               << "+0.0000"
                                               << "MonUnitBG_uS.bmp";
        // An exact zero with a pico prefix goes down the same path as a vanishing positive value
        // and gets the plus too, even though the input has no sign position.
        QTest::newRow("G zero pico") << Mon2 << 1 << 12 << "0.0000 p"
                                     << "+0.0000 uS"
                                     << "+0.0000"
                                     << "MonUnitBG_uS.bmp";
        QTest::newRow("G micro") << Mon1 << 1 << 12 << " 1.2345 u"
                                 << " 1.2345 uS"
                                 << " 1.2345"
                                 << "MonUnitBG_uS.bmp";
        QTest::newRow("G milli") << Mon1 << 1 << 12 << " 1.2345 m"
                                 << " 1.2345 mS"
                                 << " 1.2345"
                                 << "MonUnitBG_mS.bmp";
        // Kilo is not resolved for conductance: the letter stays in the text, with the plain
        // siemens picture.
        QTest::newRow("G kilo keeps its letter") << Mon1 << 1 << 12 << " 5.0000 k"
                                                 << " 5.0000 kS"
                                                 << " 5.0000"
                                                 << "MonUnitBG_S.bmp";
        // The bound of 1000 is applied to the number as written, without its prefix. 1000.0 k
        // overloads, while 5.0000 k above passes because its number is 5.
        QTest::newRow("G limit compares the unscaled number") << Mon1 << 1 << 12 << " 1000.0 k"
                                                              << "OVERLOAD  S"
                                                              << "OVERLOAD"
                                                              << "MonUnitBG_S.bmp";
        QTest::newRow("G siemens") << Mon1 << 1 << 12 << " 2.0000  "
                                   << " 2.0000  S"
                                   << " 2.0000"
                                   << "MonUnitBG_S.bmp";
        QTest::newRow("B overload") << Mon1 << 1 << 13 << "OVERLOAD  "
                                    << "OVERLOAD  S"
                                    << "OVERLOAD"
                                    << "MonUnitBG_S.bmp";
    }
    void currentAndConductance() { check(); }

    void leftAsConverted_data()
    {
        columns();
        // Combinations without a unit of their own return the converted text unchanged, prefix
        // column included. The number is still cut out of it, so displayNumber is filled here as
        // well.
        QTest::newRow("secondary of DCR") << Secondary << 12 << 0 << " 1.00000  "
                                          << " 1.00000  "
                                          << " 1.00000"
                                          << "";
        // Function 17 has a unit in the primary slot, and for an ABS monitor, but not in the
        // secondary slot, so kilo stays as it came.
        QTest::newRow("secondary of automatic LCZ") << Secondary << 17 << 0 << " 1.00000 k"
                                                    << " 1.00000 k"
                                                    << " 1.00000"
                                                    << "";
        QTest::newRow("monitor OFF") << Mon1 << 1 << 0 << " 1.0000 k"
                                     << " 1.0000 k"
                                     << " 1.0000"
                                     << "";
        // Function 12 takes precedence over the monitor setting: monitor 1 gives ohms under
        // function 2, but here the same setting adds no unit.
        QTest::newRow("any monitor under DCR") << Mon2 << 12 << 1 << " 1.0000 k"
                                               << " 1.0000 k"
                                               << " 1.0000"
                                               << "";
        QTest::newRow("monitor overload under DCR") << Mon1 << 12 << 1 << "OVERLOAD  "
                                                    << "OVERLOAD  "
                                                    << "OVERLOAD"
                                                    << "";
    }
    void leftAsConverted() { check(); }

    // The reply field through both stages, as the decoder runs them.
    void fromReplyField_data()
    {
        // This table starts from the raw field instead of the converted text and has no number or
        // picture, so it declares its own columns rather than calling columns().
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("monitor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("nanofarad") << Primary << 1 << 0 << "+1.23456e-09"
                                   << " 1.23456 nF";
        QTest::newRow("ohm") << Secondary << 1 << 0 << "+1.23456e+01"
                             << " 12.3456  ohm";
        // A field of 9.9e37 stands for an overload. The conversion turns it into the overload
        // text, which then gets its base unit like the instrument overload rows above.
        QTest::newRow("farad overload") << Primary << 1 << 0 << "+9.90000e+37"
                                        << "OVERLOAD  F";
        QTest::newRow("Q of 100000") << Secondary << 8 << 0 << "+1.00000e+05"
                                     << "OVERLOAD   ";
        QTest::newRow("monitor overload") << Mon1 << 1 << 1 << "+9.90000e+37"
                                          << "OVERLOAD  ohm";
        // Both stages at work: 2.2e-15 is 2.2 femto, and 2.2 / 1000 gives 0.00220 pF.
        QTest::newRow("femtofarad") << Primary << 2 << 0 << "+2.20000e-15"
                                    << " 0.00220 pF";
        // 1.5e12 ohm is 1500000 M, far above the 100 M limit, so a value beyond the giga range
        // must end as an overload too.
        QTest::newRow("tera ohm overloads") << Primary << 9 << 0 << "+1.50000e+12"
                                            << "OVERLOAD  ohm";
    }
    void fromReplyField()
    {
        QFETCH(int, slot);
        QFETCH(int, function);
        QFETCH(int, monitor);
        QFETCH(QString, field);
        QFETCH(QString, text);
        // The second argument matches the characters a converted number has after its sign
        // position, the point included: seven in "1.23456" for primary and secondary, six in
        // "1.2345" for the monitors.
        const QString converted = ReplyValueToText(field, slot >= 2 ? 6 : 7);
        QCOMPARE(FitResultToUnit(slot, function, monitor, converted).text, text);
    }
};

// Runs the tests under a QCoreApplication, without a display. That is enough because pictures are
// compared by file name and no image is loaded. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(UnitFitTest)
#include "tst_unitfit.moc"
