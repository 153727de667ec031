/*
 * Binds the screens built from rows and passes a language change on to every row.
 */
#include "ui/menus/handbooks/ListIndex.h"

#include "engine/Basics.h"

void ListIndex::Bind(engine::Fields& field) {
    BaseIndex::Bind(field);
    field("grid", grid);
    field.State("items", items);
}

void ListIndex::ResetLangContext() {
    for (const auto& row : items) row->ShowText();
}
