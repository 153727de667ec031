#pragma once

/// What holds the survivor's attention, as others tell him: a scripted scene or ice that locks him, the bag or a chest
/// that is open, and the predators that chase him.
class Attention {
public:
    /// Locked by a scripted scene or by ice.
    bool IsLocked() const { return locked; }
    void Lock(bool value) { locked = value; }
    bool IsLookingIntoBag() const { return bagOpen; }
    void LookIntoBag(bool value) { bagOpen = value; }
    bool IsLookingIntoChest() const { return chestOpen; }
    void LookIntoChest(bool value) { chestOpen = value; }

    /// A predator starts or stops chasing him.
    void ChaseBegins() { ++chasers; }
    void ChaseEnds() { --chasers; }
    int Chasers() const { return chasers; }
    bool IsChased() const { return chasers > 0; }

private:
    bool locked = false;
    bool bagOpen = false;
    bool chestOpen = false;
    int chasers = 0;
};

namespace survivor {
/// What holds the survivor in play's (`PeoplePlayer::instance`) attention, for a file that needs nothing else of him.
Attention& Mind();
}  // namespace survivor
