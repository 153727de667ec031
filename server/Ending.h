#pragma once

#include "server/Progress.h"

namespace server {

/// Why the listener ends connections.
enum class Ending {
    kRoom,      ///< Chosen to make room, in the phase that it was seen in.
    kStopping,  ///< The server stops: an idle connection goes unless a request has come on it.
    kUnread,    ///< The server stops and what is still coming has had its time: all but those worked on, answered, or
                ///< with a next request here.
    kAll,       ///< The server ends.
};

/// What a connection does when it is ended.
enum class EndStep {
    kGoOn,
    kCancel,  ///< Gives up what it waits for on its socket: an idle one closes, one that a request woke goes on.
    kClose,
};

/// What a connection in `now` does when it is ended for `why`, when it was seen in `seen` as it was chosen, and
/// `arrived` says whether something of a next request has come on it.
EndStep StepOnEnding(Ending why, Progress::Phase seen, Progress::Phase now, bool arrived);

}  // namespace server
