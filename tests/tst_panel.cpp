// The virtual front panel against the simulated instrument: power on and off,
// the keys and pages, and what each setting handler sends and shows.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QtTest>

using Action = SimInstrument::Action;
using ArgKind = FrontPanel::ArgKind;

// Presses the virtual front panel's keys through their click handlers, then compares the lines the
// simulated instrument received, the stored state and the widgets with fixed expectations. Each
// test gets its own fixture from init, with the port open and the link on line, so nothing carries
// over between tests. From there a test either runs the real power key, which sends the whole
// default sequence, or calls QuickOn, which only sets up state and leaves the sent list empty. Key
// tests rely on that empty list, because they compare everything sent.
class PanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Valid only between init and cleanup, since the fixture owns the form.
    TLCRForm& form() { return *f->form; }

    // On line and powered without the defaults: for the key and handler tests.
    void QuickOn(int page = 1)
    {
        // State is written directly instead of through the power key, so no command goes out and a
        // test can compare the sent lines exactly.
        EditPanel(form())->PowerOn = true;
        // Sets the page number only; a test that also needs the page's panel shown calls
        // SwitchPage afterwards.
        form().Core()->SetCurrentPage(page);
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 2);
        // Source 1 is INT, for which the TRIG key sends nothing; tests that need a trigger line
        // choose another source.
        form().Core()->SetSetting(&PanelSettings::TrigSource, 1);
        EditPanel(form())->CompMode = 1;
        EditPanel(form())->CompBins = 1;
        EditPanel(form())->CompAux = 1;
        form().Core()->SetSetting(&PanelSettings::CompNomUnit, 1);
    }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        // A failure here makes Qt Test skip the test function, so no test runs against a closed
        // port.
        QVERIFY(f->OpenPort(5));
        // Needed before any power-on: with the link off line, the power key runs the power-off
        // sequence instead.
        form().Core()->SetLinkOnline(true);
        // Replaces only the model name; the firmware version and serial number are passed back as
        // they were.
        form().Core()->SetIdentity({QStringLiteral("KRT-3190"), form().Core()->FWVersion(), form().Core()->SerialNo()});
    }
    void cleanup() { f.reset(); }

    void powerOnSendsThePageTheDefaultsInOrderAndThePageAgain()
    {
        form().Panel()->PowerBtnClick();
        // The comparison covers order as well as content. The page command opens and closes the
        // list, the trigger source goes to BUS before the first default and to INT after the last,
        // and the nominal, bin and limit lines are each expected twice. Adding, dropping or moving
        // a default in the power-on sequence means changing this list too.
        const QStringList golden = {
            "DISP:PAGE MEAS", "DISP:PAGE?",
            "TRIG:SOUR BUS;:TRIG:SOUR?",
            "FREQ 1.000k;:FREQ?",
            "FUNC:IMP:AUTO OFF;:FUNC:IMP:AUTO?",
            "LEV:ALC 0;:LEV:ALC?",
            "FUNC Cs-D;:FUNC?",
            "COMP:TOL:NOM 10.0000p;:COMP:TOL:NOM?",
            "LEV:VOLT 1.00;:VOLT?",
            "FUNC:IMP:RANG:AUTO AUTO;:FUNC:RANG:AUTO?",
            "APER SLOW;:APER:RATE?",
            "VOLT:SRES 100;:LEV:SRES?",
            "BIAS OFF;:BIAS?",
            "TRIG:DLY 0.000", "TRIG:DLY?",
            "APER 1;:APER:AVG?",
            "FUNC:MON1 OFF;:FUNC:MON1?",
            "FUNC:MON2 OFF;:FUNC:MON2?",
            "COMP:TOL:NOM 10.0000p;:COMP:TOL:NOM?",
            "COMP:STAT ON;:COMP:STAT?",
            "COMP:MODE ABS;:COMP:MODE?",
            "COMP:TOL:BIN 1,0.00000p,0.00000p", "COMP:TOL:BIN 1,0.00000p,0.00000p",
            "COMP:SLIM 0.00000,0.00000", "COMP:SLIM 0.00000,0.00000",
            "COMP:BINS 1;:COMP:BINS?",
            "COMP:AUX ON;:COMP:AUX?",
            "COMP:BEEP OFF;:COMP:BEEP?",
            "TRIG:SOUR INT;:TRIG:SOUR?",
            "DISP:PAGE MEAS", "DISP:PAGE?",
        };
        // Every read-back matched at the first try: no line is repeated.
        QCOMPARE(Sent(*f->sim), golden);
        // No message box was raised on the way.
        QVERIFY(f->boxes.boxes.empty());
    }

    void powerOnLeavesEveryPageAtTheDefaults()
    {
        form().Panel()->PowerBtnClick();
        TLCRForm& w = form();
        QVERIFY(w.Panel()->State().PowerOn);
        QCOMPARE(w.Core()->CurrentPage(), 1);
        QVERIFY(w.Core()->Polling());
        QCOMPARE(w.Core()->PollInterval(), 200);
        // Frequency is held as an integer in hundredths of a hertz: 100000 is the 1.000 kHz that
        // the label shows below.
        QCOMPARE(w.Core()->CurrentSettings().TestFreq, 100000);
        // Here 100000 stands for 1.00 V, so one volt is 100000 steps.
        QCOMPARE(w.Core()->CurrentSettings().TestLevel, 100000);
        QCOMPARE(w.Panel()->State().FreqPreset, 6);
        QCOMPARE(w.Panel()->State().LevelPreset, 5);
        // 1000000 is shown as 10.0000 with a pF unit picture, which makes 100000 steps to the
        // picofarad.
        QCOMPARE(w.Core()->CurrentSettings().CompNominal, 1000000);
        QVERIFY(Ctl<BitmapKey>(w, "PowerBtn")->GlyphFile().endsWith(QLatin1String("Power_Green.bmp")));
        // isHidden reads the widget's own flag, so the check holds even if the window itself is
        // not on screen, where isVisible would be false for every child.
        QVERIFY(!Ctl<QWidget>(w, "MeasDispPan")->isHidden());
        QVERIFY(Ctl<QWidget>(w, "MeasSetupPan")->isHidden() && Ctl<QWidget>(w, "BinSetupPan")->isHidden() && Ctl<QWidget>(w, "EnlargeDispPan")->isHidden());
        QVERIFY(!Ctl<PictureBox>(w, "LockCompIma")->isHidden());
        QCOMPARE(Picture(Ctl<PictureBox>(w, "View1Ima")), QStringLiteral("ViewMeasSetup.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "View4Ima")), QStringLiteral("ViewSweepGraph.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "View8Ima")), QStringLiteral("Enlarge.bmp"));
        // The leading blanks are part of the expected text. Labels of pages that are not open are
        // listed as well, so the defaults must reach all of them at power-on and not wait until a
        // page is opened.
        const std::pair<QLabel*, const char*> labels[] = {
            {Ctl<QLabel>(w, "MeasDispFuncLab"), " Cs-D"},     {Ctl<QLabel>(w, "BinSetupFuncLab"), " Cs-D"},   {Ctl<QLabel>(w, "MeasDispFunc1Lab"), "Cs"},
            {Ctl<QLabel>(w, "MeasDispFunc2Lab"), "D"},        {Ctl<QLabel>(w, "MeasDispFreqLab"), " 1.000 kHz"}, {Ctl<QLabel>(w, "BinMeasLevelLab"), " 1.00 V"},
            {Ctl<QLabel>(w, "MeasSetupRangeLab"), " [5]  AUTO"}, {Ctl<QLabel>(w, "BinMeasTrigLab"), " INT"}, {Ctl<QLabel>(w, "MeasSetupSpeedLab"), " SLOW"},
            {Ctl<QLabel>(w, "MeasSetupBiasLab"), " OFF"},     {Ctl<QLabel>(w, "MeasSetupLczLab"), " OFF"},    {Ctl<QLabel>(w, "MeasSetupAlcLab"), " OFF"},
            {Ctl<QLabel>(w, "MeasSetupDelayLab"), " 0 mS"},   {Ctl<QLabel>(w, "MeasSetupAvgLab"), " 1"},      {Ctl<QLabel>(w, "MeasSetupMon1Lab"), " OFF"},
            {Ctl<QLabel>(w, "BinSetupNomLab"), " 10.0000"},   {Ctl<QLabel>(w, "BinCountNomLab"), " 10.0000"}, {Ctl<QLabel>(w, "BinSetupCompLab"), " ON"},
            {Ctl<QLabel>(w, "BinSetupModeLab"), " ABS"},      {Ctl<QLabel>(w, "BinSetupBinLab"), "1-BINS"},   {Ctl<QLabel>(w, "BinMeasAuxLab"), " ON"},
            {Ctl<QLabel>(w, "BinSetupBeepLab"), " OFF"},      {Ctl<QLabel>(w, "BinSetupLowLab1"), " 0.00000"}, {Ctl<QLabel>(w, "BinCountParaLab"), " OFF"},
            {Ctl<QLabel>(w, "BinCountResultLab1"), " ---"}, {Ctl<QLabel>(w, "BinCountOutLab"), " ---"},
        };
        for (const auto& [label, text] : labels)
            QCOMPARE(label->text(), QString::fromLatin1(text));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "MeasSetupSRCIma")), QStringLiteral("ViewParaSRC100_B.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "BinSetupNomIma")), QStringLiteral("ViewParapF_B.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "BinMeasNomIma")), QStringLiteral("ViewParapF_BA.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "BinCountNomIma")), QStringLiteral("ViewParapF_BW.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "BinSetupLowUnitIma1")), QStringLiteral("ViewParapF_NG.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(w, "BinSetupLowUnitIma2nd")), QStringLiteral("ViewParaBinFrame_B.bmp"));
        // With the range on AUTO the text label takes the place of the range picture.
        QVERIFY(Ctl<PictureBox>(w, "MeasDispRangeIma")->isHidden() && !Ctl<QLabel>(w, "MeasDispRangeLab")->isHidden());
        QVERIFY(Ctl<QLabel>(w, "MeasDispMon1ValueSta")->isHidden());
        // One bin is set (COMP:BINS 1), so the first low limit shows 0.00000 while the second
        // stays hidden.
        QVERIFY(Ctl<QLabel>(w, "BinSetupLowLab2")->isHidden());
        QCOMPARE(Lcd::FontColour(Ctl<QLabel>(w, "BinMeasMessage2")), Lcd::Orange);
    }

    void powerOffSendsItsTwoCommandsAndBlanksThePanel()
    {
        QuickOn(2);
        // The open entry, its text and the running poll are set up here so that the checks below
        // can show power-off clearing each of them.
        Ctl<QWidget>(form(), "InputValuePan")->show();
        EditPanel(form())->EntryText = QStringLiteral("12");
        form().Core()->ResumePolling();
        form().Panel()->PowerBtnClick();
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE MEAS", "DISP:PAGE?", "SYST:KEYLOCK OFF"}));
        QVERIFY(!form().Panel()->State().PowerOn);
        // Page 0 means no page is open; QuickOn had set 2.
        QCOMPARE(form().Core()->CurrentPage(), 0);
        QVERIFY(!form().Core()->Polling());
        QVERIFY(Ctl<QWidget>(form(), "InputValuePan")->isHidden());
        QVERIFY(form().Panel()->State().EntryText.isEmpty());
        for (QWidget* p : {Ctl<QWidget>(form(), "MeasDispPan"), Ctl<QWidget>(form(), "MeasSetupPan"), Ctl<QWidget>(form(), "BinCountPan")})
            QVERIFY(p->isHidden());
        for (int n = 1; n <= 8; ++n)
            QVERIFY(Ctl<PictureBox>(form(), QStringLiteral("View%1Ima").arg(n))->isHidden());
        QVERIFY(Ctl<BitmapKey>(form(), "PowerBtn")->GlyphFile().endsWith(QLatin1String("Power_White.bmp")));
    }

    void powerWhileNotOnLineRunsThePowerOffSequence()
    {
        // The test never powers the panel on, so it is the link state that decides which sequence
        // the key runs. The same three lines still go out through the port opened in init.
        form().Core()->SetLinkOnline(false);
        form().Panel()->PowerBtnClick();
        QVERIFY(!form().Panel()->State().PowerOn);
        QCOMPARE(form().Core()->CurrentPage(), 0);
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE MEAS", "DISP:PAGE?", "SYST:KEYLOCK OFF"}));
    }

    void measKeyOnMeasDisplayWithTheCursorOnTheTitleSendsNothing()
    {
        QuickOn(1);
        form().Panel()->MeasBtnClick();
        QVERIFY(Sent(*f->sim).isEmpty());
        // With the cursor off the title (field 0), the same key on the same page sends the page
        // command again and brings the cursor back to 0.
        form().Core()->SetCursorField(3);
        form().Panel()->MeasBtnClick();
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE MEAS", "DISP:PAGE?"}));
        QCOMPARE(form().Core()->CursorField(), 0);
    }

    void setupFromEnlargeGoesToMeasSetupAndMeasReturnsToEnlarge()
    {
        QuickOn(1);
        form().Panel()->View8BtnClick();
        QCOMPARE(form().Core()->CurrentPage(), 3);
        // The enlarged look stays on during the visit to setup, which is why MEAS later leads to
        // page 3 and not to page 1.
        QVERIFY(form().Panel()->State().EnlargeMode);
        QVERIFY(!Ctl<QWidget>(form(), "EnlargeDispPan")->isHidden() && Ctl<QWidget>(form(), "MeasDispPan")->isHidden());
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "View8Ima")), QStringLiteral("Normal.bmp"));
        form().Panel()->SetupbtnClick();
        QCOMPARE(form().Core()->CurrentPage(), 2);
        QVERIFY(Ctl<QWidget>(form(), "EnlargeDispPan")->isHidden() && !Ctl<QWidget>(form(), "MeasSetupPan")->isHidden());
        // Readings are not polled on the setup page; polling runs again once MEAS has returned to
        // the display.
        QVERIFY(!form().Core()->Polling());
        form().Panel()->MeasBtnClick();
        QCOMPARE(form().Core()->CurrentPage(), 3);
        // Compared before the last View8 press, so the return to page 1 is not in the list.
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE ENLA", "DISP:PAGE?", "DISP:PAGE MSET", "DISP:PAGE?",
                                              "DISP:PAGE ENLA", "DISP:PAGE?"}));
        QVERIFY(form().Core()->Polling());
        form().Panel()->View8BtnClick();
        QCOMPARE(form().Core()->CurrentPage(), 1);
        QVERIFY(!form().Panel()->State().EnlargeMode);
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "View8Ima")), QStringLiteral("Enlarge.bmp"));
    }

    void enlargeKeyDoesNothingOffMeasDisplay_data()
    {
        // Pages 1 and 3 are left out because there the key does switch; the test above covers
        // them.
        QTest::addColumn<int>("page");
        QTest::newRow("MEAS SETUP") << 2;
        QTest::newRow("BIN MEAS") << 4;
        QTest::newRow("BIN SETUP") << 5;
        QTest::newRow("BIN COUNT") << 6;
    }
    void enlargeKeyDoesNothingOffMeasDisplay()
    {
        QFETCH(int, page);
        QuickOn(page);
        form().Panel()->View8BtnClick();
        QCOMPARE(form().Core()->CurrentPage(), page);
        QVERIFY(!form().Panel()->State().EnlargeMode);
        QVERIFY(Sent(*f->sim).isEmpty());
    }

    void setupKeyWhileLoggingWarnsAndStays()
    {
        QuickOn(4);
        form().Core()->SetSetting(&PanelSettings::LoggingOn, 1);
        form().Panel()->SetupbtnClick();
        // The text must match exactly, including the blank before the exclamation mark.
        QCOMPARE(f->boxes.Texts(), QStringList {"Must stop log before switching page !"});
        QCOMPARE(form().Core()->CurrentPage(), 4);
        QVERIFY(Sent(*f->sim).isEmpty());
    }

    void keysDoNothingWhileAnEntryIsOpen()
    {
        QuickOn(2);
        // With source 4 (BUS) the TRIG key would normally send a line, so an empty list shows that
        // the open entry blocked it, not the source.
        form().Core()->SetSetting(&PanelSettings::TrigSource, 4);
        // Showing this panel is all it takes for the keys to count an entry as open.
        Ctl<QWidget>(form(), "InputValuePan")->show();
        form().Panel()->MeasBtnClick();
        form().Panel()->SetupbtnClick();
        form().Panel()->TrigBtnClick();
        QCOMPARE(form().Core()->CurrentPage(), 2);
        QVERIFY(Sent(*f->sim).isEmpty());
    }

    void trigKeySendsBySourceAndArmsOneFetch_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("INT: nothing") << 1 << QStringList {};
        // MAN and EXT are switched to BUS for the trigger and then restored, so the instrument
        // ends on the source it had.
        QTest::newRow("MAN: through BUS and back") << 2 << QStringList {"TRIG:SOUR BUS", "TRIG", "TRIG:SOUR MAN"};
        QTest::newRow("EXT: through BUS and back") << 3 << QStringList {"TRIG:SOUR BUS", "TRIG", "TRIG:SOUR EXT"};
        QTest::newRow("BUS: the trigger alone") << 4 << QStringList {"TRIG"};
    }
    void trigKeySendsBySourceAndArmsOneFetch()
    {
        QFETCH(int, source);
        QFETCH(QStringList, lines);
        QuickOn(1);
        form().Core()->SetSetting(&PanelSettings::TrigSource, source);
        // Starts at 2 so that a reset to 1 can be told from a value left alone, as it must be for
        // INT.
        form().Core()->SetNextFetch(2);
        form().Panel()->TrigBtnClick();
        QCOMPARE(Sent(*f->sim), lines);
        QCOMPARE(form().Core()->SingleShotArmed(), source != 1);
        QCOMPARE(form().Core()->Polling(), source != 1);
        QCOMPARE(form().Core()->NextFetch(), source != 1 ? 1 : 2);
    }

    void binCountWithCountingOffShowsDashesAndDoesNotPoll()
    {
        QuickOn(4);
        // A count that is not zero, so the dashes below come from counting being off and not from
        // an empty counter.
        EditPanel(form())->BinCounts[3] = 7;
        // The number has to be set first, because SwitchPage opens whichever page is current.
        form().Core()->SetCurrentPage(6);
        form().Panel()->SwitchPage(SendMode::Send);
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE BCO", "DISP:PAGE?"}));
        QVERIFY(!form().Core()->Polling());
        QCOMPARE(Ctl<QLabel>(form(), "BinCountResultLab3")->text(), QStringLiteral(" ---"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "View4Ima")), QStringLiteral("ViewBinMeas.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "View8Ima")), QStringLiteral("X_AxisBlank.bmp"));
    }

    void enterKeyResumesPollingEvenWhenTheCommitFails()
    {
        QuickOn(1);
        form().Core()->ResumePolling();
        // Cleared beforehand, so the final check passes only if the ENTER handler sets it again.
        form().Core()->SetPollReady(false);
        form().Panel()->EnterBtnClick();
        QVERIFY(form().Core()->Polling());
        QVERIFY(form().Core()->PollReady());
    }
};

// Supplies main with an application object, which the widgets need; the moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PanelTest)
#include "tst_panel.moc"
