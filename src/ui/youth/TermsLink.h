#pragma once

#include "engine/Enum.h"
#include "engine/scene/Component.h"

/// The user agreement and the privacy policy.
NAMED_ENUM(TermsPage, Yonghuxieyi, YinsiZhengce);

/// A button that opens a page of terms in the browser. It hides itself when the settings name no such page.
class TermsLink : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;

private:
    const std::string& Address() const;

    TermsPage page{};
};
