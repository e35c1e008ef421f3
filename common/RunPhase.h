#pragma once
// Where a list or sweep run stands. Idle: Start begins a fresh run. Running:
// the steps or points follow each other by themselves. Paused: a "Step" run
// waits for Start to measure its next step.
enum class RunPhase { Idle, Running, Paused };
