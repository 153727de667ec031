#pragma once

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

    /// Until this is called it offers the few recipes of the training.
    void SetOffered(const std::function<bool(int id)>& isOffered);
    void Offer(int id);
    void SetShown(bool shown);
    /// While it is hidden, so that showing it takes less.
    void MakeCardsAhead();
    void Reveal(NeedCailiaoEnity& card);
    /// Since the last time that this was asked.
    bool WasScrolled();

    std::vector<engine::Ref<NeedCailiaoEnity>> cards;

private:
    void Invalidate();
    void MakeCards();

    std::vector<int> ids, offered;
    bool upToDate = false;
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::Object> emptyNote;
    float lastProgress = 0;
};
