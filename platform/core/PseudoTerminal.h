#pragma once
// A pseudo-terminal pair: the program opens the slave as its serial device,
// a simulated instrument works on the master side. Only the tests use it.
#include <QByteArray>
#include <QString>

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    bool IsOpen() const { return master_ >= 0; }
    QString SlavePath() const { return slavePath_; }
    // Waits up to timeoutMs for bytes and returns what arrived ("" on timeout).
    QByteArray Read(int timeoutMs);
    bool Write(const QByteArray& bytes);
    // Closes the master: the far end of the line is gone.
    void HangUp();

private:
    int master_ = -1;
    int slaveKeep_ = -1;
    QString slavePath_;
};
