#pragma once

#include <utility>

#include "core/Speed.h"
#include "engine/scene/Object.h"
#include "player/people/Exposure.h"

class BaseYingdiWupi;

/// How the survivor walks: where the stick or the keys steer him, how fast he goes in his present state, which way he
/// faces, whether he may move at all, and the stamina that walking costs. Also the camp that he lay down in.
class Walking {
public:
    float Pace() const { return pace; }
    /// Works out the pace anew: the petrifying gaze slows him most, then aiming and wading, else his stamina sets it.
    void SetPace(bool aiming, bool wading, float stamina);
    /// Slowed by the petrifying gaze.
    void SetPetrified(bool value) { petrified = value; }
    /// The shop's upgrade for wading.
    void SetFastInWater(bool value) { fastInWater = value; }

    bool CanMove() const { return canMove; }
    void SetCanMove(bool value) { canMove = value; }
    bool GetFaceRight() const { return facesRight; }
    void SetFacesRight(bool value) { facesRight = value; }

    /// The walking direction on x and z, of any length, as the stick or keys give it; zero stops him.
    void Steer(float x, float z) { steerX = x, steerZ = z; }
    bool IsSteered() const { return steerX != 0 || steerZ != 0; }
    /// This step's way along the direction, at the pace and `extra`.
    engine::Vec3 Step(float extra) const;
    /// Counts a step of walking, and says whether it costs a point of stamina.
    bool TiringDue() { return tiring.Tick(); }
    bool FootstepsPlay() const { return footsteps; }
    void SetFootsteps(bool playing) { footsteps = playing; }

    /// He lay down in `camp`, or in the open for none, since he last walked.
    void LayDown(engine::Ref<BaseYingdiWupi> camp) { bed = camp, justLayDown = true; }
    bool JustLayDown() const { return justLayDown; }
    void Walks() { justLayDown = false; }
    /// Gets up from his seat, and gives the camp that he lay down in.
    engine::Ref<BaseYingdiWupi> GetUp() { return std::exchange(bed, nullptr); }

private:
    float pace = Speed::PeopleSpeed;
    bool petrified = false;
    bool fastInWater = false;
    bool canMove = true;
    bool facesRight = true;
    float steerX = 0, steerZ = 0;
    Exposure::Drain tiring{2};
    bool footsteps = false;  ///< The footsteps are playing.
    bool justLayDown = false;
    engine::Ref<BaseYingdiWupi> bed;
};
