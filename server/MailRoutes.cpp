/*
 * Binds a mail address to an account and sets a new password, both by one-time links sent by mail.
 * MailApply and MailForget create a link with NewLink, which stores a row in mail_codes, and hand
 * the mail to the mailer. Opening the link leads to ConfirmMail or PasswordForm, and the form
 * posts to SetPassword; these three look the code up with FindCode. The code is spent by UseCode,
 * inside the transaction that changes the account, so of two requests with one link a single one
 * takes effect.
 */
#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/platform/PasswordHash.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/Service.h"

namespace server::routes {
namespace {

using nlohmann::json;

// Each word is both the purpose stored with a code and the last path segment of its link, so
// changing one breaks the links already sent.
constexpr std::string_view kBind = "bind", kReset = "reset";

// The values index kNames and kWords, so the order must be the same in all three.
enum Language { kChinese, kChineseFt, kEnglish };

std::string_view LanguageName(Language language) {
    constexpr std::string_view kNames[] = {"Chinese", "ChineseFt", "English"};
    return kNames[language];
}

// An unknown or empty name gives English. The names are those of LanguageName, so that a language
// stored in mail_codes reads back as itself.
Language ParseLanguage(std::string_view name) {
    return name == "Chinese" ? kChinese : name == "ChineseFt" ? kChineseFt : kEnglish;
}

Language ReadLanguage(const Form& form) {
    return ParseLanguage(form.Text("lang", limits::kMaxDeviceText));
}

/// Texts of the mails and pages, in the three languages of the game.
struct Words {
    // The bodies, resetLine, bound, passwordTitle and passwordSet are format strings filled at run
    // time, so the compiler does not check their placeholders: one too many throws when the text
    // is used, one too few silently drops a value. bindBody and resetLine take the account's name
    // first and the link second, in every language.
    std::string_view bindSubject, bindBody, resetSubject, resetBody, resetLine;
    std::string_view bound, passwordTitle, passwordLabel, repeatLabel, submit, passwordSet, mismatch, expired;
};

// The 24 hours and the 6 to 64 characters are written out here, while the code goes by
// limits::kMailLinkLife, kMinPassword and kMaxPassword; they have to be changed together.
constexpr Words kWords[] = {
    {.bindSubject = "Velunder 邮箱绑定",
     .bindBody =
         "账号 {} "
         "申请绑定这个邮箱。请在24小时内打开下面的链接完成绑定：\n\n{}\n\n如果不是你本人操作，请忽略这封邮件。\n",
     .resetSubject = "Velunder 找回账号",
     .resetBody = "这个邮箱绑定了下面的账号。要设置新密码，请在24小时内打开账号后面的链接：\n\n{}\n"
                  "如果不是你本人操作，请忽略这封邮件。\n",
     .resetLine = "{}\n{}\n\n",
     .bound = "邮箱已绑定到账号 {}。",
     .passwordTitle = "为账号 {} 设置新密码",
     .passwordLabel = "新密码",
     .repeatLabel = "再输入一次",
     .submit = "确定",
     .passwordSet = "账号 {} 的新密码已设置，请在游戏中重新登录。",
     .mismatch = "两次输入的密码不一致，或长度不是6到64个字符。",
     .expired = "这个链接已失效。"},
    {.bindSubject = "Velunder 郵箱綁定",
     .bindBody =
         "賬號 {} "
         "申請綁定這個郵箱。請在24小時內打開下面的鏈接完成綁定：\n\n{}\n\n如果不是你本人操作，請忽略這封郵件。\n",
     .resetSubject = "Velunder 找回賬號",
     .resetBody = "這個郵箱綁定了下面的賬號。要設置新密碼，請在24小時內打開賬號後面的鏈接：\n\n{}\n"
                  "如果不是你本人操作，請忽略這封郵件。\n",
     .resetLine = "{}\n{}\n\n",
     .bound = "郵箱已綁定到賬號 {}。",
     .passwordTitle = "為賬號 {} 設置新密碼",
     .passwordLabel = "新密碼",
     .repeatLabel = "再輸入一次",
     .submit = "確定",
     .passwordSet = "賬號 {} 的新密碼已設置，請在遊戲中重新登錄。",
     .mismatch = "兩次輸入的密碼不一致，或長度不是6到64個字符。",
     .expired = "這個鏈接已失效。"},
    {.bindSubject = "Velunder: bind this address",
     .bindBody = "The account {} asks to bind this address. Open this link within 24 hours to bind it:\n\n{}\n\n"
                 "If you did not ask for this, ignore this mail.\n",
     .resetSubject = "Velunder: your accounts",
     .resetBody = "These accounts are bound to this address. To set a new password, open the link below an account "
                  "within 24 hours:\n\n{}\nIf you did not ask for this, ignore this mail.\n",
     .resetLine = "{}\n{}\n\n",
     .bound = "The address is now bound to the account {}.",
     .passwordTitle = "A new password for {}",
     .passwordLabel = "New password",
     .repeatLabel = "Once more",
     .submit = "Set",
     .passwordSet = "The account {} has its new password. Sign in again in the game.",
     .mismatch = "The two passwords differ, or are not 6 to 64 characters long.",
     .expired = "This link is no longer valid."},
};

// Goes through the text once, so the ampersands it adds are not escaped again. Quotes are covered
// because the result also lands inside attribute values. Working by bytes is right for UTF-8,
// where no byte of a longer character equals one of these five.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// The body goes in as it is, so callers escape whatever is not their own markup. The doubled
// braces in the style are literal ones to fmt.
std::string Page(std::string_view body) {
    return fmt::format(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
        "<title>Velunder</title><style>body{{font-family:sans-serif;max-width:30em;margin:3em auto;padding:0 1em}}"
        "input{{display:block;margin:.3em 0 1em;font-size:1.1em}}</style></head><body>{}</body></html>",
        body);
}

std::string Paragraph(std::string_view text) {
    return "<p>" + EscapeHtml(text) + "</p>";
}

/// A link that is not known says so in every language, since its own is not known either.
std::string Expired() {
    std::string all;
    for (const Words& words : kWords) all += Paragraph(words.expired);
    return Page(all);
}

// Folds A to Z only, by adding 32 ('A' is 65, 'a' is 97), so that one address in different case
// meets the same rows in accounts and the same key in MailAllowed.
std::string NormalisedMail(const Form& form) {
    std::string mail(engine::Trim(form.Text("mail", 512)));
    std::ranges::transform(mail, mail.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    if (!IsMailAddress(mail)) throw Refusal(code::kParamMailError);
    return mail;
}

/// A one-time link; only the hash of its code is kept.
std::string NewLink(const Call& call, std::string_view purpose, std::int64_t uid, const std::string& mail,
                    Language language) {
    // The plain code exists only in the returned link; a lost mail cannot be sent again from the
    // table, only replaced by a new link.
    const std::string code = RandomToken();
    call.db.Query("INSERT INTO mail_codes (code_hash, purpose, uid, mail, lang, expires_at) VALUES (?, ?, ?, ?, ?, ?)",
                  {HashToken(code), std::string(purpose), uid, mail, std::string(LanguageName(language)),
                   call.now + limits::kMailLinkLife});
    // publicUrl has to end with a slash, since the path is appended directly.
    return call.settings.publicUrl + "velunderMail/" + std::string(purpose) + "?code=" + code;
}

// The uid, mail and language are those stored when the link was made; userName is read from the
// account at the time of the lookup.
struct LinkCode {
    std::int64_t uid = 0;
    std::string mail;
    Language language = kEnglish;
    std::string userName;
};

/// The account of a link that is neither used nor expired.
std::optional<LinkCode> FindCode(const Call& call, std::string_view purpose) {
    const std::string code = call.form.Text("code", limits::kMaxDeviceText);
    if (code.empty()) return std::nullopt;
    // The purpose is part of the match, so a bind code does not open the password page. The expiry
    // is strict: a link made at 1000 with a life of 600 works at 1599 and not at 1600. The join
    // drops a code whose account is gone.
    const auto rows = call.db.Query(
        "SELECT c.uid, c.mail, c.lang, a.user_name FROM mail_codes c JOIN accounts a ON a.id = c.uid "
        "WHERE c.code_hash = ? AND c.purpose = ? AND c.used = 0 AND c.expires_at > ?",
        {HashToken(code), std::string(purpose), call.now});
    if (rows.empty()) return std::nullopt;
    return LinkCode{rows[0].Int(0), rows[0].Text(1), ParseLanguage(rows[0].Text(2)), rows[0].Text(3)};
}

/// Marks a code used; false when another request was first.
bool UseCode(const Call& call) {
    const std::string code = call.form.Text("code", limits::kMaxDeviceText);
    // The update tests and sets the flag in one statement, and RETURNING gives a row only to the
    // request that changed it. Purpose and expiry are not looked at here, so FindCode must have
    // accepted the code first.
    return !call.db
                .Query("UPDATE mail_codes SET used = 1 WHERE code_hash = ? AND used = 0 RETURNING uid",
                       {HashToken(code)})
                .empty();
}

// Bind and reset mails to one address share a key, so they count against the same allowance.
bool MailAllowed(const Call& call, const std::string& key) {
    return call.Allow("mail:" + key, 1, limits::kMailWindow);
}

std::string PasswordFields(const Call& call, const LinkCode& link) {
    const Words& words = kWords[link.language];
    // The form's relative action resolves beside the link's own path and carries no query, which
    // is why the code travels in a hidden field. The length attributes only help the browser;
    // SetPassword checks again.
    return fmt::format(
        "<h1>{}</h1><form method=\"post\" action=\"reset\"><input type=\"hidden\" name=\"code\" value=\"{}\">"
        "<label>{}<input type=\"password\" name=\"passWord\" minlength=\"{}\" maxlength=\"{}\" required "
        "autocomplete=\"new-password\"></label><label>{}<input type=\"password\" name=\"again\" required "
        "autocomplete=\"new-password\"></label><button type=\"submit\">{}</button></form>",
        EscapeHtml(fmt::format(fmt::runtime(words.passwordTitle), link.userName)),
        EscapeHtml(call.form.Text("code", limits::kMaxDeviceText)), EscapeHtml(words.passwordLabel),
        limits::kMinPassword, limits::kMaxPassword, EscapeHtml(words.repeatLabel), EscapeHtml(words.submit));
}

}  // namespace

json MailApply(Call& call) {
    const std::int64_t uid = call.Authenticate();
    const std::string mail = NormalisedMail(call.form);
    const Language language = ReadLanguage(call.form);
    // The account itself is left out of the count, so it can bind its present address again. With
    // accountsPerMail at 3, two other accounts let it through and three refuse it.
    const auto bound = call.db.Query("SELECT COUNT(*) FROM accounts WHERE mail = ? AND id <> ?", {mail, uid});
    if (bound.at(0).Int(0) >= call.settings.accountsPerMail) throw Refusal(code::kTooManyMailBind);
    // Asked only once the address is known to be well formed and not full. The account's key comes
    // first, and when it is refused the address's key is not touched.
    if (!MailAllowed(call, std::to_string(uid)) || !MailAllowed(call, mail)) throw Refusal(code::kWaitSomeTimeFive);

    // The mail names the account as the server knows it, whatever the request says.
    const std::string userName = call.db.Query("SELECT user_name FROM accounts WHERE id = ?", {uid}).at(0).Text(0);
    const Words& words = kWords[language];
    const std::string link = NewLink(call, kBind, uid, mail, language);
    call.mailer.Send({mail, std::string(words.bindSubject), fmt::format(fmt::runtime(words.bindBody), userName, link)});
    return true;
}

json MailForget(Call& call) {
    const std::string mail = NormalisedMail(call.form);
    const Language language = ReadLanguage(call.form);
    // Comes before the lookup, so that this refusal too tells nothing about whether an account is
    // bound.
    if (!MailAllowed(call, mail)) throw Refusal(code::kWaitSomeTimeFive);

    const auto accounts =
        call.db.Query("SELECT id, user_name FROM accounts WHERE mail = ? AND frozen = 0 ORDER BY id", {mail});
    // The reply is the same whether or not any account is bound, so that nobody learns it from here.
    if (accounts.empty()) return true;
    const Words& words = kWords[language];
    std::string lines;
    // Each account gets a code of its own, but all go into one mail: two accounts make two rows in
    // mail_codes and two entries in the text.
    for (const Row& account : accounts) {
        const std::string link = NewLink(call, kReset, account.Int(0), mail, language);
        lines += fmt::format(fmt::runtime(words.resetLine), account.Text(1), link);
    }
    call.mailer.Send({mail, std::string(words.resetSubject), fmt::format(fmt::runtime(words.resetBody), lines)});
    return true;
}

std::string ConfirmMail(Call& call) {
    Transaction transaction(call.db);
    const auto link = FindCode(call, kBind);
    if (!link) return Expired();
    const Words& words = kWords[link->language];
    // Counted again because other accounts may have bound the address since MailApply sent the
    // link.
    const auto bound =
        call.db.Query("SELECT COUNT(*) FROM accounts WHERE mail = ? AND id <> ?", {link->mail, link->uid});
    // When the address is full, UseCode is not reached and the link is not spent. The language is
    // known here, so the page uses it alone, unlike Expired.
    if (bound.at(0).Int(0) >= call.settings.accountsPerMail || !UseCode(call)) return Page(Paragraph(words.expired));
    call.db.Query("UPDATE accounts SET mail = ? WHERE id = ?", {link->mail, link->uid});
    transaction.Commit();
    return Page(Paragraph(fmt::format(fmt::runtime(words.bound), link->userName)));
}

// Only reads, so opening or reloading the page does not spend the link.
std::string PasswordForm(Call& call) {
    const auto link = FindCode(call, kReset);
    if (!link) return Expired();
    return Page(PasswordFields(call, *link));
}

std::string SetPassword(Call& call) {
    const auto link = FindCode(call, kReset);
    if (!link) return Expired();
    const Words& words = kWords[link->language];
    std::string password;
    // A refused password leaves the string empty and falls into the check below, so the person
    // sees the form again with a message instead of a bare refusal.
    try {
        password = call.form.Name("passWord", limits::kMinPassword, limits::kMaxPassword);
    } catch (const Refusal&) {
    }
    // The code is still unused at this point, so the same link serves for another try.
    if (password.empty() || std::string(engine::Trim(call.form.Text("again", 1024))) != password) {
        return Page(Paragraph(words.mismatch) + PasswordFields(call, *link));
    }
    // Hashed before the transaction begins, so that the work does not prolong it.
    const std::string hash = engine::HashPassword(password);

    Transaction transaction(call.db);
    // Decides between two posts that both passed FindCode above: the later one finds the code used
    // and leaves the password alone.
    if (!UseCode(call)) return Page(Paragraph(words.expired));
    call.db.Query("UPDATE accounts SET pass_hash = ? WHERE id = ?", {hash, link->uid});
    // Any device signed in with the lost password is signed out.
    call.db.Query("DELETE FROM tokens WHERE uid = ?", {link->uid});
    // The other links of the same mail stay usable for the other accounts, not for this one.
    call.db.Query("UPDATE mail_codes SET used = 1 WHERE uid = ? AND purpose = ?", {link->uid, std::string(kReset)});
    // The spent code, the new password, the removed tokens and the voided reset links take effect
    // together.
    transaction.Commit();
    return Page(Paragraph(fmt::format(fmt::runtime(words.passwordSet), link->userName)));
}

}  // namespace server::routes
