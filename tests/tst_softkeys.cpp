// The soft keys against the simulated instrument: per field the pictures shown
// and the line sent for each key, the edge cases of the presets and switches,
// the title keys into the pages and tabs, and the pickers' group paging.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "panel/core/PickerTable.h"
#include "panel/core/SoftKeyTable.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QTabWidget>
#include <QtTest>
#include <functional>

using Setup = std::function<void(TLCRForm*)>;
// Lets QtTest carry a std::function as a column: addColumn<Setup> and QFETCH store it in a
// QVariant, which needs the type registered. The macro has to stand at global scope, ahead of the
// class that uses it.
Q_DECLARE_METATYPE(Setup)

namespace {
// Soft-key pictures before a key that must not redraw them.
const QString kUntouched = QStringLiteral("X_AxisBlank.bmp");

// Five picture names from a compact list: "Int_R" is "ViewInt_R.bmp",
// "More1.bmp" is "ViewMore1.bmp", "-" the empty key.
QStringList Keys(const QStringList& shorts)
{
    // The order of the tests matters. "-" is caught first, or it would become "View-.bmp"; a name
    // that already ends in ".bmp" gets the prefix alone, so "More1.bmp" does not end up with the
    // suffix twice.
    QStringList names;
    for (const QString& s : shorts)
        names << (s == QLatin1String("-")      ? SoftKeys::kEmptyKey
                      : s.endsWith(".bmp")     ? QStringLiteral("View") + s
                                               : QStringLiteral("View") + s + QStringLiteral(".bmp"));
    return names;
}
// Equal to Shown() only while all five pictures are still those Place() loaded, so a row that
// expects it says the key drew nothing at all, not even a mark.
QStringList Untouched() { return QStringList(5, kUntouched); }
} // namespace

// Each test follows one pattern: Place() puts the panel into a known state, the row's own settings
// go on top, the recorded lines are cleared, a key is pressed, and then Shown(), Sent() and the
// stored settings are compared. Keys 1 to 5 are the soft keys; key 0 draws the keys of the field
// under the cursor, with "_R" pictures for the option in force and "_Y" for the others.
class SoftKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    // The fixture owns the form, so the pointer holds only until cleanup() resets the fixture.
    TLCRForm* form() const { return f->form.get(); }

    // A panel that is on and on line, on `page` with the cursor on `field`,
    // without the power-on sequence (each row sets what it needs).
    void Place(int page, int field)
    {
        // The order counts for callers: whatever a test sets on these same members before Place()
        // is overwritten, so rows apply their own values afterwards.
        TLCRForm* w = form();
        PlaceOnPanel(w, page, field);
        w->Core()->SetSetting(&PanelSettings::MeasSpeed, 1);
        w->Core()->SetSetting(&PanelSettings::SourceRes, 3);
        w->Core()->SetSetting(&PanelSettings::AvgCount, 1);
        // Preset 6 is 1 kHz in the numbering of StepFreqPreset, which is why the plain FREQ Incr
        // row arrives at 2 kHz.
        EditPanel(w)->FreqPreset = 6;
        EditPanel(w)->LevelPreset = 5;
        // 14 is AUTO with range 4: the tens hold the mode, the units the range.
        w->Core()->SetSetting(&PanelSettings::MeasRange, 14);
        // Loaded last, so that nothing drawn while the panel was being set up is left in the
        // pictures. The controls are numbered from 1, as the keys are.
        for (int n = 1; n <= 5; ++n)
            Ctl<PictureBox>(w, QStringLiteral("View%1Ima").arg(n))->LoadFromFile(w->Folders().graphView + kUntouched);
    }
    QStringList Shown() const
    {
        // Names come back in key order without their folder. The prefix is cut by length and not
        // compared, so this relies on every picture having been loaded from the graphView folder,
        // as Place() does.
        QStringList names;
        for (int n = 1; n <= 5; ++n)
            names << Ctl<PictureBox>(form(), QStringLiteral("View%1Ima").arg(n))->FileName().mid(form()->Folders().graphView.size());
        return names;
    }
    // The settings sent since the last clear (poll queries left out).
    QStringList Sent() const { return SentAfterPump(*f->sim); }

private slots:
    // QtTest calls this before every data row, not just once per test, so no row sees the panel or
    // the sent lines of another. If the port does not open, the QVERIFY fails and the row's body
    // is not run.
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
    }
    // Destroys the form and the simulated instrument after each row, also after one that failed,
    // before init() builds the next.
    void cleanup() { f.reset(); }

    // One row per key press: where the cursor stands, what to change after Place(), the key, then
    // the five pictures and the lines expected. A field can sit on several pages under different
    // numbers, for example TRIG as field 6 of page 1 and field 10 of page 2, and the rows spread
    // over those places.
    void fieldKeys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QStringList>("sent"); // every line sent, in order
        // Declared as Setup and not as a bare lambda, because the type streamed into a row has to
        // be the column's type; the other rows wrap their lambdas in Setup(...) for the same
        // reason.
        const Setup none = [](TLCRForm*) {};

        QTest::newRow("TRIG key 0 marks MAN") << 1 << 6 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::TrigSource, 2); }) << 0
                                              << Keys({"Int_Y", "Man_R", "Ext_Y", "Bus_Y", "-"}) << QStringList();
        // The command and the query that reads the setting back travel as one line, joined by
        // ";:", so one choice gives one entry in the list.
        QTest::newRow("TRIG key 3 chooses EXT") << 1 << 6 << none << 3
                                                << Keys({"Int_Y", "Man_Y", "Ext_R", "Bus_Y", "-"}) << QStringList {"TRIG:SOUR EXT;:TRIG:SOUR?"};
        QTest::newRow("TRIG key 5 does nothing") << 2 << 10 << none << 5 << Untouched() << QStringList();
        QTest::newRow("SPEED key 0 marks MED") << 4 << 7 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::MeasSpeed, 2); }) << 0
                                               << Keys({"Slow_Y", "Med_R", "Fast_Y", "-", "-"}) << QStringList();
        QTest::newRow("SPEED key 3 chooses FAST") << 2 << 11 << none << 3
                                                  << Keys({"Slow_Y", "Med_Y", "Fast_R", "-", "-"}) << QStringList {"APER FAST;:APER:RATE?"};
        QTest::newRow("SPEED key 4 does nothing") << 1 << 7 << none << 4 << Untouched() << QStringList();
        QTest::newRow("FREQ key 0") << 1 << 2 << none << 0 << Keys({"Incr_Y", "Decl_Y", "-", "-", "-"}) << QStringList();
        // The limit comes from the model name: for this model preset 8, 20 kHz, is the top. At the
        // end of the range the key is not even marked, hence Untouched().
        QTest::newRow("FREQ Incr at 20 kHz of a 20 kHz model does nothing")
            << 1 << 2 << Setup([](TLCRForm* w) {
                   // Only the model is replaced; firmware version and serial number are passed
                   // back as they were.
                   w->Core()->SetIdentity({QStringLiteral("KRT-3120"), w->Core()->FWVersion(), w->Core()->SerialNo()});
                   EditPanel(w)->FreqPreset = 8;
               })
            << 1 << Untouched() << QStringList();
        QTest::newRow("FREQ Decl at 10 Hz does nothing")
            << 4 << 2 << Setup([](TLCRForm* w) { EditPanel(w)->FreqPreset = 1; }) << 2 << Untouched() << QStringList();
        // Place() left preset 6, 1 kHz; one step up is preset 14, sent as "2.000k". Incr turns red
        // as the key just pressed.
        QTest::newRow("FREQ Incr from 1 kHz to 2 kHz") << 2 << 2 << none << 1
                                                       << Keys({"Incr_R", "Decl_Y", "-", "-", "-"}) << QStringList {"FREQ 2.000k;:FREQ?"};
        QTest::newRow("LEVEL key 0 with ALC on") << 1 << 3 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::ALCOn, 1); }) << 0
                                                 << Keys({"Incr_Y", "Decl_Y", "AlcOn_R", "AlcOff_Y", "-"}) << QStringList();
        // With ALC off the AlcOff key is not marked either, unlike the OFF keys of AUTO LCZ or
        // COUNT, which turn red.
        QTest::newRow("LEVEL key 0 with ALC off marks neither") << 1 << 3 << none << 0
                                                                << Keys({"Incr_Y", "Decl_Y", "AlcOn_Y", "AlcOff_Y", "-"}) << QStringList();
        QTest::newRow("LEVEL Incr at the top voltage preset does nothing")
            << 1 << 3 << Setup([](TLCRForm* w) { EditPanel(w)->LevelPreset = 7; }) << 1 << Untouched() << QStringList();
        // The top preset depends on what the level is: 7 for a voltage, 6 for a current. The flag
        // has to be set along with the preset, since 6 is still below the voltage top.
        QTest::newRow("LEVEL Incr at the top current preset does nothing")
            << 1 << 3 << Setup([](TLCRForm* w) {
                   EditPanel(w)->LevelPreset = 6;
                   EditPanel(w)->LevelIsCurrent = true;
               })
            << 1 << Untouched() << QStringList();
        QTest::newRow("LEVEL Decl at 1 does nothing")
            << 4 << 3 << Setup([](TLCRForm* w) { EditPanel(w)->LevelPreset = 1; }) << 2 << Untouched() << QStringList();
        QTest::newRow("LEVEL key 5 does nothing") << 1 << 3 << none << 5 << Untouched() << QStringList();
        // Place() put the range on AUTO, yet key 0 leaves AutoRange yellow: the range modes are
        // marked on a press and not from the stored setting.
        QTest::newRow("RANGE key 0 marks no mode") << 1 << 5 << none << 0
                                                   << Keys({"AutoRange_Y", "HoldRange_Y", "NominalRange_Y", "Incr_Y", "Decl_Y"})
                                                   << QStringList();
        QTest::newRow("RANGE Incr at manual 8 does nothing")
            << 1 << 5 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::MeasRange, 8); }) << 4 << Untouched() << QStringList();
        QTest::newRow("RANGE Decl at manual 0 does nothing")
            << 2 << 9 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::MeasRange, 0); }) << 5 << Untouched() << QStringList();
        // 18 is AUTO on range 8. The range cannot rise further, but the mode still falls back to
        // manual, so a line goes out; at manual 8, the row above, there is nothing left to change.
        QTest::newRow("RANGE Incr at AUTO 8 makes it manual 8")
            << 1 << 5 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::MeasRange, 18); }) << 4
            << Keys({"AutoRange_Y", "HoldRange_Y", "NominalRange_Y", "Incr_R", "Decl_Y"}) << QStringList {"FUNC:IMP:RANG 8;:FUNC:IMP:RANG?"};
        QTest::newRow("RANGE HOLD") << 4 << 5 << none << 2
                                    << Keys({"AutoRange_Y", "HoldRange_R", "NominalRange_Y", "Incr_Y", "Decl_Y"})
                                    << QStringList {"FUNC:IMP:RANG:AUTO HOLD;:FUNC:RANG:AUTO?"};
        QTest::newRow("SRC RES key 0 marks 100 ohm") << 2 << 4 << none << 0
                                                     << Keys({"30ohm_Y", "50ohm_Y", "100ohm_R", "-", "-"}) << QStringList();
        QTest::newRow("SRC RES key 1 chooses 30 ohm") << 2 << 4 << none << 1
                                                      << Keys({"30ohm_R", "50ohm_Y", "100ohm_Y", "-", "-"}) << QStringList {"VOLT:SRES 30;:LEV:SRES?"};
        // The bias is held in hundredths of a volt, so 150 is 1.50 V and matches key 3. Drawing
        // the keys on a preset also sends that preset, where key 0 of most other fields sends
        // nothing.
        QTest::newRow("BIAS key 0 on a preset sends it again")
            << 2 << 5 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::DCBias, 150); }) << 0
            << Keys({"Off_Y", "2V_Y", "1_5V_R", "_1_5V_Y", "_2V_Y"}) << QStringList {"BIAS 1.50V;:BIAS?"};
        // 37 is 0.37 V, which no key stands for, so there is neither a key to mark nor a preset to
        // send.
        QTest::newRow("BIAS key 0 on a typed bias marks none and sends nothing")
            << 2 << 5 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::DCBias, 37); }) << 0
            << Keys({"Off_Y", "2V_Y", "1_5V_Y", "_1_5V_Y", "_2V_Y"}) << QStringList();
        QTest::newRow("BIAS key 5 is -2 V") << 2 << 5 << none << 5
                                            << Keys({"Off_Y", "2V_Y", "1_5V_Y", "_1_5V_Y", "_2V_R"}) << QStringList {"BIAS -2.00V;:BIAS?"};
        QTest::newRow("AUTO LCZ key 0 marks OFF") << 2 << 6 << none << 0
                                                  << Keys({"Off_R", "On_Y", "-", "-", "-"}) << QStringList();
        // Three lines in a fixed order: the nominal is zeroed first, then the automatic choice is
        // switched on, then the instrument is asked which function it has.
        QTest::newRow("AUTO LCZ key 2 switches it on") << 2 << 6 << none << 2
                                                       << Keys({"Off_Y", "On_R", "-", "-", "-"}) << QStringList {"COMP:TOL:NOM 0.00000;:COMP:TOL:NOM?", "FUNC:IMP:AUTO ON;:FUNC:IMP:AUTO?", "FUNC?"};
        QTest::newRow("AVG Incr at 256 does nothing")
            << 2 << 12 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::AvgCount, 256); }) << 1 << Untouched() << QStringList();
        QTest::newRow("AVG Decl at 1 does nothing") << 2 << 12 << none << 2 << Untouched() << QStringList();
        // From 3 the step goes to 1, not to 2, so Decl does not simply subtract one.
        QTest::newRow("AVG Decl at 3 gives 1") << 2 << 12 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::AvgCount, 3); }) << 2
                                               << Keys({"Incr_Y", "Decl_R", "-", "-", "-"}) << QStringList {"APER 1;:APER:AVG?"};
        // The step from 200 ends on 256, the top value, from which the AVG Incr row above no
        // longer moves.
        QTest::newRow("AVG Incr at 200 stops at 256") << 2 << 12 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::AvgCount, 200); })
                                                      << 1 << Keys({"Incr_R", "Decl_Y", "-", "-", "-"}) << QStringList {"APER 256;:APER:AVG?"};
        // Five empty keys are not the same as Untouched(): key 0 does redraw here, with blanks,
        // because a delay is typed and has no options. Key 1 in the next row then leaves the
        // pictures alone.
        QTest::newRow("DELAY key 0 shows five empty keys") << 2 << 7 << none << 0 << Keys({"-", "-", "-", "-", "-"})
                                                           << QStringList();
        QTest::newRow("DELAY key 1 does nothing") << 2 << 7 << none << 1 << Untouched() << QStringList();
        QTest::newRow("NOMINAL key 0 shows five empty keys") << 2 << 15 << none << 0
                                                             << Keys({"-", "-", "-", "-", "-"}) << QStringList();
        QTest::newRow("LOG key 2 does nothing") << 1 << 4 << none << 2 << Untouched() << QStringList();
        QTest::newRow("LOG key 0 while logging") << 4 << 4 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::LoggingOn, 1); }) << 0
                                                 << Keys({"StopLog_Y", "-", "-", "-", "-"}) << QStringList();
        // No setup is needed, as the comparator is on after Place(); the rows that want it off set
        // CompOn to 0 themselves.
        QTest::newRow("COMP key 1 switches it off") << 4 << 8 << none << 1
                                                    << Keys({"Off_R", "On_Y", "-", "-", "-"}) << QStringList {"COMP:STAT OFF;:COMP:STAT?"};
        QTest::newRow("AUX keys with the comparator off do nothing")
            << 4 << 9 << Setup([](TLCRForm* w) { EditPanel(w)->CompOn = 0; }) << 1 << Untouched() << QStringList();
        // Only the choosing keys are blocked by a comparator that is off. Key 0 still draws the
        // field's keys and marks the stored setting.
        QTest::newRow("AUX key 0 with the comparator off still marks")
            << 5 << 15 << Setup([](TLCRForm* w) { EditPanel(w)->CompOn = 0; }) << 0 << Keys({"Off_Y", "On_R", "-", "-", "-"}) << QStringList();
        QTest::newRow("AUX key 1 with the comparator on") << 5 << 15 << none << 1
                                                          << Keys({"Off_R", "On_Y", "-", "-", "-"}) << QStringList {"COMP:AUX OFF;:COMP:AUX?"};
        // A change of mode sends the limits again: bin 1 and the second row, each twice. In PER
        // mode the limits are percentages and carry no unit letter, while ABS limits of a
        // capacitance are sent as "0.00000p".
        QTest::newRow("MODE key 2 chooses PER") << 5 << 2 << none << 2
                                                << Keys({"AbsW_Y", "PerW_R", "Seq_Y", "-", "-"}) << QStringList {"COMP:MODE PER;:COMP:MODE?", "COMP:TOL:BIN 1,0.00000,0.00000", "COMP:TOL:BIN 1,0.00000,0.00000", "COMP:SLIM 0.00000,0.00000", "COMP:SLIM 0.00000,0.00000"};
        QTest::newRow("MODE key 4 does nothing") << 5 << 2 << none << 4 << Untouched() << QStringList();
        // Like the bias on a preset, drawing the BEEP keys sends the setting in force once more.
        QTest::newRow("BEEP key 0 sends the beep again") << 5 << 17 << none << 0
                                                         << Keys({"Off_R", "Pass_Y", "Fail_Y", "-", "-"}) << QStringList {"COMP:BEEP OFF;:COMP:BEEP?"};
        QTest::newRow("bin count key 0 shows 1-BINS only") << 5 << 3 << none << 0
                                                           << Keys({"1Bins_R", "-", "-", "-", "-"}) << QStringList();
        QTest::newRow("bin count key 1 does nothing") << 5 << 3 << none << 1 << Untouched() << QStringList();
        QTest::newRow("limit key 0") << 5 << 4 << none << 0
                                     << Keys({"Delete_Y", "-", "DeleteLine_Y", "-", "ClearTable_Y"}) << QStringList();
        QTest::newRow("limit key 2 does nothing") << 5 << 19 << none << 2 << Untouched() << QStringList();
        // ResetCount is spelled with its suffix because the picture has no red or yellow form, so
        // Keys() must add only the prefix.
        QTest::newRow("COUNT key 0 with counting off acts as OFF") << 6 << 1 << none << 0
                                                                   << Keys({"CountOn_Y", "CountOff_R", "-", "-",
                                                                            "ResetCount.bmp"})
                                                                   << QStringList();
        QTest::newRow("COUNT key 5 with counting off does nothing") << 6 << 1 << none << 5 << Untouched() << QStringList();
        QTest::newRow("MEAS DISPLAY title key 0") << 1 << 0 << none << 0
                                                  << Keys({"MeasSetup.bmp", "ListSetup.bmp", "ListMeas.bmp",
                                                           "SweepGraph.bmp", "-"})
                                                  << QStringList();
        // Logging is switched on to show that the blank key 5 does not raise the warning that keys
        // 1 to 4 of this title give in titleKeysWhileLoggingWarn.
        QTest::newRow("MEAS DISPLAY title key 5 is silent") << 1 << 0 << Setup([](TLCRForm* w) { w->Core()->SetSetting(&PanelSettings::LoggingOn, 1); })
                                                            << 5 << Untouched() << QStringList();
        QTest::newRow("ENLARGE DISPLAY title keys do nothing") << 3 << 0 << none << 1 << Untouched() << QStringList();
        // The pictures expected are those of the page arrived at: after the switch to BIN MEAS the
        // keys offer the pages reachable from its title. The page command and its query go out as
        // two lines here, not as one joined line.
        QTest::newRow("BIN COUNT title key 4 to BIN MEAS") << 6 << 0 << none << 4
                                                           << Keys({"MeasDisplay.bmp", "MeasSetup.bmp", "BinSetup.bmp",
                                                                    "BinCount.bmp", "-"})
                                                           << QStringList {"DISP:PAGE BINM", "DISP:PAGE?"};
    }
    // The order is part of the test: setup() runs after Place() so that it can override the
    // defaults, and the lines are cleared after both, so Sent() holds just what the key caused.
    void fieldKeys()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(Setup, setup);
        QFETCH(int, key);
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, sent);
        Place(page, field);
        setup(form());
        f->sim->ClearLines();
        // ActiveSoftKey is held at the key for the length of the press and put back to 0 before
        // anything is compared.
        EditPanel(form())->ActiveSoftKey = key;
        form()->Panel()->SoftKeyPressed(key);
        EditPanel(form())->ActiveSoftKey = 0;
        QCOMPARE(Shown(), pictures);
        QCOMPARE(Sent(), sent);
        // No row may raise a message box, the rows where the key does nothing included.
        QCOMPARE(f->boxes.boxes.size(), size_t(0));
    }

    void nothingWhileOffLine()
    {
        Place(1, 6);
        // Taken off line only after Place(), which leaves the panel on line.
        form()->Core()->SetLinkOnline(false);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(2);
        QCOMPARE(Shown(), Untouched());
        QCOMPARE(Sent(), QStringList());
        // 4 is the trigger source as it stood before the press. On line, key 2 would have chosen
        // MAN, stored as 2.
        QCOMPARE(form()->Core()->CurrentSettings().TrigSource, 4);
    }

    // Eight rows, from two pages with four keys each; on both pages these keys lead to another
    // page or tab.
    void titleKeysWhileLoggingWarn_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        for (int page : {1, 4})
            for (int key = 1; key <= 4; ++key)
                QTest::newRow(qPrintable(QStringLiteral("page %1 key %2").arg(page).arg(key))) << page << key;
    }
    void titleKeysWhileLoggingWarn()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        Place(page, 0);
        form()->Core()->SetSetting(&PanelSettings::LoggingOn, 1);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(key);
        QCOMPARE(f->boxes.Texts(), QStringList {QStringLiteral("Must stop log before switching page !")});
        // Indexing the first box is sound because the comparison above has already ended the test
        // unless exactly one box was shown.
        QCOMPARE(f->boxes.boxes[0].caption, QStringLiteral("Warning"));
        QCOMPARE(form()->Core()->CurrentPage(), page);
        QCOMPARE(Shown(), Untouched());
        QCOMPARE(Sent(), QStringList());
    }

    // The stored range packs mode and range into one number: 0 to 8 are manual, 10 more is AUTO,
    // 20 more NOM, 30 more HOLD. A mode key keeps the range and swaps the tens, so HOLD at AUTO 4
    // goes from 14 to 34. Incr and Decl drop the tens and step the units, so 14 becomes 5. From
    // NOM 0 the range cannot fall, and 20 becomes 0.
    void rangeKeys_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("after");
        QTest::newRow("AUTO from manual 4") << 4 << 1 << 14;
        QTest::newRow("HOLD from AUTO 4") << 14 << 2 << 34;
        QTest::newRow("NOM from HOLD 2") << 32 << 3 << 22;
        QTest::newRow("Incr from AUTO 4 is manual 5") << 14 << 4 << 5;
        QTest::newRow("Decl from NOM 0 is manual 0") << 20 << 5 << 0;
        QTest::newRow("Decl from manual 3") << 3 << 5 << 2;
    }
    void rangeKeys()
    {
        QFETCH(int, before);
        QFETCH(int, key);
        QFETCH(int, after);
        Place(1, 5);
        // Set after Place(), which would put 14 here again.
        form()->Core()->SetSetting(&PanelSettings::MeasRange, before);
        form()->Panel()->SoftKeyPressed(key);
        QCOMPARE(form()->Core()->CurrentSettings().MeasRange, after);
    }

    // Preset numbers do not follow the frequency: going up, 6 (1 kHz) is followed by 14 (2 kHz), 7
    // (10 kHz) and 8 (20 kHz), and at the upper end 12 (200 kHz) by 15 (250 kHz) and 13 (300 kHz).
    // Comparing two numbers therefore says nothing about which is higher. A result of 0 means
    // there is no step.
    void freqPresetOrder_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("next");
        QTest::newRow("1 kHz up is 2 kHz") << "KRT-3190" << 6 << true << 14;
        QTest::newRow("2 kHz up is 10 kHz") << "KRT-3190" << 14 << true << 7;
        QTest::newRow("2 kHz is the top of a 2 kHz model") << "KRT-3105" << 14 << true << 0;
        QTest::newRow("20 kHz is the top of a 20 kHz model") << "KRT-83120" << 8 << true << 0;
        QTest::newRow("100 kHz is the top of a 100 kHz model") << "NT4KR3150" << 11 << true << 0;
        QTest::newRow("200 kHz is the top of a 200 kHz model") << "KRT-3170" << 12 << true << 0;
        QTest::newRow("200 kHz up is 250 kHz on a 300 kHz model") << "KRT-3190" << 12 << true << 15;
        QTest::newRow("250 kHz up is 300 kHz") << "KRT-3190" << 15 << true << 13;
        QTest::newRow("300 kHz is the top") << "KRT-3190" << 13 << true << 0;
        QTest::newRow("300 kHz down is 250 kHz") << "KRT-3190" << 13 << false << 15;
        QTest::newRow("250 kHz down is 200 kHz") << "KRT-3190" << 15 << false << 12;
        // The preset may lie above the model's own top, as after a typed frequency. Stepping down
        // must still land on a preset the model has, so 300 kHz skips 250 kHz and gives 200 kHz.
        QTest::newRow("300 kHz down is 200 kHz without 250") << "KRT-3170" << 13 << false << 12;
        QTest::newRow("typed 250 kHz down is 200 kHz without 250") << "KRT-3170" << 15 << false << 12;
        QTest::newRow("10 kHz down is 2 kHz") << "KRT-3190" << 7 << false << 14;
        QTest::newRow("10 Hz is the bottom") << "KRT-3190" << 1 << false << 0;
    }
    // Calls the two table functions directly, without pressing keys on the panel, so models can be
    // tried by name alone.
    void freqPresetOrder()
    {
        QFETCH(QString, model);
        QFETCH(int, preset);
        QFETCH(bool, up);
        QFETCH(int, next);
        QCOMPARE(SoftKeys::StepFreqPreset(preset, up, SoftKeys::MaxFreqPreset(model)), next);
    }

    // A limit or nominal key also sets the entry unit to its own number, provided the function has
    // a unit key at that position. Capacitance offers pF, nF, uF and mF, so key 3 gives 3. Where
    // the position has no unit the old value stays, which shows as the 2 set beforehand.
    void limitKeysNameTheUnitOfTheNextEntry_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("unit");
        QTest::newRow("capacitance Delete line is uF") << 1 << 4 << 3 << 3;
        QTest::newRow("capacitance Clear table leaves it") << 1 << 4 << 5 << 2;
        QTest::newRow("Z-thr second row has one unit key") << 13 << 13 << 3 << 2;
        QTest::newRow("Cs-D second row has no unit key") << 2 << 28 << 1 << 2;
        QTest::newRow("DCR limits have four unit keys") << 12 << 19 << 4 << 4;
        QTest::newRow("resistance nominal has three") << 9 << 14 << 4 << 2;
        QTest::newRow("inductance nominal has four") << 5 << 14 << 4 << 4;
    }
    void limitKeysNameTheUnitOfTheNextEntry()
    {
        QFETCH(int, function);
        QFETCH(int, field);
        QFETCH(int, key);
        QFETCH(int, unit);
        Place(5, field);
        form()->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        // No row whose key takes effect expects 2, so a 2 afterwards proves the press left the
        // unit alone.
        EditPanel(form())->EntryUnit = 2;
        f.get()->boxes.Queue(false); // "Clear_Table" asks; keep the table
        form()->Panel()->SoftKeyPressed(key);
        QCOMPARE(form()->Panel()->State().EntryUnit, unit);
    }

    // The first digit typed replaces the field's own keys with the units of the number. They
    // depend on the field and, for nominal and limits, on the function.
    void unitKeysWhileTyping_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("function");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("FREQ") << 1 << 2 << 1 << Keys({"Hz_Y", "kHz_Y", "-", "-", "-"});
        QTest::newRow("LEVEL") << 4 << 3 << 1 << Keys({"mV_Y", "V_Y", "uA_Y", "mA_Y", "-"});
        QTest::newRow("BIAS") << 2 << 5 << 1 << Keys({"V_Y", "-", "-", "-", "-"});
        QTest::newRow("DELAY") << 2 << 7 << 1 << Keys({"mS_Y", "S_Y", "-", "-", "-"});
        QTest::newRow("capacitance NOMINAL") << 2 << 15 << 3 << Keys({"pF_Y", "nF_Y", "uF_Y", "mF_Y", "-"});
        QTest::newRow("inductance NOMINAL") << 5 << 14 << 6 << Keys({"uH_Y", "mH_Y", "H_Y", "KH_Y", "-"});
        QTest::newRow("DCR NOMINAL") << 5 << 14 << 12 << Keys({"DCRmohm_Y", "ohm_Y", "Kohm_Y", "-", "-"});
        QTest::newRow("impedance NOMINAL") << 5 << 14 << 15 << Keys({"ohm_Y", "Kohm_Y", "Mohm_Y", "-", "-"});
        // The same function has one unit more here than for its nominal: Mohm on key 4, which
        // agrees with the DCR row of the limit keys above.
        QTest::newRow("DCR bin limit") << 5 << 4 << 12 << Keys({"DCRmohm_Y", "ohm_Y", "Kohm_Y", "Mohm_Y", "-"});
        QTest::newRow("Ls-Rs second row") << 5 << 28 << 7 << Keys({"ohm_Y", "Kohm_Y", "Mohm_Y", "-", "-"});
        QTest::newRow("Z-thd second row") << 5 << 13 << 14 << Keys({"0d0_Y", "-", "-", "-", "-"});
        // Q has no unit, so all five keys go blank, yet the entry is open: the test still demands
        // NumberTyped().
        QTest::newRow("Rp-Q second row") << 5 << 13 << 10 << Keys({"-", "-", "-", "-", "-"});
    }
    void unitKeysWhileTyping()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(int, function);
        QFETCH(QStringList, units);
        Place(page, field);
        // The function must be in place before the digit is typed, as the digit is what draws the
        // unit keys.
        form()->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        form()->Panel()->NumericKeyPressed(1);
        QVERIFY(form()->Panel()->NumberTyped());
        QCOMPARE(Shown(), units);
    }

    // A soft key without a unit picture while a number is typed keeps the entry and the keys.
    void keysWithoutAUnitKeepTheEntry_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("FREQ key 3") << 1 << 2 << 3;
        QTest::newRow("FREQ key 5") << 2 << 2 << 5;
        QTest::newRow("LEVEL key 5") << 1 << 3 << 5;
        QTest::newRow("DELAY key 4") << 2 << 7 << 4;
    }
    void keysWithoutAUnitKeepTheEntry()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(int, key);
        Place(page, field);
        form()->Panel()->NumericKeyPressed(4);
        // Taken after the digit, so the later comparison is with the unit keys on show and not
        // with the pictures Place() loaded.
        const QStringList units = Shown();
        f->sim->ClearLines();
        EditPanel(form())->ActiveSoftKey = key;
        form()->Panel()->SoftKeyPressed(key);
        EditPanel(form())->ActiveSoftKey = 0;
        QVERIFY(form()->Panel()->NumberTyped());
        // The entry must survive as typed: the key neither closes it nor adds to it.
        QCOMPARE(form()->Panel()->State().EntryText, QStringLiteral("4"));
        QCOMPARE(Shown(), units);
        QCOMPARE(Sent(), QStringList());
    }

    // With EnlargeMode set, key 1 of the MEAS SETUP title leads to page 3, the enlarged display,
    // and the panels must change over along with the page number.
    void titleKeyOfMeasSetupInEnlargeMode()
    {
        Place(2, 0);
        EditPanel(form())->EnlargeMode = true;
        form()->Core()->SetSetting(&PanelSettings::TrigSource, 1);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(1);
        QCOMPARE(form()->Core()->CurrentPage(), 3);
        QVERIFY(!Ctl<QWidget>(form(), "EnlargeDispPan")->isHidden());
        QVERIFY(Ctl<QWidget>(form(), "MeasSetupPan")->isHidden());
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the commas of a list with several entries would split the arguments of QCOMPARE. Lists
        // of one entry do without them.
        QCOMPARE(Sent(), (QStringList {"DISP:PAGE ENLA", "DISP:PAGE?"}));
        QVERIFY(form()->Core()->Polling());
        // The page left the poll running; it is stopped here so that it does not go on into the
        // teardown.
        form()->Core()->StopPolling();
    }

    // Entering BIN SETUP sends the comparator's mode without a press on the MODE field, so the
    // instrument's limits match the table shown.
    void titleKeyToBinSetupSendsTheMode()
    {
        Place(4, 0);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(3);
        QCOMPARE(form()->Core()->CurrentPage(), 5);
        // The page, then the mode with bin 1 and the second row, each row twice.
        QCOMPARE(Sent(), (QStringList {"DISP:PAGE BSET", "DISP:PAGE?", "COMP:MODE ABS;:COMP:MODE?",
                                       "COMP:TOL:BIN 1,0.00000p,0.00000p", "COMP:TOL:BIN 1,0.00000p,0.00000p",
                                       "COMP:SLIM 0.00000,0.00000", "COMP:SLIM 0.00000,0.00000"}));
    }

    // Keys 2 and 3 belong together: either one shows both list tabs, while key 4 shows the sweep
    // tab by itself. The page numbers do not follow the key order.
    void titleKeysEnterTheTabs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("tab");
        QTest::newRow("List Setup") << 2 << 8 << "ListSetupTab";
        QTest::newRow("List Meas") << 3 << 7 << "ListMeasTab";
        QTest::newRow("Sweep Graph") << 4 << 9 << "SweepGraphTab";
    }
    void titleKeysEnterTheTabs()
    {
        QFETCH(int, key);
        QFETCH(int, page);
        QFETCH(QString, tab);
        Place(1, 0);
        // Polling is started and a paused run is planted on purpose. Without them the later checks
        // for no polling and for an idle core could pass even if entering the tab reset nothing.
        form()->Core()->ResumePolling();
        form()->Core()->PlaceRun(RunPhase::Paused, nullptr, &form()->Core()->List());
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(key);
        QCOMPARE(form()->Core()->CurrentPage(), page);
        QCOMPARE(form()->LCRPag()->currentWidget()->objectName(), tab);
        QVERIFY(!form()->TabShown(form()->MainViewTab()));
        // Page 9 is the sweep, so "page != 9" stands for both list rows and each line checks shown
        // as well as hidden tabs.
        QCOMPARE(form()->TabShown(form()->ListSetupTab()), page != 9);
        QCOMPARE(form()->TabShown(form()->ListMeasTab()), page != 9);
        QCOMPARE(form()->TabShown(form()->SweepGraphTab()), page == 9);
        QVERIFY(!form()->Core()->Polling());
        // The mode switch hands the instrument to the runs, and the run state is fresh.
        QCOMPARE(Sent(), (QStringList {"TRIG:SOUR BUS", "FUNC Cs-Rs", "FUNC:MON1 OFF", "FUNC:MON2 OFF",
                                       "FUNC:IMP:RANG:AUTO AUTO"}));
        QVERIFY(form()->Core()->Idle());
        QCOMPARE(form()->Core()->CursorField(), 0);
    }

    // Options lie in groups of four, counted from 0: option 12 is key 1 of group 4, as 12 = 3 * 4
    // + 0. Key 0 opens the group that holds the current option, and key 5 goes on to the next,
    // wrapping from 4 to 1. The red mark shows only in the group with the choice, so it is gone
    // for three presses and back on the fourth.
    void pickerPaging()
    {
        Place(2, 14);
        form()->Core()->SetSetting(&PanelSettings::Mon2Param, 12); // G
        form()->Panel()->SoftKeyPressed(0);
        QCOMPARE(Shown(), Keys({"G_R", "B_Y", "Y_Y", "-", "More4.bmp"}));
        form()->Panel()->SoftKeyPressed(5);
        QCOMPARE(Shown(), Keys({"Off_Y", "Z_Y", "D_Y", "Q_Y", "More1.bmp"}));
        form()->Panel()->SoftKeyPressed(5);
        QCOMPARE(Shown(), Keys({"Vac_Y", "Iac_Y", "Abs_Y", "Rel_Y", "More2.bmp"}));
        form()->Panel()->SoftKeyPressed(5);
        QCOMPARE(Shown(), Keys({"0r_Y", "0d_Y", "R_Y", "X_Y", "More3.bmp"}));
        form()->Panel()->SoftKeyPressed(5);
        QCOMPARE(Shown(), Keys({"G_R", "B_Y", "Y_Y", "-", "More4.bmp"}));
        // After four presses the stored group is 4 again, not 8: the wrap is in the state and not
        // just in the pictures.
        QCOMPARE(form()->Panel()->State().Mon2KeyGroup, 4);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(4); // no option on key 4 of group 4
        QCOMPARE(Sent(), QStringList());
        QCOMPARE(form()->Core()->CurrentSettings().Mon2Param, 12);
    }

    void monitorChoiceIsStoredAndSent()
    {
        Place(2, 13);
        // Option 0 is in group 1, so key 0 opens that group and a single key 5 reaches group 2.
        // Key 2 there is option 1 * 4 + 1 = 5.
        form()->Core()->SetSetting(&PanelSettings::Mon1Param, 0);
        form()->Panel()->SoftKeyPressed(0);
        form()->Panel()->SoftKeyPressed(5);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(2); // Iac
        QCOMPARE(form()->Core()->CurrentSettings().Mon1Param, 5);
        QCOMPARE(Shown(), Keys({"Vac_Y", "Iac_R", "Abs_Y", "Rel_Y", "More2.bmp"}));
        QCOMPARE(Sent(), QStringList {"FUNC:MON1 IAC;:FUNC:MON1?"});
    }

    // The same paging with two groups: options 0 to 3 in the first, 4 and 5 in the second.
    // CompOpen 4 therefore opens group 2 with key 1 marked, and key 5 switches between the two.
    void openTestPaging()
    {
        Place(5, 18);
        EditPanel(form())->CompOpen = 4; // 20 %
        form()->Panel()->SoftKeyPressed(0);
        QCOMPARE(Shown(), Keys({"20Per_R", "50Per_Y", "-", "-", "More2.bmp"}));
        form()->Panel()->SoftKeyPressed(5);
        QCOMPARE(Shown(), Keys({"Off_Y", "2Per_Y", "5Per_Y", "10Per_Y", "More1.bmp"}));
        form()->Panel()->SoftKeyPressed(5);
        QCOMPARE(Shown(), Keys({"20Per_R", "50Per_Y", "-", "-", "More2.bmp"}));
        f->sim->ClearLines();
        // Keys 3 and 4 are blank in group 2. They must not be taken for options 6 and 7, so
        // nothing is sent and the choice stays 4.
        form()->Panel()->SoftKeyPressed(3);
        form()->Panel()->SoftKeyPressed(4);
        QCOMPARE(Sent(), QStringList());
        QCOMPARE(form()->Panel()->State().CompOpen, 4);
    }

    void choosingTheFunctionInForceDoesNothing()
    {
        Place(5, 16);
        // Functions count from 1, so function 2 is key 2 of the first group, the key pressed
        // below.
        form()->Core()->SetSetting(&PanelSettings::MeasFunction, 2);
        // A value that could not survive the clearing a real change of function does on this page;
        // it is still there at the end if the press was ignored.
        EditPanel(form())->CompLimits[0][1] = 12345;
        form()->Panel()->SoftKeyPressed(0);
        f->sim->ClearLines();
        // Read after key 0 has drawn the function keys, since it is those that must stay as they
        // are.
        const QStringList before = Shown();
        form()->Panel()->SoftKeyPressed(2);
        QCOMPARE(Shown(), before);
        QCOMPARE(Sent(), QStringList());
        QCOMPARE(form()->Panel()->State().CompLimits[0][1], 12345);
    }

    // A new function makes the old limits meaningless on the bin pages, where they are cleared and
    // sent again. From MEAS SETUP the table is kept, and only the function and the zeroed nominal
    // go out.
    void aNewFunctionClearsTheLimitsOnlyOnTheBinPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("BIN SETUP") << 5 << 16 << true;
        QTest::newRow("BIN MEAS") << 4 << 1 << true;
        QTest::newRow("MEAS SETUP") << 2 << 1 << false;
    }
    void aNewFunctionClearsTheLimitsOnlyOnTheBinPages()
    {
        QFETCH(int, page);
        QFETCH(int, field);
        QFETCH(bool, cleared);
        Place(page, field);
        EditPanel(form())->CompLimits[0][1] = 12345;
        form()->Panel()->SoftKeyPressed(0);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(3); // Cp-Rp
        QCOMPARE(form()->Core()->CurrentSettings().MeasFunction, 3);
        QCOMPARE(Shown(), Keys({"Cs_Rs_Y", "Cs_D_Y", "Cp_Rp_R", "Cp_D_Y", "More1.bmp"}));
        QStringList lines {"FUNC Cp-Rp;:FUNC?", "COMP:TOL:NOM 0.00000;:COMP:TOL:NOM?"};
        if (cleared) // the cleared table goes out with the mode: bin 1 and the second row, twice each
            lines << "COMP:MODE ABS;:COMP:MODE?" << "COMP:TOL:BIN 1,0.00000p,0.00000p"
                  << "COMP:TOL:BIN 1,0.00000p,0.00000p" << "COMP:SLIM 0.00000,0.00000" << "COMP:SLIM 0.00000,0.00000";
        QCOMPARE(Sent(), lines);
        // Checks both ways in one line: the limit must be 0 where the row says cleared, and must
        // not be 0 where it does not.
        QCOMPARE(form()->Panel()->State().CompLimits[0][1] == 0, cleared);
        QCOMPARE(f->boxes.boxes.size(), size_t(0));
    }

    void choosingAFunctionSwitchesAutoLczOff()
    {
        Place(1, 1);
        form()->Core()->SetSetting(&PanelSettings::AutoLCZ, 1);
        form()->Panel()->SoftKeyPressed(0);
        f->sim->ClearLines();
        form()->Panel()->SoftKeyPressed(1); // Cs-Rs is in force; choose Cs-D
        form()->Panel()->SoftKeyPressed(2);
        // The list covers both presses. It has no "FUNC Cs-Rs", so choosing the function in force
        // does not send it again, and the automatic choice is switched off before the new function
        // goes out.
        QCOMPARE(Sent(), (QStringList {"FUNC:IMP:AUTO OFF;:FUNC:IMP:AUTO?", "FUNC Cs-D;:FUNC?",
                                       "COMP:TOL:NOM 0.00000;:COMP:TOL:NOM?"}));
        QCOMPARE(form()->Core()->CurrentSettings().AutoLCZ, 0);
    }
};

// Supplies main() with the application object widgets need and runs every slot with its rows. The
// moc include after it is required because a class with Q_OBJECT is defined in a .cpp.
QTEST_MAIN(SoftKeysTest)
#include "tst_softkeys.moc"
