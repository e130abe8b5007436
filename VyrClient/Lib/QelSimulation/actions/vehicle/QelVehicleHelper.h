// Pairs a driver with the vehicle it rides and plays their matching
// animations: the driver's riding pose and the vehicle's own motion. The
// stunt (a server-announced jump) holds every other step until the
// vehicle's jump animation ends. Both are kept by serial and looked up at
// each step, so a posted deletion of either leaves nothing dangling.
#pragma once
#include "core/RwsMsg.h"

#include <cstdint>
#include <array>
#include <utility>

class CQelSobActor;
class CQelSobVehicle;
struct sVEHICLE_TBLDAT;

class CQelVehicleHelper
{
public:
    // The vehicle's own animation keys.
    enum : unsigned int {
        VEHICLE_IDLE = 1,
        VEHICLE_RUN = 2,
        VEHICLE_START = 3,
        VEHICLE_STOP = 4,
        VEHICLE_JUMP = 5,
        VEHICLE_TURN_LEFT = 6,
        VEHICLE_TURN_RIGHT = 7,
        VEHICLE_LANDING = 8,
    };

    CQelVehicleHelper();
    virtual ~CQelVehicleHelper();

    // Kept only when the driver is the avatar or a player and the vehicle exists.
    virtual void AttachPlayer(std::uint32_t driverSerial, std::uint32_t vehicleSerial);
    virtual void DetachPlayer();

    void Vehicle_Anim_Idle(int blend);
    void Vehicle_Anim_Run();
    void Vehicle_Anim_Start();
    void Vehicle_Anim_Stop();
    void Vehicle_Anim_Jump();
    void Vehicle_Anim_TurnLeft();
    void Vehicle_Anim_TurnRight();
    void Vehicle_Anim_Landing();
    // Stunts lock and the vehicle's jump end unlocks; other messages are ignored.
    void UpdateEvent(RWS::CMsg& msg);

    int IsStuntLock() const { return m_iStuntLock; }
    CQelSobActor* GetDriver() const;
    CQelSobVehicle* GetVehicle() const;

private:
    // One step of the table: the driver's pose at offset `step` from its
    // SRP row, and the vehicle's own animation.
    void Step(unsigned int step, unsigned int vehicleAnim, int loop, int blend = 1);

    // The first riding pose of each SRP type (one table for every helper: making one allocates nothing).
    static constexpr std::array<std::pair<std::uint8_t, unsigned int>, 2> kRidingPose{{{1, 5000}, {2, 5100}}};
    std::uint32_t m_hDriverSerialId = 0xFFFFFFFF;
    std::uint32_t m_hVehicleSerialId = 0xFFFFFFFF;
    const sVEHICLE_TBLDAT* m_pVehicleTbl = nullptr;
    std::int32_t m_iStuntLock = 0;
};
