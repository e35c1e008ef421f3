/*
 * Opens a terminal pair and exchanges bytes on its master side. A master_ of -1 marks it closed,
 * after a failed set-up or HangUp; Read then returns nothing and Write returns false. On Windows
 * the methods are stubs and IsOpen stays false.
 */
#include "platform/core/PseudoTerminal.h"

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0)
        return;
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        ::close(master_);
        master_ = -1;
        return;
    }
    // ptsname returns a buffer that later calls may overwrite, so the name is copied at once.
    slavePath_ = QString::fromLocal8Bit(::ptsname(master_));
    // Raw line discipline on the slave, and one slave handle kept open so the
    // master does not see a hang-up between the program's open and close.
    slaveKeep_ = ::open(slavePath_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    // Without raw mode the terminal would echo bytes, translate line ends and hold input back
    // until a line is complete.
    if (slaveKeep_ >= 0) {
        termios t {};
        if (::tcgetattr(slaveKeep_, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(slaveKeep_, TCSANOW, &t);
        }
    }
}

PseudoTerminal::~PseudoTerminal() { HangUp(); }

QByteArray PseudoTerminal::Read(int timeoutMs)
{
    if (master_ < 0)
        return QByteArray();
    pollfd p {master_, POLLIN, 0};
    // A timeout, a poll error and a hang-up without data all come back as an empty result.
    if (::poll(&p, 1, timeoutMs) <= 0 || !(p.revents & POLLIN))
        return QByteArray();
    char buf[4096];
    // One call returns at most 4096 bytes and possibly just part of a message; the rest waits for
    // the next Read.
    const ssize_t n = ::read(master_, buf, sizeof buf);
    return n > 0 ? QByteArray(buf, static_cast<int>(n)) : QByteArray();
}

bool PseudoTerminal::Write(const QByteArray& bytes)
{
    if (master_ < 0)
        return false;
    qsizetype done = 0;
    // write may take only part: if 4 of 10 bytes go out, the next round starts at byte 4 with 6
    // left.
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

void PseudoTerminal::HangUp()
{
    if (slaveKeep_ >= 0) {
        ::close(slaveKeep_);
        // Resetting the handles lets the destructor call HangUp again without closing them twice.
        slaveKeep_ = -1;
    }
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}
#else
PseudoTerminal::PseudoTerminal() = default;
PseudoTerminal::~PseudoTerminal() = default;
QByteArray PseudoTerminal::Read(int) { return QByteArray(); }
bool PseudoTerminal::Write(const QByteArray&) { return false; }
void PseudoTerminal::HangUp() {}
#endif
