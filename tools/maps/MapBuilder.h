#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/PlaceTables.h"
#include "maps/Region.h"

/// One line of a placement resource.
struct Placed {
    float kind;
    float scale;  ///< Negative mirrors it. For a bird home, the number of its path.
    Point at;
    float room;            ///< Nothing else that needs room stands within this.
    std::string mark;      ///< How the map picture shows it, if at all.
    bool cleared = false;  ///< A later rule took it away: its line stays, empty, so that no later tag moves.
};

/// Carries out a level's description (README.md) rule by rule. The same description always gives the same map.
/// Throws AssetError, with the line, for a rule that is wrong or finds no place.
class MapBuilder {
public:
    explicit MapBuilder(const engine::Node& description);

    int Level() const { return level; }
    const Region& RegionNamed(const engine::Node& name) const;
    const std::vector<Placed>& Objects() const { return objects; }

    std::string PlacementText() const;
    /// The paths that the level's definition does not have itself.
    std::string BirdPathText() const;

private:
    /// A band of distances from a region's border; negative is inside.
    struct Condition {
        const Region* region;
        float from, to;
    };
    struct Rule {
        const engine::Node& node;
        std::vector<float> kinds;
        bool clears = false;  ///< Takes away what was put before of its kinds where it allows.
        engine::Vec2 scale{1};
        float room = 0;
        bool mirror = true;
        std::string mark;
        std::vector<Condition> conditions;
        std::optional<engine::Vec3> noise;  ///< The width of its hills, and the heights between which it allows.
    };

    Rule ReadRule(const engine::Node& node) const;
    void Follow(const Rule& rule);
    void PutAtPoints(const Rule& rule, const engine::Node& points);
    void PutOnDiscs(const Rule& rule, const Region& region);
    void PutAlong(const Rule& rule, const Region& region);
    void Scatter(const Rule& rule);
    void PutClump(const Rule& rule, Point center, int companions);
    void Clear(const Rule& rule);
    void PutGivenPerches(const Rule& rule, const engine::Node& perches);
    void PutBirds(const Rule& rule, const engine::Node& birds);
    std::optional<BirdPath> DrawBirdPath(const Rule& rule, const std::vector<engine::Vec3>& perches) const;
    /// Each perch of the path lies between `hop`'s distances from the one before it, the first within two longest hops
    /// of `home` if that is given.
    std::optional<BirdPath> DrawHoppingPath(const Rule& rule, const std::vector<engine::Vec3>& perches,
                                            engine::Vec2 hop, std::optional<Point> home = {}) const;

    engine::Rect Reach(const Rule& rule) const;
    bool Allows(const Rule& rule, Point at) const;
    bool HasRoom(Point at, float room) const;
    void Put(const Rule& rule, Point at, std::optional<float> scale = {});
    void Add(Placed object);

    int level;
    std::uint32_t seed;
    std::map<std::string, Region, std::less<>> regions;
    std::vector<Placed> objects;
    std::map<std::pair<int, int>, std::vector<size_t>> crowd;  ///< The objects that need room, by cell.
    BirdPaths givenBirdPaths, birdPaths;
};

/// The kind whose template has this name, as in "FireWood".
float KindNamed(const engine::Node& name);
