/*
 * Lets the player choose the animal attack level of a scene in two steps: pick a level from the
 * list, then confirm it. Init loads the stored state and must run first, as the other steps use
 * its scene and limits. A confirmed choice is stored and read back through Init, and enters the
 * scene if the list was opened for that.
 */
#include "ui/menus/AnimalAttackChose.h"

#include "animals/raids/RaidRules.h"
#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Controls.h"
#include "persistence/PrefsUtil.h"
#include "ui/menus/SelectManager.h"
#include "ui/menus/ToGameManager.h"

void AnimalAttackChose::Bind(engine::Fields& field) {
    field("choseText", choseText);
    field("animalAttackIcon", animalAttackIcon);
    field("clickOutObj", clickOutObj);
    field("attackButtons", attackButtons);
    field("willSureBoard", willSureBoard);
    field("choseShowIcon", choseShowIcon);
    field.OnClick("raidBtn", [this] { ShowClickOut(); });
    field.OnClick("raidCloseBtn", [this] { CancelClickOut(); });
    field.OnClick("raidSureBtn", [this] { ChoseSure(); });
    field.OnClick("raidCancelBtn", [this] { ChoseCancel(); });
    field.State("attackLevel", attackLevel);
}

void AnimalAttackChose::OnCreate() {
    for (int id = 0; id < std::ssize(attackButtons); ++id) {
        // `id` is captured by value, so each button keeps its own level after the loop has moved
        // on.
        attackButtons[id]->SetAction(*this, [this, id] { ChoseAttackLevel(id); });
    }
}

void AnimalAttackChose::Init(int level) {
    nowSceneLevel = level;
    attackLevel = PrefsUtil::GetAnimalAttackLevel(level);
    // Chosen on day 5 and now on day 8 gives 3, which helps decide how high the next choice may
    // go.
    const int daysSinceChoice = PrefsUtil::GetGameLevelDay(level) - PrefsUtil::GetChoseAnimalAttackDay(level);
    choseAttackLevel = RaidRules::HighestChoice(attackLevel, daysSinceChoice);
    ShowChosen();
    CancelClickOut();
}

void AnimalAttackChose::ShowChosen() {
    const bool chosen = IsChosen();
    choseText->SetActive(!chosen);
    animalAttackIcon->Owner().SetActive(chosen);
    if (chosen) animalAttackIcon->sprite = BuildUtil::GetAnimalAttackSprite(attackLevel);
}

void AnimalAttackChose::ShowClickOut(bool thenEnter) {
    entersAfterChoice = thenEnter;
    // Level ids start at 0: with a highest choice of 2, buttons 0 to 2 can be pressed.
    for (int id = 0; id < std::ssize(attackButtons); ++id) attackButtons[id]->interactable = id <= choseAttackLevel;
    clickOutObj->SetActive(true);
    SelectManager::instance->PlayJiemianSound();
}

void AnimalAttackChose::CancelClickOut() {
    entersAfterChoice = false;
    clickOutObj->SetActive(false);
    willSureBoard->SetActive(false);
}

void AnimalAttackChose::ChoseAttackLevel(int choseId) {
    // Picking the current level stores nothing, so the day of the last choice stays as it was.
    if (choseId == attackLevel) return CancelClickOut();
    willChoseAttackLevel = choseId;
    ShowSureBoard();
}

void AnimalAttackChose::ShowSureBoard() {
    choseShowIcon->sprite = BuildUtil::GetAnimalAttackSprite(willChoseAttackLevel);
    willSureBoard->SetActive(true);
    SelectManager::instance->PlayJiemianSound();
}

void AnimalAttackChose::ChoseSure() {
    // Read first, because Init below calls CancelClickOut, which clears the flag.
    const bool enter = entersAfterChoice;
    PrefsUtil::SetAnimalAttackLevel(nowSceneLevel, willChoseAttackLevel);
    PrefsUtil::SetChoseAnimalAttackDay(nowSceneLevel, PrefsUtil::GetGameLevelDay(nowSceneLevel));
    // Comes after both values are stored, since it reads them back to set the icon and the new
    // limit.
    Init(nowSceneLevel);
    SelectManager::instance->PlayBtnClickSound();
    if (enter) ToGameManager::instance->ToPlaceGame(nowSceneLevel);
}

void AnimalAttackChose::ChoseCancel() {
    // Only the confirmation closes. The list stays open and entersAfterChoice is kept, so another
    // pick can still lead into the scene.
    willSureBoard->SetActive(false);
    SelectManager::instance->PlayCancelSound();
}
