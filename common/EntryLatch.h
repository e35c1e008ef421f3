#pragma once
// The invalid-entry latch of the list and sweep field checks: a refused entry
// sets it, an accepted one clears it, and while it is set the tabs' buttons
// ("Main View ", New, Open, Save, Add Step, Copy Step, Set Sweep) do nothing.
// One object, made by the window and handed to every view that checks or obeys it.
class EntryLatch {
public:
    bool IsSet() const { return failed_; }
    void Set(bool failed) { failed_ = failed; }
    void Clear() { failed_ = false; }
    // The checks write it as they judge a field.
    bool& Flag() { return failed_; }

private:
    bool failed_ = false;
};
