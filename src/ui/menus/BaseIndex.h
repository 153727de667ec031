#pragma once

#include <optional>

#include "core/GameEnums.h"
#include "engine/scene/Component.h"

/// A menu screen (index). It is built at its first opening and then kept, hidden, for the life of the scene. Fixed
/// labels follow the language by themselves; the texts that code wrote are written again when it opens in another one.
class BaseIndex : public engine::Component {
public:
    /// Connects the screen's CloseBtn.
    void Bind(engine::Fields& field) override;

    /// For a screen that shows one of several things.
    virtual void OpenIndexByInt(int /*param*/) {}
    virtual void OpenIndex();
    virtual void CloseIndex();
    virtual void ShowTicketNum() {}

    /// While false, level select keeps the screen open.
    bool canClose = true;

protected:
    virtual void Build() {}
    virtual void ResetLangContext() {}
    /// Asks the scene to close the screen and take its dimmer away.
    virtual void Dismiss();

private:
    std::optional<Language> lastLang;  ///< None until it has been opened.
};
