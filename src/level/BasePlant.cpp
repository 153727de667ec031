/*
 * Loads a crop's harvest data and passes its growth status on to every `PlantState` view, each of
 * which gets the same four values.
 */
#include "level/BasePlant.h"

#include "engine/assets/Fields.h"
#include "level/PlantState.h"

void BasePlant::Bind(engine::Fields& field) {
    field("needHighTool", needHighTool);
    field("needWadiqi", needWadiqi);
    field("needAx", needAx);
    field("caijiThing", caijiThing);
    field("caijiNum", caijiNum);
    field("lastCaijiThing", lastCaijiThing);
    field("lastCaijiNum", lastCaijiNum);
    field("plantStates", plantStates);
    // May be absent, hence the null test in `SetPlantStatus`.
    field.Optional("plantEndObj", plantEndObj);
}

void BasePlant::SetPlantStatus(int status, bool isDead, bool isWorm, bool canCaiji) {
    // The end object is only ever switched on here; a later, lower status does not hide it again.
    if (status == kEndStage && plantEndObj) plantEndObj->SetActive(true);
    for (const engine::Ref<PlantState> view : plantStates) view->SetPlantState(canCaiji, isDead, isWorm, status);
}
