/*
 * Shows the ticket stock and starts the advert that earns one. Refusal is the single test behind
 * both the dimmed button and the answer to a click, so the two agree. No ticket is added here; the
 * advert manager is only told the purpose.
 */
#include "ui/menus/IndexSosTicket.h"

#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "engine/platform/LocalClock.h"
#include "persistence/PrefsUtil.h"
#include "ui/adverts/PolyAdsManager.h"
#include "ui/menus/ChoseTipManager.h"

namespace {

constexpr int kMaxTickets = 30;

/// Why no ticket can be earned now.
std::optional<LangKey> Refusal() {
    if (PrefsUtil::GetSosTicketCount() >= kMaxTickets) return LangKey::TicketsTooMany;
    const int today = engine::LocalClock::DateNumber(engine::LocalClock::Now());
    // A stored date later than today, as after the clock was set back, refuses too.
    if (PrefsUtil::GetTicketAddDate() >= today) return LangKey::TodayIsGet;
    return std::nullopt;
}

}  // namespace

void IndexSosTicket::Bind(engine::Fields& field) {
    BaseIndex::Bind(field);
    field("watchBtn", watchBtn);
    field("contentText", contentText);
    field.OnClick("WatchBtn", [this] { WatchAdToGet(); });
}

void IndexSosTicket::OpenIndex() {
    ShowTicketNum();
    BaseIndex::OpenIndex();
}

void IndexSosTicket::ShowTicketNum() {
    contentText->text = LangUtil::Format(LangKey::GetSosTicketContent, PrefsUtil::GetSosTicketCount());
    // The button is only dimmed, so a click on it still gets the reason.
    watchBtn->alpha = Refusal() ? 0.5f : 1;
}

void IndexSosTicket::WatchAdToGet() {
    if (const auto refusal = Refusal()) return ChoseTipManager::instance->ShowText(*refusal, 2.5f);
    PolyAdsManager::instance->PlayVideoReword(AdPurpose::SosTicket);
}
