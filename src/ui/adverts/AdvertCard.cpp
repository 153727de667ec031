/*
 * Shows a random land while a bar fills, and tells the callback how it ended: true once the full
 * length has run, false when the player skips.
 */
#include "ui/adverts/AdvertCard.h"

#include "core/LangUtil.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "ui/menus/SceneItem.h"

void AdvertCard::Bind(engine::Fields& field) {
    field("picture", picture);
    field("progress", progress);
    field("landName", landName);
    field("story", story);
    field("length", length);
    field.OnClick("SkipAdBtn", [this] { Close(false); });
}

void AdvertCard::OnFrame() {
    // Real time, because the game's time scale may be 0 while the card shows.
    shownFor += engine::Time::RealDelta();
    progress->fill = shownFor / length;
    if (shownFor >= length) Close(true);
}

void AdvertCard::Show(std::function<void(bool)> onClosed) {
    const auto& lands = Constants::sceneInfoMap;
    const auto& [level, land] = lands[engine::CosmeticRandom::Range(0, static_cast<int>(lands.size()))];
    picture->sprite = SceneItem::Painting(level);
    landName->text = LangUtil::Pick(land.name);
    story->text = LangUtil::Pick(land.story);
    progress->fill = shownFor = 0;
    closed = std::move(onClosed);
    Owner().SetActive(true);
}

void AdvertCard::Close(bool watched) {
    Owner().SetActive(false);
    // The callback is taken out before it runs, so a new one set by a Show from inside it would
    // not be wiped.
    std::exchange(closed, nullptr)(watched);
}
