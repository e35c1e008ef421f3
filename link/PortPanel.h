#pragma once
// The "Setting" panel: the COM port and the baud rate the link opens with. It
// says what the operator chose; the main window opens the link and hides the
// panel when it is done.
#include <QGroupBox>

class QComboBox;
class RadioGroup;

class PortPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PortPanel(QWidget* parent = nullptr);

    // Comes up above the working panels.
    void Open();

signals:
    // "Ok", or Enter in the port box: COM<portNumber> 1..20 at BaudIndex 1..5.
    void Accepted(int portNumber, int baudIndex);
    // "Cancel": the panel has been hidden.
    void Cancelled();

private:
    void ComtOkBtnClick();
    void ComCancelBtnClick();

    QComboBox* port_ = nullptr;
    RadioGroup* baudRate_ = nullptr;
};
