#pragma once

#include "player/QuestButtons.h"

class HideTaskDahanStone;

/// The ghost that the mural's five offerings call up. It borrows the player's speech balloon to promise a treasure,
/// and leaves the first hint on the mural when it goes.
class HideTaskGhostEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void OnDisable() override;

    void SayWord();

private:
    void EndSayWord();
    void GiveBalloonBack();

    engine::Ref<engine::Object> mousePoint;  ///< Its mouth, where the balloon hangs.
    engine::Ref<HideTaskDahanStone> dahanStone;
    bool speaking = false;  ///< It holds the player's balloon.
};

/// The mural stone of Dahan: five people painted on it, each with the offering that he asks for, and a table before
/// it. When all five offerings are laid the ghost comes; its hint and those of the stone bow lead to the soil plot
/// where the Mongolian bow is buried. Which offerings lie on the table is the level's hidden-quest text.
class HideTaskDahanStone : public MuralStoneButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void PutGongpingOnStone() override;
    /// Sets the mural's look from the stage.
    void Init();
    /// The ghost has spoken.
    void ShowFirstTishi();

private:
    /// Offerings are numbered from 1, in the order in which they are tried.
    void EndPutGongping(int type);
    void DahanGhostCome();
    engine::Ref<engine::Object> OnTable(int type) const;
    engine::Ref<engine::Object> ColorMark(int type) const;

    engine::Ref<engine::Object> wuyaColorObj, dacaomeiColorObj, moguColorObj, fishColorObj, gutouColorObj;
    engine::Ref<engine::Object> tishiImage1, tishiImage2, tishiImage3, tishiImage4;
    engine::Ref<engine::Object> wuyaGongp, dacaomeiGongp, moguGongp, fishGongp, gutouGongp;
    engine::Ref<engine::Object> gongPStone;
    engine::Ref<HideTaskGhostEnity> dahanGhost;
};
