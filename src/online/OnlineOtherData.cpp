#include "online/OnlineOtherData.h"

void OnlineOtherData::WriteValues(engine::net::WireWriter& values) const {
    values.Vector(firstPosition);
}

bool OnlineOtherData::ReadValues(engine::net::WireReader& values) {
    const engine::Vec3 position = values.Vector();
    if (values.Failed()) return false;
    firstPosition = position;
    return true;
}

void OnlineOtherData::SetFirstPosition(engine::Vec3 position) {
    firstPosition = position;
    OnlineNetwork::Get().Replicate(*this);
}
