// Every simulation message, one line each: the id global, its registered
// name, the payload-format name (null: none) and the payload's type (void:
// none, or data the sender points at). Registration, the id globals, their
// declarations and the payload check of Raise all come from this list.
// A `// feature: Name` line puts the lines below it in that feature: callers
// include the feature's QelSL<Name>EventId.h, which tools/includes/generate.py
// writes from here (run it after an edit; the generated_headers test fails
// until then), and only registration reads the whole list. A feature may
// come back further down; the list's order is the registration order.
// Included once per use with VYR_SL_EVENT defined, so it has no include guard.
// feature: System
VYR_SL_EVENT(g_EventSysMsg, "g_EventSysMsg", "SQelEventSysMsg", SQelEventSysMsg)
VYR_SL_EVENT(g_EventSysStringMsg, "g_EventSysSTringMsgStr", "SQelEventSysStringMsg", SQelEventSysStringMsg)
VYR_SL_EVENT(g_EventFormatSysMsg, "g_EventFormatSysMsgStr", "SQelEventFormatSysMsg", SQelEventFormatSysMsg)
VYR_SL_EVENT(g_EventNetSendError, "g_EventNetSendError", "SQelEventNetSendError", SQelEventNetSendError)
VYR_SL_EVENT(g_EventNotifySendPacket, "g_EventNotifySendPacket", "sQELPACKETHEADER", void)
VYR_SL_EVENT(g_EventNotifyReceivePacket, "g_EventNotifyReceivePacket", "sQELPACKETHEADER", void)
VYR_SL_EVENT(g_EventWorldChange, "g_EventWorldChangeStr", "SQelEventWorldChange", SQelEventWorldChange)
VYR_SL_EVENT(g_EventCreateWorld, "g_EventCreateWorld", "SQelEventCreateWorld", SQelEventCreateWorld)
VYR_SL_EVENT(g_EventCameraSmoothingMove, "g_EventCameraSmoothingMoveStr", "SQelEventCameraSmoothingMove",
             SQelEventCameraSmoothingMove)
// feature: Camera
VYR_SL_EVENT(g_EventCameraShake, "g_EventCameraShakeStr", "SQelEventCameraShake", SQelEventCameraShake)
VYR_SL_EVENT(g_EventCameraDash, "g_EventCameraDashStr", "SQelEventCameraDash", SQelEventCameraDash)
VYR_SL_EVENT(g_EventCameraNpc, "g_EventCameraNpcStr", "SQelEventCameraNpc", SQelEventCameraNpc)
VYR_SL_EVENT(g_EventCameraWGM, "g_EventCameraWGMStr", "SQelEventCameraWGM", SQelEventCameraWGM)
VYR_SL_EVENT(g_EventCameraFree, "g_EventCameraFree", "", void)
VYR_SL_EVENT(g_EventCameraTimeMachine, "g_EventCameraTimeMachine", "SQelEventCameraTimeMachine",
             SQelEventCameraTimeMachine)
VYR_SL_EVENT(g_EventCameraExplosion, "g_EventCameraExplosion", "SQelEventCameraExplosion", SQelEventCameraExplosion)
VYR_SL_EVENT(g_EventCameraTimeMachineArrive, "g_EventCameraTimeMachineArrive", "SQelEventCameraTimeMachineArrive",
             SQelEventCameraTimeMachineArrive)
// feature: System
VYR_SL_EVENT(g_EventCameraBus, "g_EventCameraBus", "", SQelEventCameraBus)
VYR_SL_EVENT(g_EventCameraControlDelete, "g_EventCameraControlDeleteStr", "SQelEventCameraControlDelete",
             SQelEventCameraControlDelete)
VYR_SL_EVENT(g_EventActionMapHalt, "g_EventActionMapHaltStr", "g_EventActionMapHalt", void)
// feature: Input
VYR_SL_EVENT(g_EventActionMapJump, "g_EventActionMapJumpStr", "g_EventActionMapJump", SQelEventActionMapJump)
VYR_SL_EVENT(g_EventActionMapAirJump, "g_EventActionMapAirJumpStr", "g_EventActionMapAirJump",
             SQelEventActionMapAirJump)
VYR_SL_EVENT(g_EventActionMapSitAndStand, "g_EventActionMapSitAndStandStr", "g_EventActionMapSitAndStand", void)
VYR_SL_EVENT(g_EventActionMapSkillUse, "g_EventActionMapSkillUseStr", "SQelEventActionMapSkillUse",
             SQelEventActionMapSkillUse)
// feature: Battle
VYR_SL_EVENT(g_EventActionMapQZBUse, "g_EventActionMapQZBUseStr", "SQelEventActionMapQZBUse", SQelEventActionMapQZBUse)
VYR_SL_EVENT(g_EventActionMapItemUse, "g_EventActionMapItemUseStr", "SQelEventActionMapItemUse",
             SQelEventActionMapItemUse)
VYR_SL_EVENT(g_EventActionMapSocialUse, "g_EventActionMapSocialUseStr", "SQelEventActionMapSocialUse",
             SQelEventActionMapSocialUse)
VYR_SL_EVENT(g_EventActionMapPrivateShopOpen, "g_EventActionMapPrivateShopOpenStr", "SQelEventActionMapPrivateShopOpen",
             void)
// feature: Input
VYR_SL_EVENT(g_EventActionMapCharging, "g_EventActionMapChargingStr", "SQelEventActionMapCharging",
             SQelEventActionMapCharging)
VYR_SL_EVENT(g_EventActionMapBlocking, "g_EventActionMapBlockingStr", "SQelEventActionMapBlocking",
             SQelEventActionMapBlocking)
// feature: System
VYR_SL_EVENT(g_EventActionMapAutoFollow, "g_EventActionMapAutoFollowStr", "SQelEventActionMapAutoFollow",
             SQelEventSobSerial)
VYR_SL_EVENT(g_EventActionMapDice, "g_EventActionMapDice", "", void)
VYR_SL_EVENT(g_EventSobShowNfy, "g_EventSobShowNfy", "SQelEventSobShowNfy", SQelEventSobShowNfy)
// feature: Input
VYR_SL_EVENT(g_EventTerrainClick, "g_EventTerrainClickStr", "SQelEventTerrainClick", SQelEventTerrainClick)
VYR_SL_EVENT(g_EventKeyboardMove, "g_EventKeyboardMoveStr", "SQelEventKeyboardMove", SQelEventKeyboardMove)
VYR_SL_EVENT(g_EventKeyboardMoveStop, "g_EventKeyboardMoveStopStr", "SQelEventKeyboardMoveStop", void)
VYR_SL_EVENT(g_EventKeyboardDashMove, "g_EventKeyboardDashMoveStr", "SQelEventKeyboardDashMove",
             SQelEventKeyboardDashMove)
VYR_SL_EVENT(g_EventMouseDashMove, "g_EventMouseDashMoveStr", "SQelEventMouseDashMove", SQelEventMouseDashMove)
VYR_SL_EVENT(g_EventAirDashMove, "g_EventAirDashMoveStr", "SQelEventAirDashMove", SQelEventAirDashMove)
VYR_SL_EVENT(g_EventAirAccelMove, "g_EventAirAccelMoveStr", "SQelEventAirAccelMove", SQelEventAirAccelMove)
VYR_SL_EVENT(g_EventInputChangeHeading, "g_EventInputChangeHeadingStr", "SQelEventInputChangeHeading",
             SQelEventInputChangeHeading)
VYR_SL_EVENT(g_EventSobTargetSelect, "g_EventSobTargetSelectStr", "SQelEventSobTargetSelect", SQelEventSobTargetSelect)
// feature: System
VYR_SL_EVENT(g_EventSobTargetSelectRelease, "g_EventSobTargetSelectReleaseStr", "SQelEventSobTargetSelectRelease",
             SQelEventSobSerial)
VYR_SL_EVENT(g_EventSobAttackMarkRelease, "g_EventSobAttackMarkReleaseStr", "SQelEventSobAttackMarkRelease",
             SQelEventSobSerial)
VYR_SL_EVENT(g_EventSobAttackSelect, "g_EventSobAttackSelectStr", "SQelEventSobAttackSelect", SQelEventSobAttackSelect)
VYR_SL_EVENT(g_EventSobGotFocus, "g_EventSobGotFocusStr", "SQelEventSobGotFocus", SQelEventSobSerial)
VYR_SL_EVENT(g_EventSobLostFocus, "g_EventSobLostFocusStr", "SQelEventSobLostFocus", SQelEventSobSerial)
VYR_SL_EVENT(g_EventSobCreate, "g_EventSobCreateStr", "SQelEventSobCreate", SQelEventSobCreate)
// feature: Delete
VYR_SL_EVENT(g_EventSobDelete, "g_EventSobDeleteStr", "SQelEventSobDelete", SQelEventSobDelete)
VYR_SL_EVENT(g_EventSobSummonPetSpawnSync, "g_EventSobSummonPetSpawnSyncStr", "SQelEventSobSummonPetSpawnSync",
             SQelEventSobSummonPetSpawnSync)
// feature: Battle
VYR_SL_EVENT(g_EventSobMove, "g_EventSobMoveStr", "SQelEventSobMove", SQelEventSobMove)
VYR_SL_EVENT(g_EventSobSecondDestMove, "g_EventSobSecondDestMove", "SQelEventSobSecondDestMove",
             SQelEventSobSecondDestMove)
VYR_SL_EVENT(g_EventSobSplineMove, "g_EventSobSplineMoveStr", "SQelEventSobSplineMove", SQelEventSobSplineMove)
VYR_SL_EVENT(g_EventSobDash, "g_EventSobDashStr", "SQelEventSobDash", SQelEventSobDash)
VYR_SL_EVENT(g_EventSobMoveStop, "g_EventSobMoveStopStr", "SQelEventSobMoveStop", SQelEventSobMoveStop)
VYR_SL_EVENT(g_EventSobDirectionFloat, "g_EventSobDirectionFloatStr", "SQelEventSobDirectionFloat",
             SQelEventSobDirectionFloat)
VYR_SL_EVENT(g_EventSobFollowMove, "g_EventSobFollowMoveStr", "SQelEventSobFollowMove", SQelEventSobFollowMove)
VYR_SL_EVENT(g_EventSobStanding, "g_EventSobStandingStr", "SQelEventSobStanding", SQelEventSobStanding)
VYR_SL_EVENT(g_EventSobFightingMode, "g_EventSobFightingModeStr", "SQelEventSobFightingMode", SQelEventSobFightingMode)
VYR_SL_EVENT(g_EventSobAttack, "g_EventSobAttackStr", "SQelEventSobAttack", SQelEventSobAttack)
VYR_SL_EVENT(g_EventSobSpecialAttack, "g_EventSobSpecialAttackStr", "SQelEventSobSpecialAttack",
             SQelEventSobSpecialAttack)
VYR_SL_EVENT(g_EventSobBattleNotification, "g_EventSobBattleNotificationStr", "", SQelEventSobBattleNotification)
VYR_SL_EVENT(g_EventSobAttacked, "g_EventSobAttackedStr", "SQelEventSobAttacked", SQelEventSobAttacked)
VYR_SL_EVENT(g_EventSobHit, "g_EventSobHitStr", "SQelEventSobHit", SQelEventSobHit)
VYR_SL_EVENT(g_EventSobAttackMode, "g_EventSobAttackModeStr", "SQelEventSobAttackMode", SQelEventSobAttackMode)
VYR_SL_EVENT(g_EventSobJump, "g_EventSobJumpStr", "SQelEventSobJump", SQelEventSobJump)
VYR_SL_EVENT(g_EventSobJumpDirection, "g_EventSobJumpDirectionStr", "SQelEventSobJumpDirection",
             SQelEventSobJumpDirection)
VYR_SL_EVENT(g_EventSobJumpEnd, "g_EventSobJumpEndStr", "SQelEventSobJumpEnd", SQelEventSobJumpEnd)
VYR_SL_EVENT(g_EventSobSit, "g_EventSobSitStr", "SQelEventSobSit", SQelEventSobSit)
VYR_SL_EVENT(g_EventSobItemAdd, "g_EventSobItemAddStr", "SQelEventSobItemAdd", void)
// feature: Item
VYR_SL_EVENT(g_EventSobItemDelete, "g_EventSobItemDelete", "SQelEventSobItemDelete", SQelEventSobItemDelete)
VYR_SL_EVENT(g_EventSobItemMove, "g_EventSobItemMoveStr", "SQelEventSobItemMove", SQelEventSobItemMove)
VYR_SL_EVENT(g_EventSobItemUpdate, "g_EventSobItemUpdate", "SQelEventSobItemUpdate", void)
VYR_SL_EVENT(g_EventSobItemStackMove, "g_EventSobItemStackMove", "SQelEventSobItemStackMove", SQelEventSobItemStackMove)
VYR_SL_EVENT(g_EventSobItemDurUpdate, "g_EventSobItemDurUpdate", " ", SQelEventSobItemDurUpdate)
VYR_SL_EVENT(g_EventSobEquipChange, "g_EventSobEquipChange", "SQelEventSobEquipChange", SQelEventSobEquipChange)
VYR_SL_EVENT(g_EventSobEquipItemDurDown, "g_EventSobEquipItemDurDown", " ", void)
VYR_SL_EVENT(g_EventSobItemUseAction, "g_EventSobItemUseAction", "SQelEventSobItemUseAction", SQelEventSobItemUseAction)
VYR_SL_EVENT(g_EventSobItemUpgrade, "g_EventSobItemUpgrade", "SQelEventSobItemUpgrade", SQelEventSobItemUpgrade)
VYR_SL_EVENT(g_EventSobItemChangeOptionSet, "g_EventSobItemChangeOptionSet", "SQelEventSobItemChangeOptionSet",
             SQelEventSobItemChangeOptionSet)
VYR_SL_EVENT(g_EventSobItemChangeBattleAttribute, "g_EventSobItemChangeBattleAttribute",
             "SQelEventSobItemChangeBattleAttribute", SQelEventSobItemChangeBattleAttribute)
VYR_SL_EVENT(g_EventSobEquippedItemUpgradeAll, "g_EventSobEquippedItemUpgradeAllstr",
             "SQelEventSobEquippedItemUpgradeAll", SQelEventSobEquippedItemUpgradeAll)
VYR_SL_EVENT(g_EventSobItemCancel, "g_EventSobItemCancelStr", "SQelEventSobItemCancel", SQelEventSobItemCancel)
VYR_SL_EVENT(g_EventSobItemUseResFailed, "g_EventSobItemUseResFailed", "SQelEventSob", SQelEventSobItemCancel)
// feature: Input
VYR_SL_EVENT(g_EventSobItemCasting, "g_EventSobItemCastingStr", "SQelEventSobItemCasting", SQelEventSobItemCasting)
VYR_SL_EVENT(g_EventSobCheckItemInOut, "g_EventSobCheckInOutItem", " ", void)
// feature: Item
VYR_SL_EVENT(g_EventSobItemRestrictionUpdate, "g_EventSobItemRestrictionUpdate", "SQelEventSobItemRestrictionUpdate",
             SQelEventSobItemRestrictionUpdate)
VYR_SL_EVENT(g_EventItemSocketInsertBead, "g_EventItemSocketInsertBead", "SQelEventItemSocketInsertBead",
             SQelEventItemSocketInsertBead)
VYR_SL_EVENT(g_EventItemSocketDestroyBead, "g_EventItemSocketDestroyBead", "SQelEventItemSocketDestroyBead",
             SQelEventItemSocketDestroyBead)
// feature: Battle
VYR_SL_EVENT(g_EventPartySelectStateInit, "g_EventPartySelectStateInit", "SQelEventPartySelectStateInit",
             SQelEventPartySelectStateInit)
VYR_SL_EVENT(g_EventPartySelectState, "g_EventPartySelectState", "SQelEventPartySelectState", SQelEventPartySelectState)
VYR_SL_EVENT(g_EventBattleDungeonStateUpdate, "g_EventBattleDungeonStateUpdate", "SQelEventBattleDungeonStateUpdate",
             SQelEventBattleDungeonStateUpdate)
VYR_SL_EVENT(g_EventBattleDungeonStageClear, "g_EventBattleDungeonStageClear", "", void)
VYR_SL_EVENT(g_EventBattleDungeonLimitTime, "g_EventBattleDungeonLimitTime", "SQelEventBattleDungeonLimitTime",
             SQelEventBattleDungeonLimitTime)
VYR_SL_EVENT(g_EventBattleDungeonFail, "g_EventBattleDungeonFail", "", void)
VYR_SL_EVENT(g_EventBattleDungeonRewardFinish, "g_EventBattleDungeonRewardFinish", "", void)
// feature: Item
VYR_SL_EVENT(g_EventSobDeleteQuickSlotIcon, "g_EventSobDeleteQuickSlotIcon", "SQelEventSobDeleteQuickSlotIcon",
             SQelEventSobDeleteQuickSlotIcon)
VYR_SL_EVENT(g_EventSobWarehouseUpdate, "g_EventSobWarehouseUpdate", "SQelEventSobWarehouseUpdate",
             SQelEventSobWarehouseUpdate)
VYR_SL_EVENT(g_EventSobWarehouseItemCreate, "g_EventSobWarehouseItemCreate", "SQelEventSobWarehouseItemCreate",
             SQelEventSobWarehouseItemCreate)
VYR_SL_EVENT(g_EventSobWarehouseItemAdd, "g_EventSobWarehouseItemAdd", "SQelEventSobWarehouseItemAdd", void)
VYR_SL_EVENT(g_EventSobWarehouseItemDelete, "g_EventSobWarehouseItemDelete", "SQelEventSobWarehouseItemDelete",
             SQelEventSobWarehouseItemDelete)
VYR_SL_EVENT(g_EventSobWarehouseItemMove, "g_EventSobWarehouseItemMove", "SQelEventSobWarehouseItemMove",
             SQelEventSobWarehouseItemMove)
VYR_SL_EVENT(g_EventSobWarehouseItemStackMove, "g_EventSobWarehouseItemStackMove", "SQelEventSobWarehouseItemStackMove",
             SQelEventSobWarehouseItemStackMove)
VYR_SL_EVENT(g_EventSobQuestItemAdd, "g_EventSobQuestItemAddStr", "SQelEventSobQuestItemAdd", SQelEventSobQuestItemAdd)
VYR_SL_EVENT(g_EventSobQuestItemDelete, "g_EventSobQuestItemDeleteStr", "SQelEventSobQuestItemDelete",
             SQelEventSobQuestItemDelete)
VYR_SL_EVENT(g_EventSobQuestItemMove, "g_EventSobQuestItemMoveStr", "SQelEventSobQuestItemMove",
             SQelEventSobQuestItemMove)
VYR_SL_EVENT(g_EventSobQuestItemUpdate, "g_EventSobQuestItemUpdateStr", "SQelEventSobQuestItemUpdate",
             SQelEventSobQuestItemUpdate)
VYR_SL_EVENT(g_EventSobPrivateShop, "g_EventSobPrivateShopStr", "SQelEventSobPrivateShop", SQelEventSobPrivateShop)
VYR_SL_EVENT(g_EventSobConvertClass, "g_EventSobConvertClassStr", "SQelEventSobConvertClass", SQelEventSobConvertClass)
// feature: Direction
VYR_SL_EVENT(g_EventSobDirectPlay, "g_EventSobDirectPlayStr", "SQelEventSobDirectPlay", SQelEventSobDirectPlay)
VYR_SL_EVENT(g_EventSobAnimPlay, "g_EventSobAnimPlayStr", "SQelEventSobAnimPlay", SQelEventSobAnimPlay)
VYR_SL_EVENT(g_EventSobProxyGUIUpdate, "g_EventSobProxyGUIUpdateStr", "SQelEventSobProxyGUIUpdate",
             SQelEventSobProxyGUIUpdate)
VYR_SL_EVENT(g_EventSobCooling, "g_EventSobCoolingStr", "SQelEventSobCooling", SQelEventSobCooling)
// feature: Skill
VYR_SL_EVENT(g_EventSobSkillCancel, "g_EventSobSkillCancelStr", "SQelEventSobSkillCancel", SQelEventSobSkillCancel)
VYR_SL_EVENT(g_EventSobSkillAffectingCancel, "g_EventSobSkillAffectingCancelStr", "SQelEventSobSkillAffectingCancel",
             SQelEventSobSkillAffectingCancel)
VYR_SL_EVENT(g_EventSobSkillCasting, "g_EventSobSkillCastingStr", "SQelEventSobSkillCasting", SQelEventSobSkillCasting)
VYR_SL_EVENT(g_EventSobSkillAction, "g_EventSobSkillActionStr", "SQelEventSobSkillAction", SQelEventSobSkillAction)
VYR_SL_EVENT(g_EventSobSkillActioned, "g_EventSobSkillActioned", "SQelEventSobSkillActioned", SQelEventSobSkillActioned)
VYR_SL_EVENT(g_EventSobSkillAdd, "g_EventSobSkillAddStr", "SQelEventSobSkillAdd", void)
VYR_SL_EVENT(g_EventSobSkillUpgrade, "g_EventSobSkillupgradeStr", "SQelEventSobSkillUpgrade", void)
VYR_SL_EVENT(g_EventSobQZBSkillAdd, "g_EventSobQZBSkillAdd", "SQelEventSobQZBSkillAdd", void)
VYR_SL_EVENT(g_EventSobQZBSkillAction, "g_EventSobQZBSkillAction", "SQelEventSobQZBSkillAction",
             SQelEventSobQZBSkillAction)
VYR_SL_EVENT(g_EventSobSocialAction, "g_EventSobSocialAction", "SQelEventSobSocialAction", SQelEventSobSocialAction)
VYR_SL_EVENT(g_EventSobSocialActionCooling, "g_EventSobSocialActionCooling", "SQelEventSobSocialActionCooling",
             SQelEventSobSocialActionCooling)
VYR_SL_EVENT(g_EventSkillInit, "g_EventSkillInit", "", void)
VYR_SL_EVENT(g_EventSetSkillPassiveEffect, "g_EventSetSiillPassiveEffec", "SQelEventSetSkillPassiveEffect",
             SQelEventSetSkillPassiveEffect)
// feature: System
VYR_SL_EVENT(g_EventSkillInfoText, "g_EventSkillInfoText", "SQelEventSobSkillInfoText", SQelEventSobSkillInfoText)
VYR_SL_EVENT(g_EventSobBuffAdd, "g_EventSobBuffAddStr", "SQelEventSobBuffAdd", void)
// feature: Skill
VYR_SL_EVENT(g_EventSobBuffDrop, "g_EventSobBuffDropStr", "SQelEventSobBuffDrop", SQelEventSobBuffDrop)
VYR_SL_EVENT(g_EventSobBuffRefreshAll, "g_EventSobBuffRefreshAllStr", "SQelEventSobBuffRefreshAll",
             SQelEventSobBuffRefreshAll)
VYR_SL_EVENT(g_EventSobBuffActivate, "g_EventSobBuffActivateStr", "SQelEventSobBuffActivate", SQelEventSobBuffActivate)
VYR_SL_EVENT(g_EventSobFakeBuffAdd, "g_EventSobFakeBuffAddStr", "SQelEventSobFakeBuffAdd", void)
VYR_SL_EVENT(g_EventSobFakeBuffDrop, "g_EventSobFakeBuffDropStr", "SQelEventSobFakeBuffDrop", SQelEventSobBuffDrop)
VYR_SL_EVENT(g_EventSobFakeBuffRefreshAll, "g_EventSobFakeBuffRefreshAllStr", "SQelEventSobFakeBuffRefresh",
             SQelEventSobBuffRefreshAll)
VYR_SL_EVENT(g_EventSobFakeBuffActivate, "g_EventSobFakeBuffActivateStr", "SQelEventSobBuffActivate",
             SQelEventSobBuffActivate)
VYR_SL_EVENT(g_EventSobBuffAutoRecover, "g_EventSobBuffAutoRecoverStr", "SQelEventSobBuffAutoRecover",
             SQelEventSobBuffAutoRecover)
// feature: Battle
VYR_SL_EVENT(g_EventSobStateTransition, "g_EventSobStateTransitionStr", "SQelEventSobStateTransition",
             SQelEventSobStateTransition)
VYR_SL_EVENT(g_EventSobServerUpdateState, "g_EventSobServerUpdateStateStr", "SQelEventSobServerUpdateState",
             SQelEventSobServerUpdateState)
VYR_SL_EVENT(g_EventSobServerUpdateCondition, "g_EventSobServerUpdateConditionStr", "SQelEventSobServerUpdateCondition",
             SQelEventSobServerUpdateCondition)
VYR_SL_EVENT(g_EventSobServerUpdateAspect, "g_EventSobServerUpdateAspect", "SQelEventSobServerUpdateAspect",
             SQelEventSobServerUpdateAspect)
VYR_SL_EVENT(g_EventSobFainting, "g_EventSobFaintingStr", "SQelEventSobFainting", SQelEventSobFainting)
VYR_SL_EVENT(g_EventSobInfoUpdate, "g_EventSobInfoUpdateStr", "SQelEventSobInfoUpdate", SQelEventSobInfoUpdate)
VYR_SL_EVENT(g_EventPartyUpdate, "g_EventPartyUpdate", "SQelEventPartyUpdate", SQelEventPartyUpdate)
VYR_SL_EVENT(g_EventPartyCreate, "g_EventPartyCreate", "SQelEventPartyCreate", SQelEventPartyCreate)
VYR_SL_EVENT(g_EventPartyLeave, "g_EventPartyLeave", "SQelEventPartyLeave", void)
VYR_SL_EVENT(g_EventPartyMemberAdd, "g_EventPartyMemberAdd", "SQelEventPartyMemberAdd", SQelEventPartyMemberAdd)
VYR_SL_EVENT(g_EventPartyMemberDel, "g_EventPartyMemberDel", "SQelEventPartyMemberDel", SQelEventPartyMemberDel)
VYR_SL_EVENT(g_EventPartyLeaderChange, "g_EventPartyLeaderChange", "SQelEventPartyLeaderChange",
             SQelEventPartyLeaderChange)
VYR_SL_EVENT(g_EventPartyUpdateValue, "g_EventPartyUpdateValue", "SQelEventPartyUpdateValue", SQelEventPartyUpdateValue)
VYR_SL_EVENT(g_EventPartyMemberLocation, "g_EventPartyMemberLocation", "SQelEventPartyMemberLocation",
             SQelEventPartyMemberLocation)
// feature: System
VYR_SL_EVENT(g_EventSobNpcCommunity, "g_EventSobNpcCommunityStr", "SQelEventSobNpcCommunity", SQelEventSobNpcCommunity)
VYR_SL_EVENT(g_EventSobTriggerObjCommunity, "g_EventSobTriggerObjCommunityStr", "SQelEventSobTriggerObjCommunity",
             SQelEventSobTriggerObjCommunity)
VYR_SL_EVENT(g_EventSobPrivateShopCommunity, "g_EventSobPrivateShopCommunityStr", "SQelEventSobPrivateShopCommunity",
             SQelEventSobPrivateShopCommunity)
VYR_SL_EVENT(g_EventSobDynamicObjCommunity, "g_EventSobDynamicObjCommunity", "SQelEventSobDynamicObjCommunity",
             SQelEventSobDynamicObjCommunity)
VYR_SL_EVENT(g_EventSobTargetInfoUpdate, "g_EventSobTargetInfoUpdateStr", "SQelEventSobTargetChanged",
             SQelEventSobTargetChanged)
VYR_SL_EVENT(g_EventSobTargetChanged, "g_EventSobTargetChangedStr", "SQelEventSobTargetInfoUpdate",
             SQelEventSobTargetInfoUpdate)
VYR_SL_EVENT(g_EventSobPickWorldItem, "g_EventSobPickWorldItemStr", "SQelEventSobPickWorldItem",
             SQelEventSobPickWorldItem)
// feature: Skill
VYR_SL_EVENT(g_EventSobCastingDirect, "g_EventSobCastingDirectStr", "SQelEventSobCastingDirect",
             SQelEventSobCastingDirect)
VYR_SL_EVENT(g_EventSobRevivalNotify, "g_EventSobRevivalNotifyStr", "SQelEventSobRevivalNotify", void)
// feature: Community
VYR_SL_EVENT(g_EventSLGuild, "g_EventSLGuild", "SQelEventSLGuild", SQelEventSLGuild)
VYR_SL_EVENT(g_EventNotifyGuild, "g_EventNotifyGuild", "SQelEventNotifyGuild", SQelEventNotifyGuild)
VYR_SL_EVENT(g_EventChangeGuildName, "g_EventChangeGuildName", "SQelEventChangeGuildName", SQelEventChangeGuildName)
VYR_SL_EVENT(g_EventChangeGuildEmblem, "g_EventChangeGuildEmblem", "SQelEventChangeGuildEmblem",
             SQelEventChangeGuildEmblem)
// feature: Item
VYR_SL_EVENT(g_EventGuildWarehouse, "g_EventGuildWarehouse", "SQelEventGuildWarehouse", SQelEventGuildWarehouse)
VYR_SL_EVENT(g_EventGuildWarehouseNotify, "g_EventGuildWarehouseNotify", "SQelEventGuildWarehouseNotify",
             SQelEventGuildWarehouseNotify)
VYR_SL_EVENT(g_EventGuildWarehouseItemInfo, "g_EventGuildWarehouseItemInfo", "SQelEventGuildWarehouseItemInfo",
             SQelEventGuildWarehouseItemInfo)
VYR_SL_EVENT(g_EventGuildWarehouseItemMove, "g_EventGuildWarehouseItemMove", "SQelEventGuildWarehouseItemMove",
             SQelEventGuildWarehouseItemMove)
VYR_SL_EVENT(g_EventGuildWarehouseItemStackMove, "g_EventGuildWarehouseItemStackMove",
             "SQelEventGuildWarehouseItemStackMove", SQelEventGuildWarehouseItemStackMove)
// feature: Content
VYR_SL_EVENT(g_EventDojo, "g_EventDojo", "SQelEventDojo", SQelEventDojo)
VYR_SL_EVENT(g_EventDojoNotify, "g_EventDojoNotify", "SQelEventDojoNotify", SQelEventDojoNotify)
VYR_SL_EVENT(g_EventDojoState, "g_EventDojoState", "SQelEventDojoMessage", SQelEventDojoMessage)
VYR_SL_EVENT(g_EventDojoStateNotify, "g_EventDojoStateNotify", "SQelEventDojoMessageNotify", SQelEventDojoMessageNotify)
VYR_SL_EVENT(g_EventScrambleDefaultInfo, "g_EventScrambleDefaultInfo", "SQelEventScrambleDefaultInfo",
             SQelEventScrambleDefaultInfo)
VYR_SL_EVENT(g_EventScrambleDefaultInfoNotify, "g_EventScrambleDefaultInfoNotify", "SQelEventScrambleDefaultInfoNotify",
             SQelEventScrambleDefaultInfo)
VYR_SL_EVENT(g_EventQZBRPStock, "g_EventQZBRPStock", "SQelEventQZBRPStock", void)
VYR_SL_EVENT(g_EventQZBRPResult, "g_EventQZBRPResult", "SQelEventQZBRPResult", void)
// feature: Battle
VYR_SL_EVENT(g_EventHelpHint, "g_EventHelpHint", "SQelEventHelpHint", SQelEventHelpHint)
VYR_SL_EVENT(g_EventBind, "g_EventBind", "SQelEventBind", SQelEventBind)
VYR_SL_EVENT(g_EventBindNotify, "g_EventBindNotify", "SQelEventBindNotify", void)
// feature: Delete
VYR_SL_EVENT(g_EventSobGetState, "g_EventSobGetStateStr", "SQelEventSobGetState", SQelEventSobGetState)
VYR_SL_EVENT(g_EventSobGetFightingMode, "g_EventSobGetFightingModeStr", "SQelEventSobGetFightingMode",
             SQelEventSobGetFightingMode)
VYR_SL_EVENT(g_EventSobGetAirMode, "g_EventSobGetAirModeStr", "SQelEventSobGetAirMode", SQelEventSobGetAirMode)
// feature: Quest
VYR_SL_EVENT(g_EventRegisterQuestPosMark, "g_EventRegisterQuestPosMarkStr", "SQelEventRegisterQuestPosMark",
             SQelEventRegisterQuestPosMark)
VYR_SL_EVENT(g_EventUnregisterQuestPosMark, "g_EventUnregisterQuestPosMarkStr", "SQelEventUnregisterQuestPosMark",
             SQelEventUnregisterQuestPosMark)
VYR_SL_EVENT(g_EventRegQuest_Nfy, "g_EventRegQuest_Nfy", "SQelEventRegQuest_Nfy", SQelEventRegQuest_Nfy)
VYR_SL_EVENT(g_EventUnregQuest_Nfy, "g_EventUnregQuest_Nfy", "SQelEventUnregQuest_Nfy", SQelEventUnregQuest_Nfy)
VYR_SL_EVENT(g_EventShowQuestWindow, "g_EventShowQuestWindow", "SQelEventShowQuestWindow", void)
VYR_SL_EVENT(g_EventShowQuestWindow_Nfy, "g_EventShowQuestWindow_Nfy", "SQelEventShowQuestWindow_Nfy",
             SQelEventShowQuestWindow_Nfy)
VYR_SL_EVENT(g_EventUpdateQuestState_Nfy, "g_EventUpdateQuestState_Nfy", "SQelEventUpdateQuestState_Nfy",
             SQelEventUpdateQuestState_Nfy)
VYR_SL_EVENT(g_EventUpdateQuestProgressInfo_Nfy, "g_EventUpdateQuestProgressInfo_Nfy",
             "SQelEventUpdateQuestProgressInfo_Nfy", SQelEventUpdateQuestProgressInfo_Nfy)
VYR_SL_EVENT(g_EventGiveUpQuest, "g_EventGiveUpQuest", "SQelEventGiveUpQuest", SQelEventGiveUpQuest)
VYR_SL_EVENT(g_EventHideIndicator, "g_EventHideIndicator", "SQelEventHideIndicator", void)
VYR_SL_EVENT(g_EventShowIndicator, "g_EventShowIndicator", "SQelEventShowIndicator", SQelEventShowIndicator)
VYR_SL_EVENT(g_EventShowIndicator_Nfy, "g_EventShowIndicator_Nfy", "SQelEventShowIndicator_Nfy",
             SQelEventShowIndicator_Nfy)
VYR_SL_EVENT(g_EventDoQuest, "g_EventDoQuest", "SQelEventDoQuest", SQelEventDoQuest)
VYR_SL_EVENT(g_EventQuestProposalDialog_Req, "g_EventQuestProposalDialog_Req", "SQelEventQuestProposalDialog_Req",
             SQelEventQuestProposalDialog_Req)
VYR_SL_EVENT(g_EventQuestProposalDialog_Res, "g_EventQuestProposalDialog_Res", "SQelEventQuestProposalDialog_Res",
             SQelEventQuestProposalDialog_Res)
VYR_SL_EVENT(g_EventQuestUserSelectDialog_Req, "g_EventQuestUserSelectDialog_Req", "SQelEventQuestUserSelectDialog_Req",
             SQelEventQuestUserSelectDialog_Req)
VYR_SL_EVENT(g_EventQuestUserSelectDialog_Res, "g_EventQuestUserSelectDialog_Res", "SQelEventQuestUserSelectDialog_Res",
             SQelEventQuestUserSelectDialog_Res)
VYR_SL_EVENT(g_EventQuestRewardDialog_Req, "g_EventQuestRewardDialog_Req", "SQelEventQuestRewardDialog_Req",
             SQelEventQuestRewardDialog_Req)
VYR_SL_EVENT(g_EventQuestRewardDialog_Res, "g_EventQuestRewardDialog_Res", "SQelEventQuestRewardDialog_Res",
             SQelEventQuestRewardDialog_Res)
VYR_SL_EVENT(g_EventQuestNarrationDialog_Req, "g_EventQuestNarrationDialog_Req", "SQelEventQuestNarrationDialog_Req",
             SQelEventQuestNarrationDialog_Req)
VYR_SL_EVENT(g_EventQuestNarrationDialog_Res, "g_EventQuestNarrationDialog_Res", "SQelEventQuestNarrationDialog_Res",
             SQelEventQuestNarrationDialog_Res)
VYR_SL_EVENT(g_EventQuestNPCDialog_Req, "g_EventQuestNPCDialog_Req", "SQelEventQuestNPCDialog_Req",
             SQelEventQuestNPCDialog_Req)
VYR_SL_EVENT(g_EventQuestNPCDialog_Res, "g_EventQuestNPCDialog_Res", "SQelEventQuestNPCDialog_Res", void)
VYR_SL_EVENT(g_EventQuestShare_Nfy, "g_EventQuestShare_Nfy", "SQelEventQuestShare_Nfy", void)
VYR_SL_EVENT(g_EventQuestAcceptProposal_Nfy, "g_EventQuestAcceptProposal_Nfy", "SQelEventQuestAcceptProposal_Nfy", void)
VYR_SL_EVENT(g_EventQuestAcceptReward_Nfy, "g_EventQuestAcceptReward_Nfy", "SQelEventQuestAcceptReward_Nfy",
             SQelEventQuestAcceptReward_Nfy)
VYR_SL_EVENT(g_EventQuestAcceptGiveUp_Nfy, "g_EventQuestAcceptGiveUp_Nfy", "SQelEventQuestAcceptGiveUp_Nfy",
             SQelEventQuestAcceptGiveUp_Nfy)
VYR_SL_EVENT(g_EventQuestObjDialog_Req, "g_EventQuestObjDialog_Req", "SQelEventQuestObjDialog_Req",
             SQelEventQuestObjDialog_Req)
VYR_SL_EVENT(g_EventQuestObjDialog_Res, "g_EventQuestObjDialog_Res", "SQelEventQuestObjDialog_Res", void)
VYR_SL_EVENT(g_EventShowTutorialNfy, "g_EventShowTutorialNfy", "SQelEventTutorialNfy", SQelEventTutorialNfy)
VYR_SL_EVENT(g_EventTSRemovingVURQuest_Nfy, "g_EventTSRemovingVURQuest_Nfy", "SQelEventTSRemovingVURQuest_Nfy",
             SQelEventTSRemovingVURQuest_Nfy)
VYR_SL_EVENT(g_EventQuestNarrationUserSelectDialog_Req, "g_EventQuestNarrationUserSelectDialog_Req",
             "SQelEventQuestNarrationUserSelectDialog_Req", SQelEventQuestNarrationUserSelectDialog_Req)
VYR_SL_EVENT(g_EventQuestNarrationUserSelectDialog_Res, "g_EventQuestNarrationUserSelectDialog_Res",
             "SQelEventQuestNarrationUserSelectDialog_Res", SQelEventQuestNarrationUserSelectDialog_Res)
VYR_SL_EVENT(g_EventTSFinished, "g_EventTSFinished", "SQelEventTSFinished", SQelEventTSFinished)
VYR_SL_EVENT(g_EventTSSkipContainer, "g_EventTSSkipContainer", "SQelEventTSSkipContainer", SQelEventTSSkipContainer)
VYR_SL_EVENT(g_EventCharReady, "g_EventCharReady", "", void)
VYR_SL_EVENT(g_EventTSPCDialog_Nfy, "g_EventTSPCDialog_Nfy", "SQelEventTSPCDialog_Nfy", SQelEventTSPCDialog_Nfy)
VYR_SL_EVENT(g_EventTSTrevikTeleport_Req, "g_EventTSTrevikTeleport_Req", "SQelEventTSTrevikTeleport_Req", void)
VYR_SL_EVENT(g_EventTSTrevikTeleport_Res, "g_EventTSTrevikTeleport_Res", "SQelEventTSTrevikTeleport_Res",
             SQelEventTSTrevikTeleport_Res)
// feature: Item
VYR_SL_EVENT(g_EventTSItemUse, "g_EventTSItemUse", "SQelEventTSItemUse", SQelEventTSItemUse)
VYR_SL_EVENT(g_EventTSItemGet, "g_EventTSItemGet", "SQelEventTSItemGet", SQelEventTSItemGet)
VYR_SL_EVENT(g_EventTSItemEquip, "g_EventTSItemEquip", "SQelEventTSItemEquip", SQelEventTSItemEquip)
VYR_SL_EVENT(g_EventTSScoutUse, "g_EventTSScoutUse", "SQelEventTSScoutUse", SQelEventTSScoutUse)
VYR_SL_EVENT(g_EventTSSkillUse, "g_EventTSSkillUse", "SQelEventTSSkillUse", SQelEventTSSkillUse)
VYR_SL_EVENT(g_EventTSRankBattle, "g_EventTSRankBattle", "SQelEventTSRankBattle", SQelEventTSRankBattle)
// feature: Battle
VYR_SL_EVENT(g_EventTSColTriggerObject, "g_EventTSColTriggerObject", "SQelEventTSColTriggerObject",
             SQelEventTSColTriggerObject)
VYR_SL_EVENT(g_EventTSBindStone, "g_EventTSBindStone", "SQelEventTSBindStone", void)
VYR_SL_EVENT(g_EventTSItemUpgrade, "g_EventTSItemUpgrade", "SQelEventTSItemUpgrade", void)
VYR_SL_EVENT(g_EventTSTeleport, "g_EventTSTeleport", "SQelEventTSTeleport", void)
VYR_SL_EVENT(g_EventTSSlotMachine, "g_EventTSSlotMachine", "SQelEventTSSlotMachine", void)
VYR_SL_EVENT(g_EventTSQuiboMix, "g_EventTSQuiboMix", "SQelEventTSQuiboMix", void)
VYR_SL_EVENT(g_EventTSPrivateShop, "g_EventTSPrivateShop", "SQelEventTSPrivateShop", void)
VYR_SL_EVENT(g_EventTSFreeBattle, "g_EventTSFreeBattle", "SQelEventTSFreeBattle", void)
VYR_SL_EVENT(g_EventTSItemIdentity, "g_EventTSItemIdentity", "SQelEventTSItemIdentity", void)
VYR_SL_EVENT(g_EventTSUseMail, "g_EventTSUseMail", "SQelEventTSUseMail", void)
VYR_SL_EVENT(g_EventTSParty, "g_EventTSParty", "SQelEventTSParty", void)
VYR_SL_EVENT(g_EventQuestDirectForward, "g_EventQuestDirectForward", "SQelEventQuestDirectForward", void)
VYR_SL_EVENT(g_EventQuestDirectEcho, "g_EventQuestDirectEcho", "SQelEventQuestDirectEcho", void)
VYR_SL_EVENT(g_EventQuestMark, "g_EventQuestMark", "SQelEventQuestMark", SQelEventQuestMark)
VYR_SL_EVENT(g_EventTObjectUpdateState, "g_EventTObjectUpdateState", "SQelEventTObjectUpdateState",
             SQelEventTObjectUpdateState)
// feature: Content
VYR_SL_EVENT(g_EventPrivateShopState, "g_EventPrivateShopState", "SQelEventPrivateShopState", SQelEventPrivateShopState)
VYR_SL_EVENT(g_EventPrivateShopStateVisitor, "g_EventPrivateShopStateVisitor", "SQelEventPrivateShopStateVisitor",
             SQelEventPrivateShopStateVisitor)
VYR_SL_EVENT(g_EventPrivateShopItem, "g_EventPrivateShopItem", "SQelEventPrivateShopItem", SQelEventPrivateShopItem)
VYR_SL_EVENT(g_EventPrivateShopItemDataInfo, "g_EventPrivateShopItemDataInfo", "SQelEventPrivateShopItemDataInfo",
             SQelEventPrivateShopItemDataInfo)
VYR_SL_EVENT(g_EventPrivateShopItemSelect, "g_EventPrivateShopItemSelect", "SQelEventPrivateShopItemSelect",
             SQelEventPrivateShopItemSelect)
VYR_SL_EVENT(g_EventPrivateShopItemBuying, "g_EventPrivateShopItemBuying", "SQelEventPrivateShopItemBuying",
             SQelEventPrivateShopItemBuying)
VYR_SL_EVENT(g_EventPrivateShopItemState, "g_EventPrivateShopItemState", "SQelEventPrivateShopItemState",
             SQelEventPrivateShopItemState)
VYR_SL_EVENT(g_EventPrivateShopNameTag, "g_EventPrivateShopNameTag", "SQelEventPrivateShopNameTag",
             SQelEventPrivateShopNameTag)
// feature: System
VYR_SL_EVENT(g_EventRegSideHintIcon, "g_EventRegSideHintIcon", "SQelEventRegSideHintIcon", SQelEventRegSideHintIcon)
VYR_SL_EVENT(g_EventChangeWorldConceptState, "g_EventChangeWorldConceptState", "SQelEventChangeWorldConceptState",
             SQelEventChangeWorldConceptState)
VYR_SL_EVENT(g_EventVUREnterRes, "g_EventVUREnterRes", "", void)
// feature: Content
VYR_SL_EVENT(g_EventVUR, "g_EventVUR", "SQelEventVUR", SQelEventVUR)
VYR_SL_EVENT(g_EventVURNotify, "g_EventVURNotify", "SQelEventVURNotify", SQelEventVURNotify)
// feature: System
VYR_SL_EVENT(g_EventNightEffect, "g_EventNightEffect", "SQelEventNightEffect", SQelEventNightEffect)
VYR_SL_EVENT(g_EventZRXNarration, "g_EventZRXNarration", "SQelEventZRXNarration", SQelEventZRXNarration)
VYR_SL_EVENT(g_EventZRXNarrationEnd, "g_EventZRXNarrationEnd", "", void)
VYR_SL_EVENT(g_EventZRXCheck_Res, "g_EventZRXCheck_Res", "SQelEventZRX_Res", SQelEventZRX_Res)
VYR_SL_EVENT(g_EventZRXReward_Res, "g_EventZRXReward_Res", "SQelEventZRX_Res", SQelEventZRX_Res)
VYR_SL_EVENT(g_EventZRXCollect_Nfy, "g_EventZRXCollect_Nfy", "SQelEventZRX_Res", SQelEventZRX_Res)
// feature: Content
VYR_SL_EVENT(g_EventZRXShedule_Info, "g_EventZRXShedule_Info", "SQelEventZRXShedule_Info", SQelEventZRXShedule_Info)
VYR_SL_EVENT(g_EventZRXScatter, "g_EventWGMScatter", "", void)
VYR_SL_EVENT(g_EventRBBoardInfo, "g_EventRBBoardInfo", "SQelEventRBBoardInfo", SQelEventRBBoardInfo)
VYR_SL_EVENT(g_EventRBJoin, "g_EventRBBoardJoin", "SQelEventRBBoardJoin", SQelEventRBBoardJoin)
VYR_SL_EVENT(g_EventRBBattleStateUpdate, "g_EventRBBattleStateUpdate", "SQelEventRBBattleStateUpdate",
             SQelEventRBBattleStateUpdate)
VYR_SL_EVENT(g_EventRBBattleTeamInfo, "g_EventRBBattleTeamInfo", "SQelEventRBBattleTeamInfo", SQelEventRBBattleTeamInfo)
VYR_SL_EVENT(g_EventRBBattlePlayerState, "g_EventRBBattlePlayerState", "SQelEventRBBattlePlayerState",
             SQelEventRBBattlePlayerState)
VYR_SL_EVENT(g_EventRBBattleKillScoreUpdate, "g_EventRBBattleKillScoreUpdate", "SQelEventRBBattleKillScoreUpdate",
             SQelEventRBBattleKillScoreUpdate)
VYR_SL_EVENT(g_EventRBBattleStageFinish, "g_EventRBBattleStageFinish", "SQelEventRBBattleStageFinish",
             SQelEventRBBattleStageFinish)
VYR_SL_EVENT(g_EventRBBattleMatchFinish, "g_EventRBBattleMatchFinish", "SQelEventRBBattleMatchFinish",
             SQelEventRBBattleMatchFinish)
VYR_SL_EVENT(g_EventRBBattleEnd, "g_EventRBBattleEnd", "SQelEventRBBattleEnd", SQelEventRBBattleEnd)
VYR_SL_EVENT(g_EventRBForcedEnd, "g_EventRBForcedEnd", "", void)
VYR_SL_EVENT(g_EventRBTotalScoreUpdate, "g_EventRBTotalScoreUpdate", "SQelEventRBTotalScoreUpdate",
             SQelEventRBTotalScoreUpdate)
// feature: Mail
VYR_SL_EVENT(g_EventMailStart, "g_EventMailStart", "SQelEventMailStart", SQelEventMailStart)
VYR_SL_EVENT(g_EventMailLoadInfo, "g_EventMailLoadInfo", "SQelEventMailLoadInfo", SQelEventMailLoadInfo)
VYR_SL_EVENT(g_EventMailLoadData, "g_EventMailLoadData", "SQelEventMailLoadData", SQelEventMailLoadData)
VYR_SL_EVENT(g_EventMailSend, "g_EventMailSend", "SQelEventMailSend", SQelEventMailSend)
VYR_SL_EVENT(g_EventMailRead, "g_EventMailRead", "SQelEventMailRead", SQelEventMailRead)
VYR_SL_EVENT(g_EventMailDel, "g_EventMailDel", "SQelEventMailDel", SQelEventMailDel)
VYR_SL_EVENT(g_EventMailReturn, "g_EventMailReturn", "SQelEventMailReturn", SQelEventMailReturn)
VYR_SL_EVENT(g_EventMailItemReceive, "g_EventMailItemReceive", "SQelEventMailItemReceive", SQelEventMailItemReceive)
VYR_SL_EVENT(g_EventMailReload, "g_EventMailReload", "SQelEventMailReload", SQelEventMailReload)
VYR_SL_EVENT(g_EventMailReloadNfy, "g_EventMailReloadNfy", "SQelEventMailReloadNfy", SQelEventMailReloadNfy)
VYR_SL_EVENT(g_EventMailLoad, "g_EventMailLoad", "SQelEventMailLoad", SQelEventMailLoad)
VYR_SL_EVENT(g_EventMailLock, "g_EventMailLock", "SQelEventMailLock", SQelEventMailLock)
VYR_SL_EVENT(g_EventMailCloseNfy, "g_EvnetMailCloseNfy", "", void)
VYR_SL_EVENT(g_EventMailSystemNfy, "g_EventMailSystemNfy", "SQelEventMailSystemNfy", SQelEventMailSystemNfy)
VYR_SL_EVENT(g_EventMailMultiDelRes, "g_EventMailMultiDelRes", "SQelEventMailMultiDelRes", SQelEventMailMultiDelRes)
VYR_SL_EVENT(g_EventAuctionHouseListRes, "g_EventAuctionHouseListResStr", "SQelEventAuctionHouseListRes",
             SQelEventAuctionHouseListRes)
VYR_SL_EVENT(g_EventAuctionHouseListData, "g_EventAuctionHouseListDataStr", "SQelEventAuctionHouseListData",
             SQelEventAuctionHouseListData)
VYR_SL_EVENT(g_EventAuctionHouseSellRes, "g_EventAuctionHouseSellRes", "SQelEventAuctionHouseSellRes",
             SQelEventAuctionHouseSellRes)
VYR_SL_EVENT(g_EventAuctionHouseSellCancelRes, "g_EventAuctionHouseSellCancelRes", "SQelEventAuctionHouseSellCancelRes",
             SQelEventAuctionHouseSellCancelRes)
VYR_SL_EVENT(g_EventAuctionHouseBuyRes, "g_EventAuctionHouseBuyRes", "SQelEventAuctionHouseBuyRes",
             SQelEventAuctionHouseBuyRes)
// feature: System
VYR_SL_EVENT(g_EventDirectionNfy, "g_EventDirectionNfy", "SQelEventDirectionNfy", SQelEventDirectionNfy)
VYR_SL_EVENT(g_EventUDEnterRes, "g_EventUDEnterRes", "", void)
VYR_SL_EVENT(g_EventCharAway, "g_EventCharAway", "SQelEventCharAway", SQelEventCharAway)
// feature: Input
VYR_SL_EVENT(g_EventActionMapLoadInfo, "g_EventActionMapLoadInfo", "SQelEventActionMapLoadInfo",
             SQelEventActionMapLoadInfo)
VYR_SL_EVENT(g_EventActionMapUpdateRes, "g_EventActionMapUpdateRes", "SQelEventActionMapUpdateRes",
             SQelEventActionMapUpdateRes)
VYR_SL_EVENT(g_EventActionMapClientNotify, "g_EventActionMapClientNotify", "SQelEventActionMapClientNotify",
             SQelEventActionMapClientNotify)
// feature: System
VYR_SL_EVENT(g_EventVURCleintState, "g_EventVURCleintState", "SQelEventVURServerState", SQelEventVURServerState)
VYR_SL_EVENT(g_EventToolTip, "g_EventToolTip", "SQelEventToolTip", SQelEventToolTip)
VYR_SL_EVENT(g_EventUIConfigReload, "g_EventUIConfigReload", "", void)
VYR_SL_EVENT(g_EventPortalAddReq, "g_EventPortalAddReq", "SQelEventPortalAddReq", SQelEventPortalAddReq)
VYR_SL_EVENT(g_EventPortalAddRes, "g_EventPortalAddRes", "SQelEventPortalAddRes", SQelEventPortalAddRes)
VYR_SL_EVENT(g_EventPortalRes, "g_EventPortalRes", "SQelEventPortalRes", SQelEventPortalRes)
VYR_SL_EVENT(g_EventOperateObjectTimeBar, "g_EventOperateObjectTimeBar", "SQelEventOperateObjectTimeBar",
             SQelEventOperateObjectTimeBar)
// feature: Skill
VYR_SL_EVENT(g_EventRpBonusSetupRes, "g_EventRpBonusSetupRes", "SQelEventRpBonusSetupRes", SQelEventRpBonusSetupRes)
VYR_SL_EVENT(g_EventFriendAdd_Res, "g_EventFriendAdd_Res", "SQelEventFriendAddRes", void)
VYR_SL_EVENT(g_EventFriendDel_Res, "g_EventFriendDel_Res", "SQelEventFriendDelRes", void)
// feature: Community
VYR_SL_EVENT(g_EventFriendMove_Res, "g_EventFriendMove_Res", "SQelEventFriendMoveRes", SQelEventFriendMoveRes)
VYR_SL_EVENT(g_EventFriendList_Info, "g_EventFriendList_Info", "SQelEventFriendListInfo", void)
VYR_SL_EVENT(g_EventBlackListAdd_Res, "g_EventBlackListAdd_Res", "SQelEventBlackListAddRes", void)
VYR_SL_EVENT(g_EventBlackListDel_Res, "g_EventBlackListDel_Res", "SQelEventBlackListDelRes", void)
VYR_SL_EVENT(g_EventFriendInfo, "g_EventFriendInfo", "SQelEventFriendInfo", SQelEventFriendInfo)
VYR_SL_EVENT(g_EventFriendInfoChange, "g_EventFriendInfoChange", "SQelEventFriendInfoChange", SQelEventFriendInfoChange)
VYR_SL_EVENT(g_EventFriendInfoNotify, "g_EventFriendInfoNotify", "SQelEventFriendInfoNotify", SQelEventFriendInfoNotify)
VYR_SL_EVENT(g_EventBroadMsgBegNfy, "g_EventBroadMsgBegNfy", "SQelEventBroadMsgBegNfy", SQelEventBroadMsgBegNfy)
VYR_SL_EVENT(g_EventBroadMsgEndNfy, "g_EventBroadMsgEndNfy", "SQelEventBroadMsgEndNfy", SQelEventBroadMsgEndNfy)
// feature: Skill
VYR_SL_EVENT(g_EventCommuTargetSelect, "g_EventCommuTargetSelect", "SQelEventCommuTargetSelect",
             SQelEventCommuTargetSelect)
VYR_SL_EVENT(g_EventCommuTargetRelease, "g_EventCommuTargetRelease", "SQelEventCommuTargetRelease", void)
VYR_SL_EVENT(g_EventBotCaution_Nfy, "g_EventBotCaution_Nfy", "SQelEventBotCaution_Nfy", SQelEventBotCaution_Nfy)
// feature: System
VYR_SL_EVENT(g_EventShareTargetSelect, "g_EventShareTargetSelect", "SQelEventShareTargetSelect",
             SQelEventShareTargetSelect)
VYR_SL_EVENT(g_EventShareTargetRelease, "g_EventShareTargetRelease", "SQelEventShareTargetRelease",
             SQelEventShareTargetRelease)
VYR_SL_EVENT(g_EventAvatarTargetStateChange, "g_EventAvatarTargetStateChange", "SQelEventAvatarTargetStateChange", void)
// feature: Skill
VYR_SL_EVENT(g_EventTransform, "g_EventTransform", "SQelEventTransform", SQelEventTransform)
VYR_SL_EVENT(g_EventMobTransform, "g_EventMobTransform", "SQelEventMobTransform", SQelEventMobTransform)
// feature: System
VYR_SL_EVENT(g_EventPartyShareTargetRes, "g_EventPartyShareTargetRes", "SQelEventPartyShareRes", SQelEventPartyShareRes)
VYR_SL_EVENT(g_EventPartyShareTargetNfy, "g_EVentpartyShareTargetNfy", "SQelEventPartyShareNfy", SQelEventPartyShareNfy)
VYR_SL_EVENT(g_EventGaugel, "g_EventGaugel", "SQelEventGaugel", SQelEventGaugel)
VYR_SL_EVENT(g_EventKnockDownNfy, "g_EventKnockDownNfy", " ", void)
VYR_SL_EVENT(g_EventKnockDownWakeUpNfy, "g_EventKnockDownWakeUpNfy", " ", void)
VYR_SL_EVENT(g_EventBlockingNfy, "g_EventBlockingNfy", "SQelEventBlockingNfy", SQelEventBlockingNfy)
VYR_SL_EVENT(g_EventChargingNfy, "g_EventChargingNfy", "SQelEventChargingNfy", SQelEventChargingNfy)
VYR_SL_EVENT(g_EventTumoNotify, "g_EventTumoNotify", "SQelEventTumoNotify", SQelEventTumoNotify)
// feature: Battle
VYR_SL_EVENT(g_EventAfterEffectRemainTimeNfy, "g_EventAfterEffectRemainTimeNfy", "SQelEventAfterEffectRemainTimeNfy",
             SQelEventAfterEffectRemainTimeNfy)
VYR_SL_EVENT(g_EventSobOnBus, "g_EventSobOnBus", "SQelEventSobOnBus", SQelEventSobOnBus)
VYR_SL_EVENT(g_EventSobVehicleStart, "g_EventSobVehicleStart", "SQelEventSobVehicleStart", SQelEventSobVehicleStart)
VYR_SL_EVENT(g_EventSobVehicleEngine, "g_EventSobVehicleEngine", "SQelEventSobVehicleEngine", SQelEventSobVehicleEngine)
VYR_SL_EVENT(g_EventSobVehicleStunt, "g_EventSobVehicleStunt", "SQelEventSobVehicleStunt", SQelEventSobVehicleStunt)
VYR_SL_EVENT(g_EventBusMove, "g_EventBusMove", "SQelEventBusMove", SQelEventBusMove)
// feature: Input
VYR_SL_EVENT(g_EventSobCondTerror, "g_EventSobCondTerror", "SQelEventCondTerror", SQelEventCondTerror)
VYR_SL_EVENT(g_EventSobCondConfused, "g_EventSobCondConfused", "SQelEventCondConfused", SQelEventCondConfused)
// feature: Tutorial
VYR_SL_EVENT(g_EventTLDefaultSkin, "g_EventTLDefaultSkin", "SQelEventTLDefaultSkin", SQelEventTLDefaultSkin)
VYR_SL_EVENT(g_EventTLGuideMsg_ShowHide, "g_EventTLGuideMsg_ShowHide", "SQelEventTLGuideMsg_ShowHide",
             SQelEventTLGuideMsg_ShowHide)
VYR_SL_EVENT(g_EventTLGuideMsg_ChangeColor, "g_EventTLGuideMsg_ChangeColor", "SQelEventTLGuideMsg_ChangeColor",
             SQelEventTLGuideMsg_ChangeColor)
VYR_SL_EVENT(g_EventTLGuideIMG_ShowHide, "g_EventTLGuideIMG_ShowHide", "SQelEventTLGuideIMG_ShowHide",
             SQelEventTLGuideIMG_ShowHide)
VYR_SL_EVENT(g_EventTLGuideIMGOk_ShowHide, "g_EventTLGuideIMGOk_ShowHide", "SQelEventTLGuideIMGOk_ShowHide",
             SQelEventTLGuideIMGOk_ShowHide)
VYR_SL_EVENT(g_EventTLUIIndicator_ShowHide, "g_EventTLUIIndicator_ShowHide", "SQelEventTLUIIndicator_ShowHide",
             SQelEventTLUIIndicator_ShowHide)
VYR_SL_EVENT(g_EventTLMouseInputLockUnlock, "g_EventTLMouseInputLockUnlock", "SQelEventTLMouseInputLockUnlock",
             SQelEventTLMouseInputLockUnlock)
VYR_SL_EVENT(g_EventTLKeyboardInputLockUnlock, "g_EventTLKeyboardInputLockUnlock", "SQelEventTLKeyboardInputLockUnlock",
             SQelEventTLKeyboardInputLockUnlock)
VYR_SL_EVENT(g_EventTLActionMapBackup, "g_EventTLActionMapBackup", "SQelEventTLActionMapBackup", void)
VYR_SL_EVENT(g_EventTLActionMapRestore, "g_EventTLActionMapRestore", "SQelEventTLActionMapRestore", void)
VYR_SL_EVENT(g_EventTLExcuteQuest, "g_EventTLExcuteQuest", "SQelEventTLExcuteQuest", SQelEventTLExcuteQuest)
VYR_SL_EVENT(g_EventTLAttackLockUnlock, "g_EventTLAttackLockUnlock", "SQelEventTLAttackLockUnlock",
             SQelEventTLAttackLockUnlock)
VYR_SL_EVENT(g_EventTLPlayCamera, "g_EventTLPlayCamera", "SQelEventTLPlayCamera", SQelEventTLPlayCamera)
// feature: System
VYR_SL_EVENT(g_EventTLNotifyLockUnlock, "g_EventTLNotifyLockUnlock", "SQelEventTLNotifyLockUnlock",
             SQelEventTLNotifyLockUnlock)
VYR_SL_EVENT(g_EventTLCondition, "g_EventTLCondition", "SQelEventTLCondition", SQelEventTLCondition)
VYR_SL_EVENT(g_EventTLDisableMinimap, "g_EventTLDisableMinimap", "SQelEventTLDisableMinimap", void)
// feature: Tutorial
VYR_SL_EVENT(g_EventTLDisableDialogMoveOption, "g_EventTLDisableDialogMoveOption", "SQelEventTLDisableDialogMoveOption",
             SQelEventTLDisableDialogMoveOption)
VYR_SL_EVENT(g_EventTLEnableSkip, "g_EventTLEnableSkip", "SQelEventTLEnableSkip", SQelEventTLEnableSkip)
VYR_SL_EVENT(g_EventMinorMatchStateUpdate, "g_EventMinorMatchStateUpdate", "SQelMinorMatchStateUpdate", void)
// feature: Content
VYR_SL_EVENT(g_EventMinorMatchTeamInfo, "g_EventMinorMatchTeamInfo", "SQelMinorMatchTeamInfo", SQelMinorMatchTeamInfo)
VYR_SL_EVENT(g_EventMinorMatchPlayerState, "g_EventMinorMatchPlayerState", "SQelMinorMatchPlayerState", void)
VYR_SL_EVENT(g_EventMinorMatchUpdateScore, "g_EventMinorMatchUpdateScore", "SQelMinorMatchUpdateScore",
             SQelMinorMatchUpdateScore)
VYR_SL_EVENT(g_EventMinorMatchTeamScore, "g_EventMinorMatchTeamScore", "SQelEventMinorMatchTeamScore",
             SQelEventMinorMatchTeamScore)
VYR_SL_EVENT(g_EventMinorMatchSelection, "g_EventMinorMatchSelection", "SQelEventMinorMatchSelection",
             SQelEventMinorMatchSelection)
VYR_SL_EVENT(g_EventMinorMatchStageFinish, "g_EventMinorMatchStageFinish", "SQelMinorMatchStageFinish",
             SQelMinorMatchStageFinish)
VYR_SL_EVENT(g_EventMinorMatchMatchFinish, "g_EventMinorMatchMatchFinish", "SQelMinorMatchMatchFinish",
             SQelMinorMatchMatchFinish)
VYR_SL_EVENT(g_EventMajorMatchStateUpdate, "g_EventMajorMatchStateUpdate", "SQelMajorMatchStateUpdate", void)
VYR_SL_EVENT(g_EventMajorMatchTeamInfo, "g_EventMajorMatchTeamInfo", "SQelMajorMatchTeamInfo", SQelMajorMatchTeamInfo)
VYR_SL_EVENT(g_EventMajorMatchPlayerState, "g_EventMajorMatchPlayerState", "SQelMajorMatchPlayerState", void)
VYR_SL_EVENT(g_EventMajorMatchUpdateScore, "g_EventMajorMatchUpdateScore", "SQelMajorMatchUpdateScore", void)
VYR_SL_EVENT(g_EventMajorMatchStageFinish, "g_EventMajorMatchStageFinish", "SQelMajorMatchStageFinish", void)
VYR_SL_EVENT(g_EventMajorMatchMatchFinish, "g_EventMajorMatchMatchFinish", "SQelMajorMatchMatchFinish", void)
VYR_SL_EVENT(g_EventFinalMatchStateUpdate, "g_EventFinalMatchStateUpdate", "SQelFinalMatchStateUpdate", void)
VYR_SL_EVENT(g_EventFinalMatchTeamInfo, "g_EventFinalMatchTeamInfo", "SQelFinalMatchTeamInfo", SQelFinalMatchTeamInfo)
VYR_SL_EVENT(g_EventFinalMatchPlayerState, "g_EventFinalMatchPlayerState", "SQelFinalMatchPlayerState", void)
VYR_SL_EVENT(g_EventFinalMatchUpdateScore, "g_EventFinalMatchUpdateScore", "SQelFinalMatchUpdateScore", void)
VYR_SL_EVENT(g_EventFinalMatchStageFinish, "g_EventFinalMatchStageFinish", "SQelFinalMatchStageFinish", void)
VYR_SL_EVENT(g_EventFinalMatchMatchFinish, "g_EventFinalMatchMatchFinish", "SQelFinalMatchMatchFinish", void)
VYR_SL_EVENT(g_EventAwardInfo, "g_EventAwardInfo", "SQelEventAwardInfo", SQelEventAwardInfo)
// feature: System
VYR_SL_EVENT(g_EventScreenShot, "g_EventScreenShot", "SQelEventScreenShot", SQelEventScreenShot)
VYR_SL_EVENT(g_EventSkillSelectMode, "g_EventSkillSelectMode", "SQelEventSkillSelectMode", SQelEventSkillSelectMode)
VYR_SL_EVENT(g_EventBotHelpMe_Nfy, "g_EventBotHelpMe_Nfy", "SQelEventBotHelpMe_Nfy", SQelEventBotHelpMe_Nfy)
VYR_SL_EVENT(g_EventTolvarNoticeNfy, "g_EventTolvarNoticeNfy", "SVyrEventTolvarNoticeNfy", SVyrEventTolvarNoticeNfy)
VYR_SL_EVENT(g_EventTolvarStateInfoNfy, "g_EventTolvarStateInfoNfy", "SQelEventTolvarStateInfoNfy",
             SQelEventTolvarStateInfoNfy)
VYR_SL_EVENT(g_EventTolvarUpdateStateNfy, "g_EventTolvarUpdateStateNfy", "SQelEventTolvarUpdateStateNfy",
             sTOLVAR_UPDATE_STATE_INFO)
VYR_SL_EVENT(g_EventTolvarUpdateMatchStateNfy, "g_EventTolvarUpdateMatchStateNfy", "SQelEventTolvarUpdateMatchStateNfy",
             SQelEventTolvarUpdateMatchStateNfy)
// feature: Content
VYR_SL_EVENT(g_EventTolvarJoinIndividualRes, "g_EventTolvarJoinIndividualRes", "SQelEventTolvarJoinIndividualRes",
             SQelEventTolvarJoinIndividualRes)
VYR_SL_EVENT(g_EventTolvarLeaveIndividualRes, "g_EventTolvarLeaveIndividualRes", "SQelEventTolvarLeaveIndividualRes",
             void)
VYR_SL_EVENT(g_EventTolvarJoinTeamInfoRes, "g_EventTolvarJoinTeamInfoRes", "SQelEventTolvarJoinTeamInfoRes",
             SQelEventTolvarJoinTeamInfoRes)
VYR_SL_EVENT(g_EventTolvarJoinTeamRes, "g_EventTolvarJoinTeamRes", "SQelEventTolvarJoinTeamRes",
             SQelEventTolvarJoinTeamRes)
VYR_SL_EVENT(g_EventTolvarJoinTeamNfy, "g_EventTolvarJoinTeamNfy", "SQelEventTolvarJoinTeamNfy",
             SQelEventTolvarJoinTeamNfy)
VYR_SL_EVENT(g_EventTolvarLeaveTeamRes, "g_EventTolvarLeaveTeamRes", "SQelEventTolvarLeaveTeamRes", void)
VYR_SL_EVENT(g_EventTolvarLeaveTeamNfy, "g_EventTolvarLeaveTeamNfy", "", void)
VYR_SL_EVENT(g_EventTolvarLeaveTeamMemberRes, "g_EventTolvarLeaveTeamMemberRes", "SQelEventTolvarLeaveTeamMemberRes",
             void)
VYR_SL_EVENT(g_EventTolvarLeaveTeamMemberNfy, "g_EventTolvarLeaveTeamMemberNfy", "SQelEventTolvarLeaveTeamMemberNfy",
             SQelEventTolvarLeaveTeamMemberNfy)
VYR_SL_EVENT(g_EventTolvarTrevikInfoRes, "g_EventTolvarTrevikInfoRes", "SQelEventTolvarTrevikInfoRes",
             SQelEventTolvarTrevikInfoRes)
VYR_SL_EVENT(g_EventTolvarJoinStateNfy, "g_EventTolvarJoinStateNfy", "SQelEventTolvarJoinStateNfy",
             SQelEventTolvarJoinStateNfy)
VYR_SL_EVENT(g_EventTolvarJoinStateRes, "g_EventTolvarJoinStateRes", "SQelEventTolvarJoinStateRes",
             SQelEventTolvarJoinStateRes)
// feature: Battle
VYR_SL_EVENT(g_EventCameraObserver, "g_EventCameraObserver", "SQelEventCameraObserver", SQelEventCameraObserver)
VYR_SL_EVENT(g_EventActionFuncBasicAttack, "g_EventActionFuncBasicAttack", nullptr, void)
VYR_SL_EVENT(g_EventActionFuncAssist, "g_EventActionFuncAssist", nullptr, void)
VYR_SL_EVENT(g_EventActionFuncGetItem, "g_EventActionFuncGetItem", nullptr, void)
VYR_SL_EVENT(g_EventActionFuncSitAndStand, "g_EventActionFuncSitAndStand", nullptr, void)
VYR_SL_EVENT(g_EventESCinNarrationMode, "g_EventESCinNarrationMode", "", void)
// feature: Skill
VYR_SL_EVENT(g_EventSobTargetMarkSelect, "g_EventSobTargetMarkSelect", "SQelEventSobMarkSelect", SQelEventSobMarkSelect)
VYR_SL_EVENT(g_EventSobTargetMarkRelease, "g_EventSobTargetMarkRelease", "SQelEventSobMarkRelease",
             SQelEventSobMarkRelease)
// feature: Battle
VYR_SL_EVENT(g_EventSobEventTitleEffect, "g_EventSobEventTitleEffect", "SQelEventTitleEffect", SQelEventTitleEffect)
VYR_SL_EVENT(g_EventSobGuardCrush, "g_EventSobGuardCrush", "SQelEventSobGuardCrush", SQelEventSobGuardCrush)
VYR_SL_EVENT(g_EventSobMovePatternSync, "g_EventSobMovePatternSync", "SQelEventSobMovePatternSync",
             SQelEventSobMovePatternSync)
VYR_SL_EVENT(g_EventSobAirJump, "g_EventSobAirJumpStr", "SQelEventSobAirJump", SQelEventSobAirJump)
VYR_SL_EVENT(g_EventSobAirAccel, "g_EventSobAirAccelStr", "SQelEventSobAirAccel", SQelEventSobAirAccel)
VYR_SL_EVENT(g_EventDynamicObjectUpdateState, "g_EventDynamicObjectUpdateState", "SQelEventDynamicObjectUpdateState",
             SQelEventDynamicObjectUpdateState)
// feature: Content
VYR_SL_EVENT(g_EventQuiboMixRecipeRegNfy, "g_EventQuiboMixRecipeRegNfy", "SQelEventQuiboMixRecipeRegNfy",
             SQelEventQuiboMixRecipeRegNfy)
VYR_SL_EVENT(g_EventQuiboMixItemRecipeInfo, "g_EventQuiboMixItemRecipeInfo", "SQelEventQuiboMixItemRecipeInfo",
             SQelEventQuiboMixItemRecipeInfo)
VYR_SL_EVENT(g_EventQuiboMixItemMakeExpNfy, "g_EventQuiboMixItemMakeExpNfy", "SQelEventQuiboMixItemMakeExpNfy",
             SQelEventQuiboMixItemMakeExpNfy)
VYR_SL_EVENT(g_EventQuiboMixInfoUpdate, "g_EventQuiboMixInfoUpdate", "SQelEventQuiboMixInfoUpdate",
             SQelEventQuiboMixInfoUpdate)
VYR_SL_EVENT(g_EventTransformCandy, "g_EventTransformCandy", "SQelEventTransformCandy", SQelEventTransformCandy)
// feature: System
VYR_SL_EVENT(g_EventSobTransformSequela, "g_EventSobTransformSequela", "SQelEventSobTransfromSequela",
             SQelEventSobTransfromSequela)
VYR_SL_EVENT(g_EventSobCondHindingKi, "g_EventSobCondHidingKi", "SQelEventCondHidingKi", SQelEventCondHidingKi)
VYR_SL_EVENT(g_EventCinematicScale, "g_EventCinematicScale", "SQelEventSobCinematicScale", SQelEventSobCinematicScale)
VYR_SL_EVENT(g_EventSobSendAttackEnd, "g_EventSendAttackEnd", "SQelEventSobSendAttackEnd", SQelEventSobSendAttackEnd)
// feature: Content
VYR_SL_EVENT(g_EventSobChangeAdult, "g_eventSobChangeAdult", "SqelEventSobChangeAdult", SqelEventSobChangeAdult)
VYR_SL_EVENT(g_EventCharTitleSelectNfy, "g_EventCharTitleSelectNfy", "SVyrEventCharTitleSelectNfy",
             SVyrEventCharTitleSelectNfy)
VYR_SL_EVENT(g_EventEnableAir, "g_EventEnableAirStr", "SQelEventEnableAir", SQelEventEnableAir)
// feature: System
VYR_SL_EVENT(g_EventSetAp, "g_EventSetApStr", "SQelEventSetAp", SQelEventSetAp)
VYR_SL_EVENT(g_EventSobUpdateLPStatusNfy, "g_EventSobUpdateLPStatusNfy", "SQelEventSobUpdateLPStatusNfy",
             SQelEventSobUpdateLPStatusNfy)
VYR_SL_EVENT(g_EventNPCCommuExit, "g_EventCommuExit", "", void)
VYR_SL_EVENT(g_EventTolvarProgressMessageNfy, "g_EventTolvarProgressMessageNfy", "SQelEventTolvarProgressNfy",
             SQelEventTolvarProgressNfy)
VYR_SL_EVENT(g_EventCinematicGuiCommand, "g_EventCinematicGuiCommand", "SQelEventCinematicGuiCommand",
             SQelEventCinematicGuiCommand)
VYR_SL_EVENT(g_EventDialogMove, "g_EventDialogMove", "SQelEventDialogMove", SQelEventDialogMove)
// feature: Content
VYR_SL_EVENT(g_EventGambleAniStart, "g_EventGambleAniStart", "SQelEventGambleAniStart", SQelEventGambleAni)
VYR_SL_EVENT(g_EventGambleAniEnd, "g_EventGambleAniEnd", "SQelEventGambleAniEnd", SQelEventGambleAni)
VYR_SL_EVENT(g_EventGameServerChangeOut, "g_EventGameServerChangeOut", "SQelEventGameServerChangeOut", void)
VYR_SL_EVENT(g_EventGameServerChannelChanged, "g_EventGameServerChannelChanged", "SQelEventGameServerChannelChanged",
             void)
VYR_SL_EVENT(g_EventGameChatOption, "g_EventGameChatOption", "SQelEventGameChatOption", SQelEventGameChatOption)
VYR_SL_EVENT(g_EventChangeCharName, "g_EventChangeCharName", "SQelEventChangeCharName", SQelEventChangeCharName)
VYR_SL_EVENT(g_EventChangeClassAuthorityChangedNfy, "g_EventChangeClassAuthorityChangedNfy",
             "SQelEventChangeClassAuthorityChanged", SQelEventChangeClassAuthorityChanged)
VYR_SL_EVENT(g_EventCharRefreshBattleAttributeModifier, "g_EventCharRefreshBattleAttributeModifier",
             "SQelEventCharRefreshBattleAttributeModifier", SQelEventCharRefreshBattleAttributeModifier)
VYR_SL_EVENT(g_EventCharRankPointResetNfy, "g_EventCharRankPointResetNfy", "", void)
// feature: Direction
VYR_SL_EVENT(g_EventQuickSlotGuiMode, "g_EventQuickSlotGuiMode", "SQelEventQuickSlotGuiMode", SQelEventQuickSlotGuiMode)
VYR_SL_EVENT(g_EventQuickSlotLockMode, "g_EventQuickSlotLockMode", "SQelEventQuickSlotLockMode",
             SQelEventQuickSlotLockMode)
// feature: Battle
VYR_SL_EVENT(g_EventMobDie, "g_EventMobDie", "SQelEventMobDie", SQelEventMobDie)
VYR_SL_EVENT(g_EventFormatSysStringMsg, "g_EventFormatSysStringMsgStr", "SQelEventFormatSysStringMsg", void)
VYR_SL_EVENT(g_EventCameraDTClear, "g_EventCameraDTClearStr", "SQelEventCameraDTClear", void)
VYR_SL_EVENT(g_EventCameraDTSplineNode, "g_EventCameraDTSplineNodeStr", "SQelEventCameraDTSplineNode", void)
VYR_SL_EVENT(g_EventCameraKnockDownMatrix, "g_EventCameraKnockDownMatrixStr", "SQelEventCameraKnockDownMatrix", void)
VYR_SL_EVENT(g_EventCameraFPS, "g_EventCameraFPS", "", void)
VYR_SL_EVENT(g_EventOskaruMarking, "g_EventOskaruMarking", "SQelEventOskaruMarking", void)
VYR_SL_EVENT(g_EventSobPetSkillInfo, "g_EventSobPetSkillInfo", "SQelEventSobPetSkillInfo", void)
VYR_SL_EVENT(g_EventSobMoveSync, "g_EventSobMoveSync", "SQelEventSobMoveSync", void)
VYR_SL_EVENT(g_EventSobAdjustMovePosition, "g_EventSobAdjustMovePositionStr", "SQelEventSobAdjustMovePosition",
             SQelEventSobAdjustMovePosition)
VYR_SL_EVENT(g_EventSobAdjustMove, "g_EventSobAdjustMoveStr", "SQelEventSobAdjustMove", void)
VYR_SL_EVENT(g_EventSobPushingNfy, "g_EventSobPushingNfy", "SQelEventSobPushingNfy", void)
VYR_SL_EVENT(g_EventSobPetBeginAttack, "g_EventSobPetBeginAttackStr", "SQelEventSobPetBeginAttack", void)
VYR_SL_EVENT(g_EventSobAttackFollow, "g_EventSobAttackFollowStr", "SQelEventSobAttackFollow", void)
VYR_SL_EVENT(g_EventShowQuestPosMark, "g_EventShowQuestPosMark", "SQelEventShowQuestPosMark", void)
VYR_SL_EVENT(g_EventReloadTS, "g_EventReloadTS", "sQelEventReloadTS", void)
VYR_SL_EVENT(g_EventTSSearchQuest, "g_EventTSSearchQuest", "SQelEventTSSearchQuest", void)
VYR_SL_EVENT(g_EventTSTolvar, "g_EventTSTolvar", "SQelEventTSTolvar", void)
VYR_SL_EVENT(g_EventTSClickSideIcon, "g_EventTSClickSideIcon", "SQelEventTSClickSideIcon", void)
VYR_SL_EVENT(g_EventTSLevelCheck, "g_EventTSLevelCheck", "SQelEventTSLevelCheck", void)
VYR_SL_EVENT(g_EventTSQuest, "g_EventTSQuest", "SQelEventTSQuest", void)
VYR_SL_EVENT(g_EventTSDialogOpen, "g_EventTSDialogOpen", "SQelEventTSDialogOpen", void)
VYR_SL_EVENT(g_EventPortalInfoRes, "g_EventPortalInfoRes", "SQelEventPortalInfoRes", void)
VYR_SL_EVENT(g_EventSobOnVehicle, "g_EventSobOnVehicle", "SQelEventSobOnVehicle", void)
VYR_SL_EVENT(g_EventSobRideOnOffVehicle, "g_EventSobRideOnOffVehicle", "SQelEventSobRideOnOffVehicle", void)
VYR_SL_EVENT(g_EventTLMinimap, "g_EventTLMinimap", "SQelEventTLMinimap", void)
VYR_SL_EVENT(g_EventTolvarJoinInfoRes, "g_EventTolvarJoinInfoRes", "SQelEventTolvarJoinInfoRes", void)
VYR_SL_EVENT(g_EventGameServerChangeIn, "g_EventGameServerChangeIn", "SQelEventGameServerChangeIn", void)
VYR_SL_EVENT(g_EventChangeNickName, "g_EventChangeNickName", "SQelEventChangeNickName", void)
