#pragma once

#include <string_view>

#include "core/LangKey.h"
#include "core/Phrase.h"
#include "ui/hud/MouthMessages.h"

class LookOtherTextEnity;

/// The player's speech balloon, and two more for other characters. A new line replaces the one that is showing.
class LookTextManager : public engine::Singleton<LookTextManager, MouthMessages> {
public:
    void Bind(engine::Fields& field) override;

    /// For two seconds.
    void ShowLookText(std::string_view msg);
    void ShowLookText(LangKey key);
    void ShowLookTextWithTime(std::string_view msg, float time);
    void ShowLookTextWithTime(LangKey key, float time);
    /// A line of whoever borrowed the balloon.
    void ShowOtherText(std::string_view msg, float time);
    void SayRankingWords(int rank);
    void LookOtherPeopleText(bool right, std::string_view text, float time, engine::Ref<engine::Object> target);
    bool IsShowing() const;

private:
    void MoveAnchor(engine::Ref<engine::Object> anchor) override;

    engine::Ref<LookOtherTextEnity> textEnity, leftTextEnity, rightTextEnity;
};
