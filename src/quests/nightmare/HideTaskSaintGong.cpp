/*
 * Opens and shuts the ways into, out of and past a house from two inputs, the shared stage and the
 * current day. The base gate decides when to look again, and its subclasses decide what to show in
 * CheckGongShow. The barrier on the shortcut stands apart from them and depends on the stage
 * alone.
 */
#include "quests/nightmare/HideTaskSaintGong.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "quests/nightmare/SaintSeiya.h"

using namespace SaintSeiya;
using namespace SaintSeiyaContants;

void HideTaskSaintGong::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("saintHome", saintHome);
    field("stones", stones);
    field.State("checkPutDay", checkPutDay);
}

void HideTaskSaintGong::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    if (Owner().IsActiveSelf()) CheckGongShow();
}

void HideTaskSaintGong::OnFrame() {
    // CheckGongShow stores the day, which limits this to one refresh a day. An override that left
    // checkPutDay alone would run every frame.
    if (checkPutDay != Today()) CheckGongShow();
}

void HideTaskSaintGong::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) CheckGongShow();
}

void HideTaskSaintGongStart::Bind(engine::Fields& field) {
    HideTaskSaintGong::Bind(field);
    field("iconRender", iconRender);
}

void HideTaskSaintGongStart::CheckGongShow() {
    const int stage = Current();
    // Passed is tested first in the colour too: a passed house is green even on its open day, an
    // unpassed one red on that day and grey otherwise.
    const bool open = IsPassed(saintHome, stage) || IsOpenOn(saintHome, Today());
    iconRender->color = IsPassed(saintHome, stage) ? saintGreen : open ? saintRed : saintGreyJianzhu;
    stones->SetActive(!open);
    checkPutDay = Today();
}

void HideTaskSaintGongEnd::Bind(engine::Fields& field) {
    HideTaskSaintGong::Bind(field);
    field("iconRender", iconRender);
    field("otherObjs", otherObjs);
}

void HideTaskSaintGongEnd::CheckGongShow() {
    const bool passed = IsPassed(saintHome, Current());
    for (const auto& icon : iconRender) {
        // Empty entries in either list are skipped.
        if (icon) icon->color = passed ? saintGreen : saintGreyJianzhu;
    }
    stones->SetActive(!passed);
    for (const auto& other : otherObjs) {
        if (other) other->SetActive(!passed);
    }
    // The day plays no part in this gate's look, but storing it keeps OnFrame from repeating the
    // check.
    checkPutDay = Today();
}

void HideTaskSaintGongFastPass::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("saintHome", saintHome);
}

void HideTaskSaintGongFastPass::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int, bool) {
    TakePlace(pos, scale, tag);
    CheckGongShow();
}

// Has no daily refresh like the gates: the barrier keeps the state of the last call until this
// runs again.
void HideTaskSaintGongFastPass::CheckGongShow() {
    Owner().SetActive(!IsPassed(saintHome, Current()));
}
