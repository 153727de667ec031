#include "ui/menus/NoticeBoard.h"

#include "core/Notices.h"
#include "engine/Basics.h"

void NoticeBoard::Bind(engine::Fields& field) {
    field("notice", notice);
    field("message", message);
    field.OnClick("Notice/Board/OkBtn", [this] { ShowNext(); });
}

void NoticeBoard::OnFrame() {
    if (notice->IsActive()) return;
    for (std::string& text : Notices::Take()) waiting.push_back(std::move(text));
    if (!waiting.empty()) ShowNext();
}

void NoticeBoard::ShowNext() {
    notice->SetActive(!waiting.empty());
    if (waiting.empty()) return;
    message->text = std::move(waiting.front());
    waiting.erase(waiting.begin());
}
