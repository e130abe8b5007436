// The presentation of a vehicle: one character entity named after the
// vehicle's model, which the vehicle advances itself so its seat bone is
// current when the driver is placed on it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>
#include <string>

class CQelPLCharacter;

class CQelSobVehicleProxy : public CQelSobProxy
{
    QEL_DECLARE_FREELIST(CQelSobVehicleProxy)
public:
    CQelSobVehicleProxy() = default;
    ~CQelSobVehicleProxy() override;

    void HandleEvents(RWS::CMsg& msg) override;
    void Destroy() override;
    void SetPosition(const RwV3d* pos) override;
    void SetDirection(const RwV3d* dir) override;
    RwV3d GetDirection() override;
    void SetBaseAnimation(unsigned int id, int loop, float startTime) override;
    int IsExistBaseAnimation(unsigned int id) override;
    unsigned int GetBaseAnimationKey() override;
    int IsBaseAnimationEnd() override;
    void SetAnimSpeed(float speed) override;
    float GetAnimSpeed() override;
    CQelPLEntity* GetPLMainEntity() override;
    float GetPLEntityWidth() override;
    float GetPLEntityHeight() override;
    float GetPLEntityDepth() override;
    float GetPLEntityBaseScale() override;
    float GetScale() override;
    void EnableVisible(int visible) override;
    void EnablePicking(int enable) override;

    // The entity of the table record's model, or none without the record or the model.
    CQelPLCharacter* CreateVehicleEntity(const RwV3d& pos, const RwV3d& dir, std::uint32_t tblidx, int child);
    CQelPLCharacter* GetVehicleEntity() const { return m_pVehicleEntity; }
    // The entity name of a model for a riding pose: "%s_SRP%d" or, for a child, "%s_CH_SRP%d", upper-cased.
    static std::string EntityName(const char* model, std::uint8_t srpType, int child);

private:
    CQelPLCharacter* m_pVehicleEntity = nullptr;
};
