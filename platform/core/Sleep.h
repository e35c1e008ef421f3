#pragma once
// The program waits for the instrument by blocking the UI thread: while it sleeps
// no event is handled and received bytes stay in the operating system's queue.
void SleepMs(int milliseconds);
