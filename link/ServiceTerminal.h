#pragma once
// The hidden service terminal: a strip below the page control for sending any
// command line straight to the instrument and seeing what comes back, with the
// value texts of the last reading beside it. The main window places it, and
// shows or hides it on the operator's gesture on the "List Meas" table.
#include <QWidget>

class InstrumentCore;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class ServiceTerminal : public QWidget {
    Q_OBJECT
public:
    explicit ServiceTerminal(InstrumentCore& core, QWidget* parent = nullptr);

    // The whole of what the receive handler has collected, once a line of it is complete.
    void ShowReply(const QString& text);
    // The value text of `slot` (0 primary, 1 secondary, 2 Mon1, 3 Mon2) of the last reading.
    void ShowValue(int slot, const QString& text);

private:
    void btnSendClick();
    void btnReceiveClick();
    void SendClearBtnClick();

    InstrumentCore& core_;
    QLineEdit* send_ = nullptr;
    QComboBox* commands_ = nullptr;
    QPlainTextEdit* receive_ = nullptr;
    QLineEdit* values_[4] = {};
};
