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
#include "level/PlantsManager.h"
#include "online/OnlineNetwork.h"
#include "online/OnlineWupingManager.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/farming/NituWupi.h"
#include "world_objects/fire/FireWupi.h"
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

/// The stacks of a saved bag, in the order of `bag`.
std::string ListedBag(std::string_view text) {
    const std::vector<std::string_view> stacks = engine::Split(text, ",");
    return Listed(std::multiset<std::string>(stacks.begin(), stacks.end()));
}

std::string Bag(Words&) {
    return ListedBag(HandWupingManager::instance->Contents().SaveText().value_or(""));
}

/// On a host, the bag of the partner's character as she keeps it to save with the level, from his last report;
/// `none` before his first.
std::string PartnerBag(Words&) {
    const OnlinePlayer2Info* kept =
        PlaceManager::instance->KeptPartnerCharacter(OnlineNetwork::Get().link.PartnerHello().accountId);
    return kept ? ListedBag(kept->handWupingData) : "none";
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

std::string At(float x, float z) {
    return fmt::format("{:.2f},{:.2f}", x, z);
}

/// What a built or placed thing keeps, as both games of a play for two must see it. A fire burns down on each side
/// by itself, so of its seconds left only whether it burns counts.
std::string StateOf(const BaseWupi& thing, const PlaceSave& record) {
    const std::string state =
        fmt::format("end={} put={} checked={}", record.isEnd, record.lastPutDay, record.checkPutDay);
    if (const auto* fire = dynamic_cast<const FireWupi*>(&thing)) {
        return fmt::format("{} shelter={} {}", fire->HaveSideFire() ? "burning" : "out", fire->isUpdateFire, state);
    }
    return fmt::format("[{}] {}", record.saveData, state);
}

/// Whether an animal is out and what it is doing, as far as it lasts while nobody comes near: a walk or a rest
/// changes from one moment to the next.
std::string_view Whereabouts(const std::optional<OnlineAnimalStatus>& status) {
    if (!status) return "hidden";
    if (status->status == AnimalStatus::Dead) return "dead";
    if (status->status == AnimalStatus::Trapped) return "trapped";
    return "out";
}

/// The running level's world, one record a line and in order, so that two games can be compared object by object:
/// every object of the grid with its kind, place and status, whether the save holds its change yet or not; every
/// thing built or put down with its state and what it stores; the soil plots; and the animals of the online game.
/// `world saved` is what a save keeps of it, to compare over a restart: without the animals, and without the tags of
/// built things, which they take anew at each load.
std::string World(Words& words) {
    const bool saved = words.Accept("saved");
    if (!PlaceManager::instance) throw Failure("no level runs");
    const PlaceManager& place = *PlaceManager::instance;
    std::multiset<std::string> entries;
    // A change that the save does not hold yet overrides the grid's status; a save takes it into the grid.
    const ChangeBook& changes = place.UnsavedChanges();
    std::set<std::string_view> inGrid;
    const auto add = [&](std::string_view tag, float kind, engine::Vec3 pos, int status) {
        entries.insert(fmt::format("object {} {} {} status={}", tag, kind, At(pos.x, pos.z), status));
    };
    for (const auto& [x, column] : place.Grid()) {
        for (const auto& [z, cell] : column) {
            for (const PlaceParam& object : cell) {
                const auto change = changes.find(object.wpTag);
                add(object.wpTag, object.wpType, object.pos,
                    change == changes.end() ? object.status : change->second.status);
                inGrid.insert(object.wpTag);
            }
        }
    }
    for (const auto& [tag, change] : changes)
        if (!inGrid.contains(tag)) add(tag, change.wpType, change.newPos, change.status);
    for (const engine::Ref<BaseWupi>& thing : place.SavedThings()) {
        if (!thing) continue;
        const std::optional<PlaceSave> record = thing->GetPlaceSave();
        if (!record) continue;
        entries.insert(fmt::format("thing {} {} {} {}", saved ? "" : thing->nameTag, record->wpName,
                                   At(record->x, record->z), StateOf(*thing, *record)));
    }
    for (const engine::Ref<NituWupi>& plot : PlantsManager::instance->nituWupis) {
        if (!plot) continue;
        const PlacePlantParam record = plot->GetPlacePlantParam();
        // A plot as the level laid it, which the join snapshot leaves out, has no counter that the game reads but
        // its state: a water plot waiting for a seed counts its days down all the same.
        const bool changed = plot->HasChangeNitu();
        std::string counters;
        for (const auto& [name, counter] : PlacePlantParam::kCounters) {
            if (changed || counter == &PlacePlantParam::status)
                counters += fmt::format(" {}={}", name, record.*counter);
        }
        entries.insert(fmt::format("plot {} {} {}{}", record.wpTag, engine::NameOf(record.plantName),
                                   At(plot->Position().x, plot->Position().z), counters));
    }
    if (!saved && OnlineWupingManager::instance) {
        for (const auto& [tag, status] : OnlineWupingManager::instance->mainClientAnimals)
            entries.insert(fmt::format("animal {} {}", tag, Whereabouts(status)));
    }
    return fmt::format("{}", fmt::join(entries, "\n"));
}

}  // namespace

void AddMemoryCommands(Vocabulary& vocabulary) {
    vocabulary.commands.insert({{"remember", Remember}, {"recall", Recall}});
    vocabulary.values.insert({
        {"bag", Bag},
        {"partnerBag", PartnerBag},
        {"tools", [](Words&) { return PlaceManager::GetToolInfo(); }},
        {"buildings", Buildings},
        {"resources", Resources},
        {"world", World},
    });
}

}  // namespace drive
