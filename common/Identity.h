#pragma once
// The instrument's identity reply and the model table.
#include <QString>

struct InstrumentIdentity {
    QString model;
    QString firmware;
    QString serial;
};

// Splits an "*IDN?" reply at its commas: model, firmware, serial number. The
// serial number needs a comma after it; missing fields stay empty. A model of
// the first family written without its hyphen is given the hyphen back.
InstrumentIdentity ParseIdentity(const QString& reply);

// The model's maximum test frequency in kHz (2, 20, 100, 200 or 300); 0 for a
// model that is not one of the thirteen.
int ModelMaxFreqKHz(const QString& model);
// The same as text ("2" .. "300"); "" for a
// model that is not one of the thirteen.
QString ModelMaxFreqText(const QString& model);
