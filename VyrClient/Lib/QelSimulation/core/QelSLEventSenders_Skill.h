// The skill senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
// Skills, combo skills and buffs; the pointers are borrowed.
VYR_SL_SENDER(ActionMapSkillUse, g_EventActionMapSkillUse,
              (std::uint32_t owner, std::int32_t flag, std::uint32_t target, std::uint32_t skill, float range,
               std::uint8_t slot, std::uint8_t rpBonusType, std::uint32_t tblidx),
              owner, flag, target, skill, range, slot, rpBonusType, tblidx)
VYR_SL_SENDER(SobSkillCancel, g_EventSobSkillCancel, (std::uint32_t serial, std::uint16_t reason), serial, reason)
VYR_SL_SENDER(SobSkillAffectingCancel, g_EventSobSkillAffectingCancel, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobSkillCasting, g_EventSobSkillCasting,
              (std::uint32_t serial, std::uint32_t target, std::uint32_t tblidx, float current, float total), serial,
              target, tblidx, current, total)
VYR_SL_SENDER(SobSkillAction, g_EventSobSkillAction,
              (std::uint32_t serial, std::uint16_t result, std::uint32_t target, std::uint32_t tblidx,
               std::uint8_t rpBonusType, std::uint8_t count, const sSKILL_RESULT* results, std::uint32_t reserved,
               const RwV3d& pos),
              serial, result, target, tblidx, rpBonusType, count, results, reserved, pos)
VYR_SL_SENDER(SobSkillActioned, g_EventSobSkillActioned, (std::uint32_t target, std::uint32_t caster), target, caster)
VYR_SL_SENDER(SobQZBSkillAction, g_EventSobQZBSkillAction, (std::uint32_t serial, const sCHARSTATE* state), serial,
              state)
VYR_SL_SENDER(SobSocialActionCooling, g_EventSobSocialActionCooling, (std::uint32_t tblidx), tblidx)
VYR_SL_SENDER(SobSkillSetPassiveEffect, g_EventSetSkillPassiveEffect,
              (std::uint32_t owner, std::uint8_t slot, const sVYR_UPDATED_SKILL_DATA* data), owner, slot, data)
VYR_SL_SENDER(RpBonusSetupRes, g_EventRpBonusSetupRes,
              (std::uint32_t tblidx, std::uint8_t slot, std::uint8_t rpBonusType, std::int32_t automatic), tblidx, slot,
              rpBonusType, automatic)
VYR_SL_SENDER(SobBuffDrop, g_EventSobBuffDrop, (std::uint32_t serial, std::uint8_t index, std::uint8_t source), serial,
              index, source)
VYR_SL_SENDER(SobBuffRefreshAll, g_EventSobBuffRefreshAll,
              (std::uint32_t serial, std::uint8_t count, const sBUFF_INFO* buffs), serial, count, buffs)
VYR_SL_SENDER(SobBuffActivate, g_EventSobBuffActivate, (std::uint32_t serial, const sBUFF_INFO* buff), serial, buff)
VYR_SL_SENDER(SobBuffAutoRecover, g_EventSobBuffAutoRecover,
              (std::uint32_t serial, std::uint8_t index, std::uint32_t interval, std::uint32_t remain), serial, index,
              interval, remain)
VYR_SL_SENDER(SobFakeBuffDrop, g_EventSobFakeBuffDrop, (std::uint32_t serial, std::uint8_t index, std::uint8_t source),
              serial, index, source)
VYR_SL_SENDER(SobFakeBuffRefreshAll, g_EventSobFakeBuffRefreshAll,
              (std::uint32_t serial, std::uint8_t count, const sBUFF_INFO* buffs), serial, count, buffs)
VYR_SL_SENDER(SobFakeBuffActivate, g_EventSobFakeBuffActivate, (std::uint32_t serial, const sBUFF_INFO* buff), serial,
              buff)
VYR_SL_SENDER(SobCastingDirect, g_EventSobCastingDirect, (CQelSobActor * actor, std::int32_t kind, std::int32_t start),
              actor, kind, start)
VYR_SL_SENDER(EnableAir, g_EventEnableAir, (bool enable), enable)
VYR_SL_SENDER(ChargingNfy, g_EventChargingNfy, (std::int32_t start), start)
VYR_SL_SENDER(SobTransform, g_EventTransform, (std::uint32_t serial, const sASPECTSTATE& aspect), serial, aspect)
VYR_SL_SENDER(SobMobTransform, g_EventMobTransform, (std::uint32_t serial, std::uint32_t mobTblidx), serial, mobTblidx)
