/*
 * Compares the language last written with the current one, on enabling and in each late frame, and
 * rewrites the label when they differ.
 */
#include "core/components/LangText.h"

#include <stdexcept>

#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/assets/Fields.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Graphics.h"

void LangText::Bind(engine::Fields& field) {
    field("key", key);
    field("chinese", chinese);
    field("chineseFt", chineseFt);
    field("english", english);
}

void LangText::OnCreate() {
    if (!Get<engine::Text>() && !Get<engine::WorldText>()) {
        throw std::runtime_error("LangText needs a Text or a WorldText on its object");
    }
    // A key is enough by itself; without one, a single empty text is refused.
    if (!key && (chinese.empty() || chineseFt.empty() || english.empty())) {
        throw std::runtime_error("LangText needs a key, or all of chinese, chineseFt and english");
    }
}

void LangText::OnEnable() {
    FollowLanguage();
}

void LangText::OnLateFrame() {
    FollowLanguage();
}

void LangText::SetKey(LangKey newKey) {
    key = newKey;
    Write();
}

void LangText::FollowLanguage() {
    // writtenIn starts empty, which equals no language, so the first check writes.
    if (writtenIn != GameData::lang) Write();
}

void LangText::Write() {
    writtenIn = GameData::lang;
    // The key wins when the template gives both it and the texts.
    const std::string text = key ? LangUtil::GetValue(*key) : LangUtil::Pick({chinese, chineseFt, english});
    if (const auto label = Get<engine::Text>()) label->text = text;
    if (const auto label = Get<engine::WorldText>()) label->text = text;
}
