#include "support/child_process.h"

#include "support/scratch_folder.h"

#include <algorithm>
#include <csignal>
#include <sstream>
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
        // A group of its own, so that the processes that it starts end with it.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    setpgid(id, id); // Also here, in case the child has not come to it yet.
    return id;
}

/// The process and all that descend from it.
std::vector<pid_t> family(pid_t root) {
    std::vector<pid_t> found{root};
    for (std::size_t next = 0; next < found.size(); ++next) {
        std::error_code missing;
        const std::string tasks = "/proc/" + std::to_string(found[next]) + "/task";
        for (const auto& thread : std::filesystem::directory_iterator(tasks, missing)) {
            std::istringstream children(readFile(thread.path() / "children"));
            for (pid_t child = 0; children >> child;)
                found.push_back(child);
        }
    }
    return found;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) : id_(start(command)) {}

ChildProcess::~ChildProcess() {
    if (id_ > 0) {
        kill(-id_, SIGTERM);
        finish();
    }
}

std::chrono::nanoseconds ChildProcess::processorTime() const {
    std::chrono::nanoseconds total{};
    for (const pid_t process : family(id_)) {
        clockid_t clock{};
        timespec used{};
        // A process that has just ended has no clock any more, and takes its time with it.
        if (clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &used) == 0)
            total += std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
    }
    return total;
}

bool ChildProcess::asleep() const {
    return std::ranges::none_of(family(id_), [](pid_t process) {
        std::error_code missing;
        for (const auto& thread :
             std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", missing)) {
            const std::string status = readFile(thread.path() / "stat");
            if (status.find(") R ") != std::string::npos || status.find(") D ") != std::string::npos)
                return true;
        }
        return false;
    });
}

int ChildProcess::finish() {
    int status = 0;
    const bool ended = waitpid(std::exchange(id_, 0), &status, 0) > 0;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace support
