// `remember` and `recall`, which compare a game with its earlier self, and the values that sum up a level's state.

#include <fstream>
#include <set>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/View.h"
#include "drive/Vocabulary.h"
#include "drive/Walking.h"
#include "engine/Strings.h"
#include "level/PlaceManager.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"

namespace drive {
namespace {

/// Within this distance of the player everything is streamed in, wherever he came from.
constexpr float kSurroundings = 15;

/// A value as it is now, and the file that keeps it over a restart.
struct Note {
    std::string value;
    std::filesystem::path file;
};

Note ReadNote(const Driver& driver, Words& words) {
    std::vector<Word> term = Words(words).Rest();
    const std::optional<std::string> value = Vocabulary::Get().Read(words);
    term.resize(term.size() - Words(words).Rest().size());
    std::string name;
    for (const Word& word : term) name += word.text + ' ';
    if (!value) throw Failure("nothing has that component");
    return {*value, driver.DataFolder() / "remembered" / engine::ReplaceAll(engine::Trim(name), "/", "-")};
}

void Remember(Driver& driver, Words& words) {
    const Note note = ReadNote(driver, words);
    std::filesystem::create_directories(note.file.parent_path());
    std::ofstream(note.file) << note.value;
}

void Recall(Driver& driver, Words& words) {
    const Note note = ReadNote(driver, words);
    const float tolerance = words.Accept("within") ? words.Number() : 0;
    std::ifstream stream(note.file);
    if (!stream) throw Failure("that was never remembered");
    const std::string earlier(std::istreambuf_iterator<char>(stream), {});
    const std::optional<float> was = engine::ParseFloat(earlier), is = engine::ParseFloat(note.value);
    const bool same = was && is ? std::abs(*was - *is) <= tolerance : earlier == note.value;
    if (!same) throw Failure(fmt::format("it was {}\n    and is {}", earlier, note.value));
}

std::string Describe(const engine::Component& thing) {
    return fmt::format("{}@{:.1f},{:.1f}", thing.Owner().name, thing.Position().x, thing.Position().z);
}

std::string Listed(const std::multiset<std::string>& entries) {
    return fmt::format("{}", fmt::join(entries, " "));
}

std::string Bag(Words&) {
    const std::string text = HandWupingManager::instance->Contents().SaveText().value_or("");
    const std::vector<std::string_view> stacks = engine::Split(text, ",");
    return Listed(std::multiset<std::string>(stacks.begin(), stacks.end()));
}

std::string Buildings(Words&) {
    std::multiset<std::string> entries;
    for (const engine::Ref<BaseWupi>& thing : PlaceManager::instance->SavedThings()) {
        if (thing && thing->GetPlaceSave()) entries.insert(Describe(*thing));
    }
    return Listed(entries);
}

std::string Resources(Words&) {
    std::multiset<std::string> entries;
    const auto add = [&](const BaseWupi& thing) {
        if (glm::distance(OnGround(thing.Position()), Here()) < kSurroundings) entries.insert(Describe(thing));
    };
    for (const auto& plant : View::AllActive<BaseCaijiWupi>()) {
        // Dung is there by chance, anew at every showing.
        if (plant->isCanCaiji && plant->wupingName != Wuping::Dabian) add(*plant);
    }
    for (const auto& load : View::AllActive<BaseFloorWupi>()) add(*load);
    return Listed(entries);
}

}  // namespace

void AddMemoryCommands(Vocabulary& vocabulary) {
    vocabulary.commands.insert({{"remember", Remember}, {"recall", Recall}});
    vocabulary.values.insert({
        {"bag", Bag},
        {"tools", [](Words&) { return PlaceManager::GetToolInfo(); }},
        {"buildings", Buildings},
        {"resources", Resources},
    });
}

}  // namespace drive
