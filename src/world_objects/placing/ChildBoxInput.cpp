/*
 * Judges one square of ground and shows the answer as a pulsing colour. SetInWater chooses the
 * ground wanted, IfCanPut queries the current overlaps, and Check turns the result into green or
 * red.
 */
#include "world_objects/placing/ChildBoxInput.h"

#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr std::string_view kOpenSeaName = "OutSea";
constexpr engine::Color kGreen{0, 1, 0}, kRed{1, 0, 0};
constexpr float kFaintest = 0.4f, kStrongest = 0.6f, kPulsePerSecond = 0.5f;

}  // namespace

void ChildBoxInput::Bind(engine::Fields& field) {
    field("spriteRender", spriteRender);
    field("area", area);
    field.State("isGreen", isGreen);
}

void ChildBoxInput::OnStep() {
    float& alpha = spriteRender->color.a;
    alpha += (alphaDown ? -kPulsePerSecond : kPulsePerSecond) * engine::Time::Delta();
    // The direction flips at 0.4 and 0.6, so each sweep takes about 0.4 seconds at 0.5 per second.
    alphaDown = alphaDown ? alpha > kFaintest : alpha >= kStrongest;
}

void ChildBoxInput::SetInWater(bool water, bool outSea) {
    // Without water, outSea has no effect.
    wanted = !water ? Ground::Land : outSea ? Ground::OpenSea : Ground::Water;
}

bool ChildBoxInput::IfCanPut() const {
    bool overWater = false, overOpenSea = false;
    for (const auto& other : engine::Physics::Overlapping(*area)) {
        if (other->IsTrigger() || other->HasTag(Tags::DropThing) || other->HasTag(Tags::Floor)) continue;
        // On land any solid left after the filter blocks, fish and water included, so this must
        // come before the fish are skipped.
        if (wanted == Ground::Land) return false;
        if (other->HasTag(Tags::Fish)) continue;
        if (!other->HasTag(Tags::Water)) return false;
        (other->Name() == kOpenSeaName ? overOpenSea : overWater) = true;
    }
    // Open sea must be the only water touched, while inland water may overlap the sea too. A cell
    // over no water fails both.
    if (wanted == Ground::OpenSea) return overOpenSea && !overWater;
    return wanted == Ground::Land || overWater;
}

void ChildBoxInput::Check(bool blocked) {
    isGreen = !blocked && IfCanPut();
    // Keeping the old alpha lets the pulse run on through a change of colour.
    spriteRender->color = (isGreen ? kGreen : kRed).WithAlpha(spriteRender->color.a);
}
