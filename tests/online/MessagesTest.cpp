#include <gtest/gtest.h>

#include "online/Messages.h"
#include "online/OnlineNetwork.h"

namespace {

// A call keeps the id that the games of every release send for its name, so that a message renamed by mistake
// would lose it here; a new call takes the hash of its name.
TEST(MessagesTest, EachCallsIdComesFromItsName) {
    OnlineNetwork::Get();
    for (const KnownCallId& known : kKnownCallIds) {
        SCOPED_TRACE(known.name);
        EXPECT_EQ(OnlineNetwork::CallId(known.name), known.id) << "no call of that name, or another id";
    }
    static_assert(CallIdOf("MainPositionMoveServerRpc") == 1601913708);
    static_assert(CallIdOf("LoadPlayer2DataClientRpc") == 432564817);
    static_assert(CallIdOf("SomethingNewServerRpc") == 3081987787u);
}

}  // namespace
