#pragma once

#include "player/PlayerEnums.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolHuoba.h"

/// The tool bar, and which of its tools is in the hand. The torch (huoba) is held beside that one.
class ToolManager : public engine::Singleton<ToolManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    /// Takes a tool in hand, or puts it away when it is there already.
    void Switch(HandThing id);
    /// A tap on a slot: the same, if the player is free and not exhausted.
    void SwitchHuoba(HandThing id);
    /// Marks the torch as held or as only carried.
    void ifShowHuoba(bool show);
    HandThing GetToolId() const { return toolId; }
    /// Whether there is a flame to light a firecracker at.
    bool CheckIfCanGetBaozhu() const;
    /// A new torch has been lit.
    void GetHuobaStart();
    void ResetHuobaTime() { toolHuoba->ResetHuobaTime(); }
    void BuildNewFire() { toolHuoba->BuildNewFire(); }
    void FastPlayHuoba(float seconds) { toolHuoba->CutTime(seconds); }

    HandThing toolId = HandThing::None;
    engine::Ref<ToolHuoba> toolHuoba;
    engine::Ref<ToolStone> toolStone;
    engine::Ref<ToolZuzi> toolZuzi;
    engine::Ref<ToolGong> toolGong;
    engine::Ref<ToolBaozhu> toolBaozhu;
    engine::Ref<ToolFish> toolFish;
};
