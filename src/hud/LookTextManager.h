#pragma once

#include <string_view>

#include "core/LangKey.h"
#include "hud/Mouth.h"

/// The player's speech balloon, and two more for other characters. A new line replaces the one that is showing.
/// Drawn by the HUD (`ui/hud/LookTextManager.h`); none in a scene without one.
class LookTextManager : public Mouth {
public:
    static inline engine::Implementer<LookTextManager> instance;

    /// For two seconds.
    virtual void ShowLookText(std::string_view msg) = 0;
    virtual void ShowLookText(LangKey key) = 0;
    virtual void ShowLookTextWithTime(std::string_view msg, float time) = 0;
    virtual void ShowLookTextWithTime(LangKey key, float time) = 0;
    /// A line of whoever borrowed the balloon.
    virtual void ShowOtherText(std::string_view msg, float time) = 0;
    virtual void SayRankingWords(int rank) = 0;
    virtual void LookOtherPeopleText(bool right, std::string_view text, float time,
                                     engine::Ref<engine::Object> target) = 0;
    virtual bool IsShowing() const = 0;

protected:
    ~LookTextManager() = default;
};
