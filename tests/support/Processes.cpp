/*
 * Forks one child per job, holds them all at a pipe, then collects their exit codes. A child waits
 * until the pipe has no writer left, so each process must close its copy of the write end. A
 * failed fork makes the result false, but the other jobs still run and are waited for.
 */
#include "support/Processes.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In the child: waits for the start, runs the job and ends without running
// anything of the parent's at exit.
[[noreturn]] void runChild(int startGate, int startSignal, const std::function<bool()>& job)
{
    ::close(startSignal);
    char ignored = 0;
    // End of file returns 0 and ends the wait; only an interrupted read is tried again.
    while (::read(startGate, &ignored, 1) < 0 && errno == EINTR) {
    }
    ::_exit(job() ? 0 : 1);
}

bool endedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

} // namespace

bool runInProcesses(const std::vector<std::function<bool()>>& jobs, const std::function<void()>& meanwhile)
{
    int gate[2];
    if (::pipe(gate) != 0)
        return false;
    std::vector<pid_t> running;
    bool allWell = true;
    for (const std::function<bool()>& job : jobs) {
        const pid_t child = ::fork();
        if (child == 0)
            runChild(gate[0], gate[1], job);
        if (child < 0)
            allWell = false;
        else
            running.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    while (!running.empty()) {
        if (meanwhile)
            meanwhile();
        for (auto child = running.begin(); child != running.end();) {
            int status = 0;
            // Without meanwhile this blocks; with it, 0 means still running, and the child is
            // asked again next round.
            const pid_t ended = ::waitpid(*child, &status, meanwhile ? WNOHANG : 0);
            if (ended == 0) {
                ++child;
                continue;
            }
            allWell = allWell && ended == *child && endedWell(status);
            child = running.erase(child);
        }
    }
    return allWell;
}
