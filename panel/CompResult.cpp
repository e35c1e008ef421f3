/*
 * Turns one comparator status field into the texts and colours of four result labels and the
 * number of the counter to raise. ClassifyCompField cuts the field up with Split, asks CounterOf
 * for the counter, then picks the labels by whether AUX is on and whether the bin word fails.
 * Nothing is drawn or counted here; the caller applies the returned view.
 */
#include "panel/CompResult.h"

namespace {
struct Field {
    QString bin;
    QString aux;
    QString flags;
};

// Characters 4 and 11 are skipped as separators, so in the long form the bin word is 0 to 3, the
// AUX word 5 to 10 and the flags 12 to 13. A shorter field gives short or empty parts, not an
// error.
Field Split(const QString& field)
{
    if (field.size() == 14)
        return {field.mid(0, 4), field.mid(5, 6), field.mid(12, 2)};
    return {field.mid(0, 4), QString(), field.mid(5, 2)};
}

LabelUpdate Write(const QString& text, const QColor& colour) { return {text, colour}; }
LabelUpdate WriteText(const QString& text) { return {text, std::nullopt}; }

int CounterOf(const Field& f, const CompSettings& s)
{
    const bool ng = f.aux == QLatin1String("AUX-NG");
    // The size test guards the read of bin[3]. BIN3 gives 3, but with AUX-NG it falls through to
    // 10 or 0.
    if (f.bin.size() == 4 && f.bin.startsWith(QLatin1String("BIN")) && f.bin[3] >= QLatin1Char('1')
        && f.bin[3] <= QLatin1Char('9') && !ng)
        return f.bin[3].digitValue();
    // Tested before AUX-NG, so an OUT reading counts in 11 even when its AUX word fails too.
    if (f.bin == QLatin1String("OUT "))
        return 11;
    if (ng && s.aux == 1)
        return 10;
    return 0;
}
} // namespace

CompResultView ClassifyCompField(const QString& field, const CompSettings& s)
{
    using namespace CompColour;
    const Field f = Split(field);
    const bool out = f.bin == QLatin1String("OUT ");
    const bool open = f.bin == QLatin1String("OPEN");
    // OPEN fails only while the open setting is nonzero; otherwise it takes the passing path.
    const bool failing = out || (open && s.open != 0);
    const bool bins = s.bins == 1;
    const QString empty;

    CompResultView v;
    v.counter = CounterOf(f, s);

    if (s.aux == 0) {
        if (failing) {
            v.binWord = Write(f.bin, out ? Red : Orange);
            v.auxMark = Write(empty, Green);
            v.flags = Write(out ? f.flags : empty, Red);
            v.passFail = bins ? Write(QStringLiteral("FAIL"), Red) : WriteText(empty);
        } else {
            v.binWord = Write(f.bin, Green);
            v.auxMark = WriteText(empty);
            v.flags = Write(f.flags, Green);
            v.passFail = bins ? Write(QStringLiteral("PASS"), Green) : Write(empty, Green);
        }
        return v;
    }

    if (failing) {
        const bool ng = f.aux == QLatin1String("AUX-NG");
        v.binWord = Write(f.bin, out ? Red : Orange);
        v.auxMark = ng ? Write(QStringLiteral("AUX"), Orange) : Write(empty, Green);
        v.flags = Write(out ? f.flags : empty, Red);
        v.passFail = bins ? Write(QStringLiteral("FAIL"), Red) : Write(empty, Green);
        return v;
    }

    // Passing bin with the AUX comparator on: the AUX word decides. A DCR
    // reading has no AUX word and is judged by its bin alone.
    v.binWord = Write(f.bin, Green);
    const bool auxOk = f.aux == QLatin1String("AUX-OK") || field.size() != 14;
    if (auxOk) {
        v.auxMark = Write(empty, Green);
        v.flags = Write(f.flags, Green);
        v.passFail = bins ? Write(QStringLiteral("PASS"), Green) : Write(empty, Green);
    } else if (f.aux == QLatin1String("AUX-NG")) {
        v.auxMark = Write(QStringLiteral("AUX"), Orange);
        v.flags = Write(f.flags, Red);
        v.passFail = bins ? Write(QStringLiteral("FAIL"), Red) : Write(empty, Red);
    } else {
        // Any other AUX word: only the texts are written, FAIL with one bin and
        // an empty result with more, as for every other reading.
        v.flags = WriteText(f.flags);
        v.passFail = WriteText(bins ? QStringLiteral("FAIL") : empty);
    }
    return v;
}
