// The measurement pages of the LCD: MEAS DISPLAY, MEAS SETUP and ENLARGE DISPLAY.
// Readings sit at the top, the settings below them; the DCR layout moves the
// primary reading of MEAS DISPLAY and ENLARGE DISPLAY to the middle.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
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

// A reading line: its name, a picture standing in for a name the font cannot
// draw (hidden until used), the value aligned right and the unit picture. The
// name and the value share the line's top and height.
struct Box { int x, y, w, h; };
struct ReadingLine {
    int y, h;
    int nameX, nameW, namePt;
    Box picture; // w 0: the line has none
    int valueX, valueW, valuePt;
    Box unit;
};
// Top, height; name x, width, point size; picture; value x, width, point size; unit picture.
constexpr ReadingLine kDispFunc1 {38, 48, 12, 72, 20, {}, 90, 340, 30, {440, 50, 40, 24}};
constexpr ReadingLine kDispFunc2 {100, 48, 12, 72, 20, {14, 112, 24, 24}, 90, 340, 30, {440, 112, 40, 24}};
constexpr ReadingLine kDispMon1 {176, 30, 12, 60, 13, {12, 182, 48, 18}, 66, 150, 15, {222, 182, 30, 18}};
constexpr ReadingLine kDispMon2 {176, 30, 292, 60, 13, {292, 182, 48, 18}, 346, 150, 15, {502, 182, 30, 18}};
constexpr ReadingLine kEnlaFunc1 {32, 70, 8, 96, 28, {}, 100, 390, 44, {500, 48, 40, 24}};
constexpr ReadingLine kEnlaFunc2 {122, 70, 8, 96, 28, {10, 139, 36, 36}, 100, 390, 44, {500, 138, 40, 24}};
constexpr ReadingLine kEnlaMon1 {222, 36, 8, 70, 18, {8, 228, 64, 24}, 74, 170, 20, {248, 231, 30, 18}};
constexpr ReadingLine kEnlaMon2 {222, 36, 288, 70, 18, {288, 228, 64, 24}, 354, 150, 20, {508, 231, 30, 18}};

// Makes `stem`Lab, `stem`Ima (where `picture` is given), the value and `stem`UnitIma, in that order.
void MakeReading(QWidget* pg, const ReadingLine& r, const char* stem, const char* valueName, QLabel*& name,
                 PictureBox** picture, QLabel*& value, PictureBox*& unit)
{
    name = Lcd::MakeLabel(pg, N(stem) + QLatin1String("Lab"), QString(), r.nameX, r.y, r.nameW, r.h, r.namePt);
    if (picture) {
        *picture = Picture(pg, N(stem) + QLatin1String("Ima"), r.picture.x, r.picture.y, r.picture.w, r.picture.h);
        (*picture)->hide();
    }
    value = Lcd::MakeLabel(pg, N(valueName), QString(), r.valueX, r.y, r.valueW, r.h, r.valuePt,
                           Qt::AlignRight | Qt::AlignVCenter);
    unit = Picture(pg, N(stem) + QLatin1String("UnitIma"), r.unit.x, r.unit.y, r.unit.w, r.unit.h);
}
} // namespace

void FrontPanel::BuildMeasDispPage()
{
    QWidget* pg = MeasDispPan;
    MeasDispLab = Title(pg, N("MeasDispLab"), "MEAS DISPLAY", 150);
    MeasDispLogLab = Value(pg, N("MeasDispLogLab"), 488, 4, 52);
    MeasDispLogLab->setText(QStringLiteral(" OFF"));

    // Primary and secondary readings; the unit pictures are centred on the values.
    MakeReading(pg, kDispFunc1, "MeasDispFunc1", "MeasDispFunc1ValueSta", MeasDispFunc1Lab, nullptr,
                MeasDispFunc1ValueSta, MeasDispFunc1UnitIma);
    MakeReading(pg, kDispFunc2, "MeasDispFunc2", "MeasDispFunc2ValueSta", MeasDispFunc2Lab, &MeasDispFunc2Ima,
                MeasDispFunc2ValueSta, MeasDispFunc2UnitIma);

    // The two monitors side by side.
    MakeReading(pg, kDispMon1, "MeasDispMon1", "MeasDispMon1ValueSta", MeasDispMon1Lab, &MeasDispMon1Ima,
                MeasDispMon1ValueSta, MeasDispMon1UnitIma);
    MakeReading(pg, kDispMon2, "MeasDispMon2", "MeasDispMon2ValueSta", MeasDispMon2Lab, &MeasDispMon2Ima,
                MeasDispMon2ValueSta, MeasDispMon2UnitIma);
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

void FrontPanel::BuildMeasSetupPage()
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
    MeasSetupNomLab = Value(pg, N("MeasSetupNomLab"), kSetRightVal, SetRow(7), 88);
    MeasSetupNomIma = Cell(pg, N("MeasSetupNomIma"), kSetRightVal + 88, SetRow(7), 32);
    MeasSetupNomLab1->hide();
    MeasSetupNomLab->hide();
}

void FrontPanel::BuildEnlargePage()
{
    QWidget* pg = EnlargeDispPan;
    EnlaDispLab = Title(pg, N("EnlaDispLab"), "ENLARGE DISPLAY", 170);

    MakeReading(pg, kEnlaFunc1, "EnlaDispFunc1", "EnlaDispFunc1ValueSta", EnlaDispFunc1Lab, nullptr,
                EnlaDispFunc1ValueSta, EnlaDispFunc1UnitIma);
    MakeReading(pg, kEnlaFunc2, "EnlaDispFunc2", "EnlaDispFunc2ValueSta", EnlaDispFunc2Lab, &EnlaDispFunc2Ima,
                EnlaDispFunc2ValueSta, EnlaDispFunc2UnitIma);

    MakeReading(pg, kEnlaMon1, "EnlaDispMon1", "EnlDispMon1ValueSta", EnlaDispMon1Lab, &EnlaDispMon1Ima,
                EnlDispMon1ValueSta, EnlaDispMon1UnitIma);
    MakeReading(pg, kEnlaMon2, "EnlaDispMon2", "EnlDispMon2ValueSta", EnlaDispMon2Lab, &EnlaDispMon2Ima,
                EnlDispMon2ValueSta, EnlaDispMon2UnitIma);
    for (QWidget* w : std::initializer_list<QWidget*> {EnlaDispMon1Lab, EnlaDispMon1Ima, EnlDispMon1ValueSta,
                                                       EnlaDispMon1UnitIma, EnlaDispMon2Lab, EnlaDispMon2Ima,
                                                       EnlDispMon2ValueSta, EnlaDispMon2UnitIma})
        w->hide();

    EnlaPassFailLab = Lcd::MakeLabel(pg, N("EnlaPassFailLab"), QString(), 8, 290, 540, 64, 36,
                                     Qt::AlignHCenter | Qt::AlignVCenter);
}
