#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scenes.h"
#include "ui/menus/BaseIndex.h"

/// One entry of a ListIndex.
class IndexRow : public engine::Component {
public:
    /// Writes the texts that depend on the language.
    virtual void ShowText() = 0;
};

/// A menu screen whose rows are made from a template, once.
class ListIndex : public BaseIndex {
public:
    void Bind(engine::Fields& field) override;

protected:
    template <class Row>
    Row& AddRow(std::string_view path) {
        const engine::Ref<Row> row = engine::Instantiate<Row>(path, grid);
        items.push_back(row);
        return *row;
    }
    void ResetLangContext() override;

    std::vector<engine::Ref<IndexRow>> items;

private:
    engine::Ref<engine::Object> grid;
};
