#pragma once
// What the operator must be able to see whole: every shown control lies inside
// the part of its parent that is on screen, and every header text fits its
// column. Used on each window the screenshot tests take a picture of.
#include <QStringList>

class QWidget;

// One line per fault found under `top` (a shown window or part of one), naming
// the control and its parent with both rectangles, or the header, its section
// and the width its text needs. Empty when everything is whole.
QStringList CutControls(const QWidget* top);

// Fails the test with the list of faults when anything under `widget` is cut.
#define VERIFY_WHOLE(widget)                                                                                           \
    do {                                                                                                               \
        const QStringList cut_ = CutControls(widget);                                                                  \
        QVERIFY2(cut_.isEmpty(), qPrintable(cut_.join(QLatin1Char('\n'))));                                           \
    } while (false)
