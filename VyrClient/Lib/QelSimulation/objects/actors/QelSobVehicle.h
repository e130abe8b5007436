// A vehicle that its driver rides: an actor of its own with its own state
// machine, made when the driver takes the vehicle aspect and deleted when it
// ends. Its owner serial is the driver's; while the driver is attached it
// sits on the vehicle's seat bone, and the body hovers at the ride-on height
// (hundredths of a world unit) above the ground.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <memory>

class CQelSobProxySystemEffect;
struct _SWorldHeightStuff;
struct sCHARSTATE;
struct sVEHICLE_TBLDAT;

class CQelSobVehicle : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobVehicle)
public:
    static constexpr std::uint32_t kClassId = 25;
    // Bits 0, 11 (collision), 20 and 22 (falls from ledges).
    static constexpr std::uint32_t kInitialFlags = 0x500801;

    CQelSobVehicle();
    ~CQelSobVehicle() override;

    int Create() override;
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    CQelBeCharData* GetBehaviorData() override { return m_pBeData.get(); }

    // Seats the driver (or not); a vehicle without a riding pose (SRP type 0)
    // makes its driver invisible instead.
    void AttachDriver(int attach);
    int IsAttachDriver() const { return m_bAttachDriver; }
    // Advances the vehicle's entity and puts the driver on its seat bone.
    void UpdateAttachDriverAndVehicle(float elapsed);
    float GetMaxRideOnHeight() const;
    float GetRideOnHeight() const { return m_fRideOnHeight; }
    void SetRideOnHeight(float height) { m_fRideOnHeight = height; }
    const sVEHICLE_TBLDAT* GetVehicleTbl() const;
    // Where the body rides over a point: the ground, or the water surface
    // above it, plus the hover; `sample` receives what was found.
    float GetStandHeight(const RwV3d& at, _SWorldHeightStuff& sample) const;
    // Its server state again, delivered to itself after the current message;
    // the copy it posts is its own, so it lives as long as the vehicle.
    void PostServerUpdateState();

private:
    void CreateEventHandler(RWS::CMsg& msg);
    void UpdateRideOnHeight(float elapsed);

    std::unique_ptr<CQelBeCharData> m_pBeData;
    std::int32_t m_bAttachDriver = 0;
    float m_fHeightAccel = 200.0f;
    float m_fHeightSpeedLimit = 200.0f;
    float m_fHeightSpeed = 0.0f;
    float m_fTargetRideOnHeight = 0.0f;
    float m_fRideOnHeight = 0.0f;
    CQelSobProxySystemEffect* m_pDriverEffect = nullptr;
    std::unique_ptr<sCHARSTATE> m_pPostedState;
};
