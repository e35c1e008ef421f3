#pragma once
// The instrument beneath the window: the port, the command layer with its
// receive buffer and flags, the reading cycle (the poll, step and ALC timers,
// the receive handler, decoding, the read-backs, the list and sweep stepping),
// the run state, the tables of the list and sweep and the panel's setting
// words. It holds no widget: it decides what is sent next and says what
// happened through its signals, and the window shows it.
#include "common/Codes.h"
#include "common/Identity.h"
#include "common/QueryText.h"
#include "common/RunPhase.h"
#include "common/RunState.h"
#include "link/core/ListRun.h"
#include "link/core/SweepRun.h"
#include "listtest/core/ListRunner.h"
#include "readout/core/ReplyDecode.h"
#include "sweepgraph/core/SweepRunStore.h"
#include "sweepgraph/core/SweepRunner.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <exception>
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
    // The port to the instrument (opened by PortOpen, written by the command layer).
    SerialLink* LCRCom() const { return lcrCom_; }
    // The poll timer: on while the panel or a run reads, its interval the speed's.
    bool Polling() const;
    int PollInterval() const;
    void StopPolling();
    // The poll timer on again as it was; a poll outstanding stays awaited.
    void ResumePolling();
    // Every timer of the core stopped: nothing more goes out on its own.
    void StopTimers();
    // A new interval; a running poll goes on at it.
    void SetPollInterval(int ms);
    // The step timer of the list and sweep: on between a step and its reading.
    bool Stepping() const;
    int StepInterval() const;
    // The ALC error's timer: on while a shown error counts its five ticks.
    bool AlcWatchActive() const;

    // ---- Command layer state ----
    // The baud index of the open port: 1 is 1200 baud.
    int32_t SelectedBaud() const { return selectedBaud_; }
    void SetSelectedBaud(int32_t baudIndex) { selectedBaud_ = baudIndex; }
    // No poll outstanding: the next tick may ask.
    bool PollReady() const { return pollReady_; }
    // A verified setting has taken the poll timer over until its end.
    bool VerifyBusy() const { return verifyBusy_; }
    // The function was switched to DCR: the next setting waits for it to settle first.
    void ArmDcrSettle() { dcrSettlePending_ = true; }
    // The fetch query the next poll sends (1 "FETC?" .. 5 "FETC:MON2?").
    int32_t NextFetch() const { return nextFetch_; }
    // The reply as far as it has come in.
    const QString& RxBuffer() const { return rxBuffer_; }
    // The last command sent: the reply that comes is read as its answer.
    const QString& LastCommand() const { return lastCommand_; }
    // Nothing is awaited: the buffer and the last command emptied (the service line).
    void ForgetReply()
    {
        rxBuffer_.clear();
        lastCommand_.clear();
    }

    // ---- What a reading depends on ----
    // The page the panel shows (Page) and the field its cursor is on.
    int32_t CurrentPage() const { return currentPage_; }
    void SetCurrentPage(int32_t page) { currentPage_ = page; }
    int32_t CursorField() const { return cursorField_; }
    void SetCursorField(int32_t field) { cursorField_ = field; }
    // The panel's setting words as the instrument has them.
    const PanelSettings& CurrentSettings() const { return settings_; }
    void SetSetting(int32_t PanelSettings::*word, int32_t value) { settings_.*word = value; }
    // The words kept when a list or sweep tab took over, given back on its leaving.
    const PanelSettings& SavedSettings() const { return savedSettings_; }
    void SaveSettings() { savedSettings_ = settings_; }
    // Automatic LCZ off in the current and the saved words alike.
    void ForgetAutoLcz()
    {
        settings_.AutoLCZ = 0;
        savedSettings_.AutoLCZ = 0;
    }

    // ---- The list's and the sweep's tables ----
    StepTable* ListSetupTable() const { return listSetupTable_; }
    ListResultTable* ListMeasTable() const { return listMeasTable_; }
    SweepResultTable* SweepResults() const { return sweepResultTable_; }
    // The stored values of the first run (A) and of the comparison run (B).
    const SweepRunStore& SweepValuesA() const { return sweepValuesA_; }
    const SweepRunStore& SweepValuesB() const { return sweepValuesB_; }

    // ---- For tests: the command layer placed where a case needs it ----
    void SetPollReady(bool ready) { pollReady_ = ready; }
    void SetNextFetch(int32_t fetch) { nextFetch_ = fetch; }
    void SetRxBuffer(const QString& text) { rxBuffer_ = text; }
    void SetLastCommand(const QString& command) { lastCommand_ = command; }
    void SetSavedSettings(const PanelSettings& settings) { savedSettings_ = settings; }
    void SetSweepValues(const SweepRunStore& a, const SweepRunStore& b)
    {
        sweepValuesA_ = a;
        sweepValuesB_ = b;
    }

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
    int BaudPick(int slow, int fast) const { return selectedBaud_ == 1 ? slow : fast; }

    // ---- The command layer ----
    void SendCommand(const QString& command);
    QString ReadReply();
    void SetAndVerify(const QString& setting, const QString& query, const QString& expected);
    QString QueryReplyToText(const QString& reply, ReadBackKind kind) const;
    // A line that expects no reply, written as it stands: no discard, no pause,
    // the poll left alone. A failed write is reported (CommandError) and gives false.
    bool WriteLine(const QByteArray& line);
    // The settle wait before a trigger.
    void WaitSettleTime();

    // ---- The reading cycle ----
    // The poll timer's tick: the fetch query NextFetch names, when the page allows.
    void PollTick();
    // The receive handler: the bytes the port has (count < 1 drops the buffer),
    // and for a complete reply its length check, decoding and what comes next.
    void ReceiveChars(int count);
    // One complete reply, checked for length, into the reading's texts, the
    // views and the run's row. False when a field is no number.
    bool TakeReply(const QString& line);
    // The step timer's tick: the next list step or sweep point, or an ALC trigger.
    void StepTick();
    // The read-backs after a reading: the function under automatic LCZ, the
    // range index in AUTO range, the ALC line with ALC on.
    void ReadBackFunction();
    void ReadBackRange();
    void CheckAlc();
    // The ALC timer's tick: the error is hidden after five more.
    void AlcTick();

    // The poll switched on, with nothing outstanding.
    void StartPolling();
    // A page that reads on its own: the poll runs under the INT trigger source
    // and stops under a single-reading one (MAN, EXT, BUS wait for a trigger).
    void PollIfInternalTrigger();
    // A trigger key's single reading: one fetch from the main query, then the poll stops.
    void ArmSingleShotPoll();
    bool SingleShotArmed() const { return singleShot_; }
    // The ALC timer's ticks since the error was shown (1 when its watch starts).
    int AlcErrorTicks() const { return alcErrorTicks_; }
    // The ALC error's timer stopped and its count back at the start.
    void ResetAlcWatch();
    // The ALC error shown stays five ticks from now (a single-reading trigger source).
    void WatchAlcError();

    // The comparator switch (1 on): the length check and the decoder read it.
    void SetCompOn(int on) { compOn_ = on; }
    int CompOn() const { return compOn_; }
    // The texts of the last reading: 0 primary, 1 secondary, 2 monitor 1,
    // 3 monitor 2 (as fitted to their units), 4 the comparator field.
    const QString& ReadingText(int slot) const { return readingTexts_[slot]; }
    ReadingValues ReadingValuesNow() const { return {readingTexts_[0], readingTexts_[1], readingTexts_[2], readingTexts_[3]}; }
    // Slots 0..3 emptied: the readout waits for the next trigger.
    void ClearReadingValues();

    // ---- The runs ----
    // Start on "List Meas" with the loop field's text; `seqMode`: "Seq", else "Step".
    // An accepted Start is announced (ListRunStarting) before the step is sent.
    ListStart StartList(const QString& loopText, bool seqMode);
    // The test mode as the operator changes it.
    void SetListSeqMode(bool seqMode) { list_.SetSeqMode(seqMode); }
    void TerminateList() { list_.Terminate(); }
    // Start on "Sweep Graph": `compareSelected` and `fields` are held for the run.
    SweepStart StartSweep(bool compareSelected, const SweepPointFields& fields);
    void TerminateSweep() { sweep_.Terminate(); }
    ListRun& List() { return list_; }
    const ListRun& List() const { return list_; }
    SweepRun& Sweep() { return sweep_; }
    const SweepRun& Sweep() const { return sweep_; }

    RunPhase Phase() const { return phase_; }
    bool Running() const { return phase_ == RunPhase::Running; }
    bool Idle() const { return phase_ == RunPhase::Idle; }
    // The run whose step or point a reading belongs to: the sweep's since a
    // sweep was started, else the list's.
    bool SweepReadings() const { return readingsOf_ == &sweep_; }
    // The run that owns the replies, from its Start until Terminate or the mode switch.
    bool ListOwnsReplies() const { return owner_ == &list_; }
    bool SweepOwnsReplies() const { return owner_ == &sweep_; }
    // Neither run owns the replies any more.
    void ReleaseReplies() { owner_ = nullptr; }
    // The extra ALC triggers sent for the first step or point since Start.
    int AlcTriggers() const { return alcTriggers_; }

    // A seam for tests that need a run standing somewhere without driving it
    // there: its phase, the run owning the replies (or none), the run whose
    // readings they are, and the extra ALC triggers sent.
    void PlaceRun(RunPhase phase, ReplyOwner* owner, ReplyOwner* readingsOf, int alcTriggers = 0)
    {
        phase_ = phase;
        owner_ = owner;
        readingsOf_ = readingsOf;
        alcTriggers_ = alcTriggers;
    }

    // The sweep's function and monitors as the sweep tab shows them.
    void SetSweepSetup(const SweepSetup& setup) { sweepSetup_ = setup; }
    const SweepSetup& SweepChoice() const { return sweepSetup_; }

    // ---- The poll's give-up ----
    // The poll in the last command has just gone out: wait for its reply. Every byte
    // received restarts the count; see PollGiveUp for how long it is.
    void WatchPollReply();
    bool WatchingPollReply() const;
    // The watched poll's reply line is complete: nothing more to wait for.
    void EndPollWatch();

    // ---- Whose reading is this ----
    // A run's reply: its tab is shown, or a run owns the replies. The run keeps
    // them also where a lost line has put the page code to Off beneath its tab.
    bool ReplyToRun() const
    {
        return (currentPage_ >= Page::ListMeas && currentPage_ <= Page::SweepGraph) || owner_ != nullptr;
    }
    bool ReplyInListContext() const { return currentPage_ == Page::ListMeas || ListOwnsReplies(); }
    bool ReplyInSweepContext() const { return currentPage_ == Page::SweepGraph || SweepOwnsReplies(); }
    bool ReplyInDcrContext() const;
    bool ReplyIsFullReading() const;
    QString StepFunctionText() const;
    // The current step has limits to judge its reading by.
    bool StepHasLimits() const;
    // The function of the current step or of the sweep, by SweepReadings.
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

    // ---- The reading cycle ----
    // A complete line came in (for the service strip).
    void LineReceived(const QString& text);
    // The comparator field of a reading, read before its monitors.
    void ComparatorRead(const QString& field);
    // A reading decoded: the panel shows it on its pages, the terminal its texts.
    // The views' slots run inside the receive handler: one that cannot show the
    // reading (a picture it cannot read) raises, and the handler reports that
    // once and drops the reply, as for a field that is no number.
    void ReadingDecoded(const Reading& reading);
    // A reading ended its cycle while logging is on: the log takes a record of its values.
    void LogRecordDue(const ReadingValues& values);
    // The instrument's function (FunctionCode) under automatic LCZ, now in MeasFunction.
    void FunctionReadBack(int function);
    // The range index 0..8 in AUTO range, now in MeasRange.
    void RangeReadBack(int index);
    // The ALC line: failing, or regulating again (or ALC off, or the error's time up).
    void AlcStatus(bool failing);

    // ---- The runs ----
    void RunPhaseChanged(RunPhase phase);
    // An accepted Start, before anything is sent.
    void ListRunStarting(const ListStart& start);
    // Row `row` of the list result table is the one the run measures now.
    void ListRowCurrent(int row);
    // The reading of the current step is in row `row`, judged.
    void ListRowRecorded(int row);
    // "Step" mode: the run waits for Start.
    void ListRunPaused();
    // The last step of the last loop has its reading.
    void ListRunEnded();
    void SweepRunStarting();
    // The point the sweep measures now.
    void SweepPointCurrent(int point);
    // Point `point` has its reading in the table.
    void SweepPointMeasured(int point);
    // The last point has its reading and the run is stored.
    void SweepRunEnded();

private:
    InstrumentIdentity identity_;
    bool linkOnline_ = false;

    friend class ListRun;
    friend class SweepRun;
    void SetPhase(RunPhase phase);
    // `run` owns the replies, and the readings are its steps' or points'.
    void GiveRepliesTo(ReplyOwner* run);
    void ArmPollGiveUp();
    void GiveUpPoll();
    // Runs a handler of the core's own timers and port: an error ends it and is
    // reported (CommandError), as the window's handlers report theirs.
    template <class F> void Guarded(F&& handler)
    {
        try {
            handler();
        } catch (const std::exception& e) {
            emit CommandError(QString::fromStdString(e.what()));
        }
    }
    void EndReadingCycle(bool alcCheck);
    void AfterRunReply();

    int compOn_ = 0;
    // A trigger key armed one fetch; the reading cycle's end stops the poll.
    bool singleShot_ = false;
    int alcErrorTicks_ = 0;
    // A reply that could not be decoded was reported; cleared by the next good one.
    bool replyErrorShown_ = false;
    QString readingTexts_[5];
    SweepSetup sweepSetup_;
    ListRun list_ {*this};
    SweepRun sweep_ {*this};
    RunPhase phase_ = RunPhase::Idle;
    ReplyOwner* owner_ = nullptr;
    ReplyOwner* readingsOf_ = &list_;
    int alcTriggers_ = 0;

    SerialLink* lcrCom_ = nullptr;
    QTimer* pollTimer_ = nullptr;
    QTimer* stepTimer_ = nullptr;
    // Gives up the reply to the panel's poll once it has stopped coming in.
    QTimer* pollGiveUpTimer_ = nullptr;
    // Hides the ALC error after five one-second ticks when the trigger source is not INT.
    QTimer* alcTimer_ = nullptr;

    int32_t selectedBaud_ = 1;
    bool pollReady_ = true;
    bool verifyBusy_ = false;
    bool dcrSettlePending_ = false;
    int32_t nextFetch_ = 1;
    QString rxBuffer_;
    QString lastCommand_;

    int32_t currentPage_ = Page::Off;
    int32_t cursorField_ = 0;
    PanelSettings settings_;
    PanelSettings savedSettings_;

    StepTable* listSetupTable_ = nullptr;
    ListResultTable* listMeasTable_ = nullptr;
    SweepResultTable* sweepResultTable_ = nullptr;
    SweepRunStore sweepValuesA_;
    SweepRunStore sweepValuesB_;

    std::function<void(int ms)> waiter_;
    std::function<void()> beforePause_;
    QElapsedTimer pollClock_;     // since the watched poll went out
    qint64 pollLastByteMs_ = -1;  // when its last byte arrived, -1 before the first
    QString watchedPoll_;
    int runPollsUnanswered_ = 0;  // a run's polls given up since its last reply or command
    QElapsedTimer runSilence_;    // since the first of them was given up
};
