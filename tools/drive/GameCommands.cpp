// The words that know the game. Each also gets a line in docs/testing.md.

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "drive/AnimalHomes.h"
#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "level/DayManager.h"
#include "level/PlaceManager.h"
#include "level/WeatherManager.h"
#include "level/entry/GameBeforeEnity.h"
#include "persistence/PrefsUtil.h"
#include "player/inventory/HandWupingManager.h"
#include "player/vitals/HealthManager.h"
#include "progress/HideTaskManager.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskUtil.h"

namespace drive {
namespace {

constexpr int kTrainingLevel = 0;
constexpr int kLastLevel = 12;
constexpr int kCastsOfAGivenRod = 55;
// The longest EnterLevel waits for IsDown to turn false once the scene is there; after that the
// command fails.
constexpr float kCurtainSeconds = 10;
// Stands in when a script names no duration: a million seconds is over eleven days, so the weather
// outlasts a run.
constexpr float kLastingWeatherSeconds = 1e6f;

// The level number and toGamePlay are set before the load because levels 1 to 12 share the scene
// GamePlayNew and differ only by what GameData says; level 0 has TrainPlay to itself. It returns
// only when the scene is there and the curtain is up, so the next words find a level that can be
// played.
void EnterLevel(Driver& driver, Words& words) {
    const int level = words.Integer();
    if (level < kTrainingLevel || level > kLastLevel) throw Failure("there is no such level");
    GameData::gameLevel = level;
    GameData::toGamePlay = true;
    if (GameData::homeMusic) GameData::homeMusic->Destroy();
    // The scale is global and would carry over into the new scene from whatever ran before.
    engine::Time::SetScale(1);
    engine::Scenes::Load(level == kTrainingLevel ? "TrainPlay" : "GamePlayNew");
    driver.AwaitScene();
    if (!driver.WaitUntil([] { return !GameBeforeEnity::IsDown(); }, kCurtainSeconds))
        throw Failure("the curtain stays down");
}

/// Marks levels as passed, as if their main tasks were done, so that the ones after them open.
void MarkPassed(Driver&, Words& words) {
    // At least one level is read before the end is asked for. Each is stored at once, so `passed 3
    // 4 20` marks 3 and 4 and then fails on 20.
    do {
        const int level = words.Integer();
        if (level < kTrainingLevel || level > kLastLevel) throw Failure("there is no such level");
        PrefsUtil::SetLevelStatus(level, PrefsUtil::kLevelPassed);
    } while (!words.AtEnd());
}

// The day number lives in the HealthManager, not the DayManager; the value `day` reads it back
// from there.
void SetDay(Driver&, Words& words) {
    HealthManager::instance->ReloadDayData(words.Integer());
}

void SetPhase(Driver&, Words& words) {
    // Parsed here rather than with ReadEnum so that the failure can list the phases.
    const std::optional<DayPhase> phase = engine::ParseEnum<DayPhase>(words.Text());
    if (!phase) throw Failure("the phases are Day, Dusk and Night");
    DayManager& day = *DayManager::instance;
    day.ReloadSaveData(*phase, 0);
    // As a phase that comes in its time, an online host's partner is told of it.
    day.DayTypeToServer();
    // PhaseLength is asked for after the new phase is set, so `phase Dusk ending` runs the clock
    // on by the length of Dusk and not of the phase before it.
    if (words.Accept("ending")) day.FastPlayDayTime(day.PhaseLength());
}

void SetWeather(Driver&, Words& words) {
    const float level = words.Number();
    // `weather 0.5 20` passes 0.5 twice and 20 seconds; `weather 0.5` passes the lasting default
    // instead.
    WeatherManager::instance->ReloadSaveData(level, level, words.AtEnd() ? kLastingWeatherSeconds : words.Number());
}

void Give(Driver&, Words& words) {
    // Read in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated and the count must be read after the kind.
    const Wuping kind = ReadEnum<Wuping>(words);
    HandWupingManager::instance->AddHandThing(kind, words.AtEnd() ? 1 : words.Integer());
}

void GiveTools(Driver&, Words& words) {
    const std::string& tools = words.Text();
    PlaceManager::InitToolData(tools);
    // The rod needs a step beyond InitToolData, with its number of casts. The name is looked for
    // anywhere in the text, so its place in the list does not matter.
    if (tools.find("ToolFishing") != std::string::npos) PlaceManager::instance->TakeNewFishingRod(kCastsOfAGivenRod);
}

void SetStats(Driver&, Words& words) {
    HealthManager& stats = *HealthManager::instance;
    // Built anew on each call, because the pointers lead into the manager that is current now; a
    // static map would go on pointing into an earlier one.
    const std::map<std::string, float*> byName{{"food", &stats.myShiwuNum},
                                               {"water", &stats.myWaterNum},
                                               {"stamina", &stats.myTiliNum},
                                               {"health", &stats.myHealthNum}};
    // Takes pairs, as in `stats food 50 water 20`. Each number is written straight into its field
    // with no clamping here, and pairs before an unknown name keep their effect.
    do {
        const auto stat = byName.find(words.Text());
        if (stat == byName.end()) throw Failure("the stats are food, water, stamina and health");
        *stat->second = words.Number();
    } while (!words.AtEnd());
}

// Counts as `gather` does, except that gathered DirtyWater is held as BambooBoxWithDirtyWater and
// must be asked for by that name.
std::string Held(Words& words) {
    return std::to_string(HandWupingManager::instance->GetHandThingNum(ReadEnum<Wuping>(words)));
}

void AddAnimal(Driver& driver, Words& words) {
    const std::string& home = words.Text();
    // A bare name A becomes Prefab/Animals/A, while B/A becomes Prefab/B/A.
    const std::string path = (home.find('/') == std::string::npos ? "Prefab/Animals/" : "Prefab/") + home;
    PlaceAnimal(path, {words.Number(), 0, words.Number()});
    driver.Frame();
}

void RaiseQuest(Driver&, Words& words) {
    const HideTask line = ReadEnum<HideTask>(words);
    // The second player's game holds no line: it reports the raise to the host, as its trap does the turtle.
    if (OnlineConstants::IsSecondPlayer())
        return HideTaskManager::instance->SetTaskToEndByOnlinePlayer2(line, words.Integer());
    HideTaskManager::instance->SetTaskToEndWithPoint(line, words.Integer());
}

void AddTask(Driver&, Words& words) {
    // Braces evaluate from left to right, so the type is read before the total. A BuildSomeThing
    // task must then name its building, and any task may end with an item.
    TaskParam task{.taskType = ReadEnum<TaskType>(words), .totalNum = words.Integer()};
    if (task.taskType == TaskType::BuildSomeThing) task.bt = ReadEnum<BuildThing>(words);
    if (!words.AtEnd()) task.wp = ReadEnum<Wuping>(words);
    // This comes before push_back, which copies the task: a later change to the local one would
    // not reach the board.
    TaskUtil::CountWillProduceTask(task);

    tasks::TaskManager& board = *tasks::TaskManager::instance;
    // A full board loses its first task, the one that has been on it longest, so the list never
    // grows past kSlots here.
    if (board.tasks.size() == tasks::TaskManager::kSlots) board.tasks.erase(board.tasks.begin());
    board.tasks.push_back(task);
    board.InitTasks();
}

std::string Progress(Words& words) {
    const std::vector<TaskParam>& tasks = tasks::TaskManager::instance->tasks;
    // Matches by type alone: of two tasks with the same type, the one nearer the front is
    // reported.
    const auto task = std::ranges::find(tasks, ReadEnum<TaskType>(words), &TaskParam::taskType);
    if (task == tasks.end()) throw Failure("no such task is on the board");
    return std::to_string(task->currentNum);
}

void Spawn(Driver& driver, Words& words) {
    const std::string& path = words.Text();
    // The prefix may be left out: A and Prefab/A name the same prefab. The two numbers are x and
    // z, and the height is 0.
    engine::InstantiateAt(path.starts_with("Prefab/") ? path : "Prefab/" + path, {words.Number(), 0, words.Number()});
    driver.Frame();
}

void Build(Driver& driver, Words& words) {
    // A path leaves Prefab/Build/ for another placed thing, such as a carcass.
    const std::string& name = words.Text();
    const std::string path = (name.find('/') == std::string::npos ? "Prefab/Build/" : "Prefab/") + name;
    // The prefab must carry a BaseWupi, since its save is used at once.
    const auto thing = engine::InstantiateAt(path, {words.Number(), 0, words.Number()})->Get<BaseWupi>();
    thing->RebuildSaveData(*thing->GetPlaceSave());
    driver.Frame();
}

}  // namespace

// The tables are separate, so one word can serve in several: `quest` as a command raises a line
// and as a value reads it. Assigning through [] replaces an earlier handler of the same name in
// the same table.
void AddGameCommands(Vocabulary& vocabulary) {
    vocabulary.setUps["level"] = EnterLevel;
    vocabulary.setUps["gold"] = [](Driver&, Words& words) { PrefsUtil::SetStaticGoldLuoboNum(words.Integer()); };
    vocabulary.setUps["passed"] = MarkPassed;
    vocabulary.setUps["upgrade"] = [](Driver&, Words& words) {
        PrefsUtil::SetShopThingStatus(ReadEnum<ShopThing>(words), 1);
    };
    vocabulary.values["gold"] = [](Words&) { return std::to_string(PrefsUtil::GetGoldLuoboNum()); };
    vocabulary.commands["reseed"] = [](Driver&, Words& words) { engine::Random::Seed(words.Integer()); };
    vocabulary.commands["spawn"] = Spawn;
    vocabulary.commands["built"] = Build;
    vocabulary.commands["animal"] = AddAnimal;
    vocabulary.commands["give"] = Give;
    vocabulary.commands["tools"] = GiveTools;
    vocabulary.commands["stats"] = SetStats;
    vocabulary.values["held"] = Held;
    vocabulary.commands["quest"] = RaiseQuest;
    vocabulary.values["quest"] = [](Words& words) {
        return std::to_string(HideTaskManager::instance->GetTaskEnd(ReadEnum<HideTask>(words)));
    };
    vocabulary.commands["task"] = AddTask;
    vocabulary.values["progress"] = Progress;
    vocabulary.commands["day"] = SetDay;
    vocabulary.commands["phase"] = SetPhase;
    vocabulary.commands["weather"] = SetWeather;
    vocabulary.values["day"] = [](Words&) { return std::to_string(HealthManager::instance->dayNum); };
    vocabulary.values["phase"] = [](Words&) { return std::string(engine::NameOf(DayManager::instance->currentType)); };
    vocabulary.conditions["raining"] = [](Words&) { return WeatherManager::instance->IsRaining(); };
    // The order matters: before a level is loaded there may be no PlaceManager, and the answer is
    // then simply false.
    vocabulary.conditions["playing"] = [](Words&) { return PlaceManager::instance && !GameBeforeEnity::IsDown(); };
    vocabulary.values["level"] = [](Words&) { return std::to_string(GameData::gameLevel); };
}

}  // namespace drive
