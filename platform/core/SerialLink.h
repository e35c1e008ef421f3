#pragma once
// The serial port the instrument hangs on. Opened by port number (COM1..COM20)
// at a baud rate, 8N1, no flow control, DTR and RTS raised. It reports received
// bytes (RxChar) and a change of DSR (DsrChanged) on the UI thread; a device that
// vanishes (adapter pulled, far end closed) is reported once, as a DSR change,
// and the port is closed so that the dead handle cannot flood the event loop.
#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;
class QTimer;

class SerialLink : public QObject {
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    void SetPortNumber(int number) { portNumber_ = number; }
    int PortNumber() const { return portNumber_; }
    void SetBaudRate(int baud);
    int BaudRate() const { return baud_; }

    // Opens "COM<PortNumber>"; on failure gives a text that names the cause.
    bool Open(QString* error);
    void Close();
    bool Active() const;

    // Everything waiting, including what is still in the operating system's
    // queue; never blocks and fires no RxChar for what it takes.
    QByteArray ReadText();
    // Writes the whole text before returning (the caller sleeps right after).
    // False when the port failed the write; `error` then reads
    // "Write error (<code>), <cause>". A closed port writes nothing and fails nothing.
    bool WriteText(const QByteArray& text, QString* error = nullptr);
    // Bytes written since the link was made, for tests that wait on the far end.
    qint64 BytesWritten() const { return written_; }

signals:
    void RxChar(int count);
    void DsrChanged();

private:
    void OnReadyRead();
    void OnError(int error);
    void PollModemLines();
    void LoseLine();

    QSerialPort* port_;
    QTimer* modemPoll_;
    int portNumber_ = 1;
    int baud_ = 115200;
    bool lastDsr_ = false;
    bool modemLinesKnown_ = false;
    qint64 written_ = 0;
};
