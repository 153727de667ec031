// The words that know the game. Each also gets a line in docs/testing.md.

#include "core/GameData.h"
#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace drive {
namespace {

constexpr int kTrainingLevel = 0;
constexpr int kLastLevel = 12;

void EnterLevel(Driver& driver, Words& words) {
    const int level = words.Integer();
    if (level < kTrainingLevel || level > kLastLevel) throw Failure("there is no such level");
    GameData::gameLevel = level;
    GameData::toGamePlay = true;
    if (GameData::homeMusic) GameData::homeMusic->Destroy();
    engine::Time::SetScale(1);
    engine::Scenes::Load(level == kTrainingLevel ? "TrainPlay" : "GamePlayNew");
    driver.AwaitScene();
}

void Spawn(Driver& driver, Words& words) {
    const std::string& path = words.Text();
    engine::InstantiateAt(path.starts_with("Prefab/") ? path : "Prefab/" + path, {words.Number(), 0, words.Number()});
    driver.Frame();
}

}  // namespace

void AddGameCommands(Vocabulary& vocabulary) {
    vocabulary.setUps["level"] = EnterLevel;
    vocabulary.commands["spawn"] = Spawn;
    vocabulary.values["level"] = [](Words&) { return std::to_string(GameData::gameLevel); };
}

}  // namespace drive
