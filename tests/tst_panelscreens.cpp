// The panel on each of its six pages (and two more looks), the port panel, the
// about window and the service terminal, powered on against the simulated
// instrument. Every page is rendered and checked to have drawn: its panel
// shown, its title visible with its text, and the page not one flat colour.
// The pictures are saved for checking by eye only when TAVRION_SCREENSHOT_DIR
// names a folder (scripts/screenshots.sh sets it).
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"
#include "sim/ScreenCheck.h"

#include "platform/Pictures.h"

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {
QString ShotDir() { return qEnvironmentVariable("TAVRION_SCREENSHOT_DIR"); }

// The number of different colours in a picture, up to `enough`.
int Colours(const QImage& image, int enough)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < enough; y += 2)
        for (int x = 0; x < image.width() && seen.size() < enough; x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// Saves the picture when a folder was given.
bool Keep(const QPixmap& picture, const QString& name)
{
    const QString dir = ShotDir();
    return dir.isEmpty() || picture.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

class PanelScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!ShotDir().isEmpty())
            QDir().mkpath(ShotDir());
    }

    void sixPages()
    {
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        f->Core()->SetLinkOnline(true);
        f->Core()->SetIdentity({QStringLiteral("KRT-3190"), f->Core()->FWVersion(), f->Core()->SerialNo()});
        f->resize(1101, 621);
        f->show();
        f->Panel()->PowerBtnClick();
        f->Core()->StopPolling();
        // Sample readings, as the decoder would write them, so that the value
        // fields can be judged with text in them.
        const QString units = f->Folders().graphView;
        for (QLabel* l : {Ctl<QLabel>(f, "MeasDispFunc1ValueSta"), Ctl<QLabel>(f, "EnlaDispFunc1ValueSta"), Ctl<QLabel>(f, "BinMeasFunc1ValueSta")})
            l->setText(QStringLiteral(" 1.23456"));
        for (QLabel* l : {Ctl<QLabel>(f, "MeasDispFunc2ValueSta"), Ctl<QLabel>(f, "EnlaDispFunc2ValueSta"), Ctl<QLabel>(f, "BinMeasFunc2ValueSta")})
            l->setText(QStringLiteral(" 0.00234"));
        for (PictureBox* p : {Ctl<PictureBox>(f, "MeasDispFunc1UnitIma"), Ctl<PictureBox>(f, "EnlaDispFunc1UnitIma"), Ctl<PictureBox>(f, "BinMeasFunc1UnitIma")})
            p->LoadFromFile(units + QStringLiteral("FuncUnitC_nF.bmp"));
        Ctl<QLabel>(f, "BinMeasMessage1")->setText(QStringLiteral("BIN 1"));
        Ctl<QLabel>(f, "BinMeasMessage3")->setText(QStringLiteral("PASS"));
        Ctl<QLabel>(f, "EnlaPassFailLab")->setText(QStringLiteral("PASS"));

        // The page has drawn: its panel and title shown, and more than a flat colour.
        auto shot = [&](const char* name, QWidget* page, QLabel* title, const char* titleText) {
            FormFixture::Pump(50);
            QVERIFY2(page->isVisible(), name);
            QVERIFY2(title->isVisible(), name);
            QCOMPARE(title->text(), QString::fromLatin1(titleText));
            const QImage titleImage = title->grab().toImage();
            QVERIFY2(Colours(titleImage, 2) == 2, name);
            QVERIFY2(Colours(page->grab().toImage(), 4) >= 4, name);
            VERIFY_WHOLE(f.form.get());
            QVERIFY2(Keep(f->grab(), QString::fromLatin1(name)), name);
        };
        shot("1-meas-display", Ctl<QWidget>(f, "MeasDispPan"), Ctl<QLabel>(f, "MeasDispLab"), "MEAS DISPLAY");
        f->Panel()->SetupbtnClick();
        shot("2-meas-setup", Ctl<QWidget>(f, "MeasSetupPan"), Ctl<QLabel>(f, "MeasSetupLab"), "MEAS SETUP");
        f->Panel()->MeasBtnClick();
        f->Panel()->View8BtnClick();
        shot("3-enlarge-display", Ctl<QWidget>(f, "EnlargeDispPan"), Ctl<QLabel>(f, "EnlaDispLab"), "ENLARGE DISPLAY");
        f->Panel()->View8BtnClick();
        f->Core()->SetCurrentPage(4);
        f->Panel()->SwitchPage(SendMode::Send);
        f->Core()->StopPolling();
        shot("4-bin-meas", Ctl<QWidget>(f, "BinMeasPan"), Ctl<QLabel>(f, "BinMeasLab"), "BIN MEAS");
        f->Core()->SetCurrentPage(5);
        f->Panel()->SwitchPage(SendMode::Send);
        f->Panel()->SetCompMode(f->Panel()->State().CompMode, SendMode::Send);
        shot("5-bin-setup", Ctl<QWidget>(f, "BinSetupPan"), Ctl<QLabel>(f, "BinSetupLab"), "BIN SETUP");
        f->Core()->SetCurrentPage(6);
        f->Panel()->SwitchPage(SendMode::Send);
        f->Panel()->ShowBinCount(1);
        shot("6-bin-count", Ctl<QWidget>(f, "BinCountPan"), Ctl<QLabel>(f, "BinCountLab"), "BIN COUNT");
        // Two more looks: the monitors with the NOMINAL row, and DCR.
        f->Core()->SetCurrentPage(2);
        f->Panel()->SwitchPage(SendMode::Send);
        f->Panel()->SetMonitor(QStringLiteral("Mon1"), 6);
        f->Panel()->SetMonitor(QStringLiteral("Mon2"), 4);
        shot("7-meas-setup-monitors", Ctl<QWidget>(f, "MeasSetupPan"), Ctl<QLabel>(f, "MeasSetupLab"), "MEAS SETUP");
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 12);
        f->Panel()->SetMeasFunction(12);
        f->Core()->SetCurrentPage(1);
        f->Panel()->SwitchPage(SendMode::Send);
        f->Core()->StopPolling();
        shot("8-meas-display-dcr", Ctl<QWidget>(f, "MeasDispPan"), Ctl<QLabel>(f, "MeasDispLab"), "MEAS DISPLAY");
    }

    void portPanelAboutAndTerminal()
    {
        FormFixture f;
        f->resize(1101, 621);
        f->show();
        f->Setting1Click();
        FormFixture::Pump(50);
        QVERIFY(Ctl<QWidget>(f, "ComPortPanel")->isVisible());
        VERIFY_WHOLE(f.form.get());
        QVERIFY(Keep(f->grab(), QStringLiteral("9-setting")));
        Ctl<QPushButton>(f, "ComCancelBtn")->click();
        auto* about = Ctl<QDialog>(f, "AboutBox");
        about->show();
        FormFixture::Pump(50);
        QVERIFY(Colours(about->grab().toImage(), 4) >= 4);
        VERIFY_WHOLE(about);
        QVERIFY(Keep(about->grab(), QStringLiteral("10-about")));
        about->hide();
        f->SetTabShown(f->ListMeasTab(), true);
        f->LCRPag()->setCurrentWidget(f->ListMeasTab());
        // The gesture below the rows, so that the press moves no selection.
        StringGrid* grid = MeasGrid(f);
        const QPoint below(5, grid->viewport()->height() - 5);
        QVERIFY(!grid->indexAt(below).isValid());
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, below);
        QTest::keyClick(grid, Qt::Key_O);
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, below);
        FormFixture::Pump(50);
        VERIFY_WHOLE(f.form.get());
        QVERIFY(Keep(f->grab(), QStringLiteral("11-list-meas-terminal")));
    }
};

QTEST_MAIN(PanelScreens)
#include "tst_panelscreens.moc"
