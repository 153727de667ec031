/*
 * Asks every yes-or-no question on one shared board. Each opener notes in `pending` what the
 * question is about, and SureDrop reads that note to choose the action. Only one question can be
 * open: a later one replaces the text and the note of the earlier.
 */
#include "ui/hud/SureOrNotManager.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "ui/hud/DetailItem.h"
#include "ui/hud/DetailRows.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace {

constexpr Phrase kThrowAway{"确定要丢弃一个吗？", "確定要丟棄一個嗎？", "Throw one of these away?"};
constexpr Phrase kPullDown{"确定要拆除吗？", "確定要拆除嗎？", "Pull this down?"};

void ThrowAwayFromBag() {
    HandWupingManager& bag = *HandWupingManager::instance;
    // The drop may take nothing, so the counts decide: from 5 to 4 units shows a cost row of 1,
    // from 5 to 5 shows none.
    const int before = bag.Contents().Units();
    bag.DropLastSelectThing();
    if (bag.Contents().Units() < before) DetailRows::instance->Next().SetDetailCostEnable(bag.SelectedKind(), 1);
}

}  // namespace

namespace hud {

void SureOrNotManager::Bind(engine::Fields& field) {
    field("sureBoard", sureBoard);
    field("question", question);
    field.OnClick("sureBtn", [this] { SureDrop(); });
    field.OnClick("notBtn", [this] { CancelBoard(); });
}

void SureOrNotManager::OpenSureOrNot() {
    Ask(Pending::BagItem, kThrowAway);
}

void SureOrNotManager::OpenSureOrNotYingdi() {
    Ask(Pending::StoredItem, kThrowAway);
}

void SureOrNotManager::DestroyYingdiOrNot(engine::Ref<BaseYingdiWupi> yd) {
    // Set together with Pending::Camp, so a yes acts on the camp of the latest question.
    lastYingdi = yd;
    Ask(Pending::Camp, kPullDown);
}

void SureOrNotManager::Ask(Pending about, const Phrase& phrase) {
    pending = about;
    question->text = LangUtil::Pick(phrase);
    sureBoard->SetActive(true);
    survivor::Sounds().PlayJiemianBoard();
}

void SureOrNotManager::SureDrop() {
    sureBoard->SetActive(false);
    survivor::Sounds().PlayBtnClickBoard();
    // The note is reset before the action runs, so an action that opened a new question would not
    // have its note overwritten afterwards.
    switch (std::exchange(pending, Pending::BagItem)) {
        case Pending::BagItem: return ThrowAwayFromBag();
        case Pending::StoredItem: return StoreWupingManager::instance->DropLastSelectThing();
        case Pending::Camp:
            // With no camp to refer to, a yes just closes the board.
            if (lastYingdi) lastYingdi->SureDestroyYingdi();
    }
}

void SureOrNotManager::CancelBoard() {
    pending = Pending::BagItem;
    sureBoard->SetActive(false);
    survivor::Sounds().PlayCancelBoard();
}

}  // namespace hud
