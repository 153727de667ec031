/*
 * Turns a press on an in-world button into an action on the object that the button belongs to. The
 * button's name picks a row in a constant table; the row tells in which state of the player the
 * press counts and which function to run. That function receives the object two levels above the
 * button and looks there for the component that does the work. The second half keeps a shared list
 * of enabled buttons and one shared flag that shows or hides them together, which the search for a
 * button by key relies on.
 */
#include "player/WorldButtons.h"

#include <algorithm>

#include "animals/BaseAI.h"
#include "animals/family/SefraManager.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"
#include "player/QuestButtons.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "progress/TrainManager.h"
#include "progress/TrainStep.h"
#include "world_objects/building/BarriorWupi.h"
#include "world_objects/building/BaseBoxWupi.h"
#include "world_objects/building/BoatWupi.h"
#include "world_objects/building/GuolvqiWupi.h"
#include "world_objects/building/LubiaoWupi.h"
#include "world_objects/building/ShanlanWupi.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/chests/BaoxiangWupi.h"
#include "world_objects/farming/NituWupi.h"
#include "world_objects/fire/FireWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"
#include "world_objects/gathering/BaseThrowWupi.h"
#include "world_objects/gathering/QarvShidiaoWupi.h"
#include "world_objects/gourds/HuluBaoshiEnity.h"
#include "world_objects/gourds/HuluShanWupi.h"
#include "world_objects/gourds/RedHulu.h"
#include "world_objects/hazards/DuWaterWupi.h"
#include "world_objects/traps/BaseTrapWupi.h"
#include "world_objects/traps/DangerTrapWupi.h"
#include "world_objects/traps/StayTrapWupi.h"

namespace {

// How long the longer excuses for not sleeping stay up.
constexpr float kExcuseSeconds = 3;
constexpr Phrase kChildIsLost{"我怎么可能还有心思睡觉。", "我怎麽可能還有心思睡覺。", "I must find Tovi."};
constexpr Phrase kChildNeedsMother{"托维睡觉需要妈妈。", "托维睡覺需要媽媽。", "Tovi needs mom..."};
constexpr Phrase kScaredByDoll{"这个恐怖的人偶让我睡不着觉。", "這個恐怖的人偶讓我睡不著覺。",
                               "I am scared that I couldn't sleep."};

// What a row's function gets to work with. The handler is null when the button has fewer than two
// levels above it, so whoever uses it has to test it first.
struct Tap {
    engine::Ref<engine::Object> handler;
    PeoplePlayer& player;
};

// Finds the component by the class in the method pointer's type and calls the method on it.
// Without a handler, or when the object has no such component, the press does nothing. Result is
// left open so that methods of differing return types fit; what they return is dropped.
template <class Handler, class Result>
void CallOn(const Tap& tap, Result (Handler::*operation)()) {
    if (!tap.handler) return;
    if (const auto handler = tap.handler->Get<Handler>()) (*handler.*operation)();
}

// Turns a method named at compile time into a plain function with the signature that Row::act
// wants, so the table needs no code of its own for an ordinary button. The class looked up is the
// one that declares the method, even if the table names it through a derived class.
template <auto Operation>
void Call(const Tap& tap) {
    CallOn(tap, Operation);
}

/// For a button that sits one level deeper in its object.
template <auto Operation>
void CallAbove(const Tap& tap) {
    // Press has already climbed two levels, so this looks at the third one above the button. The
    // player is passed on unchanged.
    CallOn({tap.handler ? tap.handler->Parent() : nullptr, tap.player}, Operation);
}

// The family's operations live in one shared manager, not on the object above the button, so the
// tap is ignored. In a level without that manager nothing happens.
template <auto Operation>
void CallFamily(const Tap&) {
    if (SefraManager::instance) (*SefraManager::instance.*Operation)();
}

// Drinking concerns the player alone, so the handler is not looked at.
void Drink(const Tap& tap) {
    tap.player.ToDrink();
}

/// Why a danger or his family keeps the player awake, if one does.
std::optional<std::string> Worry(const PeoplePlayer& player) {
    // Exactly 15 still counts as near; the excuse starts beyond it.
    constexpr float kMotherNearby = 15;
    // The chase comes first, as it holds in levels without the family too, where the checks below
    // are skipped.
    if (player.Mind().IsChased()) return LangUtil::GetValue(LangKey::DangerAnimalLookAtMe);
    const auto family = SefraManager::instance;
    // He worries for his son only where the family came along.
    if (!family || !Constants::familyScene.contains(GameData::gameLevel)) return std::nullopt;
    if (family->loseTovi) return LangUtil::Pick(kChildIsLost);
    if (player.Arms().CarriesChild() && family->GetBrannocToSefraDistance() > kMotherNearby)
        return LangUtil::Pick(kChildNeedsMother);
    return std::nullopt;
}

// The doll disturbs his sleep at stage 5 alone, not at 4 or 6. HasQuest has to stay on the left:
// the manager is dereferenced only once the level is known to have the quest.
bool IsHauntedByDoll() {
    constexpr int kStage = 5;
    return Level::HasQuest(HideTask::Gouyu) && HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu) == kStage;
}

// Goes through the reasons against sleeping in order and shows just the first that applies, so a
// chased player who is also busy hears about the animal. The table lets this button through in any
// state because the busy check is made here, where it can answer with a text; a Free row would
// ignore the press in silence.
void Sleep(const Tap& tap) {
    LookTextManager& bubble = *LookTextManager::instance;
    if (const auto worry = Worry(tap.player)) return bubble.ShowLookTextWithTime(*worry, kExcuseSeconds);
    // Carrying the child is let through even when ifCanSleep says no, so he can lie down with the
    // child in his arms.
    if (!tap.player.ifCanSleep() && !tap.player.Arms().CarriesChild()) return bubble.ShowLookText(LangKey::SoBusyNow);
    if (IsHauntedByDoll()) return bubble.ShowLookTextWithTime(LangUtil::Pick(kScaredByDoll), kExcuseSeconds);
    // Done after the last refusal, so a refused attempt leaves the drop button as it was.
    if (tap.player.Arms().CarriesChild()) ActionManager::instance->dropBtn->SetActive(false);
    CallOn(tap, &BaseYingdiWupi::ClickToSleep);
}

// Hands out a torch for one FireWood and one FireGrass. Both refusals come before anything
// changes: a second torch is turned down with a text, and a failed check of the materials ends the
// call. After that the torch is given, the materials are taken, the cost and the icon are shown,
// and the task manager is told that one HandFire was made.
void LightTorch(const Tap&) {
    if (ToolManager::instance->toolHuoba->IsOwned()) return LookTextManager::instance->ShowLookText(LangKey::IHaveOne);
    const WupingCounts recipe{{Wuping::FireWood, 1}, {Wuping::FireGrass, 1}};
    if (HandWupingManager::instance->CheckIfLoseCailiao(recipe)) return;
    ToolManager::instance->GetHuobaStart();
    HandWupingManager::instance->RemoveHandAndYingdiCailiao(recipe);
    LookDetailNewManager::instance->CostWuping(recipe);
    LookImageFollowManager::instance->ShowIconFollow(ImageFollowType::Huoba);
    TaskManager::instance->CheckBuildSomeThing(BuildThing::HandFire, 1);
}

// The state of the player in which a press counts. Free means that he is not doing something.
// Aboard asks only whether he is on the boat, busy or not. FreeOrCarrying is Free, widened to let
// him through while he carries something.
enum class When { Always, Free, Aboard, FreeOrCarrying };
using enum When;

// One button of the table. The name must match that of the button's object letter for letter, as
// it is the sole link between the two. The action is a bare function pointer, which lets the whole
// table be a compile-time constant.
struct Row {
    std::string_view name;
    When when;
    void (*act)(const Tap&);
    /// The TrainStep that alone lets the training's player use it, where the lesson keeps it to one: its thing then
    /// refuses it, or offers no button, at every other step.
    int lesson = 0;
};

// A new kind of button needs a row here, or its press is ignored. For example, BoatFlyBtn is
// Aboard: on land Allows says no, while on the boat OpenFang is called on the BoatWupi two levels
// above the button. The order of the rows only groups them, as no name occurs twice.
constexpr Row kRows[] = {
    // The player, and what he finds.
    {"WaterBtn", Always, Drink},
    {"LookBtn", Always, Call<&BaseWupi::LookDetail>},
    {"CaijiBtn", Free, Call<&BaseWupi::StartCaiji>},
    {"PickBtn", Free, Call<&BaseWupi::StartPick>},
    {"FenjieBtn", Free, Call<&BaseFloorWupi::FenjieToMucai>},
    {"PickThrowBtn", Always, Call<&BaseThrowWupi::PickUp>},
    {"CatchBtn", Always, Call<&BaseAI::BeCatch>},
    {"PickJustDieBtn", Free, Call<&BaseAI::BeCatch>},
    {"OpenBtn", Free, Call<&BaoxiangWupi::OpenBaoxiang>},
    {"EatQarvBtn", Free, Call<&QarvShidiaoWupi::EatQarvShidiao>},
    {"PutJiedujiBtn", Free, Call<&DuWaterWupi::PutJieduyaoToWater>},
    // Camps and fires.
    {"SleepBtn", Always, Sleep, TrainStep::Sleep},
    {"StoreBtn", Free, Call<&BaseYingdiWupi::ClickToStore>, TrainStep::Store},
    {"DestroyYingdiBtn", Free, Call<&BaseYingdiWupi::DestroyYingdi>},
    {"GetFireBtn", Free, LightTorch, TrainStep::TakeTorch},
    {"BigFireBtn", Free, Call<&FireWupi::ToBigFire>},
    {"UpdateFireBtn", Free, Call<&FireWupi::UpdateFire>},
    {"ReGetFireBtn", Free, Call<&FireWupi::ReGet>},
    {"WillOnlineBtn", Free, Call<&FireWupi::OpenOnlineBoard>},
    // Other buildings.
    {"GetBoxBtn", Free, Call<&BaseBoxWupi::GetBoxUp>},
    {"HuishouGuolvqiBtn", Free, Call<&GuolvqiWupi::HuishouGuolvqi>},
    {"HuishouBarrBtn", Free, Call<&BarriorWupi::HuishouBarr>},
    {"UpdateBarrBtn", Free, Call<&BarriorWupi::UpdateBarr>},
    {"HuishouLubiaoBtn", Free, Call<&LubiaoWupi::HuishouLubiao>},
    {"HuishouShanlanBtn", Free, Call<&ShanlanWupi::HuishouShanlan>},
    {"LeaveBoatBtn", Always, Call<&BoatWupi::LeaveTheBoat>},
    {"BoatFlyBtn", Aboard, Call<&BoatWupi::OpenFang>},
    {"BoatIdleBtn", Aboard, Call<&BoatWupi::CloseFang>},
    {"HuishouBoatBroken", Free, Call<&BoatWupi::HuishouBrokenBoat>},
    // Traps.
    {"GiveUpTrapBtn", Free, Call<&BaseTrapWupi::GiveUpTrap>},
    {"LookTrapBtn", Free, Call<&BaseTrapWupi::GetCatchThing>, TrainStep::CheckTrap},
    {"BrokenTrapBtn", Free, Call<&BaseTrapWupi::HuishouBrokenTrap>},
    {"SeedTrapBtn", Free, Call<&BaseTrapWupi::GiveYouer>},
    {"LookStayTrapBtn", Free, Call<&StayTrapWupi::GetCatchThing>},
    {"HuishouStayTrap", Free, Call<&StayTrapWupi::HuishouBrokenTrap>},
    {"SeedStayTrapBtn", Free, Call<&StayTrapWupi::GiveYouer>},
    {"DangerBrokenBtn", Free, Call<&DangerTrapWupi::HuishouBrokenTrap>},
    {"DangerCatchBtn", Free, Call<&DangerTrapWupi::GetCatchDangerAnimal>},
    {"UpdateDangerTrapBtn", Free, Call<&DangerTrapWupi::UpdateDangerTrap>},
    // The old man and his dog.
    {"OldManWaterBtn", Free, Call<&OldManButtons::OldManDrinkWater>},
    {"OldManMaizangBtn", Free, Call<&OldManButtons::StartMaiZang>},
    {"DogWaterBtn", Free, Call<&DogButtons::DogDrinkWater>},
    {"DogMeatBtn", Free, Call<&DogButtons::DogEatMeat>},
    {"DogBaozaBtn", Free, Call<&DogButtons::DogBaoza>},
    // The pangolins.
    {"HelpCsjBtn", Free, Call<&ChuansanjiaButtons::HelpChuansanjia>},
    {"HelpFindBtn", Free, Call<&ChuansanjiaButtons::ChuanSanjiaHelpFindStone>},
    // The hive and its stone.
    {"FengmiCaijiBtn", Free, Call<&HiveButtons::StartCaiji>},
    {"FengmiLookBtn", Always, Call<&FlowerStoneButtons::LookDetail>},
    {"FengmiPutHuaBtn", Free, Call<&FlowerStoneButtons::PutFollow>},
    // Soil plots.
    {"PlantWajueBtn", Free, Call<&NituWupi::DoWajue>},
    {"PlantWaterBtn", Free, Call<&NituWupi::DoGiveWater>},
    {"PlantWormBtn", Free, Call<&NituWupi::DoKillWorm>},
    {"PlantDabianBtn", Free, Call<&NituWupi::DoShifei>},
    {"PlantCaijiBtn", Free, Call<&NituWupi::DoCaiji>},
    {"PlantKanfaBtn", Free, Call<&NituWupi::DoKanfa>},
    // The family.
    {"HungToviBtn", Free, CallFamily<&SefraManager::HungBabyByFather>},
    {"SefraNpcHideBtn", Always, CallFamily<&SefraManager::ShowSefraBloodByClick>},
    {"ToviNpcHideBtn", Always, CallFamily<&SefraManager::ShowToviBloodByClick>},
    // Quests.
    {"HuluBaoshiPutBtn", Free, Call<&HuluBaoshiEnity::PutTheBaoshiOn>},
    {"TryHungRedHuluBtn", Free, Call<&RedHulu::TryDoing>},
    {"PutAllHuluOnBtn", Free, Call<&HuluShanWupi::PutAllHuluOn>},
    {"CaijiEndHuluBtn", Free, Call<&HuluShanWupi::CaijiEndHulu>},
    {"GaoshanPutBtn", Free, Call<&PatternStoneButtons::CheckPutThing>},
    {"GaoshanGiveYecaiBtn", Free, Call<&TurtleGroupButtons::GiveYecai>},
    {"GaoshanPick3TurtleBtn", Free, Call<&TurtleGroupButtons::PickTurtles>},
    {"GaoshanPick4TurtleBtn", Free, Call<&FourthTurtleButtons::GetThe4Turtles>},
    {"LetTurtlesGoBtn", Free, Call<&TurtleNestButtons::FinishTheTurtleTask>},
    {"BigTurtleMoveBtn", FreeOrCarrying, CallAbove<&TurtleFerryButtons::ClickToMove>},
    {"DibaoTianxingWaterBtn", Free, Call<&PepperPlantButtons::GiveTheWater>},
    {"DibaoTianxingCaijiBtn", Free, Call<&FelledTreeButtons::DoCaijiJuanzhou>},
    {"GetYadiannaDunpai", Free, Call<&GoddessButtons::GetYadiannaDunpai>},
    {"SaintJuxiePickBtn", Free, Call<&CrabRaceButtons::OpenTheStone>},
    {"SaintHehuaWaterBtn", Free, Call<&LotusButtons::GiveTheWater>},
    {"TianchengButtonLeft", Free, Call<&ScalesButtons::TianchengPutLeft>},
    {"TianchengButtonRight", Free, Call<&ScalesButtons::TianchengPutRight>},
    {"TianxieDugouBtn", Free, Call<&HookHoleButtons::PutTheDugou>},
    {"GetTheSwordBtn", Free, Call<&SwordRockButtons::GetTheSowrd>},
    {"PutShuipingShitaiBtn", Free, Call<&AquariusAltarButtons::PutTheShuipingShitai>},
    {"FlowerJieduBtn", Free, Call<&MagicFlowerButtons::StartJiedu>},
    {"DacaimeiCaijiBtn", Free, Call<&MagicFlowerButtons::StartCaijiDacaimei>},
    {"DacaimeiWajueBtn", Free, Call<&MagicFlowerButtons::StartWajue>},
    {"PutDahanGongpingBtn", Free, Call<&MuralStoneButtons::PutGongpingOnStone>},
    {"PutDownStrangeFishBtn", Free, Call<&StrangeFishPoolButtons::LetNormalFishGo>},
    {"GetBigGouyuBtn", Free, Call<&BigGouyuButtons::GetBigGouyuUp>},
    {"GetSmallGouyuBtn", Free, Call<&SmallGouyuButtons::GetSmallGouyuUp>},
    {"PutGouyuToShenkanBtn", Free, Call<&ShrineButtons::PutGouyuOnShenkan>},
    {"GetShanjiaoChaBtn", Free, Call<&TridentButtons::GetShanjiaoChaUp>},
    {"HideTaskWabaozangBtn", Free, Call<&BuriedMapButtons::StartWajueMap>},
    {"GetWolfBlueBaoshiBtn", Free, Call<&WolfGemButtons::GetWolfBlueBaoshi>},
    {"HideTaskPutAodingBaoshiBtn", Free, Call<&OdinStatueButtons::PutOdinBaoshiOn>},
    {"CleanSnowBtn", Free, Call<&CleanSnowButtons::CleanSnow>},
    {"CleanZiseShuijingSnowBtn", Free, Call<&SignCrystalButtons::CleanShuijingSnow>},
    {"CleanNormalZiseShuijingSnowBtn", Free, Call<&DecoyCrystalButtons::CleanNormalShuijingSnow>},
    {"ShuqinBtn", Free, Call<&HarpButtons::PlayTheShuqin>},
    {"CaijiStrangeStoneBtn", Free, Call<&StrangeStoneButtons::PickUpTheStrangeStone>},
    {"PutInBociwanaStoneBtn", Free, Call<&BadgerStoneButtons::ClickBtnOpenTheWall>},
    {"PutFozhuBtn", Free, Call<&MusicianButtons::PutFozhuOnTree>},
    {"PutFourQinxian", Free, Call<&MusicianButtons::PutFourQinxian>},
    {"GetFozhuShuqinBtn", Free, Call<&MusicianButtons::GetFozhuShuqing>},
    {"PickUpChibaBtn", Free, Call<&FluteTreeButtons::GetChibaOnPackage>},
};

// A plain search from the top by exact name. The pointer leads into the constant table, so it
// stays valid for good; null means that the name has no row.
const Row* RowOf(const engine::Object& button) {
    const auto row = std::ranges::find(kRows, button.name.Text(), &Row::name);
    return row == std::end(kRows) ? nullptr : row;
}

// Carrying is settled first, so that it wins even if DoingSomething is also true. When nothing is
// carried, FreeOrCarrying falls through to the last test and behaves like Free.
bool Allows(When when, PeoplePlayer& player) {
    if (when == FreeOrCarrying && player.IfDoPickThing()) return true;
    return when == Always || (when == Aboard ? player.Water().IsAboard() : !player.DoingSomething());
}

}  // namespace

// The one way in for taps and keys alike. A button without a row, or one whose condition fails, is
// passed over without a message.
void WorldButtons::Press(engine::Object& button, PeoplePlayer& player) {
    const Row* row = RowOf(button);
    if (!row || !Allows(row->when, player)) return;
    // The direct parent is the row that holds the buttons, and the thing itself is one level
    // higher. The row's function is called even when either is absent, since Drink and the
    // family's calls need no handler.
    const auto holder = button.Parent();
    row->act({holder ? holder->Parent() : nullptr, player});
}

// Ranks buttons for a key press and refuses none. The test for 0 comes before IsAt, so rows tied
// to no step never count as asked for, whatever step the training is at.
bool WorldButtons::LessonAsksFor(const engine::Object& button) {
    const Row* row = RowOf(button);
    return row && row->lesson != 0 && TrainManager::IsAt(row->lesson);
}

namespace {

// One flag for all buttons, handed out by reference so that SetAllShown can write to it. It is
// created on first use and starts as true.
bool& HudShown() {
    static bool shown = true;
    return shown;
}

// Buttons in the order in which they were enabled. Being local to the function, the list exists by
// the time the first button registers, whatever the order of start-up.
std::vector<engine::Ref<WorldButton>>& Enabled() {
    static std::vector<engine::Ref<WorldButton>> buttons;
    return buttons;
}

}  // namespace

// The shared flag is applied at once, so a button that turns up while the others are hidden starts
// out hidden too.
void WorldButton::OnEnable() {
    Enabled().emplace_back(*this);
    SetShown(HudShown());
}

void WorldButton::OnDisable() {
    std::erase(Enabled(), engine::Ref<WorldButton>(*this));
}

// Hidden buttons stay in the list, so the flag has to be asked here, or a key could press one that
// nobody sees. The caller gets a copy, which does not change under its loop when buttons come or
// go.
std::vector<engine::Ref<WorldButton>> WorldButton::Pressable() {
    if (!HudShown()) return {};
    return Enabled();
}

// The flag is stored as well as applied: the loop reaches the buttons enabled now, and OnEnable
// reads the flag for those that follow.
void WorldButton::SetAllShown(bool shown) {
    HudShown() = shown;
    for (const engine::Ref<WorldButton>& button : Enabled()) {
        if (button) button->SetShown(shown);
    }
}

// A square about the button's middle on the screen. Half its side is the distance on screen
// between the object's position and a point one radius along its own x axis, so the object's scale
// and the camera's zoom both count. With the middle at (400, 300) and a distance of 40, it runs
// from (360, 260) to (440, 340).
engine::Rect WorldButton::ScreenArea() const {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec2 middle = camera.WorldToScreen(Owner());
    const auto sphere = Get<engine::SphereCollider>();
    // Without a sphere collider, half a unit in the object's own space stands in for the radius.
    const float radius = sphere ? sphere->Radius() : 0.5f;
    const float onScreen = glm::distance(camera.WorldToScreen(Owner().LocalToWorld({radius, 0, 0})),
                                         camera.WorldToScreen(Owner().Position()));
    return {middle - onScreen, middle + onScreen};
}

// Switches the picture and the collider, not the object itself, so the component stays enabled and
// keeps its place in the list; that is how SetAllShown can bring it back. A button lacking either
// part is handled by the part it has.
void WorldButton::SetShown(bool shown) {
    if (const auto face = Owner().Find("Face")) face->SetActive(shown);
    if (const auto collider = Owner().Get<engine::Collider>()) collider->SetEnabled(shown);
}
