#pragma once
// One running copy per user: a lock file plus a local socket named after the
// program title, through which a second start asks the first to come forward.
#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& title, QObject* parent = nullptr);
    ~SingleInstance() override;
    // True when this process is the only one; false when another copy runs
    // (which has then been asked to raise its window).
    bool Acquire();
signals:
    void RaiseRequested();

private:
    QString key_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};
