/*
 * Declares the mouth's speech balloons behind the global interface of the same name, which is why
 * the base is written with a leading `::`.
 */
#pragma once

#include <string_view>

#include "core/LangKey.h"
#include "core/Phrase.h"
#include "hud/LookTextManager.h"
#include "ui/hud/MouthMessages.h"

class LookOtherTextEnity;

namespace hud {

/// Draws the speech balloons of `::LookTextManager`.
class LookTextManager : public MouthMessage<::LookTextManager> {
public:
    void Bind(engine::Fields& field) override;

    void ShowLookText(std::string_view msg) override;
    void ShowLookText(LangKey key) override;
    void ShowLookTextWithTime(std::string_view msg, float time) override;
    void ShowLookTextWithTime(LangKey key, float time) override;
    void ShowOtherText(std::string_view msg, float time) override;
    void SayRankingWords(int rank) override;
    void LookOtherPeopleText(bool right, std::string_view text, float time,
                             engine::Ref<engine::Object> target) override;
    bool IsShowing() const override;

private:
    // Replaces the base version, so it has to set mouseTran itself as well as move the balloon.
    void MoveAnchor(engine::Ref<engine::Object> anchor) override;

    // Only textEnity follows the mouth and counts for IsShowing; the side balloons get their
    // target with each line.
    engine::Ref<LookOtherTextEnity> textEnity, leftTextEnity, rightTextEnity;
};

}  // namespace hud
