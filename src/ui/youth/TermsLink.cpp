/*
 * Binds a terms button to one of two addresses from the settings, chosen by its page, and opens
 * that address on a click.
 */
#include "ui/youth/TermsLink.h"

#include "core/Settings.h"
#include "engine/Basics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Controls.h"

void TermsLink::Bind(engine::Fields& field) {
    field("page", page);
}

void TermsLink::OnStart() {
    Get<engine::Button>()->SetAction(*this, [this] { engine::Platform::OpenUrl(Address()); });
    // Checked once at start, so an address that is set later does not bring the button back.
    Owner().SetActive(!Address().empty());
}

const std::string& TermsLink::Address() const {
    return page == TermsPage::Yonghuxieyi ? Settings::userAgreementUrl : Settings::privacyPolicyUrl;
}
