/*
 * Checks that a table of functions is handed out whole or not at all. Each struct opens a library
 * in its first field and looks up functions in those after it; Load gives a pointer to such a
 * struct, or null if the library or one of the functions is lacking.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

struct Present {
    // Has to be declared before the functions: fields are initialised in order, and theirs call
    // Find on it.
    SharedLibrary library{"libc.so.6"};
    decltype(&strlen) strlen = library.Find("strlen");
};

struct Missing {
    SharedLibrary library{"libvelunder-nowhere.so.1"};
    decltype(&strlen) strlen = library.Find("strlen");
};

/// A library that lacks one function serves none, as an older version would.
struct Incomplete {
    SharedLibrary library{"libc.so.6"};
    decltype(&strlen) strlen = library.Find("strlen");
    decltype(&strlen) newer = library.Find("velunder_strlen");
};

TEST(SharedLibrary, GivesTheTableOnlyWhenTheLibraryHasEveryFunction) {
    const Present* present = SharedLibrary::Load<Present>();
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->strlen("four"), 4);
    EXPECT_EQ(SharedLibrary::Load<Present>(), present);

    testing::internal::CaptureStderr();
    EXPECT_EQ(SharedLibrary::Load<Missing>(), nullptr);
    EXPECT_EQ(SharedLibrary::Load<Incomplete>(), nullptr);
    // Asked a second time so that the last check can tell that the lack is reported once: find and
    // rfind then meet at the same place.
    EXPECT_EQ(SharedLibrary::Load<Incomplete>(), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr("libvelunder-nowhere.so.1"));
    EXPECT_THAT(said, testing::HasSubstr("velunder_strlen"));
    EXPECT_EQ(said.find("velunder_strlen"), said.rfind("velunder_strlen")) << "said once";
}

}  // namespace
}  // namespace engine
