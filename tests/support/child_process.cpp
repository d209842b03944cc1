#include "support/child_process.h"

#include "support/scratch_folder.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace support {

namespace {

pid_t start(std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t id = fork();
    if (id < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    return id;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) : id_(start(command)) {}

ChildProcess::~ChildProcess() {
    if (id_ > 0) {
        kill(id_, SIGTERM);
        finish();
    }
}

std::chrono::nanoseconds ChildProcess::processorTime() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read a process's clock");
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

bool ChildProcess::asleep() const {
    const std::filesystem::directory_iterator threads("/proc/" + std::to_string(id_) + "/task");
    return std::ranges::none_of(threads, [](const std::filesystem::directory_entry& thread) {
        const std::string status = readFile(thread.path() / "stat");
        return status.find(") R ") != std::string::npos || status.find(") D ") != std::string::npos;
    });
}

int ChildProcess::finish() {
    int status = 0;
    const bool ended = waitpid(std::exchange(id_, 0), &status, 0) > 0;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace support
