#pragma once

#include "engine/scene/Ref.h"

class BaseYingdiWupi;
class FireWupi;
class GuolvqiWupi;
class HideTaskMonkeyAction;
class NituWupi;

/// The places that the survivor is at, as the fires, camps, filters and plots tell him when he comes and goes, and the
/// monkey that follows him on the delta. Each leaving is heard only from the place that he is at.
class Surroundings {
public:
    engine::Ref<FireWupi> Fire() const { return fire; }
    void NearFire(engine::Ref<FireWupi> value) { fire = value; }
    bool LeavesFire(engine::Ref<FireWupi> value) { return Forget(fire, value); }

    engine::Ref<BaseYingdiWupi> Camp() const { return camp; }
    void NearCamp(engine::Ref<BaseYingdiWupi> value) { camp = value; }
    bool LeavesCamp(engine::Ref<BaseYingdiWupi> value) { return Forget(camp, value); }

    engine::Ref<GuolvqiWupi> Filter() const { return filter; }
    void NearFilter(engine::Ref<GuolvqiWupi> value) { filter = value; }
    bool LeavesFilter(engine::Ref<GuolvqiWupi> value) { return Forget(filter, value); }

    engine::Ref<NituWupi> Plot() const { return plot; }
    void NearPlot(engine::Ref<NituWupi> value) { plot = value; }
    bool LeavesPlot(engine::Ref<NituWupi> value) { return Forget(plot, value); }

    /// Until it has its mango or is hurt.
    engine::Ref<HideTaskMonkeyAction> Monkey() const { return monkey; }
    void NearMonkey(engine::Ref<HideTaskMonkeyAction> value) { monkey = value; }
    void MonkeyLeaves() { monkey = nullptr; }

private:
    /// Forgets `place` if it is the one that `mine` holds, and says so.
    template <class Place>
    static bool Forget(engine::Ref<Place>& mine, const engine::Ref<Place>& place) {
        if (!mine || mine != place) return false;
        mine = nullptr;
        return true;
    }

    engine::Ref<FireWupi> fire;
    engine::Ref<BaseYingdiWupi> camp;
    engine::Ref<GuolvqiWupi> filter;
    engine::Ref<NituWupi> plot;
    engine::Ref<HideTaskMonkeyAction> monkey;
};

namespace survivor {
/// The places that the survivor in play (`PeoplePlayer::instance`) is at, for a file that needs nothing else of him.
Surroundings& Around();
}  // namespace survivor
