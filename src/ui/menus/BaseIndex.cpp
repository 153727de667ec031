/*
 * Runs the opening and hiding of a menu screen; building and language refresh are done before it
 * turns visible.
 */
#include "ui/menus/BaseIndex.h"

#include "core/GameData.h"
#include "engine/Basics.h"
#include "ui/menus/SelectManager.h"

void BaseIndex::Bind(engine::Fields& field) {
    field.OnClick("CloseBtn", [this] { Dismiss(); });
}

void BaseIndex::OpenIndex() {
    if (!lastLang) Build();
    // An empty lastLang equals no language, so the first opening also runs ResetLangContext, right
    // after Build.
    if (std::exchange(lastLang, GameData::lang) != GameData::lang) ResetLangContext();
    Owner().SetActive(true);
}

void BaseIndex::CloseIndex() {
    Owner().SetActive(false);
}

void BaseIndex::Dismiss() {
    SelectManager::instance->CloseIndex();
}
