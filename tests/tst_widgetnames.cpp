// Every control that the list and sweep tabs are built from can be found in the
// window under its own name: handlers, tests and the tab guard look them up by it.
#include "sim/FormFixture.h"
#include "sweepgraph/SweepGraphView.h"

#include "sweepgraph/SweepChart.h"

#include <QLineSeries>

#include <QtTest>

class WidgetNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<FormFixture>(); }
    void cleanupTestCase() { f.reset(); }

    void named_data()
    {
        QTest::addColumn<QString>("name");
        static const char* const kNames[] = {
            // The main panel that takes the focus back from the list dialogs.
            "LCRPanel",
            // The "List Setup" tab and its step table.
            "ListSetupTab", "ListSetupPan", "ListSetupGroup", "ListSetupGrid", "ListSetupOpenBtn", "ListSetupSaveBtn",
            "ListSetupNewBtn", "SetSweepBtn", "ListSetupInsertBtn", "ListSetupCopyBtn", "ListSetupMeasDispBtn",
            // The step nominal dialog.
            "SetNominalPan", "ListSetupNomSetpLab", "ListSetupStepNomEdit", "ListSetupStepNomUnitBox",
            "ListSetupStepNomOkBtn", "ListSetupStepNomCancelBtn",
            // "Copy List Step".
            "CopyStepPanel", "CopyStart", "CopyEnd", "CopyDes", "CopyDesType", "CopyOkBtn", "CopyCancelBtn",
            // "Set List Sweep".
            "ListSweepPan", "SweepTypeGroup", "SweepStartEdit", "SweepEndEdit", "SweepPointEdit", "SweepDesEdit",
            "DesType", "SweepFunBox", "SweepFreqTypeBox", "SweepFreqTypeLab", "SweepFreqEdit", "SweepLevelTypeBox",
            "SweepLevelTypeLab", "SweepLevelEdit", "SweepLimitTypeBox", "SweepLimitModeBox", "SweepMon1Box",
            "SweepMon2Box", "SweepNomEdit", "SweepNomUnitBox", "SweepNomUnitLap", "SweepOkBtn", "SweepCancelBtn",
            // The "List Meas" tab.
            "ListMeasPan", "ListMeasGrid", "TestModeGroup", "MeasLoopGroup", "MeasListSetupLoopEdit",
            "ListMeasStartBtn", "ListMeasTerminateBtn", "ListMeasResultSaveBtn", "ListMeasResultRemoveBtn",
            "MeasDispBtn",
            // The "Sweep Graph" tab.
            "SweepGraphPan", "SweepGraphChart", "SweepGraphResultPage", "SweepResultGrid", "SweepParaBtn",
            "GraphParaBtn", "SweepGraphStartBtn", "SweepGraphTerminateBtn", "SweepGraphSaveBtn",
            "SweepGraphSaveGraphBtn", "SweepGraphPreviewBtn", "SweepGraphRemoveBtn", "SweepGraphMeasDispBtn",
            "GraphTypeStatus1", "GraphTypeStatus2", "GraphTypeStatus3", "GraphTypeStatus4", "GraphTypeStatus5",
            "GraphTypeStatus6", "GraphTypeStatus7", "GraphTypeStatus8",
            // The sweep parameter panel.
            "SweepGraphParaPanel", "SweepGraphParaPage", "SweepParaTab", "GraphParaTab", "SweepGraphOkBtn",
            "SweepGraphCancelBtn", "SweepGraphFunBox", "SweepGraphFreqTypeBox", "SweepGraphFreqTypeLab",
            "SweepGraphLevelTypeBox", "SweepGraphLevelTypeLab", "SweepGraphMon1Box", "SweepGraphMon2Box",
            "SweepGraphFreqEdit", "SweepGraphLevelEdit", "SweepGraphTypeGroup", "SweepGraphStartEdit",
            "SweepGraphEndEdit", "SweepGraphPointEdit", "SweepGraphNomEdit", "SweepGraphNomUnitBox",
            "SweepGraphNomUnitLap",
            // The graph parameters.
            "SetSweepGraphCompare", "SetYAxisLeftGraphRadio", "SetSweepGraphAxisScale", "SweepGraphPrimary1Lab",
            "SweepGraphSecond1Lab", "SweepGraphMon1Lab1", "SweepGraphMon2Lab1", "SweepGraphPrimary2Lab",
            "SweepGraphSecond2Lab", "SweepGraphMon1Lab2", "SweepGraphMon2Lab2",
            "GraphCheck1", "GraphCheck2", "GraphCheck3", "GraphCheck4", "GraphCheck5", "GraphCheck6", "GraphCheck7",
            "GraphCheck8", "SetGraphColor1", "SetGraphColor2", "SetGraphColor3", "SetGraphColor4", "SetGraphColor5",
            "SetGraphColor6", "SetGraphColor7", "SetGraphColor8", "GraphLowerLimitEdit1", "GraphLowerLimitEdit2",
            "GraphLowerLimitEdit3", "GraphLowerLimitEdit4", "GraphLowerLimitEdit5", "GraphLowerLimitEdit6",
            "GraphLowerLimitEdit7", "GraphLowerLimitEdit8", "GraphUpperLimitEdit1", "GraphUpperLimitEdit2",
            "GraphUpperLimitEdit3", "GraphUpperLimitEdit4", "GraphUpperLimitEdit5", "GraphUpperLimitEdit6",
            "GraphUpperLimitEdit7", "GraphUpperLimitEdit8", "GraphLowerUnitLab1", "GraphLowerUnitLab2",
            "GraphLowerUnitLab3", "GraphLowerUnitLab4", "GraphLowerUnitLab5", "GraphLowerUnitLab6",
            "GraphLowerUnitLab7", "GraphLowerUnitLab8", "GraphUpperUnitLab1", "GraphUpperUnitLab2",
            "GraphUpperUnitLab3", "GraphUpperUnitLab4", "GraphUpperUnitLab5", "GraphUpperUnitLab6",
            "GraphUpperUnitLab7", "GraphUpperUnitLab8",
            // The page that carries the report (the report itself is painted, not built of controls).
            "GraphReportTab",
        };
        for (const char* name : kNames)
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void named()
    {
        QFETCH(QString, name);
        QVERIFY2(f->form->findChild<QObject*>(name), qPrintable(name + QStringLiteral(" is not in the window")));
    }

    // The chart's series live in the charts' scenes, not among the window's children:
    // the screen's eight are Series1..Series8, the report's Series9..Series16.
    void series_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("report");
        for (int s = 0; s < SweepChart::kSeriesCount; ++s)
            QTest::newRow(qPrintable(QStringLiteral("trace %1").arg(s + 1)))
                << s << QStringLiteral("Series%1").arg(s + 1) << QStringLiteral("Series%1").arg(s + 9);
    }
    void series()
    {
        QFETCH(int, series);
        QFETCH(QString, screen);
        QFETCH(QString, report);
        QCOMPARE(f->form->SweepView()->Chart()->ScreenSeries(series)->objectName(), screen);
        QCOMPARE(f->form->SweepView()->Chart()->ReportSeries(series)->objectName(), report);
    }
};

QTEST_MAIN(WidgetNamesTest)
#include "tst_widgetnames.moc"
