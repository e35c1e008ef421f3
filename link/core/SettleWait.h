#pragma once
// How long one measurement takes to settle, by test frequency and speed.

// Milliseconds per measurement for a FreqValue (0.01 Hz) and a SpeedCode
// (1 SLOW, 2 MED, 3 FAST); 0 outside the bands and for other speed codes.
int SettleTimePerMeasurement(int freqValue, int speedCode);
