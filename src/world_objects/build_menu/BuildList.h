#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}
class NeedCailiaoEnity;

/// One list of the build menu. Its template names the recipes; their cards are made from the catalogue when the list
/// is shown, so they always carry the materials of the current level.
class BuildList : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void SetOffered(const std::function<bool(int id)>& isOffered);
    void Offer(int id);
    void SetShown(bool shown);
    void Reveal(NeedCailiaoEnity& card);

    std::vector<engine::Ref<NeedCailiaoEnity>> cards;

private:
    void MakeCards();

    std::vector<int> ids;
    std::vector<int> withheld;
    bool upToDate = false;
    std::string cardTemplate;
    engine::Ref<engine::ScrollView> scroll;
};
