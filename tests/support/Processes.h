#pragma once

#include <functional>
#include <vector>

// Runs each job in a process of its own. They all start at once: each waits
// on a pipe that is closed only when the last one has been forked. Meanwhile
// the calling process runs `meanwhile` again and again, if given, until every
// job has ended. True when every job returned true.
bool runInProcesses(const std::vector<std::function<bool()>>& jobs, const std::function<void()>& meanwhile = {});
