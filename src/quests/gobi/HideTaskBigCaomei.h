#pragma once

#include "player/QuestButtons.h"

namespace engine {
class Collider;
}

/// The magic flower of BigCaomei, blooming in the desert inside a cloud of poison gas. Cured with a cooked lingzhi, it
/// grows one step for each new day that it sees into a giant strawberry. Once that is picked its spot takes a seed:
/// a strawberry's grows into a poisoned flower and a fruit again, any other withers into a plant to be dug out. That
/// replanting lives in the level's hidden-quest count.
class HideTaskBigCaomei : public MagicFlowerButtons {
public:
    void Bind(engine::Fields& field) override;
    void BeShow(engine::Vec3 pos, float scale, std::string_view tag, int status, bool isFirstBuild) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void StartJiedu() override;
    void StartCaijiDacaimei() override;
    void StartWajue() override;

    /// Looks and grows as the day asks, once for each day.
    void Init(bool autoDayPass);
    /// Shows the look of the stage or of the spot, and with `autoDayPass` takes that state's daily step.
    void CheckObjShow(bool autoDayPass);

private:
    enum class Look { GasFlower, Flower, Fruit, Withered, Empty };

    void ShowLook(Look look);
    /// Shows the button group with only that one of its buttons.
    void ShowOnly(engine::Ref<engine::Object> button);
    void EndJiedu();
    void EndCaijiDacaimei();
    void EndWajue();

    engine::Ref<engine::Object> diePlantObj, caomeiObj, caomeiHua, caomeiGuoshi, duqiObj;
    engine::Ref<engine::Object> jieduBtn, caijiBtn, wajueBtn;
    engine::Ref<engine::Collider> capsuleColl;
    int lastCheckDay = 0;
    float dayPassTime = 10;  ///< Until the next look at the day, and at the gas.
    bool peopleIn = false;
    bool hurtHealth = false;
};
