/*
 * Answers what a recipe needs and takes the payment. Materials in hand and in a nearby camp count
 * as one stock.
 */
#include "world_objects/placing/Materials.h"

#include "hud/LookDetailNewManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/Surroundings.h"
#include "player/tools/ToolDefault.h"
#include "player/tools/ToolDefaultManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"

int Materials::Count(Wuping kind) {
    const auto camp = survivor::Around().Camp();
    // With no camp around, only the hand counts; 3 in hand and 5 in camp give 8.
    return HandWupingManager::instance->GetHandThingNum(kind) + (camp ? camp->GetNumByWuping(kind) : 0);
}

// The first flag set wins, so a recipe that sets several reports only the earliest in this order.
std::optional<BuildThing> Materials::ToolOf(const BuildEnity& recipe) {
    if (recipe.needStoneAx) return BuildThing::StoneAx;
    if (recipe.needStoneKnife) return BuildThing::StoneKnife;
    if (recipe.needNeedle) return BuildThing::BoneNeedle;
    if (recipe.needFire) return BuildThing::Fire;
    return std::nullopt;
}

bool Materials::HasTool(BuildThing tool) {
    const ToolDefaultManager& tools = *ToolDefaultManager::instance;
    switch (tool) {
        case BuildThing::StoneAx: return tools.ax->IsOwned();
        case BuildThing::StoneKnife: return tools.knife->IsOwned();
        case BuildThing::BoneNeedle: return tools.needle->IsOwned();
        // Every other value is answered by whether a fire is near, so a new tool needs its own
        // case.
        default: return static_cast<bool>(survivor::Around().Fire());
    }
}

bool Materials::Pay(const WupingCounts& cost) {
    // Checking the whole cost first means a failed payment takes nothing.
    if (HandWupingManager::instance->CheckIfLoseCailiao(cost)) return false;
    LookDetailNewManager::instance->CostWuping(cost);
    HandWupingManager::instance->RemoveHandAndYingdiCailiao(cost);
    return true;
}
