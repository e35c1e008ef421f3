// The "Sweep Parameter" tab's checks as one table of cases (field, texts, choices,
// the outcome, the exact warning and the text written back), the latch, Ok and
// Cancel, the sweep type choice, the nominal's units and the key filters.
#include "sweepgraph/core/SweepChecks.h"

#include <QtTest>

// Drives the panel's checks without any widget: each test fills a plain SweepPanelFields, calls
// the free functions from SweepChecks.h and compares what they return and what they wrote back
// into the fields. Field checks take the struct by reference, so the tests look at the outcome and
// at the text afterwards. Ok and Cancel are tried through SweepParameterClose, which runs the
// checks in sequence and shares a bool latch with ApplyCheckToLatch. The metatype declarations let
// the enums travel through QTest data columns, and they have to come before the first addColumn or
// QFETCH that uses them.
Q_DECLARE_METATYPE(SweepField)
Q_DECLARE_METATYPE(CheckVersion)
Q_DECLARE_METATYPE(SweepType)
Q_DECLARE_METATYPE(FieldCheck::Outcome)

namespace {
using Outcome = FieldCheck::Outcome;
// Short aliases keep the table rows readable. Here Ok means that the check accepted the text, not
// the panel's button.
constexpr Outcome Ok = Outcome::Accepted;
constexpr Outcome No = Outcome::Refused;
constexpr Outcome Def = Outcome::Defaulted;
// Leave is the check run when a field loses the focus and Enter the one run on the Enter key. They
// differ in two ways that the table pins down: only Leave changes the latch, and one warning text
// is spelled differently.
constexpr CheckVersion Leave = CheckVersion::Leave;
constexpr CheckVersion Enter = CheckVersion::Enter;
// The rows expect an upper frequency limit of 20 kHz for this model and of 200 kHz for the next
// one.
const QString k20kHz = QStringLiteral("KRT-3120");
const QString k200kHz = QStringLiteral("KRT-3170");

} // namespace

// QtTest runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// the slot of the same name. Every test builds its own fields and latch, so none depends on
// another having run first.
class SweepChecksTest : public QObject {
    Q_OBJECT

private slots:
    // Each row must stream exactly one value per column, in the order the columns are added and
    // with matching types; QTest stops the run on a mismatch. A new column therefore means
    // touching every row.
    void fieldChecks_data()
    {
        QTest::addColumn<SweepField>("field");
        QTest::addColumn<CheckVersion>("version");
        QTest::addColumn<SweepType>("type");
        // 0 selects volts and 1 selects milliamperes for the fixed level.
        QTest::addColumn<int>("levelType");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("function");
        // Index into the list NominalUnitList gives for the row's function, so 3 is mF for Cs-D
        // but kH for Ls-Q.
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("other"); // End for a Start check, Start for an End check
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        // The field's text after the check. Refused text must stay as typed, while an accepted
        // nominal is reformatted and an emptied point is filled in.
        QTest::addColumn<QString>("written");

        const auto F = SweepType::Frequency;
        const auto V = SweepType::LevelV;
        const auto MA = SweepType::LevelMA;
        using S = SweepField;
        // Both frequency sweep texts stop after "<=" because the upper limit depends on the model.
        // Rows append " 200 kHz !" or " 20 kHz !", and append nothing when the model is unknown.
        const QString startMax = QStringLiteral(" ''Start'' over  range! 0.01 kHz <= Start <=");
        const QString endMax = QStringLiteral(" ''End'' over  range! 0.01 kHz <= End <=");
        // The warning texts are compared character for character, so the doubled quotes and
        // doubled spaces are part of the expected value.
        const QString freq = QStringLiteral(" ''Start'' over  range! 0.01 kHz <= Start <= 200 kHz !");
        const QString point = QStringLiteral(" ''Point'' over  range!  1 <= Point <= 1000 !");
        const QString pF = QStringLiteral(" ''Nominal'' over  range! , -1000 pF <  Nominal  < 1000 pF !");
        const QString mF = QStringLiteral(" ''Nominal'' over  range! ,  -100 mF <  Nominal  < 100 mF !");
        const QString kH = QStringLiteral(" ''Nominal'' over  range! ,  -10 kH <  Nominal  < 10 kH !");

        // The fixed frequency is held to 200 kHz even on the 20 kHz model; only the Start and End
        // of a frequency sweep follow the model.
        QTest::newRow("fixed freq 200 passes whatever the model") << S::Freq << Leave << V << 0 << k20kHz << "Cs-Rs"
                                                                  << 0 << "200" << "" << Ok << "" << "200";
        QTest::newRow("fixed freq 250 refused") << S::Freq << Leave << V << 0 << k200kHz << "Cs-Rs" << 0 << "250"
                                                << "" << No << freq << "250";
        QTest::newRow("fixed freq 0.005 refused") << S::Freq << Enter << V << 0 << k200kHz << "Cs-Rs" << 0
                                                  << "0.005" << "" << No << freq << "0.005";
        // Text that does not parse gets the same range warning as a number outside the range, and
        // stays in the field.
        QTest::newRow("fixed freq '-' is no number") << S::Freq << Leave << V << 0 << k200kHz << "Cs-Rs" << 0 << "-"
                                                     << "" << No << freq << "-";
        QTest::newRow("level 2.5 V refused") << S::Level << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "2.5" << ""
                                             << No << " ''Level_V''_v over  range! 0.01 V <= Level(V) <= 2 V !"
                                             << "2.5";
        // The level type picks the limits, not the sweep type: 2.5 is above the 2 V maximum in the
        // row before, but lies within 0.1 to 20 mA here.
        QTest::newRow("level 2.5 mA passes") << S::Level << Leave << F << 1 << k200kHz << "Cs-Rs" << 0 << "2.5" << ""
                                             << Ok << "" << "2.5";
        QTest::newRow("level 30 mA refused") << S::Level << Leave << F << 1 << k200kHz << "Cs-Rs" << 0 << "30" << ""
                                             << No
                                             << " ''Level(mA)'' over  range! 0.1 mA <= Level(mA) <= 20 mA !" << "30";
        QTest::newRow("level '1-2' is no number") << S::Level << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "1-2"
                                                  << "" << No
                                                  << " ''Level_V''_v over  range! 0.01 V <= Level(V) <= 2 V !"
                                                  << "1-2";
        // An empty Start is read as 0, which is below 0.01 kHz, so it is refused and left empty.
        // An emptied Point or Nominal is treated differently further down.
        QTest::newRow("emptied start counts as 0") << S::Start << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << ""
                                                   << "200" << No << startMax + " 200 kHz !" << "";
        // The model's limit is inclusive: 20 passes here and 20.01 fails in the next row.
        QTest::newRow("start 20 passes on a 20 kHz model") << S::Start << Leave << F << 0 << k20kHz << "Cs-Rs" << 0
                                                           << "20" << "20" << Ok << "" << "20";
        // End is 25 so that Start is still below it. The order of the two is then fine, and the
        // refusal can only come from the model's limit.
        QTest::newRow("start 20.01 refused on a 20 kHz model") << S::Start << Leave << F << 0 << k20kHz << "Cs-Rs"
                                                               << 0 << "20.01" << "25" << No
                                                               << startMax + " 20 kHz !" << "20.01";
        QTest::newRow("end 25 by Enter on a 20 kHz model") << S::End << Enter << F << 0 << k20kHz << "Cs-Rs" << 0
                                                           << "25" << "1" << No << endMax + " 20 kHz !" << "25";
        // Without a known model there is no upper limit to test against, and even a plain 1 kHz is
        // refused.
        QTest::newRow("unknown model: nothing after <=") << S::Start << Leave << F << 0 << "" << "Cs-Rs" << 0 << "1"
                                                         << "2" << No << startMax << "1";
        QTest::newRow("start equal to end passes") << S::Start << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "5"
                                                   << "5" << Ok << "" << "5";
        // Both values are inside the range, so this row reaches the comparison of Start with End.
        // Equal values pass, as the row before shows.
        QTest::newRow("start above end") << S::Start << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "6" << "5"
                                         << No << " '' Start '' over  range! Start <= End !" << "6";
        QTest::newRow("end below start") << S::End << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "4" << "5" << No
                                         << " ''End'' over  range! End <= Start !" << "4";
        QTest::newRow("start '1.2.3' is no number") << S::Start << Leave << F << 0 << k200kHz << "Cs-Rs" << 0
                                                    << "1.2.3" << "5" << No << startMax + " 200 kHz !" << "1.2.3";
        // Start is not compared with an End that does not parse. If "-" counted as 0, Start 1
        // would be above it and be refused.
        QTest::newRow("start against an end that is no number") << S::Start << Leave << F << 0 << k200kHz << "Cs-Rs"
                                                                << 0 << "1" << "-" << Ok << "" << "1";
        // In a level sweep Start and End hold levels, so they take the level limits and the model
        // no longer matters: 3 is over 2 V.
        QTest::newRow("level sweep end 3 V") << S::End << Leave << V << 0 << k200kHz << "Cs-Rs" << 0 << "3" << "1"
                                             << No << " ''End'' over  range! 0.01 V <= End <= 2 V !" << "3";
        QTest::newRow("level sweep start 0.005 V") << S::Start << Leave << V << 0 << k200kHz << "Cs-Rs" << 0
                                                   << "0.005" << "1" << No
                                                   << " ''Start'' over  range! 0.01 V <= Start <= 2 V !" << "0.005";
        QTest::newRow("current sweep end 30 on leaving") << S::End << Leave << MA << 1 << k200kHz << "Cs-Rs" << 0
                                                         << "30" << "1" << No
                                                         << " ''End'' over  range! 0.1 mA <= End <= 20 mA !" << "30";
        // Same input as the row before, but the Enter version expects a blank after End inside the
        // quotes. Merging the two texts would break one of the rows.
        QTest::newRow("current sweep end 30 by Enter") << S::End << Enter << MA << 1 << k200kHz << "Cs-Rs" << 0
                                                       << "30" << "1" << No
                                                       << " ''End '' over  range! 0.1 mA <= End <= 20 mA !" << "30";
        QTest::newRow("current sweep start 0.05") << S::Start << Leave << MA << 1 << k200kHz << "Cs-Rs" << 0 << "0.05"
                                                  << "1" << No
                                                  << " ''Start'' over  range! 0.1 mA <= Start <= 20 mA !" << "0.05";
        // The only row with the outcome Defaulted: an empty Point is neither accepted nor refused
        // but replaced by 10, with no warning.
        QTest::newRow("emptied point gets 10") << S::Point << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "" << ""
                                               << Def << "" << "10";
        QTest::newRow("point 0") << S::Point << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "0" << "" << No << point
                                 << "0";
        QTest::newRow("point 1001") << S::Point << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "1001" << "" << No
                                    << point << "1001";
        QTest::newRow("point 1") << S::Point << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "1" << "" << Ok << ""
                                 << "1";
        QTest::newRow("point 1000") << S::Point << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "1000" << "" << Ok
                                    << "" << "1000";
        // 1.5 lies between 1 and 1000, so the refusal shows that Point must parse as an integer.
        QTest::newRow("point 1.5 is no integer") << S::Point << Leave << F << 0 << k200kHz << "Cs-Rs" << 0 << "1.5"
                                                 << "" << No << point << "1.5";
        // An empty Nominal counts as 0 and is accepted. Accepted nominals are written back with
        // six digits in all, the sign not counted: 0 becomes 0.00000, 100 becomes 100.000 and
        // -12.5 becomes -12.5000.
        QTest::newRow("emptied nominal writes 0") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << ""
                                                  << "" << Ok << "" << "0.00000";
        // The limit itself passes in the largest capacitance unit, as 10 does for kH below,
        // whereas 1000 pF is refused. The two kinds of boundary must not be folded into one
        // comparison.
        QTest::newRow("nominal 100 mF") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 3 << "100" << ""
                                        << Ok << "" << "100.000";
        QTest::newRow("nominal 100.5 mF") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 3 << "100.5" << ""
                                          << No << mF << "100.5";
        QTest::newRow("nominal 999.9 pF") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << "999.9" << ""
                                          << Ok << "" << "999.900";
        QTest::newRow("nominal 1000 pF") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << "1000" << ""
                                         << No << pF << "1000";
        QTest::newRow("nominal -1000 pF") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << "-1000" << ""
                                          << No << pF << "-1000";
        QTest::newRow("nominal 10 kH") << S::Nominal << Leave << F << 0 << k200kHz << "Ls-Q" << 3 << "10" << "" << Ok
                                       << "" << "10.0000";
        QTest::newRow("nominal 10.5 kH") << S::Nominal << Leave << F << 0 << k200kHz << "Ls-Q" << 3 << "10.5" << ""
                                         << No << kH << "10.5";
        QTest::newRow("nominal 999.999 Mohm") << S::Nominal << Leave << F << 0 << k200kHz << "R-X" << 2 << "999.999"
                                              << "" << Ok << "" << "999.999";
        QTest::newRow("nominal 5") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << "5" << "" << Ok << ""
                                   << "5.00000";
        QTest::newRow("nominal -12.5") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << "-12.5" << ""
                                       << Ok << "" << "-12.5000";
        // Six digits also means rounding: 123.45678 loses its last two decimals and becomes
        // 123.457, so the field no longer holds what was typed.
        QTest::newRow("nominal 123.45678") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << "123.45678"
                                           << "" << Ok << "" << "123.457";
        QTest::newRow("nominal '-' is no number") << S::Nominal << Leave << F << 0 << k200kHz << "Cs-D" << 0 << "-"
                                                  << "" << No << pF << "-";
    }
    void fieldChecks()
    {
        QFETCH(SweepField, field);
        QFETCH(CheckVersion, version);
        QFETCH(SweepType, type);
        QFETCH(int, levelType);
        QFETCH(QString, model);
        QFETCH(QString, function);
        QFETCH(int, unitIndex);
        QFETCH(QString, text);
        QFETCH(QString, other);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        QFETCH(QString, written);
        SweepPanelFields f;
        f.type = type;
        f.levelType = levelType;
        f.modelName = model;
        f.function = function;
        f.nominalUnitIndex = unitIndex;
        // QStringList::value returns an empty string for an index outside the list instead of
        // asserting. The unit text and its index are set together because the panel fields carry
        // both.
        f.nominalUnit = NominalUnitList(function).value(unitIndex);
        // FieldText returns a reference into f, so the same call sets the text here and reads the
        // result after the check.
        FieldText(field, f) = text;
        // Only a Start or End check looks at the opposite end. For the other fields the column
        // stays empty and is not used.
        if (field == SweepField::Start)
            f.end = other;
        if (field == SweepField::End)
            f.start = other;
        const FieldCheck check = CheckSweepField(field, f, version);
        QCOMPARE(check.outcome, outcome);
        QCOMPARE(check.message, message);
        QCOMPARE(check.focus, field);
        QCOMPARE(FieldText(field, f), written);

        // The latch starts at the opposite of what a Leave check should set, so a missing
        // assignment shows. Leave with Accepted goes from true to false, and Leave with Refused
        // from false to true. After Enter or a Defaulted outcome the latch must keep its starting
        // value.
        bool latch = outcome == Ok;
        ApplyCheckToLatch(check, version, latch);
        if (version == Enter || outcome == Def)
            QCOMPARE(latch, outcome == Ok);
        else
            QCOMPARE(latch, outcome == No);
    }

    // With decimalComma set, 1,5 and 2,5 parse as numbers. The rest of the test covers a blank
    // opposite end, which the check fills in itself.
    void commaDecimalsPassTheChecks()
    {
        SweepPanelFields f;
        f.decimalComma = true;
        f.start = QStringLiteral("1,5");
        f.end = QStringLiteral("2,5");
        f.modelName = k200kHz;
        QCOMPARE(CheckSweepField(SweepField::Start, f, Leave).outcome, Ok);
        // Checking End writes to Start here: a Start of blanks gets the lower limit 0.01, and the
        // outcome is Defaulted although End was the field under check. The default is written with
        // a point even though the comma setting is on.
        f.start = QStringLiteral("  ");
        QCOMPARE(CheckSweepField(SweepField::End, f, Leave).outcome, Def);
        QCOMPARE(f.start, QStringLiteral("0.01"));
        // Start still holds 0.01 from the step before, below the 0.1 mA minimum. The outcome is
        // nevertheless Defaulted, so a blank opposite end is dealt with before the field's own
        // range.
        f.type = SweepType::LevelMA;
        f.end = QStringLiteral(" ");
        QCOMPARE(CheckSweepField(SweepField::Start, f, Leave).outcome, Def);
        QCOMPARE(f.end, QStringLiteral("0.1"));
    }

    // Start 300 and Point 1001 are both out of range, and only Start is reported. The fields are
    // then corrected one at a time on the same struct, so each call gets one check further until
    // the panel closes. A refusal by Ok leaves the latch clear; otherwise the next Ok would be
    // swallowed.
    void okStopsAtTheFirstRefusal()
    {
        SweepPanelFields f;
        f.modelName = k200kHz;
        f.point = QStringLiteral("1001");
        f.start = QStringLiteral("300");
        bool latch = false;
        PanelClose c = SweepParameterClose(f, latch);
        QVERIFY(!c.close);
        QCOMPARE(c.refused->focus, SweepField::Start);
        QVERIFY(!latch);
        f.start = QStringLiteral("1");
        c = SweepParameterClose(f, latch);
        QCOMPARE(c.refused->message, QStringLiteral(" ''Point'' over  range!  1 <= Point <= 1000 !"));
        f.point = QStringLiteral("10");
        c = SweepParameterClose(f, latch);
        QVERIFY(c.close);
        QVERIFY(!c.refused);
    }

    // A refusal on leaving a field sets the latch, and the next close request is used up clearing
    // it. The fields are valid here, so the first call can fail only because of the latch; the
    // second runs the checks and closes.
    void okWithTheLatchSetOnlyClearsIt()
    {
        SweepPanelFields f;
        f.modelName = k200kHz;
        bool latch = true;
        QVERIFY(!SweepParameterClose(f, latch).close);
        QVERIFY(!latch);
        QVERIFY(SweepParameterClose(f, latch).close);
    }

    // A hidden nominal cannot take the focus: a stale value there must not keep the panel open.
    void hiddenNominalIsNotChecked()
    {
        SweepPanelFields f;
        f.modelName = k200kHz;
        // 500 mF is well over the 100 mF limit, so the result depends on nominalShown alone: the
        // panel closes while it is false and is refused once it is true.
        f.nominal = QStringLiteral("500");
        f.nominalUnitIndex = 3;
        f.nominalUnit = QStringLiteral("mF");
        bool latch = false;
        QVERIFY(SweepParameterClose(f, latch).close);
        f.nominalShown = true;
        const PanelClose c = SweepParameterClose(f, latch);
        QVERIFY(!c.close);
        QCOMPARE(c.refused->focus, SweepField::Nominal);
    }

    // The fixed frequency serves only a level sweep and the fixed level only a
    // frequency sweep; the other one is disabled and not checked by Ok and Cancel.
    void okChecksOnlyTheFixedFieldInUse_data()
    {
        QTest::addColumn<SweepType>("type");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("levelType");
        QTest::addColumn<QString>("refusal"); // "" when the panel closes
        QTest::newRow("level 15 under Level(V) in a level sweep")
            << SweepType::LevelV << "1.000" << "15" << 0 << QString();
        QTest::newRow("frequency 250 in a frequency sweep") << SweepType::Frequency << "250" << "1.00" << 0 << QString();
        QTest::newRow("level 15 under Level(V) in a frequency sweep")
            << SweepType::Frequency << "1.000" << "15" << 0
            << " ''Level_V''_v over  range! 0.01 V <= Level(V) <= 2 V !";
        QTest::newRow("frequency 250 in a level sweep") << SweepType::LevelMA << "250" << "1.00" << 1
                                                        << " ''Start'' over  range! 0.01 kHz <= Start <= 200 kHz !";
    }
    void okChecksOnlyTheFixedFieldInUse()
    {
        QFETCH(SweepType, type);
        QFETCH(QString, freq);
        QFETCH(QString, level);
        QFETCH(int, levelType);
        QFETCH(QString, refusal);
        SweepPanelFields f;
        f.modelName = k200kHz;
        f.type = type;
        f.levelType = levelType;
        f.freq = freq;
        f.level = level;
        // Start and End must be valid in all three sweep types, or they would be refused instead
        // of the fixed field. 0.1 is the lowest current and 2 the highest voltage allowed, and a
        // frequency sweep from 1 to 2 kHz fits too.
        f.start = type == SweepType::Frequency ? QStringLiteral("1") : QStringLiteral("0.1");
        f.end = QStringLiteral("2");
        bool latch = false;
        const PanelClose c = SweepParameterClose(f, latch);
        QCOMPARE(c.close, refusal.isEmpty());
        // refused is empty when the panel closes, so the message is read only after testing it; an
        // empty expected text stands for no refusal.
        QCOMPARE(c.refused ? c.refused->message : QString(), refusal);
        QVERIFY(!latch);
    }

    // The blanks in " H" and " ohm" belong to the entries, so code comparing units must keep them.
    // An unknown function falls back to the capacitance units. The nominal input appears if either
    // of the two displays is in a relative or absolute mode, as REL in the second argument and ABS
    // in the first show.
    void nominalUnits()
    {
        QCOMPARE(NominalUnitList(QStringLiteral("Cp-D")), (QStringList {"pF", "nF", "uF", "mF"}));
        QCOMPARE(NominalUnitList(QStringLiteral("Lp-Rp")), (QStringList {"uH", "mH", " H", "kH"}));
        QCOMPARE(NominalUnitList(QStringLiteral("Z_theta_d")), (QStringList {" ohm", "kohm", "Mohm"}));
        QCOMPARE(NominalUnitList(QStringLiteral("nonsense")), (QStringList {"pF", "nF", "uF", "mF"}));
        QVERIFY(NominalInputShown(QStringLiteral("Z"), QStringLiteral("REL")));
        QVERIFY(NominalInputShown(QStringLiteral("ABS"), QStringLiteral("OFF")));
        QVERIFY(!NominalInputShown(QStringLiteral("Z"), QStringLiteral("Theta_r")));
    }

    // The index is 0 for a frequency sweep, 1 for volts and 2 for milliamperes. Each choice resets
    // Start and End, and disables the fixed field that the sweep itself replaces.
    void sweepTypeChoice()
    {
        SweepTypeChoice c = SweepTypeChange(0, k20kHz);
        QCOMPARE(c.start, QStringLiteral("1.00"));
        // A frequency sweep ends at the model's own limit, so an unknown model yields no End text
        // at all, as tested below.
        QCOMPARE(c.end, QStringLiteral("20"));
        QCOMPARE(c.freqTypeIndex, 0);
        QVERIFY(!c.freqControlsEnabled && c.levelControlsEnabled);
        // The caption colours follow the enabled state: grey for the disabled frequency, green for
        // the level in use. The casts give both sides of QCOMPARE the same type.
        QCOMPARE(c.freqCaptionColor, uint32_t(0x808080));
        QCOMPARE(c.levelCaptionColor, uint32_t(0x00FF00));
        QVERIFY(!SweepTypeChange(0, QStringLiteral("KRT-9999")).end);
        c = SweepTypeChange(1, k20kHz);
        QCOMPARE(c.start, QStringLiteral("0.01"));
        QCOMPARE(c.end, QStringLiteral("2"));
        QCOMPARE(c.levelTypeIndex, 0);
        QVERIFY(c.freqControlsEnabled && !c.levelControlsEnabled);
        c = SweepTypeChange(2, k20kHz);
        QCOMPARE(c.start, QStringLiteral("0.1"));
        // This 20 is the upper current limit in mA, not the model's 20 kHz.
        QCOMPARE(c.end, QStringLiteral("20"));
        QCOMPARE(c.levelTypeIndex, 1);
    }

    // Switching the level type in the list sweep dialog supplies the new unit's minimum, 0.01 V or
    // 0.1 mA. In the sweep graph dialog it supplies no text, and neither does the frequency type
    // tested here.
    void typeBoxes()
    {
        QCOMPARE(LevelTypeChangeText(SweepDialog::ListSweep, 0), QStringLiteral("0.01"));
        QCOMPARE(LevelTypeChangeText(SweepDialog::ListSweep, 1), QStringLiteral("0.1"));
        QVERIFY(!LevelTypeChangeText(SweepDialog::SweepGraph, 1));
        QVERIFY(!FreqTypeChangeText(SweepDialog::ListSweep, 0));
    }

    // The filter sees one character at a time, so it lets through the keys of texts such as "-" or
    // "1.2.3", which the field check has to refuse later. Comma, plus, blank and backspace are not
    // accepted.
    void keyFilter()
    {
        for (QChar c : QStringLiteral("0123456789-."))
            QVERIFY(NominalKeyAccepted(c));
        for (QChar c : QStringLiteral("a+ ,\b"))
            QVERIFY(!NominalKeyAccepted(c));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SweepChecksTest)
#include "tst_sweepchecks.moc"
