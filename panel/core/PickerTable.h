#pragma once
// The three option pickers (function, monitor, open-test threshold) page their
// options in groups of four on soft keys 1 to 4 with key 5 as the more key.
// One scheme; the pickers differ only in this data.
#include "panel/core/SoftKeyTable.h"

namespace Picker {

struct Options {
    int firstCode;  // code of the option on key 1 of group 1
    int groupCount;
    const char* stems[4][4]; // [group - 1][key - 1]; "" where a key holds no option
};

extern const Options kFunction;
extern const Options kMonitor;
extern const Options kOpenTest;

// The group that holds `code`; 0 when the picker has no such option.
int GroupOf(const Options& o, int code);
// The code on `key` (1..4) of `group`; -1 for a key without an option.
int CodeAt(const Options& o, int group, int key);
// The group after `group`, back to 1 after the last.
int NextGroup(const Options& o, int group);
// The keys of `group` with `current` marked when it lies in the group.
SoftKeys::Pictures Draw(const Options& o, int group, int current);

} // namespace Picker
