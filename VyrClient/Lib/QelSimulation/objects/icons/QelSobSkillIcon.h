// The icon of a learned skill: its cooling, and the client's rules for
// using it (state, costs, target) before the use goes to the action map.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

struct sSKILL_TBLDAT;

class CQelSobSkillIcon : public CQelSobIcon
{
    QEL_DECLARE_FREELIST(CQelSobSkillIcon)
public:
    // A pending skill request holds back a second one until the reply or a time-out.
    static bool m_bSkillRequest;
    static float m_fSkillRequestTimeOut; // seconds since the request

    // What AppointTargetCheck finds.
    enum EAppoint : int {
        APPOINT_NONE = 0,
        APPOINT_OK = 1,
        APPOINT_FREE_PVP = 2,
        APPOINT_INVALID = 3,
        APPOINT_OCCLUDED = 4,
        APPOINT_NO_TARGET = 5,
    };

    CQelSobSkillIcon();

    // The create message: the cooling resumes where the server says it stands.
    void HandleEvents(RWS::CMsg& msg) override;
    // `kind` 5 shortens the cooling by the skill's RP effect of that kind; a
    // forced change is ignored by skills that say so.
    void SetSkillIconState(std::uint8_t state, std::uint8_t kind, int forced, float coolTime) override;
    int IsDragAndDropPossible() override;
    int IsUsePossible() override;
    // `param1` is the RP bonus type; `flag` set when the use comes from the select mode.
    int Use(std::uint32_t targetSerial, std::uint32_t param1 = 0xFFFFFFFF, std::uint32_t param2 = 0xFFFFFFFF,
            int flag = 0) override;
    int AppointTargetCheck(const sSKILL_TBLDAT* skill, std::uint32_t target, std::uint32_t& finalTarget);
    bool ApplyTargetCheck(const sSKILL_TBLDAT* skill, std::uint32_t target);
    void StartSkillSelectMode();

private:
    const sSKILL_TBLDAT* Record() const;
    float MaxCoolingTime(const sSKILL_TBLDAT& skill) const;
};
