/*
 * Puts a VFS in front of SQLite's default one and counts the writes that pass through it, so that
 * a chosen one can fail. Open gives a file a copy of its method table with our Write, Truncate and
 * Sync in it; these and Delete ask NextWriteFails before they go on. The armed fault and its count
 * are shared under one mutex. It is not recursive, so code that holds it must not call a function
 * that locks it too.
 */
#include "support/WriteFaults.h"

#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Fault = WriteFaults::Fault;

/// A file's methods with ours in front. `methods` comes first, so that a file's pointer to it leads to `real`.
struct Intercepted {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* real;
};

std::mutex mutex;
std::optional<Fault> armed;
int writesToGo = 0;
// Keyed by the real table, so files of the same kind share an entry. Entries are not erased, and a
// std::map does not move them, so open files can keep pointing into it.
std::map<const sqlite3_io_methods*, Intercepted> intercepted;
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs faultyVfs;

bool NextWriteFails() {
    const std::scoped_lock lock(mutex);
    // Counts down just while a counted fault is armed. With a count of 2, the first call goes from
    // 2 to 1 and passes, and the second reaches 0 and fails. The third reaches -1, which fails
    // under FailFromThenOn but passes under FailOnce.
    if (!armed || armed == Fault::ReadOnlyFolder || --writesToGo > 0) return false;
    if (armed == Fault::Kill) std::raise(SIGKILL);
    return writesToGo == 0 || armed == Fault::FailFromThenOn;
}

const sqlite3_io_methods& Real(sqlite3_file* file) {
    return *reinterpret_cast<const Intercepted*>(file->pMethods)->real;
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    return NextWriteFails() ? SQLITE_FULL : Real(file).xWrite(file, bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return NextWriteFails() ? SQLITE_IOERR_TRUNCATE : Real(file).xTruncate(file, size);
}

int Sync(sqlite3_file*, int) {
    return NextWriteFails() ? SQLITE_IOERR_FSYNC : SQLITE_OK;
}

// Counts as two writes when the folder is to be synced: the removal and the sync after it. A fault
// in the second reports an error although the file is already gone.
int Delete(sqlite3_vfs*, const char* name, int syncsFolder) {
    if (NextWriteFails()) return SQLITE_IOERR_DELETE;
    const int code = realVfs->xDelete(realVfs, name, false);
    return code == SQLITE_OK && syncsFolder && NextWriteFails() ? SQLITE_IOERR_DIR_FSYNC : code;
}

bool JournalsAreRefused(int flags) {
    const std::scoped_lock lock(mutex);
    return armed == Fault::ReadOnlyFolder && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL)) != 0;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* grantedFlags) {
    if (JournalsAreRefused(flags)) return SQLITE_CANTOPEN;
    const int code = realVfs->xOpen(realVfs, name, file, flags, grantedFlags);
    if (code != SQLITE_OK) return code;

    Intercepted wrapper{*file->pMethods, file->pMethods};
    wrapper.methods.xWrite = Write;
    wrapper.methods.xTruncate = Truncate;
    wrapper.methods.xSync = Sync;
    const std::scoped_lock lock(mutex);
    file->pMethods = &intercepted.emplace(wrapper.real, wrapper).first->second.methods;
    return code;
}

}  // namespace

WriteFaults::WriteFaults() {
    realVfs = sqlite3_vfs_find(nullptr);
    faultyVfs = *realVfs;
    faultyVfs.zName = "faulty";
    faultyVfs.xOpen = Open;
    faultyVfs.xDelete = Delete;
    sqlite3_vfs_register(&faultyVfs, true);
}

WriteFaults::~WriteFaults() {
    Disarm();
    sqlite3_vfs_unregister(&faultyVfs);
    // Registering a known VFS again makes it the default once more.
    sqlite3_vfs_register(realVfs, true);
}

void WriteFaults::Arm(Fault fault, int nthWrite) {
    const std::scoped_lock lock(mutex);
    armed = fault;
    writesToGo = nthWrite;
}

bool WriteFaults::Disarm() {
    const std::scoped_lock lock(mutex);
    const bool reached = armed && writesToGo <= 0;
    armed.reset();
    return reached;
}

bool RunInChildProcess(const std::function<void()>& work) {
    // Empties the output buffers before they are copied, or both processes could print the same
    // text.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(1);
        }
        // Skips the exit handlers and static destructors that the child copied from its parent.
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("No child process");
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed && status != 0) throw std::runtime_error("The child process failed");
    return killed;
}
