/*
 * Carries out a level description and keeps the result as a list of placed objects and a table of
 * bird paths. The constructor does all the work: regions first, then the level's own bird paths,
 * then the seed, then the rules in order. ReadRule resolves a rule's names and distances, and
 * Follow hands it to the method that chooses the points, which end up in Add. Later rules see the
 * work of earlier ones through `objects` and `crowd`. The rules share one random sequence, so an
 * added, dropped or reordered draw changes what comes after it.
 */
#include "maps/MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/Random.h"
#include "engine/Strings.h"
#include "level/BasePlace.h"
#include "level/PlaceConstants.h"
#include "level/PlaceUtil.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace Random = engine::Random;

constexpr float kCell = 4;
// Stands for no limit. Reach also takes a width above this as a sign that nothing bounds the rule.
constexpr float kEverywhere = 1e6f;
constexpr int kTriesPerObject = 4000;
/// A perch stands just behind its bird, so that the bird is drawn in front.
constexpr float kPerchBehind = 0.3f;

// Rounds down rather than towards zero: x = -1 falls in cell -1 and x = 1 in cell 0, where a plain
// cast would put both in cell 0.
std::pair<int, int> CellOf(Point at) {
    return {static_cast<int>(std::floor(at.x / kCell)), static_cast<int>(std::floor(at.y / kCell))};
}

/// Calls `visit` with each cell that a disc round `at` touches.
template <class Visit>
void ForEachCell(Point at, float radius, Visit&& visit) {
    // Goes by the square round the disc: at (5, 5) with radius 2 it spans 3 to 7, which is cells 0
    // and 1 each way.
    const auto [first, last] = std::pair(CellOf(at - radius), CellOf(at + radius));
    for (int x = first.first; x <= last.first; ++x) {
        for (int z = first.second; z <= last.second; ++z) visit(std::pair(x, z));
    }
}

float Between(Vec2 range) {
    return Random::Range(range.x, range.y);
}

Point Within(const engine::Rect& bounds) {
    // Drawn in a statement of its own, so that x comes before z in the random sequence.
    const float x = Random::Range(bounds.min.x, bounds.max.x);
    return {x, Random::Range(bounds.min.y, bounds.max.y)};
}

// The distance is drawn evenly, not the area, so points lie denser towards the near end of the
// range.
Point Around(Point center, Vec2 distance) {
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    return center + Point(std::cos(angle), std::sin(angle)) * Between(distance);
}

// The list must not be empty. The result refers into it, so it is valid only until the list
// changes.
template <class T>
const T& OneOf(const std::vector<T>& choices) {
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

// Heights are y in the world, while a Point holds the world's x and z. Its `y` is therefore a z
// throughout.
Point OnGround(Vec3 point) {
    return {point.x, point.z};
}

float ToHundredths(float value) {
    return std::round(value * 100) / 100;
}

std::string Numbers(std::initializer_list<float> numbers) {
    std::string text;
    for (const float number : numbers) text += (text.empty() ? "" : ",") + engine::FormatFloat(ToHundredths(number));
    return text;
}

/// How high a bird sits on each kind of tree, at scale 1.
std::map<float, float> SeatHeights(const Node& perches) {
    std::map<float, float> heights;
    for (const Node& perch : perches.AsList()) heights[KindNamed(perch["on"])] = perch["height"].AsFloat();
    return heights;
}

}  // namespace

float KindNamed(const Node& name) {
    for (const auto& [kind, path] : PlaceConstants::prefabMap) {
        // The slash makes the name match a whole last part of the path: "Wood" does not find
        // "FireWood".
        if (path.ends_with('/' + name.AsText())) return kind;
    }
    name.Fail("no kind of object is named '" + name.text + "'");
}

MapBuilder::MapBuilder(const Node& description)
    : level(description["level"].AsInt()), seed(description["seed"].AsInt()) {
    description.AllowOnly({"level", "seed", "regions", "rules", "picture"});
    for (const Node& region : description["regions"].AsMap()) {
        // A region gets its entry with its first shape, so one with an empty list counts as
        // unknown when a rule names it.
        for (const Node& shape : region.AsList()) regions[region.key].shapes.push_back(Shape::Read(shape));
    }
    givenBirdPaths = PlaceUtil::LoadPlaceData(level)->ListOwnBirdPoints();
    // Seeded just before the rules, so that nothing drawn while loading can shift them.
    Random::Seed(seed);
    for (const Node& rule : description["rules"].AsList()) Follow(ReadRule(rule));
}

const Region& MapBuilder::RegionNamed(const Node& name) const {
    const auto found = regions.find(name.AsText());
    if (found == regions.end()) name.Fail("no region is named '" + name.text + "'");
    return found->second;
}

MapBuilder::Rule MapBuilder::ReadRule(const Node& node) const {
    node.AllowOnly({"put",   "scale",   "room",  "mirror", "mark",    "in",   "off",    "near",
                    "noise", "at",      "discs", "radius", "along",   "step", "jitter", "outset",
                    "count", "density", "clump", "birds",  "perches", "clear"});
    // The rule keeps a reference to its node and pointers into `regions`, so both must outlive it,
    // and `regions` must be complete by now.
    Rule rule{node};
    rule.clears = node.Find("clear") != nullptr;
    // A rule with `perches` of its own takes its kinds from that list. A `birds` rule keeps its
    // perches inside `birds`, so it still needs `put`, for the homes.
    if (!node.Find("perches")) {
        const Node& put = node[rule.clears ? "clear" : "put"];
        for (const Node& name : put.kind == Node::Kind::List ? put.items : std::vector{put}) {
            rule.kinds.push_back(KindNamed(name));
        }
    }
    if (const Node* scale = node.Find("scale")) rule.scale = scale->AsVec2();
    if (const Node* room = node.Find("room")) rule.room = room->AsFloat();
    if (const Node* mirror = node.Find("mirror")) rule.mirror = mirror->AsBool();
    if (const Node* mark = node.Find("mark")) rule.mark = mark->AsText();
    if (const Node* noise = node.Find("noise")) rule.noise = noise->AsVec3();
    for (const char* key : {"near", "in", "off"}) {
        const Node* list = node.Find(key);
        for (const Node& entry : list ? list->AsMap() : std::vector<Node>()) {
            // The region's name is the entry's key, but RegionNamed wants a node with the name as
            // its text. A changed copy serves, rather than the description itself.
            Node name = entry;
            name.kind = Node::Kind::Scalar;
            name.text = entry.key;
            // Negative distances lie inside. `in` with 2 gives -1000000 to -2, at least 2 inside
            // the border; `off` with 1.5 gives 1.5 to 1000000; `near` gives both ends itself.
            const Vec2 band = list->key == "near" ? entry.AsVec2()
                              : list->key == "in" ? Vec2(-kEverywhere, -entry.AsFloat())
                                                  : Vec2(entry.AsFloat(), kEverywhere);
            rule.conditions.push_back({&RegionNamed(name), band.x, band.y});
        }
    }
    return rule;
}

// The first key found decides, so the order matters for a rule that has several of them. A rule
// with none of them is scattered.
void MapBuilder::Follow(const Rule& rule) {
    if (rule.clears) return Clear(rule);
    if (const Node* points = rule.node.Find("at")) return PutAtPoints(rule, *points);
    if (const Node* discs = rule.node.Find("discs")) return PutOnDiscs(rule, RegionNamed(*discs));
    if (const Node* along = rule.node.Find("along")) return PutAlong(rule, RegionNamed(*along));
    if (const Node* birds = rule.node.Find("birds")) return PutBirds(rule, *birds);
    if (const Node* perches = rule.node.Find("perches")) return PutGivenPerches(rule, *perches);
    Scatter(rule);
}

// Given points are taken as they are, without asking Allows or HasRoom.
void MapBuilder::PutAtPoints(const Rule& rule, const Node& points) {
    for (const Node& point : points.AsList()) Put(rule, point.AsVec2());
}

void MapBuilder::PutOnDiscs(const Rule& rule, const Region& region) {
    // The rule's `radius` is that of the object at scale 1: a disc of radius 6 with `radius` 3
    // gives scale 2. The rule's `scale` is not used.
    for (const Shape& disc : region.shapes) Put(rule, disc.points.front(), disc.radius / rule.node["radius"].AsFloat());
}

void MapBuilder::PutAlong(const Rule& rule, const Region& region) {
    const Node* jitter = rule.node.Find("jitter");
    const Node* outset = rule.node.Find("outset");
    for (const Shape& shape : region.shapes) {
        for (Point at : shape.Walk(rule.node["step"].AsFloat())) {
            // The outward direction is asked for the point as walked, so this has to come before
            // the jitter moves it.
            if (outset) at += shape.Outward(at) * outset->AsFloat();
            if (jitter) at = Around(at, {0, jitter->AsFloat()});
            // The step sets the spacing, so HasRoom is not asked. With a `room`, the objects still
            // keep later ones away.
            if (Allows(rule, at)) Put(rule, at);
        }
    }
}

void MapBuilder::Scatter(const Rule& rule) {
    const engine::Rect bounds = Reach(rule);
    const Node* count = rule.node.Find("count");
    const Node* clump = rule.node.Find("clump");
    // A density is tries per hundred square units, so it thins out by itself where there is no room.
    const float area = bounds.Size().x * bounds.Size().y;
    // A count of 5 gets up to 20000 tries and must be reached. A density of 3 over bounds of 50 by
    // 40 gives 60 tries, and those that miss are simply lost.
    int tries =
        count ? count->AsInt() * kTriesPerObject : static_cast<int>(area * rule.node["density"].AsFloat() / 100);
    int missing = count ? count->AsInt() : tries;
    for (; tries > 0 && missing > 0; --tries) {
        const Point at = Within(bounds);
        if (!HasRoom(at, rule.room) || !Allows(rule, at)) continue;
        // The upper end is left out, so a `clump` of 4 adds 0 to 3 companions. The whole clump
        // counts as one towards `count`.
        PutClump(rule, at, clump ? Random::Range(0, clump->AsInt()) : 0);
        --missing;
    }
    if (count && missing > 0) count->Fail(fmt::format("there is no room for the last {}", missing));
}

void MapBuilder::PutClump(const Rule& rule, Point center, int companions) {
    Put(rule, center);
    // Twice the room is the least distance that HasRoom accepts between two objects of this rule.
    // The floor of 0.6 keeps companions apart when the rule asks for no room.
    const float apart = std::max(2 * rule.room, 0.6f);
    // Five tries for each companion; a clump in a tight place stays smaller without failing.
    for (int tries = companions * 5; tries > 0 && companions > 0; --tries) {
        const Point at = Around(center, {apart, 2 * apart});
        if (!HasRoom(at, rule.room) || !Allows(rule, at)) continue;
        Put(rule, at);
        --companions;
    }
}

void MapBuilder::Clear(const Rule& rule) {
    Reach(rule);  // Only to fail for a rule that says nothing of where.
    int taken = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        Placed& object = objects[i];
        // Objects are marked, not erased, because `crowd` refers to them by index.
        if (object.cleared || std::ranges::find(rule.kinds, object.kind) == rule.kinds.end() ||
            !Allows(rule, object.at))
            continue;
        object.cleared = true;
        ++taken;
        // Visits the same cells that Add filled, so no entry is left behind to take up room.
        if (object.room > 0) ForEachCell(object.at, object.room, [&](auto cell) { std::erase(crowd[cell], i); });
    }
    if (taken == 0) rule.node["clear"].Fail("clears nothing");
}

// Plants a tree under each seat of the level's own paths, scaled so that its seat height meets the
// bird. The rule's regions and noise are not consulted.
void MapBuilder::PutGivenPerches(const Rule& rule, const Node& perches) {
    const std::map<float, float> seatOf = SeatHeights(perches);
    for (const auto& [number, path] : givenBirdPaths) {
        for (const Vec3 seat : path) {
            // Takes the tree that needs the least stretching, by ratio. For a seat at 6 and trees
            // with seats at 3 and 10, the scales would be 2 and 0.6, and 0.6 is nearer to 1,
            // though 3 is the nearer height.
            const auto tree = std::ranges::min_element(
                seatOf, {}, [&](const auto& entry) { return std::abs(std::log(seat.y / entry.second)); });
            Add({tree->first, seat.y / tree->second, Point(seat.x, seat.z + kPerchBehind), rule.room, rule.mark});
        }
    }
}

// Gives each path number a home and, where the level has no path of its own for it, draws one over
// the trees placed so far. Rules that plant perches must therefore come earlier in the
// description.
void MapBuilder::PutBirds(const Rule& rule, const Node& birds) {
    birds.AllowOnly({"paths", "heights", "perches", "hops", "from"});
    const Vec2 heights = birds["heights"].AsVec2();
    const Node* hops = birds.Find("hops");
    std::map<float, float> seatOf = SeatHeights(birds["perches"]);
    std::vector<Vec3> perches;
    for (const Placed& tree : objects) {
        if (tree.cleared || !seatOf.contains(tree.kind) || !Allows(rule, tree.at)) continue;
        // A negative scale only mirrors the tree: a seat height of 4 at scale -1.5 gives a seat at
        // 6.
        const Vec3 seat(tree.at.x, seatOf[tree.kind] * std::abs(tree.scale), tree.at.y - kPerchBehind);
        if (seat.y >= heights.x && seat.y <= heights.y) perches.push_back(seat);
    }
    // The homes of the first paths drawn stand at the points `from` gives, each path starting within two hops of its
    // home.
    std::vector<Point> homes;
    if (const Node* from = birds.Find("from")) {
        if (!hops) from->Fail("paths start at given points only when they hop");
        for (const Node& point : from->AsList()) homes.push_back(point.AsVec2());
    }
    size_t started = 0;
    for (int number = 1; number <= birds["paths"].AsInt(); ++number) {
        const auto key = static_cast<float>(number);
        std::optional<Point> home;
        // Given homes go to drawn paths only. If the level has paths 1 and 2 itself, the first
        // point of `from` belongs to path 3.
        if (!givenBirdPaths.contains(key) && started < homes.size()) home = homes[started++];
        const std::optional<BirdPath> path = givenBirdPaths.contains(key) ? givenBirdPaths.at(key)
                                             : hops ? DrawHoppingPath(rule, perches, hops->AsVec2(), home)
                                                    : DrawBirdPath(rule, perches);
        if (!path && home) {
            // Most often the home lies where the rule allows no trees, as in a corner that rounding cut off.
            const auto inReach = std::ranges::count_if(
                perches, [&](Vec3 perch) { return glm::distance(OnGround(perch), *home) <= 2 * hops->AsVec2().y; });
            birds["from"].items[started - 1].Fail(
                fmt::format("the home at ({}, {}) has {} perches that the rule allows within reach, too few for a path",
                            home->x, home->y, inReach));
        }
        if (!path) birds.Fail("there are too few perches close together");
        if (!givenBirdPaths.contains(key)) birdPaths[key] = *path;
        // The path number travels in the scale field. With room 0 the home stays out of `crowd`,
        // and without a mark it stays out of the picture's mark layers.
        Add({OneOf(rule.kinds), key, home ? *home : OnGround(path->front()), 0});
    }
}

// Draws a first perch at least `room` from the first perches of the paths drawn before, then fills
// the path with different perches from a ring round it. The ring is measured from the first perch,
// not from one perch to the next.
std::optional<BirdPath> MapBuilder::DrawBirdPath(const Rule& rule, const std::vector<Vec3>& perches) const {
    constexpr float kShortestHop = 3, kLongestHop = 10;
    for (int tries = 0; tries < kTriesPerObject && !perches.empty(); ++tries) {
        const Vec3 first = OneOf(perches);
        const auto isNeighbour = [&](const auto& other) {
            return engine::Distance(other.second.front(), first) < rule.room;
        };
        if (std::ranges::any_of(birdPaths, isNeighbour)) continue;
        std::vector<Vec3> near;
        std::ranges::copy_if(perches, std::back_inserter(near), [&](Vec3 perch) {
            const float hop = glm::distance(OnGround(perch), OnGround(first));
            return hop > kShortestHop && hop < kLongestHop;
        });
        BirdPath path{first};
        // The ring has to supply all perches but the first; otherwise another first perch is
        // tried.
        if (near.size() + 1 < path.size()) continue;
        // The pick is copied into the path before erasing. A reference into `near` itself would
        // change its value while elements move up.
        for (size_t i = 1; i < path.size(); ++i) std::erase(near, path[i] = OneOf(near));
        return path;
    }
    return std::nullopt;
}

std::optional<BirdPath> MapBuilder::DrawHoppingPath(const Rule& rule, const std::vector<Vec3>& perches, Vec2 hop,
                                                    std::optional<Point> home) const {
    std::vector<Vec3> firsts;
    std::ranges::copy_if(perches, std::back_inserter(firsts),
                         [&](Vec3 perch) { return !home || glm::distance(OnGround(perch), *home) <= 2 * hop.y; });
    for (int tries = 0; tries < kTriesPerObject && !firsts.empty(); ++tries) {
        BirdPath path{OneOf(firsts)};
        const auto isNeighbour = [&](const auto& other) {
            return engine::Distance(other.second.front(), path.front()) < rule.room;
        };
        // A given home already settles where the path starts, so other paths may begin close by.
        if (!home && std::ranges::any_of(birdPaths, isNeighbour)) continue;
        size_t filled = 1;
        for (; filled < path.size(); ++filled) {
            std::vector<Vec3> next;
            std::ranges::copy_if(perches, std::back_inserter(next), [&](Vec3 perch) {
                const float distance = glm::distance(OnGround(perch), OnGround(path[filled - 1]));
                return distance >= hop.x && distance <= hop.y && std::ranges::find(path, perch) == path.end();
            });
            // A dead end drops the whole path, and the next try starts from a newly drawn first
            // perch.
            if (next.empty()) break;
            path[filled] = OneOf(next);
        }
        if (filled == path.size()) return path;
    }
    return std::nullopt;
}

// Narrows the search to a rectangle that holds all the points the conditions can allow. Allows
// still has to test each point.
engine::Rect MapBuilder::Reach(const Rule& rule) const {
    engine::Rect reach{Point(-kEverywhere), Point(kEverywhere)};
    for (const Condition& condition : rule.conditions) {
        // A band that ends inside, as with `in`, has a negative `to`; the region's own bounds are
        // enough for it.
        const engine::Rect bounds = condition.region->Bounds(std::max(condition.to, 0.f));
        reach = {glm::max(reach.min, bounds.min), glm::min(reach.max, bounds.max)};
    }
    // With `off` alone the bounds stay about two million wide, so the rule is refused here.
    if (reach.Size().x > kEverywhere) rule.node.Fail("says nothing of where: give `in` or `near`");
    return reach;
}

bool MapBuilder::Allows(const Rule& rule, Point at) const {
    if (rule.noise) {
        // Dividing by the width stretches the hills: at width 20, twenty units of ground are one
        // unit of noise.
        const float height = Noise(at / rule.noise->x, seed);
        if (height < rule.noise->y || height > rule.noise->z) return false;
    }
    // All conditions must hold, so a rule without any is allowed everywhere.
    return std::ranges::all_of(rule.conditions, [at](const Condition& condition) {
        const float distance = condition.region->DistanceTo(at);
        return distance >= condition.from && distance <= condition.to;
    });
}

// Searching the cells round its own room is enough, because Add lists an object in the cells round
// that object's room. Two discs that overlap share a point, and both cover its cell. Objects
// without room are not listed and block nothing.
bool MapBuilder::HasRoom(Point at, float room) const {
    if (room == 0) return true;
    const auto [first, last] = std::pair(CellOf(at - room), CellOf(at + room));
    for (int x = first.first; x <= last.first; ++x) {
        for (int z = first.second; z <= last.second; ++z) {
            const auto cell = crowd.find({x, z});
            if (cell == crowd.end()) continue;
            const auto tooClose = [&](size_t i) { return glm::distance(objects[i].at, at) < objects[i].room + room; };
            if (std::ranges::any_of(cell->second, tooClose)) return false;
        }
    }
    return true;
}

// Does not check the place; that is up to the caller. An unmirrored rule skips the last draw, so
// switching `mirror` also changes the objects that follow.
void MapBuilder::Put(const Rule& rule, Point at, std::optional<float> scale) {
    const float kind = OneOf(rule.kinds);
    const float size = scale ? *scale : Between(rule.scale);
    Add({kind, rule.mirror && Random::Range(0, 2) == 0 ? -size : size, at, rule.room, rule.mark});
}

void MapBuilder::Add(Placed object) {
    // Must run before the push, while the size is still the index that the new object will get.
    if (object.room > 0) ForEachCell(object.at, object.room, [&](auto cell) { crowd[cell].push_back(objects.size()); });
    objects.push_back(std::move(object));
}

std::string MapBuilder::PlacementText() const {
    std::string text;
    // The fields are kind, scale, x, a height of 0, and z.
    for (const Placed& object : objects)
        text += (object.cleared ? "" : Numbers({object.kind, object.scale, object.at.x, 0, object.at.y})) + '\n';
    return text;
}

std::string MapBuilder::BirdPathText() const {
    std::string text;
    // Each line holds the path number, then x, height and z for each perch in flying order.
    for (const auto& [number, path] : birdPaths) {
        text += Numbers({number});
        for (const Vec3 seat : path) text += ',' + Numbers({seat.x, seat.y, seat.z});
        text += '\n';
    }
    return text;
}
