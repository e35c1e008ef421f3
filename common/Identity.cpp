/*
 * Takes an identity reply apart at its commas and finds the top test frequency of the model it
 * names. ParseIdentity brings hyphenless names to the spelling kModels uses, so its model can go
 * straight into ModelMaxFreqKHz, which compares whole names, case included.
 */
#include "common/Identity.h"

namespace {
struct ModelClass {
    const char* model;
    int maxKHz;
};

// The thirteen models by maximum test frequency.
constexpr ModelClass kModels[] = {
    {"KRT-3105", 2},   {"KRT-83105", 2},   {"NT4KR3105", 2},
    {"KRT-3120", 20},  {"KRT-83120", 20},
    {"KRT-3150", 100}, {"KRT-83150", 100}, {"NT4KR3150", 100},
    {"KRT-3170", 200}, {"KRT-83170", 200},
    {"KRT-3190", 300}, {"KRT-83190", 300}, {"NT4KR3190", 300},
};

struct Rewrite {
    const char* from;
    const char* to;
};

// The first family may answer without the hyphen.
constexpr Rewrite kHyphenless[] = {
    {"KRT3105", "KRT-3105"}, {"KRT3120", "KRT-3120"}, {"KRT3150", "KRT-3150"},
    {"KRT3170", "KRT-3170"}, {"KRT3190", "KRT-3190"},
};
} // namespace

InstrumentIdentity ParseIdentity(const QString& reply)
{
    InstrumentIdentity id;
    const qsizetype c1 = reply.indexOf(QLatin1Char(','));
    id.model = c1 < 0 ? reply : reply.left(c1);
    // Each later field is sought only after the comma before it was found: "M,F,S" gives model M
    // and firmware F but no serial number, while "M,F,S," gives all three.
    if (c1 >= 0) {
        const qsizetype c2 = reply.indexOf(QLatin1Char(','), c1 + 1);
        if (c2 >= 0) {
            id.firmware = reply.mid(c1 + 1, c2 - c1 - 1);
            const qsizetype c3 = reply.indexOf(QLatin1Char(','), c2 + 1);
            if (c3 >= 0)
                id.serial = reply.mid(c2 + 1, c3 - c2 - 1);
        }
    }
    // Only a whole-name match is rewritten, and the new name holds a hyphen, so no later row
    // matches it again.
    for (const Rewrite& r : kHyphenless)
        if (id.model == QLatin1String(r.from))
            id.model = QString::fromLatin1(r.to);
    return id;
}

int ModelMaxFreqKHz(const QString& model)
{
    for (const ModelClass& m : kModels)
        if (model == QLatin1String(m.model))
            return m.maxKHz;
    return 0;
}

QString ModelMaxFreqText(const QString& model)
{
    const int kHz = ModelMaxFreqKHz(model);
    return kHz > 0 ? QString::number(kHz) : QString();
}
