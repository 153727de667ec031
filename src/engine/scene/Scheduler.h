#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Holds the running sequences, in the order in which they were started.
class Scheduler {
public:
    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAllOf(const Component& owner);
    /// Resumes those whose wait is over, then frees those that have ended.
    void ResumeDue();
    void FreeEnded();
    /// The running sequence begins a wait.
    void Suspend(Wait wait, std::coroutine_handle<> waiting);

private:
    struct Task {
        SequenceId id;
        Ref<Component> owner;
        Sequence sequence;
        std::coroutine_handle<> waiting;  ///< The innermost of the nested sequences.
        std::optional<Wait> wait;
        std::int64_t waitingSinceFrame = 0;
        bool ended = false;
    };

    void Resume(Task& task);
    static void End(Task& task);

    std::vector<std::unique_ptr<Task>> tasks;
    Task* current = nullptr;
    std::uint64_t lastId = 0;
};

}  // namespace engine
