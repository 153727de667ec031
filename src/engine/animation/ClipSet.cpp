/*
 * Reads sets of animation clips from YAML assets and keeps each for the rest of the run. Load
 * answers from its map and calls Read on the first request; Read starts from a copy of the set
 * named by "extends", if there is one, and lays the file's own clips over it. Tracks name their
 * targets by index into one list per set; new targets are only appended, so the indexes of
 * inherited tracks stay valid.
 */
#include "engine/animation/ClipSet.h"

#include <map>

#include "engine/Strings.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Node.h"

namespace engine {
namespace {

// Bounds the recursion in Read, which would not end for two files that extend each other.
constexpr int kDeepestExtends = 16;

template <class Comparison>
bool Compare(double value, double limit) {
    return Comparison()(value, limit);
}

const std::map<std::string_view, bool (*)(double, double)> kComparisons{
    {">", Compare<std::greater<>>},     {"<", Compare<std::less<>>},      {">=", Compare<std::greater_equal<>>},
    {"<=", Compare<std::less_equal<>>}, {"==", Compare<std::equal_to<>>}, {"!=", Compare<std::not_equal_to<>>}};

AnimationClip::Condition ReadCondition(const Node& node) {
    // Split keeps empty pieces, so a doubled space makes an extra word and the condition is
    // refused.
    const std::vector<std::string_view> words = Split(node.AsText(), " ");
    // A bare name means "not equal" and "not Name" means "equal", both against the condition's
    // default limit.
    if (words.size() == 1) return {std::string(words[0]), kComparisons.at("!=")};
    if (words.size() == 2 && words[0] == "not") return {std::string(words[1]), kComparisons.at("==")};
    if (words.size() == 3 && kComparisons.contains(words[1]) && ParseFloat(words[2])) {
        return {std::string(words[0]), kComparisons.at(words[1]), *ParseFloat(words[2])};
    }
    node.Fail("expected 'Name', 'not Name' or a comparison such as 'Speed > 0'");
}

void ReadEvents(const Node& events, AnimationClip& clip) {
    for (const Node& event : events.AsMap()) {
        const std::optional<float> time = ParseFloat(event.key);
        // Needs the clip's length, so ReadClip reads that first. An event exactly at the end is
        // allowed.
        if (!time || *time < 0 || *time > clip.length) event.Fail("an event's time must lie within its clip");
        clip.events.push_back({*time, event.AsText()});
    }
    // Animator walks the events with a rising index and relies on this order; those at the same
    // time keep their order in the file.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
}

void ReadTracks(const Node& tracks, AnimationClip& clip, std::vector<std::string>& targets) {
    for (const Node& track : tracks.AsMap()) {
        // For a new name this equals the list's size, which is the index it gets when appended.
        const size_t target = std::ranges::find(targets, track.key) - targets.begin();
        if (target == targets.size()) targets.push_back(track.key);
        for (const Node& keyframes : track.AsMap()) {
            const std::optional<Channel> channel = ParseEnum<Channel>(keyframes.key);
            if (!channel) keyframes.Fail("unknown key '" + keyframes.key + "'");
            clip.tracks.push_back({target, *channel, Curve(keyframes, clip.length, clip.loops)});
        }
    }
}

AnimationClip ReadClip(const Node& node, std::vector<std::string>& targets) {
    node.AllowOnly({"when", "length", "loop", "events", "tracks"});
    AnimationClip clip{.name = node.key};
    if (const Node* length = node.Find("length")) clip.length = length->AsFloat();
    // Animator subtracts the length for every round of a looping clip, so a length of 0 would keep
    // it there for ever.
    if (clip.length <= 0) node.Fail("a clip's length must be above 0");
    if (const Node* loop = node.Find("loop")) clip.loops = loop->AsBool();
    if (const Node* when = node.Find("when")) {
        // A single condition may stand without a list and is treated as a list of one.
        for (const Node& condition : when->kind == Node::Kind::Scalar ? std::vector{*when} : when->AsList()) {
            clip.conditions.push_back(ReadCondition(condition));
        }
    }
    if (const Node* events = node.Find("events")) ReadEvents(*events, clip);
    if (const Node* tracks = node.Find("tracks")) ReadTracks(*tracks, clip, targets);
    return clip;
}

}  // namespace

ClipSet::ClipSet() {
    // One shared empty set lets a default ClipSet point at real data, not null.
    static const Data none;
    data = &none;
}

ClipSet ClipSet::Load(std::string_view path) {
    static std::map<std::string, Data, std::less<>> sets;
    auto found = sets.find(path);
    // Entries of a std::map never move, so the sets handed out stay valid as others are added. A
    // Read that throws leaves no entry, and the next Load tries again.
    if (found == sets.end()) found = sets.emplace(path, Read(path, 0)).first;
    return ClipSet(found->second);
}

ClipSet::Data ClipSet::Read(std::string_view path, int depth) {
    const Node file = Node::Load(path);
    file.AllowOnly({"extends", "clips"});
    Data set;
    if (const Node* base = file.Find("extends")) {
        if (!AssetFiles::Find(base->AsText(), ".yaml")) base->Fail("there are no clips '" + base->text + "'");
        if (depth == kDeepestExtends) base->Fail("'extends' leads in a circle");
        set = Read(base->text, depth + 1);
    }
    // Replaces the path that came along with the copied base.
    set.path = path;

    std::vector<AnimationClip> added;
    for (const Node& node : file["clips"].AsMap()) {
        // A clip of an inherited name replaces that one whole, in its place; nothing is merged.
        const auto inherited = std::ranges::find(set.clips, node.key, &AnimationClip::name);
        (inherited == set.clips.end() ? added.emplace_back() : *inherited) = ReadClip(node, set.targets);
    }
    // New clips go in front, so Animator tries them before the inherited ones. A base of Idle,
    // Walk extended with Walk, Jump gives Jump, Idle, Walk.
    set.clips.insert(set.clips.begin(), added.begin(), added.end());
    return set;
}

}  // namespace engine
