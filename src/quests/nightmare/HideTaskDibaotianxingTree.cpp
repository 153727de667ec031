/*
 * Fells the tree and hands out the scroll, the last two steps of the ground-quake line. A big
 * blast merely sets brokenShu; OnFrame then slides the crown down and raises the stage when it
 * lands. Taking the scroll raises the stage once more and teaches the skill. ShowLook derives the
 * visible parts from the stage, so it has to follow each raise.
 */
#include "quests/nightmare/HideTaskDibaotianxingTree.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "player/skills/SkillManager.h"
#include "quests/nightmare/DibaoTianxing.h"
#include "quests/nightmare/FallingCrown.h"

namespace {

using namespace DibaoTianxing;

}  // namespace

void HideTaskDibaotianxingTree::Bind(engine::Fields& field) {
    BaseStayHurtWupi::Bind(field);
    field("treeTop", treeTop);
    field("treeTopShadow", treeTopShadow);
    field("treeDown", treeDown);
    field("juanzhou", juanzhou);
    field("stageButtons", stageButtons);
    field.State("brokenShu", brokenShu);
    field.State("brokenShuEnd", brokenShuEnd);
}

void HideTaskDibaotianxingTree::OnCreate() {
    // Must be taken before any fall moves the two, as BeShow puts them back to these positions.
    standing.Remember(*treeTop, *treeTopShadow);
}

void HideTaskDibaotianxingTree::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    // A fall cut short by a new showing is dropped: the stage is still PepperRipe, so the tree
    // stands again and needs another big blast.
    brokenShu = brokenShuEnd = false;
    standing.Raise(*treeTop, *treeTopShadow);
    ShowStageButtons(false);
    ShowLook();
    Owner().SetActive(true);
}

void HideTaskDibaotianxingTree::BeHidden() {
    BaseWupi::BeHidden();
}

void HideTaskDibaotianxingTree::SetDestory(bool isBig, bool) {
    // Testing brokenShu ignores further blasts during the fall.
    if (isBig && !brokenShu && Current() == PepperRipe) brokenShu = true;
}

void HideTaskDibaotianxingTree::OnFrame() {
    if (!brokenShu || brokenShuEnd) return;
    // The fallen tree is still hidden here and serves as the mark to slide towards.
    if (!FallCrownTowards(*treeTop, *treeTopShadow, treeDown->Position())) return;
    brokenShuEnd = true;
    RaiseTo(TreeFallen);
    ShowLook();
}

void HideTaskDibaotianxingTree::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && Current() == TreeFallen) ShowStageButtons(true);
}

void HideTaskDibaotianxingTree::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowStageButtons(false);
}

void HideTaskDibaotianxingTree::DoCaijiJuanzhou() {
    // Together with the raise below, this lets the scroll be taken once.
    if (Current() != TreeFallen) return;
    RaiseTo(ScrollTaken);
    ShowLook();
    LookTextManager::instance->ShowLookText(LangKey::DibaoTianxing);
    PeoplePlayer::instance->DoDibaoTianxing();
    ShowStageButtons(false);
    SkillManager::instance->LoadDibaoTianxing();
}

void HideTaskDibaotianxingTree::ShowLook() {
    const int stage = Current();
    treeTop->SetActive(stage < TreeFallen);
    treeTopShadow->SetActive(stage < TreeFallen);
    // The exact opposite of the test for the crown, so standing and fallen parts never show
    // together.
    treeDown->SetActive(stage > PepperRipe);
    juanzhou->SetActive(stage == TreeFallen);
}

void HideTaskDibaotianxingTree::ShowStageButtons(bool shown) {
    stageButtons->SetActive(shown);
}
