#pragma once
// The instrument beneath the window: the port, the command layer with its
// receive buffer and flags, the poll and step timers, the run state, the
// tables of the list and sweep and the panel's setting words. It holds no
// widget; the window shows what it reports.
#include "common/Codes.h"
#include "common/Identity.h"
#include "common/RunState.h"
#include "sweepgraph/core/SweepRunStore.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

class QTimer;
class SerialLink;
class StepTable;
class ListResultTable;
class SweepResultTable;

class InstrumentCore : public QObject {
    Q_OBJECT
public:
    explicit InstrumentCore(QObject* parent = nullptr);

    // ---- Who is on the line ----
    // The instrument as it identified itself; empty texts until it has.
    const InstrumentIdentity& Identity() const { return identity_; }
    const QString& ModelName() const { return identity_.model; }
    const QString& SerialNo() const { return identity_.serial; }
    const QString& FWVersion() const { return identity_.firmware; }
    void SetIdentity(const InstrumentIdentity& identity);
    // The instrument has been brought on line and has not been lost since.
    bool LinkOnline() const { return linkOnline_; }
    void SetLinkOnline(bool online);

    // ---- The port and the timers ----
    SerialLink* LCRCom = nullptr;
    QTimer* LCRTimer = nullptr;
    QTimer* StepTimer = nullptr;
    // Gives up the reply to the panel's poll once it has stopped coming in.
    QTimer* PollGiveUpTimer = nullptr;

    // ---- Command layer state ----
    int32_t SelectedBaud = 0;
    bool PollReady = false;
    bool VerifyBusy = false;
    bool DCRSettlePending = false;
    int32_t NextFetch = 0;
    QString RxBuffer;
    QString LastCommand;

    // ---- What a reading depends on ----
    int32_t CurrentPage = Page::Off;
    int32_t CursorField = 0;
    PanelSettings CurrentSettings;
    PanelSettings SavedSettings;
    RunState Run;
    SweepSetup Sweep;

    // ---- The list's and the sweep's tables ----
    StepTable* ListSetupTable = nullptr;
    ListResultTable* ListMeasTable = nullptr;
    SweepResultTable* SweepResultTable_ = nullptr;
    SweepRunStore SweepValuesA;
    SweepRunStore SweepValuesB;

    // Every pause goes through here; SleepMs unless a test installs its own.
    void SetWaiter(std::function<void(int ms)> waiter);
    // Runs before every pause that blocks: the window lets what it has drawn
    // reach the screen (paint events only, so that nothing runs inside a pause).
    void SetBeforePause(std::function<void()> hook) { beforePause_ = std::move(hook); }
    void Wait(int ms) const
    {
        if (ms > 0 && beforePause_)
            beforePause_();
        waiter_(ms);
    }
    // The long value at 1200 baud, else the short one.
    int BaudPick(int slow, int fast) const { return SelectedBaud == 1 ? slow : fast; }

    // ---- The command layer ----
    void SendCommand(const QString& command);
    QString ReadReply();
    void SetAndVerify(const QString& setting, const QString& query, const QString& expected);
    QString QueryReplyToText(const QString& reply, const QString& kind) const;
    // A line that expects no reply, written as it stands: no discard, no pause,
    // the poll left alone. A failed write is reported (CommandError) and gives false.
    bool WriteLine(const QByteArray& line);
    // The settle wait before a trigger.
    void WaitSettleTime();

    // ---- The poll's give-up ----
    // The poll in LastCommand has just gone out: wait for its reply. Every byte
    // received restarts the count; see PollGiveUp for how long it is.
    void WatchPollReply();
    bool WatchingPollReply() const;
    // The watched poll's reply line is complete: nothing more to wait for.
    void EndPollWatch();

    // ---- Whose reading is this ----
    // A run's reply: its tab is shown, or a run's mode is on. The run keeps its
    // replies also where a lost line has put the page code to Off beneath its tab.
    bool ReplyToRun() const
    {
        return (CurrentPage >= Page::ListMeas && CurrentPage <= Page::SweepGraph) || Run.ListTestOn || Run.SweepTestOn;
    }
    bool ReplyInListContext() const { return CurrentPage == Page::ListMeas || Run.ListTestOn; }
    bool ReplyInSweepContext() const { return CurrentPage == Page::SweepGraph || Run.SweepTestOn; }
    bool ReplyInDcrContext() const;
    bool ReplyIsFullReading() const;
    QString StepFunctionText() const;
    // The current step has limits to judge its reading by.
    bool StepHasLimits() const;
    // The function of the current step or of the sweep, by SweepMode.
    int RunFunctionCode() const;
    // Everything the decoder asks, in one answer.
    ReadingContext WhoseReading() const;

signals:
    void IdentityChanged(const InstrumentIdentity& identity);
    void LinkOnlineChanged(bool online);
    // A command found the port closed.
    void SendOffLine();
    // The line's DSR changed, or the device vanished.
    void LineChanged();
    // A read-back that is no number ended a verified setting, or a write failed.
    void CommandError(const QString& message);
    // The poll's reply stopped coming: the buffer is empty (on the panel also
    // PollReady set), so the poll can go out again at once.
    void PollGivenUp();
    // A run's poll has been asked again and again without a word back; the
    // poll timer is stopped.
    void RunNotAnswering();

private:
    InstrumentIdentity identity_;
    bool linkOnline_ = false;

    void ArmPollGiveUp();
    void GiveUpPoll();

    std::function<void(int ms)> waiter_;
    std::function<void()> beforePause_;
    QElapsedTimer pollClock_;     // since the watched poll went out
    qint64 pollLastByteMs_ = -1;  // when its last byte arrived, -1 before the first
    QString watchedPoll_;
    int runPollsUnanswered_ = 0;  // a run's polls given up since its last reply or command
    QElapsedTimer runSilence_;    // since the first of them was given up
};
