// The hidden service terminal: a strip below the page control for sending any
// command line straight to the instrument, and the read-outs of the last reading.
#include "link/ServiceTerminal.h"

#include "link/core/ServiceLine.h"
#include "platform/Handler.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace {
// The reference list of SendComboBox, in the order the operator knows it.
constexpr std::array<const char*, 188> kTerminalCommands = {
    "DISP:PAGE MEAS", "DISP:PAGE ENLA", "DISP:PAGE BINM", "DISP:PAGE BCO", "DISP:PAGE LIST", "DISP:PAGE MSET",
    "DISP:PAGE CSET", "DISP:PAGE BSET", "DISP:PAGE LSET", "DISP:PAGE SYST", "DISP:PAGE SINF", "DISP:PAGE?",
    "FUNC Cs-Rs", "FUNC Cs-D", "FUNC Cp-Rp", "FUNC Cp-D", "FUNC Lp-Rp", "FUNC LP-Q", "FUNC Ls-Rs", "FUNC Ls-Q",
    "FUNC Rs-Q", "FUNC Rp-Q", "FUNC R-X", "FUNC DCR", "FUNC Z-thr", "FUNC Z-thd", "FUNC Z-D", "FUNC Z-Q", "FUNC?",
    "FUNC:IMP:RANG 0", "FUNC:IMP:RANG 1", "FUNC:IMP:RANG 2", "FUNC:IMP:RANG 3", "FUNC:IMP:RANG 4",
    "FUNC:IMP:RANG 5", "FUNC:IMP:RANG 6", "FUNC:IMP:RANG 7", "FUNC:IMP:RANG 8", "FUNC:IMP:RANG?",
    "FUNC:DCR:RANG 0", "FUNC:DCR:RANG 1", "FUNC:DCR:RANG 2", "FUNC:DCR:RANG 3", "FUNC:DCR:RANG 4",
    "FUNC:DCR:RANG 5", "FUNC:DCR:RANG 6", "FUNC:DCR:RANG 7", "FUNC:DCR:RANG 8", "FUNC:DCRP:RANG?",
    "FUNC:RANG:AUTO AUTO", "FUNC:RANG:AUTO OFF", "FUNC:RANG:AUTO?",
    "FUNC:MON1 off", "FUNC:MON1 Z", "FUNC:MON1 D", "FUNC:MON1 Q", "FUNC:MON1 THR", "FUNC:MON1 THD",
    "FUNC:MON1 R", "FUNC:MON1 X", "FUNC:MON1 G", "FUNC:MON1 B", "FUNC:MON1 Y", "FUNC:MON1 ABS",
    "FUNC:MON1 PER", "FUNC:MON1 VAC", "FUNC:MON1 IAC", "FUNC:MON1?",
    "FUNC:MON2 off", "FUNC:MON2 Z", "FUNC:MON2 D", "FUNC:MON2 Q", "FUNC:MON2 THR", "FUNC:MON2 THD",
    "FUNC:MON2 R", "FUNC:MON2 X", "FUNC:MON2 G", "FUNC:MON2 B", "FUNC:MON2 Y", "FUNC:MON2 ABS",
    "FUNC:MON2 PER", "FUNC:MON2 VAC", "FUNC:MON2 IAC", "FUNC:MON2?",
    "FREQ 10.00", "FREQ 50.00", "FREQ 60.00", "FREQ 100.0", "FREQ 120.0", "FREQ 1.000k", "FREQ 10.00k",
    "FREQ 20.00k", "FREQ 40.00k", "FREQ 50.00k", "FREQ 100.0k", "FREQ 200.0k", "FREQ?",
    "LEV:VOLT MAX", "LEV:VOLT MIN", "LEV:VOLT 10.00m", "LEV:VOLT 100.0m", "LEV:VOLT 300.0m", "LEV:VOLT 500.0m",
    "LEV:VOLT 1.00", "LEV:VOLT 1.50", "LEV:VOLT 2.00", "LEV:VOLT?",
    "LEV:CURR 0.1m", "LEV:CURR 0.5m", "LEV:CURR 1.00m", "LEV:CURR 5.00m", "LEV:CURR 10.00m", "LEV:CURR MAX",
    "LEV:CURR MIN",
    "LEV:SRES 30", "LEV:SRES 50", "LEV:SRES 100", "LEV:SRES?",
    "LEV:ALC on", "LEV:ALC off", "LEV:ALC?",
    "APER FAST", "APER MED", "APER SLOW", "APER:RATE?", "APER:AVG 2", "APER:AVG?",
    "FETCH?", "FETCH:MAIN?", "FETCH:MON1?", "FETCH;MON2?",
    "COMP:STAT ON", "COMP:STAT OFF", "COMP:STAT?",
    "COMP:MODE ABS", "COMP:MODE PER", "COMP:MODE SEQ", "COMP:MODE?",
    "COMP:AUX ON", "COMP:AUX OFF", "COMP:AUX?",
    "COMP:BINS 1", "COMP:BINS 2", "COMP:BINS 3", "COMP:BINS 4", "COMP:BINS 5", "COMP:BINS 6", "COMP:BINS 7",
    "COMP:BINS 8", "COMP:BINS 9", "COMP:BINS?",
    "COMP:TOL:NOM 100n", "COMP:TOL:NOM?",
    "COMP:TOL:BIN 1,100p,200p", "COMP:TOL:BIN? 1",
    "COMP:SLIM 0.0001,0.0010", "COMP:SLIM?",
    "COMP:BEEP OFF", "COMP:BEEP PASS", "COMP:BEEP FAIL", "COMP:BEEP?",
    "COMP:OPEN OFF", "COMP:OPEN 2", "COMP:OPEN 5", "COMP:OPEN 10", "COMP:OPEN 20", "COMP:OPEN 50", "COMP:OPEN?",
    "TRIG:SOUR INT", "TRIG:SOUR MAN", "TRIG:SOUR EXT", "TRIG:SOUR BUS", "TRIG:SOUR?",
    "BIAS 2.00V", "BIAS 1.50V", "BIAS -2.00V", "BIAS -1.50V", "BIAS?",
    "ERR:SHAK OFF", "ERR:SHAK ON", "ERR:SHAK?", "ERR:CODE OFF", "ERR:CODE ON", "ERR:CODE?",
    "SYST:KEYLOCK OFF", "SYST:RES fetch", "SYST:RES auto", "SYST:RES?",
};
// An initialiser shorter than 188 entries would leave null pointers at the end of the array, and
// the constructor would hand them to QString::fromLatin1 as list entries. Checking the last
// element catches that at build time; an entry too many already fails to compile. When a command
// is added or removed, the array size has to change with it.
static_assert(kTerminalCommands.back() != nullptr, "all 188 terminal commands are listed");

// The strip's place in the client panel: it starts just below the page control.
constexpr int kStripTop = 535;
// The window is 1101 wide, 621 high without the strip and 818 with it.
constexpr int kStripWidth = 1101;
// This gives 197. The lowest child, the Clear button, ends at 693 + 33 - 535 = 191, so it still
// fits inside the strip.
constexpr int kStripHeight = 818 - 621;

// left and top count from the client panel, not from the strip; PlaceIn converts them, so a Place
// should not go to setGeometry directly.
struct Place {
    int left, top, width, height;
};
// Positions within the client panel, as the service person knows the strip.
constexpr Place kSendPlace {113, 559, 304, 28};
constexpr Place kSendTextLabPlace {16, 559, 96, 28};
constexpr Place kComboPlace {112, 600, 305, 24};
constexpr Place kSendBtnPlace {16, 645, 121, 33};
constexpr Place kReceiveBtnPlace {184, 645, 121, 33};
constexpr Place kClearBtnPlace {104, 693, 121, 33};
constexpr Place kReceivePlace {424, 541, 329, 177};
// One value field with its label. place is that of the edit; the constructor derives the label's
// place from it. edit and label become object names, caption is the text shown.
struct ReadOut {
    const char* edit;
    const char* label;
    const char* caption;
    Place place;
};
// By value slot: primary, secondary, Mon1, Mon2.
constexpr ReadOut kReadOuts[] = {
    {"PrimaryEdit", "PrimaryLab", "Primary ", {769, 575, 144, 28}},
    {"SecondEdit", "SecondLab", "Second", {929, 575, 144, 28}},
    {"Mon1Edit", "Mon1Lab", "Mon1", {769, 639, 144, 28}},
    {"Mon2Edit", "Mon2Lab", "Mon2", {929, 639, 144, 28}},
};

// Child geometry is relative to the strip, so the strip's own top is taken off: the send field at
// 559 lands at y = 24. The left edge needs no shift.
void PlaceIn(QWidget* w, const Place& p) { w->setGeometry(p.left, p.top - kStripTop, p.width, p.height); }

// Hands back the pointer in its own type, so that a widget can be created, named and stored in one
// expression.
template <class T> T* Named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

// core is kept by reference and has to outlive the strip. Each child widget gets the strip as its
// parent, so Qt deletes it along with the strip and the member pointers own nothing.
ServiceTerminal::ServiceTerminal(InstrumentCore& core, QWidget* parent) : QWidget(parent), core_(core)
{
    setObjectName(QStringLiteral("ServiceStripPan"));
    // The children sit at absolute positions with no layout, so the strip must not be resized.
    setFixedSize(kStripWidth, kStripHeight);

    auto* sendLab = Named(new QLabel(QStringLiteral("Send Text  "), this), "SendTextLab");
    sendLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceIn(sendLab, kSendTextLabPlace);
    send_ = Named(new QLineEdit(this), "mSend");
    PlaceIn(send_, kSendPlace);
    commands_ = Named(new QComboBox(this), "SendComboBox");
    // No signal of the list is connected here, and btnSendClick reads send_: picking or typing an
    // entry does not send it.
    commands_->setEditable(true);
    PlaceIn(commands_, kComboPlace);
    auto button = [this](const char* name, const char* caption, const Place& place, void (ServiceTerminal::*click)()) {
        auto* b = Named(new QPushButton(QString::fromLatin1(caption), this), name);
        PlaceIn(b, place);
        // The handler pointer is captured by value in both lambdas because the parameter is gone
        // by the time of a click. With the strip as context object, the connection ends when the
        // strip is destroyed.
        connect(b, &QPushButton::clicked, this, [this, click] { RunHandler([this, click] { (this->*click)(); }); });
    };
    button("btnSend", "Send ", kSendBtnPlace, &ServiceTerminal::btnSendClick);
    button("btnReceive", "Receive", kReceiveBtnPlace, &ServiceTerminal::btnReceiveClick);
    button("SendClearBtn", "Clear", kClearBtnPlace, &ServiceTerminal::SendClearBtnClick);
    receive_ = Named(new QPlainTextEdit(this), "mReceive");
    receive_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceIn(receive_, kReceivePlace);

    // The row index is the value slot that ShowValue takes, so the order of kReadOuts matters.
    // values_ holds four pointers; a fifth row would need a larger array in the header.
    for (size_t i = 0; i < std::size(kReadOuts); ++i) {
        const ReadOut& r = kReadOuts[i];
        auto* label = Named(new QLabel(QString::fromLatin1(r.caption), this), r.label);
        // The label is 16 high and starts 18 above its edit, which leaves a gap of 2. For the
        // primary value it starts at 575 - 18 = 557, which is y = 22 in the strip, with the edit
        // at y = 40.
        PlaceIn(label, {r.place.left, r.place.top - 18, r.place.width, 16});
        values_[i] = Named(new QLineEdit(this), r.edit);
        PlaceIn(values_[i], r.place);
    }

    for (const char* command : kTerminalCommands)
        commands_->addItem(QString::fromLatin1(command));
    // An explicit hide keeps a child widget hidden when its parent is shown; without it the strip
    // would appear together with the window.
    hide();
}

// Replaces the text instead of appending: the caller passes everything collected so far, so
// appending would repeat the earlier lines.
void ServiceTerminal::ShowReply(const QString& text) { receive_->setPlainText(text); }

void ServiceTerminal::ShowValue(int slot, const QString& text)
{
    // A slot outside 0 to 3 is ignored, so no caller can write past values_.
    if (slot >= 0 && slot < int(std::size(values_)))
        values_[slot]->setText(text);
}

void ServiceTerminal::btnSendClick()
{
    // Cleared before the line goes out, so that an old reply is not taken for the answer to this
    // one and a new one is not wiped.
    receive_->clear();
    ServiceLine::Send(core_, send_->text());
}

void ServiceTerminal::btnReceiveClick() { receive_->setPlainText(ServiceLine::Receive(core_)); }

// The text in send_ stays, so the same line can be sent again.
void ServiceTerminal::SendClearBtnClick()
{
    ServiceLine::Forget(core_);
    receive_->clear();
}
