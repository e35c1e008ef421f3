#pragma once
// Where a list or sweep run stands. Idle: Start begins a fresh run. Running:
// the steps or points follow each other by themselves. Paused: a "Step" run
// waits for Start to measure its next step.
enum class RunPhase { Idle, Running, Paused };

// The run states the "List Meas" and "Sweep Graph" tabs show by the controls
// they enable: "Default", "Start", "Terminate", "OK" and the list's "Step".
enum class RunState { Default, Start, Terminate, Ok, Step };
