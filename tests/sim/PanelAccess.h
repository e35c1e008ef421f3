#pragma once
// Tests reach the front panel as the operator sees it: controls by their
// object names, the panel's entry state read through its view, and a state
// to start from put in at once.
#include "app/LCRForm.h"
#include "panel/FrontPanel.h"
#include "sim/FormFixture.h"
#include "sim/TestHelpers.h"

#include "platform/core/SerialLink.h"

#include <QLabel>
#include <QString>
#include <QtGlobal>

// The window's control named `name`; a missing one ends the test program.
template <class T> T* Ctl(const TLCRForm* w, const QString& name)
{
    T* control = w->findChild<T*>(name);
    if (!control)
        qFatal("No control named %s", qPrintable(name));
    return control;
}
template <class T> T* Ctl(const TLCRForm& w, const QString& name) { return Ctl<T>(&w, name); }
template <class T> T* Ctl(const FormFixture& f, const QString& name) { return Ctl<T>(f.operator->(), name); }

// Changes the panel's entry state for the rest of the statement:
// EditPanel(f)->CompOn = 1;
class PanelEdit {
public:
    explicit PanelEdit(TLCRForm* w) : w_(w), state_(w->Panel()->State()) {}
    ~PanelEdit() { w_->Panel()->SetState(state_); }
    PanelEdit(const PanelEdit&) = delete;
    PanelEdit& operator=(const PanelEdit&) = delete;
    PanelEntryState* operator->() { return &state_; }

private:
    TLCRForm* w_;
    PanelEntryState state_;
};
inline PanelEdit EditPanel(TLCRForm* w) { return PanelEdit(w); }
inline PanelEdit EditPanel(TLCRForm& w) { return PanelEdit(&w); }
inline PanelEdit EditPanel(const FormFixture& f) { return PanelEdit(f.operator->()); }

// Readings decoded: the primary label written, counted and cleared after the
// program's own receive handler has run.
struct ReadingCounter {
    explicit ReadingCounter(FormFixture& f) : label(Ctl<QLabel>(f, "MeasDispFunc1ValueSta"))
    {
        label->clear();
        QObject::connect(f->Core()->LCRCom(), &SerialLink::RxChar, label, [this] {
            if (label->text().isEmpty())
                return;
            ++readings;
            label->clear();
        });
    }
    QLabel* label;
    int readings = 0;
};

// MEAS DISPLAY polled with the INT trigger, the comparator on (67-character
// replies), a fixed range and no monitors, so nothing but the poll goes out.
inline void PollPanel(FormFixture& f, int intervalMs)
{
    PlaceOnPanel(f.form.get(), Page::MeasDisplay, 1);
    f->Core()->SetSetting(&PanelSettings::TrigSource, 1);
    f->Core()->SetSetting(&PanelSettings::MeasRange, 5);
    f->Core()->SetSetting(&PanelSettings::Mon1Param, 0);
    f->Core()->SetSetting(&PanelSettings::Mon2Param, 0);
    f.sim->Set(QStringLiteral("COMP:STAT"), QStringLiteral("ON"));
    f.sim->ClearLines();
    f->Core()->SetPollInterval(intervalMs);
    f->Core()->SetPollReady(true);
    f->Core()->SetNextFetch(1);
    f->Core()->ResumePolling();
}
