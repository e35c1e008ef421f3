/*
 * Blocks the calling thread; zero or a negative time returns at once.
 */
#include "platform/core/Sleep.h"

#include <QThread>

void SleepMs(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}
