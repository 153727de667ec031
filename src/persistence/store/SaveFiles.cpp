#include "persistence/store/SaveFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "core/Notices.h"
#include "core/tables/Releases.h"
#include "engine/platform/Platform.h"
#include "persistence/DatabaseError.h"
#include "persistence/PrefsUtil.h"
#include "persistence/store/PrefsFile.h"
#include "persistence/store/Schema.h"

namespace {

using namespace std::chrono_literals;
using Hold = PrefsStore::Hold;

constexpr std::string_view kDatabaseName = "velunder_with_brannoc.db";
constexpr std::string_view kPrefsName = "preferences.db";

namespace fs = std::filesystem;

/// The generation of the last transaction that wrote rows, as each file has it.
constexpr std::string_view kStampKey = "save_generation";
constexpr std::string_view kStampConfigKey = "saveGeneration";
/// The copies of the last good save are called after the files, with this and the generation.
constexpr std::string_view kKeptMark = ".kept-";

constexpr Phrase kPrefsLost{
    "设置文件丢失或被替换，关卡将重新开始。存档数据库的副本保存为 {}。",
    "設定檔遺失或被替換，關卡將重新開始。存檔資料庫的副本保存為 {}。",
    "The preferences were lost or replaced, so the levels begin anew. A copy of the save database is kept as {}."};
constexpr Phrase kPrefsSetAside{"设置文件已损坏，已重新开始。旧文件保存为 {}。",
                                "設定檔已損壞，已重新開始。舊檔案保存為 {}。",
                                "The preferences were damaged and start afresh. The old file is kept as {}."};
constexpr Phrase kReturned{"上次保存被中断，两个存档文件不一致。游戏已回到最后一次完整的保存。",
                           "上次保存被中斷，兩個存檔檔案不一致。遊戲已回到最後一次完整的保存。",
                           "The last save was cut off and its two files disagreed. The game went back to the last "
                           "whole save."};
constexpr Phrase kReturnedAfterLoss{"存档文件丢失或损坏。游戏已回到最后一次完整的保存。",
                                    "存檔檔案遺失或損壞。遊戲已回到最後一次完整的保存。",
                                    "A save file was lost or damaged. The game went back to the last whole save."};
constexpr Phrase kNoPairKept{"上次保存被中断，两个存档文件不一致，也没有可以回到的完整保存。",
                             "上次保存被中斷，兩個存檔檔案不一致，也沒有可以回到的完整保存。",
                             "The last save was cut off and its two files disagree, and no whole save was kept to go "
                             "back to."};

/// Going back to a kept pair leaves a mark beside the files until the player has read why, so that a kill before he
/// has does not lose the notice. One mark for each notice.
struct WentBack {
    std::string_view mark;
    const Phrase* notice;
};
constexpr WentBack kWentBackAfterDisagreement{"went_back_after_disagreement", &kReturned};
constexpr WentBack kWentBackAfterLoss{"went_back_after_loss", &kReturnedAfterLoss};

fs::path MarkOf(const fs::path& folder, const WentBack& wentBack) {
    return folder / wentBack.mark;
}

/// The mark that an earlier start left, which went back or began to.
const WentBack* MarkLeft(const fs::path& folder) {
    for (const WentBack* wentBack : {&kWentBackAfterDisagreement, &kWentBackAfterLoss}) {
        std::error_code unreadable;
        if (fs::exists(MarkOf(folder, *wentBack), unreadable)) return wentBack;
    }
    return nullptr;
}

void TellWentBack(const fs::path& folder, const WentBack& wentBack) {
    Notices::AddUntilTold(*wentBack.notice, [mark = MarkOf(folder, wentBack)] {
        std::error_code ignored;
        fs::remove(mark, ignored);
    });
}

/// Creates an empty file that neither a kill nor a power cut right after takes back.
void CreateDurably(const fs::path& file) {
    const auto fail = [&] {
        throw fs::filesystem_error("cannot create", file, std::error_code(errno, std::system_category()));
    };
    const auto sync = [&](const fs::path& path, int flags) {
        const int opened = open(path.c_str(), flags | O_CLOEXEC, 0644);
        if (opened < 0) fail();
        const bool synced = fsync(opened) == 0;
        close(opened);
        if (!synced) fail();
    };
    sync(file, O_WRONLY | O_CREAT);
    sync(file.parent_path(), O_RDONLY | O_DIRECTORY);
}

/// Whether `file` is what a copy of one of `files` that was cut off left behind: its unfinished copy or that copy's
/// journal. A kept copy, a set-aside file and the files themselves are not.
bool IsCutCopy(const fs::path& file, std::initializer_list<fs::path> files) {
    const std::string name = file.filename().string();
    const bool ours =
        std::ranges::any_of(files, [&](const fs::path& of) { return name.starts_with(of.filename().string() + "."); });
    return ours && DbAccess::IsUnfinishedCopy(file);
}

/// Whether `file` is a journal that joins the journals of both files in one commit. SQLite names it after the
/// preferences, which the connection opened first.
bool IsSuperJournal(const fs::path& file, const fs::path& prefs) {
    constexpr std::string_view kMark = "-mj";
    constexpr size_t kHexDigits = 9;
    const std::string name = file.filename().string(), prefix = prefs.filename().string() + std::string(kMark);
    return name.size() == prefix.size() + kHexDigits && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

fs::path KeptFile(const fs::path& file, int generation) {
    return fmt::format("{}{}{}", file.string(), kKeptMark, generation);
}

/// The generation in the name of a kept copy of `file`, or none for any other name.
std::optional<int> KeptGeneration(const fs::path& candidate, const fs::path& file) {
    const std::string name = candidate.filename().string();
    const std::string prefix = file.filename().string() + std::string(kKeptMark);
    if (!name.starts_with(prefix)) return std::nullopt;
    int generation = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, generation);
    return error == std::errc() && stop == end ? std::optional(generation) : std::nullopt;
}

/// The name that a damaged file, or a copy of one, takes beside it: the first that is free.
fs::path AsideName(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    return aside;
}

std::optional<int> StampOfRows(DbAccess& db, std::string_view schema) {
    try {
        auto row = db.SelectWhere(fmt::format("{}.{}", schema, Schema::kConfig), "configValue",
                                  {{"configKey", kStampConfigKey}});
        if (!row.Read()) return std::nullopt;
        const std::string text = row.Text();
        int generation = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), generation);
        return error == std::errc() ? std::optional(generation) : std::nullopt;
    } catch (const DatabaseError&) {
        return std::nullopt;  // A database of an early release has no table for it.
    }
}

std::optional<int> StampIn(const PrefsStore& prefs) {
    const std::optional<PrefsStore::Value> stamp = prefs.Get(kStampKey);
    const int* generation = stamp ? std::get_if<int>(&*stamp) : nullptr;
    return generation ? std::optional(*generation) : std::nullopt;
}

/// Whether both copies of a save are there, sound, and of that save.
bool IsWholePair(const fs::path& prefsCopy, const fs::path& rowsCopy, int generation) {
    std::error_code unreadable;
    if (!fs::exists(prefsCopy, unreadable) || !fs::exists(rowsCopy, unreadable)) return false;
    try {
        DbAccess prefsFile(prefsCopy), rowsFile(rowsCopy);
        prefsFile.CheckIntegrity("main");
        rowsFile.CheckIntegrity("main");
        PrefsStore prefs;
        PrefsFile::Read(prefsFile, prefs);
        return StampIn(prefs) == generation && StampOfRows(rowsFile, "main") == generation;
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "The copies of save {} are not whole: {}\n", generation, error.what());
        return false;
    }
}

/// The rest between two flushes, so that a value that changes every frame does not keep the disk busy.
constexpr auto kFlushRest = 250ms;
constexpr auto kRetryRest = 2s;

}  // namespace

std::unique_ptr<SaveFiles>& SaveFiles::Opened() {
    static std::unique_ptr<SaveFiles> files;
    return files;
}

SaveFiles& SaveFiles::Current() {
    if (!Opened()) throw DatabaseError("No data folder is open");
    return *Opened();
}

SaveFiles::SaveFiles(const std::filesystem::path& folder)
    : databasePath(fs::absolute(folder / kDatabaseName)),
      prefsPath(fs::absolute(folder / kPrefsName)),
      db(PrefsFile::Open(prefsPath, prefs, found)),
      flusher([this](std::stop_token stop) { FlushInBackground(stop); }) {
    LookAtDatabase();
    // A start that went back may have ended before the player read of it.
    if (const WentBack* left = MarkLeft(prefsPath.parent_path())) TellWentBack(prefsPath.parent_path(), *left);
    const std::scoped_lock lock(mutex);
    RemoveLeftovers();
}

void SaveFiles::LookAtDatabase() {
    const std::scoped_lock lock(mutex);
    bool wentBack = false;
    try {
        const std::vector<int> kept = KeptGenerations();
        const Fault fault = FaultOfFiles(!kept.empty());
        const std::optional<int> whole = fault == Fault::None ? std::nullopt : NewestWholePair(kept);
        if (fault == Fault::Disagree || (fault != Fault::None && !kept.empty())) {
            fmt::print(stderr, "{} {}\n", Describe(fault),
                       whole ? fmt::format("Going back to save {}", *whole) : "No whole save is kept");
        }
        if (whole) {
            wentBack = ReturnToKeptPair(*whole, fault);
        } else if (attached && found.empty && HoldsAWorld()) {
            KeepOrphanedDatabase();
        } else if (fault == Fault::Disagree) {
            Notices::Add(kNoPairKept);
        }
    } catch (const std::exception& error) {
        // What is wrong with the file itself is told where it is used.
        fmt::print(stderr, "Could not compare the save database with the preferences: {}\n", error.what());
    }
    if (found.setAside && !wentBack) Notices::Add(kPrefsSetAside, found.setAside->filename().string());
    ReleaseDatabase();
}

void SaveFiles::AttachFile() {
    db.ExecuteNonQuery(fmt::format("ATTACH DATABASE ? AS {}", Schema::kName), {databasePath.string()});
    attached = true;
}

SaveFiles::Fault SaveFiles::FaultOfFiles(bool checkPages) {
    std::error_code unreadable;
    if (!fs::exists(databasePath, unreadable)) return Fault::Lost;
    // SQLite cannot open one, and so cannot tell it from an unreadable disk.
    if (fs::is_directory(databasePath, unreadable)) return Fault::Damaged;
    try {
        AttachFile();
        if (checkPages) db.CheckIntegrity(Schema::kName);
        checked = checkPages;
    } catch (const DatabaseError& error) {
        if (!error.IsDamaged()) throw;
        return Fault::Damaged;
    }
    const std::optional<int> rows = StampOfDatabase(), preferences = StampOfPrefs();
    if (rows && preferences && *rows != *preferences) return Fault::Disagree;
    return found.empty || rows != preferences ? Fault::Lost : Fault::None;
}

std::string SaveFiles::Describe(Fault fault) {
    switch (fault) {
        case Fault::Lost:
            return found.empty ? "The preferences were lost or damaged." : "The save database was lost or emptied.";
        case Fault::Damaged: return "The save database is damaged.";
        case Fault::Disagree:
            return fmt::format("The preferences are of save {} and the save database of save {}.",
                               StampOfPrefs().value_or(0), StampOfDatabase().value_or(0));
        case Fault::None: break;
    }
    return {};
}

std::vector<int> SaveFiles::KeptGenerations() const {
    std::vector<int> generations;
    for (const fs::directory_entry& entry : fs::directory_iterator(prefsPath.parent_path())) {
        if (const std::optional<int> generation = KeptGeneration(entry.path(), prefsPath)) {
            generations.push_back(*generation);
        }
    }
    std::ranges::sort(generations, std::greater());
    return generations;
}

std::optional<int> SaveFiles::NewestWholePair(const std::vector<int>& generations) const {
    const auto whole = std::ranges::find_if(generations, [&](int generation) {
        return IsWholePair(KeptFile(prefsPath, generation), KeptFile(databasePath, generation), generation);
    });
    return whole == generations.end() ? std::nullopt : std::optional(*whole);
}

bool SaveFiles::HoldsAWorld() {
    for (const std::string_view table : {Schema::kWorldObjects, Schema::kWorldObjects2, Schema::kPlants}) {
        try {
            if (db.SelectWhere(fmt::format("{}.{}", Schema::kName, table), "rowid", {}).Read()) return true;
        } catch (const DatabaseError&) {
            // A database of an early release lacks the later tables.
        }
    }
    return false;
}

/// The rows of the levels stay where they are, but as the levels are begun anew, they are replaced one by one.
void SaveFiles::KeepOrphanedDatabase() {
    const fs::path aside = AsideName(databasePath);
    db.CopyTo(Schema::kName, aside);
    fmt::print(stderr, "The preferences were lost beside a save database with rows. A copy of it is kept as {}\n",
               aside.string());
    Notices::Add(kPrefsLost, aside.filename().string());
}

std::optional<int> SaveFiles::StampOfDatabase() {
    return StampOfRows(db, Schema::kName);
}

std::optional<int> SaveFiles::StampOfPrefs() const {
    return StampIn(prefs);
}

/// Should a copy fail, the kept pair stays as it is, for the next start to go back to.
bool SaveFiles::ReturnToKeptPair(int generation, Fault fault) {
    spared = generation;
    // A start cut off while it went back leaves the files as they were, or disagreeing where it had copied one of
    // them: the notice stays the one it began with.
    const WentBack* left = MarkLeft(prefsPath.parent_path());
    const WentBack& wentBack = left                       ? *left
                               : fault == Fault::Disagree ? kWentBackAfterDisagreement
                                                          : kWentBackAfterLoss;
    // Marked first: once the copies begin, the notice is due however the start ends.
    const fs::path mark = MarkOf(prefsPath.parent_path(), wentBack);
    try {
        CreateDurably(mark);
    } catch (const fs::filesystem_error& error) {
        fmt::print(stderr, "The notice of going back is not kept: {}\n", error.what());
    }
    try {
        if (fault == Fault::Damaged) SetDatabaseAside();
        if (!attached) AttachFile();
        db.CopyFrom("main", KeptFile(prefsPath, generation));
        db.CopyFrom(Schema::kName, KeptFile(databasePath, generation));
        PrefsFile::Read(db, prefs);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Could not go back to save {}: {}\n", generation, error.what());
        // It did not go back, whatever an earlier start began.
        std::error_code ignored;
        fs::remove(mark, ignored);
        return false;
    }
    spared.reset();
    found.empty = false;
    checked = true;
    TellWentBack(prefsPath.parent_path(), wentBack);
    return true;
}

/// Only what is never used again goes: the journal of a file that is still there may be needed to roll it back, and so
/// may the journal that joins the two files' journals while either of them is there.
void SaveFiles::RemoveLeftovers() {
    std::error_code unreadable;
    const bool journalsLeft = fs::exists(prefsPath.string() + "-journal", unreadable) ||
                              fs::exists(databasePath.string() + "-journal", unreadable);
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(prefsPath.parent_path(), unreadable)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file(unreadable)) continue;
        if (IsCutCopy(file, {prefsPath, databasePath}) || (!journalsLeft && IsSuperJournal(file, prefsPath))) {
            leftovers.push_back(file);
        }
    }
    for (const fs::path& file : leftovers) {
        std::error_code failed;
        fs::remove(file, failed);
        if (failed) fmt::print(stderr, "Could not remove the leftover {}: {}\n", file.string(), failed.message());
    }
}

/// Its pages are kept as they are, beside the copy that replaces it.
void SaveFiles::SetDatabaseAside() {
    ReleaseDatabase();
    // Else the copy would go into the file under its new name.
    if (attached) throw DatabaseError("the damaged save database stays open");
    const fs::path aside = AsideName(databasePath);
    fs::rename(databasePath, aside);
    fmt::print(stderr, "The save database is damaged. It is kept as {}\n", aside.string());
}

void SaveFiles::KeepPair() {
    const Lease lease = Rows();
    RemoveLeftovers();
    const int generation = StampOfDatabase().value_or(0);
    if (generation == spared) throw DatabaseError(fmt::format("save {} is kept from before and stays", generation));
    // The copy of the preferences comes last: a pair is only whole with it.
    db.CopyTo(Schema::kName, KeptFile(databasePath, generation));
    db.CopyTo("main", KeptFile(prefsPath, generation));
    for (const fs::directory_entry& entry : fs::directory_iterator(prefsPath.parent_path())) {
        for (const fs::path& file : {prefsPath, databasePath}) {
            const std::optional<int> kept = KeptGeneration(entry.path(), file);
            if (kept && *kept != generation && kept != spared) fs::remove(entry.path());
        }
    }
}

void SaveFiles::Stamp(const PrefsStore::Changes& changes) {
    const std::optional<PrefsStore::Value>& stamp = changes.at(std::string(kStampKey));
    const int* generation = stamp ? std::get_if<int>(&*stamp) : nullptr;
    db.Delete(Schema::kConfig, {{"configKey", kStampConfigKey}});
    db.InsertInto(Schema::kConfig, {kStampConfigKey, std::to_string(generation ? *generation : 0)});
}

SaveFiles::~SaveFiles() {
    flusher.request_stop();
    flusher.join();
    if (prefs.EndFrame()) FlushPrefs();
}

SaveFiles::Lease SaveFiles::Rows() {
    Lease lease(*this);
    if (ready) return lease;
    try {
        Attach();
    } catch (const DatabaseError& error) {
        ReleaseDatabase();
        throw DatabaseError(fmt::format("Cannot use the save database {}: {}", databasePath.string(), error.what()),
                            error.GetCause());
    }
    return lease;
}

void SaveFiles::Attach() {
    // The Android edition tells the player about a deleted file and waits for a backup, rather than start afresh.
    std::error_code unreadable;
    if (engine::Platform::IsAndroid() && PrefsUtil::GetGameVersion() >= Constants::VersionCurrent &&
        !std::filesystem::exists(databasePath, unreadable)) {
        throw DatabaseError("it has been deleted");
    }
    if (!attached) AttachFile();
    db.PrepareForCommits(Schema::kName);
    if (!checked) db.CheckIntegrity(Schema::kName);
    checked = true;
    if (!Schema::IsCurrent(db)) Commit(Hold::Transaction, [&] { Schema::Migrate(db); });
    ready = true;
}

void SaveFiles::ReleaseDatabase() {
    const std::scoped_lock lock(mutex);
    if (!attached || db.InTransaction()) return;
    ready = false;
    try {
        db.ExecuteNonQuery(fmt::format("DETACH DATABASE {}", Schema::kName));
        attached = false;
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "The save database stays open: {}\n", error.what());
    }
}

void SaveFiles::Transact(Hold hold, const std::function<void()>& work) {
    const Lease lease = Rows();
    const bool isStep = db.InTransaction();
    try {
        isStep ? work() : Commit(hold, work);
    } catch (...) {
        // After a failure the next attempt opens the file anew, in case it was the file that went away.
        isStep ? db.SpoilTransaction() : ReleaseDatabase();
        throw;
    }
}

bool SaveFiles::InTransaction() {
    const std::scoped_lock lock(mutex);
    return db.InTransaction();
}

void SaveFiles::Commit(Hold hold, const std::function<void()>& work) {
    const PrefsStore::HoldScope holding(hold);
    try {
        db.Begin();
        work();
        const bool writesRows = hold != Hold::None;
        if (writesRows) prefs.Add(kStampKey, 1);
        const PrefsStore::Changes changes = prefs.ToWrite(hold);
        if (writesRows) Stamp(changes);
        PrefsFile::Write(db, changes);
        db.Commit();
        prefs.Committed(hold, changes);
    } catch (...) {
        db.Rollback();
        // A save's preferences wait for the retry.
        if (hold == Hold::Transaction) prefs.Discard(hold);
        throw;
    }
}

void SaveFiles::EndOfFrame() {
    if (!prefs.EndFrame()) return;
    const std::scoped_lock lock(wakeMutex);
    flushWanted = true;
    wake.notify_one();
}

bool SaveFiles::FlushPrefs() {
    const std::scoped_lock lock(mutex);
    try {
        Commit(Hold::None, [] {});
        flushFailing = false;
    } catch (const DatabaseError& error) {
        if (!flushFailing) fmt::print(stderr, "Cannot write the preferences: {}\n", error.what());
        flushFailing = true;
    }
    return !flushFailing;
}

void SaveFiles::FlushInBackground(std::stop_token stop) {
    std::unique_lock lock(wakeMutex);
    while (wake.wait(lock, stop, [&] { return flushWanted; }) && !stop.stop_requested()) {
        flushWanted = false;
        lock.unlock();
        const bool flushed = FlushPrefs();
        lock.lock();
        wake.wait_for(lock, stop, flushed ? kFlushRest : kRetryRest, [] { return false; });
    }
}
