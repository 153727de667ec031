/*
 * Decides from the reason and the connection's present phase whether it goes on, gives up its wait
 * or closes; the caller carries the step out.
 */
#include "server/Ending.h"

namespace server {

EndStep StepOnEnding(Ending why, Progress::Phase seen, Progress::Phase now, bool arrived) {
    using Phase = Progress::Phase;
    switch (why) {
        case Ending::kRoom:
            // A phase that changed since the choice means that the connection moved on, so it is
            // spared.
            if (now != seen) return EndStep::kGoOn;
            // An idle connection on which a request came meanwhile goes on with it.
            return now == Phase::kIdle ? EndStep::kCancel : EndStep::kClose;
        case Ending::kStopping: return now == Phase::kIdle && !arrived ? EndStep::kCancel : EndStep::kGoOn;
        case Ending::kUnread: {
            const bool stays = now == Phase::kIdle ? arrived : now == Phase::kWorking || now == Phase::kWriting;
            return stays ? EndStep::kGoOn : EndStep::kClose;
        }
        case Ending::kAll: return EndStep::kClose;
    }
    return EndStep::kGoOn;
}

}  // namespace server
