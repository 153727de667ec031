/*
 * Paints the signs of a disc from the current stage and day. The disc repaints when it is shown,
 * when the player steps on it and when the day differs from the one last painted; each sign picks
 * its own colour.
 */
#include "quests/nightmare/HideTaskSaintYuanpan.h"

#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "quests/nightmare/SaintSeiya.h"

using namespace SaintSeiya;
using namespace SaintSeiyaContants;

void HideTaskSaintSignEnity::Bind(engine::Fields& field) {
    field("saintHome", saintHome);
}

void HideTaskSaintSignEnity::OnCreate() {
    render = Owner().Get<engine::SpriteRenderer>();
}

void HideTaskSaintSignEnity::CheckShowColor(int end) {
    if (!render) return;
    // Passed is tested first, so a house that is both passed and open today shows green.
    if (IsPassed(saintHome, end)) {
        render->color = saintGreen;
    } else if (IsOpenOn(saintHome, Today())) {
        render->color = saintRed;
    } else {
        render->color = saintGreyYuanpan;
    }
}

void HideTaskSaintYuanpan::Bind(engine::Fields& field) {
    BaseWupi::Bind(field);
    field("signEnitys", signEnitys);
    field.State("checkPutDay", checkPutDay);
}

void HideTaskSaintYuanpan::BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) {
    BaseWupi::BeShow(pos, scale, tag, status, isFirstBuild);
    if (Owner().IsActiveSelf()) CheckXingzuoShow();
}

void HideTaskSaintYuanpan::OnFrame() {
    if (checkPutDay != Today()) CheckXingzuoShow();
}

void HideTaskSaintYuanpan::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    // Done before the repaint, so the signs already show the new stage. Later visits find a stage
    // above 0 and only repaint.
    if (Current() == 0) RaiseWithPointTo(kStarted);
    CheckXingzuoShow();
}

void HideTaskSaintYuanpan::CheckXingzuoShow() {
    const int stage = Current();
    for (const auto& sign : signEnitys) {
        if (sign) sign->CheckShowColor(stage);
    }
    // Remembering the day stops OnFrame from repainting until it changes.
    checkPutDay = Today();
}
