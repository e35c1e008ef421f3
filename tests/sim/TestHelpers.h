#pragma once
// Small steps many test programs take the same way: the lines a test looks
// at, a picture's file name, a panel placed on a page, the port opened through
// its panel.
#include <QList>
#include <QString>
#include <QStringList>

class FormFixture;
class PictureBox;
class SimInstrument;
class TLCRForm;

// The lines the instrument received, without poll queries.
QStringList Sent(const SimInstrument& sim);
// The same after 20 ms of events, so that the last line has arrived.
QStringList SentAfterPump(const SimInstrument& sim);

// The file name of the picture shown, without its folder.
QString Picture(const PictureBox* p);

// A panel that is on and on line with a KRT-3190, on `page` with the cursor on
// `field`, MEAS function 1, BUS trigger and the comparator switches at 1,
// without the power-on sequence (each test sets what else it needs).
void PlaceOnPanel(TLCRForm* w, int page, int field);

// Keypad codes of keys as typed: digits, '.', '-' (the minus/backspace key).
QList<int> KeyCodes(const QString& keys);
// Types the keys on the panel's keypad.
void TypeKeys(TLCRForm* w, const QString& keys);
// Ends a typed number with Enter (unitKey 0) or with the soft key of a unit.
void FinishEntry(TLCRForm* w, int unitKey);

// Opens COM3 through the port panel at BaudRate item `baudItem` and
// identifies the instrument, as the operator does. From then on the pauses
// are recorded in the fixture's `waits`, not slept (RealWaits sleeps again).
void ConnectThroughPanel(FormFixture& f, int baudItem = 4);
