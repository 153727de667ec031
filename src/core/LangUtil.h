#pragma once

#include <string>

#include <fmt/format.h>

#include "core/GameEnums.h"
#include "core/LangKey.h"
#include "core/Phrase.h"

/// Texts in the language that GameData::lang names at the moment of the call.
namespace LangUtil {

/// The interface text of `key`, with the contact details of the Settings filled in where it names them.
std::string GetValue(LangKey key);

std::string Pick(const Phrase& phrase);
/// In a language read earlier, for a talk that keeps the one it began in.
std::string Pick(const Phrase& phrase, Language language);

/// Fills the `{}` or `{0}` placeholders of a text.
template <class... Args>
std::string Format(const Phrase& phrase, const Args&... args) {
    return fmt::format(fmt::runtime(Pick(phrase)), args...);
}

template <class... Args>
std::string Format(LangKey key, const Args&... args) {
    return fmt::format(fmt::runtime(GetValue(key)), args...);
}

}  // namespace LangUtil
