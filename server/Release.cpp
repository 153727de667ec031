#include <chrono>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Service.h"

namespace server::routes {
namespace {

using namespace std::chrono;

constexpr std::string_view kRefused = "0", kAdult = "1", kMinor = "2";
constexpr int kAdultAge = 18;
constexpr size_t kIdLength = 18;

/// The last character of an 18-character identity number checks the 17 before it.
bool ChecksumHolds(std::string_view id) {
    constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view kCheck = "10X98765432";
    int sum = 0;
    for (size_t i = 0; i < std::size(kWeights); ++i) {
        if (id[i] < '0' || id[i] > '9') return false;
        sum += (id[i] - '0') * kWeights[i];
    }
    const char last = id[kIdLength - 1] == 'x' ? 'X' : id[kIdLength - 1];
    return kCheck[sum % 11] == last;
}

std::optional<year_month_day> BirthDate(std::string_view id) {
    const auto year = engine::ParseInt(id.substr(6, 4)), month = engine::ParseInt(id.substr(10, 2)),
               day = engine::ParseInt(id.substr(12, 2));
    if (!year || !month || !day) return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)};
    return date.ok() ? std::optional(date) : std::nullopt;
}

}  // namespace

std::string ReleaseInfo(const Settings& settings) {
    // The stamp, then the places that the game reads by position, then the remote switches.
    std::string reply =
        fmt::format("{}|{}|{}|{}|{}|{}", settings.releaseStamp, settings.downloadUrl, ToHex(settings.newVersionText),
                    settings.eventUrl, ToHex(settings.eventTitle), ToHex(settings.eventText));
    for (const std::string& value : settings.switches) reply += "|" + value;
    return reply;
}

std::string CheckRealName(const Form& form, std::int64_t now) {
    // Neither the name nor the number is stored or logged: only the answer leaves this function.
    try {
        const std::string name = form.Name("name", 1, limits::kMaxRealName);
        const std::string id(engine::Trim(form.Text("sfz", limits::kMaxDeviceText)));
        if (id.size() != kIdLength || !ChecksumHolds(id)) return std::string(kRefused);
        const auto birth = BirthDate(id);
        const year_month_day today{floor<days>(sys_seconds(seconds(now)))};
        if (!birth || sys_days(*birth) > sys_days(today)) return std::string(kRefused);
        // Born on the 29th of February, one comes of age on the 1st of March of a common year.
        const year_month_day adult = (birth->year() + years(kAdultAge)) / birth->month() / birth->day();
        return std::string(sys_days(adult) <= sys_days(today) ? kAdult : kMinor);
    } catch (const Refusal&) {
        return std::string(kRefused);
    }
}

nlohmann::json ReportError(Call& call) {
    const std::string stage = call.form.Text("sql", limits::kMaxErrorText);
    const std::string text = call.form.Text("errorText", limits::kMaxErrorText);
    const std::string phoneType = call.form.Text("phoneType", limits::kMaxDeviceText);
    if (!call.Allow("error:" + call.address, limits::kErrorReportsPerAddress, limits::kHour)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    Transaction transaction(call.db);
    const auto rows = call.db.Query(
        "INSERT INTO error_log (at, stage, error_text, phone_type) VALUES (?, ?, ?, ?) "
        "RETURNING id",
        {call.now, stage, text, phoneType});
    // The log keeps only the newest reports.
    call.db.Query("DELETE FROM error_log WHERE id <= ?", {rows.at(0).Int(0) - limits::kKeptErrorReports});
    transaction.Commit();
    return true;
}

}  // namespace server::routes
