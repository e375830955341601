/*
 * Counts down this thread's diverted calls and makes the one that brings the count to zero fail
 * with ENOSPC. A FailingDisk sets the count and its destructor clears it, while the wrappers ask
 * failsNow whether to go on to the real call.
 */
#include "support/FailingDisk.h"

#include <cerrno>
#include <cstdarg>

#include <fcntl.h>
#include <unistd.h>

namespace plimble {
namespace {

/// The system's calls have no place for a context.
thread_local int operationsUntilFailure = 0;

bool failsNow() {
    // Zero means that nothing is due, so calls after the failing one pass. From 2, the first call
    // leaves 1 and passes, and the second leaves 0 and fails.
    if (operationsUntilFailure == 0 || --operationsUntilFailure > 0) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

FailingDisk::FailingDisk(int operation) { operationsUntilFailure = operation; }

FailingDisk::~FailingDisk() { operationsUntilFailure = 0; }

bool FailingDisk::hasFailed() const { return operationsUntilFailure == 0; }

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // A caller passes a mode only with O_CREAT here, and reading an argument that was not passed
    // is undefined.
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return failsNow() ? -1 : __real_open(path, flags, mode);
}

/// A failing write gets half way.
ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    if (!failsNow()) return __real_write(descriptor, bytes, count);
    __real_write(descriptor, bytes, count / 2);
    return -1;
}

int __wrap_fsync(int descriptor) { return failsNow() ? -1 : __real_fsync(descriptor); }

/// A descriptor is closed even when closing it fails.
int __wrap_close(int descriptor) {
    // Closing first leaves ENOSPC as the last errno set.
    const int result = __real_close(descriptor);
    return failsNow() ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) { return failsNow() ? -1 : __real_rename(from, to); }
}

}  // namespace plimble
