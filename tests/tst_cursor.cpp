// The cursor: where each arrow key leads on each page, with the skips, and
// what a move does to the display and to an open entry.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "panel/core/CursorRules.h"
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QtTest>

using Cursor::Conditions;

namespace {
// Short names keep the table rows readable. The rows cast them to int because QtTest checks each
// value against the type of its column, and the key column is declared as int.
enum Dir { U = Cursor::Up, D = Cursor::Down, L = Cursor::Left, R = Cursor::Right };

// Relies on the defaults of Conditions. The BIN SETUP rows count on these meaning one bin with AUX
// off.
Conditions Plain() { return {}; }
// DCR closes the fields that have no use without an AC signal, such as FREQ and LEVEL, so the
// arrows have to jump across them.
Conditions Dcr()
{
    Conditions c;
    c.dcr = true;
    return c;
}
// Logging closes the setting fields of the left column on the measuring pages, while LOG, RANGE,
// TRIG and SPEED can still be moved between.
Conditions Logging()
{
    Conditions c;
    c.logging = true;
    return c;
}
// Stands for a monitor in ABS or PER mode, the condition that opens the NOMINAL field on MEAS
// SETUP.
Conditions AbsMonitor()
{
    Conditions c;
    c.absPerMonitor = true;
    return c;
}
// AUX on opens the second limit row. The bin count decides where the column of bins ends: the last
// lower limit is field 3 + bins and the last upper limit is 18 + bins.
Conditions Aux(int bins = 1)
{
    Conditions c;
    c.auxOn = true;
    c.bins = bins;
    return c;
}
} // namespace
// Lets QVariant carry the struct, which addColumn and QFETCH need. The macro specialises a
// template of Qt, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Conditions)

class CursorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    TLCRForm* form() const { return f->form.get(); }

    // Puts the cursor on a field and then fixes three settings, so the labels and keys drawn by a
    // move do not depend on what the fixture starts with. A test that needs another function sets
    // it after this call.
    void Place(int page, int field)
    {
        TLCRForm* w = form();
        PlaceOnPanel(w, page, field);
        w->Core()->SetSetting(&PanelSettings::MeasRange, 14);
        w->Core()->SetSetting(&PanelSettings::SourceRes, 3);
        w->Core()->SetSetting(&PanelSettings::CompNomUnit, 1);
    }
    // Runs the pump before reading the simulator's lines. Tests clear the lines just before the
    // action, so what comes back belongs to that action.
    QStringList Sent() const { return SentAfterPump(*f->sim); }
    // Colours are read from the label's palette, not from painted pixels, so the tests do not
    // depend on anything being drawn.
    static QColor Text(QLabel* l) { return l->palette().color(QPalette::WindowText); }
    static QColor Back(QLabel* l) { return l->palette().color(QPalette::Window); }

private slots:
    // This runs for each data row as well, so the rows of nextField get a form too although they
    // call nothing but the rule function.
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
    }
    void cleanup() { f.reset(); }

    // On MEAS DISPLAY, Left from FREQ leads nowhere. The arrow must still discard the typed 5,
    // clear its text and sign, and bring back the field's keys, without sending the number.
    void anArrowDropsAnOpenEntryEvenWhereTheCursorStays()
    {
        Place(1, 2);
        form()->Panel()->NumericKeyPressed(5);
        // Confirms that there is an entry to drop; the checks after the arrow would otherwise hold
        // from the start.
        QVERIFY(form()->Panel()->NumberTyped());
        f->sim->ClearLines();
        form()->Panel()->MoveCursor(Cursor::Left); // FREQ stays
        QVERIFY(!form()->Panel()->NumberTyped());
        QCOMPARE(form()->Panel()->State().EntryText, QString());
        QVERIFY(!form()->Panel()->State().EntryNegative);
        QCOMPARE(Ctl<QLabel>(form(), "InputValueEdit")->text(), QString());
        QCOMPARE(form()->Core()->CursorField(), 2);
        QCOMPARE(Sent(), QStringList());
        // The keys offer the field's own options again, not the units of the dropped number.
        QCOMPARE(Ctl<PictureBox>(form(), "View1Ima")->FileName(), form()->Folders().graphView + QStringLiteral("ViewIncr_Y.bmp"));
    }

    // With the power on, Down from the title leads to field 1, so a cursor still at 0 shows that
    // the arrow was ignored.
    void nothingWhileThePanelIsOff()
    {
        Place(1, 0);
        EditPanel(form())->PowerOn = false;
        form()->Panel()->MoveCursor(Cursor::Down);
        QCOMPARE(form()->Core()->CursorField(), 0);
    }

    // The field under the cursor is drawn black on its own text colour, and the field left behind
    // gets its normal colours back. Two moves are made so that FUNC is seen both lit and restored.
    void theSelectedFieldIsInverted()
    {
        Place(1, 0);
        form()->Panel()->MoveCursor(Cursor::Down);
        QCOMPARE(form()->Core()->CursorField(), 1);
        // The previous field has caught up with the cursor by the end of the move. The next move
        // needs it to know which label to restore.
        QCOMPARE(form()->Panel()->State().PrevCursorField, 1);
        QCOMPARE(Text(Ctl<QLabel>(form(), "MeasDispFuncLab")), Lcd::Black);
        QCOMPARE(Back(Ctl<QLabel>(form(), "MeasDispFuncLab")), Lcd::Lime);
        // The title goes back to white on black, whereas an ordinary field goes back to lime on
        // black, as FUNC does after the second move.
        QCOMPARE(Text(Ctl<QLabel>(form(), "MeasDispLab")), Lcd::White);
        QCOMPARE(Back(Ctl<QLabel>(form(), "MeasDispLab")), Lcd::Black);
        // The soft keys now offer the functions.
        QCOMPARE(Ctl<PictureBox>(form(), "View1Ima")->FileName(), form()->Folders().graphView + QStringLiteral("ViewCs_Rs_R.bmp"));
        form()->Panel()->MoveCursor(Cursor::Down);
        QCOMPARE(Text(Ctl<QLabel>(form(), "MeasDispFuncLab")), Lcd::Lime);
        QCOMPARE(Back(Ctl<QLabel>(form(), "MeasDispFuncLab")), Lcd::Black);
        QCOMPARE(Back(Ctl<QLabel>(form(), "MeasDispFreqLab")), Lcd::Lime);
        QCOMPARE(Ctl<PictureBox>(form(), "View1Ima")->FileName(), form()->Folders().graphView + QStringLiteral("ViewIncr_Y.bmp"));
    }

    // Rows on MEAS SETUP can have a navy background, so restoring a field with plain black, as on
    // MEAS DISPLAY, would leave a dark patch in the row.
    void aNavyRowGetsItsNavyBack()
    {
        Place(2, 5);
        form()->Panel()->MoveCursor(Cursor::Down); // BIAS to AUTO LCZ
        QCOMPARE(Back(Ctl<QLabel>(form(), "MeasSetupBiasLab")), Lcd::Navy);
        QCOMPARE(Text(Ctl<QLabel>(form(), "MeasSetupBiasLab")), Lcd::Lime);
        QCOMPARE(Back(Ctl<QLabel>(form(), "MeasSetupLczLab")), Lcd::Lime);
    }

    void backToTheTitleRedrawsTheTitleKeys()
    {
        Place(2, 7);
        // Function 12 puts the panel under DCR. Without it, Down from DELAY would lead to ALC,
        // field 8, and the title would not be reached.
        form()->Core()->SetSetting(&PanelSettings::MeasFunction, 12);
        f->sim->ClearLines();
        form()->Panel()->MoveCursor(Cursor::Down); // DELAY under DCR to the title
        QCOMPARE(form()->Core()->CursorField(), 0);
        // A selected title is black on white, not black on lime, because its own text colour is
        // white.
        QCOMPARE(Back(Ctl<QLabel>(form(), "MeasSetupLab")), Lcd::White);
        QCOMPARE(Text(Ctl<QLabel>(form(), "MeasSetupLab")), Lcd::Black);
        QCOMPARE(Ctl<PictureBox>(form(), "View1Ima")->FileName(), form()->Folders().graphView + QStringLiteral("ViewMeasDisplay.bmp"));
        // Going back to the title is a matter of display alone and must not send anything to the
        // instrument.
        QCOMPARE(Sent(), QStringList());
    }

    // BIN COUNT repeats the limits of BIN SETUP. When the cursor enters a limit, the twin label
    // there turns white but keeps its navy background, while the edited label itself turns lime.
    void aLimitFieldLightsItsBinCountTwin()
    {
        Place(5, 3);
        form()->Panel()->MoveCursor(Cursor::Down); // to bin 1 lower
        QCOMPARE(form()->Core()->CursorField(), 4);
        QCOMPARE(Back(Ctl<QLabel>(form(), "BinSetupLowLab1")), Lcd::Lime);
        QCOMPARE(Text(Ctl<QLabel>(form(), "BinCountLowLab1")), Lcd::White);
        QCOMPARE(Back(Ctl<QLabel>(form(), "BinCountLowLab1")), Lcd::Navy);
        // The unit is a picture, so it cannot follow the palette; the lit cell uses a variant of
        // the picture ending in _G.
        QVERIFY(Ctl<PictureBox>(form(), "BinSetupLowUnitIma1")->FileName().endsWith(QLatin1String("_G.bmp")));
        // Field 4 leads to 13 only with AUX on and a single bin, so the state the test starts from
        // has to provide both. With AUX off, the same arrow would wrap to the title.
        form()->Panel()->MoveCursor(Cursor::Down); // to the second row
        QCOMPARE(form()->Core()->CursorField(), 13);
        QCOMPARE(Back(Ctl<QLabel>(form(), "BinSetupLowLab1")), Lcd::Navy);
        QCOMPARE(Text(Ctl<QLabel>(form(), "BinCountLowLab2nd")), Lcd::White);
    }

    void movingOnAndOffZthrSendsTheFunctionAgain()
    {
        Place(1, 0);
        // Under function 13 the panel sends the function again when the cursor enters FUNC and
        // once more when it leaves. The test asks for at least one such line, so other traffic
        // does not disturb it.
        form()->Core()->SetSetting(&PanelSettings::MeasFunction, 13);
        f->sim->ClearLines();
        form()->Panel()->MoveCursor(Cursor::Down);
        QVERIFY(Sent().filter(QStringLiteral("FUNC Z-thr")).size() >= 1);
        // Cleared between the moves, so the second check cannot be satisfied by the line from the
        // first.
        f->sim->ClearLines();
        form()->Panel()->MoveCursor(Cursor::Down);
        QVERIFY(Sent().filter(QStringLiteral("FUNC Z-thr")).size() >= 1);
    }

    void aStayRedrawsNothing()
    {
        Place(1, 5);
        // Puts a marker picture on the first key. Right from RANGE has no target, and any redraw
        // of the keys would replace the marker.
        Ctl<PictureBox>(form(), "View1Ima")->LoadFromFile(form()->Folders().graphView + QStringLiteral("X_AxisBlank.bmp"));
        form()->Panel()->MoveCursor(Cursor::Right);
        QCOMPARE(Ctl<PictureBox>(form(), "View1Ima")->FileName(), form()->Folders().graphView + QStringLiteral("X_AxisBlank.bmp"));
    }

    // Field numbers have a meaning only together with their page: 8 is ALC on MEAS SETUP but COMP
    // on BIN MEAS, and FUNC is 1 on the measuring pages but 16 on BIN SETUP. A row whose from and
    // to are equal states that the arrow does nothing there.
    void nextField_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Conditions>("state");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");

        // MEAS DISPLAY
        QTest::newRow("MD up from the title stays") << 1 << Plain() << 0 << int(U) << 0;
        QTest::newRow("MD up from LOG stays") << 1 << Plain() << 4 << int(U) << 4;
        QTest::newRow("MD up from LEVEL to FREQ") << 1 << Plain() << 3 << int(U) << 2;
        QTest::newRow("MD up from RANGE to LOG") << 1 << Plain() << 5 << int(U) << 4;
        QTest::newRow("MD down from the title to FUNC") << 1 << Plain() << 0 << int(D) << 1;
        // FUNC, FREQ and LEVEL are closed while logging, so Down has nowhere to go. Left from
        // RANGE and from SPEED below stays put for the same reason.
        QTest::newRow("MD down from the title while logging stays") << 1 << Logging() << 0 << int(D) << 0;
        QTest::newRow("MD down from LEVEL wraps to the title") << 1 << Plain() << 3 << int(D) << 0;
        QTest::newRow("MD down from SPEED wraps to the title") << 1 << Plain() << 7 << int(D) << 0;
        // FREQ and LEVEL are skipped under DCR, which leaves FUNC as the last stop before the wrap
        // to the title.
        QTest::newRow("MD down from FUNC under DCR to the title") << 1 << Dcr() << 1 << int(D) << 0;
        QTest::newRow("MD down from LOG to RANGE") << 1 << Logging() << 4 << int(D) << 5;
        QTest::newRow("MD down from TRIG to SPEED while logging") << 1 << Logging() << 6 << int(D) << 7;
        QTest::newRow("MD left from FREQ stays") << 1 << Plain() << 2 << int(L) << 2;
        QTest::newRow("MD left from TRIG to FREQ") << 1 << Plain() << 6 << int(L) << 2;
        QTest::newRow("MD left from LOG to the title") << 1 << Plain() << 4 << int(L) << 0;
        QTest::newRow("MD left from RANGE while logging stays") << 1 << Logging() << 5 << int(L) << 5;
        QTest::newRow("MD left from SPEED while logging stays") << 1 << Logging() << 7 << int(L) << 7;
        QTest::newRow("MD right from the title to LOG") << 1 << Logging() << 0 << int(R) << 4;
        QTest::newRow("MD right from LEVEL to SPEED") << 1 << Plain() << 3 << int(R) << 7;
        QTest::newRow("MD right from RANGE stays") << 1 << Plain() << 5 << int(R) << 5;

        // MEAS SETUP
        QTest::newRow("MS up from RANGE stays") << 2 << Plain() << 9 << int(U) << 9;
        // Fields 2 to 6 are passed over under DCR, so FUNC and DELAY become neighbours in both
        // directions.
        QTest::newRow("MS up from DELAY under DCR to FUNC") << 2 << Dcr() << 7 << int(U) << 1;
        QTest::newRow("MS up from DELAY to AUTO LCZ") << 2 << Plain() << 7 << int(U) << 6;
        QTest::newRow("MS down from ALC stays") << 2 << Plain() << 8 << int(D) << 8;
        // NOMINAL, field 15, lies below MON 2 but opens just for an ABS or PER monitor. This row
        // and the next hold the two cases side by side.
        QTest::newRow("MS down from MON 2 without ABS or PER stays") << 2 << Plain() << 14 << int(D) << 14;
        QTest::newRow("MS down from MON 2 with ABS to NOMINAL") << 2 << AbsMonitor() << 14 << int(D) << 15;
        QTest::newRow("MS down from FUNC under DCR to DELAY") << 2 << Dcr() << 1 << int(D) << 7;
        QTest::newRow("MS down from AVG under DCR to DELAY") << 2 << Dcr() << 12 << int(D) << 7;
        QTest::newRow("MS down from DELAY under DCR to the title") << 2 << Dcr() << 7 << int(D) << 0;
        QTest::newRow("MS down from NOMINAL to ALC") << 2 << AbsMonitor() << 15 << int(D) << 8;
        QTest::newRow("MS down from SPEED to AVG") << 2 << Plain() << 11 << int(D) << 12;
        QTest::newRow("MS left from ALC stays") << 2 << Plain() << 8 << int(L) << 8;
        // Most of the left column is closed under DCR, so Left finds no partner for TRIG. RANGE in
        // the next row still has one, because FUNC stays open.
        QTest::newRow("MS left from TRIG under DCR stays") << 2 << Dcr() << 10 << int(L) << 10;
        QTest::newRow("MS left from RANGE under DCR to FUNC") << 2 << Dcr() << 9 << int(L) << 1;
        QTest::newRow("MS left from MON 1 to BIAS") << 2 << Plain() << 13 << int(L) << 5;
        QTest::newRow("MS left from NOMINAL to DELAY") << 2 << AbsMonitor() << 15 << int(L) << 7;
        QTest::newRow("MS right from DELAY with ABS to NOMINAL") << 2 << AbsMonitor() << 7 << int(R) << 15;
        QTest::newRow("MS right from DELAY without ABS or PER stays") << 2 << Plain() << 7 << int(R) << 7;
        // Sets both conditions to show which one wins: DCR keeps NOMINAL closed even with an ABS
        // monitor. The lambda is called on the spot because no helper above combines the two.
        QTest::newRow("MS right from DELAY with ABS under DCR stays") << 2 << [] {
            Conditions c = Dcr();
            c.absPerMonitor = true;
            return c;
        }() << 7 << int(R) << 7;
        QTest::newRow("MS right from FUNC to RANGE") << 2 << Plain() << 1 << int(R) << 9;
        QTest::newRow("MS right from AUTO LCZ to MON 2") << 2 << Plain() << 6 << int(R) << 14;
        QTest::newRow("MS right from ALC stays") << 2 << Plain() << 8 << int(R) << 8;
        QTest::newRow("MS right from the title stays") << 2 << Plain() << 0 << int(R) << 0;

        // BIN MEAS
        QTest::newRow("BM up from COMP to LEVEL") << 4 << Plain() << 8 << int(U) << 3;
        // COMP looks upward for the nearest open field: LEVEL normally, FUNC under DCR, and the
        // title when logging closes the whole left column.
        QTest::newRow("BM up from COMP while logging to the title") << 4 << Logging() << 8 << int(U) << 0;
        QTest::newRow("BM up from COMP under DCR to FUNC") << 4 << Dcr() << 8 << int(U) << 1;
        QTest::newRow("BM up from AUX to SPEED") << 4 << Plain() << 9 << int(U) << 7;
        QTest::newRow("BM up from LOG stays") << 4 << Plain() << 4 << int(U) << 4;
        QTest::newRow("BM down from the title while logging to COMP") << 4 << Logging() << 0 << int(D) << 8;
        QTest::newRow("BM down from FUNC under DCR to COMP") << 4 << Dcr() << 1 << int(D) << 8;
        // AUX is closed under DCR, so SPEED leads to COMP instead of field 9. Right from COMP
        // stays under DCR for the same reason.
        QTest::newRow("BM down from SPEED under DCR to COMP") << 4 << Dcr() << 7 << int(D) << 8;
        QTest::newRow("BM down from COMP wraps to the title") << 4 << Plain() << 8 << int(D) << 0;
        QTest::newRow("BM down from AUX wraps to the title") << 4 << Plain() << 9 << int(D) << 0;
        QTest::newRow("BM down from LEVEL to COMP") << 4 << Plain() << 3 << int(D) << 8;
        QTest::newRow("BM down from SPEED to AUX") << 4 << Plain() << 7 << int(D) << 9;
        QTest::newRow("BM left from COMP stays") << 4 << Plain() << 8 << int(L) << 8;
        QTest::newRow("BM left from AUX to COMP") << 4 << Plain() << 9 << int(L) << 8;
        QTest::newRow("BM left from AUX while logging to COMP") << 4 << Logging() << 9 << int(L) << 8;
        QTest::newRow("BM left from TRIG under DCR stays") << 4 << Dcr() << 6 << int(L) << 6;
        QTest::newRow("BM left from RANGE under DCR to FUNC") << 4 << Dcr() << 5 << int(L) << 1;
        QTest::newRow("BM left from RANGE while logging stays") << 4 << Logging() << 5 << int(L) << 5;
        QTest::newRow("BM right from LOG to COMP") << 4 << Logging() << 4 << int(R) << 8;
        QTest::newRow("BM right from COMP to AUX") << 4 << Plain() << 8 << int(R) << 9;
        QTest::newRow("BM right from COMP under DCR stays") << 4 << Dcr() << 8 << int(R) << 8;
        QTest::newRow("BM right from AUX stays") << 4 << Plain() << 9 << int(R) << 9;

        // BIN SETUP, one bin unless said
        QTest::newRow("BS down from the title to COMP") << 5 << Plain() << 0 << int(D) << 1;
        // Lower limits of bins 1 to 9 are fields 4 to 12 and upper limits are 19 to 27. The second
        // row has 13 and 28, so a lower limit and its upper partner are 15 apart.
        QTest::newRow("BS down from the bin count to bin 1 lower") << 5 << Plain() << 3 << int(D) << 4;
        QTest::newRow("BS down from bin 1 lower, AUX off, wraps") << 5 << Plain() << 4 << int(D) << 0;
        QTest::newRow("BS down from bin 1 lower, AUX on, to 2nd lower") << 5 << Aux() << 4 << int(D) << 13;
        // DCR overrides AUX: the second row is not entered although AUX is on, and the cursor
        // wraps from the last bin to the title.
        QTest::newRow("BS down from bin 1 lower, AUX on under DCR, wraps") << 5 << [] {
            Conditions c = Aux();
            c.dcr = true;
            return c;
        }() << 4 << int(D) << 0;
        QTest::newRow("BS down from 2nd lower wraps") << 5 << Aux() << 13 << int(D) << 0;
        QTest::newRow("BS down from bin 1 upper, AUX on, to 2nd upper") << 5 << Aux() << 19 << int(D) << 28;
        QTest::newRow("BS down from 2nd upper wraps") << 5 << Aux() << 28 << int(D) << 0;
        // With three bins the last lower limit is 3 + 3 = 6, and from there the cursor jumps over
        // the unused fields 7 to 12 to the second row. The next row of the table shows the plain
        // step from 5 to 6.
        QTest::newRow("BS down from bin 3 lower of three bins, AUX on") << 5 << Aux(3) << 6 << int(D) << 13;
        QTest::newRow("BS down from bin 2 lower of three bins") << 5 << Aux(3) << 5 << int(D) << 6;
        QTest::newRow("BS down from AUX to the bin count") << 5 << Plain() << 15 << int(D) << 3;
        QTest::newRow("BS down from BEEP to AUX") << 5 << Plain() << 17 << int(D) << 15;
        QTest::newRow("BS down from NOM to AUX") << 5 << Plain() << 14 << int(D) << 15;
        // NOM normally leads to AUX. Under DCR that field is skipped and the bin count comes next.
        QTest::newRow("BS down from NOM under DCR to the bin count") << 5 << Dcr() << 14 << int(D) << 3;
        QTest::newRow("BS down from FUNC under DCR to the bin count") << 5 << Dcr() << 16 << int(D) << 3;
        QTest::newRow("BS down from FUNC to BEEP") << 5 << Plain() << 16 << int(D) << 17;
        QTest::newRow("BS up from FUNC stays") << 5 << Plain() << 16 << int(U) << 16;
        QTest::newRow("BS up from NOM to the title") << 5 << Plain() << 14 << int(U) << 0;
        QTest::newRow("BS up from bin 1 upper to the bin count") << 5 << Plain() << 19 << int(U) << 3;
        // The way back up has to land on the last bin in use, not on field 12: two bins give 3 + 2
        // = 5 for the lower column and 18 + 2 = 20 for the upper.
        QTest::newRow("BS up from 2nd lower, AUX on, to the last bin") << 5 << Aux(2) << 13 << int(U) << 5;
        QTest::newRow("BS up from 2nd upper, AUX on, to the last bin") << 5 << Aux(2) << 28 << int(U) << 20;
        QTest::newRow("BS up from bin 1 lower to the bin count") << 5 << Plain() << 4 << int(U) << 3;
        QTest::newRow("BS up from BEEP to FUNC") << 5 << Plain() << 17 << int(U) << 16;
        QTest::newRow("BS left from bin 1 lower stays") << 5 << Plain() << 4 << int(L) << 4;
        QTest::newRow("BS left from FUNC to the title") << 5 << Plain() << 16 << int(L) << 0;
        QTest::newRow("BS left from NOM to COMP") << 5 << Plain() << 14 << int(L) << 1;
        QTest::newRow("BS left from AUX to MODE") << 5 << Plain() << 15 << int(L) << 2;
        QTest::newRow("BS left from BEEP to NOM") << 5 << Plain() << 17 << int(L) << 14;
        QTest::newRow("BS left from bin 1 upper to bin 1 lower") << 5 << Plain() << 19 << int(L) << 4;
        QTest::newRow("BS left from 2nd upper to 2nd lower") << 5 << Aux() << 28 << int(L) << 13;
        QTest::newRow("BS right from the title to FUNC") << 5 << Plain() << 0 << int(R) << 16;
        QTest::newRow("BS right from COMP to NOM") << 5 << Plain() << 1 << int(R) << 14;
        QTest::newRow("BS right from MODE to AUX") << 5 << Plain() << 2 << int(R) << 15;
        QTest::newRow("BS right from the bin count stays") << 5 << Plain() << 3 << int(R) << 3;
        QTest::newRow("BS right from NOM to BEEP") << 5 << Plain() << 14 << int(R) << 17;
        QTest::newRow("BS right from bin 1 lower to bin 1 upper") << 5 << Plain() << 4 << int(R) << 19;
        QTest::newRow("BS right from 2nd lower to 2nd upper") << 5 << Aux() << 13 << int(R) << 28;
        QTest::newRow("BS right from BEEP stays") << 5 << Plain() << 17 << int(R) << 17;

        // BIN COUNT and the pages without fields
        QTest::newRow("BC down from the title to COUNT") << 6 << Plain() << 0 << int(D) << 1;
        QTest::newRow("BC up from COUNT to the title") << 6 << Plain() << 1 << int(U) << 0;
        QTest::newRow("BC down from COUNT stays") << 6 << Plain() << 1 << int(D) << 1;
        QTest::newRow("BC left from COUNT stays") << 6 << Plain() << 1 << int(L) << 1;
        QTest::newRow("BC right from the title stays") << 6 << Plain() << 0 << int(R) << 0;
        // Pages 3 and 7 are entered here with the title as the starting field, and the arrow
        // leaves the cursor on it.
        QTest::newRow("ENLARGE down stays") << 3 << Plain() << 0 << int(D) << 0;
        QTest::newRow("List Meas tab right stays") << 7 << Plain() << 0 << int(R) << 0;
    }
    void nextField()
    {
        QFETCH(int, page);
        QFETCH(Conditions, state);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        // The rule is a plain function of page, field, key and conditions, so the table tests it
        // without moving the cursor of a panel.
        QCOMPARE(Cursor::NextField(page, from, key, state), to);
    }

    // Walking Down from the title visits the fields that apply and comes back.
    void downWalk_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Conditions>("state");
        // The fields expected after each press, without the starting title. A final 0 means that
        // the walk has wrapped.
        QTest::addColumn<QList<int>>("walk");
        QTest::newRow("MEAS DISPLAY") << 1 << Plain() << QList<int> {1, 2, 3, 0};
        QTest::newRow("MEAS SETUP under DCR") << 2 << Dcr() << QList<int> {1, 7, 0};
        // MEAS SETUP does not wrap: ALC is the bottom of the column, and the second 8 proves that
        // one more press stays there.
        QTest::newRow("MEAS SETUP") << 2 << Plain() << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 8};
        QTest::newRow("BIN MEAS while logging") << 4 << Logging() << QList<int> {8, 0};
        QTest::newRow("BIN MEAS under DCR") << 4 << Dcr() << QList<int> {1, 8, 0};
        QTest::newRow("BIN SETUP, one bin, AUX on") << 5 << Aux() << QList<int> {1, 2, 3, 4, 13, 0};
        QTest::newRow("BIN SETUP, one bin, AUX off") << 5 << Plain() << QList<int> {1, 2, 3, 4, 0};
    }
    void downWalk()
    {
        QFETCH(int, page);
        QFETCH(Conditions, state);
        QFETCH(QList<int>, walk);
        int field = 0;
        QList<int> seen;
        // Each result is the starting field of the next press, so one wrong step also shifts what
        // follows it, and the comparison prints the whole path.
        for (int i = 0; i < walk.size(); ++i)
            seen << (field = Cursor::NextField(page, field, Cursor::Down, state));
        QCOMPARE(seen, walk);
    }

    // No rule leads into the hidden OPEN field or beyond the bin count.
    void rulesStayOnReachableFields()
    {
        // Tries the allowed bin counts with each combination of three conditions. The monitor
        // condition is left at its default here, as it concerns NOMINAL on MEAS SETUP.
        for (int bins = 1; bins <= 9; ++bins) {
            for (int mask = 0; mask < 8; ++mask) {
                Conditions c;
                c.bins = bins;
                // Each bit of the mask drives one condition; mask 5, for example, means AUX on
                // while logging, without DCR.
                c.auxOn = mask & 1;
                c.dcr = mask & 2;
                c.logging = mask & 4;
                for (int field = 0; field <= 28; ++field) {
                    // Field 18 is the hidden one, so it is not used as a starting point either.
                    if (field == 18)
                        continue;
                    for (int key = 1; key <= 4; ++key) {
                        const int to = Cursor::NextField(5, field, key, c);
                        // With three bins, fields 7 to 12 and 22 to 27 are beyond. With nine bins
                        // both ranges are empty, since 13 to 12 and 28 to 27 hold no number.
                        const bool beyond = (to >= 4 + bins && to <= 12) || (to >= 19 + bins && to <= 27);
                        // Starting points that the cursor cannot occupy in this state, including
                        // the second row while AUX is off. What the rules do from there is not
                        // held against them.
                        const bool fromBeyond = (field >= 4 + bins && field <= 12) || (field >= 19 + bins && field <= 27)
                            || (!c.auxOn && (field == 13 || field == 28));
                        // Checked before the exemption below, so not even an unreachable starting
                        // point may lead into the hidden field.
                        QVERIFY2(to != 18, qPrintable(QStringLiteral("field %1 key %2").arg(field).arg(key)));
                        if (!fromBeyond)
                            QVERIFY2(!beyond, qPrintable(QStringLiteral("bins %1 field %2 key %3 -> %4")
                                                             .arg(bins).arg(field).arg(key).arg(to)));
                    }
                }
            }
        }
    }
};

// The class is defined in this source file, so its moc output has to be included after it for the
// slots to be found and run.
QTEST_MAIN(CursorTest)
#include "tst_cursor.moc"
