#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Enum.h"

namespace engine {

NAMED_ENUM(PlatformKind, Linux, Android, IPhone);
NAMED_ENUM(SystemLanguage, English, ChineseSimplified, ChineseTraditional, Other);

}  // namespace engine

/// What the program asks of the operating system. What a desktop lacks has a small stand-in, so that the phone
/// editions' screens and rules run here too. Main thread only.
namespace engine::Platform {

struct Options {
    PlatformKind kind = PlatformKind::Linux;  ///< The platform to report.
    /// For tests and tools: no browser, clipboard or keyring of the user's desktop is touched.
    bool sandboxed = true;
    std::string deviceId;  ///< See `DataFolder::DeviceId`.
    std::string locale;    ///< Such as "zh_TW.UTF-8"; see `LocaleOfEnvironment`.
};

/// Also forgets what the stand-ins remember. Until it is called, the defaults of `Options` hold.
void Configure(Options options);
/// The user's locale for messages.
std::string LocaleOfEnvironment();

PlatformKind Kind();
bool IsAndroid();
bool IsIPhone();
bool IsSandboxed();
SystemLanguage Language();
const std::string& DeviceId();

/// Some interface other than loopback is up. A sandboxed platform has a network until a test takes it away.
bool HasNetwork();
void SetSandboxNetwork(bool present);

/// Shows a web page in the user's browser. Anything but a plain http or https address is refused.
bool OpenUrl(std::string_view url);
/// Opens a "scheme://" link in the program that handles it. Only for links of the settings, never for a server's.
bool OpenAppLink(std::string_view link);
/// The share sheet: puts the text on the clipboard.
void Share(std::string_view text);
/// The last address opened and the last text shared, for tests.
const std::string& LastOpenedUrl();
const std::string& LastSharedText();

/// A desktop grants whatever is asked.
bool HasPermission(std::string_view permission);
void RequestPermission(std::string_view permission);

/// The answer to the iPhone's tracking question, by the system's numbers.
enum class Tracking { Unavailable = -1, NotAsked = 0, Denied = 2 };
Tracking TrackingStatus();
/// Nothing here tracks anybody, so the stand-in declines at once. Off the iPhone there is no answer.
void RequestTracking(const std::function<void(Tracking)>& answer);

}  // namespace engine::Platform
