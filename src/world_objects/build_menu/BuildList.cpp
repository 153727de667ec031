/*
 * Keeps the recipe cards of one list in step with the recipes on offer. A change of the offer only
 * marks the cards as out of date while the list is hidden; showing it, or MakeCardsAhead, then
 * makes them again.
 */
#include "world_objects/build_menu/BuildList.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Interface.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/build_menu/NeedCailiaoEnity.h"

namespace {

constexpr std::string_view kCardTemplate = "Prefab/UI/RecipeCard";

}  // namespace

void BuildList::Bind(engine::Fields& field) {
    field("ids", ids);
    field("trainingIds", offered);
    field("scroll", scroll);
    field("emptyNote", emptyNote);
}

void BuildList::SetOffered(const std::function<bool(int id)>& isOffered) {
    offered.clear();
    std::ranges::copy_if(ids, std::back_inserter(offered), isOffered);
    Invalidate();
}

void BuildList::Offer(int id) {
    offered.push_back(id);
    // A repeated id does no harm, and one that is not in ids gets no card, because MakeCards walks
    // ids and merely looks it up here.
    Invalidate();
}

void BuildList::Invalidate() {
    upToDate = false;
    if (Owner().IsActiveSelf()) MakeCards();
}

void BuildList::SetShown(bool shown) {
    Owner().SetActive(shown);
    if (shown && !upToDate) MakeCards();
}

void BuildList::MakeCardsAhead() {
    if (!upToDate) MakeCards();
}

void BuildList::MakeCards() {
    upToDate = true;
    engine::Object& content = scroll->content->Owner();
    content.DestroyChildren();
    cards.clear();
    // Walking ids keeps the template's order, whatever the order in which recipes were offered.
    for (const int id : ids) {
        if (std::ranges::count(offered, id) == 0) continue;
        const auto card = engine::Instantiate<NeedCailiaoEnity>(kCardTemplate, content);
        // An offered id that the catalogue does not know throws here.
        card->SetRecipe(BuildUtil::GetBuildEnity(id).value());
        card->Owner().name = std::string(engine::NameOf(card->buildThing)) + "Card";
        card->Get<engine::Button>()->SetAction(*this, [id] { BuildManager::instance->ShowBuildDetail(id); });
        cards.push_back(card);
    }
    emptyNote->SetActive(cards.empty());
}

void BuildList::Reveal(NeedCailiaoEnity& card) {
    // Cards that were just made have no places until a layout has run, and scrolling needs them.
    engine::Interface::Layout(Owner());
    scroll->Reveal(*card.Get<engine::Widget>());
}

bool BuildList::WasScrolled() {
    const float progress = scroll->Progress();
    // The new position is stored as the old one is compared, so each movement is reported once.
    return std::exchange(lastProgress, progress) != progress;
}
