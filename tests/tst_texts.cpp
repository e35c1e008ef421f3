// The captions, labels, items and headers of the list and sweep tabs read
// exactly as the operator knows them, blanks and odd spellings included.
#include "sim/FormFixture.h"

#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {
// Expected combo contents in the joined form Shown builds, so the order of the 15 items counts as
// well as their spelling. The list sweep and the sweep graph boxes are checked against the same
// constant: a change to one box must be made to the other.
const char kFunctions[] = "Cs-Rs|Cs-D|Cp-Rp|Cp-D|Lp-Rp|Lp-Q|Ls-Rs|Ls-Q|Rs-Q|Rp-Q|R-X|Z_theta_r|Z_theta_d|Z-D|Z-Q";
const char kMonitors[] = "OFF|Z|D|Q|Vac|Iac|ABS|REL|Theta_r|Theta_d|R|X|G|B|Y";

// The text a control shows of itself: a caption, a title, a field's text, or
// its items joined by "|" (list boxes, radio groups, page tabs).
QString Shown(QObject* o)
{
    QStringList parts;
    // Tested first: a radio group has a title of its own, and if the QGroupBox branch took it, its
    // items would be lost.
    if (auto* r = dynamic_cast<RadioGroup*>(o)) {
        for (int i = 0; i < r->Count(); ++i)
            parts << r->ItemText(i);
        // The slash stands even when the title is empty, so an untitled group of Front and Back
        // reads "/Front|Back", and a titled one "Axis Scale/Linearity|Logarithmic".
        return r->title() + QLatin1Char('/') + parts.join(QLatin1Char('|'));
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text();
    // The whole list is given, not the chosen item, so a box with the right selection but a wrong
    // or missing entry fails. A box with one item reads without a bar, such as "SEQ".
    if (auto* c = qobject_cast<QComboBox*>(o)) {
        for (int i = 0; i < c->count(); ++i)
            parts << c->itemText(i);
        return parts.join(QLatin1Char('|'));
    }
    if (auto* t = qobject_cast<QTabWidget*>(o)) {
        for (int i = 0; i < t->count(); ++i)
            parts << t->tabText(i);
        return parts.join(QLatin1Char('|'));
    }
    // A null pointer or a kind of control not handled above ends here. No row of control_data
    // expects an empty text, so such a control fails its comparison instead of passing unnoticed.
    return QString();
}

// The texts of the labels and frames standing on a panel.
QStringList CaptionsOn(QWidget* panel)
{
    // findChildren searches all levels below the panel but not the panel itself, so labels inside
    // nested frames count, while the panel's own title would not. Labels with object names are
    // included too.
    QStringList texts;
    for (QLabel* l : panel->findChildren<QLabel*>())
        texts << l->text();
    for (QGroupBox* g : panel->findChildren<QGroupBox*>())
        texts << g->title();
    return texts;
}
} // namespace

// One window serves the whole class, and Qt Test runs the slots in the order they are declared.
// The texts and headers are therefore read while the window is still as started; nominalUnits then
// changes functions, monitors and units, and fileDialog replaces the dialog answers. A new test
// that needs the start state belongs before nominalUnits.
class TextsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

private slots:
    // Built once, not per row, and without opening a port, so the fields keep the values they have
    // before an instrument is identified.
    void initTestCase() { f = std::make_unique<FormFixture>(); }
    void cleanupTestCase() { f.reset(); }

    // A named control against its text; radio groups read "caption/item|item".
    void control_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        struct Row {
            const char* name;
            const char* text;
        };
        // Each control name stands here once and serves as the row's name, so a failing row names
        // its control. Blanks count: "Main View " ends with one, and a text trimmed in the window
        // fails.
        static const Row kRows[] = {
            // "List Setup" tab.
            {"ListSetupOpenBtn", "Open"},
            {"ListSetupSaveBtn", "Save"},
            {"ListSetupNewBtn", "New"},
            {"SetSweepBtn", "Set Sweep"},
            {"ListSetupInsertBtn", "Add Step"},
            {"ListSetupCopyBtn", "Copy Step"},
            {"ListSetupMeasDispBtn", "Main View "},
            // Step nominal dialog.
            {"ListSetupStepNomEdit", "10.000"},
            {"ListSetupStepNomOkBtn", "Ok"},
            {"ListSetupStepNomCancelBtn", "Cancel"},
            // "Copy List Step".
            {"CopyStart", "1"},
            {"CopyEnd", "1"},
            {"CopyDes", "1"},
            {"CopyDesType", "/Front|Back"},
            {"CopyOkBtn", "Ok"},
            {"CopyCancelBtn", "Cancel"},
            // "Set List Sweep".
            {"SweepTypeGroup", "Sweep Type/Freq(kHz)|Leve(V)|Level(mA)"},
            {"SweepPointEdit", "10"},
            {"SweepDesEdit", "1"},
            {"DesType", "/Front|Back"},
            {"SweepFunBox", kFunctions},
            {"SweepFreqTypeLab", "Freq Type"},
            {"SweepFreqTypeBox", "Freq(kHz)"},
            {"SweepLevelTypeLab", "Level Type"},
            {"SweepLevelTypeBox", "Level(V)|Level(mA)"},
            {"SweepLimitTypeBox", "Primary|Second|Both|OFF"},
            {"SweepLimitModeBox", "SEQ"},
            {"SweepMon1Box", kMonitors},
            {"SweepMon2Box", kMonitors},
            {"SweepNomEdit", "10.000"},
            {"SweepNomUnitLap", "Unit"},
            {"SweepNomUnitBox", "pF|nF|uF|mF"},
            {"SweepOkBtn", "Ok"},
            {"SweepCancelBtn", "Cancel"},
            // "List Meas" tab.
            {"TestModeGroup", "Test Mode/Seq|Step"},
            {"MeasLoopGroup", "Loop"},
            {"MeasListSetupLoopEdit", "1"},
            {"ListMeasStartBtn", "Start"},
            {"ListMeasTerminateBtn", "Terminate"},
            {"ListMeasResultSaveBtn", "Save"},
            {"ListMeasResultRemoveBtn", "Remove All"},
            {"MeasDispBtn", "Main View "},
            // "Sweep Graph" tab.
            {"SweepGraphResultPage", "Graph|Result"},
            {"SweepParaBtn", "Sweep Parameter"},
            {"GraphParaBtn", "Graph Parameter"},
            {"SweepGraphStartBtn", "Start"},
            {"SweepGraphTerminateBtn", "Terminate"},
            {"SweepGraphSaveBtn", "Save"},
            {"SweepGraphSaveGraphBtn", "Save Graph"},
            {"SweepGraphPreviewBtn", "Graph Preview "},
            {"SweepGraphRemoveBtn", "Remove All"},
            {"SweepGraphMeasDispBtn", "Main View "},
            {"GraphTypeStatus1", "Primary_1"},
            {"GraphTypeStatus2", "Second_1"},
            {"GraphTypeStatus3", "Monitor(1)_1"},
            {"GraphTypeStatus4", "Monitor(2)_1"},
            {"GraphTypeStatus5", "Primary_2"},
            {"GraphTypeStatus6", "Second_2"},
            {"GraphTypeStatus7", "Monitor(1)_2"},
            {"GraphTypeStatus8", "Monitor(2)_2"},
            // Sweep parameter panel.
            {"SweepGraphParaPage", "Sweep Parameter|Graph Parameter"},
            {"SweepGraphOkBtn", "Ok"},
            {"SweepGraphCancelBtn", "Cancel"},
            {"SweepGraphFunBox", kFunctions},
            {"SweepGraphFreqTypeLab", "Freq Type"},
            {"SweepGraphFreqTypeBox", "Freq(kHz)"},
            {"SweepGraphLevelTypeLab", "Level Type"},
            {"SweepGraphLevelTypeBox", "Level(V)|Level(mA)"},
            {"SweepGraphMon1Box", kMonitors},
            {"SweepGraphMon2Box", kMonitors},
            {"SweepGraphTypeGroup", "Sweep Type/Freq(kHz)|Leve(V)|Level(mA)"},
            {"SweepGraphPointEdit", "10"},
            {"SweepGraphNomEdit", "10.000"},
            {"SweepGraphNomUnitBox", "pF|nF|uF|mF"},
            {"SweepGraphNomUnitLap", "Unit"},
            // Graph parameters.
            {"GraphCheck1", "1"},
            {"GraphCheck2", "2"},
            {"GraphCheck3", "3"},
            {"GraphCheck4", "4"},
            {"GraphCheck5", "5"},
            {"GraphCheck6", "6"},
            {"GraphCheck7", "7"},
            {"GraphCheck8", "8"},
            {"SweepGraphPrimary1Lab", "Primary_1"},
            {"SweepGraphSecond1Lab", "Second_1"},
            {"SweepGraphMon1Lab1", "Monitor(1)_1"},
            {"SweepGraphMon2Lab1", "Monitor(2)_1"},
            {"SweepGraphPrimary2Lab", "Primary_2"},
            {"SweepGraphSecond2Lab", "Second_2"},
            {"SweepGraphMon1Lab2", "Monitor(1)_2"},
            {"SweepGraphMon2Lab2", "Monitor(2)_2"},
            {"SetSweepGraphAxisScale", "Axis Scale/Linearity|Logarithmic"},
            {"SetSweepGraphCompare", "Compare Graph/Compare|No Compare"},
            {"SetYAxisLeftGraphRadio", "Y Left/Auto|1|2|3|4|5|6|7|8"},
            // The fields as the start leaves them (no instrument identified yet).
            {"SweepFreqEdit", "1.00"},
            {"SweepLevelEdit", "1.00"},
            {"SweepStartEdit", "1.00"},
            {"SweepEndEdit", "200"},
            {"SweepGraphFreqEdit", "1.00"},
            {"SweepGraphLevelEdit", "1.00"},
            {"SweepGraphStartEdit", "1.00"},
            {"SweepGraphEndEdit", "200"},
            {"GraphLowerLimitEdit1", "0.000"},
            {"GraphLowerLimitEdit2", "0.000"},
            {"GraphLowerLimitEdit3", "0.000"},
            {"GraphLowerLimitEdit4", "0.000"},
            {"GraphLowerLimitEdit5", "0.000"},
            {"GraphLowerLimitEdit6", "0.000"},
            {"GraphLowerLimitEdit7", "0.000"},
            {"GraphLowerLimitEdit8", "0.000"},
            {"GraphUpperLimitEdit1", "999.999"},
            {"GraphUpperLimitEdit2", "999.999"},
            {"GraphUpperLimitEdit3", "0.000"},
            {"GraphUpperLimitEdit4", "0.000"},
            {"GraphUpperLimitEdit5", "999.999"},
            {"GraphUpperLimitEdit6", "999.999"},
            {"GraphUpperLimitEdit7", "0.000"},
            {"GraphUpperLimitEdit8", "0.000"},
        };
        for (const Row& r : kRows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.text);
    }
    void control()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QObject* o = f->form->findChild<QObject*>(name);
        // Stops here with the missing name; otherwise Shown would turn null into an empty text and
        // the failure would look like a wrong caption.
        QVERIFY2(o, qPrintable(name + QStringLiteral(" is not in the window")));
        QCOMPARE(Shown(o), text);
    }

    // Labels and frames that carry no name of their own, by the panel they stand on.
    void caption_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("text");
        struct Row {
            const char* panel;
            const char* text;
        };
        // The same text may stand on several panels, such as "Nominal" on ListSweepPan,
        // SetNominalPan and SweepParaTab, so a row is a pair of panel and text. Trailing blanks
        // are part of the text.
        static const Row kRows[] = {
            {"ListSweepPan", "Set List Sweep"},
            {"ListSweepPan", "Start "},
            {"ListSweepPan", "End "},
            {"ListSweepPan", "Point "},
            {"ListSweepPan", "Destination  "},
            {"ListSweepPan", "Function"},
            {"ListSweepPan", "Freq Value"},
            {"ListSweepPan", "Level Value"},
            {"ListSweepPan", "Limit Type"},
            {"ListSweepPan", "Limit Mode"},
            {"ListSweepPan", "Monitor(1)"},
            {"ListSweepPan", "Monitor(2)"},
            {"ListSweepPan", "Nominal"},
            {"SetNominalPan", "Set Mon1 / Mon2  REL and  ABS Nominal"},
            {"SetNominalPan", "Step"},
            {"SetNominalPan", "Nominal"},
            {"SetNominalPan", "Unit"},
            {"CopyStepPanel", "Copy List Step"},
            {"CopyStepPanel", "Start Step  "},
            {"CopyStepPanel", "End Step  "},
            {"CopyStepPanel", "Destination  "},
            {"ListMeasPan", "List Meas Result"},
            {"SweepParaTab", "Freq Value"},
            {"SweepParaTab", "Level Value"},
            {"SweepParaTab", "Start "},
            {"SweepParaTab", "End "},
            {"SweepParaTab", "Point "},
            {"SweepParaTab", "Nominal"},
            {"SweepParaTab", "Monitor(1)"},
            {"SweepParaTab", "Monitor(2)"},
            {"GraphParaTab", "Color"},
            {"GraphParaTab", "Lower Limit"},
            {"GraphParaTab", "Upper Limit"},
        };
        // Panel and text together keep the row names distinct, which the text alone would not. The
        // temporary QByteArray lives until the end of the statement, and newRow makes its own copy
        // of the name.
        for (const Row& r : kRows)
            QTest::newRow((QByteArray(r.panel) + ' ' + r.text).constData())
                << QString::fromLatin1(r.panel) << QString::fromLatin1(r.text);
    }
    void caption()
    {
        QFETCH(QString, panel);
        QFETCH(QString, text);
        auto* p = f->form->findChild<QWidget*>(panel);
        QVERIFY2(p, qPrintable(panel + QStringLiteral(" is not in the window")));
        const QStringList shown = CaptionsOn(p);
        // contains compares full strings, so "Start" would not pass for "Start ". It asks only
        // that the text is there; further labels on the panel are allowed. The message puts the
        // wanted text in quotes, which makes a trailing blank visible, and lists what the panel
        // does show.
        QVERIFY2(shown.contains(text), qPrintable(QLatin1Char('"') + text + QStringLiteral("\" not among: ")
                                                  + shown.join(QStringLiteral(" / "))));
    }

    // The header rows of the step table and the list result table.
    void header_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("cells");
        // Two bars side by side mean an empty header cell: the three bars between the last Unit
        // and Mon1 stand for two untitled columns. The bars must therefore match the column count.
        QTest::newRow("step table") << QStringLiteral("ListSetupGrid")
                                    << QStringLiteral("Step|Function||||||||Unit||||Unit|||Mon1|Mon2");
        QTest::newRow("list result table")
            << QStringLiteral("ListMeasGrid")
            << QStringLiteral("Loop|Step|Function|Mon(1)|Mon(2)|Freq_Value|Level_Value|Primary|Second|Monitor(1)|"
                              "Monitor(2)|CMP(P / S)");
        // Both monitor headers end in OFF, the first item of kMonitors. They are read before
        // nominalUnits, further down, chooses a monitor.
        QTest::newRow("sweep result table")
            << QStringLiteral("SweepResultGrid")
            << QStringLiteral("Step|Function|Freq(kHz)|Level(V)|Primary|Second|Monitor(1)_OFF|Monitor(2)_OFF");
    }
    void header()
    {
        QFETCH(QString, grid);
        QFETCH(QString, cells);
        // The search by QWidget and the cast afterwards give null both when the name is unknown
        // and when the widget is no StringGrid, so the one check covers both.
        auto* g = dynamic_cast<StringGrid*>(f->form->findChild<QWidget*>(grid));
        QVERIFY(g);
        QStringList row;
        for (int c = 0; c < g->ColumnCount(); ++c)
            row << g->Cell(c, 0);
        // Comparing the joined row checks the texts, their order and the number of columns at
        // once, as a column too many adds a bar.
        QCOMPARE(row.join(QLatin1Char('|')), cells);
    }

    // The nominal unit lists by function family, blanks inside " H" and " ohm" included.
    void nominalUnits_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("units");
        // One function is picked from a family: capacitance has four units from pF to mF,
        // inductance four from uH to kH, and impedance and resistance share three from ohm to
        // Mohm.
        QTest::newRow("capacitance, list sweep") << QStringLiteral("Cs-D") << QStringLiteral("ListSweep")
                                                 << QStringLiteral("SweepNomUnitBox") << QStringLiteral("pF|nF|uF|mF");
        QTest::newRow("inductance, list sweep") << QStringLiteral("Lp-Q") << QStringLiteral("ListSweep")
                                                << QStringLiteral("SweepNomUnitBox") << QStringLiteral("uH|mH| H|kH");
        QTest::newRow("impedance, list sweep") << QStringLiteral("Z_theta_d") << QStringLiteral("ListSweep")
                                               << QStringLiteral("SweepNomUnitBox") << QStringLiteral(" ohm|kohm|Mohm");
        QTest::newRow("inductance, sweep graph") << QStringLiteral("Ls-Q") << QStringLiteral("SweepGraph")
                                                 << QStringLiteral("SweepGraphNomUnitBox")
                                                 << QStringLiteral("uH|mH| H|kH");
        QTest::newRow("resistance, sweep graph") << QStringLiteral("R-X") << QStringLiteral("SweepGraph")
                                                 << QStringLiteral("SweepGraphNomUnitBox")
                                                 << QStringLiteral(" ohm|kohm|Mohm");
    }
    void nominalUnits()
    {
        QFETCH(QString, function);
        QFETCH(QString, target);
        QFETCH(QString, box);
        QFETCH(QString, units);
        // Each sweep dialog fills its own list when a nominal monitor is chosen.
        const bool list = target == QLatin1String("ListSweep");
        auto* fun = f->form->findChild<QComboBox*>(list ? QStringLiteral("SweepFunBox") : QStringLiteral("SweepGraphFunBox"));
        auto* mon1
            = f->form->findChild<QComboBox*>(list ? QStringLiteral("SweepMon1Box") : QStringLiteral("SweepGraphMon1Box"));
        QVERIFY(fun && mon1);
        // The function goes in before the monitor is activated, because the units depend on it and
        // the list is filled at that moment.
        fun->setCurrentText(function);
        // setCurrentText leaves a non-editable box as it was when no item matches, so this catches
        // a function missing from the list before its units are judged.
        QCOMPARE(fun->currentText(), function);
        mon1->setCurrentText(QStringLiteral("ABS"));
        // Setting the text from code does not emit activated, which Qt keeps for a choice by the
        // user, so it is emitted here by hand. A handler tied to that signal would otherwise not
        // run.
        emit mon1->activated(mon1->currentIndex());
        auto* b = f->form->findChild<QComboBox*>(box);
        QVERIFY(b);
        QCOMPARE(Shown(b), units);
        // The refilled list must also stand at its first unit; an empty box would give -1 here.
        // When the rows change family, for example from pF to uH, no old position may carry over.
        QCOMPARE(b->currentIndex(), 0);
    }

    // The file dialogs' titles and filters. Runs last: it takes over the box
    // answers, cancelling every dialog.
    void fileDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::newRow("list set-up open") << QStringLiteral("ListSetupOpenBtn")
                                          << QStringLiteral("Open List Setup Procedure Data")
                                          << QStringLiteral("Text(*.txt)|*.txt");
        QTest::newRow("list result save") << QStringLiteral("ListMeasResultSaveBtn")
                                          << QStringLiteral("Save List Meas Result Data")
                                          << QStringLiteral("Text(*.txt)|*.txt");
        QTest::newRow("sweep result save") << QStringLiteral("SweepGraphSaveBtn")
                                           << QStringLiteral("Save Sweep Graph Result Data")
                                           << QStringLiteral("Text(*.txt)|*.txt");
        QTest::newRow("sweep chart bitmap") << QStringLiteral("SweepGraphSaveGraphBtn")
                                            << QStringLiteral("Save Sweep Graph *.bmp")
                                            << QStringLiteral("(*.bmp)|*.bmp");
    }
    void fileDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        std::vector<Dialogs::Request> asked;
        // Takes the place of a real dialog: each request is stored and answered with false, the
        // cancel answer, so the click goes through without a file being chosen.
        Dialogs::SetAnswerer([&asked](const Dialogs::Request& r) {
            asked.push_back(r);
            return Dialogs::Answer {false, QString(), QColor()};
        });
        auto* b = f->form->findChild<QAbstractButton*>(button);
        QVERIFY(b);
        // click runs the button's handler before it returns, so the request is already in the list
        // afterwards. A disabled button would ignore the click and the count below would be 0.
        b->click();
        Dialogs::SetAnswerer({});
        // One click, one dialog. The count is checked first because QCOMPARE leaves the function
        // when it fails, which keeps asked[0] from reading an empty vector.
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked[0].text, title);
        QCOMPARE(asked[0].filter, filter);
    }
};

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"
