#pragma once

#include <optional>
#include <string>

#include "core/GameEnums.h"
#include "core/LangKey.h"
#include "engine/scene/Component.h"

/// Keeps the Text or WorldText of its object in the current language. A template gives it one of
///     LangText: {key: HomeSettings}
///     LangText: {chinese: 返回, chineseFt: 返回, english: Back}
/// It writes only when the language has changed, so code may put other words into the label in between.
class LangText : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    /// Throws for a template that gives no label, or neither a key nor all three texts.
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    /// Shows another key from now on, and follows the language with that one.
    void SetKey(LangKey newKey);

private:
    void FollowLanguage();
    void Write();

    std::optional<LangKey> key;
    std::string chinese, chineseFt, english;
    std::optional<Language> writtenIn;
};
