// The "Set List Sweep" dialog's checks, its Ok and Cancel, and the generator
// with the examples of its placement, values and nominal entries.
#include "listtest/core/ListSweepGen.h"
#include "listtest/core/StepTable.h"

#include <QtTest>

using ListSweep::Field;
using ListSweep::Trigger;

namespace {
// The model used by most rows; its upper limit for a swept frequency is 100 kHz, as the expected
// warnings show.
const QString k100 = QStringLiteral("KRT-3150");

// Ten default-like steps, step r with nominal r and unit r % 4.
void FillTen(StepTable& t)
{
    // Ten steps need eleven rows, because steps start at row 1 and row 0 is not one of them.
    t.SetRowCount(11);
    for (int r = 1; r <= 10; ++r) {
        t.SetCell(0, r, QString::number(r));
        t.SetCell(1, r, QStringLiteral("Cs-Rs"));
        t.SetCell(2, r, QStringLiteral("Freq(kHz)"));
        // The frequency tells where a row came from: old step 7 still reads "7.000" after it has
        // moved, which placement() relies on.
        t.SetCell(3, r, QStringLiteral("%1.000").arg(r));
        t.SetCell(16, r, QStringLiteral("ABS"));
        t.StepNominal[r] = r;
        t.StepNomUnit[r] = r % 4;
    }
}

QStringList Column(const StepTable& t, int col)
{
    QStringList texts;
    // Row 0 is skipped, so index 0 of the result is step 1.
    for (int r = 1; r < t.RowCount(); ++r)
        texts << t.Cell(col, r);
    return texts;
}

// Sets only the three sweep fields and leaves the rest at the dialog's defaults. Tests of a level
// sweep change sweepType afterwards, and an empty points text stands for an emptied Point field.
ListSweep::SweepDialog Freq(const char* start, const char* end, const char* points)
{
    ListSweep::SweepDialog d;
    d.start = QString::fromLatin1(start);
    d.end = QString::fromLatin1(end);
    d.point = QString::fromLatin1(points);
    return d;
}
} // namespace

// The slots follow the dialog's life: single fields, choice of sweep type, Ok and Cancel, then the
// rows the generator writes. The dialog tests need no table, since a Context carries the model,
// the number of steps and whether the table counts as empty.
class TestListSweep : public QObject {
    Q_OBJECT
private slots:
    void fields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("trigger");
        QTest::addColumn<QString>("text");   // the field's text
        QTest::addColumn<QString>("other");  // Start/End: the partner's text; Level: the type index; Nominal: unit
        QTest::addColumn<int>("sweepType");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("existing");   // -1: the table is empty
        QTest::addColumn<QString>("shown");  // new text, or "!" and the warning
        QTest::addColumn<int>("latch");      // after the check, starting from 1: 0 or 1
        const int exit = int(Trigger::Exit), enter = int(Trigger::Enter);
        // Takes plain literals and converts them, so that a row stays short. The blank after "!"
        // in many expected texts belongs to the warning itself, since fields() puts only "!" in
        // front.
        auto add = [](const char* name, Field f, int trig, const char* text, const char* other, int type,
                      const QString& model, int existing, const QString& shown, int latch) {
            QTest::newRow(name) << int(f) << trig << QString::fromLatin1(text) << QString::fromLatin1(other) << type
                                << model << existing << shown << latch;
        };
        add("start > end", Field::Start, exit, "5", "3", 0, k100, 3, "! '' Start '' over  range! Start <= End !", 1);
        add("end < start", Field::End, exit, "3", "5", 0, k100, 3, "! ''End'' over  range! End <= Start !", 1);
        // Start and End may be equal; the order check refuses only a Start above End.
        add("start = end", Field::Start, exit, "5", "5", 0, k100, 3, "5", 0);
        // The partner is 200 so that the order holds and the range warning is the one that shows.
        add("start 150 on 100 kHz", Field::Start, exit, "150", "200", 0, k100, 3,
            "! ''Start'' over  range! 0.01 kHz <= Start <= 100 kHz !", 1);
        // Empty text reads as 0, which is in order with 200 but below the lower limit of 0.01.
        add("start empty is 0", Field::Start, exit, "", "200", 0, k100, 3,
            "! ''Start'' over  range! 0.01 kHz <= Start <= 100 kHz !", 1);
        // Read as 0, this End is both below Start and below 0.01. The order warning shows, so
        // order is checked before range.
        add("end empty fails the order", Field::End, exit, "", "1", 0, k100, 3,
            "! ''End'' over  range! End <= Start !", 1);
        add("end beyond the model", Field::End, exit, "100.5", "1", 0, k100, 3,
            "! ''End'' over  range! 0.01 kHz <= End <= 100 kHz !", 1);
        // With no model there is no upper limit to print, so the warning breaks off after "End
        // <=", and even 1 kHz is refused.
        add("no model refuses every frequency", Field::End, exit, "1", "1", 0, "", 3,
            "! ''End'' over  range! 0.01 kHz <= End <=", 1);
        add("level V start", Field::Start, exit, "0.009", "2", 1, k100, 3,
            "! ''Start'' over  range! 0.01 V <= Start <= 2 V !", 1);
        add("level V end", Field::End, exit, "2.01", "0.01", 1, k100, 3,
            "! ''End'' over  range! 0.01 V <= End <= 2 V !", 1);
        add("level mA start", Field::Start, exit, "0.09", "20", 2, k100, 3,
            "! ''Start'' over  range! 0.1 mA <= Start <= 20 mA !", 1);
        add("level mA end on exit", Field::End, exit, "21", "0.1", 2, k100, 3,
            "! ''End'' over  range! 0.1 mA <= End <= 20 mA !", 1);
        // Same value as the row above; only the trigger differs, and with it the spelling of the
        // warning.
        add("level mA end on Enter", Field::End, enter, "21", "0.1", 2, k100, 3,
            "! ''End '' over  range! 0.1 mA <= End <= 20 mA !", 1);
        // A decimal comma and a leading blank are accepted, and the text comes back unchanged, not
        // tidied.
        add("comma decimal start", Field::Start, exit, " 1,5", "200", 0, k100, 3, " 1,5", 0);
        // Text that is no number gets the range warning, not one of its own.
        add("start no number", Field::Start, exit, "1-2", "200", 0, k100, 3,
            "! ''Start'' over  range! 0.01 kHz <= Start <= 100 kHz !", 1);
        add("point 999 on an empty table", Field::Point, exit, "999", "", 0, k100, -1, "999", 0);
        // 10 + 990 is exactly 1000, the largest table allowed; 991 in the next row makes 1001.
        add("point 990 with 10 steps", Field::Point, exit, "990", "", 0, k100, 10, "990", 0);
        add("point 991 with 10 steps", Field::Point, exit, "991", "", 0, k100, 10,
            "!1 <= ''ListSstup'' Step Count <= 1000 !", 1);
        add("point 0 on Enter", Field::Point, enter, "0", "", 0, k100, 10, "!1 <= Step Count <= 1000 !", 1);
        // An emptied Point is filled in rather than refused, but the latch is not cleared as it is
        // for a typed value.
        add("point empty gets 10, latch kept", Field::Point, exit, "", "", 0, k100, 10, "10", 1);
        add("point no number", Field::Point, exit, "-", "", 0, k100, 10, "!1 <= ''ListSstup'' Step Count <= 1000 !", 1);
        // 11 lies within 1 to 1000 but beyond the ten steps, which has a warning of its own; 0
        // fails the range instead.
        add("destination 11 of 10", Field::Destination, exit, "11", "", 0, k100, 10,
            "! Illegal destination step number !  Destination Step <= Setp Count !", 1);
        add("destination 0", Field::Destination, exit, "0", "", 0, k100, 10,
            "! ''Destination  '' over  range!  1 <= Destination  <= 1000 !", 1);
        add("destination 10 of 10", Field::Destination, exit, "10", "", 0, k100, 10, "10", 0);
        // As with Point, the default goes in and the latch stays set.
        add("destination empty gets 1", Field::Destination, exit, "", "", 0, k100, 10, "1", 1);
        // The fixed frequency shares the "Start" wording of the swept one, though it has its own
        // field.
        add("fixed frequency 250", Field::Freq, exit, "250", "", 1, "KRT-3190", 3,
            "! ''Start'' over  range! 0.01 kHz <= Start <= 200 kHz !", 1);
        add("fixed frequency 200", Field::Freq, exit, "200", "", 1, "KRT-3190", 3, "200", 0);
        add("fixed frequency emptied", Field::Freq, exit, "", "", 1, k100, 3,
            "! ''Start'' over  range! 0.01 kHz <= Start <= 200 kHz !", 1);
        add("fixed level 2.5 V", Field::Level, exit, "2.5", "0", 0, k100, 3,
            "! ''Level_V''_v over  range! 0.01 V <= Level(V) <= 2 V !", 1);
        // 15 passes because type index 1 means mA, with a limit of 20; under index 0 the limit
        // would be 2 V.
        add("fixed level 15 mA", Field::Level, exit, "15", "1", 0, k100, 3, "15", 0);
        add("fixed level 0.05 mA", Field::Level, exit, "0.05", "1", 0, k100, 3,
            "! ''Level(mA)'' over  range! 0.1 mA <= Level(mA) <= 20 mA !", 1);
        // The limit itself passes, although the warning prints "<". Accepted text is rewritten
        // with decimals that differ by unit: three for 100 mF here, five for 5 pF below.
        add("nominal mF 100", Field::Nominal, exit, "100", "3", 0, k100, 3, "100.000", 0);
        add("nominal mF 100.5", Field::Nominal, exit, "100.5", "3", 0, k100, 3,
            "! ''Nominal'' over  range! ,  -100 mF <  Nominal  < 100 mF !", 1);
        add("nominal empty is 0", Field::Nominal, exit, "", "0", 0, k100, 3, "0.00000", 0);
        // An empty nominal counts as 0, but a minus sign alone is refused.
        add("nominal lone minus", Field::Nominal, exit, "-", "0", 0, k100, 3,
            "! ''Nominal'' over  range! , -1000 pF <  Nominal  < 1000 pF !", 1);
        // Leaving the field with a good value clears the latch; pressing Enter accepts the same
        // value and leaves it set.
        add("Enter leaves the latch", Field::Nominal, enter, "5", "0", 0, k100, 3, "5.00000", 1);
    }
    void fields()
    {
        QFETCH(int, field);
        QFETCH(int, trigger);
        QFETCH(QString, text);
        QFETCH(QString, other);
        QFETCH(int, sweepType);
        QFETCH(QString, model);
        QFETCH(int, existing);
        QFETCH(QString, shown);
        QFETCH(int, latch);
        ListSweep::SweepDialog d;
        d.sweepType = sweepType;
        const Field f = Field(field);
        // The "other" column changes its meaning with the field, so each branch puts it where that
        // field's check looks for it.
        if (f == Field::Start) {
            d.start = text;
            d.end = other;
        } else if (f == Field::End) {
            d.end = text;
            d.start = other;
        } else if (f == Field::Point) {
            d.point = text;
        } else if (f == Field::Destination) {
            d.destination = text;
        } else if (f == Field::Freq) {
            d.freq = text;
        } else if (f == Field::Level) {
            d.level = text;
            d.levelTypeIndex = other.toInt();
        } else {
            d.nominal = text;
            d.nomUnitIndex = other.toInt();
            // Index and text must name the same unit, as they would in the dialog's list.
            d.nomUnitText = QStringList {"pF", "nF", "uF", "mF"}[d.nomUnitIndex];
        }
        // A negative "existing" stands for the empty table, which still has one row and is flagged
        // as empty.
        const ListSweep::Context c {model, true, existing < 0 ? 1 : existing, existing < 0};
        // Starts as true so that a check that clears the latch can be told from one that leaves it
        // alone. A refusal and an untouched latch both end as 1.
        bool failed = true;
        const ListSweep::FieldResult r = ListSweep::CheckField(f, Trigger(trigger), d, c, failed);
        // One text covers both outcomes: the new field text if accepted, otherwise "!" and the
        // warning. A wrong verdict therefore fails here as well.
        QCOMPARE(r.accepted ? r.newText : "!" + r.warning, shown);
        QCOMPARE(int(failed), latch);
    }

    void sweepTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("levelType");
        // A frequency sweep takes End from the model and leaves the level type alone, shown as -1.
        QTest::newRow("frequency") << 0 << "KRT-83170" << "1.00" << "200" << -1;
        // With no model there is no limit to offer, so the End text comes back empty.
        QTest::newRow("frequency without a model keeps End") << 0 << "" << "1.00" << "" << -1;
        QTest::newRow("level V") << 1 << k100 << "0.01" << "2" << 0;
        QTest::newRow("level mA") << 2 << k100 << "0.1" << "20" << 1;
    }
    void sweepTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, model);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, levelType);
        const ListSweep::TypeChoice c = ListSweep::SweepTypeChosen(type, model);
        QCOMPARE(c.start, start);
        QCOMPARE(c.end, end);
        QCOMPARE(c.levelTypeIndex, levelType);
        // The quantity being swept has no fixed value, so its fixed field is off and the other one
        // is on.
        QCOMPARE(c.freqFieldEnabled, type != 0);
        QCOMPARE(c.levelFieldEnabled, type == 0);
        // Choosing mA resets the level to the lower limit of that unit; this does not depend on
        // the data row.
        QCOMPARE(ListSweep::LevelTypeChosen(1), QStringLiteral("0.1"));
    }

    void okAndCancel()
    {
        // The presses below form one sequence: dialog texts and latch carry over from each press
        // to the next, so their order matters.
        ListSweep::Context c {k100, false, 10, false};
        ListSweep::SweepDialog d = Freq("1", "5", "");
        d.nominal = QStringLiteral("5000"); // stale, while the nominal is hidden
        bool latch = true;
        ListSweep::Press p = ListSweep::ButtonPressed(true, d, c, latch);
        QVERIFY(!p.close && !latch && p.warning.isEmpty()); // the first press only clears the latch
        p = ListSweep::ButtonPressed(true, d, c, latch);
        QVERIFY(p.close && p.generate && !latch);
        // ButtonPressed() writes into the dialog it is given, so defaults and rewritten texts are
        // visible to the caller.
        QCOMPARE(d.point, QStringLiteral("10")); // an emptied Point got its default
        d.mon2 = QStringLiteral("REL");           // now the nominal shows and is checked
        // Cancel runs the same checks and can be refused too; when it does close, generate stays
        // false.
        p = ListSweep::ButtonPressed(false, d, c, latch);
        // The latch stays clear after this refusal, so the next press is checked at once instead
        // of being swallowed.
        QVERIFY(!p.close && !latch);
        QCOMPARE(p.failedField, Field::Nominal);
        QCOMPARE(p.warning, QStringLiteral(" ''Nominal'' over  range! , -1000 pF <  Nominal  < 1000 pF !"));
        d.nominal = QStringLiteral("2.5");
        p = ListSweep::ButtonPressed(false, d, c, latch);
        QVERIFY(p.close && !p.generate);
        QCOMPARE(d.nominal, QStringLiteral("2.50000"));
        d.level = QStringLiteral("3"); // a disabled fixed field is still checked
        p = ListSweep::ButtonPressed(true, d, c, latch);
        QVERIFY(!p.close);
        // The nominal was corrected above, so the level is now the field that stops the press.
        QCOMPARE(p.failedField, Field::Level);
    }

    // A table whose step 1 is blank keeps its other rows: the Point check counts
    // them as the generator does, so Ok never closes on a sweep that cannot be placed.
    void pointCountsAsTheGeneratorDoes_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("largest"); // the largest N that fits
        QTest::newRow("ten steps") << 10 << false << 990;
        // The blank step 1 is replaced, so only nine of the ten rows count: 9 + 991 = 1000.
        QTest::newRow("ten rows, step 1 blank") << 10 << true << 991;
        // The single blank row is replaced as well, which leaves room for all 1000 points.
        QTest::newRow("the empty table") << 1 << true << 1000;
    }
    void pointCountsAsTheGeneratorDoes()
    {
        QFETCH(int, existing);
        QFETCH(bool, empty);
        QFETCH(int, largest);
        const ListSweep::Context c {k100, false, existing, empty};
        // Tries both sides of the limit; dialog and generator have to change their answer at the
        // same number.
        for (int n : {largest, largest + 1}) {
            StepTable t;
            FillTen(t);
            // For one existing row this cuts off steps 2 to 10 again.
            t.SetRowCount(existing + 1);
            // Clearing the number of step 1 is enough for the table to count as empty, even with
            // nine filled rows after it.
            if (empty)
                t.SetCell(0, 1, QString());
            // The Context above is written by hand, so this makes sure that it describes the table
            // really built.
            QCOMPARE(ListSweep::TableEmpty(t), empty);
            ListSweep::SweepDialog d = Freq("1", "5", "");
            d.point = QString::number(n);
            bool latch = false;
            const ListSweep::Press p = ListSweep::ButtonPressed(true, d, c, latch);
            const bool fits = n == largest;
            QCOMPARE(p.close, fits);
            QCOMPARE(p.warning, fits ? QString() : QStringLiteral("1 <= ''ListSstup'' Step Count <= 1000 !"));
            QCOMPARE(ListSweep::GenerateListSweep(t, d, false), fits);
            // The count is the true total, 1001 when one point too many is asked for, and is not
            // cut to 1000.
            QCOMPARE(ListSweep::StepCountAfter(existing, empty, n), fits ? 1000LL : 1001LL);
        }
    }

    void frequencySweepIntoAnEmptyTable()
    {
        StepTable t;
        t.StepNominal[1] = 555; // left on the empty row
        // Five points make four intervals: (5 - 1) / 4 = 1 kHz. The blank row becomes the first
        // step instead of being pushed down.
        QVERIFY(ListSweep::GenerateListSweep(t, Freq("1", "5", "5"), false));
        QCOMPARE(Column(t, 0), (QStringList {"1", "2", "3", "4", "5"}));
        QCOMPARE(Column(t, 3), (QStringList {"1.000", "2.000", "3.000", "4.000", "5.000"}));
        QCOMPARE(Column(t, 5), QStringList(5, "1.00"));
        QCOMPARE(Column(t, 6), QStringList(5, "OFF"));
        QCOMPARE(Column(t, 7), QStringList(5, ""));
        QCOMPARE(Column(t, 16), QStringList(5, "OFF"));
        QCOMPARE(t.StepNominal[1], 0);
    }

    void frequencyStepRoundedByTheStart()
    {
        StepTable t;
        // 1.99 / 99 is about 0.0201 and is rounded to 0.020, hence 0.010, 0.030, 0.050.
        QVERIFY(ListSweep::GenerateListSweep(t, Freq("0.01", "2", "100"), false));
        const QStringList f = Column(t, 3);
        QCOMPARE(f.size(), 100);
        QCOMPARE(f.mid(0, 3), (QStringList {"0.010", "0.030", "0.050"}));
        QCOMPARE(f[98], QStringLiteral("1.970"));
        // The last row is End itself. Adding up the rounded step would stop at 0.01 + 99 * 0.02 =
        // 1.99.
        QCOMPARE(f[99], QStringLiteral("2.000"));
    }

    void levelSweep()
    {
        StepTable t;
        ListSweep::SweepDialog d = Freq("0.01", "2", "10");
        d.sweepType = 1;
        d.freq = QStringLiteral("12.3456");
        QVERIFY(ListSweep::GenerateListSweep(t, d, false));
        // 1.99 / 9 is about 0.221, rounded to 0.22. Step 9 is 0.01 + 8 * 0.22 = 1.77, and the last
        // is set to End, not to the sum 1.99.
        QCOMPARE(Column(t, 5), (QStringList {"0.01", "0.23", "0.45", "0.67", "0.89", "1.11", "1.33", "1.55", "1.77",
                                            "2.00"}));
        // The fixed frequency is written in the table's format, so 12.3456 becomes 12.35 in every
        // row.
        QCOMPARE(Column(t, 3), QStringList(10, "12.35"));
    }

    // The generator follows the sweep graph's rule: a step rounded up that would
    // carry the steps past End gives way to the unrounded one.
    void stepsStayInsideStartAndEnd_data()
    {
        QTest::addColumn<int>("sweepType");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("someRows"); // "row=text"
        // 200 / 800 = 0.25 would round to 0.3 and put step 800 at 339.7, beyond End. With 0.25 it
        // is 299.75, shown as 299.8.
        QTest::newRow("100 to 300 kHz in 801") << 0 << "100" << "300" << 801
                                               << QStringList {"2=100.3", "800=299.8", "801=300.0"};
        // 1.99 / 398 = 0.005; rounded to 0.01, step 398 would reach 3.98 V. Unrounded, step 3 is
        // 0.01 + 2 * 0.005 = 0.02.
        QTest::newRow("0.01 to 2 V in 399") << 1 << "0.01" << "2" << 399 << QStringList {"3=0.02", "399=2.00"};
        // 19.9 / 796 = 0.025; rounded to 0.03, step 796 would reach 23.95 mA. Unrounded, step 5 is
        // 0.1 + 4 * 0.025 = 0.20.
        QTest::newRow("0.1 to 20 mA in 797") << 2 << "0.1" << "20" << 797 << QStringList {"5=0.20", "797=20.00"};
        // Here rounding goes down, from 0.0201 to 0.020, so the steps cannot pass End and the
        // rounded value stays.
        QTest::newRow("0.01 to 2 kHz in 100 keeps its rounded step")
            << 0 << "0.01" << "2" << 100 << QStringList {"2=0.030", "99=1.970", "100=2.000"};
    }
    void stepsStayInsideStartAndEnd()
    {
        QFETCH(int, sweepType);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, points);
        QFETCH(QStringList, someRows);
        StepTable t;
        ListSweep::SweepDialog d = Freq("", "", "");
        d.sweepType = sweepType;
        d.start = start;
        d.end = end;
        d.point = QString::number(points);
        QVERIFY(ListSweep::GenerateListSweep(t, d, false));
        const QStringList values = Column(t, sweepType == 0 ? 3 : 5);
        QCOMPARE(values.size(), points);
        double before = start.toDouble();
        for (int r = 0; r < points; ++r) {
            const double v = values[r].toDouble();
            // Checks the texts as shown, so rounding for display may not leave the range or step
            // backwards either. Equal neighbours are allowed, since a step of 0.005 V disappears
            // in two decimals.
            QVERIFY2(v >= start.toDouble() && v <= end.toDouble() && v >= before,
                     qPrintable(QStringLiteral("step %1 reads %2").arg(r + 1).arg(values[r])));
            before = v;
        }
        for (const QString& row : someRows) {
            const QStringList parts = row.split(QLatin1Char('='));
            // The row in "row=text" counts from 1, the list from 0.
            QCOMPARE(values[parts[0].toInt() - 1], parts[1]);
        }
    }

    void oneAndTwoPoints()
    {
        StepTable t;
        // A single point has no interval to divide; the row holds Start and End plays no part.
        QVERIFY(ListSweep::GenerateListSweep(t, Freq("1", "5", "1"), false));
        QCOMPARE(Column(t, 3), QStringList {"1.000"});
        StepTable u;
        // Two points are exactly Start and End. The number of decimals follows the size of the
        // value: three for 1.5, two for 50.
        QVERIFY(ListSweep::GenerateListSweep(u, Freq("1.5", "50", "2"), false));
        QCOMPARE(Column(u, 3), (QStringList {"1.500", "50.00"}));
    }

    void placement_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<int>("dest");
        QTest::addColumn<int>("firstNew");
        // In front, the first new step takes the destination's own number; at the back, the number
        // after it.
        QTest::newRow("Front of step 3") << false << 3 << 3;
        QTest::newRow("Back of step 3") << true << 3 << 4;
        QTest::newRow("Back of the last step appends") << true << 10 << 11;
    }
    void placement()
    {
        QFETCH(bool, back);
        QFETCH(int, dest);
        QFETCH(int, firstNew);
        StepTable t;
        FillTen(t);
        // The interval is (50 - 20) / 3 = 10. The values lie well above the old 1 to 10 kHz, so
        // new and old rows cannot be mixed up.
        ListSweep::SweepDialog d = Freq("20", "50", "4");
        d.back = back;
        d.destination = QString::number(dest);
        QVERIFY(ListSweep::GenerateListSweep(t, d, false));
        QCOMPARE(t.RowCount(), 15);
        // The moved rows are numbered again: old step 10 is now 14.
        QCOMPARE(t.Cell(0, 14), QStringLiteral("14"));
        for (int r = 1; r <= 14; ++r) {
            const bool generated = r >= firstNew && r < firstNew + 4;
            // Rows behind the four new ones come from four places earlier: in front of step 3, row
            // 7 holds old step 3.
            const int old = r < firstNew ? r : r - 4;
            if (generated) {
                QCOMPARE(t.Cell(3, r), QStringList({"20.00", "30.00", "40.00", "50.00"})[r - firstNew]);
                // A new row must not keep the nominal of the step that stood there before.
                QCOMPARE(t.StepNominal[r], 0);
            } else {
                QCOMPARE(t.Cell(3, r), QStringLiteral("%1.000").arg(old));
                QCOMPARE(t.StepNominal[r], old);
                QCOMPARE(t.StepNomUnit[r], old % 4);
            }
        }
    }

    void limitsAndNominal()
    {
        StepTable t;
        ListSweep::SweepDialog d = Freq("1", "2", "2");
        d.function = QStringLiteral("Cs-D");
        d.limitType = QStringLiteral("Second");
        // A REL monitor brings the nominal into play; the sweeps above without one store 0.
        d.mon1 = QStringLiteral("REL");
        d.nominal = QStringLiteral("-1,5");
        d.nomUnitIndex = 2;
        QVERIFY(ListSweep::GenerateListSweep(t, d, true));
        QCOMPARE(Column(t, 7), QStringList(2, "SEQ"));
        QCOMPARE(Column(t, 9), QStringList(2, ""));
        QCOMPARE(Column(t, 13), QStringList(2, ""));
        QCOMPARE(Column(t, 14), QStringList(2, "0.00000"));
        // The nominal is stored as a whole number of ten-thousandths, so -1.5 becomes -15000. It
        // is not converted by unit; the unit index is kept beside it.
        QCOMPARE(t.StepNominal[1], -15000);
        QCOMPARE(t.StepNomUnit[2], 2);
        d.function = QStringLiteral("Z_theta_r");
        d.limitType = QStringLiteral("Both");
        d.nominal = QStringLiteral("2.5");
        StepTable u;
        QVERIFY(ListSweep::GenerateListSweep(u, d, false));
        QCOMPARE(Column(u, 9), QStringList(2, " ohm"));
        QCOMPARE(Column(u, 13), QStringList(2, "r"));
        QCOMPARE(u.StepNominal[2], 25000);
    }

    void emptyFirstRowIsReplaced()
    {
        StepTable t;
        t.SetRowCount(3);
        t.SetCell(0, 1, QStringLiteral("1")); // numbered, but no function and no type
        // Gives each cell of row 2 its own text, so a shifted row or column would be noticed.
        for (int c = 0; c < 18; ++c)
            t.SetCell(c, 2, QStringLiteral("x%1").arg(c));
        t.StepNominal[2] = 42;
        QVERIFY(ListSweep::GenerateListSweep(t, Freq("3", "3", "1"), false));
        // The new step takes the place of row 1, so the table does not grow and row 2 keeps its
        // cells and nominal.
        QCOMPARE(t.RowCount(), 3);
        QCOMPARE(t.Cell(3, 1), QStringLiteral("3.000"));
        QCOMPARE(t.Cell(3, 2), QStringLiteral("x3"));
        QCOMPARE(t.StepNominal[2], 42);
        StepTable u;
        u.SetCell(1, 1, QStringLiteral("Cs-Rs")); // filled, but no step number
        u.SetCell(9, 1, QStringLiteral("nF"));
        // The opposite case: row 1 has a function but no number and still counts as empty. Two
        // points therefore leave two steps, not three.
        QVERIFY(ListSweep::GenerateListSweep(u, Freq("1", "2", "2"), false));
        QCOMPARE(u.RowCount(), 3);
        QCOMPARE(Column(u, 3), (QStringList {"1.000", "2.000"}));
    }

    void nothingChangesForTextThatIsNoNumber()
    {
        StepTable t;
        FillTen(t);
        // Only End is unreadable here. The generator checks the texts itself and does not depend
        // on the dialog having done so.
        ListSweep::SweepDialog d = Freq("1", "1-2", "3");
        QVERIFY(!ListSweep::GenerateListSweep(t, d, false));
        // 10 + 995 would be 1005 steps.
        d = Freq("1", "2", "995");
        QVERIFY(!ListSweep::GenerateListSweep(t, d, false)); // past 1000 steps
        // Both refusals worked on the same table, so these checks show that neither left a partial
        // change behind.
        QCOMPARE(t.RowCount(), 11);
        QCOMPARE(t.Cell(3, 3), QStringLiteral("3.000"));
        QCOMPARE(t.StepNominal[10], 10);
    }
};

// The generator and the dialog's checks run without any window, so an application object without a
// GUI is enough.
QTEST_GUILESS_MAIN(TestListSweep)
#include "tst_listsweep.moc"
