/*
 * Holds a lock file for as long as this object lives and listens on a local socket beside it.
 * Acquire decides by the lock alone: the copy that gets it starts the server, a later one connects
 * to that server and returns false.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {
QString UserName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? QStringLiteral("user") : user;
}
} // namespace

SingleInstance::SingleInstance(const QString& title, QObject* parent)
    : QObject(parent), key_(title + QLatin1Char('-') + UserName())
{
}

// Defined here because unique_ptr needs the complete QLockFile type to delete it.
SingleInstance::~SingleInstance() = default;

bool SingleInstance::Acquire()
{
    lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(key_ + QStringLiteral(".lock")));
    // Zero turns off expiry by age, so a copy that runs for days keeps its lock.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(100)) {
        QLocalSocket socket;
        socket.connectToServer(key_);
        if (socket.waitForConnected(500)) {
            socket.write("raise\n");
            socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
        }
        lock_.reset();
        return false;
    }
    // A crashed copy can leave its socket file behind, which would make listen fail.
    QLocalServer::removeServer(key_);
    server_ = new QLocalServer(this);
    server_->listen(key_);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // The connection itself is the request; the bytes sent are not read.
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            emit RaiseRequested();
        }
    });
    return true;
}
