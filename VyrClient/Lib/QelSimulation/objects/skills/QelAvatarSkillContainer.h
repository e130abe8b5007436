// The avatar's learned, combo and action skills: made from the avatar
// information when the avatar enters the world, grown by the skill
// messages, and watching for the passive skills that change how it acts.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSkillContainer.h"

#include <cstdint>

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_AVATAR_SKILL_MESSAGES(X)                                                                                   \
    X(g_EventSobSkillAdd, Passed, RecordOnly, SkillAddUpdate)                                                          \
    X(g_EventSobSkillUpgrade, Passed, RecordOnly, SkillUpgradeUpdate)                                                  \
    X(g_EventSobQZBSkillAdd, Passed, RecordOnly, QZBSkillAddUpdate)                                                    \
    X(g_EventRpBonusSetupRes, Linked, RecordOnly, RpBonusUpdate)                                                       \
    X(g_EventSkillInit, Linked, RecordOnly, SkillInitUpdate)                                                           \
    X(g_EventSobSkillAction, Passed, ActorAfter, NoUpdate)                                                             \
    X(g_EventSobQZBSkillAction, Passed, ActorAfter, NoUpdate)                                                          \
    X(g_EventSobSocialActionCooling, Linked, RecordOnly, NoUpdate)                                                     \
    X(g_EventSetSkillPassiveEffect, Linked, RecordOnly, NoUpdate)

class CQelAvatarSkillContainer : public CQelSkillContainer
{
public:
    void HandleEvents(RWS::CMsg& msg) override;

    std::int32_t IsPassiveDash() const { return m_bPassiveDash; }
    std::uint32_t GetPassiveDashLpCost() const { return m_uiDashLp; }
    std::uint16_t GetPassiveDashEpCost() const { return m_wDashEp; }
    std::uint16_t GetPassiveDashRpCost() const { return m_wDashRp; }
    std::int32_t IsPassiveCharging() const { return m_bPassiveCharging; }
    std::int32_t IsPassiveBlocking() const { return m_bPassiveBlocking; }
    bool IsPassiveAirMastery() const { return m_bPassiveAirMastery; }

private:
    std::int32_t m_bPassiveDash = 0;
    std::uint32_t m_uiDashLp = 0;
    std::uint16_t m_wDashEp = 0;
    std::uint16_t m_wDashRp = 0;
    std::int32_t m_bPassiveCharging = 0;
    std::int32_t m_bPassiveBlocking = 0;
    bool m_bPassiveAirMastery = false;

    void CreateEventHandler(RWS::CMsg& msg);
    void AddEventHandler(RWS::CMsg& msg);
    void UpgradeEventHandler(RWS::CMsg& msg);
    void SkillActionEventHandler(RWS::CMsg& msg);
    void QZBAddEventHandler(RWS::CMsg& msg);
    void QZBActionEventHandler(RWS::CMsg& msg);
    void SocialActionCoolingEventHandler(RWS::CMsg& msg);
    void PassiveEffectEventHandler(RWS::CMsg& msg);
    void RpBonusSetupEventHandler(RWS::CMsg& msg);
    // Reads the two effects of the skill for the passives that it teaches.
    void DetectPassiveSkill(std::uint32_t tblidx);
    std::uint32_t AvatarSerial() const;
};
