#pragma once

#include "core/Notices.h"
#include "engine/ui/Graphics.h"

/// Tells what `Notices` holds, such as a damaged file found at start-up, on a board of its own over whatever screen
/// this is in: one notice after another, each once. A notice counts as told when the player dismisses it.
class NoticeBoard : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;

private:
    void ShowNext();

    engine::Ref<engine::Object> notice;
    engine::Ref<engine::Text> message;
    Notices::Notice shown;
    std::vector<Notices::Notice> waiting;
};
