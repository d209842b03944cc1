#include "support/child_process.h"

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

int ChildProcess::finish() {
    int status = 0;
    const bool ended = waitpid(std::exchange(id_, 0), &status, 0) > 0;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace support
