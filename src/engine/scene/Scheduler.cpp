/*
 * Runs coroutines as tasks that belong to a component. Start runs a sequence up to its first wait;
 * awaiting a Wait ends in Suspend, which stores the wait and the innermost coroutine in the
 * current task, and ResumeDue later resumes those that are due. Ending a task only marks it, and
 * FreeEnded destroys the coroutine afterwards, so a sequence may stop itself while it runs.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more.
constexpr double kRounding = 1e-5;

}  // namespace

Wait::Wait(double gameTime, double realTime, std::function<bool()> condition)
    : gameTime(gameTime), realTime(realTime), condition(std::move(condition)) {}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Stage::Get().scheduler.Suspend(std::move(*this), waiting);
}

bool Wait::IsOver() const {
    // Both times must have passed before the condition is asked. Five frames of 0.02f add up to
    // slightly less than 0.1f, which without the rounding would cost a sixth frame.
    return gameClock.now + kRounding >= gameTime && gameClock.realNow + kRounding >= realTime &&
           (!condition || condition());
}

Wait NextFrame() {
    return {0, 0};
}

Wait Seconds(float seconds) {
    return {gameClock.now + seconds, 0};
}

Wait RealSeconds(float seconds) {
    return {0, gameClock.realNow + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {0, 0, std::move(condition)};
}

SequenceId Scheduler::Start(Component& owner, Sequence sequence) {
    if (!owner.Owner().IsActive()) return SequenceId::None;
    const SequenceId id{++lastId};
    const std::coroutine_handle<> beginning = sequence.coroutine;
    tasks.push_back(std::make_unique<Task>(id, owner, std::move(sequence), beginning));
    ++owner.sequenceCount;
    Resume(*tasks.back());
    return id;
}

void Scheduler::Stop(SequenceId id) {
    for (const auto& task : tasks) {
        if (task->id == id) End(*task);
    }
}

void Scheduler::StopAllOf(const Component& owner) {
    for (size_t i = 0; i < tasks.size() && owner.sequenceCount > 0; ++i) {
        if (tasks[i]->owner == &owner) End(*tasks[i]);
    }
}

void Scheduler::ResumeDue() {
    // By index and up to the old count, because a resumed sequence may start others and so grow
    // the list.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        // A wait begun in this frame is not asked yet; this alone makes NextFrame, whose times are
        // 0, last a frame.
        if (task.ended || task.waitingSinceFrame == gameClock.frame) continue;
        std::optional<bool> over;
        task.owner->Guarded([&] { over = task.wait->IsOver(); });
        // Still empty if the condition did not return, which ends the sequence. The condition may
        // also have stopped it, hence the second look at `ended`.
        if (!over) End(task);
        if (over == true && !task.ended) Resume(task);
    }
    FreeEnded();
}

void Scheduler::FreeEnded() {
    // A frame's destructors may start or stop sequences, so the list is whole again before they run.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks) {
        if (task->ended) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

void Scheduler::Suspend(Wait wait, std::coroutine_handle<> waiting) {
    current->wait = std::move(wait);
    current->waiting = waiting;
    current->waitingSinceFrame = gameClock.frame;
}

void Scheduler::Resume(Task& task) {
    // A sequence may start another while it runs; restoring the outer task keeps its next wait
    // from landing in the wrong one.
    Task* const outer = std::exchange(current, &task);
    task.waiting.resume();
    current = outer;
    // This is the outermost coroutine, while `waiting` may have been one nested in it.
    if (!task.sequence.coroutine.done()) return;
    End(task);
    // Rethrows what the sequence threw, inside the owner's guard.
    task.owner->Guarded([&] { task.sequence.await_resume(); });
}

void Scheduler::End(Task& task) {
    // Counts down once, even if a sequence stops itself and then runs to its end.
    if (!std::exchange(task.ended, true)) --task.owner->sequenceCount;
}

}  // namespace engine
