#pragma once

#include "core/GameEnums.h"
#include "online/OnlineAnimalStatus.h"
#include "world_objects/BaseWupi.h"

class BaseAI;
class BaseHome;

/// The world object that owns one animal, and decides each time it is shown whether the animal is out. A raid keeps
/// homes of its own, outside the grid, for its raiders.
class BaseHomeWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;

    /// The scale of a bird's home is the key of its flight path, not a size.
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    /// Waits while the animal chases the player; the animal calls it again when it leaves.
    void BeHidden() override;
    void RemoveAnimalTag() override;

    /// Makes its animal a raider.
    void SetAnimalAttack();
    /// The raider waits, hidden.
    void SetAnimalAttackReady();
    /// The raider hunts for `time` seconds under the tag.
    void SetAnimalAttackStart(float time, std::string_view hTag);
    /// The second player's copy of a raider of the host.
    void SetAnimalAttackForPlayer2(std::string_view hTag, const OnlineAnimalStatus& status, engine::Vec3 pos);

    /// Crayfish belong to a quest, and each side has its own.
    bool IsSharedOnline() const { return animal != Animals::Xiaolongxia; }

    engine::Ref<BaseAI> baseAI;
    engine::Ref<engine::Object> home;  ///< The spawn point; birds have none.
    Animals animal = Animals::Frog;

private:
    /// Shows the animal as the partner has it; false if the partner does not.
    bool CheckOnlineAnimalShow(float pathKey);
    /// Wakes the animal if it is out now, and says whether it is.
    bool RollForAnimal(float pathKey, bool isFirstBuild);
    void Wake(float pathKey);

    engine::Ref<BaseHome> baseHome;  ///< The burrow, for prey that has one.
};
