// The battle senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
VYR_SL_SENDER(SobSecondDestMove, g_EventSobSecondDestMove,
              (std::uint32_t serial, std::uint8_t form, RwV3d pos, RwV3d dest, RwV3d secondDest, std::uint32_t time),
              serial, form, pos, dest, secondDest, time)
VYR_SL_SENDER(SobSplineMove, g_EventSobSplineMove,
              (std::uint32_t serial, std::int32_t value1, std::int32_t value2, char* name, RwV3d pos), serial, value1,
              value2, name, pos)
VYR_SL_SENDER(SobDirectionFloat, g_EventSobDirectionFloat, (std::uint32_t serial, std::uint8_t code), serial, code)
VYR_SL_SENDER(SobDash, g_EventSobDash, (std::uint32_t serial, RwV3d dest, std::uint8_t moveFlags, std::uint32_t time),
              serial, dest, moveFlags, time)
VYR_SL_SENDER(SobFollowMove, g_EventSobFollowMove,
              (std::uint32_t serial, std::uint32_t target, std::uint8_t form, RwV3d pos, float range,
               std::uint8_t reason, std::uint32_t time),
              serial, target, form, pos, range, reason, time)
VYR_SL_SENDER(SobStanding, g_EventSobStanding, (std::uint32_t serial, RwV3d pos, RwV3d dir), serial, pos, dir)
VYR_SL_SENDER(SobJump, g_EventSobJump, (std::uint32_t serial, std::uint8_t moveFlags, RwV3d dir, RwV3d jumpDir), serial,
              moveFlags, dir, jumpDir)
VYR_SL_SENDER(SobJumpDirection, g_EventSobJumpDirection, (std::uint32_t serial, RwV3d dir, std::uint32_t time), serial,
              dir, time)
VYR_SL_SENDER(SobJumpEnd, g_EventSobJumpEnd, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobServerUpdateState, g_EventSobServerUpdateState, (std::uint32_t serial, sCHARSTATE* state), serial,
              state)
VYR_SL_SENDER(SobOnBus, g_EventSobOnBus, (std::uint32_t rider, bool on, std::uint32_t bus), rider, on ? 1 : 0, bus)
VYR_SL_SENDER(BusMove, g_EventBusMove,
              (std::uint8_t kind, std::uint32_t bus, std::uint32_t route, const RwV3d* pos, const RwV3d* dir), kind,
              bus, route, kind == 0 ? pos : nullptr, kind == 0 ? dir : nullptr)
VYR_SL_SENDER(SobVehicleStart, g_EventSobVehicleStart,
              (std::uint32_t driver, std::uint32_t first, std::uint32_t second), driver, {first, second})
VYR_SL_SENDER(SobVehicleEngine, g_EventSobVehicleEngine, (std::uint32_t serial, std::uint8_t kind, std::uint32_t value),
              serial, kind, value)
VYR_SL_SENDER(SobVehicleStunt, g_EventSobVehicleStunt, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobAfterEffectRemainTimeNfy, g_EventAfterEffectRemainTimeNfy, (std::uint32_t time), time)
VYR_SL_SENDER(SobInfoUpdate, g_EventSobInfoUpdate,
              (std::uint32_t serial, std::uint32_t updateType, std::uint32_t param), serial, updateType, param)
VYR_SL_SENDER(BlockingNfy, g_EventBlockingNfy, (std::int32_t startOrEnd, std::uint32_t coolTime), startOrEnd, coolTime)
VYR_SL_SENDER(SobSit, g_EventSobSit, (std::uint32_t serial, std::int32_t sit), serial, sit)
VYR_SL_SENDER(SobFightingMode, g_EventSobFightingMode, (std::uint32_t serial, std::int32_t on), serial, on)
VYR_SL_SENDER(SobSpecialAttack, g_EventSobSpecialAttack,
              (std::uint32_t attacker, std::uint32_t syncSerial, std::uint32_t target, std::uint8_t type,
               std::uint8_t source, std::uint32_t sourceTblidx, std::uint8_t result, std::uint32_t damage),
              attacker, syncSerial, target, type, source, sourceTblidx, result, damage)
VYR_SL_SENDER(SobBattleNotification, g_EventSobBattleNotification, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobAttacked, g_EventSobAttacked, (std::uint32_t target, std::uint32_t attacker), target, attacker)
VYR_SL_SENDER(TSColTriggerObject, g_EventTSColTriggerObject, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobMovePatternSync, g_EventSobMovePatternSync, (std::uint32_t serial, std::uint8_t pattern), serial,
              pattern)
VYR_SL_SENDER(BotCaution_Nfy, g_EventBotCaution_Nfy, (std::uint32_t serial), serial)
VYR_SL_SENDER(BotHelpMe_Nfy, g_EventBotHelpMe_Nfy, (std::uint32_t serial, std::int32_t flag), serial, flag)
VYR_SL_SENDER(SobStateTransition, g_EventSobStateTransition, (std::uint32_t serial, std::uint32_t stateId), serial,
              stateId)
VYR_SL_SENDER(SobCooling, g_EventSobCooling, (std::uint32_t serial, std::int32_t start), serial, start)
VYR_SL_SENDER(SobEventTitleEffect, g_EventSobEventTitleEffect,
              (std::uint32_t serial, std::int32_t on, const char* bone, const char* effect), serial, on, bone, effect)
VYR_SL_SENDER(ActionMapQZBUse, g_EventActionMapQZBUse,
              (std::uint32_t owner, std::uint32_t target, std::uint32_t skill, float range, std::uint8_t slot), owner,
              target, skill, range, slot)
VYR_SL_SENDER(ActionMapSocialUse, g_EventActionMapSocialUse, (std::uint32_t tblidx), tblidx)
VYR_SL_SIGNAL(ActionMapDice, g_EventActionMapDice)
VYR_SL_SIGNAL(ActionFuncBasicAttack, g_EventActionFuncBasicAttack)
VYR_SL_SIGNAL(ActionFuncAssist, g_EventActionFuncAssist)
VYR_SL_SIGNAL(ActionFuncGetItem, g_EventActionFuncGetItem)
VYR_SL_SIGNAL(ActionFuncSitAndStand, g_EventActionFuncSitAndStand)
VYR_SL_SENDER(ActionMapItemUse, g_EventActionMapItemUse,
              (std::uint32_t owner, std::uint32_t target, std::uint8_t place, std::uint8_t pos, std::uint8_t castTime,
               std::uint32_t extra, std::uint8_t extraPlace, std::uint8_t extraPos),
              owner, target, place, pos, extra, extraPlace, extraPos, castTime)
VYR_SL_SENDER(SobAutoAttackMode, g_EventSobAttackMode, (std::uint32_t serial, std::int32_t on), serial, on)
VYR_SL_SENDER(SobSendAttackEnd, g_EventSobSendAttackEnd, (std::uint32_t serial), serial)
VYR_SL_SENDER(MobDie, g_EventMobDie, (std::uint32_t lastAttacker), lastAttacker)
VYR_SL_SENDER(SobGuardCrush, g_EventSobGuardCrush, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobTransformCandy, g_EventTransformCandy, (std::uint32_t serial, std::int32_t on), serial, on)
VYR_SL_SENDER(ActionMapAutoFollow, g_EventActionMapAutoFollow, (std::uint32_t target), target)
VYR_SL_SENDER(SobServerUpdateCondition, g_EventSobServerUpdateCondition,
              (std::uint32_t serial, std::uint64_t condition), serial, condition)
VYR_SL_SENDER(SobServerUpdateAspect, g_EventSobServerUpdateAspect, (std::uint32_t serial, const sASPECTSTATE& aspect),
              serial, aspect)
VYR_SL_SENDER(SobConvertClass, g_EventSobConvertClass, (std::uint32_t serial, std::uint8_t classId), serial, classId)
VYR_SL_SENDER(PartyUpdate, g_EventPartyUpdate,
              (std::int32_t kind, std::uint32_t serial, std::uint32_t value, std::int32_t second), kind, serial, value,
              second)
VYR_SL_SENDER(PartyCreate, g_EventPartyCreate, (const wchar_t* name), name)
// The avatar's party is gone: raised as the party's leaving, with no payload.
VYR_SL_SIGNAL(PartyDisband, g_EventPartyLeave)
// EP and maximum EP keep their low 16 bits.
VYR_SL_SENDER(PartyMemberAdd, g_EventPartyMemberAdd,
              (std::uint32_t serial, const wchar_t* name, std::uint8_t race, std::uint8_t classId, std::uint8_t level,
               std::int32_t lp, std::int32_t maxLp, std::uint32_t ep, std::uint32_t maxEp, std::uint32_t worldTblidx,
               std::uint32_t worldId, float x, float y, float z),
              serial, name, race, classId, level, lp, maxLp, static_cast<std::uint16_t>(ep),
              static_cast<std::uint16_t>(maxEp), worldTblidx, worldId, RwV3d{x, y, z})
VYR_SL_SENDER(PartyMemberDel, g_EventPartyMemberDel, (std::uint32_t serial), serial)
VYR_SL_SENDER(PartyLeaderChange, g_EventPartyLeaderChange, (std::uint32_t serial), serial)
VYR_SL_SENDER(PartyMemberLocation, g_EventPartyMemberLocation,
              (std::uint32_t serial, std::uint32_t worldId, std::uint32_t worldTblidx, const RwV3d& pos), serial,
              worldId, worldTblidx, pos)
VYR_SL_SENDER(BindEvent, g_EventBind, (std::uint8_t result, std::uint32_t value1, std::uint32_t value2), result, value1,
              value2)
VYR_SL_SIGNAL(BindNotify, g_EventBindNotify)
VYR_SL_SENDER(HelpHintEvent, g_EventHelpHint, (std::uint32_t hint), hint)
VYR_SL_SENDER(DojoEvent, g_EventDojo, (std::uint8_t kind, std::uint32_t param, void* data1, void* data2, void* data3),
              kind, param, data1, data2, data3)
VYR_SL_SENDER(DojoState, g_EventDojoState, (std::uint32_t dojo, std::uint8_t state, std::uint64_t time), dojo, state,
              time)
VYR_SL_SENDER(ScrambleDefaultInfo, g_EventScrambleDefaultInfo,
              (std::uint32_t dojo, std::uint32_t defGuild, std::uint32_t attGuild, const wchar_t* defName,
               const wchar_t* attName, const void* defEmblem, const void* attEmblem),
              dojo, defGuild, attGuild, defName, attName, defEmblem, attEmblem)
VYR_SL_SENDER(ScrambleDefaultInfoNotify, g_EventScrambleDefaultInfoNotify,
              (std::uint32_t dojo, std::uint32_t defGuild, std::uint32_t attGuild, const wchar_t* defName,
               const wchar_t* attName, const void* defEmblem, const void* attEmblem),
              dojo, defGuild, attGuild, defName, attName, defEmblem, attEmblem)
VYR_SL_SENDER(DojoEventNotify, g_EventDojoNotify,
              (std::uint8_t kind, std::uint32_t param, void* data1, void* data2, void* data3), kind, param, data1,
              data2, data3)
VYR_SL_SENDER(DojoStateNotify, g_EventDojoStateNotify, (std::uint32_t dojo, std::uint8_t state, std::uint64_t time),
              dojo, state, time)
VYR_SL_SENDER(RegisterQuestPosMark, g_EventRegisterQuestPosMark,
              (const sQuestMark_Key& key, eQMI_TARGET_TYPE type, std::uint32_t world, std::uint32_t target, float x,
               float y, float z, std::uint32_t text),
              key, type, world, target, x, y, z, text)
VYR_SL_SENDER(UnregisterQuestPosMark, g_EventUnregisterQuestPosMark, (const sQuestMark_Key& key), key)
// The mark over an NPC or object; the quest entry is borrowed, null for none.
VYR_SL_SENDER(QuestMark, g_EventQuestMark, (std::uint32_t serial, std::uint8_t mark, void* questInfo), serial, mark,
              questInfo)
VYR_SL_SIGNAL(TSBindStone, g_EventTSBindStone)
VYR_SL_SIGNAL(TSTeleport, g_EventTSTeleport)
VYR_SL_SIGNAL(TSParty, g_EventTSParty)
VYR_SL_SIGNAL(TSFreeBattle, g_EventTSFreeBattle)
VYR_SL_SIGNAL(TSPrivateShop, g_EventTSPrivateShop)
VYR_SL_SIGNAL(TSUseMail, g_EventTSUseMail)
VYR_SL_SENDER(EventPartySelectState, g_EventPartySelectState, (std::uint32_t serial, std::uint8_t state), serial, state)
VYR_SL_SENDER(EventPartySelectStateInit, g_EventPartySelectStateInit,
              (std::uint8_t state, std::uint32_t time, bool flag), state, time, static_cast<std::uint8_t>(flag ? 1 : 0))
VYR_SL_SIGNAL(SLUDEnterRes, g_EventUDEnterRes)
VYR_SL_SENDER(EventBattleDungeonStateUpdate, g_EventBattleDungeonStateUpdate,
              (std::uint8_t state, std::uint32_t a, std::uint32_t b, std::uint32_t c), state, {a, b, c})
VYR_SL_SIGNAL(EventBattleDungeonStageClear, g_EventBattleDungeonStageClear)
VYR_SL_SENDER(EventBattleDungeonLimitTime, g_EventBattleDungeonLimitTime, (std::uint32_t time, bool start), time,
              static_cast<std::uint8_t>(start ? 1 : 0))
VYR_SL_SIGNAL(EventBattleDungeonFail, g_EventBattleDungeonFail)
VYR_SL_SIGNAL(EventBattleDungeonRewardFinish, g_EventBattleDungeonRewardFinish)
// The avatar's target, or the avatar, changed its state: the target window reads it again.
VYR_SL_SIGNAL(AvatarTargetStateChange, g_EventAvatarTargetStateChange)
VYR_SL_SENDER(SobTargetChanged, g_EventSobTargetChanged, (std::uint32_t serial, std::uint32_t target), serial, target)
VYR_SL_SENDER(SobSocialAction, g_EventSobSocialAction, (std::uint32_t serial, std::uint32_t tblidx), serial, tblidx)
VYR_SL_SIGNAL(SobRevivalNotify, g_EventSobRevivalNotify)
VYR_SL_SIGNAL(NPCCommuExit, g_EventNPCCommuExit)
// The avatar is knocked down, and stands up again.
VYR_SL_SIGNAL(KnockDownNfy, g_EventKnockDownNfy)
VYR_SL_SIGNAL(KnockDownWakeUpNfy, g_EventKnockDownWakeUpNfy)
VYR_SL_SENDER(QuiboMixInfoUpdate, g_EventQuiboMixInfoUpdate, (std::uint8_t kind, std::uint32_t value), kind, value)
VYR_SL_SENDER(QuiboMixRecipeReg, g_EventQuiboMixRecipeRegNfy, (std::uint32_t recipe), recipe)
// The records are the notice's own, read while the message is handled.
VYR_SL_SENDER(QuiboMixItemRecipeInfo, g_EventQuiboMixItemRecipeInfo, (std::uint16_t count, const void* data), count,
              data)
VYR_SL_SENDER(QuiboMixItemMakeExp, g_EventQuiboMixItemMakeExpNfy,
              (std::uint32_t first, std::uint8_t second, std::uint32_t third), first, second, third)
// The trigger system's word that an item was mixed.
VYR_SL_SIGNAL(TSQuiboMix, g_EventTSQuiboMix)
VYR_SL_SENDER(TolvarProgressMessageNfy, g_EventTolvarProgressMessageNfy, (std::uint8_t code), code)
VYR_SL_SENDER(GambleAniStart, g_EventGambleAniStart, (std::uint32_t value), value)
VYR_SL_SENDER(GambleAniEnd, g_EventGambleAniEnd, (std::uint32_t serial), serial)
VYR_SL_SENDER(CameraObserver, g_EventCameraObserver, (EObserverCameraType kind, std::int32_t value), kind, value)
VYR_SL_SENDER(SobChangeAdult, g_EventSobChangeAdult, (std::uint32_t serial, std::int32_t adult), serial, adult)
VYR_SL_SENDER(EventSobCharTitleSelectNfy, g_EventCharTitleSelectNfy, (std::uint32_t title, std::uint32_t serial),
              serial, title)
VYR_SL_SIGNAL(CharRankPointResetNfy, g_EventCharRankPointResetNfy)
