/*
 * Fills the detail view of a recipe from the catalogue and remembers what the player lacks for it.
 * Show sets every slot anew, and MissingMaterials and MissingStat then answer from the slots and
 * from missingStat, so they speak of the recipe shown last.
 */
#include "world_objects/build_menu/BuildDetail.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "player/vitals/TinengItem.h"
#include "world_objects/build_menu/CailiaoItem.h"
#include "world_objects/placing/Materials.h"

void BuildDetail::Bind(engine::Fields& field) {
    field("buildHeader", buildHeader);
    field("buildName", buildName);
    field("buildIntro", buildIntro);
    field("needStoneKnife", needStoneKnife);
    field("needStoneKnifeImage", needStoneKnifeImage);
    field("cailiaoItems", cailiaoItems);
    field("tinengItems", tinengItems);
}

void BuildDetail::Show(const BuildEnity& recipe) {
    buildHeader->sprite = BuildUtil::GetBuildSprite(recipe.buildThing);
    buildName->text = BuildUtil::GetBuildName(recipe.buildThing);
    buildIntro->text = BuildUtil::GetBuildMsg(recipe.buildThing);

    // All slots are cleared first, so that a recipe with two materials does not keep the third of
    // the one before it. A recipe with more materials than there are slots makes at() throw.
    for (const auto& slot : cailiaoItems) slot->SetCailiaoDisable();
    size_t next = 0;
    for (const auto& [kind, num] : recipe.needCailiao) cailiaoItems.at(next++)->SetCailiaoEnable(kind, num);

    for (const auto& slot : tinengItems) slot->SetTinengDisable();
    missingStat.reset();
    next = 0;
    for (const auto& [stat, cost] : recipe.needCost) {
        TinengItem& slot = *tinengItems.at(next++);
        slot.SetTinengEnable(stat, cost);
        // Later shortfalls do not replace the first, so the order of needCost decides which one is
        // reported.
        if (!slot.canBuild && !missingStat) missingStat = stat;
    }

    const auto tool = Materials::ToolOf(recipe);
    needStoneKnife->SetActive(tool.has_value());
    if (tool) needStoneKnifeImage->sprite = BuildUtil::GetBuildSprite(*tool);
}

WupingCounts BuildDetail::MissingMaterials() const {
    WupingCounts missing;
    for (const auto& slot : cailiaoItems) {
        // The entry is the number still lacking, not the number that the recipe needs.
        if (slot->ifLoseCailiao() > 0) missing.emplace(slot->currentWp, slot->ifLoseCailiao());
    }
    return missing;
}
