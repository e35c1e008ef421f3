// The "List Setup" tab through its window: the grid's own editing (Insert on
// an empty table, Delete of the only step, the 1001st step, Enter past the last
// cell), a refused cell and its error shown again, a list choice reformatting a
// row and opening the step nominal dialog, "Add Step", "Copy Step", "Set
// Sweep", and pictures of the tab and its pop-up panels.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/ScreenCheck.h"

#include "listtest/ListSetupState.h"
#include "listtest/core/StepTable.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// The tab shown, the window active, a 300 kHz model identified.
void OpenTab(FormFixture& f)
{
    // Firmware version and serial number are passed back as they were, so the model name is the
    // one field that changes. The range messages expected below name 300 kHz as the upper
    // frequency, so they rest on this identity.
    f->Core()->SetIdentity({QStringLiteral("KRT-3190"), f->Core()->FWVersion(), f->Core()->SerialNo()});
    f->SetTabShown(f->ListSetupTab(), true);
    f->LCRPag()->setCurrentWidget(f->ListSetupTab());
    // The window has to be active before the grid takes focus: QApplication::focusWidget() and
    // hasFocus(), on which the editor helpers and several tests depend, report nothing useful for
    // an inactive window.
    f->show();
    f->activateWindow();
    // QVERIFY returns from the function it stands in, so a failure here ends OpenTab and is
    // recorded, while the calling test carries on.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    Ctl<StringGrid>(f, "ListSetupGrid")->setFocus();
}

// Reads one grid row as 18 texts, so that a whole step can be compared at once. Grid rows count
// from the heading at 0, so step n is row n; the model under the grid has no heading row and holds
// the same step at n - 1.
QStringList RowOf(const TLCRForm* w, int row)
{
    QStringList cells;
    for (int c = 0; c < 18; ++c)
        cells << Ctl<StringGrid>(w, "ListSetupGrid")->Cell(c, row);
    return cells;
}

// The cells a new step is expected to hold, in column order from 0. The tests address them by
// index: 1 the function, 3 the frequency, 5 the level, 6 the limit choice, 9 the limits' unit, 10
// and 11 the primary limits, 16 and 17 the two monitors. A changed default or a moved column must
// be followed here and in those indexes.
const QStringList kDefaultStep {"1", "Cs-Rs", "Freq(kHz)", "1.000", "Level(V)", "1.00", "Primary", "SEQ", "", "pF",
                                "0.00000", "0.00000", "", "", "", "", "OFF", "OFF"};

// Takes the row by value, so replacing the number in column 0 leaves kDefaultStep itself
// unchanged.
QStringList Numbered(QStringList row, int step)
{
    row[0] = QString::number(step);
    return row;
}

// Sends the key to the grid widget itself, whichever widget has the focus. It therefore exercises
// the grid's own key handling and not that of an open cell editor.
void Key(TLCRForm* w, Qt::Key key) { QTest::keyClick(Ctl<StringGrid>(w, "ListSetupGrid"), key); }

// Opens the cell's editor as a double click would, and returns it.
QWidget* OpenEditor(TLCRForm* w, int col, int row)
{
    // SetCurrentCell takes column then row, with the heading counted; index() takes model row then
    // column, without it. Cell (3, 1) is thus index(0, 3).
    Ctl<StringGrid>(w, "ListSetupGrid")->setFocus();
    Ctl<StringGrid>(w, "ListSetupGrid")->SetCurrentCell(col, row);
    Ctl<StringGrid>(w, "ListSetupGrid")->edit(w->Core()->ListSetupTable()->index(row - 1, col));
    // An opened editor takes the focus, which is how it is found. For a cell that may not be
    // edited the focus stays where it was, so the callers' casts give null and their QVERIFY stops
    // them.
    return QApplication::focusWidget();
}

// Types into the cell's editor and ends with Enter.
void TypeIntoCell(TLCRForm* w, int col, int row, const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(OpenEditor(w, col, row));
    QVERIFY(editor);
    // With the old text selected, the first typed key replaces it; otherwise the typed text would
    // be added to the number already in the cell.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Chooses an item of the cell's list editor, as the operator does.
void Choose(TLCRForm* w, int col, int row, const QString& item)
{
    auto* box = qobject_cast<QComboBox*>(OpenEditor(w, col, row));
    QVERIFY(box);
    // findText gives -1 for an item the list does not offer, so a misspelt or withdrawn item fails
    // here and does not clear the box.
    const int index = box->findText(item);
    QVERIFY(index >= 0);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the signal is emitted by hand. It goes out even when the index was already the
    // current one, which lets a test choose the item already shown.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// True when all eight controls are enabled. A false result says that at least one is disabled, not
// that all are, so a test that cares about a particular button has to ask it directly. isEnabled()
// is also false for a control whose parent is disabled.
bool TabControlsEnabled(const TLCRForm* w)
{
    bool all = true;
    for (QWidget* c : std::initializer_list<QWidget*> {Ctl<QGroupBox>(w, "ListSetupGroup"), Ctl<QPushButton>(w, "ListSetupOpenBtn"), Ctl<QPushButton>(w, "ListSetupSaveBtn"),
                                                       Ctl<QPushButton>(w, "ListSetupNewBtn"), Ctl<QPushButton>(w, "SetSweepBtn"), Ctl<QPushButton>(w, "ListSetupInsertBtn"),
                                                       Ctl<QPushButton>(w, "ListSetupCopyBtn"), Ctl<QPushButton>(w, "ListSetupMeasDispBtn")})
        all = all && c->isEnabled();
    return all;
}

// Builds steps 1 to count straight in the table, without keys or dialogs, so no message box is
// recorded and the cursor logic is not involved. It expects the empty table of a fresh fixture and
// a count of at least 1.
void FillSteps(TLCRForm* w, int count)
{
    // Step 1 comes from InsertGridRow; the other count - 1 rows are added in one go from row 2 and
    // then given their defaults by the loop. With a count of 1 nothing is added and the loop does
    // not run.
    w->Core()->ListSetupTable()->InsertGridRow(1);
    w->Core()->ListSetupTable()->InsertSteps(2, count - 1);
    for (int r = 2; r <= count; ++r)
        w->Core()->ListSetupTable()->WriteDefaultStep(r);
    // Comes last so that column 0 is numbered over the finished table; the tests compare rows such
    // as step 500 including that number.
    w->Core()->ListSetupTable()->Renumber();
}

// Empty when the environment variable is not set, which turns the saving of pictures off.
QString ShotDir() { return qEnvironmentVariable("TAVRION_SCREENSHOT_DIR"); }
// Saves a picture of the widget as a PNG, or does nothing and reports success when no directory is
// given. The pixel checks in pictures() therefore run either way, while a failed save fails the
// test when a directory was asked for.
bool Keep(QWidget* widget, const QString& name)
{
    const QString dir = ShotDir();
    return dir.isEmpty() || widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

// QtTest runs each private slot as a test, and a slot with a matching _data slot once per row of
// it. The tests share no state: each builds its own FormFixture, with its own window, table and
// record of message boxes in f.boxes, so they can run alone or in another order.
class ListSetupTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test. QImage and QPixmap saving does not create
    // directories, so the target has to exist before Keep() runs.
    void initTestCase()
    {
        if (!ShotDir().isEmpty())
            QDir().mkpath(ShotDir());
    }

    // An empty table still has one blank row, which is why index(0, 1) can be asked for its flags
    // before anything is inserted. Insert fills that row and does not add a second one: one step,
    // and two grid rows with the heading.
    void insertOnEmptyTable()
    {
        FormFixture f;
        OpenTab(f);
        // Empty: nothing may be edited.
        QVERIFY(!(f->Core()->ListSetupTable()->flags(f->Core()->ListSetupTable()->index(0, 1)) & Qt::ItemIsEditable));
        Key(f.form.get(), Qt::Key_Insert);
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 1);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->RowCount(), 2);
        QCOMPARE(RowOf(f.form.get(), 1), kDefaultStep);
        QVERIFY(f->Core()->ListSetupTable()->flags(f->Core()->ListSetupTable()->index(0, 1)) & Qt::ItemIsEditable);
        // No message box may appear on the way; a key that asks or warns would leave an entry
        // here.
        QVERIFY(f.boxes.boxes.empty());
    }

    // The nominal and its unit are kept in arrays beside the cells, indexed by step number, so
    // inserting a row has to move them as well. Here step 1 becomes step 2 and takes 12345 and
    // unit 2 along, and the new step 1 starts at 0.
    void insertAboveMovesNominal()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 1);
        f->Core()->ListSetupTable()->StepNominal[1] = 12345;
        f->Core()->ListSetupTable()->StepNomUnit[1] = 2;
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(1, 1);
        Key(f.form.get(), Qt::Key_Insert);
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 2);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[2], 12345);
        QCOMPARE(f->Core()->ListSetupTable()->StepNomUnit[2], 2);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[1], 0);
    }

    // Deleting the last remaining step blanks its row and keeps it, so StepCount() is still 1 and
    // the grid still has two rows. IsEmpty() is what tells this state from a table with one real
    // step.
    void deleteOnlyStepEmptiesIt()
    {
        FormFixture f;
        OpenTab(f);
        Key(f.form.get(), Qt::Key_Insert);
        // The cursor starts in column 3 so that its return to column 0 can be seen.
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(3, 1);
        Key(f.form.get(), Qt::Key_Delete);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->RowCount(), 2);
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 1);
        QVERIFY(f->Core()->ListSetupTable()->IsEmpty());
        QCOMPARE(RowOf(f.form.get(), 1), QStringList(QList<QString>(18)));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentCol(), 0);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentRow(), 1);
    }

    // Deletion closes the gap in the nominals too. With step 3 removed from five, 40000 moves from
    // slot 4 to 3 and 50000 from 5 to 4, and slot 5, now beyond the last step, is cleared so that
    // a later step 5 does not inherit it.
    void deleteMiddleStep()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 5);
        f->Core()->ListSetupTable()->StepNominal[4] = 40000;
        f->Core()->ListSetupTable()->StepNominal[5] = 50000;
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(2, 3);
        Key(f.form.get(), Qt::Key_Delete);
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 4);
        // The old step 5 now stands in row 4 and must have been renumbered.
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(0, 4), QStringLiteral("4"));
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[3], 40000);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[4], 50000);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[5], 0);
    }

    // The full table holds 1000 steps, so Insert must be refused before anything moves: not the
    // rows, not the numbers and not the nominals.
    void step1001Refused()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 1000);
        // A mark in the last slot. An insert at row 500 that shifted the nominals before checking
        // the count would overwrite it with the 0 of slot 999.
        f->Core()->ListSetupTable()->StepNominal[1000] = 777;
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(1, 500);
        Key(f.form.get(), Qt::Key_Insert);
        QCOMPARE(f.boxes.Texts(), QStringList {" 1 <= Step <= 1000 !"});
        QCOMPARE(f.boxes.boxes[0].caption, QStringLiteral("Warning"));
        // 1000 steps and the heading.
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->RowCount(), 1001);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[1000], 777);
        QCOMPARE(RowOf(f.form.get(), 500), Numbered(kDefaultStep, 500));
    }

    // Enter walks to the right along a row. From column 16 it reaches 17, the last one, without
    // adding anything; a second Enter there, on the last step, appends a default step 2 and puts
    // the cursor at its start.
    void enterPastLastCellAppends()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 1);
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(16, 1);
        Key(f.form.get(), Qt::Key_Return);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentCol(), 17);
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 1);
        Key(f.form.get(), Qt::Key_Return);
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 2);
        QCOMPARE(RowOf(f.form.get(), 2), Numbered(kDefaultStep, 2));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentRow(), 2);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentCol(), 0);
    }

    // Each row gives a column, the text typed into step 1 and the text the cell must show
    // afterwards.
    void editedNumberRewritten_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The number of decimals falls as the frequency grows: 1.000, 12.00 and 100.0 in these
        // tests.
        QTest::newRow("frequency 100 shows one decimal") << 3 << "100" << "100.0";
        // The decimals are chosen from the typed value and not from the rounded one: 9.9996 is
        // below 10, so it gets three decimals and becomes 10.000 and not 10.00.
        QTest::newRow("frequency 9.9996 rounds to 10.000") << 3 << "9.9996" << "10.000";
        // 20.004 is above the 20 V limit as typed but equals it once rounded to two decimals, and
        // it is accepted.
        QTest::newRow("level 20.004 is 20.00") << 5 << "20.004" << "20.00";
        // 999.99 lies just inside the open limit of 1000 pF and is written with three decimals.
        QTest::newRow("primary pF 999.99") << 10 << "999.99" << "999.990";
        QTest::newRow("emptied limit is 0") << 11 << "" << "0.00000";
    }

    void editedNumberRewritten()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 2);
        // A limit is 0.00000 by default, so an emptied cell could not be told from an untouched
        // one. For that row a 1 is written first, and the expected 0.00000 can then come from the
        // emptying alone.
        TypeIntoCell(f.form.get(), col, 1, typed.isEmpty() ? QStringLiteral("1") : typed);
        if (typed.isEmpty()) {
            // Backspace in the editor, then a move to another cell.
            auto* editor = qobject_cast<QLineEdit*>(OpenEditor(f.form.get(), col, 1));
            QVERIFY(editor);
            // One Backspace clears the whole text because the view opens a line edit with its
            // contents selected. Were a single character removed, 1.0000 would remain and the cell
            // would not become 0.
            QTest::keyClick(editor, Qt::Key_Backspace);
            // The edit is ended by a move and not by Enter, so this row also covers the check made
            // when the current cell changes. It needs the second step as a target.
            Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(col, 2);
        }
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(col, 1), written);
        QVERIFY(f.boxes.boxes.empty());
        QVERIFY(!f->Latch().IsSet());
    }

    // Follows a refused value through its whole life: 500 kHz is over the limit, the cell is
    // blanked and stays current, and the latch is set. While it is set, certain buttons do nothing
    // and moving away repeats the message; a valid value clears it and everything works again.
    void refusedCellShownAgain()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 2);
        TypeIntoCell(f.form.get(), 3, 1, QStringLiteral("500"));
        const QString error = QStringLiteral("Step1 ''Freq_Level'' over  range! 0.01 kHz <= Freq_Value <= 300 kHz !");
        QCOMPARE(f.boxes.Texts(), QStringList {error});
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, 1), QString());
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentCol(), 3);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentRow(), 1);
        QVERIFY(f->Latch().IsSet());
        // The latch blocks the buttons it names.
        Ctl<QPushButton>(f, "ListSetupNewBtn")->click();
        Ctl<QPushButton>(f, "ListSetupInsertBtn")->click();
        Ctl<QPushButton>(f, "SetSweepBtn")->click();
        // The step count shows that neither New nor Insert acted. A prompt from Insert would also
        // turn up in the box texts compared further down.
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 2);
        QVERIFY(Ctl<QWidget>(f, "ListSweepPan")->isHidden());
        // A move to another cell without a new edit shows the error again.
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(5, 2);
        // The second entry comes from the move to (5, 2), which was undone: the cursor is back at
        // (3, 1).
        QCOMPARE(f.boxes.Texts(), (QStringList {error, error}));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentCol(), 3);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentRow(), 1);
        // A valid value typed into the refused cell drops the error.
        TypeIntoCell(f.form.get(), 3, 1, QStringLiteral("250"));
        QVERIFY(!f->Latch().IsSet());
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, 1), QStringLiteral("250.0"));
        // Still the two earlier boxes, so neither the accepted value nor the next move raised a
        // third. QCOMPARE needs both sides of one type, hence the size_t.
        QCOMPARE(f.boxes.boxes.size(), size_t(2));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(5, 2);
        QCOMPARE(f.boxes.boxes.size(), size_t(2));
        // The same button that was blocked above now empties the table, which shows that the latch
        // was what held it back.
        Ctl<QPushButton>(f, "ListSetupNewBtn")->click();
        QVERIFY(f->Core()->ListSetupTable()->IsEmpty());
    }

    // A refused cell left by a mouse click is the one selected and current, as
    // after Enter; so is the cell of a pending error shown again by a click.
    void refusedCellLeftByAClickIsSelectedAlone_data()
    {
        // The two rows differ in when the refusal happens: false leaves the bad text in an open
        // editor for the click to end, true has it refused by Enter first, so that the click meets
        // an error already pending.
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("typed, then a click on another cell") << false;
        QTest::newRow("refused by Enter, then shown again by a click") << true;
    }
    void refusedCellLeftByAClickIsSelectedAlone()
    {
        QFETCH(bool, byEnter);
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 3);
        StringGrid* grid = Ctl<StringGrid>(f, "ListSetupGrid");
        // The click goes to the viewport, because that is the widget an item view takes mouse
        // events from and the one whose coordinates visualRect() uses. The rectangle has to be
        // valid, or the click would land on no cell.
        const auto click = [grid](int col, int row) {
            const QRect cell = grid->visualRect(grid->Table()->index(row - 1, col));
            QVERIFY(cell.isValid());
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        };
        // Checks selection and current cell together. They are separate in Qt: moving the current
        // index back could leave the clicked cell selected, or both cells.
        const auto selectedAlone = [grid](int col, int row) {
            const QModelIndex cell = grid->Table()->index(row - 1, col);
            return grid->selectionModel()->selectedIndexes() == QModelIndexList {cell}
                && grid->currentIndex() == cell;
        };
        const QString error = QStringLiteral("Step1 ''Freq_Level'' over  range! 0.01 kHz <= Freq_Value <= 300 kHz !");
        // Grows by one entry for each time the message is expected, so every comparison also
        // proves that it came exactly once.
        QStringList shown;
        if (byEnter) {
            TypeIntoCell(f.form.get(), 3, 1, QStringLiteral("0.004"));
            shown << error;
            QCOMPARE(f.boxes.Texts(), shown);
            QVERIFY(selectedAlone(3, 1));
        } else {
            auto* editor = qobject_cast<QLineEdit*>(OpenEditor(f.form.get(), 3, 1));
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("0.004"));
        }
        // In both cases the click adds one message, giving one in all for the open editor and two
        // after Enter. 0.004 is below the lower limit of 0.01 kHz.
        click(5, 2);
        shown << error;
        QCOMPARE(f.boxes.Texts(), shown);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, 1), QString());
        QVERIFY(selectedAlone(3, 1));
        QVERIFY(Ctl<StringGrid>(f, "ListSetupGrid")->hasFocus());
        QVERIFY(f->Latch().IsSet());

        // Each further click shows the error again and comes back to the cell.
        for (const QPoint cell : {QPoint(10, 3), QPoint(11, 2)}) {
            click(cell.x(), cell.y());
            shown << error;
            QCOMPARE(f.boxes.Texts(), shown);
            QVERIFY(selectedAlone(3, 1));
            QVERIFY(Ctl<StringGrid>(f, "ListSetupGrid")->hasFocus());
        }
        // So does a move that extends the selection by keys.
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        shown << error;
        QCOMPARE(f.boxes.Texts(), shown);
        QVERIFY(selectedAlone(3, 1));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, 1), QString());

        // A click that starts no check keeps its own selection.
        TypeIntoCell(f.form.get(), 3, 1, QStringLiteral("12"));
        QVERIFY(!f->Latch().IsSet());
        click(5, 3);
        QCOMPARE(f.boxes.Texts(), shown);
        QVERIFY(selectedAlone(5, 3));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, 1), QStringLiteral("12.00"));
    }

    // The key that opens the editor is not lost but becomes its first character: 5 is typed into
    // the grid, 0.5x into the editor, and the text is 50.5. The x is dropped by the editor, and
    // Enter writes 50.50 and moves one column on.
    void typingIntoTheGridOpensTheEditor()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 2);
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(3, 1);
        QTest::keyClicks(Ctl<StringGrid>(f, "ListSetupGrid"), QStringLiteral("5"));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("0.5x"));
        QCOMPARE(editor->text(), QStringLiteral("50.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, 1), QStringLiteral("50.50"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentCol(), 4);
        // A cell that may not be edited opens nothing.
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(2, 1);
        QTest::keyClicks(Ctl<StringGrid>(f, "ListSetupGrid"), QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), Ctl<StringGrid>(f, "ListSetupGrid"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(2, 1), QStringLiteral("Freq(kHz)"));
    }

    // A value is checked when the focus goes to a widget outside the grid, not just on Enter or a
    // move between cells. 25 is over the 20 V limit, so the cell is blanked, the latch is set and
    // the grid takes the focus back.
    void leavingTheGridChecksTheCell()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 1);
        auto* editor = qobject_cast<QLineEdit*>(OpenEditor(f.form.get(), 5, 1));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("25"));
        Ctl<QWidget>(f, "LCRPanel")->setFocus();
        QCOMPARE(f.boxes.Texts(),
                 QStringList {"Step1 ''Level(V)_Value'' over  range! 0.01 V <= Level(V)_Value <= 20 V !"});
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(5, 1), QString());
        QVERIFY(Ctl<StringGrid>(f, "ListSetupGrid")->hasFocus());
        QVERIFY(f->Latch().IsSet());
    }

    // The editor lets a minus sign through in any place, so 1-2 can be typed although it is no
    // number. It is answered with the ordinary range message. Had the sign been dropped, the text
    // would be 12 and be accepted.
    void textThatIsNoNumberRefused()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 1);
        TypeIntoCell(f.form.get(), 10, 1, QStringLiteral("1-2"));
        QCOMPARE(f.boxes.Texts(),
                 QStringList {"Step1 ''Primary Lower'' over  range! -1000 pF < Primary Lower < 1000 pF !"});
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(10, 1), QString());
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(10, 0), QString());
        QVERIFY(f->Latch().IsSet());
    }

    // Choosing DCR rewrites the row for that function: the frequency and level cells, titles
    // included, are emptied, the unit becomes ohm with its leading space, the limits return to
    // zero and the stored nominal is cleared. No dialog opens for this column.
    void functionChoiceReformatsRow()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 1);
        f->Core()->ListSetupTable()->StepNominal[1] = 5000;
        // Columns 1 and 16 use the same kind of list editor; here the choice affects the whole row
        // and not just its own cell.
        Choose(f.form.get(), 1, 1, QStringLiteral("DCR"));
        QCOMPARE(RowOf(f.form.get(), 1),
                 (QStringList {"1", "DCR", "", "", "", "", "Primary", "SEQ", "", " ohm", "0.00000", "0.00000", "", "",
                               "", "", "OFF", "OFF"}));
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[1], 0);
        QVERIFY(Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        // The focus left the grid.
        QVERIFY(!Ctl<StringGrid>(f, "ListSetupGrid")->hasFocus());
        QVERIFY(!Ctl<StringGrid>(f, "ListSetupGrid")->isAncestorOf(QApplication::focusWidget()));
        // Choosing the item the cell already shows changes nothing.
        f->Core()->ListSetupTable()->SetCell(10, 1, QStringLiteral("5.00000"));
        Choose(f.form.get(), 1, 1, QStringLiteral("DCR"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(10, 1), QStringLiteral("5.00000"));
        // A DCR row offers no level or monitor editing.
        QVERIFY(!(f->Core()->ListSetupTable()->flags(f->Core()->ListSetupTable()->index(0, 16)) & Qt::ItemIsEditable));
    }

    // Choosing ABS or REL for a monitor asks for the step's nominal. The dialog names the step it
    // belongs to, offers the units of that step's function and keeps the tab's controls disabled
    // until it is closed by OK or Cancel.
    void monitorAbsOpensNominalDialog()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 2);
        Choose(f.form.get(), 16, 2, QStringLiteral("ABS"));
        QVERIFY(!Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        QCOMPARE(Ctl<QLabel>(f, "ListSetupNomSetpLab")->text(), QStringLiteral("2 :"));
        QCOMPARE(Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->text(), QStringLiteral("0.00000"));
        QCOMPARE(Ctl<QComboBox>(f, "ListSetupStepNomUnitBox")->currentText(), QStringLiteral("pF"));
        QCOMPARE(Ctl<QComboBox>(f, "ListSetupStepNomUnitBox")->count(), 4);
        QVERIFY(!TabControlsEnabled(f.form.get()));
        // Asked for by itself, because the check above is met as soon as any one control is
        // disabled.
        QVERIFY(!Ctl<QPushButton>(f, "ListSetupMeasDispBtn")->isEnabled());

        // Out of range: refused, the dialog stays.
        Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->setText(QStringLiteral("1000"));
        Ctl<QPushButton>(f, "ListSetupStepNomOkBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList {" ''Nominal'' over  range! , -1000 pF <  Nominal  < 1000 pF !"});
        QVERIFY(!Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        QVERIFY(!f->Latch().IsSet());

        Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->setText(QStringLiteral("0.5"));
        Ctl<QComboBox>(f, "ListSetupStepNomUnitBox")->setCurrentIndex(1);
        Ctl<QPushButton>(f, "ListSetupStepNomOkBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        QVERIFY(TabControlsEnabled(f.form.get()));
        // The nominal is stored as an integer, 10000 times the number in the field: 0.5 gives
        // 5000. The unit is stored apart as its index in the list, here 1 for nF, and is not
        // worked into the number.
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[2], 5000);
        QCOMPARE(f->Core()->ListSetupTable()->StepNomUnit[2], 1);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(16, 2), QStringLiteral("ABS"));

        // Opened again it shows the stored nominal; Cancel keeps it.
        Choose(f.form.get(), 17, 2, QStringLiteral("REL"));
        QCOMPARE(Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->text(), QStringLiteral("0.50000"));
        QCOMPARE(Ctl<QComboBox>(f, "ListSetupStepNomUnitBox")->currentText(), QStringLiteral("nF"));
        Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->setText(QStringLiteral("7"));
        // The 7 in the field is discarded and the stored 5000 stays.
        Ctl<QPushButton>(f, "ListSetupStepNomCancelBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[2], 5000);
        QVERIFY(TabControlsEnabled(f.form.get()));
    }

    // The nominal of a step is edited by picking its monitor's ABS or REL again.
    void rechoosingAbsOrRelOpensTheDialogAgain_data()
    {
        // Both monitor columns with both choices, since each of the four combinations has to
        // reopen the dialog.
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("monitor");
        QTest::newRow("Mon1 ABS") << 16 << "ABS";
        QTest::newRow("Mon1 REL") << 16 << "REL";
        QTest::newRow("Mon2 ABS") << 17 << "ABS";
        QTest::newRow("Mon2 REL") << 17 << "REL";
    }
    // In most columns picking the shown item again changes nothing, but in a monitor column it is
    // the way back to the nominal. The test stores 0.5 nF, picks the same item again, changes the
    // number to 2, and then checks that the limit choice in column 6 does not react in this way.
    void rechoosingAbsOrRelOpensTheDialogAgain()
    {
        QFETCH(int, col);
        QFETCH(QString, monitor);
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 2);
        Choose(f.form.get(), col, 2, monitor);
        QVERIFY(!Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->setText(QStringLiteral("0.5"));
        Ctl<QComboBox>(f, "ListSetupStepNomUnitBox")->setCurrentIndex(1);
        Ctl<QPushButton>(f, "ListSetupStepNomOkBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(col, 2), monitor);

        // The list opens on the item the cell shows; Enter in it picks that item again.
        auto* box = qobject_cast<QComboBox*>(OpenEditor(f.form.get(), col, 2));
        QVERIFY(box);
        QCOMPARE(box->currentText(), monitor);
        box->showPopup();
        // The popup is a window of its own and has to be on screen before it is sent a key.
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        QTest::keyClick(box->view(), Qt::Key_Return);
        QVERIFY(!Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        QCOMPARE(Ctl<QLabel>(f, "ListSetupNomSetpLab")->text(), QStringLiteral("2 :"));
        QCOMPARE(Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->text(), QStringLiteral("0.50000"));
        QCOMPARE(Ctl<QComboBox>(f, "ListSetupStepNomUnitBox")->currentText(), QStringLiteral("nF"));
        QVERIFY(!TabControlsEnabled(f.form.get()));
        Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->setText(QStringLiteral("2"));
        Ctl<QPushButton>(f, "ListSetupStepNomOkBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "SetNominalPan")->isHidden());
        // The unit was not touched, so it is still nF with index 1, and 2 is stored as 20000.
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[2], 20000);
        QCOMPARE(f->Core()->ListSetupTable()->StepNomUnit[2], 1);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(col, 2), monitor);
        QVERIFY(f.boxes.boxes.empty());

        // Another column's shown item is still no choice: the limit stays.
        f->Core()->ListSetupTable()->SetCell(10, 2, QStringLiteral("5.00000"));
        box = qobject_cast<QComboBox*>(OpenEditor(f.form.get(), 6, 2));
        QVERIFY(box);
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        QTest::keyClick(box->view(), Qt::Key_Return);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(10, 2), QStringLiteral("5.00000"));
        QVERIFY(Ctl<QWidget>(f, "SetNominalPan")->isHidden());
    }

    // The letter and the comma are dropped, so -1a,2.5 becomes -12.5. Backspace is not taken
    // either: the expected text still ends in 5 after it.
    void nominalKeyFilter()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 1);
        Choose(f.form.get(), 16, 1, QStringLiteral("REL"));
        Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->setFocus();
        Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->clear();
        QTest::keyClicks(Ctl<QLineEdit>(f, "ListSetupStepNomEdit"), QStringLiteral("-1a,2.5"));
        QTest::keyClick(Ctl<QLineEdit>(f, "ListSetupStepNomEdit"), Qt::Key_Backspace);
        QCOMPARE(Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->text(), QStringLiteral("-12.5"));
        // Enter checks and rewrites it.
        QTest::keyClick(Ctl<QLineEdit>(f, "ListSetupStepNomEdit"), Qt::Key_Return);
        // Six significant digits are written: two before the point leave four decimals.
        QCOMPARE(Ctl<QLineEdit>(f, "ListSetupStepNomEdit")->text(), QStringLiteral("-12.5000"));
    }

    // The answers are queued before the click because the dialogs run inside it, and they are used
    // up in order: 0 is refused, two warnings are confirmed, then the question comes again and
    // gets 25. The order of the queue must match the order of the boxes.
    void addStepsThroughButton()
    {
        FormFixture f;
        OpenTab(f);
        f.boxes.Queue(true, QStringLiteral("0"));
        f.boxes.Queue(true); // the two warnings
        f.boxes.Queue(true);
        f.boxes.Queue(true, QStringLiteral("25"));
        Ctl<QPushButton>(f, "ListSetupInsertBtn")->click();
        QCOMPARE(f.boxes.Texts(), (QStringList {"Please key in Step", "Wrong 1 <= key in step <=100 !",
                                                " 1 <= Step Count <= 1000 ", "Please key in Step"}));
        QCOMPARE(f.boxes.boxes[0].caption, QStringLiteral("Add Step"));
        // 25 and not 26: the blank row of the empty table is used for the first of the new steps.
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 25);
        QCOMPARE(RowOf(f.form.get(), 25), Numbered(kDefaultStep, 25));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentRow(), 1);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->CurrentCol(), 0);
        // F2 adds too; an empty answer changes nothing.
        f.boxes.Clear();
        // Confirmed, but with an empty text. That ends the question without a warning, unlike the
        // 0 above.
        f.boxes.Queue(true, QString());
        Key(f.form.get(), Qt::Key_F2);
        QCOMPARE(f.boxes.Texts(), QStringList {"Please key in Step"});
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 25);
    }

    // Copies steps 2 to 3 behind step 5. The copies become steps 6 and 7 and the old step 6 moves
    // to 8, which makes eight steps in all.
    void copyStepsThroughButton()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 6);
        // Step 3 gets a function, a monitor setting and a nominal unlike the defaults, and step 6
        // a nominal, so that the copied step and the moved one can each be recognised afterwards.
        f->Core()->ListSetupTable()->SetCell(1, 3, QStringLiteral("Ls-Q"));
        f->Core()->ListSetupTable()->SetCell(16, 3, QStringLiteral("ABS"));
        f->Core()->ListSetupTable()->StepNominal[3] = 30000;
        f->Core()->ListSetupTable()->StepNominal[6] = 60000;
        Ctl<QPushButton>(f, "ListSetupCopyBtn")->click();
        QVERIFY(!Ctl<QWidget>(f, "CopyStepPanel")->isHidden());
        QVERIFY(!TabControlsEnabled(f.form.get()));

        // A start behind the end is refused with one message, and the dialog stays open for a
        // correction.
        Ctl<QLineEdit>(f, "CopyStart")->setText(QStringLiteral("4"));
        Ctl<QLineEdit>(f, "CopyEnd")->setText(QStringLiteral("2"));
        Ctl<QPushButton>(f, "CopyOkBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList {"Illegal start step number !"});
        QVERIFY(!Ctl<QWidget>(f, "CopyStepPanel")->isHidden());

        Ctl<QLineEdit>(f, "CopyStart")->setText(QStringLiteral("2"));
        Ctl<QLineEdit>(f, "CopyEnd")->setText(QStringLiteral("3"));
        Ctl<QLineEdit>(f, "CopyDes")->setText(QStringLiteral("5"));
        // Item 1 places the copies after the destination step, as the result shows: step 5 keeps
        // its place.
        Ctl<RadioGroup>(f, "CopyDesType")->SetItemIndex(1);
        Ctl<QPushButton>(f, "CopyOkBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "CopyStepPanel")->isHidden());
        QVERIFY(TabControlsEnabled(f.form.get()));
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 8);
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(1, 7), QStringLiteral("Ls-Q"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(0, 7), QStringLiteral("7"));
        // The nominal has to follow in both ways: 30000 is copied from step 3 to 7, and 60000 is
        // moved from step 6 to 8.
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[7], 30000);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[8], 60000);
    }

    // On an empty table the button does not open the copy dialog while F3 does. The two ways are
    // expected to differ, so joining their handlers would change what this test holds fixed.
    // Cancel enables the tab's controls again.
    void copyDialogOnEmptyTable()
    {
        FormFixture f;
        OpenTab(f);
        Ctl<QPushButton>(f, "ListSetupCopyBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "CopyStepPanel")->isHidden());
        Key(f.form.get(), Qt::Key_F3);
        QVERIFY(!Ctl<QWidget>(f, "CopyStepPanel")->isHidden());
        Ctl<QPushButton>(f, "CopyCancelBtn")->click();
        QVERIFY(Ctl<QWidget>(f, "CopyStepPanel")->isHidden());
        QVERIFY(TabControlsEnabled(f.form.get()));
    }

    // With an empty table there is no step to choose as destination, so that field is read-only
    // and the sweep takes the place of the blank row.
    void setSweepGeneratesSteps()
    {
        FormFixture f;
        OpenTab(f);
        Ctl<QPushButton>(f, "SetSweepBtn")->click();
        QVERIFY(!Ctl<QWidget>(f, "ListSweepPan")->isHidden());
        QVERIFY(Ctl<QLineEdit>(f, "SweepDesEdit")->isReadOnly());
        QVERIFY(!TabControlsEnabled(f.form.get()));
        // The points include both ends: from 1 to 5 kHz in 5 points the spacing is (5 - 1) / (5 -
        // 1) = 1 kHz.
        Ctl<QLineEdit>(f, "SweepStartEdit")->setText(QStringLiteral("1"));
        Ctl<QLineEdit>(f, "SweepEndEdit")->setText(QStringLiteral("5"));
        Ctl<QLineEdit>(f, "SweepPointEdit")->setText(QStringLiteral("5"));
        Ctl<QPushButton>(f, "SweepOkBtn")->click();
        QVERIFY(f.boxes.boxes.empty());
        QVERIFY(Ctl<QWidget>(f, "ListSweepPan")->isHidden());
        QVERIFY(TabControlsEnabled(f.form.get()));
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 5);
        QStringList freqs;
        for (int r = 1; r <= 5; ++r)
            freqs << Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, r);
        QCOMPARE(freqs, (QStringList {"1.000", "2.000", "3.000", "4.000", "5.000"}));
        // Unlike a default step, a generated one has its limits OFF here, and columns 7 to 15 are
        // empty.
        QCOMPARE(RowOf(f.form.get(), 1),
                 (QStringList {"1", "Cs-Rs", "Freq(kHz)", "1.000", "Level(V)", "1.00", "OFF", "", "", "", "", "", "",
                               "", "", "", "OFF", "OFF"}));
    }

    // One long run through the sweep dialog: a refused start, the switch to a level sweep, a check
    // by Enter, the limit on the number of steps, the nominal inputs, and at last a sweep inserted
    // among ten existing steps. The later parts rely on fields set by the earlier ones.
    void setSweepChecksFields()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 10);
        Ctl<QPushButton>(f, "SetSweepBtn")->click();
        QVERIFY(!Ctl<QLineEdit>(f, "SweepDesEdit")->isReadOnly());
        // Start and End are both over 300 kHz, but one message is expected: checking stops at the
        // first bad field.
        Ctl<QLineEdit>(f, "SweepStartEdit")->setText(QStringLiteral("350"));
        Ctl<QLineEdit>(f, "SweepEndEdit")->setText(QStringLiteral("400"));
        Ctl<QPushButton>(f, "SweepOkBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList {" ''Start'' over  range! 0.01 kHz <= Start <= 300 kHz !"});
        QVERIFY(!Ctl<QWidget>(f, "ListSweepPan")->isHidden());
        QVERIFY(!f->Latch().IsSet());
        // A level sweep; the Point rule counts the existing steps.
        Ctl<RadioGroup>(f, "SweepTypeGroup")->SetItemIndex(1);
        QCOMPARE(Ctl<QLineEdit>(f, "SweepStartEdit")->text(), QStringLiteral("0.01"));
        QCOMPARE(Ctl<QLineEdit>(f, "SweepEndEdit")->text(), QStringLiteral("2"));
        QVERIFY(Ctl<QLineEdit>(f, "SweepFreqEdit")->isEnabled());
        QVERIFY(!Ctl<QLineEdit>(f, "SweepLevelEdit")->isEnabled());
        // Enter checks a field without touching the latch.
        f.boxes.Clear();
        Ctl<QLineEdit>(f, "SweepEndEdit")->setFocus();
        Ctl<QLineEdit>(f, "SweepEndEdit")->setText(QStringLiteral("3"));
        QTest::keyClick(Ctl<QLineEdit>(f, "SweepEndEdit"), Qt::Key_Return);
        QCOMPARE(f.boxes.Texts(), QStringList {" ''End'' over  range! 0.01 V <= End <= 2 V !"});
        QVERIFY(!f->Latch().IsSet());
        Ctl<QLineEdit>(f, "SweepEndEdit")->setText(QStringLiteral("2"));
        Ctl<QComboBox>(f, "SweepLevelTypeBox")->setCurrentIndex(1);
        // As in Choose(), the signal must be sent by hand. The change back to item 0 sends none,
        // so the level field is not refilled and is set to 1.00 explicitly.
        emit Ctl<QComboBox>(f, "SweepLevelTypeBox")->activated(1);
        QCOMPARE(Ctl<QLineEdit>(f, "SweepLevelEdit")->text(), QStringLiteral("0.1"));
        Ctl<QComboBox>(f, "SweepLevelTypeBox")->setCurrentIndex(0);
        Ctl<QLineEdit>(f, "SweepLevelEdit")->setText(QStringLiteral("1.00"));
        // The ten existing steps all stay, so 991 + 10 = 1001 is one too many.
        Ctl<QLineEdit>(f, "SweepPointEdit")->setText(QStringLiteral("991"));
        f.boxes.Clear();
        Ctl<QPushButton>(f, "SweepOkBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList {"1 <= ''ListSstup'' Step Count <= 1000 !"});
        // Monitors at ABS bring the nominal inputs with the function's units.
        Ctl<QLineEdit>(f, "SweepPointEdit")->setText(QStringLiteral("3"));
        Ctl<QComboBox>(f, "SweepFunBox")->setCurrentIndex(Ctl<QComboBox>(f, "SweepFunBox")->findText(QStringLiteral("Ls-Q")));
        // Monitor item 6 shows the nominal field and its unit list. The units follow the function,
        // which is why Ls-Q is chosen first and H is expected among them.
        Ctl<QComboBox>(f, "SweepMon1Box")->setCurrentIndex(6);
        emit Ctl<QComboBox>(f, "SweepMon1Box")->activated(6);
        QVERIFY(!Ctl<QLineEdit>(f, "SweepNomEdit")->isHidden());
        QCOMPARE(Ctl<QComboBox>(f, "SweepNomUnitBox")->itemText(2), QStringLiteral(" H"));
        QCOMPARE(Ctl<QPushButton>(f, "SweepOkBtn")->pos(), QPoint(348, 328));
        Ctl<QLineEdit>(f, "SweepDesEdit")->setText(QStringLiteral("3"));
        Ctl<QLineEdit>(f, "SweepNomEdit")->setText(QStringLiteral("2.5"));
        f.boxes.Clear();
        // Cancel adds no steps and raises no message, yet the nominal field is rewritten from 2.5
        // to 2.50000.
        Ctl<QPushButton>(f, "SweepCancelBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList());
        QVERIFY(Ctl<QWidget>(f, "ListSweepPan")->isHidden());
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 10);
        QCOMPARE(Ctl<QLineEdit>(f, "SweepNomEdit")->text(), QStringLiteral("2.50000"));
        // The dialog keeps its fields from the last time, so OK alone generates the sweep entered
        // before Cancel.
        Ctl<QPushButton>(f, "SetSweepBtn")->click();
        Ctl<QPushButton>(f, "SweepOkBtn")->click();
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 13);
        // Three points from destination 3 become steps 3 to 5, with the ends 0.01 V and 2 V in the
        // first and last of them. The old step 3 is pushed to row 6 and renumbered.
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(5, 3), QStringLiteral("0.01"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(5, 5), QStringLiteral("2.00"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(1, 4), QStringLiteral("Ls-Q"));
        // 2.5 times 10000, the same scale as the nominal dialog uses.
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[4], 25000);
        QCOMPARE(RowOf(f.form.get(), 6), Numbered(kDefaultStep, 6));
    }

    // Step 1 without a number counts as empty: its row is replaced, the nine
    // steps below it stay, and the Point check counts them as the generator does.
    void setSweepCountsTheStepsThatStay()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 10);
        // Removing the number in column 0 is enough to make the table count as empty, although the
        // rest of the row and nine more steps are there. The destination is read-only as on a
        // blank table.
        f->Core()->ListSetupTable()->SetCell(0, 1, QString());
        Ctl<QPushButton>(f, "SetSweepBtn")->click();
        QVERIFY(Ctl<QLineEdit>(f, "SweepDesEdit")->isReadOnly());
        Ctl<QLineEdit>(f, "SweepStartEdit")->setText(QStringLiteral("1"));
        Ctl<QLineEdit>(f, "SweepEndEdit")->setText(QStringLiteral("5"));
        // 992 new steps and the 9 that stay make 1001, so this is refused and the table keeps its
        // ten rows and the heading.
        Ctl<QLineEdit>(f, "SweepPointEdit")->setText(QStringLiteral("992"));
        Ctl<QPushButton>(f, "SweepOkBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList {"1 <= ''ListSstup'' Step Count <= 1000 !"});
        QVERIFY(!Ctl<QWidget>(f, "ListSweepPan")->isHidden());
        QCOMPARE(f->Core()->ListSetupTable()->RowCount(), 11);
        f.boxes.Clear();
        // 991 + 9 = 1000 just fits. In setSweepChecksFields() the same 991 is refused, because
        // there step 1 stays as well.
        Ctl<QLineEdit>(f, "SweepPointEdit")->setText(QStringLiteral("991"));
        Ctl<QPushButton>(f, "SweepOkBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList());
        QVERIFY(Ctl<QWidget>(f, "ListSweepPan")->isHidden());
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 1000);
        // The last of the 991 points carries the end frequency, and the nine old steps follow it
        // up to number 1000.
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(3, 991), QStringLiteral("5.000"));
        QCOMPARE(Ctl<StringGrid>(f, "ListSetupGrid")->Cell(0, 1000), QStringLiteral("1000"));
    }

    // Checks colours in one picture of the tab, then takes the window in five states: the plain
    // tab, the nominal, copy and sweep panels, and the sweep panel with its nominal inputs.
    void pictures()
    {
        FormFixture f;
        OpenTab(f);
        FillSteps(f.form.get(), 12);
        // Step 2 gets a full set of secondary limits so that the picture shows a row with those
        // columns filled.
        f->Core()->ListSetupTable()->SetCell(6, 2, QStringLiteral("Both"));
        f->Core()->ListSetupTable()->SetCell(13, 2, QStringLiteral(" ohm"));
        f->Core()->ListSetupTable()->SetCell(14, 2, QStringLiteral("0.00000"));
        f->Core()->ListSetupTable()->SetCell(15, 2, QStringLiteral("100.000"));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCurrentCell(3, 2);
        // Gives the event loop time to repaint before the tab is grabbed.
        QTest::qWait(20);
        const QImage tab = f->ListSetupTab()->grab().toImage();
        // Black cells, the header's green, and red limit texts.
        const QPoint cell = Ctl<StringGrid>(f, "ListSetupGrid")->viewport()->mapTo(f->ListSetupTab(), QPoint(5, 60));
        QCOMPARE(tab.pixelColor(cell), QColor(Qt::black));
        const QPoint header = Ctl<StringGrid>(f, "ListSetupGrid")->horizontalHeader()->mapTo(f->ListSetupTab(), QPoint(3, 3));
        QCOMPARE(tab.pixelColor(header), QColor(192, 220, 192));
        // Letters have smoothed edges and no fixed pixel to test, so a field of 60 by 60 pixels at
        // the start of column 10 is searched for one strongly red pixel.
        bool red = false;
        const int x0 = Ctl<StringGrid>(f, "ListSetupGrid")->viewport()
                           ->mapTo(f->ListSetupTab(), QPoint(Ctl<StringGrid>(f, "ListSetupGrid")->columnViewportPosition(10), 0))
                           .x();
        for (int y = cell.y(); y < cell.y() + 60 && !red; ++y)
            for (int x = x0; x < x0 + 60 && !red; ++x)
                red = tab.pixelColor(x, y).red() > 200 && tab.pixelColor(x, y).green() < 60;
        QVERIFY(red);
        // The panel black round the table and the buttons, "Main View " aqua, the frame's caption white.
        const auto at = [&](QWidget* w, QPoint p) { return tab.pixelColor(w->mapTo(f->ListSetupTab(), p)); };
        QCOMPARE(at(f->ListSetupPan(), QPoint(850, 530)), QColor(Qt::black));
        QCOMPARE(at(f->ListSetupPan(), QPoint(4, 300)), QColor(Qt::black));
        QCOMPARE(at(Ctl<QPushButton>(f, "ListSetupMeasDispBtn"), QPoint(6, 6)), QColor(0, 255, 255));
        // The caption is searched in the same way, within the first 80 by 16 pixels of the frame.
        bool white = false;
        for (int y = 0; y < 16 && !white; ++y)
            for (int x = 0; x < 80 && !white; ++x)
                white = at(Ctl<QGroupBox>(f, "ListSetupGroup"), QPoint(x, y)) == QColor(Qt::white);
        QVERIFY(white);
        VERIFY_WHOLE(f.form.get());
        QVERIFY(Keep(f.form.get(), QStringLiteral("list-setup")));
        Choose(f.form.get(), 16, 3, QStringLiteral("ABS"));
        VERIFY_WHOLE(f.form.get());
        QVERIFY(Keep(f.form.get(), QStringLiteral("list-setup-nominal")));
        // Each panel is closed before the next button is clicked: the tab's buttons are disabled
        // while a panel is open, and click() does nothing on a disabled button.
        Ctl<QPushButton>(f, "ListSetupStepNomCancelBtn")->click();
        Ctl<QPushButton>(f, "ListSetupCopyBtn")->click();
        VERIFY_WHOLE(f.form.get());
        QVERIFY(Keep(f.form.get(), QStringLiteral("list-setup-copy")));
        Ctl<QPushButton>(f, "CopyCancelBtn")->click();
        Ctl<QPushButton>(f, "SetSweepBtn")->click();
        VERIFY_WHOLE(f.form.get());
        QVERIFY(Keep(f.form.get(), QStringLiteral("list-setup-sweep")));
        // Item 7 of the second monitor's list brings the nominal inputs as well, and again the
        // signal has to be sent by hand.
        Ctl<QComboBox>(f, "SweepMon2Box")->setCurrentIndex(7);
        emit Ctl<QComboBox>(f, "SweepMon2Box")->activated(7);
        VERIFY_WHOLE(f.form.get());
        QVERIFY(Keep(f.form.get(), QStringLiteral("list-setup-sweep-nominal")));
    }
};

// QTEST_MAIN supplies main() with the QApplication that the widgets need. The moc include after it
// belongs here because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(ListSetupTest)
#include "tst_listsetup.moc"
