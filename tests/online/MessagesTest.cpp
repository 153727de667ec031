#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "online/Messages.h"
#include "online/OnlineNetwork.h"

namespace {

using engine::net::WireFields;
using engine::net::WireReader;
using engine::net::WireWriter;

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

// A message added as the page on online messages says: the part that plays it, whose method is declared in its
// class and defined apart (as the avatar's are in its header and source), and the struct with its place in the list
// of the object that carries it.
class Waver {
public:
    void SetWaveServerToNpc(int hand, float height);
    std::vector<std::pair<int, float>> waves;
};

void Waver::SetWaveServerToNpc(int hand, float height) {
    waves.emplace_back(hand, height);
}

/// Carries the message, as a player's object carries his.
class Waving : public Networked {
public:
    Waver waver;
};

struct Wave {
    static constexpr const char* request = "WaveServerRpc";
    static constexpr const char* broadcast = "WaveClientRpc";
    static constexpr Heeds heeds = Heeds::Both;
    int hand = 0;  ///< 0 left, 1 right.
    float height = 0;
    void Bind(WireFields& field) { field(hand, 0, 1), field(height); }
    void Apply(Waving& part) const { part.waver.SetWaveServerToNpc(hand, height); }
};

TEST(MessagesTest, AMessageIsReadWholeAndCheckedBeforeItsPartHearsIt) {
    static const bool added = (messages::AddCalls<Waving>(messages::List<Wave>{}), true);
    ASSERT_TRUE(added);
    const OnlineNetwork::Call* request = OnlineNetwork::FindCall(CallIdOf("WaveServerRpc"));
    const OnlineNetwork::Call* broadcast = OnlineNetwork::FindCall(CallIdOf("WaveClientRpc"));
    ASSERT_TRUE(request && broadcast);
    EXPECT_TRUE(request->isRequest);
    EXPECT_FALSE(broadcast->isRequest);

    const WireWriter wave = WireFields::Write(Wave{1, 2.5f});
    EXPECT_EQ(wave.Data(), (std::vector<std::uint8_t>{0x11, 0, 0, 0x20, 0x40})) << "a bit-packed hand, a float";
    WireWriter leftHand = WireFields::Write(Wave{0, 1});
    WireWriter thirdHand = WireFields::Write(Wave{2, 1});
    WireWriter over = WireFields::Write(Wave{1, 1});
    over.Bool(true);
    WireWriter shortOne;
    shortOne.PackedInt(1);

    struct Case {
        const char* what;
        const WireWriter& bytes;
        bool taken;
    };
    const Case cases[] = {
        {"a wave", wave, true},       {"with the left hand", leftHand, true}, {"a hand out of range", thirdHand, false},
        {"a byte over", over, false}, {"no height", shortOne, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Waving part;
        WireReader reader(each.bytes.Data());
        EXPECT_EQ(broadcast->handler(part, reader, {}), each.taken);
        EXPECT_EQ(part.waver.waves.size(), each.taken ? 1u : 0u);
    }
}

}  // namespace
