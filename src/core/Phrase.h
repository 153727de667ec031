#pragma once

#include <string_view>

/// One text in the three interface languages; LangUtil::Pick and LangUtil::Format choose among them.
///     constexpr Phrase kDaysLeft{"还剩{}天", "還剩{}天", "{} days left"};
struct Phrase {
    std::string_view chinese, chineseFt, english;
};
