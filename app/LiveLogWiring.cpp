// The live log wired to the window: its header's serial number, the panel's
// captions and LOG line, the overwrite question and the once-told failure.
#include "app/LCRForm.h"
#include "panel/FrontPanel.h"
#include "platform/Dialogs.h"
#include "readout/core/LiveLog.h"

void TLCRForm::WireLiveLog()
{
    header_.SetSerialSource([this] { return core_->SerialNo(); });
    log_->SetSources([this] { return folders_.liveMeasResult; }, [this] { return LogState {core_->CurrentPage(), core_->CurrentSettings()}; },
                     [this](int page) { return panel_->LogCaptionsOf(page); });
    log_->SetOverwriteQuestion([](const QString& question) { return Dialogs::ConfirmOkCancel(question); });
    connect(log_, &LiveLog::CannotWrite, this, [](const QString& message) { Dialogs::Warning(message); });
    connect(log_, &LiveLog::RecordCounted, this,
            [this](int page, int count) { panel_->ShowLogCount(page, QString::number(count)); });
    connect(log_, &LiveLog::Stopped, this, [this](int page) { panel_->ShowLogCount(page, QStringLiteral(" OFF")); });
}

void TLCRForm::WriteLiveLogRecord(const ReadingValues& values) { log_->WriteRecord(values); }
