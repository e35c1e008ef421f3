#pragma once
// A file's bytes as the tests read and write them: whole, no text mode.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// The whole file, or nothing when it cannot be opened.
inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
