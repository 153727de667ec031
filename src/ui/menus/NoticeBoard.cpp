/*
 * Collects pending notices while the board is hidden, then shows them in the order they arrived.
 */
#include "ui/menus/NoticeBoard.h"

#include "engine/Basics.h"

void NoticeBoard::Bind(engine::Fields& field) {
    field("notice", notice);
    field("message", message);
    field.OnClick("Notice/Board/OkBtn", [this] { ShowNext(); });
}

void NoticeBoard::OnFrame() {
    if (notice->IsActive()) return;
    for (Notices::Notice& taken : Notices::Take()) waiting.push_back(std::move(taken));
    if (!waiting.empty()) ShowNext();
}

void NoticeBoard::ShowNext() {
    // The dismissed notice gets its callback before it is cleared. When OnFrame opens the board,
    // `shown` is empty and has none.
    if (shown.told) shown.told();
    shown = {};
    notice->SetActive(!waiting.empty());
    if (waiting.empty()) return;
    shown = std::move(waiting.front());
    waiting.erase(waiting.begin());
    message->text = shown.text;
}
