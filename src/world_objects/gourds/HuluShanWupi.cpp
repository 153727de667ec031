/*
 * Plays the end of the gourds' quest at the mountain. At stage kAllWon the player puts all the
 * gourds on, which makes the mountain fade and leads to kMountainGone; then the gourd that is left
 * can be gathered, which leads to kFinished. BeShow rebuilds the look from the stage alone, and
 * each button handler checks the stage again before it acts.
 */
#include "world_objects/gourds/HuluShanWupi.h"

#include <algorithm>

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "hud/LookTextManager.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/gathering/HandWork.h"
#include "world_objects/gourds/HuluQuest.h"
#include "world_objects/scenery/FadeOut.h"

namespace {

constexpr float kWorkSeconds = 2;
constexpr float kSecondsBeforeFade = 2;

constexpr Wuping kGourds[] = {Wuping::RedHulu,  Wuping::OrangeHulu, Wuping::YellowHulu, Wuping::GreenHulu,
                              Wuping::QingHulu, Wuping::BlueHulu,   Wuping::ZiHulu};

constexpr Phrase kStrangeGourd{"一个奇怪的葫芦...", "一個奇怪的葫蘆...", "a strange calabash..."};

}  // namespace

void HuluShanWupi::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("huluShan", huluShan);
    field("qicaiHulu", qicaiHulu);
    field("huluFront", huluFront);
    field("putBtn", putBtn);
    field("caijiBtn", caijiBtn);
}

void HuluShanWupi::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    // The second player of an online pair does not get this object at all.
    if (OnlineConstants::IsSecondPlayer()) return Owner().SetActive(false);
    huluShan->SetActive(HuluQuest::Stage() < HuluQuest::kMountainGone);
    qicaiHulu->SetActive(HuluQuest::Stage() < HuluQuest::kFinished);
}

void HuluShanWupi::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    putBtn->SetActive(HuluQuest::Stage() == HuluQuest::kAllWon);
    caijiBtn->SetActive(HuluQuest::Stage() == HuluQuest::kMountainGone);
    ShowButtons(true);
}

void HuluShanWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void HuluShanWupi::PutAllHuluOn() {
    putBtn->SetActive(false);
    if (HuluQuest::Stage() != HuluQuest::kAllWon) return;
    // One of every kind is needed; seven of the same colour do not pass.
    if (!std::ranges::all_of(kGourds,
                             [](Wuping gourd) { return HandWupingManager::instance->GetHandThingNum(gourd) > 0; })) {
        LookTextManager::instance->ShowLookText(LangKey::NotEnoughHulu);
        return;
    }
    HandWork::BeginBriefly();
    Start(EndPutAllHulu());
}

engine::Sequence HuluShanWupi::EndPutAllHulu() {
    co_await engine::Seconds(kWorkSeconds);
    HandWork::End();
    huluFront->SetActive(true);
    for (const Wuping gourd : kGourds) HandWupingManager::instance->RemoveHandThing(gourd, 1);
    // Recorded before the fade, so that a mountain rebuilt while it is still fading comes back as
    // gone.
    HuluQuest::SetStage(HuluQuest::kMountainGone);

    co_await engine::Seconds(kSecondsBeforeFade);
    renders = huluShan->GetAllInChildren<engine::Renderer>();
    co_await FadeOut(renders);
    huluShan->SetActive(false);
    // The stage is asked again because coming back into the trigger during the fade already offers
    // the button. If the gourd has been gathered by now, the stage is kFinished and the button
    // stays off.
    caijiBtn->SetActive(HuluQuest::Stage() == HuluQuest::kMountainGone);
}

void HuluShanWupi::CaijiEndHulu() {
    caijiBtn->SetActive(false);
    if (HuluQuest::Stage() != HuluQuest::kMountainGone) return;
    HandWork::BeginBriefly();
    After(kWorkSeconds, [this] { EndGetQicaiHulu(); });
}

void HuluShanWupi::EndGetQicaiHulu() {
    // From this stage on BeShow leaves the gourd out, so it cannot be gathered again after a
    // rebuild.
    HuluQuest::SetStage(HuluQuest::kFinished);
    HandWork::End();
    qicaiHulu->SetActive(false);
    HandWupingManager::instance->FinishTheQicaiTask();
    LookTextManager::instance->ShowLookText(LangUtil::Pick(kStrangeGourd));
}
