// The comparator: the value text, the bin limit lines, the pictures of the
// nominal and limit cells, the nominal command, clearing limits, the switches
// and the bin count.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "panel/core/CompText.h"
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QtTest>

using Action = SimInstrument::Action;

// Drives the comparator through a real panel form wired to a simulated instrument, and compares
// what a call leaves behind in three places: the stored panel state, the labels and pictures, and
// the text lines the instrument takes in. The tests share one fixture, which is built afresh with
// the same comparator settings before each test or data row and dropped afterwards. Limits and
// nominals are integers in steps of 1/100000 with a separate unit number, so expected lines depend
// on value, unit and measuring function together. Some lines arrive only after the event loop has
// run, so those tests wait or pump before they compare.
class ComparatorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Valid only between init() and cleanup(): outside that span f is empty and the dereference is
    // undefined.
    TLCRForm& form() { return *f->form; }

private slots:
    // Qt Test runs this before every test function and every data row, so a row can change
    // settings freely without affecting the next. The tests rely on these starting values: page 5,
    // function 2, ABS mode, one bin, AUX and comparator on.
    void init()
    {
        f = std::make_unique<FormFixture>();
        // A failed check here makes Qt Test skip the test function, so no test runs against a
        // closed port.
        QVERIFY(f->OpenPort(5));
        TLCRForm& w = form();
        w.Core()->SetLinkOnline(true);
        EditPanel(w)->PowerOn = true;
        w.Core()->SetCurrentPage(5);
        w.Core()->SetSetting(&PanelSettings::MeasFunction, 2);
        {
            PanelEdit panel(&w);
            panel->CompMode = panel->CompBins = panel->CompAux = panel->CompOn = 1;
            w.Core()->SetSetting(&PanelSettings::CompNomUnit, 1);
        }
        // 1000000 steps of 1/100000 make 10.0000, in unit 1.
        // nominalIsIgnoredOnEnlargeAndBinCount() compares against this exact number, so the two
        // must change together.
        w.Core()->SetSetting(&PanelSettings::CompNominal, 1000000);
    }
    // The reset matters because make_unique in init() builds the new fixture before the assignment
    // destroys the old one. Without it two forms and two simulated instruments would exist at
    // once.
    void cleanup() { f.reset(); }

    // The number of decimals falls as the magnitude grows: five below 10, four below 100, three
    // below 1000, then two, one and none from 100000 on. That keeps six digits in the text, except
    // where rounding carries into a new one.
    void valueText_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.00000";
        QTest::newRow("1.5") << 1.5 << "1.50000";
        QTest::newRow("12.34567 rounds to four decimals") << 12.34567 << "12.3457";
        // The decimals are chosen from the value before rounding. 999.99999 is still under 1000
        // and gets three, and rounding then carries it to 1000.000, which has seven digits where
        // 1500.00 has six.
        QTest::newRow("just under 1000 keeps three decimals") << 999.99999 << "1000.000";
        QTest::newRow("1500") << 1500.0 << "1500.00";
        QTest::newRow("10500") << 10500.0 << "10500.0";
        QTest::newRow("100000 and above: no decimals") << 123456.0 << "123456";
        // The sign plays no part in choosing the decimals: 24.69134 is between 10 and 100, so four
        // are kept, and the minus comes on top of the six digits.
        QTest::newRow("negative, four decimals") << -24.69134 << "-24.6913";
        QTest::newRow("negative below -100000") << -250000.0 << "-250000";
        QTest::newRow("PER percentage") << 15.5 << "15.5000";
    }
    void valueText()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(CompText::ValueText(x), text);
    }

    // Each row gives the stored integers and the exact line expected. Rows 1 to 9 go out as
    // "COMP:TOL:BIN n", row 10 as "COMP:SLIM". The unit number becomes a letter that depends on
    // the family and, for resistance, on the function.
    void binLimitLines_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("lowUnit");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("upUnit");
        QTest::addColumn<QString>("line");
        QTest::newRow("ABS pF bin 1") << 1 << 2 << 1 << "F" << 150000 << 1 << -2469134 << 1
                                      << "COMP:TOL:BIN 1,1.50000p,-24.6913p";
        QTest::newRow("ABS pF second row") << 1 << 1 << 10 << "F" << 150000 << 1 << -2469134 << 1
                                           << "COMP:SLIM 1.50000p,-24.6913p";
        // The units given here are not stored, because PER has no unit columns. 1200000 / 100000
        // gives 12.0000 with no letter after it.
        QTest::newRow("PER has no letters") << 2 << 2 << 1 << "Per" << 1200000 << 3 << 1550000 << 3
                                            << "COMP:TOL:BIN 1,12.0000,15.5000";
        // Unit 1 is plain ohm and unit 3 is Mohm for this function. No M is sent: 470000 / 100000
        // = 4.7, times 1000, goes out as 4700.00k.
        QTest::newRow("4.7 Mohm goes in kohm") << 1 << 9 << 9 << "ohm" << 470000 << 1 << 470000 << 3
                                               << "COMP:TOL:BIN 9,4.70000,4700.00k";
        // Function 12 numbers its ohm units one step lower, starting at mohm: 3 is kohm and 4 is
        // Mohm. The same unit 3 that meant Mohm in the row above therefore sends 4.70000k here.
        QTest::newRow("DCR 4.7 Mohm in kohm") << 1 << 12 << 1 << "ohm" << 470000 << 3 << 470000 << 4
                                              << "COMP:TOL:BIN 1,4.70000k,4700.00k";
        QTest::newRow("DCR mohm") << 3 << 12 << 1 << "ohm" << 100000 << 1 << 200000 << 2
                                  << "COMP:TOL:BIN 1,1.00000m,2.00000";
        // Unit 3 is plain henry and unit 4 is kH. Like Mohm, kH is scaled rather than given a
        // letter, so 2 kH becomes 2000.00.
        QTest::newRow("2 kH in henry, 2 H plain") << 3 << 5 << 2 << "H" << 200000 << 4 << 200000 << 3
                                                  << "COMP:TOL:BIN 2,2000.00,2.00000";
        QTest::newRow("theta has no letters") << 1 << 13 << 10 << "theta_r" << 100000 << 1 << 200000 << 1
                                              << "COMP:SLIM 1.00000,2.00000";
        QTest::newRow("zero row") << 1 << 2 << 1 << "F" << 0 << 1 << 0 << 1 << "COMP:TOL:BIN 1,0.00000p,0.00000p";
    }
    void binLimitLines()
    {
        QFETCH(int, mode);
        QFETCH(int, function);
        QFETCH(int, row);
        QFETCH(QString, family);
        QFETCH(int, low);
        QFETCH(int, lowUnit);
        QFETCH(int, up);
        QFETCH(int, upUnit);
        QFETCH(QString, line);
        TLCRForm& w = form();
        EditPanel(w)->CompMode = mode;
        w.Core()->SetSetting(&PanelSettings::MeasFunction, function);
        // The limit table holds the modes side by side, and base is the first column of the mode:
        // ABS uses 0 to 3, PER 4 and 5, SEQ 6 to 9. The order within a mode is low, up, low unit,
        // up unit.
        const int base = mode == 1 ? 0 : mode == 2 ? 4 : 6;
        EditPanel(w)->CompLimits[base][row] = low;
        EditPanel(w)->CompLimits[base + 1][row] = up;
        // PER owns just two columns. Writing units at base + 2 would put them into columns 6 and
        // 7, which are the SEQ limits.
        if (mode != 2) {
            EditPanel(w)->CompLimits[base + 2][row] = lowUnit;
            EditPanel(w)->CompLimits[base + 3][row] = upUnit;
        }
        // Polling has to be running before the call, or the check after it could not tell whether
        // SendBinLimits stopped it.
        w.Core()->ResumePolling();
        w.Panel()->SendBinLimits(row, family);
        QVERIFY(f->sim->WaitForCount(1, 1000));
        // The extra pumping gives a surplus line time to arrive, so the comparison proves that
        // exactly one was sent and not merely that the first was right.
        FormFixture::Pump(30);
        QCOMPARE(f->sim->Texts(), QStringList {line});
        // Written straight to the port: the poll timer is not touched.
        QVERIFY(w.Core()->Polling());
        QVERIFY(w.Core()->LastCommand().isEmpty());
        w.Core()->StopPolling();
    }

    // Each row names the picture expected for one limit cell on BIN SETUP and for its twin on BIN
    // COUNT. The choice depends on the page, the function, the cell's row, the number of bins,
    // AUX, the mode and the cursor highlight.
    void cellPictures_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("bins");
        QTest::addColumn<int>("aux");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("count");
        QTest::newRow("Cs-Rs bin 1 low on BIN SETUP") << 5 << 1 << 4 << 1 << 1 << 1 << "" << "ViewParapF_NG.bmp"
                                                      << "ViewParapF_NW.bmp";
        // Field 13 is the low limit of the second row, which takes the unit of the function's
        // second parameter: ohm for Cs-Rs, although bin 1 of the same function shows pF.
        QTest::newRow("Cs-Rs second row, AUX on") << 5 << 1 << 13 << 1 << 1 << 1 << "" << "ViewParaohm_B.bmp"
                                                  << "ViewParaohm_BW.bmp";
        QTest::newRow("Cs-Rs second row, AUX off") << 5 << 1 << 28 << 1 << 0 << 1 << "" << "ViewParaohm_BG.bmp"
                                                   << "ViewParaohm_BG.bmp";
        // The second parameter of this function has no unit to draw, so BIN SETUP shows an empty
        // frame and BIN COUNT no picture at all.
        QTest::newRow("Cs-D second row: frame, nothing on BIN COUNT")
            << 5 << 2 << 13 << 1 << 1 << 1 << "" << "ViewParaBinFrame_B.bmp" << "";
        QTest::newRow("under the cursor") << 5 << 2 << 19 << 1 << 1 << 1 << "Now" << "ViewParapF_G.bmp"
                                          << "ViewParapF_BW.bmp";
        // Field 5 is bin 2 while the count is 1, so both pages show the grey variant.
        QTest::newRow("navy bin beyond the count") << 5 << 2 << 5 << 1 << 1 << 1 << "" << "ViewParapF_NGray.bmp"
                                                   << "ViewParapF_NGray.bmp";
        QTest::newRow("Rs-Q black bin 4 of nine") << 5 << 9 << 7 << 9 << 1 << 1 << "" << "ViewParaohm_B.bmp"
                                                  << "ViewParaohm_NW.bmp";
        QTest::newRow("Cs-Rs black bin 4 of nine") << 5 << 1 << 7 << 9 << 1 << 1 << "" << "ViewParapF_B.bmp"
                                                   << "ViewParapF_BW.bmp";
        QTest::newRow("black bin beyond the count") << 5 << 2 << 22 << 1 << 1 << 1 << "" << "ViewParapF_BG.bmp"
                                                    << "ViewParapF_BG.bmp";
        // The page that is current during the redraw changes the result: bin 1 gets the B picture
        // from page 4 and BG from page 6, where page 5 gives NG.
        QTest::newRow("bin 1 redrawn from BIN MEAS") << 4 << 2 << 4 << 1 << 1 << 1 << "" << "ViewParapF_B.bmp"
                                                     << "ViewParapF_BW.bmp";
        QTest::newRow("bin 1 redrawn from BIN COUNT") << 6 << 2 << 4 << 1 << 1 << 1 << "" << "ViewParapF_BG.bmp"
                                                      << "ViewParapF_BG.bmp";
        QTest::newRow("PER bin 1") << 5 << 2 << 4 << 1 << 1 << 2 << "" << "ViewParaPer_NG.bmp"
                                   << "ViewParaPer_NW.bmp";
        QTest::newRow("PER bin 1 under the cursor") << 5 << 2 << 4 << 1 << 1 << 2 << "Now" << "ViewParaPer_G.bmp"
                                                    << "ViewParaPer_BW.bmp";
        QTest::newRow("Z-thr second row") << 5 << 13 << 13 << 1 << 1 << 1 << "" << "ViewPara0rr_B.bmp"
                                          << "ViewPara0rr_BW.bmp";
    }
    void cellPictures()
    {
        QFETCH(int, page);
        QFETCH(int, function);
        QFETCH(int, field);
        QFETCH(int, bins);
        QFETCH(int, aux);
        QFETCH(int, mode);
        QFETCH(QString, highlight);
        QFETCH(QString, cell);
        QFETCH(QString, count);
        TLCRForm& w = form();
        w.Core()->SetCurrentPage(page);
        w.Core()->SetSetting(&PanelSettings::MeasFunction, function);
        EditPanel(w)->CompBins = bins;
        EditPanel(w)->CompAux = aux;
        EditPanel(w)->CompMode = mode;
        // 1500000 steps are 15, hence the label text " 15.0000" with its leading blank. Redraw
        // stores and draws but must send nothing, which the last check of this test confirms.
        w.Panel()->StoreCompValue(1500000, 1, field, highlight, SendMode::Redraw);
        // Fields 4 to 13 are the low limits and 19 to 28 the upper ones, each run covering rows 1
        // to 10. Field 22 is thus the upper limit of bin 4. Row 10 is the second row, whose
        // controls end in "2nd" instead of a number.
        const int row = field <= 13 ? field - 3 : field - 18;
        const bool upper = field >= 19;
        PictureBox* setup = row == 10 ? (upper ? Ctl<PictureBox>(w, "BinSetupUpUnitIma2nd") : Ctl<PictureBox>(w, "BinSetupLowUnitIma2nd"))
                                      : (upper ? Ctl<PictureBox>(w, QStringLiteral("BinSetupUpUnitIma%1").arg(row)) : Ctl<PictureBox>(w, QStringLiteral("BinSetupLowUnitIma%1").arg(row)));
        PictureBox* twin = row == 10 ? (upper ? Ctl<PictureBox>(w, "BinCountUpUnitIma2nd") : Ctl<PictureBox>(w, "BinCountLowUnitIma2nd"))
                                     : (upper ? Ctl<PictureBox>(w, QStringLiteral("BinCountUpUnitIma%1").arg(row)) : Ctl<PictureBox>(w, QStringLiteral("BinCountLowUnitIma%1").arg(row)));
        QCOMPARE(Picture(setup), cell);
        QCOMPARE(Picture(twin), count);
        QLabel* label = row == 10 ? (upper ? Ctl<QLabel>(w, "BinSetupUpLab2nd") : Ctl<QLabel>(w, "BinSetupLowLab2nd"))
                                  : (upper ? Ctl<QLabel>(w, QStringLiteral("BinSetupUpLab%1").arg(row)) : Ctl<QLabel>(w, QStringLiteral("BinSetupLowLab%1").arg(row)));
        QCOMPARE(label->text(), QStringLiteral(" 15.0000"));
        QVERIFY(f->sim->Texts().isEmpty());
    }

    // Follows one typed limit all the way: 15 in unit 2 at field 4 lands in column 0 with its unit
    // in column 2, is drawn on both pages, and goes out as 15.0000n. The untouched upper limit is
    // sent along with it, since a line always carries both sides.
    void typedLimitIsStoredDrawnAndItsRowWrittenOnce()
    {
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        form().Panel()->StoreCompValue(15 * 100000, 2, 4, QStringLiteral("Now"), SendMode::Send);
        QCOMPARE(form().Panel()->State().CompLimits[0][1], 1500000);
        QCOMPARE(form().Panel()->State().CompLimits[2][1], 2);
        QCOMPARE(Ctl<QLabel>(form(), "BinCountLowLab1")->text(), QStringLiteral(" 15.0000"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "BinSetupLowUnitIma1")), QStringLiteral("ViewParanF_G.bmp"));
        QVERIFY(f->sim->WaitForCount(1, 1000));
        FormFixture::Pump(30);
        QCOMPARE(f->sim->Texts(), QStringList {"COMP:TOL:BIN 1,15.0000n,0.00000p"});
    }

    // The nominal follows the same scaling as the limits, Mohm into k and kH into plain henry. Its
    // command is joined to a query for the same setting in one line.
    void nominalCommand_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("line");
        QTest::newRow("10 pF") << 2 << 1000000 << 1 << "COMP:TOL:NOM 10.0000p;:COMP:TOL:NOM?";
        QTest::newRow("1.5 Mohm goes in kohm") << 9 << 150000 << 3 << "COMP:TOL:NOM 1500.00k;:COMP:TOL:NOM?";
        QTest::newRow("DCR 1.5 Mohm") << 12 << 150000 << 4 << "COMP:TOL:NOM 1500.00k;:COMP:TOL:NOM?";
        QTest::newRow("DCR 1.5 kohm") << 12 << 150000 << 3 << "COMP:TOL:NOM 1.50000k;:COMP:TOL:NOM?";
        QTest::newRow("2 kH goes in henry") << 5 << 200000 << 4 << "COMP:TOL:NOM 2000.00;:COMP:TOL:NOM?";
        QTest::newRow("ohm without letter") << 9 << 150000 << 1 << "COMP:TOL:NOM 1.50000;:COMP:TOL:NOM?";
    }
    void nominalCommand()
    {
        QFETCH(int, function);
        QFETCH(int, value);
        QFETCH(int, unit);
        QFETCH(QString, line);
        form().Core()->SetSetting(&PanelSettings::MeasFunction, function);
        // Field 15 is the nominal. The expected line is read right after the call without pumping,
        // unlike the limit lines.
        form().Panel()->StoreCompValue(value, unit, 15, QString(), SendMode::Send);
        QCOMPARE(f->sim->Texts().first(), line);
        // The settings keep the value and unit as entered, even where the line was rescaled:
        // 150000 with unit 3 stays so although 1500.00k was sent.
        QCOMPARE(form().Core()->CurrentSettings().CompNominal, value);
        QCOMPARE(form().Core()->CurrentSettings().CompNomUnit, unit);
    }

    void nominalIsIgnoredOnEnlargeAndBinCount_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("ENLARGE DISPLAY") << 3;
        QTest::newRow("BIN COUNT") << 6;
    }
    // On these pages the call must be dropped as a whole: the nominal from init() survives and
    // nothing reaches the instrument.
    void nominalIsIgnoredOnEnlargeAndBinCount()
    {
        QFETCH(int, page);
        form().Core()->SetCurrentPage(page);
        form().Panel()->StoreCompValue(5, 2, 15, QString(), SendMode::Send);
        QCOMPARE(form().Core()->CurrentSettings().CompNominal, 1000000);
        QVERIFY(f->sim->Texts().isEmpty());
    }

    // The cursor field picks both the row and the side. Delete on field 19 clears the upper limit
    // of bin 1 and puts its unit back to 1, leaving the low limit alone; Delete_Line on field 4
    // clears the row.
    void deleteClearsOneSideDeleteLineBoth()
    {
        TLCRForm& w = form();
        EditPanel(w)->CompLimits[0][1] = 100000;
        EditPanel(w)->CompLimits[1][1] = 200000;
        EditPanel(w)->CompLimits[3][1] = 2;
        w.Core()->SetCursorField(19);
        w.Panel()->EditLimitTable(QStringLiteral("Delete"));
        QCOMPARE(w.Panel()->State().CompLimits[1][1], 0);
        QCOMPARE(w.Panel()->State().CompLimits[3][1], 1);
        QCOMPARE(w.Panel()->State().CompLimits[0][1], 100000);
        QCOMPARE(Ctl<QLabel>(w, "BinSetupUpLab1")->text(), QStringLiteral(" 0.00000"));
        w.Core()->SetCursorField(4);
        w.Panel()->EditLimitTable(QStringLiteral("Delete_Line"));
        QCOMPARE(w.Panel()->State().CompLimits[0][1], 0);
        FormFixture::Pump(30);
        // Delete accounts for the first line, which still carries the low limit 1.00000p.
        // Delete_Line writes the row twice, so two equal lines follow, and the order is part of
        // the check.
        QCOMPARE(f->sim->Texts(), (QStringList {"COMP:TOL:BIN 1,1.00000p,0.00000p", "COMP:TOL:BIN 1,0.00000p,0.00000p",
                                                "COMP:TOL:BIN 1,0.00000p,0.00000p"}));
    }

    // The answer to the question is queued before each call, as the box is asked while the call
    // runs. A refusal must leave both the table and the instrument untouched.
    void clearTableAsksFirst()
    {
        TLCRForm& w = form();
        EditPanel(w)->CompLimits[4][10] = 500000;
        EditPanel(w)->CompMode = 2;
        f->boxes.Queue(false);
        w.Panel()->EditLimitTable(QStringLiteral("Clear_Table"));
        QCOMPARE(f->boxes.Texts(), QStringList {"Sure you clear all table date ? "});
        QCOMPARE(w.Panel()->State().CompLimits[4][10], 500000);
        QVERIFY(f->sim->Texts().isEmpty());
        f->boxes.Queue(true);
        w.Panel()->EditLimitTable(QStringLiteral("Clear_Table"));
        QCOMPARE(w.Panel()->State().CompLimits[4][10], 0);
        FormFixture::Pump(30);
        // After the clear, the mode is sent again, then bin 1 twice and the second row twice. Bins
        // 2 to 9 are not written. The lines have no unit letters because the mode is PER.
        QCOMPARE(f->sim->Texts(), (QStringList {"COMP:MODE PER;:COMP:MODE?", "COMP:TOL:BIN 1,0.00000,0.00000",
                                                "COMP:TOL:BIN 1,0.00000,0.00000", "COMP:SLIM 0.00000,0.00000",
                                                "COMP:SLIM 0.00000,0.00000"}));
    }

    void comparatorOffShowsOffInOrange()
    {
        form().Panel()->SetCompSwitch(QStringLiteral("COMP"), 0);
        QCOMPARE(f->sim->Texts(), QStringList {"COMP:STAT OFF;:COMP:STAT?"});
        QCOMPARE(Ctl<QLabel>(form(), "BinMeasMessage2")->text(), QStringLiteral("OFF"));
        QCOMPARE(Lcd::FontColour(Ctl<QLabel>(form(), "BinMeasMessage2")), Lcd::Orange);
        QVERIFY(Ctl<QLabel>(form(), "EnlaPassFailLab")->isHidden());
        QCOMPARE(Ctl<QLabel>(form(), "BinSetupCompLab")->text(), QStringLiteral(" OFF"));
        QCOMPARE(form().Panel()->State().CompOn, 0);
    }

    // Switching AUX off greys the second rows' labels and swaps their unit picture; switching it
    // on brings the lime colour back.
    void auxOffGreysTheSecondRowsAndOnShowsZero()
    {
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        form().Panel()->SetCompSwitch(QStringLiteral("AUX"), 0);
        QCOMPARE(f->sim->Texts(), QStringList {"COMP:AUX OFF;:COMP:AUX?"});
        QCOMPARE(Ctl<QLabel>(form(), "BinCountAuxLab")->text(), QStringLiteral(" OFF"));
        QCOMPARE(Lcd::FontColour(Ctl<QLabel>(form(), "BinSetupLowLab2nd")), Lcd::Grey);
        QCOMPARE(Lcd::FontColour(Ctl<QLabel>(form(), "BinCountLab2nd")), Lcd::Grey);
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "BinSetupLowUnitIma2nd")), QStringLiteral("ViewParaohm_BG.bmp"));
        QCOMPARE(Ctl<QLabel>(form(), "BinMeasAuxLab")->text(), QStringLiteral(" OFF"));
        // A count other than zero shows that the label is not filled from the store: after
        // switching on it reads " 0" while entry 10 still holds 4.
        EditPanel(form())->BinCounts[10] = 4;
        form().Panel()->SetCompSwitch(QStringLiteral("AUX"), 1);
        QCOMPARE(Ctl<QLabel>(form(), "BinCountAuxLab")->text(), QStringLiteral(" 0"));
        QCOMPARE(form().Panel()->State().BinCounts[10], 4);
        QCOMPARE(Lcd::FontColour(Ctl<QLabel>(form(), "BinSetupLowLab2nd")), Lcd::Lime);
    }

    // With Send, a mode change is followed by the limits of the new mode, here all zero. Bin 1
    // carries p for function 2, while the second row has no letter. With Redraw the mode is stored
    // and no line goes out.
    void modeWithSendWritesBinOneAndTheSecondRowTwice()
    {
        form().Panel()->SetCompMode(3, SendMode::Send);
        FormFixture::Pump(30);
        QCOMPARE(f->sim->Texts(), (QStringList {"COMP:MODE SEQ;:COMP:MODE?", "COMP:TOL:BIN 1,0.00000p,0.00000p",
                                                "COMP:TOL:BIN 1,0.00000p,0.00000p", "COMP:SLIM 0.00000,0.00000",
                                                "COMP:SLIM 0.00000,0.00000"}));
        QCOMPARE(Ctl<QLabel>(form(), "BinSetupModeLab")->text(), QStringLiteral(" SEQ"));
        f->sim->ClearLines();
        form().Panel()->SetCompMode(1, SendMode::Redraw);
        FormFixture::Pump(30);
        QVERIFY(f->sim->Texts().isEmpty());
        QCOMPARE(form().Panel()->State().CompMode, 1);
    }

    // The arguments are choice numbers, not the values sent: beep 2 becomes FAIL and open test 4
    // becomes 20, shown as " 20 %".
    void beepOpenTestAndBins()
    {
        form().Panel()->SetCompBeep(2);
        form().Panel()->SetCompOpen(4);
        form().Panel()->SetCompBins(1);
        QCOMPARE(f->sim->Texts(), (QStringList {"COMP:BEEP FAIL;:COMP:BEEP?", "COMP:OPEN 20;:COMP:OPEN?",
                                                "COMP:BINS 1;:COMP:BINS?"}));
        QCOMPARE(Ctl<QLabel>(form(), "BinSetupBeepLab")->text(), QStringLiteral(" FAIL"));
        QCOMPARE(Ctl<QLabel>(form(), "BinSetupOpenLab")->text(), QStringLiteral(" 20 %"));
        QCOMPARE(form().Panel()->State().CompOpen, 0); // the caller stores it
        QCOMPARE(Ctl<QLabel>(form(), "BinSetupBinLab")->text(), QStringLiteral("1-BINS"));
        // With one bin, the cells of bins 2 to 9 are hidden while the bin count results stay.
        // isHidden() reports a widget's own hidden flag, so the check does not depend on the form
        // being shown on screen.
        for (int b = 2; b <= 9; ++b)
            QVERIFY(Ctl<QLabel>(form(), QStringLiteral("BinSetupLowLab%1").arg(b))->isHidden() && Ctl<PictureBox>(form(), QStringLiteral("BinCountUpUnitIma%1").arg(b))->isHidden());
        QVERIFY(!Ctl<QLabel>(form(), "BinCountResultLab5")->isHidden());
    }

    // ShowBinCount takes 1 for on, 2 for off and 5 for reset. Entry 0 of BinCounts is the on/off
    // state, 1 to 9 are the bins, 10 the second row and 11 the out count.
    void binCountOnOffAndReset()
    {
        TLCRForm& w = form();
        // Each entry gets its own index as its count, so a label wired to the wrong entry shows
        // the wrong number.
        for (int i = 1; i <= 11; ++i)
            EditPanel(w)->BinCounts[i] = i;
        w.Panel()->ShowBinCount(1);
        QCOMPARE(Ctl<QLabel>(w, "BinCountParaLab")->text(), QStringLiteral(" ON"));
        QCOMPARE(Ctl<QLabel>(w, "BinCountResultLab3")->text(), QStringLiteral(" 3"));
        QCOMPARE(Ctl<QLabel>(w, "BinCountAuxLab")->text(), QStringLiteral(" 10"));
        QCOMPARE(Ctl<QLabel>(w, "BinCountOutLab")->text(), QStringLiteral(" 11"));
        w.Panel()->ShowBinCount(2);
        QCOMPARE(w.Panel()->State().BinCounts[0], 0);
        QCOMPARE(Ctl<QLabel>(w, "BinCountResultLab3")->text(), QStringLiteral(" ---"));
        // Off replaces the shown numbers with dashes but must keep the counts themselves.
        QCOMPARE(w.Panel()->State().BinCounts[3], 3);
        f->boxes.Queue(false);
        w.Panel()->ShowBinCount(5);
        QCOMPARE(w.Panel()->State().BinCounts[3], 3);
        f->boxes.Queue(true);
        w.Panel()->ShowBinCount(5);
        // Both the refused and the accepted reset must have asked.
        QCOMPARE(f->boxes.Count(QStringLiteral("Sure you want to reset count ? ")), 2);
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(w.Panel()->State().BinCounts[i], 0);
        // Counting is still off here, yet the reset shows zeros and not the dashes.
        QCOMPARE(Ctl<QLabel>(w, "BinCountResultLab3")->text(), QStringLiteral(" 0"));
        QCOMPARE(Ctl<QLabel>(w, "BinCountAuxLab")->text(), QStringLiteral(" 0"));
    }
};

// The form is made of widgets, so the test needs the application object this macro creates. The
// .moc include must stay below the class, because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(ComparatorTest)
#include "tst_comparator.moc"
