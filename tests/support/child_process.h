// Another program, which does not outlive this object or this process.
#pragma once

#include "ui/pinned.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace support {

class ChildProcess : ui::Pinned {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    pid_t id() const { return id_; }
    /// Its own and that of the processes it started and that are still running.
    std::chrono::nanoseconds processorTime() const;
    /// Whether none of its threads, nor any of those of the processes it started, is running or waiting for a
    /// processor.
    bool asleep() const;
    /// Waits for the end. Returns the exit status, or -1 for a process that was killed.
    int finish();

private:
    pid_t id_;
};

} // namespace support
