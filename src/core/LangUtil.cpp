/*
 * Turns a key or phrase into a string in one language, taking anything but the two Chinese forms
 * as English. GetValue also swaps the contact marks for values from the Settings.
 */
#include "core/LangUtil.h"

#include "core/GameData.h"
#include "core/LangValue.h"
#include "core/Settings.h"
#include "engine/Strings.h"

namespace LangUtil {

std::string GetValue(LangKey key) {
    std::string text = Pick(LangValue::Of(key));
    if (text.find('{') == std::string::npos) return text;

    // Only these exact marks are replaced, so a placeholder such as `{0}` survives for Format to
    // fill.
    text = engine::ReplaceAll(text, "{support}", Settings::supportAddress);
    text = engine::ReplaceAll(text, "{password}", Settings::resetPassword);
    // Last, because the server sends it: a mark inside it must stay a mark.
    return engine::ReplaceAll(text, "{group}", Settings::QQGroupNumber);
}

std::string Pick(const Phrase& phrase) {
    return Pick(phrase, GameData::lang);
}

std::string Pick(const Phrase& phrase, Language language) {
    switch (language) {
        case Language::Chinese: return std::string(phrase.chinese);
        case Language::ChineseFt: return std::string(phrase.chineseFt);
        default: return std::string(phrase.english);
    }
}

}  // namespace LangUtil
