// The virtual front panel against the simulated instrument: power on and off,
// the keys and pages, and what each setting handler sends and shows.
#include "sim/FormFixture.h"
#include "sim/TestHelpers.h"

#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QtTest>

using Action = SimInstrument::Action;
using ArgKind = TLCRForm::ArgKind;

class PanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    TLCRForm& form() { return *f->form; }

    // On line and powered without the defaults: for the key and handler tests.
    void QuickOn(int page = 1)
    {
        form().PowerOn = true;
        form().CurrentPage = page;
        form().MeasFunction = 2;
        form().TrigSource = 1;
        form().CompMode = 1;
        form().CompBins = 1;
        form().CompAux = 1;
        form().CompNomUnit = 1;
    }

private slots:
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
        form().LinkOnline = true;
        form().ModelName = QStringLiteral("KRT-3190");
    }
    void cleanup() { f.reset(); }

    void powerOnSendsThePageTheDefaultsInOrderAndThePageAgain()
    {
        form().PowerBtnClick();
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
        QVERIFY(f->boxes.boxes.empty());
    }

    void powerOnLeavesEveryPageAtTheDefaults()
    {
        form().PowerBtnClick();
        TLCRForm& w = form();
        QVERIFY(w.PowerOn);
        QCOMPARE(w.CurrentPage, 1);
        QVERIFY(w.LCRTimer->isActive());
        QCOMPARE(w.LCRTimer->interval(), 200);
        QCOMPARE(w.TestFreq, 100000);
        QCOMPARE(w.TestLevel, 100000);
        QCOMPARE(w.FreqPreset, 6);
        QCOMPARE(w.LevelPreset, 5);
        QCOMPARE(w.CompNominal, 1000000);
        QVERIFY(w.PowerBtn->GlyphFile().endsWith(QLatin1String("Power_Green.bmp")));
        QVERIFY(!w.MeasDispPan->isHidden());
        QVERIFY(w.MeasSetupPan->isHidden() && w.BinSetupPan->isHidden() && w.EnlargeDispPan->isHidden());
        QVERIFY(!w.LockCompIma->isHidden());
        QCOMPARE(Picture(w.ViewIma[1]), QStringLiteral("ViewMeasSetup.bmp"));
        QCOMPARE(Picture(w.ViewIma[4]), QStringLiteral("ViewSweepGraph.bmp"));
        QCOMPARE(Picture(w.ViewIma[8]), QStringLiteral("Enlarge.bmp"));
        const std::pair<QLabel*, const char*> labels[] = {
            {w.MeasDispFuncLab, " Cs-D"},     {w.BinSetupFuncLab, " Cs-D"},   {w.MeasDispFunc1Lab, "Cs"},
            {w.MeasDispFunc2Lab, "D"},        {w.MeasDispFreqLab, " 1.000 kHz"}, {w.BinMeasLevelLab, " 1.00 V"},
            {w.MeasSetupRangeLab, " [5]  AUTO"}, {w.BinMeasTrigLab, " INT"}, {w.MeasSetupSpeedLab, " SLOW"},
            {w.MeasSetupBiasLab, " OFF"},     {w.MeasSetupLczLab, " OFF"},    {w.MeasSetupAlcLab, " OFF"},
            {w.MeasSetupDelayLab, " 0 mS"},   {w.MeasSetupAvgLab, " 1"},      {w.MeasSetupMon1Lab, " OFF"},
            {w.BinSetupNomLab, " 10.0000"},   {w.BinCountNomLab, " 10.0000"}, {w.BinSetupCompLab, " ON"},
            {w.BinSetupModeLab, " ABS"},      {w.BinSetupBinLab, "1-BINS"},   {w.BinMeasAuxLab, " ON"},
            {w.BinSetupBeepLab, " OFF"},      {w.BinSetupLowLab[1], " 0.00000"}, {w.BinCountParaLab, " OFF"},
            {w.BinCountResultLab[1], " ---"}, {w.BinCountOutLab, " ---"},
        };
        for (const auto& [label, text] : labels)
            QCOMPARE(label->text(), QString::fromLatin1(text));
        QCOMPARE(Picture(w.MeasSetupSRCIma), QStringLiteral("ViewParaSRC100_B.bmp"));
        QCOMPARE(Picture(w.BinSetupNomIma), QStringLiteral("ViewParapF_B.bmp"));
        QCOMPARE(Picture(w.BinMeasNomIma), QStringLiteral("ViewParapF_BA.bmp"));
        QCOMPARE(Picture(w.BinCountNomIma), QStringLiteral("ViewParapF_BW.bmp"));
        QCOMPARE(Picture(w.BinSetupLowUnitIma[1]), QStringLiteral("ViewParapF_NG.bmp"));
        QCOMPARE(Picture(w.BinSetupLowUnitIma2nd), QStringLiteral("ViewParaBinFrame_B.bmp"));
        QVERIFY(w.MeasDispRangeIma->isHidden() && !w.MeasDispRangeLab->isHidden());
        QVERIFY(w.MeasDispMon1ValueSta->isHidden());
        QVERIFY(w.BinSetupLowLab[2]->isHidden());
        QCOMPARE(Lcd::FontColour(w.BinMeasMessage2), Lcd::Orange);
    }

    void powerOffSendsItsTwoCommandsAndBlanksThePanel()
    {
        QuickOn(2);
        form().InputValuePan->show();
        form().EntryText = QStringLiteral("12");
        form().LCRTimer->start();
        form().PowerBtnClick();
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE MEAS", "DISP:PAGE?", "SYST:KEYLOCK OFF"}));
        QVERIFY(!form().PowerOn);
        QCOMPARE(form().CurrentPage, 0);
        QVERIFY(!form().LCRTimer->isActive());
        QVERIFY(form().InputValuePan->isHidden());
        QVERIFY(form().EntryText.isEmpty());
        for (QWidget* p : {form().MeasDispPan, form().MeasSetupPan, form().BinCountPan})
            QVERIFY(p->isHidden());
        for (int n = 1; n <= 8; ++n)
            QVERIFY(form().ViewIma[n]->isHidden());
        QVERIFY(form().PowerBtn->GlyphFile().endsWith(QLatin1String("Power_White.bmp")));
    }

    void powerWhileNotOnLineRunsThePowerOffSequence()
    {
        form().LinkOnline = false;
        form().PowerBtnClick();
        QVERIFY(!form().PowerOn);
        QCOMPARE(form().CurrentPage, 0);
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE MEAS", "DISP:PAGE?", "SYST:KEYLOCK OFF"}));
    }

    void measKeyOnMeasDisplayWithTheCursorOnTheTitleSendsNothing()
    {
        QuickOn(1);
        form().MeasBtnClick();
        QVERIFY(Sent(*f->sim).isEmpty());
        form().CursorField = 3;
        form().MeasBtnClick();
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE MEAS", "DISP:PAGE?"}));
        QCOMPARE(form().CursorField, 0);
    }

    void setupFromEnlargeGoesToMeasSetupAndMeasReturnsToEnlarge()
    {
        QuickOn(1);
        form().View8BtnClick();
        QCOMPARE(form().CurrentPage, 3);
        QVERIFY(form().EnlargeMode);
        QVERIFY(!form().EnlargeDispPan->isHidden() && form().MeasDispPan->isHidden());
        QCOMPARE(Picture(form().ViewIma[8]), QStringLiteral("Normal.bmp"));
        form().SetupbtnClick();
        QCOMPARE(form().CurrentPage, 2);
        QVERIFY(form().EnlargeDispPan->isHidden() && !form().MeasSetupPan->isHidden());
        QVERIFY(!form().LCRTimer->isActive());
        form().MeasBtnClick();
        QCOMPARE(form().CurrentPage, 3);
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE ENLA", "DISP:PAGE?", "DISP:PAGE MSET", "DISP:PAGE?",
                                              "DISP:PAGE ENLA", "DISP:PAGE?"}));
        QVERIFY(form().LCRTimer->isActive());
        form().View8BtnClick();
        QCOMPARE(form().CurrentPage, 1);
        QVERIFY(!form().EnlargeMode);
        QCOMPARE(Picture(form().ViewIma[8]), QStringLiteral("Enlarge.bmp"));
    }

    void enlargeKeyDoesNothingOffMeasDisplay_data()
    {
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
        form().View8BtnClick();
        QCOMPARE(form().CurrentPage, page);
        QVERIFY(!form().EnlargeMode);
        QVERIFY(Sent(*f->sim).isEmpty());
    }

    void setupKeyWhileLoggingWarnsAndStays()
    {
        QuickOn(4);
        form().LoggingOn = 1;
        form().SetupbtnClick();
        QCOMPARE(f->boxes.Texts(), QStringList {"Must stop log before switching page !"});
        QCOMPARE(form().CurrentPage, 4);
        QVERIFY(Sent(*f->sim).isEmpty());
    }

    void keysDoNothingWhileAnEntryIsOpen()
    {
        QuickOn(2);
        form().TrigSource = 4;
        form().InputValuePan->show();
        form().MeasBtnClick();
        form().SetupbtnClick();
        form().TrigBtnClick();
        QCOMPARE(form().CurrentPage, 2);
        QVERIFY(Sent(*f->sim).isEmpty());
    }

    void trigKeySendsBySourceAndArmsOneFetch_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("INT: nothing") << 1 << QStringList {};
        QTest::newRow("MAN: through BUS and back") << 2 << QStringList {"TRIG:SOUR BUS", "TRIG", "TRIG:SOUR MAN"};
        QTest::newRow("EXT: through BUS and back") << 3 << QStringList {"TRIG:SOUR BUS", "TRIG", "TRIG:SOUR EXT"};
        QTest::newRow("BUS: the trigger alone") << 4 << QStringList {"TRIG"};
    }
    void trigKeySendsBySourceAndArmsOneFetch()
    {
        QFETCH(int, source);
        QFETCH(QStringList, lines);
        QuickOn(1);
        form().TrigSource = source;
        form().NextFetch = 2;
        form().TrigBtnClick();
        QCOMPARE(Sent(*f->sim), lines);
        QCOMPARE(form().Core->SingleShotPoll, source != 1);
        QCOMPARE(form().LCRTimer->isActive(), source != 1);
        QCOMPARE(form().NextFetch, source != 1 ? 1 : 2);
    }

    void binCountWithCountingOffShowsDashesAndDoesNotPoll()
    {
        QuickOn(4);
        form().BinCounts[3] = 7;
        form().CurrentPage = 6;
        form().SwitchPage(QStringLiteral("Send"));
        QCOMPARE(Sent(*f->sim), (QStringList {"DISP:PAGE BCO", "DISP:PAGE?"}));
        QVERIFY(!form().LCRTimer->isActive());
        QCOMPARE(form().BinCountResultLab[3]->text(), QStringLiteral(" ---"));
        QCOMPARE(Picture(form().ViewIma[4]), QStringLiteral("ViewBinMeas.bmp"));
        QCOMPARE(Picture(form().ViewIma[8]), QStringLiteral("X_AxisBlank.bmp"));
    }

    void enterKeyResumesPollingEvenWhenTheCommitFails()
    {
        QuickOn(1);
        form().LCRTimer->start();
        form().PollReady = false;
        form().EnterBtnClick();
        QVERIFY(form().LCRTimer->isActive());
        QVERIFY(form().PollReady);
    }
};

QTEST_MAIN(PanelTest)
#include "tst_panel.moc"
