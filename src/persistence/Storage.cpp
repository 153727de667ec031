/*
 * Keeps the one open save folder in the slot that SaveFiles::Opened() returns, and runs grouped
 * writes through Transact. An outermost Transact turns an exception into a false result, while one
 * that is a step of a larger transaction passes it on.
 */
#include "persistence/Storage.h"

#include <fmt/format.h>

#include "engine/Strings.h"
#include "persistence/PrefsUtil.h"
#include "persistence/store/SaveFiles.h"

namespace Storage {

void Open(const std::filesystem::path& folder) {
    // make_unique would otherwise build the new SaveFiles while the old one still exists, because
    // assignment destroys the old object last.
    Close();
    SaveFiles::Opened() = std::make_unique<SaveFiles>(folder);
}

void EndOfFrame() {
    if (SaveFiles::Opened()) SaveFiles::Opened()->EndOfFrame();
}

void Close() {
    SaveFiles::Opened().reset();
    PrefsStore::Instance().Reset({});
    PrefsUtil::hasAddPeopleModeCount = false;
}

std::string WithoutFolder(std::string_view text) {
    if (!SaveFiles::Opened()) return std::string(text);
    return engine::ReplaceAll(text, SaveFiles::Opened()->DatabasePath().parent_path().string(), "<data>");
}

bool Transact(const std::function<void()>& work) {
    const bool isStep = SaveFiles::Opened() && SaveFiles::Opened()->InTransaction();
    // What the caller stored just before, such as the price of what it now receives, must not land later than this.
    if (!isStep) PrefsStore::Instance().EndFrame();
    try {
        SaveFiles::Current().Transact(PrefsStore::Hold::Transaction, work);
        return true;
    } catch (const std::exception& error) {
        // The outer transaction has to see the failure, or it would go on and keep half of the
        // work.
        if (isStep) throw;
        fmt::print(stderr, "Nothing was stored: {}\n", error.what());
        return false;
    }
}

}  // namespace Storage
