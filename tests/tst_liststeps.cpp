// Adding default steps and copying runs of steps: the table afterwards, the
// nominal entries that travel with the steps, and every prompt and message.
#include "listtest/core/StepAddCopy.h"
#include "listtest/core/StepTable.h"

#include <QtTest>

namespace {
// Names for the first ten steps, in order. Fill() stops naming after these, so later steps keep
// the default "Cs-Rs". The tests depend on the order: copy() expects "Cs-D", the second name, in
// row 1000.
const QStringList kNames {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D", "Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q", "Rs-Q", "Rp-Q"};

// `steps` default steps; step n has function kNames[n - 1] and nominal n * 10, unit n % 4.
void Fill(StepTable& t, int steps)
{
    // Add in portions of at most 100, the largest count that ReadAddStepsAnswer() accepts. Fill(t,
    // 990) makes nine portions of 100 and one of 90. The first portion is added before StepCount()
    // is read, so a call with 0 would still reach AddSteps().
    AddSteps(t, std::min(steps, 100));
    while (t.StepCount() < steps)
        AddSteps(t, std::min(100, steps - t.StepCount()));
    // Steps past the tenth keep the nominal that AddSteps() gave them, which is why the 1000-step
    // tests look only at steps copied from the first two.
    for (int s = 1; s <= steps && s <= kNames.size(); ++s) {
        t.SetCell(StepCol::Function, s, kNames[s - 1]);
        // StepNominal and StepNomUnit are indexed by step number from 1, like the rows, and live
        // outside the cells. Any operation that moves rows has to move these entries too.
        t.StepNominal[s] = s * 10;
        // The unit can be worked back from the nominal: step 5 has nominal 50 and unit 1, and 50 /
        // 10 % 4 is 1 again. copy() uses this to prove that both entries moved together.
        t.StepNomUnit[s] = s % 4;
    }
}

// The steps as "function:nominal", in order; a step whose number cell is not its row shows it.
QStringList Steps(const StepTable& t)
{
    QStringList out;
    for (int s = 1; s <= t.StepCount(); ++s) {
        // A wrong number shows up in the compared text: row 4 numbered "3" would read "Cp-D:40 #3"
        // and fail the comparison. An empty number cell is let through without a mark.
        const QString number = t.Cell(StepCol::Step, s);
        out << QStringLiteral("%1:%2").arg(t.Cell(StepCol::Function, s)).arg(t.StepNominal[s])
                + (number == QString::number(s) || number.isEmpty() ? QString() : QStringLiteral(" #") + number);
    }
    return out;
}
} // namespace

// QTest calls a slot such as copy() once for each row made by its partner copy_data(). The tests
// build their own tables, so no state passes from one to the next.
class ListStepsTest : public QObject {
    Q_OBJECT

private slots:
    void addToAnEmptyTable()
    {
        StepTable t;
        // An empty refusal text means that steps may be added.
        QCOMPARE(AddStepsRefusal(t), QString());
        // The return value is the number of the first new step: 1 here, 4 after three steps and
        // 991 after 990.
        QCOMPARE(AddSteps(t, 25), 1);
        QCOMPARE(t.StepCount(), 25);
        for (int s = 1; s <= 25; ++s) {
            QCOMPARE(t.Cell(StepCol::Step, s), QString::number(s));
            QCOMPARE(t.Cell(StepCol::Function, s), QStringLiteral("Cs-Rs"));
            QCOMPARE(t.Cell(StepCol::Freq, s), QStringLiteral("1.000"));
            QCOMPARE(t.Cell(StepCol::Level, s), QStringLiteral("1.00"));
            QCOMPARE(t.Cell(StepCol::PrimaryHigh, s), QStringLiteral("0.00000"));
        }
    }

    void addKeepsTheNominalOfTheLastStep()
    {
        StepTable t;
        Fill(t, 3);
        QCOMPARE(AddSteps(t, 2), 4);
        // New steps start with nominal 0 and do not inherit the 30 of step 3, which itself must
        // stay as it was.
        QCOMPARE(Steps(t), (QStringList {"Cs-Rs:10", "Cs-D:20", "Cp-Rp:30", "Cs-Rs:0", "Cs-Rs:0"}));
        QCOMPARE(t.StepNomUnit[3], 3);
    }

    void addIsCutAt1000Steps()
    {
        StepTable t;
        Fill(t, 990);
        QCOMPARE(AddStepsRefusal(t), QString());
        // 990 + 50 would be 1040, so only ten steps are added. The call still returns the first
        // new step and reports nothing about the cut.
        QCOMPARE(AddSteps(t, 50), 991);
        QCOMPARE(t.StepCount(), 1000);
        QCOMPARE(t.Cell(StepCol::Step, 1000), QStringLiteral("1000"));
        // The refusal appears once the table is full; at 990 steps it was still empty, although
        // the 50 asked for did not fit.
        QCOMPARE(AddStepsRefusal(t), QStringLiteral(" 1 <= Step Count <= 1000 "));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        // The kinds are held as int because the data column is int; the test casts the result in
        // the same way before comparing.
        const int again = AddStepsAnswer::AskAgain;
        // An empty answer ends the dialogue quietly: it is neither an error nor a request for 0
        // steps, which would ask again.
        QTest::newRow("empty stops") << "" << int(AddStepsAnswer::Stop) << 0;
        QTest::newRow("1") << "1" << int(AddStepsAnswer::Add) << 1;
        QTest::newRow("100") << "100" << int(AddStepsAnswer::Add) << 100;
        QTest::newRow("0") << "0" << again << 0;
        QTest::newRow("101") << "101" << again << 0;
        QTest::newRow("negative") << "-5" << again << 0;
        QTest::newRow("no number") << "ten" << again << 0;
        // A decimal is refused, not cut down to 2.
        QTest::newRow("decimal") << "2.5" << again << 0;
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(int, kind);
        QFETCH(int, count);
        const AddStepsAnswer a = ReadAddStepsAnswer(answer);
        QCOMPARE(int(a.kind), kind);
        QCOMPARE(a.count, count);
        // Asking again brings both messages, in this order. Stop and Add must leave the list
        // empty.
        QCOMPARE(a.messages, kind == AddStepsAnswer::AskAgain
                                 ? (QStringList {"Wrong 1 <= key in step <=100 !", " 1 <= Step Count <= 1000 "})
                                 : QStringList());
        QCOMPARE(QLatin1String(StepAdd::kCaption), QLatin1String("Add Step"));
        QCOMPARE(QLatin1String(StepAdd::kPrompt), QLatin1String("Please key in Step"));
    }

    void copy_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<bool>("front");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("after"); // empty: the table is unchanged
        // With a message, an empty list means that nothing may change. With no message, it selects
        // the checks in copy() for a table filled to exactly 1000 steps.
        const QStringList none;
        const int start = CopyCheck::Start, end = CopyCheck::End, dest = CopyCheck::Destination;
        QTest::newRow("2..3 behind 5") << 6 << "2" << "3" << "5" << false << "" << 0
            << QStringList {"Cs-Rs:10", "Cs-D:20", "Cp-Rp:30", "Cp-D:40", "Lp-Rp:50", "Cs-D:20", "Cp-Rp:30",
                            "Lp-Q:60"};
        // The copies take rows 5 and 6, so the old step 5 moves to row 7.
        QTest::newRow("2..3 in front of 5") << 6 << "2" << "3" << "5" << true << "" << 0
            << QStringList {"Cs-Rs:10", "Cs-D:20", "Cp-Rp:30", "Cp-D:40", "Cs-D:20", "Cp-Rp:30", "Lp-Rp:50",
                            "Lp-Q:60"};
        // The end step itself is a valid destination when copying behind it; the copies then
        // follow the run directly.
        QTest::newRow("2..3 behind 3") << 6 << "2" << "3" << "3" << false << "" << 0
            << QStringList {"Cs-Rs:10", "Cs-D:20", "Cp-Rp:30", "Cs-D:20", "Cp-Rp:30", "Cp-D:40", "Lp-Rp:50",
                            "Lp-Q:60"};
        QTest::newRow("behind the last step") << 6 << "1" << "1" << "6" << false << "" << 0
            << QStringList {"Cs-Rs:10", "Cs-D:20", "Cp-Rp:30", "Cp-D:40", "Lp-Rp:50", "Lp-Q:60", "Cs-Rs:10"};
        // The same destination is refused in front, since the copies would land between steps 2
        // and 3, inside the run being copied.
        QTest::newRow("in front of the end step") << 6 << "2" << "3" << "3" << true
                                                  << "Illegal destination step number!" << dest << none;
        QTest::newRow("start after end") << 6 << "4" << "2" << "5" << false << "Illegal start step number !"
                                         << start << none;
        QTest::newRow("start 0") << 6 << "0" << "2" << "5" << false << "Illegal start step number !" << start << none;
        QTest::newRow("start negative") << 6 << "-1" << "2" << "5" << false << "Illegal start step number !"
                                        << start << none;
        // All three numbers are beyond the six steps, and the start is the one reported.
        QTest::newRow("start beyond the table") << 6 << "7" << "7" << "7" << false << "Illegal start step number !"
                                                << start << none;
        // End and destination are both out of range; the end is reported before the destination.
        QTest::newRow("end beyond the table") << 6 << "1" << "9" << "9" << false << "Illegal end step number !"
                                              << end << none;
        // Start is 0 here as well, so its message wins over the one for the end.
        QTest::newRow("end 0") << 6 << "0" << "0" << "5" << false << "Illegal start step number !" << start << none;
        QTest::newRow("destination before the end") << 6 << "2" << "4" << "3" << false
                                                     << "Illegal destination step number!" << dest << none;
        QTest::newRow("destination beyond the table") << 6 << "2" << "4" << "7" << false
                                                       << "Illegal destination step number!" << dest << none;
        QTest::newRow("empty start field") << 6 << "" << "2" << "5" << false << "Illegal start step number !"
                                           << start << none;
        QTest::newRow("minus alone in start") << 6 << "-" << "2" << "5" << false << "Illegal start step number !"
                                              << start << none;
        QTest::newRow("empty end field") << 6 << "1" << "" << "5" << false << "Illegal end step number !" << end
                                         << none;
        QTest::newRow("1-2 in end") << 6 << "1" << "1-2" << "5" << false << "Illegal end step number !" << end
                                    << none;
        QTest::newRow("empty destination field") << 6 << "1" << "2" << "" << false
                                                 << "Illegal destination step number!" << dest << none;
        // 999 + 2 makes 1001 steps. No single field is to blame, so the focus is None.
        QTest::newRow("1001 steps") << 999 << "1" << "2" << "999" << false << "1 < Step <= 1000 !"
                                    << int(CopyCheck::None) << none;
        QTest::newRow("1000 steps exactly") << 998 << "1" << "2" << "998" << false << "" << 0 << none;
        QTest::newRow("empty table copies nothing") << 0 << "1" << "1" << "1" << false
                                                    << "Illegal start step number !" << start << none;
    }
    void copy()
    {
        QFETCH(int, steps);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, dest);
        QFETCH(bool, front);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QStringList, after);
        StepTable t;
        // Fill() adds at least one portion whatever it is given, so the empty table has to skip
        // it.
        if (steps > 0)
            Fill(t, steps);
        const QStringList before = Steps(t);
        const int rowsBefore = t.RowCount();
        const CopyCheck c = CopyStepsOk(t, start, end, dest, front);
        QCOMPARE(c.message, message);
        QCOMPARE(int(c.focus), focus);
        if (!message.isEmpty()) {
            // Steps() sees just the rows within StepCount(), so the row count is compared too, to
            // catch a stray row after a refusal.
            QCOMPARE(t.RowCount(), rowsBefore);
            QCOMPARE(Steps(t), before);
        } else if (!after.isEmpty()) {
            QCOMPARE(Steps(t), after);
            // This works because the rows with an expected list have six steps, each with its own
            // nominal from Fill().
            for (int s = 1; s <= t.StepCount(); ++s)
                QCOMPARE(t.StepNomUnit[s], t.StepNominal[s] / 10 % 4);
        } else {
            QCOMPARE(t.StepCount(), 1000);
            // Steps 1 and 2 were copied behind 998, so row 1000 is the copy of step 2.
            QCOMPARE(t.Cell(StepCol::Function, 1000), QStringLiteral("Cs-D"));
            QCOMPARE(t.StepNominal[1000], 20);
        }
    }

    void copyKeepsEveryCellOfTheStep()
    {
        StepTable t;
        Fill(t, 2);
        t.SetCell(StepCol::Mon1, 1, QStringLiteral("ABS"));
        t.SetCell(StepCol::PrimaryStd, 1, QStringLiteral("0.5"));
        t.SetCell(StepCol::SecondHigh, 1, QStringLiteral("7.00000"));
        QCOMPARE(CopyStepsOk(t, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), false).message,
                 QString());
        // Starts at 1 because column 0 holds the step number, which has to differ between the
        // original and its copy.
        for (int c = 1; c < StepTable::kColumns; ++c)
            QCOMPARE(t.Cell(c, 3), t.Cell(c, 1));
        QCOMPARE(t.Cell(StepCol::Step, 3), QStringLiteral("3"));
        QCOMPARE(t.StepNominal[3], 10);
        QCOMPARE(t.StepNomUnit[3], 1);
    }

    void copyDialogOpens()
    {
        StepTable empty;
        StepTable filled;
        Fill(filled, 1);
        // With the first flag set, the dialog opens even on an empty table and with the second
        // flag set. Without it, the table needs steps and the second flag must be off.
        QVERIFY(CopyDialogOpens(true, true, empty));
        QVERIFY(!CopyDialogOpens(false, false, empty));
        QVERIFY(CopyDialogOpens(false, false, filled));
        QVERIFY(!CopyDialogOpens(false, true, filled));
    }
};

// No widgets are needed, so the test runs on a QCoreApplication. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ListStepsTest)
#include "tst_liststeps.moc"
