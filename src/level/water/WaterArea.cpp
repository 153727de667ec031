/*
 * Turns the trigger events of water areas into entries and exits for whatever crosses them. Both
 * events go to Cross, which sorts the mover by its tag, its components and whether its collider is
 * a trigger, and passes the crossing on in the form that mover needs. An area keeps no record of
 * who is inside; that memory lies with the movers.
 */
#include "level/water/WaterArea.h"

#include "animals/BaseAI.h"
#include "animals/family/Companion.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "level/water/FishingEnter.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/Projectile.h"

namespace {

using Areas = std::vector<engine::ObjectId>;

/// One mover entering or leaving one area.
struct Crossing {
    engine::ObjectId area;
    bool entering;
    bool isOpenSea;

    void Note(Areas& areas) const {
        // Erasing first keeps an area in the list only once even if its entry is reported twice,
        // and an exit without an entry changes nothing.
        std::erase(areas, area);
        if (entering) areas.push_back(area);
    }

    /// A companion, to whom all water is alike, as it is to an animal.
    void ByWader(auto& wader) const {
        Note(wader.lastSeaEnterHashCode);
        if (entering) {
            // This is called at every entry, but OutWater waits for an empty list: entering A,
            // then B, then leaving A keeps B and makes no call; leaving B makes it.
            wader.EnterWater();
        } else if (wader.lastSeaEnterHashCode.empty()) {
            wader.OutWater();
        }
    }

    void ByThrown(Projectile& thing) const {
        // Open sea has a list of its own, and both must be empty before the thing is out. One that
        // has entered the open sea and then leaves the coastal area is therefore still in water.
        Note(isOpenSea ? thing.lastSeaOutHashCode : thing.lastSeaEnterHashCode);
        if (entering) {
            thing.EnterWater();
        } else if (thing.lastSeaEnterHashCode.empty() && thing.lastSeaOutHashCode.empty()) {
            thing.OutWater();
        }
    }

    void ByPlayer(PeoplePlayer& player, WaterKind kind) const {
        // The sea flag goes along beside the kind, because both seas reach the player as
        // Undrinkable.
        player.CrossesWaterArea(area, entering, isOpenSea, kind);
    }
};

bool IsWaterAnimal(std::string_view tag) {
    return tag == Tags::Fish || tag == Tags::Frog || tag == Tags::DaEyu || tag == Tags::Snake;
}

bool IsThrownTool(std::string_view tag) {
    return tag == Tags::ThrowStone || tag == Tags::ThrowZuzi || tag == Tags::ThrowArrow;
}

}  // namespace

void WaterArea::OnTriggerEnter(engine::Collider& other) {
    Cross(other, true);
}

void WaterArea::OnTriggerExit(engine::Collider& other) {
    Cross(other, false);
}

void WaterArea::Cross(engine::Collider& other, bool entering) const {
    const Kind kind = GetKind();
    const Crossing crossing{Owner().Id(), entering, kind == Kind::OpenSea};
    const std::string& tag = other.Tag();

    if (IsWaterAnimal(tag)) {
        const auto animal = other.Get<BaseAI>();
        if (!animal) return;
        // A fish that is in no water yet counts as in it as soon as it senses some.
        const bool senses = entering && tag == Tags::Fish && !animal->IsInAnyWaterArea();
        // Only an entry is taken from a fish's sensing trigger. The trigger's exit is ignored, and
        // the area is left when the solid body leaves it.
        if (!other.IsTrigger() || senses) animal->CrossWater(crossing.area, crossing.entering);
    } else if (other.IsTrigger()) {
        if (tag == Tags::Fishing) crossing.Note(other.Get<FishingEnter>()->lastWaterHashCode);
        if (const auto thrown = other.Get<Projectile>(); thrown && IsThrownTool(tag)) crossing.ByThrown(*thrown);
    } else if (tag == Tags::Player) {
        const WaterKind taste = kind == Kind::Fresh   ? WaterKind::Drinkable
                                : kind == Kind::Swamp ? WaterKind::Swamp
                                                      : WaterKind::Undrinkable;
        crossing.ByPlayer(*other.Get<PeoplePlayer>(), taste);
    } else if (const auto companion = other.Get<Companion>()) {
        // For this tag both the entry into a swamp and the exit from it are skipped, so the two
        // stay in balance.
        if (tag != Tags::PlayerSefraFalse || kind != Kind::Swamp) crossing.ByWader(*companion);
    }
}

void WaterEnter::Bind(engine::Fields& field) {
    field("frozenWater", frozenWater);
}

void SeaEnter::Bind(engine::Fields& field) {
    field("isOutSea", isOutSea);
}
