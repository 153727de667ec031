/*
 * Checks what the engine keeps on the system and asks of it: a data folder with one owner at a
 * time, web addresses to open, and credentials when no keyring can be reached. Files go to
 * temporary folders, but the settings of Platform and the credential store are shared by the whole
 * process, so the last test closes the store and configures Platform anew.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/CredentialStore.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, BelongsToOneCopyAtATimeAndKeepsItsDeviceId) {
    const TempFolder home;
    const fs::path path = home.Path() / "share/game";
    std::string id;
    {
        // Owns the folder until the block ends, which is why the second one on the same path
        // throws here, while the one after the block opens.
        const DataFolder first(path);
        id = first.DeviceId();
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("Another running copy")));
    }
    EXPECT_EQ(DataFolder(path).DeviceId(), id);
    EXPECT_NE(DataFolder(home.Path() / "other").DeviceId(), id);
}

TEST(DataFolder, SaysWhenItCannotBeWritten) {
    const TempFolder home;
    // A plain file stands where a parent folder is needed, so nothing can be created beneath it.
    std::ofstream(home.Path() / "file") << "in the way";
    EXPECT_THAT([&] { DataFolder{home.Path() / "file/game"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write to the data folder")));
}

TEST(Platform, OpensOnlyWebAddresses) {
    EXPECT_TRUE(Platform::OpenUrl("https://example.org/a?b=c&d"));
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:1", "https://example.org/ --flag", ""}) {
        EXPECT_FALSE(Platform::OpenUrl(url)) << url;
    }
    // The refused addresses left no trace: the last one opened is still the first.
    EXPECT_EQ(Platform::LastOpenedUrl(), "https://example.org/a?b=c&d");
}

TEST(CredentialStore, WithoutAKeyringOnlyTokensOutliveTheRun) {
    const TempFolder folder;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    Platform::Configure({.sandboxed = false});
    CredentialStore::Open(folder.Path());
    CredentialStore::Set("password", "open sesame", CredentialStore::Kind::Password);
    CredentialStore::Set("token", "abc", CredentialStore::Kind::Token);
    EXPECT_EQ(CredentialStore::Get("password"), "open sesame");
    // The name becomes part of a file name, so one with a path in it could lead out of the folder.
    EXPECT_THROW(CredentialStore::Set("../token", "abc", CredentialStore::Kind::Token), std::invalid_argument);

    // Opening the folder again stands for a new run: only what was written to it can still be
    // found.
    CredentialStore::Open(folder.Path());
    EXPECT_EQ(CredentialStore::Get("password"), std::nullopt);
    EXPECT_EQ(CredentialStore::Get("token"), "abc");
    EXPECT_EQ(fs::status(folder.Path() / "token.token").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    CredentialStore::Erase("token");
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    CredentialStore::Close();
    Platform::Configure({});
}

}  // namespace
}  // namespace engine
