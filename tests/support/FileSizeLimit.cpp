/*
 * Lowers the process's file size limit and ignores SIGXFSZ on construction, and puts both back on
 * destruction.
 */
#include "support/FileSizeLimit.h"

#include <stdexcept>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::getrlimit(RLIMIT_FSIZE, &previous) != 0 || ::sigaction(SIGXFSZ, &ignore, &previousAction) != 0)
        throw std::runtime_error("cannot read the file size limit");
    rlimit limited = previous;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    limited.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
        throw std::runtime_error("cannot set the file size limit");
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);
}
