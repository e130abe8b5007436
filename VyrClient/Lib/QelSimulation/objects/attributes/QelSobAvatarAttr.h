// The avatar's own values, filled from the avatar information of the world
// entry when the avatar is created.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"

class CQelSobAvatarAttr : public CQelSobPlayerAttr
{
    QEL_DECLARE_FREELIST(CQelSobAvatarAttr)
public:
    void HandleEvents(RWS::CMsg& msg) override;
    int Create() override;

    std::uint32_t GetAP() const;

    std::uint32_t m_uiExp = 1;
    std::uint32_t m_uiMaxExp = 1;
    std::uint32_t m_uiKolda = 0;
    std::uint32_t m_uiSp = 0;
    std::uint32_t m_uiTrevikPoint = 0;
    std::uint32_t m_uiZinTor = 0;
    std::uint32_t m_uiQmxCash = 0;
    // The five status values (ids 16 to 20) that only the own avatar keeps.
    static constexpr int kAvatarOnlyStatusCount = 5;
    std::uint16_t m_awAvatarOnlyStatus[kAvatarOnlyStatusCount] = {};
    std::string m_strAvatarText;
    // RP gained per second while charging, and the drain value (a quarter of
    // it goes per second). No attribute record names their place yet: 0
    // keeps the RP gauge where it stands.
    std::uint16_t m_wRpChargeRate = 0;
    std::uint16_t m_wRpDiminution = 0;

private:
    void FillFromAvatarInfo();
};
