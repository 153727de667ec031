#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "hud/DetailRows.h"

namespace hud {

class DetailItem;

/// The lines beside the bag button, for the changes of the bag that the item panel does not tell: what is taken from a
/// chest, thrown away or stolen.
class DetailRows : public engine::Implements<::DetailRows> {
public:
    void Bind(engine::Fields& field) override;
    /// A row that is free or nearly gone; when all are busy, the first.
    ::DetailItem& Next() override;

private:
    std::vector<engine::Ref<DetailItem>> rows;
};

}  // namespace hud
