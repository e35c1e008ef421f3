// Every soft-key picture that the navigation composes, for every page, field,
// option, unit set and picker group, is a file among the generated pictures.
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"

#include "panel/core/EntryRules.h"
#include "panel/core/PickerTable.h"
#include "panel/core/SoftKeyTable.h"

#include "platform/Pictures.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using SoftKeys::Kind;

// Compares the picture names that the soft-key code composes with a listing of the files that
// exist. initTestCase() loads the listing into files once, and the tests then look names up there.
// Two sweeps go through the composing functions with Check(), which collects unknown names in
// missing; because that map is shared, each test using it clears it first. The running-panel test
// instead drives a real form and reads the file names back from its picture boxes, with a failure
// list of its own.
class PictureNamesTest : public QObject {
    Q_OBJECT

    QSet<QString> files;
    // A map rather than a set, so that each name keeps its place and the report comes out sorted
    // by name.
    QMap<QString, QString> missing; // name -> where it was composed

    // Records the unknown names and does not fail at once, so that one run reports them all. The
    // lookup is exact, upper and lower case included.
    void Check(const SoftKeys::Pictures& pictures, const QString& where)
    {
        // The second condition keeps the first place found for a name; without it insert() would
        // replace that place with the latest one.
        for (const QString& name : pictures)
            if (!files.contains(name) && !missing.contains(name))
                missing.insert(name, where);
    }

    QString Report() const
    {
        QStringList lines;
        for (auto it = missing.begin(); it != missing.end(); ++it)
            lines << it.key() + QLatin1String(" (") + it.value() + QLatin1Char(')');
        return lines.join(QLatin1String(", "));
    }

private slots:
    // Qt Test runs this before the other tests and skips them all if it fails, so none of them
    // works on an unloaded listing.
    void initTestCase()
    {
        // With the variable unset the path is just "/pictures.txt"; the open then normally fails
        // and the message shows that path.
        QFile list(qEnvironmentVariable("TAVRION_TEST_PICTURES") + QStringLiteral("/pictures.txt"));
        QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
        while (!list.atEnd()) {
            // readLine() keeps the line end, so an untrimmed name would match nothing that is
            // composed.
            const QString line = QString::fromLatin1(list.readLine()).trimmed();
            if (!line.isEmpty())
                files.insert(line);
        }
        // A lower bound rather than an exact count: it catches a cut-off listing but lets pictures
        // be added.
        QVERIFY(files.size() > 100);
    }

    // Takes the same 29 fields on all nine pages, more than some pages have in the panel test
    // below, where page 1 stops at field 7.
    void everyFieldOfEveryPage()
    {
        missing.clear();
        for (int page = 1; page <= 9; ++page) {
            Check(SoftKeys::Titles(page), QStringLiteral("title of page %1").arg(page));
            // The remainder alternates between 1 and 0, so nine pages cover both sets of log keys.
            Check(SoftKeys::LogKeys(page % 2), QStringLiteral("log keys"));
            for (int field = 0; field <= 28; ++field) {
                const Kind kind = SoftKeys::KindOf(page, field);
                const QString where = QStringLiteral("page %1 field %2").arg(page).arg(field);
                for (int marked = 0; marked <= 5; ++marked)
                    Check(SoftKeys::Options(kind, marked), where + QStringLiteral(" key %1").arg(marked));
                for (int function = 1; function <= 16; ++function)
                    Check(SoftKeys::Units(kind, field, function), where + QStringLiteral(" units of function %1").arg(function));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(Report()));
    }

    void everyPickerGroupAndMark_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("function") << 0;
        QTest::newRow("monitor") << 1;
        QTest::newRow("open test") << 2;
    }
    // Draws each group once per option it holds, with that option marked, and once with none
    // marked.
    void everyPickerGroupAndMark()
    {
        QFETCH(int, which);
        const Picker::Options& o = which == 0 ? Picker::kFunction : which == 1 ? Picker::kMonitor : Picker::kOpenTest;
        missing.clear();
        int options = 0;
        for (int group = 1; group <= o.groupCount; ++group) {
            for (int key = 1; key <= 4; ++key) {
                const int code = Picker::CodeAt(o, group, key);
                // A negative code means that this key of the group holds no option, which is no
                // error.
                if (code < 0)
                    continue;
                ++options;
                Check(Picker::Draw(o, group, code), QStringLiteral("group %1 code %2").arg(group).arg(code));
            }
            Check(Picker::Draw(o, group, -1), QStringLiteral("group %1 unmarked").arg(group));
        }
        // Guards the loop itself: if CodeAt() found no options, nothing marked would be drawn and
        // the missing list could still be empty.
        QCOMPARE(options, which == 0 ? 16 : which == 1 ? 15 : 6);
        QVERIFY2(missing.isEmpty(), qPrintable(Report()));
    }

    // The running panel: key 0 on every field of every page, with and without a
    // number typed, for every function, loads only pictures that exist.
    void thePanelDrawsOnlyExistingPictures()
    {
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        TLCRForm* w = f.form.get();
        w->Core()->SetLinkOnline(true);
        EditPanel(w)->PowerOn = true;
        // Replaces the model name alone; version and serial number are handed back as they were.
        w->Core()->SetIdentity({QStringLiteral("KRT-3190"), w->Core()->FWVersion(), w->Core()->SerialNo()});
        w->Core()->SetSetting(&PanelSettings::TrigSource, 4);
        EditPanel(w)->CompOn = 1;
        EditPanel(w)->CompMode = 1;
        EditPanel(w)->CompBins = 1;
        QStringList failures;
        // Indexed by page number. Entries 0 and 3 are fillers, since the loop below visits pages
        // 1, 2, 4, 5 and 6 only.
        const int lastField[] = {0, 7, 15, 0, 9, 28, 1};
        for (int function : {1, 5, 9, 12, 13, 14}) {
            w->Core()->SetSetting(&PanelSettings::MeasFunction, function);
            for (int page : {1, 2, 4, 5, 6}) {
                w->Core()->SetCurrentPage(page);
                for (int field = 0; field <= lastField[page]; ++field) {
                    w->Core()->SetCursorField(field);
                    for (bool typing : {false, true}) {
                        if (typing && !Entry::IsEntryField(page, field))
                            continue;
                        // An entry left open by the previous round would otherwise carry over into
                        // the case without typing.
                        w->Panel()->CloseNumericEntry();
                        // An exception becomes one failure line with its page, field and function,
                        // and the remaining fields are still tried.
                        try {
                            if (typing)
                                w->Panel()->NumericKeyPressed(1);
                            w->Panel()->SoftKeyPressed(0);
                            // The boxes hold full paths, so the picture folder's length is cut off
                            // the front before the name is looked up in the listing.
                            for (int n = 1; n <= 5; ++n)
                                if (!files.contains(Ctl<PictureBox>(w, QStringLiteral("View%1Ima").arg(n))->FileName().mid(w->Folders().graphView.size())))
                                    failures << Ctl<PictureBox>(w, QStringLiteral("View%1Ima").arg(n))->FileName();
                        } catch (const std::exception& e) {
                            failures << QStringLiteral("page %1 field %2 function %3: %4")
                                            .arg(page).arg(field).arg(function).arg(QString::fromLatin1(e.what()));
                        }
                    }
                }
            }
            // Skip the slow sends of the other functions once the pictures are known to be fine.
            if (!failures.isEmpty())
                break;
        }
        w->Panel()->CloseNumericEntry();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
    }

    // The check itself catches a name that no file has.
    void aMisspeltNameIsCaught()
    {
        missing.clear();
        // The first name and the empty key must be in the listing too, or the comparison below
        // would find more than the one misspelt name.
        Check({QStringLiteral("ViewInt_R.bmp"), QStringLiteral("ViewKhz_Y.bmp"), SoftKeys::kEmptyKey,
               SoftKeys::kEmptyKey, SoftKeys::kEmptyKey},
              QStringLiteral("test"));
        QCOMPARE(missing.keys(), QStringList {QStringLiteral("ViewKhz_Y.bmp")});
    }
};

// The panel test builds real widgets, so this main has to create a full application object.
QTEST_MAIN(PictureNamesTest)
#include "tst_picturenames.moc"
