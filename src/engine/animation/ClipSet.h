#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/animation/Curve.h"

namespace engine {

/// What a track may change, as the files spell it.
NAMED_ENUM(Channel, x, y, rotation, scale, scaleX, scaleY, alpha, visible);

struct AnimationClip {
    struct Condition {
        std::string parameter;
        bool (*compare)(double value, double limit);
        double limit = 0;
    };
    struct Event {
        float time;
        std::string name;
    };
    struct Track {
        size_t target;  ///< Among the set's targets.
        Channel channel;
        Curve curve;
    };

    std::string name;
    std::vector<Condition> conditions;
    float length = 1;
    bool loops = true;
    std::vector<Event> events;  ///< In the order of their times.
    std::vector<Track> tracks;
};

/// A cheap handle to one file of clips (see docs/assets.md), which lives as long as the program. Default-constructed,
/// it is none and has no clips.
class ClipSet {
public:
    /// Cached; throws AssetError.
    static ClipSet Load(std::string_view path);

    ClipSet();
    explicit operator bool() const { return !Path().empty(); }

    const std::string& Path() const { return data->path; }
    /// The first whose conditions hold is the one to play.
    const std::vector<AnimationClip>& Clips() const { return data->clips; }
    /// The names of the objects that the tracks move.
    const std::vector<std::string>& Targets() const { return data->targets; }

private:
    struct Data {
        std::string path;
        std::vector<AnimationClip> clips;
        std::vector<std::string> targets;
    };

    explicit ClipSet(const Data& data) : data(&data) {}
    static Data Read(std::string_view path, int depth);

    const Data* data;
};

}  // namespace engine
