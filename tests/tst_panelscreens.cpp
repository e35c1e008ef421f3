// Screenshots of the panel on each of its six pages, powered on against the
// simulated instrument. Skipped unless TAVRION_SCREENSHOT_DIR names a folder
// (scripts/screenshots.sh sets it); the pictures are for checking by eye.
#include "sim/FormFixture.h"

#include "platform/Pictures.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

class PanelScreens : public QObject {
    Q_OBJECT

private slots:
    void sixPages()
    {
        const QString dir = qEnvironmentVariable("TAVRION_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TAVRION_SCREENSHOT_DIR not set");
        QDir().mkpath(dir);
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        f->LinkOnline = true;
        f->ModelName = QStringLiteral("KRT-3190");
        f->resize(1101, 621);
        f->show();
        f->PowerBtnClick();
        f->LCRTimer->stop();
        // Sample readings, as the decoder would write them, so that the value
        // fields can be judged with text in them.
        const QString units = f->GraphViewDir;
        for (QLabel* l : {f->MeasDispFunc1ValueSta, f->EnlaDispFunc1ValueSta, f->BinMeasFunc1ValueSta})
            l->setText(QStringLiteral(" 1.23456"));
        for (QLabel* l : {f->MeasDispFunc2ValueSta, f->EnlaDispFunc2ValueSta, f->BinMeasFunc2ValueSta})
            l->setText(QStringLiteral(" 0.00234"));
        for (PictureBox* p : {f->MeasDispFunc1UnitIma, f->EnlaDispFunc1UnitIma, f->BinMeasFunc1UnitIma})
            p->LoadFromFile(units + QStringLiteral("FuncUnitC_nF.bmp"));
        f->BinMeasMessage1->setText(QStringLiteral("BIN 1"));
        f->BinMeasMessage3->setText(QStringLiteral("PASS"));
        f->EnlaPassFailLab->setText(QStringLiteral("PASS"));

        auto shot = [&](const char* name) {
            FormFixture::Pump(50);
            QVERIFY(f->grab().save(dir + QStringLiteral("/%1.png").arg(QString::fromLatin1(name))));
        };
        shot("1-meas-display");
        f->SetupbtnClick();
        shot("2-meas-setup");
        f->MeasBtnClick();
        f->View8BtnClick();
        shot("3-enlarge-display");
        f->View8BtnClick();
        f->CurrentPage = 4;
        f->SwitchPage(QStringLiteral("Send"));
        f->LCRTimer->stop();
        shot("4-bin-meas");
        f->CurrentPage = 5;
        f->SwitchPage(QStringLiteral("Send"));
        f->SetCompMode(f->CompMode, QStringLiteral("Send"));
        shot("5-bin-setup");
        f->CurrentPage = 6;
        f->SwitchPage(QStringLiteral("Send"));
        f->ShowBinCount(1);
        shot("6-bin-count");
        // Two more looks: the monitors with the NOMINAL row, and DCR.
        f->CurrentPage = 2;
        f->SwitchPage(QStringLiteral("Send"));
        f->SetMonitor(QStringLiteral("Mon1"), 6);
        f->SetMonitor(QStringLiteral("Mon2"), 4);
        shot("7-meas-setup-monitors");
        f->MeasFunction = 12;
        f->SetMeasFunction(12);
        f->CurrentPage = 1;
        f->SwitchPage(QStringLiteral("Send"));
        f->LCRTimer->stop();
        shot("8-meas-display-dcr");
    }

    void portPanelAboutAndTerminal()
    {
        const QString dir = qEnvironmentVariable("TAVRION_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("TAVRION_SCREENSHOT_DIR not set");
        FormFixture f;
        f->resize(1101, 621);
        f->show();
        f->Setting1Click();
        FormFixture::Pump(50);
        QVERIFY(f->grab().save(dir + QStringLiteral("/9-setting.png")));
        f->ComCancelBtnClick();
        f.about->show();
        FormFixture::Pump(50);
        QVERIFY(f.about->grab().save(dir + QStringLiteral("/10-about.png")));
        f.about->hide();
        f->SetTabShown(f->ListMeasTab, true);
        f->LCRPag->setCurrentWidget(f->ListMeasTab);
        f->RightButtonHeld = true;
        f->ListMeasGridKeyDown(Qt::Key_O);
        f->RightButtonHeld = false;
        FormFixture::Pump(50);
        QVERIFY(f->grab().save(dir + QStringLiteral("/11-list-meas-terminal.png")));
    }
};

QTEST_MAIN(PanelScreens)
#include "tst_panelscreens.moc"
