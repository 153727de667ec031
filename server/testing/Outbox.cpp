/*
 * Reads back the mails that were saved as files in a folder, and cuts the link to one page out of
 * such a mail's text. Both functions are stateless: the first returns raw mail texts, and any of
 * them can be handed to the second.
 */
#include "server/testing/Outbox.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace server::testing {

std::vector<std::string> MailsIn(const std::filesystem::path& outbox) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(outbox)) {
        for (const auto& entry : std::filesystem::directory_iterator(outbox)) {
            if (entry.path().extension() == ".eml") files.push_back(entry.path());
        }
    }
    // A directory is iterated in no set order; sorting the paths makes the result repeatable.
    std::ranges::sort(files);
    std::vector<std::string> mails;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        mails.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return mails;
}

std::string LinkIn(const std::string& mail, const std::string& page) {
    const std::string base = "/PellwickService/";
    const size_t start = mail.find(base + page + "?");
    if (start == mail.npos) return {};
    const size_t end = mail.find_first_of("\r\n ", start);
    // The base is cut off and the link ends before a line break or space:
    // "/PellwickService/verify?t=1 " gives "verify?t=1".
    return mail.substr(start + base.size(), end == mail.npos ? mail.npos : end - start - base.size());
}

}  // namespace server::testing
