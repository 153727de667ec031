#pragma once

#include "player/QuestButtons.h"

/// Libra's scales. The left pan takes 2 carrots and 4 potatoes while the house is being crossed, and tips the beam;
/// then the right pan takes a watermelon and 3 bunches of grapes, and the beam comes level. Each pan's button shows
/// only to one who walks up on its own side.
class SaintTianchengTask : public ScalesButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CheckShowThing();
    void TianchengPutLeft() override;
    void TianchengPutRight() override;

private:
    engine::Ref<engine::Object> secondWord;  ///< The inscription that the loaded left pan reveals.
    engine::Ref<engine::Object> firstThing, secondThing;
    engine::Ref<engine::Object> buttonLeft, buttonRight;
    engine::Ref<engine::Object> topTran;  ///< The beam.
    engine::Ref<engine::Object> leftPan, rightPan;
};
