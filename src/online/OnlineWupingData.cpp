#include "online/OnlineWupingData.h"

#include "core/OnlineConstants.h"
#include "level/PlaceManager.h"

using engine::net::WireReader;
using engine::net::WireWriter;

namespace {

namespace id {
constexpr std::uint32_t WantLoadServerWupingDataServerRpc = 2771095986;
constexpr std::uint32_t FinishWupingDataToClientRpc = 2760682249;
}  // namespace id

bool WantLoadServerWupingData(Networked& target, WireReader& in, const CallContext&) {
    if (!in.Done()) return false;
    OnlineNetwork::Get().Broadcast(target, id::FinishWupingDataToClientRpc, {});
    return true;
}

bool FinishWupingData(Networked&, WireReader& in, const CallContext&) {
    if (!in.Done()) return false;
    if (OnlineConstants::IsSecondPlayer() && PlaceManager::instance) PlaceManager::instance->FinishOnlineWupingSend();
    return true;
}

}  // namespace

void OnlineWupingData::AddCalls() {
    static constexpr OnlineNetwork::Call calls[] = {
        {"WantLoadServerWupingDataServerRpc", id::WantLoadServerWupingDataServerRpc, true, WantLoadServerWupingData},
        {"FinishWupingDataToClientRpc", id::FinishWupingDataToClientRpc, false, FinishWupingData},
    };
    OnlineNetwork::AddCalls(calls);
}

void OnlineWupingData::WantLoadServerWupingDataServerRpc() {
    OnlineNetwork::Get().Request(*this, id::WantLoadServerWupingDataServerRpc, {});
}
