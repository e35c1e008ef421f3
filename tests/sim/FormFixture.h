#pragma once
// What every test of the program needs: a data folder of its own with the
// pictures, a simulated instrument behind COM3, a recorder that answers every
// box, and the main window itself.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "sim/SimInstrument.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Answers the program's boxes and remembers them.
class BoxRecorder {
public:
    struct Box {
        Dialogs::Kind kind;
        QString caption;
        QString text;
    };
    BoxRecorder();
    ~BoxRecorder();
    // The next box is answered with this (OK/Yes when accepted; the text for
    // input and file boxes). Without a queued answer every box is accepted.
    void Queue(bool accepted, const QString& text = QString());
    QStringList Texts() const;
    int Count(const QString& text) const;
    void Clear() { boxes.clear(); }
    std::vector<Box> boxes;
    // Runs while a box is "open" (e.g. to let events be handled meanwhile).
    std::function<void(const Dialogs::Request&)> whileOpen;

private:
    std::deque<Dialogs::Answer> answers_;
};

// A root folder standing for drive C:, with Tavrion/GraphView holding the pictures.
class TestRoot {
public:
    // `missingPicture`: a picture file left out of the folder.
    explicit TestRoot(const QString& missingPicture = QString());
    QString Path() const { return dir_.path(); }
    QString DataDir() const { return dir_.path() + QStringLiteral("/Tavrion"); }

private:
    QTemporaryDir dir_;
};

class FormFixture {
public:
    explicit FormFixture(int comPort = 3);
    ~FormFixture();
    TLCRForm* operator->() const { return form.get(); }

    // Opens COM<comPort> at the baud of BaudIndex 1..5, without identifying.
    bool OpenPort(int baudIndex = 5);
    // Handles events for `ms` milliseconds.
    static void Pump(int ms);
    static bool PumpUntil(const std::function<bool()>& done, int timeoutMs);
    // Pauses are recorded in `waits` and not slept: the instrument answers
    // everything written so far, then the program goes on. RealWaits sleeps again.
    void RecordWaits();
    void RealWaits();
    QList<int> waits;

    std::unique_ptr<TestRoot> root;
    std::unique_ptr<SimInstrument> sim;
    BoxRecorder boxes;
    std::unique_ptr<TLCRForm> form;
    int port;
};
