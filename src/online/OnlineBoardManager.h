#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/Link.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Widget.h"

class FireWupi;
namespace RelayUtil {
struct Task;
}

/// The host's board of a two-player game: it opens the running level to a partner on the local network or through
/// the relay, registers the game on the server and keeps it listed until the partner arrives, and ends online play
/// on either side.
class OnlineBoardManager : public engine::Singleton<OnlineBoardManager> {
public:
    static constexpr int kLocalNetwork = 1, kInternet = 2;
    /// Where a host on the local network listens; the registration gives the port in use, so 0 takes any free one.
    static inline std::uint16_t lanPort = engine::net::Link::kLanPort;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    // From the pause board, and from a signal fire beside which the partner is to arrive.
    void OpenOnlineBoard();
    void OpenOnlineBoard(engine::Vec3 arrival, engine::Ref<FireWupi> signalFire);

    void CloseOnlineBoard();
    void ChoseConnectType(int type);
    /// Starts the host and registers the game.
    void CreateConnect();
    /// Passes the help code on, as the player shares any text.
    void ShareHelpCode();
    /// The rescue tickets that an internet game may cost.
    void ShowTicketNum();
    /// The partner asked for his character: the game is taken. Give his nickname first, for the board to show.
    void SetConnectOk(int uid);
    /// On leaving the level, on the board's quit button, and when the partner has gone.
    void ShutDownOnline();
    void ShutDownOnlineByLose();
    /// The second player's way back to the title when the host is gone.
    void MustQuitForPlayer2();
    /// "1234" is shown as "1 2 3 4".
    static std::string AddEmptyToString(std::string_view code);

    engine::Vec3 firstComePos{0};
    engine::Ref<FireWupi> sosFire;
    bool connectOk = false;
    int connectType = kLocalNetwork;
    int onlineId = 0;
    std::optional<std::string> onlineCode;
    bool posting = false;
    float relayCheckTime = 0;
    float updateOnlineTime = 15;
    bool onlineCheck = false;
    bool hulianwangOpen = false;
    std::string hulianwangCloseReason;
    float hlwUseTime = 0;
    std::optional<std::string> relayCode;
    bool needSosTicket = false;  ///< The next internet game costs a rescue ticket.

private:
    engine::Sequence AskReady();
    engine::Sequence StartRelayHost();
    engine::Sequence Register(std::string ip, int port, int type);
    engine::Sequence KeepAlive();
    void Toast(std::string_view text, float seconds = 3) const;
    /// The panel of a registered game: the help code while she waits for him, then who plays with her.
    void ShowGamePanel();

    engine::Ref<engine::Object> onlineBackGround, onlineBefore, onlineAfter, onlineOk, sosTickObj, betaObj;
    engine::Ref<engine::Text> onlineInfoText, onlineOkText, codeText, sosTicketNumText;
    engine::Ref<engine::Group> localCanvas, internetCanvas;
    engine::Ref<engine::Image> sosTicketImage;
};
