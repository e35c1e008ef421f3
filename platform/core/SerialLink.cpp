/*
 * Drives one QSerialPort for a program that also blocks its thread. While events run,
 * OnReadyRead() announces a byte count and the receiver fetches the bytes with ReadText(); after a
 * blocking sleep ReadText() alone drains what has piled up. ReadText() and WriteText() mute the
 * port's signals while they wait, so each must look at the port's error itself afterwards. A
 * vanished device leads from there, or from OnError(), to LoseLine(), which closes the port and
 * emits DsrChanged. Port number and baud rate are taken up by Open().
 */
#include "platform/core/SerialLink.h"

#include "platform/core/Paths.h"
#include "platform/core/PortAccess.h"

#include <QSerialPort>
#include <QSignalBlocker>
#include <QTimer>

SerialLink::SerialLink(QObject* parent)
    : QObject(parent), port_(new QSerialPort(this)), modemPoll_(new QTimer(this))
{
    connect(port_, &QSerialPort::readyRead, this, &SerialLink::OnReadyRead);
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { OnError(static_cast<int>(e)); });
    // QSerialPort has no DSR event: the modem lines are looked at a few times a second.
    modemPoll_->setInterval(200);
    connect(modemPoll_, &QTimer::timeout, this, &SerialLink::PollModemLines);
}

SerialLink::~SerialLink() { Close(); }

void SerialLink::SetBaudRate(int baud)
{
    // Kept even while the port is closed, because Open() applies it; an open port changes speed at
    // once.
    baud_ = baud;
    if (port_->isOpen())
        port_->setBaudRate(baud);
}

bool SerialLink::Open(QString* error)
{
    const QString device = Paths::PortDevice(portNumber_);
    port_->setPortName(device);
    port_->setBaudRate(baud_);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
        if (error)
            *error = PortAccess::OpenFailureText(QStringLiteral("COM%1").arg(portNumber_), device,
                                                 port_->errorString());
        // The cause has been copied into the text by now; clearing it keeps the failure from being
        // taken for one of a later call.
        port_->clearError();
        return false;
    }
    // A pseudo-terminal or a three-wire adapter has no modem lines: not an error.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    // Drops an error left by raising DTR and RTS, so that the test below sees the outcome of
    // pinoutSignals() alone.
    port_->clearError();
    const QSerialPort::PinoutSignals pins = port_->pinoutSignals();
    modemLinesKnown_ = port_->error() == QSerialPort::NoError;
    port_->clearError();
    // The starting level for PollModemLines(): a DSR that is already up at opening is not reported
    // as a change.
    lastDsr_ = pins.testFlag(QSerialPort::DataSetReadySignal);
    if (modemLinesKnown_)
        modemPoll_->start();
    return true;
}

void SerialLink::Close()
{
    modemPoll_->stop();
    if (port_->isOpen())
        port_->close();
    port_->clearError();
}

bool SerialLink::Active() const { return port_->isOpen(); }

QByteArray SerialLink::ReadText()
{
    if (!port_->isOpen())
        return QByteArray();
    QByteArray data;
    {
        // Without this the wait below would emit readyRead, and so RxChar, for bytes this call is
        // already taking.
        const QSignalBlocker quiet(port_);
        data = port_->readAll();
        // A timeout of 0 looks once and does not wait. The loop usually ends with TimeoutError,
        // which is cleared below as no fault.
        while (port_->waitForReadyRead(0))
            data += port_->readAll();
    }
    // errorOccurred was muted, so a dead line has to be noticed here. LoseLine() runs from the
    // event loop, after the caller has received the last bytes.
    const QSerialPort::SerialPortError e = port_->error();
    if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError)
        QTimer::singleShot(0, this, [this] { LoseLine(); });
    else if (e == QSerialPort::TimeoutError)
        port_->clearError();
    return data;
}

bool SerialLink::WriteText(const QByteArray& text, QString* error)
{
    if (!port_->isOpen() || text.isEmpty())
        return true;
    // The error examined at the end must stem from this write, not from an earlier call.
    port_->clearError();
    const qint64 queued = port_->write(text);
    if (queued > 0)
        written_ += queued;
    {
        // Written out at once: the program sleeps right after a command and
        // expects the instrument to be working on it meanwhile.
        const QSignalBlocker quiet(port_);
        // Each pass allows up to 1000 ms for progress, so a long text may take longer in total as
        // long as bytes keep leaving.
        while (queued > 0 && port_->bytesToWrite() > 0 && port_->waitForBytesWritten(1000)) {
        }
    }
    // write() gives -1 on failure, which can never equal the size of the text, so a refused write
    // ends in the error report.
    const QSerialPort::SerialPortError e = port_->error();
    if (queued == static_cast<qint64>(text.size()) && (e == QSerialPort::NoError || e == QSerialPort::TimeoutError)) {
        port_->clearError();
        return true;
    }
    if (error)
        *error = QStringLiteral("Write error (%1), %2").arg(static_cast<int>(e)).arg(port_->errorString());
    // A device that is gone is a lost line as well; said once, after the write's own report.
    if (e == QSerialPort::ResourceError)
        QTimer::singleShot(0, this, [this] { LoseLine(); });
    else
        port_->clearError();
    return false;
}

void SerialLink::OnReadyRead()
{
    const qint64 count = port_->bytesAvailable();
    if (count > 0)
        emit RxChar(static_cast<int>(count));
}

void SerialLink::OnError(int error)
{
    switch (static_cast<QSerialPort::SerialPortError>(error)) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        LoseLine();
        break;
    default:
        break;
    }
}

void SerialLink::LoseLine()
{
    // Several paths may report the same loss; once the port is closed a further call emits
    // nothing.
    if (!port_->isOpen())
        return;
    Close();
    emit DsrChanged();
}

void SerialLink::PollModemLines()
{
    if (!port_->isOpen())
        return;
    const QSerialPort::PinoutSignals pins = port_->pinoutSignals();
    // A failed query says nothing about DSR: lastDsr_ stays as it was, and the next poll asks
    // again.
    if (port_->error() != QSerialPort::NoError) {
        port_->clearError();
        return;
    }
    const bool dsr = pins.testFlag(QSerialPort::DataSetReadySignal);
    if (dsr != lastDsr_) {
        lastDsr_ = dsr;
        emit DsrChanged();
    }
}
