/*
 * Makes storage run out under a running server and checks that an upload is refused, logged and
 * accepted once there is room again. For SQLite, a wrapper VFS passes file calls on to the
 * platform's own VFS, while a process-wide flag decides whether writes go through. For PostgreSQL,
 * a trigger raises the matching error on one table. The fixture picks the way by the test's
 * backend, and the flag outlives a test, so teardown clears it as well.
 */
#include <sstream>

#include <sqlite3.h>

#include "server/BackupTest.h"

namespace {

/// SQLite's own files, but every write fails as it does on a full disk while `full` is set. Registered as the default
/// before any test opens a database, so that every connection of this program goes through it.
class FullDiskFiles {
public:
    static inline std::atomic<bool> full = false;

    FullDiskFiles() {
        // The platform's VFS has to be looked up before the wrapper is registered. Looked up
        // later, the default would be the wrapper itself, and Open would call itself without end.
        real = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the callbacks that work on paths, time and randomness; what
        // is replaced below concerns opened files.
        vfs = *real;
        vfs.zName = "full-disk";
        // SQLite allocates this many bytes for a file it opens, so one block holds a File and,
        // right behind it, the platform's own file object.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = Open;
        sqlite3_vfs_register(&vfs, 1);
    }

private:
    struct File {
        // Has to stay first: SQLite knows the block as a sqlite3_file, and Real() casts that same
        // pointer back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
        auto* file = reinterpret_cast<File*>(opened);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int status = real->xOpen(real, name, file->real, flags, outFlags);
        // SQLite calls xClose even after a failed open if the methods are set, so a null from the
        // platform is handed on as null.
        file->base.pMethods = file->real->pMethods ? &methods : nullptr;
        return status;
    }

    static int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
        if (full) return SQLITE_FULL;
        return Real(file)->pMethods->xWrite(Real(file), data, size, offset);
    }

    // Calls the same method on the wrapped file. For xSync, Pass takes (file, flags) and calls the
    // platform's xSync with (Real(file), flags).
    template <auto Member, typename... Args>
    static int Pass(sqlite3_file* file, Args... args) {
        return (Real(file)->pMethods->*Member)(Real(file), args...);
    }

    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    // Version 3 announces the shared-memory methods, which write-ahead logging uses, and the
    // memory-mapping ones. xShmBarrier returns nothing, so it cannot go through Pass, which
    // returns int.
    static inline const sqlite3_io_methods methods{
        .iVersion = 3,
        .xClose = Pass<&sqlite3_io_methods::xClose>,
        .xRead = Pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = Write,
        .xTruncate = Pass<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        .xSync = Pass<&sqlite3_io_methods::xSync, int>,
        .xFileSize = Pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        .xLock = Pass<&sqlite3_io_methods::xLock, int>,
        .xUnlock = Pass<&sqlite3_io_methods::xUnlock, int>,
        .xCheckReservedLock = Pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
        .xFileControl = Pass<&sqlite3_io_methods::xFileControl, int, void*>,
        .xSectorSize = Pass<&sqlite3_io_methods::xSectorSize>,
        .xDeviceCharacteristics = Pass<&sqlite3_io_methods::xDeviceCharacteristics>,
        .xShmMap = Pass<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
        .xShmLock = Pass<&sqlite3_io_methods::xShmLock, int, int, int>,
        .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
        .xShmUnmap = Pass<&sqlite3_io_methods::xShmUnmap, int>,
        .xFetch = Pass<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        .xUnfetch = Pass<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };
};

const FullDiskFiles fullDiskFiles;

/// Fills the disk under the server's storage: SQLite's writes fail, and PostgreSQL refuses to extend a table.
class FullDiskTest : public BackupTest {
protected:
    void Fill() {
        if (GetParam() == Backend::kSqlite) {
            FullDiskFiles::full = true;
            return;
        }
        Db().Query(
            "CREATE FUNCTION disk_full() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
            "'could not extend file: No space left on device' USING ERRCODE = 'disk_full'; END $$");
        // The trigger sits on backup_levels alone, so writes to other tables still succeed while
        // the disk counts as full.
        Db().Query("CREATE TRIGGER disk_full BEFORE INSERT OR UPDATE ON backup_levels EXECUTE FUNCTION disk_full()");
    }
    void Free() {
        FullDiskFiles::full = false;
        if (GetParam() == Backend::kPostgres) Db().Query("DROP TRIGGER disk_full ON backup_levels");
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that its work on the database can write
        // even when a test stopped between Fill() and Free().
        FullDiskFiles::full = false;
        BackupTest::TearDown();
    }
};
RUN_ON_BOTH_BACKENDS(FullDiskTest);

TEST_P(FullDiskTest, AFullDiskIsAnsweredAsMaintenanceAndLogged) {
    const Player player = Register("brannoc");
    const int bid = BackUp(player, {});
    const Fields level = LevelFields(player, bid, 3, 9);

    Fill();
    std::ostringstream log;
    std::streambuf* const shown = std::clog.rdbuf(log.rdbuf());
    const json reply = Post("velunderAccount/backupDetail", level);
    // Put back before the checks: std::clog would otherwise go on writing into `log`, which ends
    // with this test.
    std::clog.rdbuf(shown);
    EXPECT_EQ(reply.value("msg", ""), "ServiceNotReady");
    EXPECT_THAT(log.str(), ::testing::HasSubstr("velunderAccount/backupDetail: storage full"));

    Free();
    // The refused upload left no level behind, so the list is still empty; the very same fields
    // then go in and make one entry.
    EXPECT_TRUE(Ok("velunderAccount/listBackup", As(player, {}))["backupInfoList"].empty());
    Ok("velunderAccount/backupDetail", level);
    EXPECT_EQ(Ok("velunderAccount/listBackup", As(player, {}))["backupInfoList"].size(), 1u);
}

}  // namespace
