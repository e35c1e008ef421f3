// The real file dialogs (the widget ones, not the scripted seam), typed into
// as the operator does: the dialog itself asks nothing about the name, so
// that every save asks the program's own question once, about the file it
// writes, and a missing list set-up file reaches the program's own warning.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/SampleListRun.h"

#include "platform/Dialogs.h"
#include "sim/FileBytes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// Built from the path under which this source was compiled, so the data folder must still be there
// when the test runs.
const QString kData = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/");

// Types `name` into every file dialog that opens and presses its Save or Open
// button; answers every box the dialog shows of its own and keeps its text.
// A dialog still open after that has refused the name and is cancelled, so
// that nothing waits.
class Operator : public QObject {
public:
    // A filter on the application sees the events of all objects in the main thread, so dialogs
    // are caught without knowing who opens them. It works from here until the destructor removes
    // it.
    explicit Operator(const QString& name) : name_(name) { qApp->installEventFilter(this); }
    ~Operator() override { qApp->removeEventFilter(this); }
    QStringList dialogBoxes;
    int fileDialogs = 0;
    int refused = 0; // dialogs that stayed open after their button was pressed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            ++fileDialogs;
            // The Show event arrives while the dialog is still being opened, so the typing is
            // queued and runs in the dialog's own event loop. The QPointer turns null if the
            // dialog is gone by then.
            QMetaObject::invokeMethod(
                this, [this, d = QPointer<QFileDialog>(dialog)] { Type(d); }, Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // The text is noted while the box is being shown, and the answer is queued like the
            // typing above, so that the box is up before a button is pressed.
            dialogBoxes << box->text();
            QMetaObject::invokeMethod(this, [b = QPointer<QMessageBox>(box)] { Answer(b); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Type(QPointer<QFileDialog> dialog)
    {
        if (!dialog)
            return;
        // These are the object names Qt gives the parts of its own widget dialog. A native dialog
        // has no such children, and then nothing would be typed.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* accept = nullptr;
        if (buttons)
            for (QAbstractButton* b : buttons->buttons())
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    accept = qobject_cast<QPushButton*>(b);
        // If either part was not found, nothing is pressed, and the dialog is cancelled below and
        // counted as refused.
        if (edit && accept) {
            QTest::keyClicks(edit, name_);
            accept->click();
        }
        // The click may have closed or even destroyed the dialog, so the pointer is tested again.
        // A dialog left open would block the button click that opened it.
        if (dialog && dialog->isVisible()) {
            ++refused;
            dialog->reject();
        }
    }
    static void Answer(QPointer<QMessageBox> box)
    {
        if (!box)
            return;
        // A question with a Yes button, such as one about overwriting, is agreed to; a plain
        // notice is just closed.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            box->accept();
    }
    QString name_;
};

// The program's own boxes through the seam; the file dialogs open for real.
class ProgramBoxes {
public:
    // The answerer holds a pointer to this object, so the object must outlive its installation;
    // the destructor puts an empty answerer in its place. File requests are passed on to the real
    // dialog, and the text of the others is recorded and given a default Answer.
    ProgramBoxes()
    {
        Dialogs::SetAnswerer([this](const Dialogs::Request& r) {
            Dialogs::Answer a;
            if (r.kind == Dialogs::Kind::SaveFile || r.kind == Dialogs::Kind::OpenFile)
                a.showReal = true;
            else
                texts << r.text;
            return a;
        });
    }
    ~ProgramBoxes() { Dialogs::SetAnswerer({}); }
    QStringList texts;
};

// Chooses the folder by the start of the button's name. Whatever matches neither prefix gets the
// sweep folder, which serves both sweep buttons.
QString FolderOf(TLCRForm* w, const QString& button)
{
    if (button.startsWith(QLatin1String("ListSetup")))
        return w->Folders().listSetup;
    if (button.startsWith(QLatin1String("ListMeas")))
        return w->Folders().listMeasResult;
    return w->Folders().sweepGraphResult;
}
} // namespace

// Both tests are table-driven and work alike: prepare the folder, install the recorder for the
// program's boxes and the typing operator, then click. The click returns only once the dialog is
// finished, so both helpers must exist before it. Boxes shown by the dialog are kept apart from
// the program's own, which shows who asked.
class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the tests, so the setting is in force before the first dialog
    // is created.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void everySaveAsksOnceAboutTheFileWritten_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("existing"); // each holds "old"
        QTest::addColumn<QString>("written");
        // 1 when the file finally written is already there, 0 otherwise. Typing "abc.txt" with
        // just abc.txt present gives 0, because abc_ListSetup.txt is what gets written.
        QTest::addColumn<int>("questions");
        const QString setup = QStringLiteral("ListSetupSaveBtn");
        const QString meas = QStringLiteral("ListMeasResultSaveBtn");
        const QString sweep = QStringLiteral("SweepGraphSaveBtn");
        const QString graph = QStringLiteral("SweepGraphSaveGraphBtn");
        QTest::newRow("list set-up, only the typed file exists")
            << setup << "abc.txt" << QStringList {"abc.txt"} << "abc_ListSetup.txt" << 0;
        QTest::newRow("list set-up, the file written exists")
            << setup << "abc.txt" << QStringList {"abc.txt", "abc_ListSetup.txt"} << "abc_ListSetup.txt" << 1;
        QTest::newRow("list result, only the typed file exists")
            << meas << "run.txt" << QStringList {"run.txt"} << "run_ListMeasResult.txt" << 0;
        QTest::newRow("list result, the file written exists")
            << meas << "run.txt" << QStringList {"run.txt", "run_ListMeasResult.txt"} << "run_ListMeasResult.txt" << 1;
        QTest::newRow("list result, its own name typed")
            << meas << "run_ListMeasResult.txt" << QStringList {"run_ListMeasResult.txt"} << "run_ListMeasResult.txt"
            << 1;
        QTest::newRow("sweep result, only the typed file exists")
            << sweep << "sweep.txt" << QStringList {"sweep.txt"} << "sweep_SweepGraphResult.txt" << 0;
        QTest::newRow("sweep result, the file written exists")
            << sweep << "sweep.txt" << QStringList {"sweep.txt", "sweep_SweepGraphResult.txt"}
            << "sweep_SweepGraphResult.txt" << 1;
        QTest::newRow("chart bitmap, the file exists")
            << graph << "graph.bmp" << QStringList {"graph.bmp"} << "graph.bmp" << 1;
        // The extension is added before the check for an existing file, so "graph" must still ask
        // about graph.bmp.
        QTest::newRow("chart bitmap, typed without extension")
            << graph << "graph" << QStringList {"graph.bmp"} << "graph.bmp" << 1;
        QTest::newRow("chart bitmap, a new file") << graph << "new.bmp" << QStringList {} << "new.bmp" << 0;
    }

    void everySaveAsksOnceAboutTheFileWritten()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QStringList, existing);
        QFETCH(QString, written);
        QFETCH(int, questions);
        FormFixture f;
        SampleListRun::FillSteps(*f->Core()->ListSetupTable());
        const QDir folder(FolderOf(f.form.get(), button));
        // The short content "old" marks a file as untouched and is told apart from anything the
        // program writes.
        for (const QString& name : existing)
            WriteBytes(folder.filePath(name), "old");
        ProgramBoxes boxes;
        Operator person(typed);
        f->findChild<QPushButton*>(button)->click();

        QCOMPARE(person.fileDialogs, 1);
        QCOMPARE(person.dialogBoxes, QStringList());
        QCOMPARE(person.refused, 0);
        // Builds a list with the question repeated `questions` times, so 0 expects no box at all
        // and 1 exactly one.
        QCOMPARE(boxes.texts, QStringList(questions, QStringLiteral("Overwrite the exists file !")));
        const QByteArray bytes = ReadBytes(folder.filePath(written));
        QVERIFY(bytes.size() > 100);
        // The text files begin with "Date:", and "BM" is the signature of a bitmap file.
        QVERIFY(bytes.startsWith("Date:") || bytes.startsWith("BM"));
        // The file with the typed name must be left alone when the program writes under a longer
        // one.
        for (const QString& name : existing)
            if (name != written)
                QCOMPARE(ReadBytes(folder.filePath(name)), QByteArray("old"));
    }

    void openTakesAnyNameAndTheProgramJudgesIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning"); // "<path>" for the file's full name; "" for none
        QTest::newRow("a missing file") << "gone_ListSetup.txt" << "The list setup file can not be opened !\n<path>";
        // The typed name has no extension, yet the warning must name the file with ".txt", so the
        // suffix stands after the placeholder.
        QTest::newRow("a missing file typed without extension")
            << "gone_ListSetup" << "The list setup file can not be opened !\n<path>.txt";
        QTest::newRow("a name without ListSetup") << "gone.txt" << "File name format Error !";
        QTest::newRow("a file that opens") << "three_steps_ListSetup.txt" << "";
    }

    void openTakesAnyNameAndTheProgramJudgesIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        FormFixture f;
        SampleListRun::FillSteps(*f->Core()->ListSetupTable());
        const QDir folder(f->Folders().listSetup);
        QVERIFY(QFile::copy(kData + "three_steps_ListSetup.txt", folder.filePath("three_steps_ListSetup.txt")));
        ProgramBoxes boxes;
        Operator person(typed);
        Ctl<QPushButton>(f, "ListSetupOpenBtn")->click();

        QCOMPARE(person.fileDialogs, 1);
        QCOMPARE(person.dialogBoxes, QStringList());
        QCOMPARE(person.refused, 0);
        if (warning.isEmpty()) {
            QCOMPARE(boxes.texts, QStringList());
            // The table filled beforehand has three rows and the loaded one four, so the row count
            // shows whether the file replaced it. In the warning cases it must still be three.
            QCOMPARE(f->Core()->ListSetupTable()->RowCount(), 4);
            QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 3);
        } else {
            // For "gone_ListSetup" the placeholder becomes the folder and that name, and the
            // ".txt" of the table row follows it. The separators are made native because the
            // message shows the path that way.
            warning.replace(QStringLiteral("<path>"), QDir::toNativeSeparators(folder.filePath(typed)));
            QCOMPARE(boxes.texts, QStringList {warning});
            QCOMPARE(f->Core()->ListSetupTable()->RowCount(), 3);
        }
    }
};

QTEST_MAIN(FileDialogsTest)
#include "tst_filedialogs.moc"
