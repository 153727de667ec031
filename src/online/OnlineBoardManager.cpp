#include "online/OnlineBoardManager.h"

// A solo game has no partner, so what follows reaches nobody.

void OnlineBoardManager::OpenOnlineBoard() {}
void OnlineBoardManager::OpenOnlineBoard(engine::Vec3, engine::Ref<FireWupi>) {}
void OnlineBoardManager::ShutDownOnline() {}
