#pragma once
// The memory figures of the bench programs, read from /proc/self/status.
#include <cstdio>
#include <cstdlib>
#include <cstring>

// "VmRSS" or "VmHWM" of this process in MB; -1 when it cannot be read.
inline double MemoryMb(const char* field)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    const std::size_t n = std::strlen(field);
    char line[256];
    double mb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0 && line[n] == ':')
            mb = std::atof(line + n + 1) / 1024.0; // the kernel counts in kB
    }
    std::fclose(f);
    return mb;
}
