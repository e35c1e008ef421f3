// Each setting handler against the simulated instrument: the line sent, the
// read-back it expects (a match needs no resend, so exactly one line goes out)
// and what it shows; the function and range read-backs; the saved settings
// re-sent on the way back from the list and sweep tabs.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QtTest>

using Action = SimInstrument::Action;
using ArgKind = FrontPanel::ArgKind;

// Qt Test calls init() and cleanup() around every test function and every data row, so each case
// starts with a fresh form and simulator. A case sets up state through Core() or EditPanel(),
// calls one handler on Panel() or a read-back on Core(), then compares the lines the simulator
// received with the labels, pictures and stored settings. The line lists are compared whole and in
// order, so one extra query or resend fails a case.
class PanelSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Dereferences the fixture, so it is valid only between init() and cleanup().
    TLCRForm& form() { return *f->form; }

private slots:
    // The common starting point: page 1, function 2 (Cs-D), internal trigger and a nominal of
    // 10.0000 in unit code 1. Most tests compare the simulator's whole log without clearing it
    // first, so nothing done here may leave a line in it. If a check in here fails, Qt Test does
    // not run the test function.
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
        TLCRForm& w = form();
        w.Core()->SetLinkOnline(true);
        EditPanel(w)->PowerOn = true;
        // Only the model name is replaced; firmware version and serial number are passed back as
        // they were. Frequency cases change the model again because one of their limits depends on
        // it.
        w.Core()->SetIdentity({QStringLiteral("KRT-3190"), w.Core()->FWVersion(), w.Core()->SerialNo()});
        w.Core()->SetCurrentPage(1);
        w.Core()->SetSetting(&PanelSettings::MeasFunction, 2);
        w.Core()->SetSetting(&PanelSettings::TrigSource, 1);
        {
            PanelEdit panel(&w);
            panel->CompMode = panel->CompBins = panel->CompAux = 1;
            w.Core()->SetSetting(&PanelSettings::CompNomUnit, 1);
        }
        // The nominal is held in steps of 0.0001 of the displayed number divided by ten: 1000000
        // shows as 10.0000. The suffix on the sent line follows the function, so the same value
        // goes out as 10.0000p under Cs-D and as 10.0000m under DCR.
        w.Core()->SetSetting(&PanelSettings::CompNominal, 1000000);
        w.Core()->SetSetting(&PanelSettings::SourceRes, 3);
    }
    // Destroys the form and simulator after each row, so scripted replies and the line log cannot
    // leak into the next one.
    void cleanup() { f.reset(); }

    // Values are in hundredths of a hertz, so 100000 is 1 kHz, while a preset is a small index.
    // The rows use 6 both ways to prove that the two are never confused. Each row also gives the
    // preset index expected in the panel state afterwards.
    void frequency_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<int>("arg");
        QTest::addColumn<bool>("kHzUnit");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("presetAfter");
        // FreqPreset is zeroed before the call and still 0 after it: choosing by preset does not
        // write the index back, whereas a typed value that lands on or between presets does.
        QTest::newRow("preset 6 is 1 kHz") << true << 6 << false << "KRT-3190" << "FREQ 1.000k;:FREQ?"
                                           << " 1.000 kHz" << 100000 << 0;
        QTest::newRow("value 6 is 0.06 Hz, raised to 10 Hz, not preset 6")
            << false << 6 << false << "KRT-3190" << "FREQ 10.00;:FREQ?" << " 10.00  Hz" << 1000 << 1;
        // Zero means a limit, and the unit being typed decides which one: the upper limit of the
        // model in kHz, 20 kHz here, or 10 Hz in Hz, as the next row shows.
        QTest::newRow("0 in kHz is the model maximum") << false << 0 << true << "KRT-3120" << "FREQ 20.00k;:FREQ?"
                                                       << " 20.00 kHz" << 2000000 << 8;
        QTest::newRow("0 in Hz is 10 Hz") << false << 0 << false << "KRT-3120" << "FREQ 10.00;:FREQ?"
                                          << " 10.00  Hz" << 1000 << 1;
        // The cut at 300 kHz applies to any typed value: 50000000 is 500 kHz and is stored as
        // 30000000.
        QTest::newRow("500 kHz is cut to 300 kHz") << false << 50000000 << false << "KRT-3150"
                                                   << "FREQ 300.0k;:FREQ?" << " 300.0 kHz" << 30000000 << 0;
        // The model limit is used for a typed 0 but not for a typed number, so 25000000 passes
        // unchanged on this model.
        QTest::newRow("250 kHz on a 100 kHz model goes as typed")
            << false << 25000000 << false << "KRT-3150" << "FREQ 250.0k;:FREQ?" << " 250.0 kHz" << 25000000 << 13;
        QTest::newRow("210 kHz sits at preset 15") << false << 21000000 << false << "KRT-3190"
                                                   << "FREQ 210.0k;:FREQ?" << " 210.0 kHz" << 21000000 << 15;
        // The line and the label carry four significant digits, with the decimal point moving:
        // 99.99k here, 300.0k above and 999.0 below.
        QTest::newRow("99.99 kHz") << false << 9999000 << false << "KRT-3190" << "FREQ 99.99k;:FREQ?"
                                   << " 99.99 kHz" << 9999000 << 10;
        QTest::newRow("999 Hz") << false << 99900 << false << "KRT-3190" << "FREQ 999.0;:FREQ?" << " 999.0  Hz"
                                << 99900 << 5;
    }
    void frequency()
    {
        QFETCH(bool, preset);
        QFETCH(int, arg);
        QFETCH(bool, kHzUnit);
        QFETCH(QString, model);
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        QFETCH(int, presetAfter);
        form().Core()->SetIdentity({model, form().Core()->FWVersion(), form().Core()->SerialNo()});
        EditPanel(form())->FreqKHzUnit = kHzUnit;
        // Cleared so that presetAfter shows what the handler itself wrote.
        EditPanel(form())->FreqPreset = 0;
        form().Panel()->SetFrequency(arg, preset ? ArgKind::Preset : ArgKind::Value);
        QCOMPARE(f->sim->Texts(), QStringList {line});
        // One call must update the display, setup and bin pages alike, whichever page is current.
        for (QLabel* l : {Ctl<QLabel>(form(), "MeasDispFreqLab"), Ctl<QLabel>(form(), "MeasSetupFreqLab"), Ctl<QLabel>(form(), "BinMeasFreqLab")})
            QCOMPARE(l->text(), shown);
        QCOMPARE(form().Core()->CurrentSettings().TestFreq, stored);
        QCOMPARE(form().Panel()->State().FreqPreset, presetAfter);
    }

    // The scale of a level depends on its kind and unit. Voltage counts in 0.01 mV, so 100000 is
    // 1.00 V. Current counts in 0.01 mA, so 3000 is 30 mA, but when typed in uA it counts 100000
    // to the microampere, so 5000000 is 50 uA.
    void level_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("microAmp");
        QTest::addColumn<bool>("preset");
        QTest::addColumn<int>("arg");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("presetAfter");
        QTest::newRow("voltage preset 5") << false << false << true << 5 << "LEV:VOLT 1.00;:VOLT?" << " 1.00 V"
                                          << 100000 << 5;
        QTest::newRow("5 mV is raised to 10 mV") << false << false << false << 500 << "LEV:VOLT 10.00m;:VOLT?"
                                                 << " 10.00 mV" << 1000 << 1;
        QTest::newRow("3 V is cut to 2 V") << false << false << false << 300000 << "LEV:VOLT 2.00;:VOLT?"
                                           << " 2.00 V" << 200000 << 7;
        QTest::newRow("1.5 V") << false << false << false << 150000 << "LEV:VOLT 1.50;:VOLT?" << " 1.50 V"
                               << 150000 << 6;
        QTest::newRow("300 mV") << false << false << true << 3 << "LEV:VOLT 300.0m;:VOLT?" << " 300.0 mV"
                                << 30000 << 3;
        QTest::newRow("30 mA is cut to 20 mA") << true << false << false << 3000 << "LEV:CURR 20.00m;:LEV:CURR?"
                                               << " 20.00 mA" << 2000 << 6;
        // 50 uA is raised to the 100 uA minimum and stored in the uA scale as 10000000. The line
        // is still written in mA, as 0.10m.
        QTest::newRow("50 uA typed in uA is raised to 100 uA")
            << true << true << false << 5000000 << "LEV:CURR 0.10m;:LEV:CURR?" << " 100.0 uA" << 10000000 << 1;
        // Only the label changes to uA below 1 mA here: the stored value stays 50 in the mA scale
        // and the line says 0.50m.
        QTest::newRow("0.5 mA shows in uA") << true << false << false << 50 << "LEV:CURR 0.50m;:LEV:CURR?"
                                            << " 500.0 uA" << 50 << 2;
        // Preset 1 is stored in the uA scale although the mA unit is selected, so 10000000 here
        // and 50 in the row above are not on the same scale. Code that reads TestLevel has to
        // allow for both.
        QTest::newRow("current preset 1 is 100 uA") << true << false << true << 1 << "LEV:CURR 0.10m;:LEV:CURR?"
                                                    << " 100.0 uA" << 10000000 << 1;
    }
    void level()
    {
        QFETCH(bool, current);
        QFETCH(bool, microAmp);
        QFETCH(bool, preset);
        QFETCH(int, arg);
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        QFETCH(int, presetAfter);
        EditPanel(form())->LevelIsCurrent = current;
        EditPanel(form())->LevelMicroAmp = microAmp;
        // For a preset row the state already holds the index, so presetAfter checks that the
        // handler keeps it. For a typed row it starts at 0 and the handler must find the index.
        EditPanel(form())->LevelPreset = preset ? arg : 0;
        form().Panel()->SetLevel(arg, preset ? ArgKind::Preset : ArgKind::Value, SendMode::Send);
        QCOMPARE(f->sim->Texts(), QStringList {line});
        QCOMPARE(Ctl<QLabel>(form(), "MeasSetupLevelLab")->text(), shown);
        QCOMPARE(form().Core()->CurrentSettings().TestLevel, stored);
        QCOMPARE(form().Panel()->State().LevelPreset, presetAfter);
    }

    // With ALC on, drawing the level also asks the instrument for its display line. The reply NULL
    // leaves the error label hidden; the other reply tried here shows it.
    void levelWithAlcMarksAndChecksTheLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("errorShown");
        QTest::newRow("NULL: regulating") << "NULL" << false;
        QTest::newRow("anything else: failing") << "ERR" << true;
    }
    void levelWithAlcMarksAndChecksTheLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, errorShown);
        form().Core()->SetSetting(&PanelSettings::ALCOn, 1);
        f->sim->Set(QStringLiteral("DISP:LINE"), line);
        // Redraw keeps the level itself from being sent, so the display line query is the only
        // traffic. The star after 1.00 V marks a level under ALC.
        form().Panel()->SetLevel(100000, ArgKind::Value, SendMode::Redraw);
        QCOMPARE(f->sim->Texts(), QStringList {"DISP:LINE?"});
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispLevelLab")->text(), QStringLiteral(" 1.00 V*"));
        QCOMPARE(!Ctl<QLabel>(form(), "ALCErrorLab")->isHidden(), errorShown);
    }

    // A range code is a mode in the tens and a range number in the units: 0 is manual, 1 AUTO, 2
    // NOM and 3 HOLD. So 34 is HOLD on range 4, and 3 is plain manual range 3. In the automatic
    // modes only the mode word is sent, and the number is just for display.
    void range_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("dispPicture");
        QTest::addColumn<QString>("setupPicture");
        QTest::newRow("AUTO 5 as text") << 15 << 2 << 0 << "FUNC:IMP:RANG:AUTO AUTO;:FUNC:RANG:AUTO?"
                                        << " [5]  AUTO" << "" << "";
        QTest::newRow("NOM 2 as text") << 22 << 2 << 0 << "FUNC:IMP:RANG:AUTO NOM;:FUNC:RANG:AUTO?"
                                       << " [2]  NOM" << "" << "";
        // Page 1 is current, so only its picture takes the highlighted _G form; the setup page
        // keeps _B although it is drawn by the same call.
        QTest::newRow("HOLD 4 under the cursor") << 34 << 2 << 5 << "FUNC:IMP:RANG:AUTO HOLD;:FUNC:RANG:AUTO?" << ""
                                                 << "ViewParaRange1K_G.bmp" << "ViewParaRange1K_B.bmp";
        QTest::newRow("manual 3") << 3 << 2 << 0 << "FUNC:IMP:RANG 3;:FUNC:IMP:RANG?" << ""
                                  << "ViewParaRange3K_B.bmp" << "ViewParaRange3K_B.bmp";
        // DCR has its own range command, and range 8 is used with it. The function must be set
        // before the range, since it selects the command.
        QTest::newRow("manual 8 under DCR is 1 ohm") << 8 << 12 << 0 << "FUNC:DCR:RANG 8;:FUNC:DCR:RANG?" << ""
                                                     << "ViewParaRange1_B.bmp" << "ViewParaRange1_B.bmp";
    }
    void range()
    {
        QFETCH(int, code);
        QFETCH(int, function);
        QFETCH(int, cursor);
        QFETCH(QString, line);
        QFETCH(QString, label);
        QFETCH(QString, dispPicture);
        QFETCH(QString, setupPicture);
        form().Core()->SetSetting(&PanelSettings::MeasFunction, function);
        form().Core()->SetCursorField(cursor);
        form().Panel()->SetMeasRange(code, SendMode::Send);
        QCOMPARE(f->sim->Texts(), QStringList {line});
        // An AUTO or NOM range is shown as text and the others as a picture, never both. A row
        // with an empty label therefore expects the picture, and the empty picture names in the
        // text rows are not compared.
        const bool text = !label.isEmpty();
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispRangeLab")->isHidden(), !text);
        QCOMPARE(Ctl<PictureBox>(form(), "BinMeasRangeIma")->isHidden(), text);
        if (text) {
            QCOMPARE(Ctl<QLabel>(form(), "BinMeasRangeLab")->text(), label);
        } else {
            QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasDispRangeIma")), dispPicture);
            QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasSetupRangeIma")), setupPicture);
        }
    }

    // On page 3 a redraw makes the picture box visible but gives it no file, and sends nothing.
    void rangeRedrawOnEnlargeLoadsNothing()
    {
        form().Core()->SetCurrentPage(3);
        form().Panel()->SetMeasRange(4, SendMode::Redraw);
        QVERIFY(f->sim->Texts().isEmpty());
        QVERIFY(!Ctl<PictureBox>(form(), "MeasDispRangeIma")->isHidden());
        QVERIFY(Ctl<PictureBox>(form(), "MeasDispRangeIma")->FileName().isEmpty());
    }

    void singleReadingSourceEmptiesTheReadoutAndStopsPolling()
    {
        // Polling has to be running first, or the check that it has stopped would prove nothing.
        form().Core()->ResumePolling();
        // A reading with its comparator field before.
        EditPanel(form())->CompOn = 1;
        // The reply is taken as the answer to the last command, so that is set before the reply is
        // handed in.
        form().Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        QVERIFY(form().Core()->TakeReply(
            QStringLiteral("+1.00000e-09,+1.00000e+00,+0.00000e+00,+0.00000e+00,BIN1,AUX-OK,00\n")));
        QVERIFY(!form().Core()->ReadingText(0).isEmpty());
        Ctl<QLabel>(form(), "MeasDispFunc1ValueSta")->setText(QStringLiteral(" 1.23456"));
        Ctl<QLabel>(form(), "ALCErrorLab")->show();
        // Gives the first monitor a parameter, so that its unit picture has to be drawn as well.
        form().Core()->SetSetting(&PanelSettings::Mon1Param, 1);
        // Source 2 is MAN. The handler stops polling but leaves the ALC watch active, because the
        // two run independently.
        form().Panel()->SetTriggerSource(2);
        QCOMPARE(f->sim->Texts(), QStringList {"TRIG:SOUR MAN;:TRIG:SOUR?"});
        QCOMPARE(form().Core()->CurrentSettings().TrigSource, 2);
        QVERIFY(!form().Core()->Polling());
        QVERIFY(form().Core()->AlcWatchActive());
        QVERIFY(Ctl<QLabel>(form(), "MeasDispFunc1ValueSta")->text().isEmpty());
        // The measured value is dropped, but the comparator part of the same reply, held at index
        // 4 after the four numbers, must survive the switch.
        QVERIFY(form().Core()->ReadingText(0).isEmpty());
        QCOMPARE(form().Core()->ReadingText(4), QStringLiteral("BIN1,AUX-OK,00"));
        // Unit pictures remain while the numbers go: F for Cs, and none for D, which has no unit.
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasDispFunc1UnitIma")), QStringLiteral("FuncUnitF.bmp"));
        QVERIFY(Ctl<PictureBox>(form(), "MeasDispFunc2UnitIma")->isHidden());
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasDispMon1UnitIma")), QStringLiteral("MonUnitohm_ohm.bmp"));
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispTrigLab")->text(), QStringLiteral(" MAN"));
        // Stops what this test started before the fixture is destroyed.
        form().Core()->StopTimers();
    }

    // Selecting the internal source does not start polling while the setup page is current; the
    // line is still sent.
    void internalSourceOnMeasSetupLeavesPollingStopped()
    {
        form().Core()->SetCurrentPage(2);
        form().Panel()->SetTriggerSource(1);
        QCOMPARE(f->sim->Texts(), QStringList {"TRIG:SOUR INT;:TRIG:SOUR?"});
        QVERIFY(!form().Core()->Polling());
    }

    // The speed handler sets a poll interval of 100 for FAST, but under the BUS source (4) it must
    // not start polling.
    void speedWithBusOnlySetsTheInterval()
    {
        form().Core()->SetSetting(&PanelSettings::TrigSource, 4);
        form().Panel()->SetSpeed(3);
        QCOMPARE(f->sim->Texts(), QStringList {"APER FAST;:APER:RATE?"});
        QCOMPARE(form().Core()->PollInterval(), 100);
        QVERIFY(!form().Core()->Polling());
        QCOMPARE(Ctl<QLabel>(form(), "BinMeasSpeedLab")->text(), QStringLiteral(" FAST"));
    }

    // Redraw stores the new code and draws the highlighted picture without sending a line. Cursor
    // field 4 is the source resistance on the setup page. Code 1 is shown with the 30 picture, and
    // the 3 set in init() with the 100 one.
    void sourceResistanceRedrawOnlyUnderTheCursor()
    {
        form().Core()->SetCurrentPage(2);
        form().Core()->SetCursorField(4);
        form().Panel()->SetSourceResistance(1, SendMode::Redraw);
        QVERIFY(f->sim->Texts().isEmpty());
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasSetupSRCIma")), QStringLiteral("ViewParaSRC30_G.bmp"));
        QCOMPARE(form().Core()->CurrentSettings().SourceRes, 1);
    }

    // Bias is in hundredths of a volt and signed, so -150 is -1.50 V. A typed 4 is 0.04 V and must
    // not be looked up as preset 4. Zero is sent and shown as the word OFF.
    void bias_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<int>("arg");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("preset 3 is -1.50 V") << true << 3 << "BIAS -1.50V;:BIAS?" << " -1.50V" << -150;
        QTest::newRow("preset 1 is +2.00 V, read back with its sign") << true << 1 << "BIAS 2.00V;:BIAS?" << " 2.00V"
                                                                      << 200;
        QTest::newRow("typed 0.04 V is no preset") << false << 4 << "BIAS 0.04V;:BIAS?" << " 0.04V" << 4;
        QTest::newRow("0 is OFF") << false << 0 << "BIAS OFF;:BIAS?" << " OFF" << 0;
    }
    void bias()
    {
        QFETCH(bool, preset);
        QFETCH(int, arg);
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        form().Panel()->SetBias(arg, preset ? ArgKind::Preset : ArgKind::Value);
        QCOMPARE(f->sim->Texts(), QStringList {line});
        QCOMPARE(Ctl<QLabel>(form(), "MeasSetupBiasLab")->text(), shown);
        QCOMPARE(form().Core()->CurrentSettings().DCBias, stored);
    }

    // The delay is kept in milliseconds but always sent in seconds with three decimals. The label
    // uses mS only when the entry was in ms and the delay is short: 500 gives 500 mS, while 1500
    // gives 1.500 S. A delay typed in seconds stays in seconds even below one.
    void delay_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("inMs");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("60 s") << 60000 << false << "60.000" << " 60.000 S";
        QTest::newRow("0 typed in ms") << 0 << true << "0.000" << " 0 mS";
        QTest::newRow("500 ms typed in ms") << 500 << true << "0.500" << " 500 mS";
        QTest::newRow("1.5 s") << 1500 << true << "1.500" << " 1.500 S";
        QTest::newRow("500 ms typed in s: number and unit agree") << 500 << false << "0.500" << " 0.500 S";
    }
    void delay()
    {
        QFETCH(int, ms);
        QFETCH(bool, inMs);
        QFETCH(QString, number);
        QFETCH(QString, shown);
        EditPanel(form())->DelayMilliSec = inMs;
        form().Panel()->SetTriggerDelay(ms);
        // Unlike most settings, the delay and its query go out as two separate lines. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(f->sim->Texts(), (QStringList {"TRIG:DLY " + number, "TRIG:DLY?"}));
        QCOMPARE(Ctl<QLabel>(form(), "MeasSetupDelayLab")->text(), shown);
        QCOMPARE(form().Core()->CurrentSettings().TrigDelay, ms);
    }

    void averaging()
    {
        form().Panel()->SetAveraging(256);
        QCOMPARE(f->sim->Texts(), QStringList {"APER 256;:APER:AVG?"});
        QCOMPARE(Ctl<QLabel>(form(), "MeasSetupAvgLab")->text(), QStringLiteral(" 256"));
        QCOMPARE(form().Core()->CurrentSettings().AvgCount, 256);
    }

    // Monitor code 6, ABS, needs the nominal, so its row appears on the setup page. It is only
    // shown, not sent, which is why one line is expected. Setting the monitor to 0 must hide the
    // row again and bring back the text label in place of the picture.
    void absMonitorShowsTheNominalRowWithoutSendingIt()
    {
        form().Panel()->SetMonitor(QStringLiteral("Mon1"), 6);
        QCOMPARE(f->sim->Texts(), QStringList {"FUNC:MON1 ABS;:FUNC:MON1?"});
        QVERIFY(!Ctl<QLabel>(form(), "MeasSetupNomLab1")->isHidden() && !Ctl<QLabel>(form(), "MeasSetupNomLab")->isHidden());
        QCOMPARE(Ctl<QLabel>(form(), "MeasSetupNomLab")->text(), QStringLiteral(" 10.0000"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasSetupMon1Ima")), QStringLiteral("ViewParaABS_B.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasDispMon1Ima")), QStringLiteral("MeasDispMonABS.bmp"));
        QVERIFY(Ctl<QLabel>(form(), "MeasSetupMon1Lab")->isHidden());
        form().Panel()->SetMonitor(QStringLiteral("Mon1"), 0);
        QVERIFY(Ctl<QLabel>(form(), "MeasSetupNomLab1")->isHidden());
        QVERIFY(Ctl<QLabel>(form(), "MeasDispMon1ValueSta")->isHidden() && Ctl<PictureBox>(form(), "EnlaDispMon1UnitIma")->isHidden());
        QCOMPARE(Ctl<QLabel>(form(), "MeasSetupMon1Lab")->text(), QStringLiteral(" OFF"));
    }

    // With the cursor on field 14 of the setup page, only that page's picture is the highlighted
    // one. The display and enlarged pages use their own picture sets for the same code.
    void thdMonitorUnderTheCursor()
    {
        form().Core()->SetCurrentPage(2);
        form().Core()->SetCursorField(14);
        form().Panel()->SetMonitor(QStringLiteral("Mon2"), 9);
        QCOMPARE(f->sim->Texts(), QStringList {"FUNC:MON2 THD;:FUNC:MON2?"});
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasSetupMon2Ima")), QStringLiteral("ViewPara0d_G.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasDispMon2Ima")), QStringLiteral("MeasDispFunc8.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "EnlaDispMon2Ima")), QStringLiteral("BinEnlaDispFunc8.bmp"));
    }

    // The first attempt sends 1, and each resend uses the word ON. With OFF always read back, that
    // makes five attempts and ten lines, after which the stored setting falls back to 0. No
    // display line query follows, since ALC is not on.
    void alcOnThatTheInstrumentNeverTakesIsDropped()
    {
        f->sim->Always(QStringLiteral("LEV:ALC?"), Action::Reply, QStringLiteral("OFF"));
        form().Panel()->SetAutoLCZOrALC(QStringLiteral("ALC"), 1);
        QStringList expected {"LEV:ALC 1", "LEV:ALC?"};
        for (int i = 0; i < 4; ++i)
            expected << "LEV:ALC ON" << "LEV:ALC?";
        QCOMPARE(f->sim->Texts(), expected);
        QCOMPARE(form().Core()->CurrentSettings().ALCOn, 0);
    }

    // The read-back is compared without regard to case, so "on" needs no resend. Once ALC is
    // accepted, the level is redrawn with its star and the display line is queried.
    void alcOnAnsweredInLowerCaseIsTaken()
    {
        f->sim->Script(QStringLiteral("LEV:ALC?"), Action::Reply, QStringLiteral("on"));
        f->sim->Set(QStringLiteral("DISP:LINE"), QStringLiteral("NULL"));
        form().Core()->SetSetting(&PanelSettings::TestLevel, 100000);
        form().Panel()->SetAutoLCZOrALC(QStringLiteral("ALC"), 1);
        QCOMPARE(f->sim->Texts(), (QStringList {"LEV:ALC 1", "LEV:ALC?", "DISP:LINE?"}));
        QCOMPARE(form().Core()->CurrentSettings().ALCOn, 1);
        QCOMPARE(Ctl<QLabel>(form(), "MeasSetupAlcLab")->text(), QStringLiteral(" ON"));
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispLevelLab")->text(), QStringLiteral(" 1.00 V*"));
    }

    // The nominal goes out before the mode is switched on, and the function is asked for last,
    // because the instrument then chooses it. The reply Ls-Q becomes code 8 in the settings and
    // the panel state. The measurement page names the mode, while the bin setup page names the
    // function found.
    void autoLczOnShowsAutoLczAndReadsTheFunctionBack()
    {
        f->sim->Set(QStringLiteral("FUNC"), QStringLiteral("Ls-Q"));
        form().Panel()->SetAutoLCZOrALC(QStringLiteral("LCZ"), 1);
        QCOMPARE(f->sim->Texts(), (QStringList {"COMP:TOL:NOM 10.0000p;:COMP:TOL:NOM?",
                                                "FUNC:IMP:AUTO ON;:FUNC:IMP:AUTO?", "FUNC?"}));
        QCOMPARE(form().Core()->CurrentSettings().MeasFunction, 8);
        QCOMPARE(form().Panel()->State().AutoLCZFunction, 8);
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispFuncLab")->text(), QStringLiteral(" AUTO_LCZ"));
        QCOMPARE(Ctl<QLabel>(form(), "BinSetupFuncLab")->text(), QStringLiteral(" Ls-Q"));
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispFunc1Lab")->text(), QStringLiteral("Ls"));
    }

    // DCR has one result, so the first value moves down to the middle, the second is hidden, and
    // settings that do not apply turn grey. Leaving DCR must undo each of these. The vertical
    // positions are fixed numbers: 70 and 82 become 38 and 50 on the display page, and 70 and 86
    // become 32 and 48 on the enlarged one.
    void dcrTakesTheOneLineLayoutAndBack()
    {
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 12);
        form().Panel()->SetMeasFunction(12);
        QCOMPARE(f->sim->Texts(), (QStringList {"FUNC DCR;:FUNC?", "COMP:TOL:NOM 10.0000m;:COMP:TOL:NOM?"}));
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispFunc1ValueSta")->y(), 70);
        QCOMPARE(Ctl<PictureBox>(form(), "MeasDispFunc1UnitIma")->y(), 82);
        QCOMPARE(Ctl<QLabel>(form(), "EnlaDispFunc1ValueSta")->y(), 70);
        QCOMPARE(Ctl<PictureBox>(form(), "EnlaDispFunc1UnitIma")->y(), 86);
        QVERIFY(Ctl<QLabel>(form(), "MeasDispFunc2ValueSta")->isHidden() && Ctl<PictureBox>(form(), "BinMeasFunc2UnitIma")->isHidden());
        for (QLabel* l : {Ctl<QLabel>(form(), "MeasDispFreqLab"), Ctl<QLabel>(form(), "MeasSetupBiasLab"), Ctl<QLabel>(form(), "MeasSetupAlcLab"),
                          Ctl<QLabel>(form(), "BinSetupLowLab2nd")})
            QCOMPARE(Lcd::FontColour(l), Lcd::Grey);
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasSetupSRCIma")), QStringLiteral("ViewParaSRC100_BG.bmp"));
        QVERIFY(form().Panel()->State().DCRLayout);

        // Clears the log so that the next comparison covers the way back only. That way has two
        // more lines than the way in: both monitors are sent as OFF before the function.
        f->sim->ClearLines();
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 2);
        form().Panel()->SetMeasFunction(2);
        QCOMPARE(f->sim->Texts(), (QStringList {"FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                                                "FUNC Cs-D;:FUNC?", "COMP:TOL:NOM 10.0000p;:COMP:TOL:NOM?"}));
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispFunc1ValueSta")->y(), 38);
        QCOMPARE(Ctl<PictureBox>(form(), "MeasDispFunc1UnitIma")->y(), 50);
        QCOMPARE(Ctl<QLabel>(form(), "EnlaDispFunc1ValueSta")->y(), 32);
        QCOMPARE(Ctl<PictureBox>(form(), "EnlaDispFunc1UnitIma")->y(), 48);
        QCOMPARE(Lcd::FontColour(Ctl<QLabel>(form(), "MeasDispFreqLab")), Lcd::Lime);
        QVERIFY(!form().Panel()->State().DCRLayout);
    }

    // The handlers store what they are given; automatic LCZ's 17 is only shown.
    void functionAndRangeHandlersStoreTheirCode()
    {
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        form().Panel()->SetMeasFunction(2);
        QCOMPARE(form().Core()->CurrentSettings().MeasFunction, 2);
        form().Panel()->SetMeasFunction(17);
        QCOMPARE(form().Core()->CurrentSettings().MeasFunction, 2);
        form().Core()->SetSetting(&PanelSettings::MeasRange, 0);
        form().Panel()->SetMeasRange(14, SendMode::Redraw);
        QCOMPARE(form().Core()->CurrentSettings().MeasRange, 14);
        // 19 would be AUTO with range 9, which is no range, so the stored 14 stays.
        form().Panel()->SetMeasRange(19, SendMode::Redraw);
        QCOMPARE(form().Core()->CurrentSettings().MeasRange, 14);
    }

    // Function 14 has a theta in its name, so pictures replace the text labels for the function
    // and its second parameter, while the first, Z, remains text. Only the setup page under the
    // cursor gets the _G picture.
    void zThetaShowsItsNameAsAPicture()
    {
        form().Core()->SetCurrentPage(2);
        form().Core()->SetCursorField(1);
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 14);
        form().Panel()->SetMeasFunction(14);
        // Only the first line is compared, as the lines after the function are not the subject
        // here.
        QCOMPARE(f->sim->Texts().first(), QStringLiteral("FUNC Z-thd;:FUNC?"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "MeasSetupFuncIma")), QStringLiteral("ViewParaZ_0d_G.bmp"));
        QCOMPARE(Picture(Ctl<PictureBox>(form(), "BinCountFuncIma")), QStringLiteral("ViewParaZ_0d_WB.bmp"));
        QVERIFY(!Ctl<PictureBox>(form(), "MeasSetupFuncIma")->isHidden() && Ctl<QLabel>(form(), "MeasSetupFuncLab")->isHidden());
        QVERIFY(!Ctl<PictureBox>(form(), "MeasDispFunc2Ima")->isHidden() && Ctl<QLabel>(form(), "MeasDispFunc2Lab")->isHidden());
        QCOMPARE(Ctl<QLabel>(form(), "MeasDispFunc1Lab")->text(), QStringLiteral("Z"));
    }

    // Each case starts from 11, AUTO on range 1. A single digit d is stored as 10 + d, so 3 gives
    // 13. A single character that is no range ends the read-back at once, but a reply of two
    // characters is asked for again, up to five queries in all.
    void rangeReadBack_data()
    {
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<int>("queries");
        QTest::addColumn<int>("range");
        QTest::newRow("digit 3 becomes AUTO 3") << QStringList {"3"} << 1 << 13;
        QTest::newRow("9 is no range") << QStringList {"9"} << 1 << 11;
        QTest::newRow("a letter is no range") << QStringList {"A"} << 1 << 11;
        QTest::newRow("two characters, then a digit") << QStringList {"12", "4"} << 2 << 14;
        QTest::newRow("five two-character replies change nothing")
            << QStringList {"12", "12", "12", "12", "12"} << 5 << 11;
    }
    void rangeReadBack()
    {
        QFETCH(QStringList, replies);
        QFETCH(int, queries);
        QFETCH(int, range);
        form().Core()->SetSetting(&PanelSettings::MeasRange, 11);
        Ctl<QLabel>(form(), "MeasDispRangeLab")->setText(QStringLiteral(" [1]  AUTO"));
        for (const QString& r : replies)
            f->sim->Script(QStringLiteral("FUNC:IMP:RANG?"), Action::Reply, r);
        form().Core()->ReadBackRange();
        QCOMPARE(f->sim->Count(QStringLiteral("FUNC:IMP:RANG?")), queries);
        QCOMPARE(form().Core()->CurrentSettings().MeasRange, range);
        // This label is empty on a new form and is written only when a range is accepted, so an
        // empty text proves that a refused reply redraws nothing. For 14 the expected text is "
        // [4]  AUTO".
        QCOMPARE(Ctl<QLabel>(form(), "BinMeasRangeLab")->text(),
                 range == 11 ? QString() : QStringLiteral(" [%1]  AUTO").arg(range - 10));
    }

    // Under DCR the query takes the DCR form. A missing reply is not asked for again, unlike one
    // of the wrong length, and the range stays as it was.
    void rangeReadBackWithoutReplyAndUnderDcr()
    {
        form().Core()->SetSetting(&PanelSettings::MeasRange, 11);
        f->sim->Script(QStringLiteral("FUNC:DCR:RANG?"), Action::Silent);
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 12);
        form().Core()->ReadBackRange();
        QCOMPARE(f->sim->Texts(), QStringList {"FUNC:DCR:RANG?"});
        QCOMPARE(form().Core()->CurrentSettings().MeasRange, 11);
    }

    void functionReadBack_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("function");
        QTest::newRow("Ls-Q") << "Ls-Q" << 8;
        QTest::newRow("a garbled reply keeps the function") << "Xq-9" << 2;
    }
    // Automatic LCZ is on, so a changed function is taken over without sending anything back. A
    // garbled reply is not asked for again either: both rows expect one query.
    void functionReadBack()
    {
        QFETCH(QString, reply);
        QFETCH(int, function);
        form().Core()->SetSetting(&PanelSettings::AutoLCZ, 1);
        f->sim->Script(QStringLiteral("FUNC?"), Action::Reply, reply);
        form().Core()->ReadBackFunction();
        QCOMPARE(form().Core()->CurrentSettings().MeasFunction, function);
        QCOMPARE(f->sim->Texts(), QStringList {"FUNC?"}); // nothing sent under automatic LCZ
    }

    // Here silence is retried, unlike in the range read-back: four queries, then the function
    // stays at 2.
    void functionReadBackGivesUpAfterFourQueries()
    {
        f->sim->Always(QStringLiteral("FUNC?"), Action::Silent);
        form().Core()->ReadBackFunction();
        QCOMPARE(f->sim->Count(QStringLiteral("FUNC?")), 4);
        QCOMPARE(form().Core()->CurrentSettings().MeasFunction, 2);
    }

    // With DCR saved, only function, nominal, range, speed and trigger source are sent again;
    // frequency, level, ALC and monitors are left out. The saved range 15 goes out as AUTO without
    // its number.
    void returnWithASavedDcrFunction()
    {
        // A copy, so editing it does not touch the live settings until the test sets them itself.
        PanelSettings saved = form().Core()->CurrentSettings();
        saved.MeasFunction = 12;
        saved.MeasRange = 15;
        saved.MeasSpeed = 2;
        saved.TrigSource = 1;
        form().Core()->SetSavedSettings(saved);
        form().Core()->SetSetting(&PanelSettings::MeasFunction, 12);
        form().Panel()->RestoreSavedSettings();
        QCOMPARE(f->sim->Texts(), (QStringList {"FUNC DCR;:FUNC?", "COMP:TOL:NOM 10.0000m;:COMP:TOL:NOM?",
                                                "FUNC:IMP:RANG:AUTO AUTO;:FUNC:RANG:AUTO?", "APER MED;:APER:RATE?",
                                                "TRIG:SOUR INT;:TRIG:SOUR?"}));
    }

    // Automatic LCZ has to be switched off first, so that the saved function can then be set. The
    // flag must end up cleared in both the current and the saved settings. The expected list also
    // fixes the order of the rest: function, nominal, monitors, frequency, level, ALC, range,
    // speed and, last, the trigger source.
    void returnWithAutomaticLczSavedOn()
    {
        PanelSettings s = form().Core()->CurrentSettings();
        s.AutoLCZ = 1;
        form().Core()->SetSetting(&PanelSettings::AutoLCZ, 1);
        s.MeasFunction = 2;
        // Restoring must pass the number on as a value. It is then raised to the 10 Hz minimum and
        // sent as FREQ 10.00; taken as a preset it would have sent 1.000k.
        s.TestFreq = 6;   // a value: 0.06 Hz, not preset 6
        s.TestLevel = 100000;
        s.MeasRange = 3;
        s.MeasSpeed = 1;
        s.TrigSource = 4;
        form().Core()->SetSavedSettings(s);
        form().Panel()->RestoreSavedSettings();
        QCOMPARE(form().Core()->CurrentSettings().AutoLCZ, 0);
        QCOMPARE(form().Core()->SavedSettings().AutoLCZ, 0);
        QCOMPARE(f->sim->Texts(),
                 (QStringList {"FUNC:IMP:AUTO OFF;:FUNC:IMP:AUTO?", "FUNC Cs-D;:FUNC?",
                               "COMP:TOL:NOM 10.0000p;:COMP:TOL:NOM?", "FUNC:MON1 OFF;:FUNC:MON1?",
                               "FUNC:MON2 OFF;:FUNC:MON2?", "FREQ 10.00;:FREQ?", "LEV:VOLT 1.00;:VOLT?",
                               "LEV:ALC 0;:LEV:ALC?", "FUNC:IMP:RANG 3;:FUNC:IMP:RANG?", "APER SLOW;:APER:RATE?",
                               "TRIG:SOUR BUS;:TRIG:SOUR?"}));
    }
};

// Provides main() with a Qt application, which the widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(PanelSettingsTest)
#include "tst_panelsettings.moc"
