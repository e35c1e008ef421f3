#pragma once
// Identification of the instrument on a freshly opened port: "*IDN?" until it
// answers, then, for a model of the table, the three system options every
// session relies on (no handshake, no error codes, results on fetch).
#include "common/Identity.h"

#include <QString>
#include <functional>

class InstrumentCore;

namespace Identify {
enum class Outcome {
    Identified,   // a model of the table answered
    NoReply,      // five tries brought nothing
    UnknownModel, // the model is not one of the thirteen
};

struct Result {
    Outcome outcome = Outcome::NoReply;
    InstrumentIdentity identity;
    // The model's maximum test frequency as text ("2" .. "300"); "" unless identified.
    QString maxFreqText;
};

// Asks "*IDN?" up to five times. A known model is handed to `known` first (the
// window shows it) and then the system options go out, each verified; for any
// other outcome nothing more is sent.
Result Instrument(InstrumentCore& core, const std::function<void(const InstrumentIdentity&)>& known);
} // namespace Identify
