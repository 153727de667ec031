#pragma once

#include "player/QuestButtons.h"

/// Where the treasure map of TreasureMap lies buried. Digging it up with the digger gives the map (GoldMap) and
/// starts the line; from then on the spot shows the hole, whenever it is shown. On the second player's game it never
/// shows.
class HideTaskMapObj : public BuriedMapButtons {
public:
    static constexpr float kDigSeconds = 4;

    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Refuses, over the player's head, for a full bag, a missing digger or too little stamina, in that order.
    void StartWajueMap() override;

private:
    void EndWajueMap();
    void ShowDug(bool dug);

    engine::Ref<engine::Object> before;  ///< The undisturbed snow over the map.
    engine::Ref<engine::Object> after;   ///< The dug-up spot.
};
