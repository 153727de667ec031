/*
 * Keeps a slot's count, its text and arrowObj in step through SetNum, and hides or keeps the empty
 * slot as whenEmpty says.
 */
#include "player/tools/CountedTools.h"

#include "engine/Basics.h"
#include "player/inventory/HandWupingManager.h"

void CountedTool::Bind(engine::Fields& field) {
    ToolSlot::Bind(field);
    field("numText", numText);
    field.Optional("arrowObj", arrowObj);
    field.State("num", num);
}

bool CountedTool::Add() {
    if (IsFull()) return false;
    SetNum(num + 1);
    return true;
}

void CountedTool::Cut() {
    SetNum(std::max(num - 1, 0));
    if (num == 0 && whenEmpty == WhenEmpty::Gone) Owner().SetActive(false);
}

void CountedTool::SetSaveDataEnable(int n) {
    // A count of 0 still shows a bow or rod, but leaves the other slots untouched.
    if (n <= 0 && whenEmpty == WhenEmpty::Gone) return;
    SetNum(std::max(n, 0));
    SetLit(false);
    Owner().SetActive(true);
}

void CountedTool::ShowIfFirst() {
    if (num == 1) SetSaveDataEnable(num);
}

void CountedTool::SetNum(int n) {
    num = n;
    numText->text = std::to_string(num);
    if (arrowObj) arrowObj->SetActive(num > 0);
}

void ToolFish::BrokenFishingTool() {
    // The bait is handed over before SetNum clears the count that it is taken from.
    if (num > 0) HandWupingManager::instance->AddHandThing(Wuping::Quchong, num);
    SetNum(0);
    Owner().SetActive(false);
}
