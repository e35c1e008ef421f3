/*
 * Builds the program's main window around a simulated instrument and drives it from a test through
 * the Qt event loop. The wiring goes through environment variables: the data root and the port's
 * device path are set before the window is built. While a recorder exists, dialog requests go to
 * its answerer instead of the operator. Tests open the port, then pump events until time runs out
 * or a condition holds.
 */
#include "sim/FormFixture.h"

#include "sim/CoreFixture.h"

#include "link/core/PortOpen.h"
#include "platform/Pictures.h"
#include "platform/core/Process.h"
#include "platform/core/SerialLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

BoxRecorder::BoxRecorder()
{
    Dialogs::SetAnswerer([this](const Dialogs::Request& r) {
        // Recorded before whileOpen runs, so the hook already finds this box in boxes, and an
        // answer it queues can still serve this same box.
        boxes.push_back({r.kind, r.caption, r.text});
        if (whileOpen)
            whileOpen(r);
        if (answers_.empty())
            return Dialogs::Answer {};
        Dialogs::Answer a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

// The installed answerer captures this, so it must be taken out before the recorder goes.
BoxRecorder::~BoxRecorder() { Dialogs::SetAnswerer({}); }

void BoxRecorder::Queue(bool accepted, const QString& text)
{
    Dialogs::Answer a;
    a.accepted = accepted;
    a.text = text;
    answers_.push_back(a);
}

QStringList BoxRecorder::Texts() const
{
    QStringList texts;
    for (const Box& b : boxes)
        texts << b.text;
    return texts;
}

int BoxRecorder::Count(const QString& text) const
{
    int n = 0;
    for (const Box& b : boxes)
        n += b.text == text;
    return n;
}

TestRoot::TestRoot(const QString& missingPicture)
{
    const QString pictures = qEnvironmentVariable("TAVRION_TEST_PICTURES");
    QDir data(DataDir());
    data.mkpath(QStringLiteral("."));
    for (const char* sub : {"LiveMeasResult", "ListSetup", "ListMeasResult", "SweepGraphResult"})
        data.mkpath(QString::fromLatin1(sub));
    if (missingPicture.isEmpty()) {
        // One link to the whole folder is enough here; leaving a picture out needs a real folder
        // with a link per file, so the source stays untouched.
        QFile::link(pictures, DataDir() + QStringLiteral("/GraphView"));
    } else {
        data.mkpath(QStringLiteral("GraphView"));
        const QDir source(pictures);
        for (const QString& name : source.entryList(QDir::Files))
            if (name != missingPicture)
                QFile::link(source.filePath(name), DataDir() + QStringLiteral("/GraphView/") + name);
    }
    qputenv("TAVRION_ROOT", dir_.path().toLocal8Bit());
}

FormFixture::FormFixture(int comPort) : port(comPort)
{
    root = std::make_unique<TestRoot>();
    sim = std::make_unique<SimInstrument>();
    qputenv(qPrintable(QStringLiteral("TAVRION_COM%1").arg(comPort)), sim->Device().toLocal8Bit());
    Process::SetUp(); // as main() does before it builds the window
    form = std::make_unique<TLCRForm>();
}

FormFixture::~FormFixture()
{
    if (form) {
        form->Core()->StopTimers();
        form->Core()->LCRCom()->Close();
    }
    // The window goes while the instrument, the recorder and the data folder still exist.
    form.reset();
    sim.reset();
}

bool FormFixture::OpenPort(int baudIndex)
{
    PortOpen::SetBaudIndex(*form->Core(), baudIndex);
    form->Core()->LCRCom()->SetPortNumber(port);
    // Opening installs the recording waiter again, so a test that wants real pauses calls
    // RealWaits after this.
    RecordWaits();
    QString error;
    return form->Core()->LCRCom()->Open(&error);
}

void FormFixture::RecordWaits()
{
    form->Core()->SetWaiter(RecordingWaiter(waits, *sim, *form->Core()->LCRCom()));
}

void FormFixture::RealWaits() { form->Core()->SetWaiter(nullptr); }

void FormFixture::Pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

bool FormFixture::PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // Asked once more because the last round of events may have met the condition; with a timeout
    // of 0 this is the only check.
    return done();
}
