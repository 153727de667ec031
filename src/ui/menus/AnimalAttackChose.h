#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// On a level's detail screen: shows its raid level, and lets the player change it. It may be lowered at any time, but
/// raised only by one step a month.
class AnimalAttackChose : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    void Init(int level);
    /// Opens the panel of choices. Opened by GO (`thenEnter`), a confirmed choice goes on into the level.
    void ShowClickOut(bool thenEnter = false);
    bool IsChosen() const { return attackLevel >= 0; }

private:
    void ShowChosen();
    void CancelClickOut();
    void ChoseAttackLevel(int choseId);
    void ShowSureBoard();
    void ChoseSure();
    void ChoseCancel();

    engine::Ref<engine::Object> choseText;  ///< The prompt, until a choice is made.
    engine::Ref<engine::Image> animalAttackIcon;
    engine::Ref<engine::Object> clickOutObj;  ///< The panel of choices.
    std::vector<engine::Ref<engine::Button>> attackButtons;
    engine::Ref<engine::Object> willSureBoard;
    engine::Ref<engine::Image> choseShowIcon;

    int nowSceneLevel = 1;
    int attackLevel = -1;      ///< -1 until a choice is made.
    int choseAttackLevel = 0;  ///< The highest that may be chosen now.
    int willChoseAttackLevel = 0;
    bool entersAfterChoice = false;  ///< The panel stands between GO and the level.
};
