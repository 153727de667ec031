#pragma once

#include "core/Wuping.h"
#include "world_objects/BaseWupi.h"

namespace engine {
class SpriteRenderer;
}
struct HandWork;

/// Something that is gathered (caiji) where it stands: a plant, a branch, a stone. Its template chooses how it looks
/// once taken: a second sprite, a part (`bigYezi`) gone, or, with neither, the whole object gone.
class BaseCaijiWupi : public BaseWupi {
public:
    /// Whether a fire that the player stands at or a burning torch keeps the bees off; the player says so when not.
    static bool CheckFireAgainstBees();

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void LookDetail() override;
    /// Checks light, bag, tool, container and stamina, and says what is lacking or pays and begins.
    void StartCaiji() override;
    void SyncDoingCaiji() override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void BeHidden() override;
    void SetOnlineCaijiToEnd() override;

    Wuping wupingName{};
    int caijiNum = 1;  ///< Units that one gathering gives.
    bool isCanCaiji = true;
    bool startCaiji = false;  ///< The player is at work on it.

protected:
    /// Takes the untouched or the taken look, and the buttons that go with it.
    void Init(bool canCaiji);

private:
    const HandWork& Work() const;
    bool HidesWhole() const { return !isBeforeAfter && !bigYezi; }
    bool CheckCanBegin() const;
    engine::Sequence Gather();
    void EndCaiji();
    void GiveYield() const;
    void AdvanceQuests() const;
    void HintToFamily() const;

    engine::Ref<engine::SpriteRenderer> caijiIcon;  ///< On the gather button; it shows the item.
    bool needStoneKnife = false, needStoneAx = false, needWadiqi = false, needHighTool = false;

    engine::Ref<engine::Object> bigYezi;  ///< The leaf, fruit or bunch that is taken away.
    bool needTurnAround = true;           ///< It wobbles meanwhile.
    bool isHideBefore = false;            ///< `hideBottomObj` shows only once it is gone.
    engine::Ref<engine::Object> hideBottomObj;

    bool isBeforeAfter = false;
    engine::Ref<engine::SpriteRenderer> beforeAfterSpriteRender;
    engine::Sprite beforeSprite, afterSprite;
};
