// The measurement pages of the LCD: MEAS DISPLAY, MEAS SETUP and ENLARGE DISPLAY.
// Readings sit at the top, the settings below them; the DCR layout moves the
// primary reading of MEAS DISPLAY and ENLARGE DISPLAY to the middle.
#include "app/LCRForm.h"
#include "panel/PageParts.h"

using namespace PageParts;

namespace {
QString N(const char* name) { return QString::fromLatin1(name); }

// Settings rows of MEAS DISPLAY: left column FUNC, FREQ, LEVEL; right column
// RANGE, TRIG, SPEED.
constexpr int kDispRow0 = 256, kDispRowStep = 30;
constexpr int kLeftCap = 12, kLeftVal = 84, kRightCap = 292, kRightVal = 368;

// MEAS SETUP: eight rows of two columns, rows 4 to 6 on a navy band.
constexpr int kSetRow0 = 40, kSetRowStep = 36;
constexpr int kSetLeftCap = 12, kSetLeftVal = 108, kSetRightCap = 292, kSetRightVal = 376;
constexpr int SetRow(int row) { return kSetRow0 + (row - 1) * kSetRowStep; }
} // namespace

void TLCRForm::BuildMeasDispPage()
{
    QWidget* pg = MeasDispPan;
    MeasDispLab = Title(pg, N("MeasDispLab"), "MEAS DISPLAY", 150);
    MeasDispLogLab = Value(pg, N("MeasDispLogLab"), 488, 4, 52);
    MeasDispLogLab->setText(QStringLiteral(" LOG"));

    // Primary and secondary readings; the unit pictures are centred on the values.
    MeasDispFunc1Lab = Lcd::MakeLabel(pg, N("MeasDispFunc1Lab"), QString(), 12, 38, 72, 48, 20);
    MeasDispFunc1ValueSta = Lcd::MakeLabel(pg, N("MeasDispFunc1ValueSta"), QString(), 90, 38, 340, 48, 30,
                                           Qt::AlignRight | Qt::AlignVCenter);
    MeasDispFunc1UnitIma = Picture(pg, N("MeasDispFunc1UnitIma"), 440, 50, 40, 24);
    MeasDispFunc2Lab = Lcd::MakeLabel(pg, N("MeasDispFunc2Lab"), QString(), 12, 100, 72, 48, 20);
    MeasDispFunc2Ima = Picture(pg, N("MeasDispFunc2Ima"), 14, 112, 24, 24);
    MeasDispFunc2Ima->hide();
    MeasDispFunc2ValueSta = Lcd::MakeLabel(pg, N("MeasDispFunc2ValueSta"), QString(), 90, 100, 340, 48, 30,
                                           Qt::AlignRight | Qt::AlignVCenter);
    MeasDispFunc2UnitIma = Picture(pg, N("MeasDispFunc2UnitIma"), 440, 112, 40, 24);

    // The two monitors side by side.
    MeasDispMon1Lab = Lcd::MakeLabel(pg, N("MeasDispMon1Lab"), QString(), 12, 176, 60, 30, 13);
    MeasDispMon1Ima = Picture(pg, N("MeasDispMon1Ima"), 12, 182, 48, 18);
    MeasDispMon1ValueSta = Lcd::MakeLabel(pg, N("MeasDispMon1ValueSta"), QString(), 66, 176, 150, 30, 15,
                                          Qt::AlignRight | Qt::AlignVCenter);
    MeasDispMon1UnitIma = Picture(pg, N("MeasDispMon1UnitIma"), 222, 182, 30, 18);
    MeasDispMon2Lab = Lcd::MakeLabel(pg, N("MeasDispMon2Lab"), QString(), 292, 176, 60, 30, 13);
    MeasDispMon2Ima = Picture(pg, N("MeasDispMon2Ima"), 292, 182, 48, 18);
    MeasDispMon2ValueSta = Lcd::MakeLabel(pg, N("MeasDispMon2ValueSta"), QString(), 346, 176, 150, 30, 15,
                                          Qt::AlignRight | Qt::AlignVCenter);
    MeasDispMon2UnitIma = Picture(pg, N("MeasDispMon2UnitIma"), 502, 182, 30, 18);
    for (QWidget* w : std::initializer_list<QWidget*> {MeasDispMon1Lab, MeasDispMon1Ima, MeasDispMon1ValueSta,
                                                       MeasDispMon1UnitIma, MeasDispMon2Lab, MeasDispMon2Ima,
                                                       MeasDispMon2ValueSta, MeasDispMon2UnitIma})
        w->hide();

    Rule(pg, N("MeasDispRule"), 240);
    const int r1 = kDispRow0, r2 = kDispRow0 + kDispRowStep, r3 = kDispRow0 + 2 * kDispRowStep;
    Caption(pg, N("MeasDispFuncCapLab"), "FUNC", kLeftCap, r1, 68);
    MeasDispFuncLab = Value(pg, N("MeasDispFuncLab"), kLeftVal, r1, 180);
    MeasDispFuncIma = Cell(pg, N("MeasDispFuncIma"), kLeftVal, r1);
    Caption(pg, N("MeasDispFreqCapLab"), "FREQ", kLeftCap, r2, 68);
    MeasDispFreqLab = Value(pg, N("MeasDispFreqLab"), kLeftVal, r2, 180);
    Caption(pg, N("MeasDispLevelCapLab"), "LEVEL", kLeftCap, r3, 68);
    MeasDispLevelLab = Value(pg, N("MeasDispLevelLab"), kLeftVal, r3, 180);
    Caption(pg, N("MeasDispRangeCapLab"), "RANGE", kRightCap, r1, 72);
    MeasDispRangeLab = Value(pg, N("MeasDispRangeLab"), kRightVal, r1, 170);
    MeasDispRangeIma = Cell(pg, N("MeasDispRangeIma"), kRightVal, r1);
    Caption(pg, N("MeasDispTrigCapLab"), "TRIG", kRightCap, r2, 72);
    MeasDispTrigLab = Value(pg, N("MeasDispTrigLab"), kRightVal, r2, 170);
    Caption(pg, N("MeasDispSpeedCapLab"), "SPEED", kRightCap, r3, 72);
    MeasDispSpeedLab = Value(pg, N("MeasDispSpeedLab"), kRightVal, r3, 170);
}

void TLCRForm::BuildMeasSetupPage()
{
    QWidget* pg = MeasSetupPan;
    MeasSetupLab = Title(pg, N("MeasSetupLab"), "MEAS SETUP", 150);
    // Rows 4 to 6 (SRC RES, BIAS, AUTO LCZ | AVG, MON 1, MON 2) lie on navy.
    Lcd::MakeBand(pg, N("MeasSetupNavyBand"), Lcd::Navy, 0, SetRow(4) - 5, pg->width(), 3 * kSetRowStep);

    struct Row { const char* capName; const char* caption; int row; bool right; };
    static constexpr Row captions[] = {
        {"MeasSetupFuncCapLab", "FUNC", 1, false},      {"MeasSetupFreqCapLab", "FREQ", 2, false},
        {"MeasSetupLevelCapLab", "LEVEL", 3, false},    {"MeasSetupSRCCapLab", "SRC REC", 4, false},
        {"MeasSetupBiasCapLab", "BIAS", 5, false},      {"MeasSetupLczCapLab", "AUTO LCZ", 6, false},
        {"MeasSetupDelayCapLab", "DELAY", 7, false},    {"MeasSetupAlcCapLab", "ALC", 8, false},
        {"MeasSetupRangeCapLab", "RANGE", 1, true},     {"MeasSetupTrigCapLab", "TRIG", 2, true},
        {"MeasSetupSpeedCapLab", "SPEED", 3, true},     {"MeasSetupAvgCapLab", "AVG", 4, true},
        {"MeasSetupMon1CapLab", "MON 1", 5, true},      {"MeasSetupMon2CapLab", "MON 2", 6, true},
    };
    for (const Row& r : captions)
        Caption(pg, N(r.capName), r.caption, r.right ? kSetRightCap : kSetLeftCap, SetRow(r.row), r.right ? 80 : 92);

    auto left = [&](const char* name, int row) { return Value(pg, N(name), kSetLeftVal, SetRow(row), 170); };
    auto right = [&](const char* name, int row) { return Value(pg, N(name), kSetRightVal, SetRow(row), 168); };
    MeasSetupFuncLab = left("MeasSetupFuncLab", 1);
    MeasSetupFuncIma = Cell(pg, N("MeasSetupFuncIma"), kSetLeftVal, SetRow(1));
    MeasSetupFreqLab = left("MeasSetupFreqLab", 2);
    MeasSetupLevelLab = left("MeasSetupLevelLab", 3);
    MeasSetupSRCIma = Cell(pg, N("MeasSetupSRCIma"), kSetLeftVal, SetRow(4));
    MeasSetupSRCIma->show();
    MeasSetupBiasLab = left("MeasSetupBiasLab", 5);
    MeasSetupLczLab = left("MeasSetupLczLab", 6);
    MeasSetupDelayLab = left("MeasSetupDelayLab", 7);
    MeasSetupAlcLab = left("MeasSetupAlcLab", 8);
    MeasSetupRangeLab = right("MeasSetupRangeLab", 1);
    MeasSetupRangeIma = Cell(pg, N("MeasSetupRangeIma"), kSetRightVal, SetRow(1));
    MeasSetupTrigLab = right("MeasSetupTrigLab", 2);
    MeasSetupSpeedLab = right("MeasSetupSpeedLab", 3);
    MeasSetupAvgLab = right("MeasSetupAvgLab", 4);
    MeasSetupMon1Lab = right("MeasSetupMon1Lab", 5);
    MeasSetupMon1Ima = Cell(pg, N("MeasSetupMon1Ima"), kSetRightVal, SetRow(5));
    MeasSetupMon2Lab = right("MeasSetupMon2Lab", 6);
    MeasSetupMon2Ima = Cell(pg, N("MeasSetupMon2Ima"), kSetRightVal, SetRow(6));
    // The navy-row values carry the band's colour so a highlight can give it back.
    for (QLabel* l : {MeasSetupBiasLab, MeasSetupLczLab, MeasSetupAvgLab, MeasSetupMon1Lab, MeasSetupMon2Lab})
        Lcd::SetColours(l, Lcd::Lime, Lcd::Navy);

    // NOMINAL: shown only while a monitor is ABS or PER.
    MeasSetupNomLab1 = Caption(pg, N("MeasSetupNomLab1"), "NOMINAL", kSetRightCap, SetRow(7), 80);
    MeasSetupNomLab = Value(pg, N("MeasSetupNomLab"), kSetRightVal, SetRow(7), 120);
    MeasSetupNomIma = Cell(pg, N("MeasSetupNomIma"), kSetRightVal + 124, SetRow(7), 32);
    MeasSetupNomLab1->hide();
    MeasSetupNomLab->hide();
}

void TLCRForm::BuildEnlargePage()
{
    QWidget* pg = EnlargeDispPan;
    EnlaDispLab = Title(pg, N("EnlaDispLab"), "ENLARGE DISPLAY", 170);

    EnlaDispFunc1Lab = Lcd::MakeLabel(pg, N("EnlaDispFunc1Lab"), QString(), 8, 32, 96, 70, 28);
    EnlaDispFunc1ValueSta = Lcd::MakeLabel(pg, N("EnlaDispFunc1ValueSta"), QString(), 100, 32, 390, 70, 44,
                                           Qt::AlignRight | Qt::AlignVCenter);
    EnlaDispFunc1UnitIma = Picture(pg, N("EnlaDispFunc1UnitIma"), 500, 48, 40, 24);
    EnlaDispFunc2Lab = Lcd::MakeLabel(pg, N("EnlaDispFunc2Lab"), QString(), 8, 122, 96, 70, 28);
    EnlaDispFunc2Ima = Picture(pg, N("EnlaDispFunc2Ima"), 10, 139, 36, 36);
    EnlaDispFunc2Ima->hide();
    EnlaDispFunc2ValueSta = Lcd::MakeLabel(pg, N("EnlaDispFunc2ValueSta"), QString(), 100, 122, 390, 70, 44,
                                           Qt::AlignRight | Qt::AlignVCenter);
    EnlaDispFunc2UnitIma = Picture(pg, N("EnlaDispFunc2UnitIma"), 500, 138, 40, 24);

    EnlaDispMon1Lab = Lcd::MakeLabel(pg, N("EnlaDispMon1Lab"), QString(), 8, 222, 70, 36, 18);
    EnlaDispMon1Ima = Picture(pg, N("EnlaDispMon1Ima"), 8, 228, 64, 24);
    EnlDispMon1ValueSta = Lcd::MakeLabel(pg, N("EnlDispMon1ValueSta"), QString(), 74, 222, 170, 36, 20,
                                         Qt::AlignRight | Qt::AlignVCenter);
    EnlaDispMon1UnitIma = Picture(pg, N("EnlaDispMon1UnitIma"), 248, 231, 30, 18);
    EnlaDispMon2Lab = Lcd::MakeLabel(pg, N("EnlaDispMon2Lab"), QString(), 288, 222, 70, 36, 18);
    EnlaDispMon2Ima = Picture(pg, N("EnlaDispMon2Ima"), 288, 228, 64, 24);
    EnlDispMon2ValueSta = Lcd::MakeLabel(pg, N("EnlDispMon2ValueSta"), QString(), 354, 222, 150, 36, 20,
                                         Qt::AlignRight | Qt::AlignVCenter);
    EnlaDispMon2UnitIma = Picture(pg, N("EnlaDispMon2UnitIma"), 508, 231, 30, 18);
    for (QWidget* w : std::initializer_list<QWidget*> {EnlaDispMon1Lab, EnlaDispMon1Ima, EnlDispMon1ValueSta,
                                                       EnlaDispMon1UnitIma, EnlaDispMon2Lab, EnlaDispMon2Ima,
                                                       EnlDispMon2ValueSta, EnlaDispMon2UnitIma})
        w->hide();

    EnlaPassFailLab = Lcd::MakeLabel(pg, N("EnlaPassFailLab"), QString(), 8, 290, 540, 64, 36,
                                     Qt::AlignHCenter | Qt::AlignVCenter);
}
