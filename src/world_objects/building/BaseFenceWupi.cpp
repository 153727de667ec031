/*
 * Ages a finished fence on the first frame of each new day and breaks it when it is too old. Break
 * swaps the pictures and opens the way by turning the collider off; Restore runs it again for a
 * fence saved as broken.
 */
#include "world_objects/building/BaseFenceWupi.h"

#include "engine/Basics.h"
#include "engine/physics/Collider.h"

void BaseFenceWupi::Bind(engine::Fields& field) {
    PlacedWupi::Bind(field);
    field("barrMaxDay", barrMaxDay);
    field("normalObj", normalObj);
    field("brokenObj", brokenObj);
    field("bodyCollier", bodyCollier);
    field.State("broken", broken);
}

void BaseFenceWupi::OnFrame() {
    if (buildFinished && !broken && wear.NewDay()) CheckIfBroken();
}

void BaseFenceWupi::SureToPut() {
    // A save may come while it is still being built.
    wear.Begin();
    PlacedWupi::SureToPut();
}

void BaseFenceWupi::FinishToBuild() {
    wear.Begin();
    PlacedWupi::FinishToBuild();
}

void BaseFenceWupi::CheckIfBroken() {
    // With barrMaxDay at 5, a fence made on day 10 still stands on day 15 and breaks on day 16.
    if (wear.Age() > barrMaxDay) Break();
}

void BaseFenceWupi::Break() {
    broken = true;
    bodyCollier->SetEnabled(false);
    normalObj->SetActive(false);
    brokenObj->SetActive(true);
    OnPlayerExit();
}

void BaseFenceWupi::Save(PlaceSave& record) const {
    wear.Write(record);
    record.isEnd = broken;
}

void BaseFenceWupi::Restore(const PlaceSave& record) {
    wear = Wear::From(record);
    if (record.isEnd > 0) Break();
}
