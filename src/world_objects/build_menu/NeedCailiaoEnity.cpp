/*
 * Decides whether a recipe can be built now and dims or lights its card to match. The tool and
 * each material repaint themselves and report whether they suffice, and the card is ready only if
 * all do. The narrower checks first test whether a change touches this card, then run the same
 * full check.
 */
#include "world_objects/build_menu/NeedCailiaoEnity.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "world_objects/build_menu/NeedCailiaoChildEnity.h"
#include "world_objects/placing/Materials.h"

namespace {

constexpr float kReadyAlpha = 0.95f, kUnreadyAlpha = 0.75f, kLackingToolAlpha = 0.56f;
constexpr engine::Color kKnifeEnableColor{0.97f, 1, 0.65f}, kKnifeDisableColor{0.59f, 0.6f, 0.38f};

}  // namespace

void NeedCailiaoEnity::Bind(engine::Fields& field) {
    field("cailiaos", cailiaos);
    field("images", images);
    field.Optional("recipeIcon", icon);
    field.Optional("knifeBackImage", knifeBackImage);
    field.Optional("knifeIconImage", knifeIconImage);
    field.Optional("readyMark", readyMark);
}

void NeedCailiaoEnity::SetRecipe(const BuildEnity& recipe) {
    buildThing = recipe.buildThing;
    icon->sprite = BuildUtil::GetBuildSprite(buildThing);

    size_t used = 0;
    for (const auto& [kind, num] : recipe.needCailiao) {
        // Materials fill the template's slots in order. at() throws if a recipe has more materials
        // than the template has slots.
        NeedCailiaoChildEnity& material = *cailiaos.at(used++);
        material.SetNeed(kind, num);
        material.Owner().SetActive(true);
    }
    // Unused slots are dropped from the list so that the checks skip them. They are not switched
    // off here, and a later recipe could not get them back.
    cailiaos.resize(used);

    tool = Materials::ToolOf(recipe);
    knifeBackImage->Owner().SetActive(tool.has_value());
    if (tool) knifeIconImage->sprite = BuildUtil::GetBuildSprite(*tool);
    CheckVisible();
}

void NeedCailiaoEnity::CheckVisible() {
    if (!IsRunning()) return;
    // The tool is checked first but does not end the check, so its picture is up to date even when
    // materials are short.
    bool ready = CheckKnifeVisible();
    for (const auto& material : cailiaos) {
        material->CheckVisiable();
        // The repaint above stands apart from this test on purpose: joined to it by &&, icons
        // after the first shortage would keep their old look.
        ready = ready && material->ifEnough();
    }
    for (const auto& image : images) image->color.a = ready ? kReadyAlpha : kUnreadyAlpha;
    if (readyMark) readyMark->SetActive(ready);
}

bool NeedCailiaoEnity::CheckKnifeVisible() {
    // A card without a tool has nothing to lack. This return also keeps a card that was never
    // given a recipe away from the knife images, which are optional.
    if (!tool) return true;
    const bool has = Materials::HasTool(*tool);
    knifeBackImage->color = has ? kKnifeEnableColor : kKnifeDisableColor;
    knifeIconImage->color.a = has ? 1 : kLackingToolAlpha;
    return has;
}

void NeedCailiaoEnity::CheckVisibleBySingle(Wuping kind) {
    if (std::ranges::any_of(cailiaos, [kind](const auto& material) { return material->needWpType == kind; })) {
        CheckVisible();
    }
}

void NeedCailiaoEnity::CheckVisibleByCailiao(const WupingCounts& cailiao) {
    if (std::ranges::any_of(cailiaos, [&](const auto& material) { return cailiao.contains(material->needWpType); })) {
        CheckVisible();
    }
}

void NeedCailiaoEnity::CheckVisibleByKnife() {
    if (tool) CheckVisible();
}
