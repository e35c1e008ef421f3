// A list run and a sweep run at the bench, through the controls an operator
// uses: open the port, power on, "List Setup" from MEAS DISPLAY's title, a
// table of three steps built in the grid, saved, emptied and opened again, run
// twice on "List Meas" and its result saved; back to the panel, "Sweep Graph",
// a five-point frequency sweep run, saved, drawn to a bitmap and compared with
// a second run; back to the panel and quit.
#include "sim/FormFixture.h"
#include "sweepgraph/SweepGraphView.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/Grid.h"
#include "platform/Pictures.h"
#include "platform/RadioGroup.h"
#include "platform/core/SerialLink.h"
#include "sweepgraph/SweepChart.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

namespace {
// The lines the instrument received since the last call, without polls.
QStringList Take(FormFixture& f)
{
    // SentAfterPump comes before the clearing, so lines still on their way belong to this call and
    // do not leak into the next one. Two calls in a row therefore split the traffic into separate
    // stages.
    const QStringList lines = SentAfterPump(*f.sim);
    f.sim->ClearLines();
    return lines;
}

// Opens the cell's editor as a double click does and returns it.
QWidget* OpenEditor(TLCRForm* w, int col, int row)
{
    // Rows here are grid rows, with the header as row 0, while the table model counts steps from
    // 0; hence row - 1 below. The editor is found as the widget that holds the focus, so the grid
    // must have the focus first and the window must be active.
    Ctl<StringGrid>(w, "ListSetupGrid")->setFocus();
    Ctl<StringGrid>(w, "ListSetupGrid")->SetCurrentCell(col, row);
    Ctl<StringGrid>(w, "ListSetupGrid")->edit(w->Core()->ListSetupTable()->index(row - 1, col));
    return QApplication::focusWidget();
}

// Returns false when the cell opens something other than a line edit, so a wrong column or a cell
// that cannot be edited fails the caller's QVERIFY and does not type into another widget.
bool TypeIntoCell(TLCRForm* w, int col, int row, const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(OpenEditor(w, col, row));
    if (!editor)
        return false;
    // Selecting all first makes the typed text replace the cell's old value; Return then commits
    // it and ends the edit.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// Picks an entry by its visible text. It returns false when the cell has no combo box or the box
// lacks that entry, so a changed list of choices shows up as a failed check.
bool Choose(TLCRForm* w, int col, int row, const QString& item)
{
    auto* box = qobject_cast<QComboBox*>(OpenEditor(w, col, row));
    if (!box)
        return false;
    const int index = box->findText(item);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand to make this count as the operator's pick.
    emit box->activated(index);
    return true;
}

// The operator's typing into a field: focused, its text replaced.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Reads the first `columns` cells of a grid row as displayed text. Data rows start at 1, below the
// header.
QStringList RowOf(const StringGrid* grid, int row, int columns)
{
    QStringList cells;
    for (int c = 0; c < columns; ++c)
        cells << grid->Cell(c, row);
    return cells;
}

// Does nothing when no button carries the text, so the caller has to check the group's ItemIndex
// afterwards.
void ClickRadio(RadioGroup* group, const QString& text)
{
    for (QRadioButton* b : group->findChildren<QRadioButton*>())
        if (b->text() == text)
            b->click();
}

void ClickTab(TLCRForm* w, QWidget* tab)
{
    // The click goes to the middle of the tab's rectangle on the tab bar, which takes the route of
    // a real mouse click and not that of setCurrentWidget.
    QTabBar* bar = w->LCRPag()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(w->LCRPag()->indexOf(tab)).center());
}

// The lines of a text file written with CR LF, split at the blanks.
QList<QStringList> Fields(const QString& path)
{
    QFile file(path);
    QList<QStringList> lines;
    // A file that cannot be opened gives an empty list. Callers must test for that, or for a
    // marker not found, before they index into the result.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray bytes = file.readAll();
    for (const QByteArray& line : bytes.split('\n')) {
        // "a\r\nb\r\n" splits into "a\r", "b\r" and "", and the last piece stops the loop. A line
        // ending in a bare LF stops it too, so such a file comes out short and fails the size
        // checks.
        if (!line.endsWith('\r'))
            break; // the empty text after the last line ending
        // Drops the CR and treats a run of blanks as one separator, so column padding does not
        // matter. A blank line becomes an empty list and still takes up an index.
        lines << QString::fromLatin1(line.chopped(1)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return lines;
}

// The index of the line that is `marker` alone, -1 when there is none.
qsizetype LineOf(const QList<QStringList>& lines, const QString& marker)
{
    // The line must consist of exactly one field, so a marker containing a blank would never
    // match, since the lines were split at blanks.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i] == QStringList {marker})
            return i;
    return -1;
}

// The wire lines of the runs.
const QStringList kEnterRunMode {"TRIG:SOUR BUS", "FUNC Cs-Rs", "FUNC:MON1 OFF", "FUNC:MON2 OFF",
                                 "FUNC:IMP:RANG:AUTO AUTO"};
// Each setting travels with its own query on one line, joined by ";:", and the bare TRIG closes
// the point.
const QStringList kFirstPoint {"FUNC Cs-Rs;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                               "FREQ 1.000k;:FREQ?", "LEV:VOLT 1.00;:VOLT?", "TRIG"};
// Step 1 is programmed whole in every loop, steps 2 and 3 send what differs from the step above.
const QStringList kListLoop = kFirstPoint
                              + QStringList {"FUNC Lp-Q;:FUNC?", "TRIG", "FUNC Cs-Rs;:FUNC?", "FREQ 10.00k;:FREQ?",
                                             "TRIG"};
// Only the frequency changes between points, so the first point takes six lines and the other four
// take two each: 14 lines with five triggers.
const QStringList kSweepRun = kFirstPoint
                              + QStringList {"FREQ 2.000k;:FREQ?", "TRIG", "FREQ 3.000k;:FREQ?", "TRIG",
                                             "FREQ 4.000k;:FREQ?", "TRIG", "FREQ 5.000k;:FREQ?", "TRIG"};
// The panel's saved settings, sent again on the way back from a tab.
const QStringList kBackToPanel {"FUNC Cs-D;:FUNC?", "COMP:TOL:NOM 10.0000p;:COMP:TOL:NOM?",
                                "FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?", "FREQ 1.000k;:FREQ?",
                                "LEV:VOLT 1.00;:VOLT?", "LEV:ALC 0;:LEV:ALC?",
                                "FUNC:IMP:RANG:AUTO AUTO;:FUNC:RANG:AUTO?", "APER SLOW;:APER:RATE?",
                                "TRIG:SOUR INT;:TRIG:SOUR?"};

// All three conditions must hold together before a wait ends, because the checks that follow
// compare the complete wire traffic and the buttons' final state.
bool RunEnded(TLCRForm* w) { return !w->Core()->Running() && w->Core()->Idle() && !w->Core()->Stepping(); }
} // namespace

// One long test whose sections build on each other: the steps made in the grid are what the list
// run measures, and the second sweep is compared with the first. The recorded wire lines and
// message boxes are emptied between sections, so each comparison covers one stage only. A section
// moved or left out changes what the later ones expect.
class EndToEndRunsTest : public QObject {
    Q_OBJECT

private slots:
    void aListRunAndASweepAtTheBench()
    {
        FormFixture f;
        TLCRForm* w = f.form.get();
        f.RecordWaits();
        w->show();
        w->activateWindow();
        // The cell editors are found through the application's focus widget, which is null while
        // no window is active, so nothing may be typed before this.
        QVERIFY(QTest::qWaitForWindowActive(w));

        // ---- On line through "Setting", the panel on ----
        w->Setting1()->trigger();
        QVERIFY(!Ctl<QWidget>(f, "ComPortPanel")->isHidden());
        Ctl<QComboBox>(f, "SetComPort")->setCurrentIndex(2);
        Ctl<RadioGroup>(f, "BaudRate")->SetItemIndex(4);
        Ctl<QPushButton>(f, "ComtOkBtn")->click();
        QVERIFY(w->Core()->LinkOnline());
        Ctl<BitmapKey>(w, "PowerBtn")->click();
        QVERIFY(w->Panel()->State().PowerOn);
        QVERIFY(FormFixture::PumpUntil([&] { return !Ctl<QLabel>(w, "MeasDispFunc1ValueSta")->text().isEmpty(); }, 3000));
        // Onto a field and back to the title, whose keys lead to the tabs.
        Ctl<BitmapKey>(w, "DownBtn")->click();
        QCOMPARE(w->Core()->CursorField(), 1);
        Ctl<BitmapKey>(w, "UpBtn")->click();
        QCOMPARE(w->Core()->CursorField(), 0);
        QCOMPARE(Picture(Ctl<PictureBox>(w, "View2Ima")), QStringLiteral("ViewListSetup.bmp"));
        // Drops the lines from connecting and powering on, so that the next Take holds just what
        // entering the tab sends.
        f.sim->ClearLines();

        // ---- "List Setup": three steps built in the grid ----
        Ctl<BitmapKey>(w, "View2Btn")->click();
        QCOMPARE(w->Core()->CurrentPage(), int(Page::ListSetup));
        QCOMPARE(w->LCRPag()->currentWidget(), w->ListSetupTab());
        QVERIFY(!w->Core()->Polling());
        QCOMPARE(Take(f), kEnterRunMode);

        Ctl<StringGrid>(w, "ListSetupGrid")->setFocus();
        // The Insert key adds one step to the empty table without asking; the box texts compared
        // further down hold no question for it.
        QTest::keyClick(Ctl<StringGrid>(w, "ListSetupGrid"), Qt::Key_Insert);
        QCOMPARE(w->Core()->ListSetupTable()->StepCount(), 1);
        // The answer has to be queued before the click, because the box is asked for while the
        // click is being handled. Two more steps make 1 + 2 = 3.
        f.boxes.Queue(true, QStringLiteral("2"));
        Ctl<QPushButton>(w, "ListSetupInsertBtn")->click();
        QCOMPARE(w->Core()->ListSetupTable()->StepCount(), 3);
        // Step 1 judged in nF, step 2 an inductor without limits, step 3 at 10 kHz above its upper limit.
        QVERIFY(Choose(w, StepCol::PrimaryUnit, 1, QStringLiteral("nF")));
        QVERIFY(TypeIntoCell(w, StepCol::PrimaryLow, 1, QStringLiteral("1")));
        QVERIFY(TypeIntoCell(w, StepCol::PrimaryHigh, 1, QStringLiteral("2")));
        QVERIFY(Choose(w, StepCol::Function, 2, QStringLiteral("Lp-Q")));
        QVERIFY(Choose(w, StepCol::LimitType, 2, QStringLiteral("OFF")));
        // The step's unit stays pF, so the limit of 999 typed below means 999 pF. The capacitor
        // reading of 1.23456 nF is 1234.56 pF and fails high, while step 1 passes with the same
        // reading between 1 and 2 nF.
        QVERIFY(TypeIntoCell(w, StepCol::Freq, 3, QStringLiteral("10")));
        QVERIFY(TypeIntoCell(w, StepCol::PrimaryHigh, 3, QStringLiteral("999")));
        // The expected rows hold all 18 columns as text, including values the program reformats:
        // the typed "10" becomes "10.00", "999" becomes "999.000" and the untouched lower limit of
        // step 3 reads "0.00000". The same list checks the table before saving and after
        // reopening, and later supplies the function names for the result file.
        const QList<QStringList> steps {
            {"1", "Cs-Rs", "Freq(kHz)", "1.000", "Level(V)", "1.00", "Primary", "SEQ", "", "nF", "1.00000", "2.00000",
             "", "", "", "", "OFF", "OFF"},
            {"2", "Lp-Q", "Freq(kHz)", "1.000", "Level(V)", "1.00", "OFF", "", "", "", "", "", "", "", "", "", "OFF",
             "OFF"},
            {"3", "Cs-Rs", "Freq(kHz)", "10.00", "Level(V)", "1.00", "Primary", "SEQ", "", "pF", "0.00000", "999.000",
             "", "", "", "", "OFF", "OFF"},
        };
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(RowOf(Ctl<StringGrid>(w, "ListSetupGrid"), r, 18), steps[r - 1]);
        QVERIFY(!w->Latch().IsSet());

        // Saved, emptied by "New", opened again.
        f.boxes.Queue(true, w->Folders().listSetup + QStringLiteral("/bench"));
        Ctl<QPushButton>(w, "ListSetupSaveBtn")->click();
        const QString setupFile = w->Folders().listSetup + QStringLiteral("/bench_ListSetup.txt");
        QVERIFY(QFile::exists(setupFile));
        Ctl<QPushButton>(w, "ListSetupNewBtn")->click();
        QVERIFY(w->Core()->ListSetupTable()->IsEmpty());
        QCOMPARE(Ctl<StringGrid>(w, "ListSetupGrid")->Cell(StepCol::Function, 1), QString());
        f.boxes.Queue(true, setupFile);
        Ctl<QPushButton>(w, "ListSetupOpenBtn")->click();
        QCOMPARE(w->Core()->ListSetupTable()->StepCount(), 3);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(RowOf(Ctl<StringGrid>(w, "ListSetupGrid"), r, 18), steps[r - 1]);
        QCOMPARE(f.boxes.Texts(), (QStringList {"Please key in Step", "Save List Setup Data",
                                                "Open List Setup Procedure Data"}));
        f.boxes.Clear();
        // Editing, saving, emptying and reopening a list must send nothing to the instrument. This
        // also leaves the record empty for the run.
        QCOMPARE(Take(f), QStringList());

        // ---- "List Meas" by its tab: two loops ----
        ClickTab(w, w->ListMeasTab());
        QCOMPARE(w->LCRPag()->currentWidget(), w->ListMeasTab());
        QCOMPARE(w->Core()->CurrentPage(), int(Page::ListMeas));
        TypeInto(Ctl<QLineEdit>(w, "MeasListSetupLoopEdit"), QStringLiteral("2"));
        QCOMPARE(Ctl<QLineEdit>(w, "MeasListSetupLoopEdit")->text(), QStringLiteral("2"));
        Ctl<QPushButton>(w, "ListMeasStartBtn")->click();
        QVERIFY(w->Core()->Running());
        QVERIFY(!Ctl<QPushButton>(w, "ListMeasStartBtn")->isEnabled());
        QVERIFY(Ctl<QPushButton>(w, "ListMeasTerminateBtn")->isEnabled());
        // Start returns while the run is still going on, so the test pumps events until it ends,
        // for at most five seconds.
        QVERIFY(FormFixture::PumpUntil([&] { return RunEnded(w); }, 5000));
        // "OK": Start again, Terminate not, and no polling.
        QVERIFY(Ctl<QPushButton>(w, "ListMeasStartBtn")->isEnabled());
        QVERIFY(!Ctl<QPushButton>(w, "ListMeasTerminateBtn")->isEnabled());
        QVERIFY(Ctl<QPushButton>(w, "MeasDispBtn")->isEnabled()
                && Ctl<QPushButton>(w, "ListMeasResultSaveBtn")->isEnabled());
        QVERIFY(!w->Core()->Polling());
        QCOMPARE(Take(f), kListLoop + kListLoop);
        // Two loops of three steps make six records, and the header is the seventh row.
        QCOMPARE(MeasGrid(w)->RowCount(), 7);
        const QStringList cap {"Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V", " 1.23456 nF", " 0.00235  ohm", "", ""};
        const QStringList ind {"Lp-Q", "OFF", "OFF", "1.000 kHz", "1.00 V", " 2.20000 mH", " 15.0000   ", "", ""};
        QStringList cap10k = cap;
        // Index 3 is the frequency, the only cell in which the readings of steps 1 and 3 differ.
        // Loop and step numbers are put in front later, which makes it column 5 of the grid.
        cap10k[3] = QStringLiteral("10.00 kHz");
        for (int loop = 1; loop <= 2; ++loop) {
            // Rows above this loop's block: 0 for loop 1 and 3 for loop 2, so loop 2 fills grid
            // rows 4 to 6.
            const int row = 3 * (loop - 1);
            const QString l = QString::number(loop);
            QCOMPARE(RowOf(MeasGrid(w), row + 1, 12), QStringList {l} + QStringList {"1"} + cap + QStringList {"PASS"});
            QCOMPARE(RowOf(MeasGrid(w), row + 2, 12), QStringList {l} + QStringList {"2"} + ind + QStringList {""});
            QCOMPARE(RowOf(MeasGrid(w), row + 3, 12), QStringList {l} + QStringList {"3"} + cap10k + QStringList {"P-H"});
        }
        QCOMPARE(MeasGrid(w)->SelectionColour(), QColor(0, 255, 255));
        // The selection has followed the run down to the last record, 2 * 3 = 6.
        QCOMPARE(MeasGrid(w)->CurrentRow(), 6);
        // The verdict over the limit explains itself under the mouse.
        const QPoint at = MeasGrid(w)->visualRect(w->Core()->ListMeasTable()->index(2, 11)).center();
        // The tooltip event is sent straight to the viewport, so the test does not depend on the
        // hover delay or on where the real pointer is.
        QHelpEvent help(QEvent::ToolTip, at, MeasGrid(w)->viewport()->mapToGlobal(at));
        QVERIFY(QCoreApplication::sendEvent(MeasGrid(w)->viewport(), &help));
        QCOMPARE(QToolTip::text(), QStringLiteral("Primary Upper Over !"));
        QToolTip::hideText();
        QCOMPARE(f.boxes.Texts(), QStringList());

        // The result file: named after the kind, the list and six result lines.
        f.boxes.Queue(true, w->Folders().listMeasResult + QStringLiteral("/bench"));
        Ctl<QPushButton>(w, "ListMeasResultSaveBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList {"Save List Meas Result Data"});
        f.boxes.Clear();
        const QString resultFile = w->Folders().listMeasResult + QStringLiteral("/bench_ListMeasResult.txt");
        const QList<QStringList> result = Fields(resultFile);
        QVERIFY(!result.isEmpty());
        // The name is compared as a single field of a line split at blanks, so this holds only
        // while the folder's path contains none.
        QCOMPARE(result[2], QStringList {"File_Name:" + QDir::toNativeSeparators(resultFile)});
        const qsizetype setup = LineOf(result, QStringLiteral("**********List_Setup**********"));
        const qsizetype run = LineOf(result, QStringLiteral("**********List_Meas_Result**********"));
        QVERIFY(setup > 0);
        // With the set-up marker at line i, its column heading is i + 1, the three steps are i + 2
        // to i + 4, and the result marker follows at i + 5.
        QCOMPARE(run, setup + 2 + 3);
        QCOMPARE(result[setup + 2].mid(0, 4), (QStringList {"1", "Cs-Rs", "Freq(kHz)", "1.000"}));
        QCOMPARE(result[run + 1],
                 (QStringList {"Record_No", "Loop", "Step", "Function", "Mon(1)", "Mon(2)", "Freq(kHz)", "Level",
                               "Unit", "Primary", "Unit", "Second", "Unit", "Monitor(1)", "Unit", "Monitor(2)",
                               "Unit", "CMP(P/S)"}));
        // Indexed by step. Step 2 has no limits and so no verdict; the file writes "(null)" for
        // the empty cell, which keeps the line at 18 fields once it is split at blanks.
        const char* verdicts[] = {"PASS", "(null)", "P-H"};
        const char* freqs[] = {"1.000", "1.000", "10.00"};
        const char* primaries[] = {"1.23456", "2.20000", "1.23456"};
        const char* units[] = {"nF", "mH", "nF"};
        for (int n = 1; n <= 6; ++n) {
            const QStringList& line = result[run + 1 + n];
            // Records run on across the loops while steps start again: record 4 gives s = 0, loop
            // 3 / 3 + 1 = 2 and step 1.
            const int s = (n - 1) % 3;
            QCOMPARE(line.size(), 18);
            QCOMPARE(line[0], QString::number(n));
            QCOMPARE(line[1], QString::number((n - 1) / 3 + 1));
            QCOMPARE(line[2], QString::number(s + 1));
            QCOMPARE(line[3], steps[s][StepCol::Function]);
            QCOMPARE(line[6], QString::fromLatin1(freqs[s]));
            // Fields 7 to 10 are level, its unit, primary value and its unit.
            QCOMPARE(line.mid(7, 4), (QStringList {"1.00", "V", primaries[s], units[s]}));
            QCOMPARE(line[17], QString::fromLatin1(verdicts[s]));
        }
        // From the marker at `run` come the marker itself, the heading, six records and the END
        // line, nine lines in all, so nothing extra may be written.
        QCOMPARE(result.size(), run + 9);
        QCOMPARE(result.last(), QStringList {"**********END**********"});

        // ---- Back to the panel: its settings go out again and its display reads again ----
        f.sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+4.70000e-09,+1.20000e-03,+0.00000e+00,+0.00000e+00"));
        Ctl<QPushButton>(w, "MeasDispBtn")->click();
        QCOMPARE(w->Core()->CurrentPage(), int(Page::MeasDisplay));
        QCOMPARE(w->LCRPag()->currentIndex(), 0);
        QVERIFY(Ctl<QWidget>(w, "MeasDispPan")->isVisibleTo(w->MainPanel()));
        QCOMPARE(Take(f), kBackToPanel);
        QVERIFY(w->Core()->Polling());
        QVERIFY(FormFixture::PumpUntil([&] { return Ctl<QLabel>(w, "MeasDispFunc1ValueSta")->text() == QStringLiteral(" 4.70000"); },
                                       3000));
        // Puts the capacitor reading back for the sweep, whose rows expect 1.23456 nF and 0.00235
        // ohm, the second value being 2.34567e-03 rounded to five decimals.
        f.sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+1.23456e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"));
        f.sim->ClearLines();
        QCOMPARE(w->Core()->CursorField(), 0);
        QCOMPARE(Picture(Ctl<PictureBox>(w, "View4Ima")), QStringLiteral("ViewSweepGraph.bmp"));

        // ---- "Sweep Graph": five frequency points ----
        Ctl<BitmapKey>(w, "View4Btn")->click();
        QCOMPARE(w->Core()->CurrentPage(), int(Page::SweepGraph));
        QCOMPARE(w->LCRPag()->currentWidget(), w->SweepGraphTab());
        QVERIFY(!w->Core()->Polling());
        QCOMPARE(Take(f), kEnterRunMode);
        Ctl<QPushButton>(w, "SweepParaBtn")->click();
        QVERIFY(!Ctl<QWidget>(w, "SweepGraphParaPanel")->isHidden());
        // The type is not chosen by the test; it relies on the first entry, a frequency sweep,
        // being selected already.
        QCOMPARE(Ctl<RadioGroup>(w, "SweepGraphTypeGroup")->ItemIndex(), 0);
        // From 1 to 5 kHz in five points gives four intervals of (5 - 1) / 4 = 1 kHz, hence 1.000,
        // 2.000 and so on up to 5.000.
        TypeInto(Ctl<QLineEdit>(w, "SweepGraphStartEdit"), QStringLiteral("1"));
        TypeInto(Ctl<QLineEdit>(w, "SweepGraphEndEdit"), QStringLiteral("5"));
        TypeInto(Ctl<QLineEdit>(w, "SweepGraphPointEdit"), QStringLiteral("5"));
        Ctl<QPushButton>(w, "SweepGraphOkBtn")->click();
        QVERIFY(Ctl<QWidget>(w, "SweepGraphParaPanel")->isHidden());
        // The OK button already lays out the rows for the run to come: five points and the header.
        QCOMPARE(Ctl<StringGrid>(w, "SweepResultGrid")->RowCount(), 6);
        Ctl<QPushButton>(w, "SweepGraphStartBtn")->click();
        QVERIFY(w->Core()->Running());
        QVERIFY(!Ctl<QPushButton>(w, "SweepGraphStartBtn")->isEnabled() &&
            Ctl<QPushButton>(w, "SweepGraphTerminateBtn")->isEnabled());
        QVERIFY(FormFixture::PumpUntil([&] { return RunEnded(w); }, 5000));
        QVERIFY(Ctl<QPushButton>(w, "SweepGraphStartBtn")->isEnabled() &&
            !Ctl<QPushButton>(w, "SweepGraphTerminateBtn")->isEnabled());
        QCOMPARE(Take(f), kSweepRun);
        const QStringList sweepFreqs {"1.000", "2.000", "3.000", "4.000", "5.000"};
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(RowOf(Ctl<StringGrid>(w, "SweepResultGrid"), p, 8),
                     (QStringList {QString::number(p), "Cs-Rs", sweepFreqs[p - 1], "1.00", " 1.23456 nF",
                                   " 0.00235  ohm", "", ""}));
        // The first run fills series 0 to 3 with five points each, including the two for the
        // monitors that are off. Series 4 to 7 stay empty until a run is compared.
        for (int s = 0; s < 8; ++s)
            QCOMPARE(w->SweepView()->Chart()->PointCount(s), s < 4 ? 5 : 0);
        QCOMPARE(f.boxes.Texts(), QStringList());

        // Its result file and the chart as a bitmap.
        f.boxes.Queue(true, w->Folders().sweepGraphResult + QStringLiteral("/bench"));
        Ctl<QPushButton>(w, "SweepGraphSaveBtn")->click();
        const QList<QStringList> sweep = Fields(w->Folders().sweepGraphResult + QStringLiteral("/bench_SweepGraphResult.txt"));
        const qsizetype points = LineOf(sweep, QStringLiteral("**********Sweep_Graph_Result**********"));
        // Also catches a file that could not be read, since LineOf then returns -1.
        QVERIFY(points > 0);
        QCOMPARE(sweep[points + 1],
                 (QStringList {"Step", "Function", "Freq(kHz)", "Level(V)", "Primary", "Unit", "Second", "Unit",
                               "Monitor(1)_OFF", "Unit", "Monitor(2)_OFF", "Unit"}));
        // Both monitors are off, so their values and units are written as four "(null)" fields.
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(sweep[points + 1 + p], (QStringList {QString::number(p), "Cs-Rs", sweepFreqs[p - 1], "1.00",
                                                          "1.23456", "nF", "0.00235", "ohm", "(null)", "(null)",
                                                          "(null)", "(null)"}));
        // The marker, the heading, five points and the END line make eight lines from `points` on.
        QCOMPARE(sweep.size(), points + 8);
        QCOMPARE(sweep.last(), QStringList {"**********END**********"});
        f.boxes.Queue(true, w->Folders().sweepGraphResult + QStringLiteral("/chart"));
        Ctl<QPushButton>(w, "SweepGraphSaveGraphBtn")->click();
        const QImage chart(w->Folders().sweepGraphResult + QStringLiteral("/chart.bmp"));
        QVERIFY(!chart.isNull());
        // The bitmap is the chart at its size on screen, so the expected size is read from the
        // view and not fixed here.
        QCOMPARE(chart.size(), Ctl<QChartView>(w, "SweepGraphChart")->size());
        QCOMPARE(f.boxes.Texts(), (QStringList {"Save Sweep Graph Result Data", "Save Sweep Graph *.bmp"}));
        f.boxes.Clear();

        // "Compare", and a second run below the first.
        Ctl<QPushButton>(w, "GraphParaBtn")->click();
        ClickRadio(Ctl<RadioGroup>(w, "SetSweepGraphCompare"), QStringLiteral("Compare"));
        QCOMPARE(Ctl<RadioGroup>(w, "SetSweepGraphCompare")->ItemIndex(), 0);
        Ctl<QPushButton>(w, "SweepGraphOkBtn")->click();
        QVERIFY(Ctl<QWidget>(w, "SweepGraphParaPanel")->isHidden());
        // The second run needs a different primary value, 2 nF, or its rows and curves could not
        // be told from those of the first.
        f.sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+2.00000e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"));
        // Changing the graph parameters is a matter of display and must send nothing.
        QCOMPARE(Take(f), QStringList());
        Ctl<QPushButton>(w, "SweepGraphStartBtn")->click();
        QVERIFY(FormFixture::PumpUntil([&] { return RunEnded(w); }, 5000));
        QCOMPARE(Take(f), kSweepRun);
        QVERIFY(w->Core()->Sweep().CompareStored());
        // The header and two runs of five points: the second run is appended and does not replace
        // the first.
        QCOMPARE(Ctl<StringGrid>(w, "SweepResultGrid")->RowCount(), 11);
        for (int p = 1; p <= 5; ++p) {
            QCOMPARE(Ctl<StringGrid>(w, "SweepResultGrid")->Cell(4, p), QStringLiteral(" 1.23456 nF"));
            // Point numbers run on, so the second run is numbered 6 to 10, while its frequencies
            // start at 1.000 again.
            QCOMPARE(RowOf(Ctl<StringGrid>(w, "SweepResultGrid"), 5 + p, 8),
                     (QStringList {QString::number(5 + p), "Cs-Rs", sweepFreqs[p - 1], "1.00", " 2.00000 nF",
                                   " 0.00235  ohm", "", ""}));
        }
        for (int s = 0; s < 8; ++s)
            QCOMPARE(w->SweepView()->Chart()->PointCount(s), 5);
        // Series 4 is the compared run's primary curve, plotted in the displayed unit, so
        // 2.00000e-09 gives 2.0.
        QCOMPARE(w->SweepView()->Chart()->HighestY(4), 2.0);
        QCOMPARE(f.boxes.Texts(), QStringList());

        // ---- Back to the panel, then quit ----
        Ctl<QPushButton>(w, "SweepGraphMeasDispBtn")->click();
        QCOMPARE(w->Core()->CurrentPage(), int(Page::MeasDisplay));
        QCOMPARE(Take(f), kBackToPanel);
        QVERIFY(w->Core()->Polling());
        // QWidget::close returns true only if the close event was accepted, which shows that the
        // quit question did not hold the window open.
        QVERIFY(w->close());
        QCOMPARE(Take(f), (QStringList {"DISP:PAGE MEAS", "SYST:KEYLOCK OFF"}));
        QCOMPARE(f.boxes.Texts(), QStringList {"Sure to quit ?"});
        QVERIFY(!w->Core()->LCRCom()->Active());
    }
};

QTEST_MAIN(EndToEndRunsTest)
#include "tst_endtoendruns.moc"
