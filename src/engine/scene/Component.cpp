/*
 * Turns an object's activity and a component's own flag into callbacks, and passes its sequences
 * to the Stage's scheduler. Refresh is where both flags meet: it creates, ends sequences, and then
 * enables or disables. Its callbacks go through Guarded, so a std::exception from one is reported
 * and the code after it still runs.
 */
#include "engine/scene/Component.h"

#include "engine/Errors.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine keeps its own action through the wait.
Sequence CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Vec3 Component::Position() const {
    return owner->Position();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    if (created) Refresh();
}

SequenceId Component::Start(Sequence sequence) {
    return Stage::Get().scheduler.Start(*this, std::move(sequence));
}

SequenceId Component::After(float seconds, std::function<void()> action) {
    return Start(CallAfter(seconds, std::move(action)));
}

void Component::Stop(SequenceId sequence) {
    Stage::Get().scheduler.Stop(sequence);
}

void Component::StopSequences() {
    Stage::Get().scheduler.StopAllOf(*this);
}

void Component::Guarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        Report(fault);
    }
}

void Component::Report(const std::exception& fault) const {
    Errors::Report(owner->Path() + " (" + TypeName(typeid(*this)) + ")", fault.what());
}

// Any callback may flip the object again, so each decision is taken from the flags as they are by then.
void Component::Refresh() {
    if (owner->IsActive() && !std::exchange(created, true)) Guarded([this] { OnCreate(); });
    if (!owner->IsActive() && sequenceCount > 0) StopSequences();
    const bool shouldRun = enabled && owner->IsActive();
    if (shouldRun == running) return;
    // As with `created`, set before the callback, so that a nested Refresh compares with the new
    // state.
    running = shouldRun;
    if (running) {
        Stage::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

}  // namespace engine
