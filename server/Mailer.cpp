/*
 * Turns a Mail into message text and hands it on in one of two ways. Send checks the recipient,
 * lets Compose build headers and body, then gives the text to SendBySmtp when a relay URL is set
 * and to WriteToOutbox otherwise. A Mailer keeps only the password, read once at construction, and
 * a reference to the settings, which must outlive it. Each SMTP send makes and frees its own curl
 * handle. Failures on either way are thrown to the caller of Send.
 */
#include "server/Mailer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/Strings.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr size_t kMaxAddress = 254, kMaxLocalPart = 64;

// Compares plain ranges, so the locale has no say, and bytes above 0x7F fail whether char is
// signed or not.
bool IsLabelCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsLocalCharacter(char c) {
    constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~.";
    return IsLabelCharacter(c) || kAllowed.find(c) != kAllowed.npos;
}

/// A subject of any language, as a header may carry it.
std::string EncodeHeader(std::string_view text) {
    // One character more than the digits need, cut off by the resize below: "Hi" gives ((2 + 2) /
    // 3) * 4 + 1 = 5, of which "SGk=" fills 4.
    std::string base64(((text.size() + 2) / 3) * 4 + 1, '\0');
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t out = 0;
    for (size_t i = 0; i < text.size(); i += 3) {
        // Three bytes make 24 bits, read out as four digits of 6 bits; '=' stands for each byte
        // that the last group lacks. Without the unsigned cast a byte of a UTF-8 sequence could be
        // negative and its sign bits would spoil its neighbours.
        unsigned value = static_cast<unsigned char>(text[i]) << 16;
        if (i + 1 < text.size()) value |= static_cast<unsigned char>(text[i + 1]) << 8;
        if (i + 2 < text.size()) value |= static_cast<unsigned char>(text[i + 2]);
        base64[out++] = kDigits[value >> 18 & 63];
        base64[out++] = kDigits[value >> 12 & 63];
        base64[out++] = i + 1 < text.size() ? kDigits[value >> 6 & 63] : '=';
        base64[out++] = i + 2 < text.size() ? kDigits[value & 63] : '=';
    }
    base64.resize(out);
    return "=?UTF-8?B?" + base64 + "?=";
}

std::string ReadSecret(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read the SMTP password file " + path);
    std::string secret;
    // Only the first line counts; a password changed in the file later is not seen by a Mailer
    // that already exists.
    std::getline(file, secret);
    return std::string(engine::Trim(secret));
}

// What is left to send, as a view into the message: the string must stay alive until curl has
// finished.
struct Upload {
    std::string_view rest;
};

// curl calls this until it returns 0, which ends the message. Each call copies at most size *
// count bytes and moves the view on by as many.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto& upload = *static_cast<Upload*>(user);
    const size_t taken = std::min(size * count, upload.rest.size());
    std::copy_n(upload.rest.data(), taken, buffer);
    upload.rest.remove_prefix(taken);
    return taken;
}

/// A relay on this machine: the mail never crosses a network, so it may be spoken to in plain text.
bool IsLoopbackRelay(std::string_view url) {
    if (!url.starts_with("smtp://")) return false;
    url.remove_prefix(7);
    for (std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
        if (url.starts_with(host) && (url.size() == host.size() || url[host.size()] == ':' || url[host.size()] == '/'))
            return true;
    }
    return false;
}

}  // namespace

bool IsMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    // The index of the '@' is also the length of the local part, so one number serves both of its
    // limits.
    if (address.size() > kMaxAddress || at == address.npos || at == 0 || at > kMaxLocalPart ||
        address.find('@', at + 1) != address.npos) {
        return false;
    }
    const std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
    if (!std::ranges::all_of(local, IsLocalCharacter) || local.starts_with('.') || local.ends_with('.') ||
        local.find("..") != local.npos) {
        return false;
    }
    const auto labels = engine::Split(domain, ".");
    return labels.size() >= 2 && std::ranges::all_of(labels, [](std::string_view label) {
               return !label.empty() && label.size() <= 63 && std::ranges::all_of(label, IsLabelCharacter) &&
                      !label.starts_with('-') && !label.ends_with('-');
           });
}

Mailer::Mailer(const Settings& settings) : settings(settings), smtpPassword(ReadSecret(settings.smtpPasswordFile)) {}

void Mailer::Send(const Mail& mail) const {
    // Compose writes the address into a header as it is, and SendBySmtp into the envelope, so
    // neither may be reached without this check.
    if (!IsMailAddress(mail.to)) throw std::invalid_argument("Not a mail address");
    const std::string message = Compose(mail);
    if (settings.smtpUrl.empty()) {
        WriteToOutbox(message);
    } else {
        SendBySmtp(mail, message);
    }
}

std::string Mailer::Compose(const Mail& mail) const {
    // Cut to whole seconds, or %S would print a fraction as well. The clock counts in UTC, hence
    // the fixed +0000.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Line ends are first brought down to "\n": replacing at once would turn "a\r\nb" into
    // "a\r\r\nb".
    std::string body = engine::ReplaceAll(engine::ReplaceAll(mail.body, "\r\n", "\n"), "\n", "\r\n");
    return fmt::format(
        "From: {}\r\nTo: {}\r\nSubject: {}\r\nDate: {:%a, %d %b %Y %H:%M:%S} +0000\r\nMessage-ID: <{}@velunder>\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n{}",
        settings.mailFrom, mail.to, EncodeHeader(mail.subject), now, RandomToken(), body);
}

void Mailer::WriteToOutbox(const std::string& message) const {
    namespace fs = std::filesystem;
    const fs::path folder = settings.OutboxFolder();
    fs::create_directories(folder);
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    // Padded to 20 digits, the names sort by time; the random part keeps apart mails of the same
    // microsecond.
    const std::string name = fmt::format("{:020}-{}", stamp, RandomToken().substr(0, 8));
    // Whoever reads the folder sees a mail whole or not at all.
    const fs::path part = folder / (name + ".part");
    {
        std::ofstream file(part, std::ios::binary);
        file << message;
        // A stream that failed to open or to write stays failed, so this one test covers both,
        // before the rename can show the mail.
        if (!file.flush()) throw std::runtime_error("Cannot write to the outbox " + folder.string());
    }
    fs::rename(part, folder / (name + ".eml"));
}

void Mailer::SendBySmtp(const Mail& mail, const std::string& message) const {
    CURL* curl = curl_easy_init();
    if (!curl) throw std::runtime_error("libcurl cannot start");
    Upload upload{message};
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + mail.to + ">").c_str());
    const std::string from = "<" + settings.mailFrom + ">";
    curl_easy_setopt(curl, CURLOPT_URL, settings.smtpUrl.c_str());
    // Any relay off this machine must be spoken to over TLS, the password and the links in the mail with it.
    if (!IsLoopbackRelay(settings.smtpUrl)) curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!settings.smtpUser.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.smtpUser.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, smtpPassword.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    // curl copies its string options but keeps only the pointer to this list, which therefore is
    // freed after the transfer.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // Keeps curl from using signals for its timeouts, which would not do in a process of many
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Kept rather than thrown on at once, so that the list and the handle are freed on failure
    // too.
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK) throw std::runtime_error(std::string("SMTP: ") + curl_easy_strerror(result));
}

}  // namespace server
