// Reply lengths, reply decoding into texts, labels and cells, and the
// comparator result with its bin counters.
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"

#include "platform/LcdStyle.h"
#include "platform/Grid.h"
#include "platform/Pictures.h"
#include "panel/CompResult.h"
#include "readout/core/ReplyLength.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
// A reply number field as the instrument writes it: 12 characters.
QString Num(double v) { return QString::asprintf("%+.5e", v); }

// A line of `length` characters whose line feed stands at `lfAt` (1-based).
QString LineOf(int length, int lfAt)
{
    // lfAt must lie within 1 to length, as the filler holds just that many characters. LineOf(70,
    // 67) puts the line feed at index 66 and leaves three filler characters behind it, which is
    // how the rows below model a reply with a surplus tail.
    QString s(length, QLatin1Char('x'));
    s[lfAt - 1] = QLatin1Char('\n');
    return s;
}

// The check in compResult tells the two cases apart by isValid(): for this colour the update must
// carry no colour at all, which is stricter than accepting whatever colour it carries.
const QColor kKeep; // invalid: the colour is left as it was
const QString kKept = QStringLiteral("<kept>");
} // namespace

// The verdict travels through the data table as a QVariant, so addColumn and QFETCH need it
// registered as a metatype. The macro has to stand at global scope, outside the unnamed namespace
// and ahead of the first use.
Q_DECLARE_METATYPE(LengthVerdict)

class DecodeTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Length check and repair ----
    void lengthCheck_data()
    {
        // The values streamed into a row are matched to these columns by position and type, and
        // QFETCH finds them again by name. A column added or moved here has to be changed in each
        // row and in lengthCheck as well.
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lfAt");
        QTest::addColumn<bool>("compOn");
        QTest::addColumn<bool>("dcr");
        QTest::addColumn<LengthVerdict>("verdict");
        QTest::addColumn<int>("decodedLength");
        const auto D = LengthVerdict::Decode;
        const auto X = LengthVerdict::Drop;
        const auto I = LengthVerdict::Ignore;
        // The lengths add up from 12-character numbers, one comma between fields and a line feed.
        // Two numbers give 12+1+12+1 = 26; a 14-character comparator field with its comma makes
        // that 41. The longer form passes with the comparator off, but the shorter one is refused
        // when it is on.
        QTest::newRow("FETC? 41 with the comparator off is taken as it is") << "FETC?" << 41 << 41 << false << false << D << 41;
        QTest::newRow("FETC? 26 with the comparator on is dropped") << "FETC?" << 26 << 26 << true << false << X << 0;
        QTest::newRow("FETC? 26 with the comparator off") << "FETC?" << 26 << 26 << false << false << D << 26;
        QTest::newRow("FETC? 41 with the comparator on") << "FETC?" << 41 << 41 << true << false << D << 41;
        // A line that is too long is repaired only if a line feed stands exactly where the
        // expected reply would end. Here 45 characters have it at 41, so the last four are cut
        // off.
        QTest::newRow("FETC? 45 cut to 41 at its line feed") << "FETC?" << 45 << 41 << true << false << D << 41;
        // Four numbers take 4*12+3+1 = 52 characters, and the comparator field with its comma
        // brings them to 67. This row has its line feed at 67 and is cut there; the next one has
        // it only at 70 and is lost.
        QTest::newRow("FETC:IMP? 70, line feed at 67: cut and decoded") << "FETC:IMP?" << 70 << 67 << true << false << D << 67;
        QTest::newRow("FETC:IMP? 70, line feed at 70: dropped") << "FETC:IMP?" << 70 << 70 << true << false << X << 0;
        QTest::newRow("FETC:IMP? 41 with the comparator off is short: dropped") << "FETC:IMP?" << 41 << 41 << false << false << X << 0;
        // With the comparator off the place looked at for the cut is 52, not 67, so the same query
        // is repaired at a different length depending on the context.
        QTest::newRow("FETC:IMP? 60, line feed at 52: cut to 52") << "FETC:IMP?" << 60 << 52 << false << false << D << 52;
        QTest::newRow("FETC:IMP? 60, line feed at 60: dropped") << "FETC:IMP?" << 60 << 60 << false << false << X << 0;
        QTest::newRow("FETC:IMP? 52 with the comparator on is short: dropped") << "FETC:IMP?" << 52 << 52 << true << false << X << 0;
        QTest::newRow("FETC:IMP? 67 with the comparator off is taken") << "FETC:IMP?" << 67 << 67 << false << false << D << 67;
        // A DCR reply has one number, 12+1 = 13 characters. Its comparator field has only 7
        // characters, so with the comparator on the reply is 12+1+7+1 = 21. The query word makes
        // no difference to these lengths.
        QTest::newRow("DCR 13 with the comparator off") << "FETC:IMP?" << 13 << 13 << false << true << D << 13;
        QTest::newRow("DCR 21 with the comparator on") << "FETC?" << 21 << 21 << true << true << D << 21;
        // Short DCR lines are treated more leniently than the others: 10 characters ending in a
        // line feed are decoded, while a monitor reply of the same length is dropped further down.
        QTest::newRow("DCR 10 is short but complete: decoded") << "FETC:IMP?" << 10 << 10 << false << true << D << 10;
        QTest::newRow("DCR 30 with the comparator on cut to 21") << "FETC?" << 30 << 21 << true << true << D << 21;
        QTest::newRow("DCR 30 without a line feed at 21: dropped") << "FETC?" << 30 << 30 << true << true << X << 0;
        // The line feed is at 41, not at 21, so this row would be dropped if the cut were tried
        // before the exact lengths were compared.
        QTest::newRow("DCR 41 is an exact length in any context") << "FETC?" << 41 << 41 << true << true << D << 41;
        QTest::newRow("DCR 20 with the comparator off cut to 13") << "FETC:IMP?" << 20 << 13 << false << true << D << 13;
        QTest::newRow("FETC:MON1? 13") << "FETC:MON1?" << 13 << 13 << false << false << D << 13;
        // Monitor replies are one number and a line feed, and they carry no comparator field: the
        // expected length stays 13 even though the comparator is on here.
        QTest::newRow("FETC:MON2? 20 with line feed at 13: cut") << "FETC:MON2?" << 20 << 13 << true << false << D << 13;
        QTest::newRow("FETC:MON1? 20 without line feed at 13: dropped") << "FETC:MON1?" << 20 << 20 << false << false << X << 0;
        QTest::newRow("FETC:MON2? 10 is short: dropped") << "FETC:MON2?" << 10 << 10 << false << false << X << 0;
        // Ignore is distinct from Drop. It depends on the query alone: 26 characters would be a
        // fitting length for FETC?, yet the line is passed over because FETC:MAIN? was asked.
        QTest::newRow("FETC:MAIN? is no poll reply the cycle reads") << "FETC:MAIN?" << 26 << 26 << false << false << I << 0;
        QTest::newRow("a read-back line is no poll reply") << "FUNC?" << 6 << 6 << false << false << I << 0;
    }
    void lengthCheck()
    {
        QFETCH(QString, query);
        QFETCH(int, length);
        QFETCH(int, lfAt);
        QFETCH(bool, compOn);
        QFETCH(bool, dcr);
        QFETCH(LengthVerdict, verdict);
        QFETCH(int, decodedLength);
        // The context is filled by position, comparator first and DCR second. Both are bool, so
        // swapping them would still compile and silently test other cases.
        const LengthCheck c = CheckReplyLength(query, LineOf(length, lfAt), {compOn, dcr});
        QCOMPARE(c.verdict, verdict);
        // Only a decoded line has a length worth comparing; the 0 in the Drop and Ignore rows is a
        // filler and is not checked. The line feed must survive the cut, so the decoded length
        // counts it.
        if (verdict == LengthVerdict::Decode) {
            QCOMPARE(int(c.line.size()), decodedLength);
            QVERIFY(c.line.endsWith(QLatin1Char('\n')));
        }
    }

    // ---- Comparator result ----
    void compResult_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("aux");
        QTest::addColumn<int>("bins");
        QTest::addColumn<int>("open");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QColor>("m1Colour");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QColor>("m2Colour");
        QTest::addColumn<QString>("m3");
        QTest::addColumn<QColor>("m3Colour");
        QTest::addColumn<QString>("enla");
        QTest::addColumn<QColor>("enlaColour");
        // The counter is an index into BinCounts: 1 to 9 for the bins, 10 for an AUX failure, 11
        // for OUT, and 0 when the reading is counted nowhere.
        QTest::addColumn<int>("counter");
        using namespace CompColour;
        // The three numbers after the field are the AUX, bins and open switches. In the long field
        // the bin word stands at 1-4, the AUX word at 6-11 and the flags at 13-14. The blank in
        // "OUT " belongs to the word and is kept in the label text.
        QTest::newRow("AUX off, OUT fails red")
            << "OUT ,AUX-OK,HI" << 0 << 1 << 0 << "OUT " << Red << "" << Green << "HI" << Red << "FAIL" << Red << 11;
        // Turning the bins off removes the PASS/FAIL text but not the count: OUT still goes to
        // counter 11. The colour is left alone here, whereas the passing BIN3 row with bins off
        // sets it to green.
        QTest::newRow("AUX off, OUT with bins off empties ENLARGE, colour kept")
            << "OUT ,AUX-OK,HI" << 0 << 0 << 0 << "OUT " << Red << "" << Green << "HI" << Red << "" << kKeep << 11;
        // A failing OPEN is shown but not counted, and the LO flags of the field are replaced by
        // an empty text. This row has the open switch at 2 and a later one has it at 1; both make
        // OPEN fail.
        QTest::newRow("AUX off, OPEN with open test fails orange, flags emptied")
            << "OPEN,AUX-OK,LO" << 0 << 1 << 2 << "OPEN" << Orange << "" << Green << "" << Red << "FAIL" << Red << 0;
        QTest::newRow("AUX off, OPEN without open test passes, not counted")
            << "OPEN,AUX-OK,LO" << 0 << 1 << 0 << "OPEN" << Green << "" << kKeep << "LO" << Green << "PASS" << Green << 0;
        QTest::newRow("AUX off, BIN3 passes; bins off empties ENLARGE green")
            << "BIN3,AUX-OK,00" << 0 << 0 << 0 << "BIN3" << Green << "" << kKeep << "00" << Green << "" << Green << 3;
        // OUT wins over the AUX word. The AUX mark is shown in orange, yet the reading is booked
        // once, under 11 and not under 10.
        QTest::newRow("AUX on, OUT with AUX-NG counts as OUT")
            << "OUT ,AUX-NG,HI" << 1 << 1 << 0 << "OUT " << Red << "AUX" << Orange << "HI" << Red << "FAIL" << Red << 11;
        QTest::newRow("AUX on, failing OPEN with another AUX word, bins off")
            << "OPEN,AUX-OK,LO" << 1 << 0 << 1 << "OPEN" << Orange << "" << Green << "" << Red << "" << Green << 0;
        QTest::newRow("AUX on, BIN3 with AUX-OK passes and counts in bin 3")
            << "BIN3,AUX-OK,00" << 1 << 1 << 0 << "BIN3" << Green << "" << Green << "00" << Green << "PASS" << Green << 3;
        // The bin word stays green because the bin itself was met; the AUX word alone turns the
        // flags red and the result into FAIL. The reading goes to counter 10 instead of counter 2.
        QTest::newRow("AUX on, BIN2 with AUX-NG fails and counts as AUX")
            << "BIN2,AUX-NG,00" << 1 << 1 << 0 << "BIN2" << Green << "AUX" << Orange << "00" << Red << "FAIL" << Red << 10;
        QTest::newRow("AUX on, BIN2 with AUX-NG and bins off: ENLARGE empty red")
            << "BIN2,AUX-NG,00" << 1 << 0 << 0 << "BIN2" << Green << "AUX" << Orange << "00" << Red << "" << Red << 10;
        // With AUX off the AUX word no longer fails the reading, so PASS is shown, but it still
        // keeps BIN2 out of its counter. The pass shown and the count are therefore decided
        // separately.
        QTest::newRow("AUX off, BIN2 with AUX-NG is counted nowhere")
            << "BIN2,AUX-NG,00" << 0 << 1 << 0 << "BIN2" << Green << "" << kKeep << "00" << Green << "PASS" << Green << 0;
        // The short DCR field has no AUX word. With AUX on it is still judged by its bin word, so
        // BIN1 passes and counts in 1.
        QTest::newRow("DCR field with AUX on is judged by its bin")
            << "BIN1,00" << 1 << 1 << 0 << "BIN1" << Green << "" << Green << "00" << Green << "PASS" << Green << 1;
        // Without the AUX word the flags follow the first comma directly: 4 characters of bin
        // word, the comma at 5, then HI at 6-7.
        QTest::newRow("DCR field OUT reads its flags at 6-7")
            << "OUT ,HI" << 0 << 1 << 0 << "OUT " << Red << "" << Green << "HI" << Red << "FAIL" << Red << 11;
        QTest::newRow("an unknown bin word is shown and not counted")
            << "XXXX,AUX-OK,00" << 0 << 1 << 0 << "XXXX" << Green << "" << kKeep << "00" << Green << "PASS" << Green << 0;
    }
    void compResult()
    {
        QFETCH(QString, field);
        QFETCH(int, aux);
        QFETCH(int, bins);
        QFETCH(int, open);
        // The switches are positional and all integers, in the order AUX, bins, open, the same
        // order as in the rows.
        const CompResultView v = ClassifyCompField(field, {aux, bins, open});
        // Each label must receive a text, even an empty one, since an absent text would leave the
        // previous reading's word standing. A failing comparison returns from this lambda only, so
        // the labels after it are still checked; the string in what names the label that had no
        // text.
        auto check = [](const LabelUpdate& u, const QString& text, const QColor& colour, const char* what) {
            QVERIFY2(u.text.has_value(), what);
            QCOMPARE(*u.text, text);
            QCOMPARE(u.colour.has_value(), colour.isValid());
            if (colour.isValid())
                QCOMPARE(*u.colour, colour);
        };
        QFETCH(QString, m1);
        QFETCH(QColor, m1Colour);
        QFETCH(QString, m2);
        QFETCH(QColor, m2Colour);
        QFETCH(QString, m3);
        QFETCH(QColor, m3Colour);
        QFETCH(QString, enla);
        QFETCH(QColor, enlaColour);
        QFETCH(int, counter);
        check(v.binWord, m1, m1Colour, "bin word");
        check(v.auxMark, m2, m2Colour, "AUX mark");
        check(v.flags, m3, m3Colour, "flags");
        check(v.passFail, enla, enlaColour, "PASS/FAIL");
        QCOMPARE(v.counter, counter);
    }

    void countersShowTheirCountAndWrapAt100000()
    {
        FormFixture f;
        // Slot 0 is not a count but the switch that turns counting on; the counts are in slots 1
        // to 11.
        EditPanel(f)->BinCounts[0] = 1;
        EditPanel(f)->CompAux = 1;
        f->Panel()->ShowComparatorResult(QStringLiteral("BIN3,AUX-OK,00"));
        QCOMPARE(f->Panel()->State().BinCounts[3], 1);
        QCOMPARE(Ctl<QLabel>(f, "BinCountResultLab3")->text(), QStringLiteral(" 1"));
        // Bin 5 gets a count that the next reading does not touch, so the loop below can show that
        // the wrap clears all the counters and not just the one that overflowed.
        EditPanel(f)->BinCounts[5] = 7;
        // One more reading takes bin 9 from 99999 to 100000. That value is still written to the
        // label before the counters go back to 0, so label and counter differ afterwards.
        EditPanel(f)->BinCounts[9] = 99999;
        f->Panel()->ShowComparatorResult(QStringLiteral("BIN9,AUX-OK,00"));
        QCOMPARE(Ctl<QLabel>(f, "BinCountResultLab9")->text(), QStringLiteral(" 100000"));
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(f->Panel()->State().BinCounts[i], 0);
        QCOMPARE(Ctl<QLabel>(f, "BinCountResultLab3")->text(), QStringLiteral(" 1")); // labels keep their text
        // The wrap must spare slot 0; clearing it along with the counts would switch counting off.
        QCOMPARE(f->Panel()->State().BinCounts[0], 1);
    }

    void countingOffWritesLabelsOnly()
    {
        FormFixture f;
        // With slot 0 at 0 the OUT reading, which would otherwise go to slot 11, leaves the counts
        // alone while the message labels and PASS/FAIL are still written.
        EditPanel(f)->BinCounts[0] = 0;
        EditPanel(f)->CompBins = 1;
        f->Panel()->ShowComparatorResult(QStringLiteral("OUT ,AUX-OK,HI"));
        QCOMPARE(f->Panel()->State().BinCounts[11], 0);
        QCOMPARE(Ctl<QLabel>(f, "BinMeasMessage1")->text(), QStringLiteral("OUT "));
        QCOMPARE(Lcd::FontColour(Ctl<QLabel>(f, "BinMeasMessage1")), CompColour::Red);
        QCOMPARE(Ctl<QLabel>(f, "EnlaPassFailLab")->text(), QStringLiteral("FAIL"));
    }

    // ---- Decoding on the panel pages ----
    void impOnMeasDisplayFillsAllThreePages()
    {
        FormFixture f;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1); // Cs-Rs
        f->Core()->SetSetting(&PanelSettings::Mon1Param, 1);    // Z
        f->Core()->SetSetting(&PanelSettings::Mon2Param, 3);    // Q
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        // Four numbers in the order primary, secondary, monitor 1, monitor 2. They end up as
        // reading texts 0 to 3; text 4 is the comparator field.
        QVERIFY(f->Core()->TakeReply(Num(1.23456e-9) + ',' + Num(150) + ',' + Num(159150) + ',' + Num(1) + '\n'));
        QCOMPARE(f->Core()->ReadingText(0), QStringLiteral(" 1.23456 nF"));
        // The second blank stands where a prefix would be: 150 needs none, while 159150 becomes
        // 159.15 with a k. The function results show six digits and the monitors five.
        QCOMPARE(f->Core()->ReadingText(1), QStringLiteral(" 150.000  ohm"));
        QCOMPARE(f->Core()->ReadingText(2), QStringLiteral(" 159.15 kohm"));
        // The large labels take the number alone, because the unit beside them is a picture. The
        // edit fields checked at the end take the whole text with its unit.
        for (QLabel* l : {Ctl<QLabel>(f, "MeasDispFunc1ValueSta"), Ctl<QLabel>(f, "EnlaDispFunc1ValueSta"), Ctl<QLabel>(f, "BinMeasFunc1ValueSta")})
            QCOMPARE(l->text(), QStringLiteral(" 1.23456"));
        QCOMPARE(Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->font().pointSize(), 40);
        QCOMPARE(Ctl<QLabel>(f, "EnlaDispFunc1ValueSta")->font().pointSize(), 52);
        QCOMPARE(Ctl<QLabel>(f, "BinMeasFunc1ValueSta")->font().pointSize(), 28);
        // The picture name is made of the quantity and the scaled unit, so it changes with the
        // value: 1.23456e-9 F selects nF. A monitor has its own set, with a capital K for kilo.
        QCOMPARE(Ctl<PictureBox>(f, "MeasDispFunc1UnitIma")->FileName(), f->Folders().graphView + QStringLiteral("FuncUnitC_nF.bmp"));
        QCOMPARE(Ctl<PictureBox>(f, "BinMeasFunc2UnitIma")->FileName(), f->Folders().graphView + QStringLiteral("FuncUnitohm_ohm.bmp"));
        QVERIFY(!Ctl<PictureBox>(f, "EnlaDispFunc2UnitIma")->isHidden());
        QCOMPARE(Ctl<QLabel>(f, "MeasDispMon1ValueSta")->text(), QStringLiteral(" 159.15"));
        QCOMPARE(Ctl<PictureBox>(f, "EnlaDispMon1UnitIma")->FileName(), f->Folders().graphView + QStringLiteral("MonUnitohm_K.bmp"));
        QVERIFY2(Ctl<PictureBox>(f, "MeasDispMon2UnitIma")->isHidden(), "Q has no unit picture");
        QCOMPARE(Ctl<QLineEdit>(f, "PrimaryEdit")->text(), f->Core()->ReadingText(0));
        QCOMPARE(Ctl<QLineEdit>(f, "SecondEdit")->text(), f->Core()->ReadingText(1));
        QCOMPARE(Ctl<QLineEdit>(f, "Mon1Edit")->text(), f->Core()->ReadingText(2));
        QCOMPARE(Ctl<QLineEdit>(f, "Mon2Edit")->text(), f->Core()->ReadingText(3));
    }

    void secondaryWithoutUnitHidesItsPictures()
    {
        FormFixture f;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 2); // Cs-D
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        // D is a plain ratio, so 0.5 has no unit to show. The pictures must be hidden on all three
        // pages, not only on the current one, or a unit from an earlier function would remain
        // beside the number.
        f->Core()->TakeReply(Num(1e-9) + ',' + Num(0.5) + ',' + Num(0) + ',' + Num(0) + '\n');
        for (PictureBox* p : {Ctl<PictureBox>(f, "MeasDispFunc2UnitIma"), Ctl<PictureBox>(f, "EnlaDispFunc2UnitIma"), Ctl<PictureBox>(f, "BinMeasFunc2UnitIma")})
            QVERIFY(p->isHidden());
    }

    // A reply that does not carry a result leaves its text and its control as they were.
    void aResultTheReplyDoesNotCarryIsKept_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("result"); // the reading's text left alone
        QTest::addColumn<int>("earlierFunction");
        QTest::addColumn<QString>("earlierQuery"); // an earlier reading that wrote it
        QTest::addColumn<QString>("earlierReply");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("control"); // and the control showing it
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("primary");
        // The second reply ends after two numbers, 26 characters instead of 41, so there is
        // nothing to read for the status text and the old BIN1 field has to stay.
        QTest::newRow("FETC? on BIN MEAS with the comparator off keeps the status text")
            << 4 << 7 /* Ls-Rs */ << 4 << 7 << "FETC?" << Num(2.5e-3) + ',' + Num(12) + ",BIN1,AUX-OK,00\n"
            << "BIN1,AUX-OK,00" << "BinMeasMessage1" << "before" << "FETC?" << Num(2.5e-3) + ',' + Num(12) + '\n'
            << " 2.50000 mH";
        // Function 12 is the DCR measurement with its single number. The earlier Cs-Rs reading
        // leaves 5 ohm as the secondary, which the 13-character DCR reply must neither clear nor
        // replace.
        QTest::newRow("DCR shows its primary only")
            << 1 << 12 << 1 << 1 << "FETC:IMP?" << Num(1e-9) + ',' + Num(5) + ',' + Num(0) + ',' + Num(0) + '\n'
            << " 5.00000  ohm" << "SecondEdit" << "old" << "FETC:IMP?" << Num(12.5) + '\n' << " 12.5000  ohm";
    }
    void aResultTheReplyDoesNotCarryIsKept()
    {
        QFETCH(int, page);
        QFETCH(int, function);
        QFETCH(int, result);
        QFETCH(int, earlierFunction);
        QFETCH(QString, earlierQuery);
        QFETCH(QString, earlierReply);
        QFETCH(QString, kept);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QString, query);
        QFETCH(QString, reply);
        QFETCH(QString, primary);
        FormFixture f;
        f->Core()->SetCurrentPage(page);
        // The earlier reading, with the comparator on.
        f->Core()->SetSetting(&PanelSettings::MeasFunction, earlierFunction);
        // The comparator has to be on for the earlier reply, as the status text is taken from its
        // comparator field. It is switched off before the second reply, which has none.
        EditPanel(f)->CompOn = 1;
        f->Core()->SetLastCommand(earlierQuery);
        QVERIFY(f->Core()->TakeReply(earlierReply));
        // Makes sure the earlier reading really wrote the text; otherwise the later comparison
        // could hold without anything having been kept.
        QCOMPARE(f->Core()->ReadingText(result), kept);
        EditPanel(f)->CompOn = 0;
        f->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        QWidget* c = f->FindControl<QWidget>(control);
        QVERIFY(c);
        // The control gets a marker that differs from the kept text, so that writing the old text
        // again would be noticed too. The control is a label in one row and an edit in the other;
        // both have a Qt property named text, so no cast is needed.
        c->setProperty("text", shown);
        f->Core()->SetLastCommand(query);
        QVERIFY(f->Core()->TakeReply(reply));
        QCOMPARE(f->Core()->ReadingText(0), primary);
        QCOMPARE(f->Core()->ReadingText(result), kept);
        QCOMPARE(c->property("text").toString(), shown);
    }

    void comparatorFieldIsReadFromItsPlace_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("status");
        // Each number with its comma takes 13 characters. Two of them put the field at 27, four at
        // 53, and the single DCR number at 14. The long field is 14 characters and the DCR field
        // 7, which gives the end positions in the row names.
        QTest::newRow("FETC? at 27-40") << "FETC?" << 1 << Num(1e-9) + ',' + Num(1) + ",BIN4,AUX-OK,00\n"
                                        << "BIN4,AUX-OK,00";
        QTest::newRow("FETC:IMP? at 53-66")
            << "FETC:IMP?" << 1 << Num(1e-9) + ',' + Num(1) + ',' + Num(1) + ',' + Num(1) + ",OUT ,AUX-NG,HI\n"
            << "OUT ,AUX-NG,HI";
        QTest::newRow("DCR at 14-20") << "FETC:IMP?" << 12 << Num(100) + ",BIN2,00\n" << "BIN2,00";
    }
    void comparatorFieldIsReadFromItsPlace()
    {
        QFETCH(QString, query);
        QFETCH(int, function);
        QFETCH(QString, reply);
        QFETCH(QString, status);
        FormFixture f;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        EditPanel(f)->CompOn = 1;
        f->Core()->SetLastCommand(query);
        QVERIFY(f->Core()->TakeReply(reply));
        QCOMPARE(f->Core()->ReadingText(4), status);
        // The message label shows only the bin word, the first four characters, while reading text
        // 4 keeps the whole field. For OUT the trailing blank is part of the four.
        QCOMPARE(Ctl<QLabel>(f, "BinMeasMessage1")->text(), status.left(4));
    }

    void aBadCharacterStopsTheDecodingAndWritesNothing_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("primary");
        // The bad fields keep their width of 12 characters, so the commas stay in place and only
        // the character itself can be the cause of the refusal.
        QTest::newRow("upper-case E in the primary") << "+1.23456E-09," + Num(1) + ",+0.00000e+00,+0.00000e+00\n"
                                                     << "untouched";
        // The fields are handled from left to right: the primary has already been converted when
        // the secondary is refused. The primary column here only marks that case; the test body
        // replaces it with the text to be expected.
        QTest::newRow("blank in the secondary after a good primary")
            << Num(1e-9) + ",+2.3456 e-03,+0.00000e+00,+0.00000e+00\n" << " 1.00000 nF";
        QTest::newRow("letter in monitor 1")
            << Num(1e-9) + ',' + Num(1) + ",+1.5915xe+05,+0.00000e+00\n" << " 1.00000 nF";
    }
    void aBadCharacterStopsTheDecodingAndWritesNothing()
    {
        QFETCH(QString, reply);
        QFETCH(QString, primary);
        FormFixture f;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        f->Core()->SetSetting(&PanelSettings::Mon1Param, 1);
        Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->setText(QStringLiteral("before"));
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        // A refused reply is reported by the return value. The controls are written only after all
        // fields have been accepted, so the label and the edit stay untouched even when the
        // primary was good.
        QVERIFY(!f->Core()->TakeReply(reply));
        if (primary == QLatin1String("untouched"))
            primary.clear(); // nothing was read before
        else
            primary = QStringLiteral(" 1.00000 n"); // converted, not yet fitted to its unit
        QCOMPARE(f->Core()->ReadingText(0), primary);
        QCOMPARE(Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->text(), QStringLiteral("before"));
        QCOMPARE(Ctl<QLineEdit>(f, "PrimaryEdit")->text(), QString());
    }

    void monitorOneOffIsNeitherReadNorValidated()
    {
        FormFixture f;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        f->Core()->SetSetting(&PanelSettings::Mon1Param, 0);
        f->Core()->SetSetting(&PanelSettings::Mon2Param, 1);
        const QString kept = f->Core()->ReadingText(2);
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        // The filler is 12 characters long, so monitor 2 still begins at 40. With monitor 1 off
        // its field may hold anything, yet its place must still be skipped for 330 to be found.
        QVERIFY(f->Core()->TakeReply(Num(1e-9) + ',' + Num(1) + ",garbage-here," + Num(330) + '\n'));
        QCOMPARE(f->Core()->ReadingText(2), kept);
        QCOMPARE(f->Core()->ReadingText(3), QStringLiteral(" 330.00  ohm"));
    }

    void impOnBinMeasDecodesNoMonitors()
    {
        FormFixture f;
        // Monitor 1 is switched on and the reply carries its value, so it is page 4 alone that
        // keeps reading text 2 as it was.
        f->Core()->SetCurrentPage(4);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        f->Core()->SetSetting(&PanelSettings::Mon1Param, 1);
        const QString kept = f->Core()->ReadingText(2);
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        f->Core()->TakeReply(Num(1e-9) + ',' + Num(1) + ',' + Num(5) + ',' + Num(5) + '\n');
        QCOMPARE(f->Core()->ReadingText(2), kept);
    }

    void overloadedMonitorGetsTheSmallFont()
    {
        FormFixture f;
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        f->Core()->SetSetting(&PanelSettings::Mon1Param, 1);
        f->Core()->SetLastCommand(QStringLiteral("FETC:MON1?"));
        // The value 9.9e37 is shown as a word instead of a number. OVERLOAD needs more room than
        // the digits, hence the smaller sizes, 10 on one page and 18 on the other.
        f->Core()->TakeReply(Num(9.9e37) + '\n');
        QCOMPARE(Ctl<QLabel>(f, "MeasDispMon1ValueSta")->text(), QStringLiteral("OVERLOAD"));
        QCOMPARE(Ctl<QLabel>(f, "MeasDispMon1ValueSta")->font().pointSize(), 10);
        // The control is named with Enl, while the unit picture of the same monitor begins with
        // Enla. The controls are looked up by name, so the difference must be kept.
        QCOMPARE(Ctl<QLabel>(f, "EnlDispMon1ValueSta")->font().pointSize(), 18);
        // A follow-up answered after the monitor was switched off hides its labels.
        f->Core()->SetSetting(&PanelSettings::Mon1Param, 0);
        // The last command is still FETC:MON1?, so this reply is handled as monitor 1 although the
        // monitor is now off.
        f->Core()->TakeReply(Num(1) + '\n');
        QVERIFY(Ctl<QLabel>(f, "MeasDispMon1ValueSta")->isHidden());
        QVERIFY(Ctl<QLabel>(f, "EnlDispMon1ValueSta")->isHidden());
        QVERIFY(Ctl<PictureBox>(f, "MeasDispMon1UnitIma")->isHidden());
    }

    // A picture the panel cannot read is reported once by the reading cycle;
    // each such reply is dropped and the poll goes on.
    void aPictureThatCannotBeReadIsReportedOnceAndThePollGoesOn()
    {
        FormFixture f;
        QVERIFY(f.OpenPort(5));
        // This data folder lacks just the nF picture, which a capacitance around 1e-9 F asks for.
        // The object is kept until the end of the test because the panel reads its pictures from
        // that folder.
        const TestRoot without(QStringLiteral("FuncUnitC_nF.bmp"));
        const QString pictures = without.DataDir() + QStringLiteral("/GraphView/");
        f->Panel()->SetPictureDir(pictures);
        // A picture loaded by an earlier test would be served from the cache, and the missing file
        // would go unnoticed.
        ClearPictureCache();
        f->Core()->SetCurrentPage(1);
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        f->Core()->SetSetting(&PanelSettings::TrigSource, 1);
        f->Core()->SetPollInterval(30);
        f->Core()->StartPolling();
        // A third query shows that the poll has survived the earlier failures; a single query
        // could not tell a running poll from one that stopped at the message.
        QVERIFY(FormFixture::PumpUntil([&] { return f.sim->Count(QStringLiteral("FETC:IMP?")) >= 3; }, 3000));
        f->Core()->StopPolling();
        FormFixture::Pump(50);
        const QString message = QStringLiteral("Cannot open file \"%1FuncUnitC_nF.bmp\". No such file.").arg(pictures);
        // The whole list is compared, so a second box for a later reply would fail the test as
        // much as a missing or differently worded one.
        QCOMPARE(f.boxes.Texts(), QStringList {message});
        QVERIFY(f->Core()->PollReady());
        // The cache outlives this form, so it is emptied again to keep the following tests from
        // depending on what was loaded or missed here.
        ClearPictureCache();
    }

    // ---- Decoding on the run pages ----
    void listRunWritesTheResultRow()
    {
        FormFixture f;
        f->Core()->SetCurrentPage(7);
        // Cells are addressed by column, then row. Row 1 is the first list step; column 1 holds
        // its function and columns 16 and 17 its monitor choices.
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(1, 1, QStringLiteral("Ls-Q"));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(6, 1, QStringLiteral("OFF"));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(16, 1, QStringLiteral("Z"));
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(17, 1, QStringLiteral("OFF"));
        f->Core()->SetSetting(&PanelSettings::MeasFunction, 1); // the panel's function does not count here
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        f->Core()->TakeReply(Num(4.7e-3) + ',' + Num(25) + ',' + Num(12) + ',' + Num(3) + '\n');
        // The mH unit shows that Ls-Q was taken from the setup grid: with the panel's own Cs-Rs
        // the same 4.7e-3 would be a capacitance.
        QCOMPARE(MeasGrid(f)->Cell(7, 1), QStringLiteral(" 4.70000 mH"));
        QCOMPARE(MeasGrid(f)->Cell(9, 1), QStringLiteral(" 12.000  ohm"));
        // Monitor 2 is OFF in the setup row, so its cell stays empty although the reply carries a
        // value of 3 for it.
        QCOMPARE(MeasGrid(f)->Cell(10, 1), QString());
        QCOMPARE(Ctl<QLineEdit>(f, "PrimaryEdit")->text(), QStringLiteral(" 4.70000 mH"));
        QVERIFY2(Ctl<QLabel>(f, "MeasDispFunc1ValueSta")->text() != QStringLiteral(" 4.70000"), "the panel is not written");
    }

    void sweepSecondRunWritesItsOwnRows()
    {
        FormFixture f;
        f->Core()->SetCurrentPage(9);
        // The readings are the sweep's, its comparison run at point 3 of 50.
        f->Core()->PlaceRun(RunPhase::Idle, nullptr, &f->Core()->Sweep());
        // Run 2, point 3 of 50. The second run is written below the first, so the row is 50+3 =
        // 53; row 3 belongs to the first run and must stay empty.
        f->Core()->Sweep().Place(2, 3, 50);
        // One header row and two runs of 50 points make 101 rows. The grid must have them before
        // the reply comes, as row 53 is written into it.
        Ctl<StringGrid>(f, "SweepResultGrid")->SetRowCount(101);
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        f->Core()->TakeReply(Num(1e-9) + ',' + Num(2) + ',' + Num(0) + ',' + Num(0) + '\n');
        QCOMPARE(Ctl<StringGrid>(f, "SweepResultGrid")->Cell(4, 53), QStringLiteral(" 1.00000 nF"));
        QCOMPARE(Ctl<StringGrid>(f, "SweepResultGrid")->Cell(4, 3), QString());
    }

    void alcOnIgnoresTheFirstTwoRunReplies_data()
    {
        QTest::addColumn<int>("trigCount");
        QTest::addColumn<bool>("decoded");
        // The count is the number of triggers already made, starting at 0, so 0 and 1 are the two
        // ignored replies and 2 is the first one decoded.
        QTest::newRow("first trigger") << 0 << false;
        QTest::newRow("second trigger") << 1 << false;
        QTest::newRow("third trigger") << 2 << true;
    }
    void alcOnIgnoresTheFirstTwoRunReplies()
    {
        QFETCH(int, trigCount);
        QFETCH(bool, decoded);
        FormFixture f;
        f->Core()->SetCurrentPage(7);
        f->Core()->SetSetting(&PanelSettings::ALCOn, 1);
        // The run is placed directly at the wanted trigger count, so each row needs one reply only
        // and does not have to play through the earlier triggers.
        f->Core()->PlaceRun(RunPhase::Idle, nullptr, &f->Core()->List(), trigCount);
        Ctl<StringGrid>(f, "ListSetupGrid")->SetCell(1, 1, QStringLiteral("Cs-Rs"));
        f->Core()->SetLastCommand(QStringLiteral("FETC:IMP?"));
        f->Core()->TakeReply(Num(1e-9) + ',' + Num(2) + ',' + Num(0) + ',' + Num(0) + '\n');
        // The result cell starts empty, so any text in it means that the reply was decoded; the
        // value itself is checked in listRunWritesTheResultRow.
        QCOMPARE(!MeasGrid(f)->Cell(7, 1).isEmpty(), decoded);
    }
};

// The macro supplies a main with the application object that the widgets need before they can be
// created. The moc include after it is required because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(DecodeTest)
#include "tst_decode.moc"
