#pragma once

#include "engine/ui/Graphics.h"

/// The notice that asks Android players to leave the save file alone.
class AndroidTipManager : public engine::Singleton<AndroidTipManager> {
public:
    void OpenBoard() { Owner().SetActive(true); }
    void CloseBoard() { Owner().SetActive(false); }
};

/// The board that shares the link to the community chat.
class TelegaramManager : public engine::Singleton<TelegaramManager> {
public:
    void Bind(engine::Fields& field) override;

    /// The chat is in English, and in other languages nothing opens.
    void OpenTelegaram();
    void CloseTeleGaram() { Owner().SetActive(false); }

private:
    engine::Ref<engine::Text> linkText;
};
