/*
 * Routes system calls through one process-wide table pointer. ScopedSystemCalls swaps it and
 * restores the earlier one, so nested objects must end in reverse order.
 */
#include "documents/SystemCalls.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>

namespace velmora {
namespace {

// ::open is variadic, so this wrapper supplies the fixed signature the table needs.
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const SystemCalls kReal = {
    OpenFile, ::pwrite, ::fallocate, ::fsync, ::ftruncate, ::fchown, ::fsetxattr, ::close, ::rename,
};

const SystemCalls* current = &kReal;

}  // namespace

const SystemCalls& Sys() { return *current; }

const SystemCalls& RealSystemCalls() { return kReal; }

ScopedSystemCalls::ScopedSystemCalls(const SystemCalls& calls) : previous_(current) { current = &calls; }

ScopedSystemCalls::~ScopedSystemCalls() { current = previous_; }

}  // namespace velmora
