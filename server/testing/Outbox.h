#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace server::testing {

/// The mails that a server without SMTP wrote into `outbox`, in the order of their file names.
std::vector<std::string> MailsIn(const std::filesystem::path& outbox);
/// The path and query of the first link in `mail` to `page`, as a client's base address continues it; empty when
/// there is none.
std::string LinkIn(const std::string& mail, const std::string& page);

}  // namespace server::testing
