#pragma once

#include <string>

#include "server/Settings.h"

namespace server {

struct Mail {
    std::string to;  ///< An address that `IsMailAddress` accepted.
    std::string subject;
    std::string body;  ///< Plain text, UTF-8.
};

/// Sends a mail through SMTP when one is set, else writes it as an .eml file into the outbox folder. Thread-safe;
/// throws when the mail cannot be handed on.
class Mailer {
public:
    explicit Mailer(const Settings& settings);
    void Send(const Mail& mail) const;

private:
    std::string Compose(const Mail& mail) const;
    void WriteToOutbox(const std::string& message) const;
    void SendBySmtp(const Mail& mail, const std::string& message) const;

    const Settings& settings;
    std::string smtpPassword;
};

/// Plain enough to go into a header unescaped: no spaces, quotes, brackets or line breaks.
bool IsMailAddress(std::string_view address);

}  // namespace server
