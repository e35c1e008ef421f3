// The list files through the window: "Save" then "Open" of the list set-up
// file as a round trip through the buttons, the file dialogs' titles, folders
// and filter, the name and overwrite rules, a broken file that leaves the table
// as it was, "Save" of the list result file with the real header texts, and
// "Remove All".
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"
#include "sim/SampleListRun.h"

#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "sim/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>
#include <deque>

namespace {
// The sample files are read from the source folder, so a path built from this can be given to the
// file dialog directly.
const QString kData = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/");

// Answers every box with the next queued answer (OK when none) and keeps the whole request.
class Answers {
public:
    // The installed answerer holds a pointer to this object, so an Answers must not be copied or
    // moved while it is installed. Requests are stored before the queue is looked at, so a box
    // that nobody expected is recorded too.
    Answers()
    {
        Dialogs::SetAnswerer([this](const Dialogs::Request& r) {
            requests.push_back(r);
            if (queue.empty())
                return Dialogs::Answer {};
            const Dialogs::Answer a = queue.front();
            queue.pop_front();
            return a;
        });
    }
    // Takes the answerer out again; otherwise a later box would call into an object that is gone.
    // The tests declare Answers after the form, so it is removed before the form is destroyed.
    ~Answers() { Dialogs::SetAnswerer({}); }
    // Answers are used up in the order they were queued, so a test must queue them in the order
    // the boxes appear, before the click. The text is the chosen path when the box is a file
    // dialog.
    void Queue(bool accepted, const QString& text = QString()) { queue.push_back({accepted, text, {}}); }
    QStringList Texts() const
    {
        QStringList t;
        for (const Dialogs::Request& r : requests)
            t << r.text;
        return t;
    }
    std::vector<Dialogs::Request> requests;
    std::deque<Dialogs::Answer> queue;
};

using namespace SampleListRun;

// Lists the cells of the step rows from row 1 on. Nominals are not included, so the tests look at
// them separately.
QStringList Cells(const StepTable& t)
{
    QStringList cells;
    for (int r = 1; r < t.RowCount(); ++r)
        for (int c = 0; c < 18; ++c)
            cells << t.Cell(c, r);
    return cells;
}

// The sample file's moment.
void FixClock(TLCRForm* w)
{
    // Must be called before the save: the header's date and time come from this clock, and they
    // have to equal the sample's 2021/11/25 and 13:45:01.
    w->Header().SetClockOverride(QDateTime(QDate(2021, 11, 25), QTime(13, 45, 1)).toMSecsSinceEpoch());
}
} // namespace

// The tests press the window's real buttons, found by their object names, and read the outcome
// from the recorded boxes, the tables and the disk. Each test builds its own FormFixture and
// Answers, so nothing queued or filled in one is left for the next.
class ListFilesTest : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpen()
    {
        FormFixture f;
        Answers answers;
        FixClock(f.form.get());
        FillSteps(*f->Core()->ListSetupTable());
        // Kept as a copy of the texts, because the New button further down empties the table
        // itself.
        const QStringList saved = Cells(*f->Core()->ListSetupTable());
        const QString chosen = f->Folders().listSetup + QStringLiteral("/abc");
        answers.Queue(true, chosen);
        Ctl<QPushButton>(f, "ListSetupSaveBtn")->click();
        // One request means the file dialog alone: the target does not exist yet, so no overwrite
        // question may follow.
        QCOMPARE(answers.requests.size(), size_t(1));
        QCOMPARE(answers.requests[0].kind, Dialogs::Kind::SaveFile);
        QCOMPARE(answers.requests[0].text, QStringLiteral("Save List Setup Data"));
        QCOMPARE(answers.requests[0].initial, f->Folders().listSetup);
        QCOMPARE(answers.requests[0].filter, QStringLiteral("Text(*.txt)|*.txt"));
        // The default extension, then the kind's suffix.
        const QString written = f->Folders().listSetup + QStringLiteral("/abc_ListSetup.txt");
        const QByteArray bytes = ReadBytes(written);
        QVERIFY(bytes.startsWith("Date:2021/11/25\r\nTime:13:45:01\r\nFile_Name:"
                                 + QDir::toNativeSeparators(written).toLocal8Bit() + "\r\nVersion:2.05n\r\n"));
        QVERIFY(bytes.endsWith("**********END**********\r\n"));

        // Emptying the table, nominals included, makes sure that what is compared after the open
        // can have come from the file and not from before.
        Ctl<QPushButton>(f, "ListSetupNewBtn")->click();
        QVERIFY(f->Core()->ListSetupTable()->IsEmpty());
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[2], 0);
        // Without this the save dialog would still be request 0 and the checks on the open dialog
        // would look at the wrong one.
        answers.requests.clear();
        answers.Queue(true, written);
        Ctl<QPushButton>(f, "ListSetupOpenBtn")->click();
        QCOMPARE(answers.Texts(), QStringList {"Open List Setup Procedure Data"});
        QCOMPARE(answers.requests[0].initial, f->Folders().listSetup);
        QCOMPARE(answers.requests[0].filter, QStringLiteral("Text(*.txt)|*.txt"));
        QCOMPARE(Cells(*f->Core()->ListSetupTable()), saved);
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 2);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[1], 5000);
        QCOMPARE(f->Core()->ListSetupTable()->StepNomUnit[1], 1);
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[2], -100000);
        QCOMPARE(f->Core()->ListSetupTable()->StepNomUnit[2], 2);
    }

    void overwriteAskedOnce_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("OK replaces the file") << true;
        QTest::newRow("Cancel keeps it") << false;
    }

    void overwriteAskedOnce()
    {
        QFETCH(bool, replace);
        FormFixture f;
        Answers answers;
        FillSteps(*f->Core()->ListSetupTable());
        const QString chosen = f->Folders().listSetup + QStringLiteral("/abc.txt");
        const QString written = f->Folders().listSetup + QStringLiteral("/abc_ListSetup.txt");
        // Both the picked file and the one with the suffix exist, so a save that asked about each
        // of them would show two questions.
        for (const QString& path : {chosen, written}) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        answers.Queue(true, chosen);
        // The first answer goes to the file dialog and this second one to the overwrite question.
        answers.Queue(replace);
        Ctl<QPushButton>(f, "ListSetupSaveBtn")->click();
        QCOMPARE(answers.Texts(), (QStringList {"Save List Setup Data", "Overwrite the exists file !"}));
        QCOMPARE(answers.requests[1].caption, QStringLiteral("Warning"));
        // The chosen file, which is not the one written, is never touched.
        QCOMPARE(ReadBytes(chosen), QByteArray("old"));
        // With OK the old text must be gone, with Cancel it must still be there; one comparison
        // covers both rows.
        QCOMPARE(ReadBytes(written) == "old", !replace);
    }

    void saveNeedsAStepAndNoPendingError()
    {
        FormFixture f;
        Answers answers;
        Ctl<QPushButton>(f, "ListSetupSaveBtn")->click();
        FillSteps(*f->Core()->ListSetupTable());
        f->Latch().Set(true);
        Ctl<QPushButton>(f, "ListSetupSaveBtn")->click();
        Ctl<QPushButton>(f, "ListSetupOpenBtn")->click();
        // Three clicks and not one box: Save with an empty table, Save with steps but the latch
        // set, and Open with the latch set. The buttons stop before the file dialog, so the user
        // is not asked for a name in vain.
        QVERIFY(answers.requests.empty());
    }

    void openRefusals_data()
    {
        QTest::addColumn<QString>("file");
        // Where this is empty, the test does not check how the warning begins but that it names
        // the file.
        QTest::addColumn<QString>("warningStart");
        QTest::newRow("a name without ListSetup") << "steps.txt" << "File name format Error !";
        QTest::newRow("a nominal that is no number") << "bad_nominal_ListSetup.txt" << "";
        QTest::newRow("a missing file") << "missing_ListSetup.txt" << "";
        QTest::newRow("a file without a step") << "header_only_ListSetup.txt" << "No step follows the table header";
    }

    void openRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, warningStart);
        FormFixture f;
        Answers answers;
        FillSteps(*f->Core()->ListSetupTable());
        const QStringList before = Cells(*f->Core()->ListSetupTable());
        answers.Queue(true, kData + file);
        Ctl<QPushButton>(f, "ListSetupOpenBtn")->click();
        // The file dialog and one warning, so a refusal is reported once.
        QCOMPARE(answers.requests.size(), size_t(2));
        QCOMPARE(answers.requests[1].kind, Dialogs::Kind::Warning);
        QVERIFY2(answers.requests[1].text.startsWith(warningStart), qPrintable(answers.requests[1].text));
        if (warningStart.isEmpty())
            QVERIFY2(answers.requests[1].text.contains(file), qPrintable(answers.requests[1].text));
        QCOMPARE(Cells(*f->Core()->ListSetupTable()), before);
        // The nominals are not among the compared cells, so step 2's value is checked on its own.
        QCOMPARE(f->Core()->ListSetupTable()->StepNominal[2], -100000);
    }

    void listMeasSaveWritesTheFile()
    {
        FormFixture f;
        Answers answers;
        FixClock(f.form.get());
        // Replaces the serial number and keeps the model name and firmware version the form
        // already had.
        f->Core()->SetIdentity({f->Core()->ModelName(), f->Core()->FWVersion(), QStringLiteral("SN12345")});
        f->Header().SetExeDateTime(QStringLiteral("2021/11/20 08:00:00"));
        FillSteps(*f->Core()->ListSetupTable());
        FillRun(*f->Core()->ListMeasTable());
        answers.Queue(true, f->Folders().listMeasResult + QStringLiteral("/run.txt"));
        Ctl<QPushButton>(f, "ListMeasResultSaveBtn")->click();
        QCOMPARE(answers.Texts(), QStringList {"Save List Meas Result Data"});
        QCOMPARE(answers.requests[0].initial, f->Folders().listMeasResult);
        QCOMPARE(answers.requests[0].filter, QStringLiteral("Text(*.txt)|*.txt"));
        const QString written = f->Folders().listMeasResult + QStringLiteral("/run_ListMeasResult.txt");
        // The sample run's file, with this file's name and the program's real header texts.
        QList<QByteArray> lines = ReadBytes(kData + "two_loops_ListMeasResult.txt").split('\n');
        // Guards the indexed lines below: a sample that could not be read would give a list too
        // short to index.
        QVERIFY(lines.size() > 10);
        // Three header lines differ from the sample: the file name, the program's date and the
        // serial number. The split removed LF but not CR, so each replacement has to bring its own
        // CR.
        lines[2] = "File_Name:" + QDir::toNativeSeparators(written).toLocal8Bit() + "\r";
        lines[5] = "Exe_DateTime:2021/11/20 08:00:00\r";
        lines[6] = "Serial_No:   SN12345\r";
        QCOMPARE(ReadBytes(written), lines.join('\n'));
    }

    void folderThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("List Setup Save") << "ListSetupSaveBtn";
        QTest::newRow("List Meas Save") << "ListMeasResultSaveBtn";
    }

    void folderThatCannotBeWritten()
    {
        QFETCH(QString, button);
        FormFixture f;
        Answers answers;
        FillSteps(*f->Core()->ListSetupTable());
        const QString gone = f.root->Path() + QStringLiteral("/gone/run.txt");
        answers.Queue(true, gone);
        f->findChild<QPushButton*>(button)->click();
        QCOMPARE(answers.requests.size(), size_t(2));
        QCOMPARE(answers.requests[1].kind, Dialogs::Kind::Warning);
        // The common start of run_ListSetup.txt and run_ListMeasResult.txt, so one check serves
        // both buttons and shows that the warning names the derived file.
        QVERIFY2(answers.requests[1].text.contains(QStringLiteral("run_List")), qPrintable(answers.requests[1].text));
        // A save into a folder that does not exist must fail with the warning and not create the
        // folder.
        QVERIFY(!QDir(f.root->Path() + QStringLiteral("/gone")).exists());
    }

    void removeAll()
    {
        FormFixture f;
        Answers answers;
        FillSteps(*f->Core()->ListSetupTable());
        FillRun(*f->Core()->ListMeasTable());
        QCOMPARE(Ctl<QPushButton>(f, "ListMeasResultRemoveBtn")->text(), QStringLiteral("Remove All"));
        // Cancel first: the rows and a sample cell must be unchanged before the same button is
        // tried with OK.
        answers.Queue(false);
        Ctl<QPushButton>(f, "ListMeasResultRemoveBtn")->click();
        QCOMPARE(answers.Texts(), QStringList {"Sure you remove all ''List Meas Result'' ?"});
        QCOMPARE(answers.requests[0].kind, Dialogs::Kind::ConfirmOkCancel);
        QCOMPARE(MeasGrid(f)->RowCount(), 5);
        QCOMPARE(MeasGrid(f)->Cell(7, 4), QStringLiteral(" 1.23456 mH"));
        answers.Queue(true);
        Ctl<QPushButton>(f, "ListMeasResultRemoveBtn")->click();
        // After the removal row 0 and one blank row remain, and the loop checks that the blank row
        // is empty in its 12 columns.
        QCOMPARE(MeasGrid(f)->RowCount(), 2);
        for (int c = 0; c < 12; ++c)
            QCOMPARE(MeasGrid(f)->Cell(c, 1), QString());
        // Clearing the results must not touch the set-up table, which still has its two steps.
        QCOMPARE(f->Core()->ListSetupTable()->StepCount(), 2);
    }
};

// Widgets need a full application object, so this uses QTEST_MAIN and not the variant without a
// GUI.
QTEST_MAIN(ListFilesTest)
#include "tst_listfiles.moc"
