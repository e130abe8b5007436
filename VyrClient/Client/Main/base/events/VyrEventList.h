// Every client message, one line each: the id global, its registered name,
// the payload-record name (" " blank, "" none) and the payload's type (void:
// none, or data the sender points at). Registration, the id globals and the
// payload check of Raise come from this list; adding a message is one line here.
// A `// feature: Name` line puts the lines below it in that feature: callers
// include the feature's Vyr<Name>EventId.h, which tools/includes/generate.py
// writes from here (run it after an edit; the generated_headers test fails
// until then), and read its records in Vyr<Name>EventDef.h; only registration
// reads the whole list. A feature may come back further down; the list's
// order is the registration order.
// Included once per use with VYR_EVENT defined, so it has no include guard.
// feature: Connection
VYR_EVENT(g_EventVirtualServerPacket, "g_EventVirtualServerPacketStr", "SVyrEventVirtualServerPacket",
          SVyrEventVirtualServerPacket)
VYR_EVENT(g_EventLogInServerConnect, "g_EventLogInServerConnectStr", "SVyrLogInServerConnect", SVyrLogInServerConnect)
VYR_EVENT(g_EventLobbyServerConnect, "g_EventLobbyServerConnectStr", "SVyrLobbyServerConnect", SVyrLobbyServerConnect)
VYR_EVENT(g_EventGameServerConnect, "g_EventGameServerConnectStr", "SVyrGameServerConnect", SVyrGameServerConnect)
// feature: Login
VYR_EVENT(g_EventLogInStageStateEnter, "g_EventLogInStageStateEnterStr", "SVyrLogInStageStateEnter", SVyrStageState)
VYR_EVENT(g_EventLogInStageStateExit, "g_EventLogInStageStateExitStr", "SVyrLogInStageStateExit", SVyrStageState)
VYR_EVENT(g_EventLogInStageTimeOut, "g_EventLogInStageTimeOutStr", "SVyrLogInStageTimeOut", SVyrStageState)
VYR_EVENT(g_EventCharStageStateEnter, "g_EventCharStageStateEnterStr", "SVyrCharStageStateEnter", SVyrStageState)
VYR_EVENT(g_EventCharStageStateExit, "g_EventCharStageStateExitStr", "SVyrCharStageStateExit", SVyrStageState)
VYR_EVENT(g_EventCharMake, "g_EventCharMakeStr", "g_EventCharMake", SVyrEventCharMake)
VYR_EVENT(g_EventLoginMessage, "g_EventLoginMessageStr", "g_EventLoginMessage", void)
VYR_EVENT(g_EventLobbyMessage, "g_EventLobbyMessageStr", "g_EventLobbyMessage", void)
// feature: System
VYR_EVENT(g_EventDebug_for_Developer, "g_EventDebug_for_DeveloperStr", "g_EventDebug_for_Developer", void)
// feature: Login
VYR_EVENT(g_EventLobbyPacketHelper, "g_EventLobbyPacketHelperStr", "g_EventLobbyPacketHelper", void)
VYR_EVENT(g_EventLoginGuiEnable, "g_EventLoginGuiEnableStr", "SVyrEventLoginGuiEnable", void)
VYR_EVENT(g_EventCharSelectGuiEnable, "g_EventCharSelectGuiEnableStr", "SVyrEventCharSelectGuiEnable", void)
// feature: MessageBox
VYR_EVENT(g_EventMsgBoxShow, "g_EventMsgBoxShowStr", "SVyrEventMsgBoxShow", SVyrEventMsgBoxShow)
VYR_EVENT(g_EventMsgBoxResult, "g_EventMsgBoxResultStr", "SVyrEventMsgBoxResult", SVyrEventMsgBoxResult)
// feature: Chat
VYR_EVENT(g_EventChatGuiMode, "g_EventChatGuiModeStr", "SVyrEventChatGuiMode", SVyrEventChatGuiMode)
VYR_EVENT(g_EventSayMessage, "g_EventSayMessageStr", "SVyrEventSayMessage", SVyrEventSayMessage)
VYR_EVENT(g_EventSetTextToChatInput, "g_EventSetTextToChatInputStr", " ", void)
// feature: Notice
VYR_EVENT(g_EventTimeFixedNotify, "g_EventTimeFixedNotifyStr", "SVyrEventTimeFixedNotify", SVyrEventTimeFixedNotify)
VYR_EVENT(g_EventCautionSideNotify, "g_EventCautionSideNotify", "SVyrEventCautionSideNotify",
          SVyrEventCautionSideNotify)
VYR_EVENT(g_EventNotify, "g_EventdNotifyStr", "SVyrEventNotify", SVyrEventNotify)
VYR_EVENT(g_EventFlashNotify, "g_EventFlashNotify", "SVyrEventFlashNotify", SVyrEventFlashNotify)
VYR_EVENT(g_EventFlashNotifyFinish, "g_EventFlashNotifyFinish", "SVyrEventFlashNotifyFinish2", void)
VYR_EVENT(g_EventFlashNotifyString, "g_EventFlashNotifyString", "SVyrEventFlashNotifyString",
          SVyrEventFlashNotifyString)
VYR_EVENT(g_EventFlashFinishNotify, "g_EventFlashFinishNotify", "SVyrEventFlashFinishNotify",
          SVyrEventFlashFinishNotify)
VYR_EVENT(g_EventGroupNotify, "g_EventGroupNotify", "SVyrEventGroupNotify", SVyrEventGroupNotify)
VYR_EVENT(g_EventNameNotify, "g_EventNameNotify", "SVyrEventNameNotify", SVyrEventNameNotify)
// feature: Icon
VYR_EVENT(g_EventIconMoveClick, "g_EventIconMoveClick", " ", void)
VYR_EVENT(g_EventIconPopupShow, "g_EventPopupMenuShow", "SVyrEventPopupMenuShow", SVyrEventIconPopupShow)
VYR_EVENT(g_EventIconPopupResult, "g_EventPopupMenuResult", "SVyrEventPopupMenuResult", SVyrEventIconPopupResult)
VYR_EVENT(g_EventCalcPopupShow, "g_EventCalcPopupShow", "SVyrEventCalcPopupShow", SVyrEventCalcPopupShow)
VYR_EVENT(g_EventCalcPopupResult, "g_EventCalcPopupResult", "SVyrEventCalcPopupResult", SVyrEventCalcPopupResult)
VYR_EVENT(g_EventPickedUpHide, "g_EventPickedUpHide", " ", void)
// feature: Shop
VYR_EVENT(g_EventShop, "g_EventShopStr", " ", SVyrEventShop)
// feature: Dialog
VYR_EVENT(g_EventDialog, "g_EventDialog", " ", void)
VYR_EVENT(g_EventPostDialog, "g_EventPostDialog", " ", void)
// feature: Status
VYR_EVENT(g_EventUpdateRP, "g_EventUpdateRP", "SVyrEventUpdateRP", SVyrEventUpdateRP)
VYR_EVENT(g_EventUpdateRpStock, "g_EventUpdateRpStock", "SVyrEventUpdateRpStock", SVyrEventUpdateRpStock)
VYR_EVENT(g_EventUpdateExp, "g_EventUpdateExp", "SVyrEventUpdateExp", SVyrEventUpdateExp)
// feature: Dialog
VYR_EVENT(g_EventCharObjDelete, "g_EventCharObjDelete", " ", SVyrEventCharObjDelete)
// feature: Item
VYR_EVENT(g_EventItemUpgradeResult, "g_EventItemUpgradeResult", "SVyrItemUpgradeResult", SVyrItemUpgradeResult)
VYR_EVENT(g_EventItemChangeOptionConfirmation, "g_EventItemChangeOptionConfirmation", " ", void)
VYR_EVENT(g_EventItemChangeOptionResult, "g_EventItemChangeOptionResult", "SVyrItemChangeOptionResult",
          SVyrItemChangeOptionResult)
VYR_EVENT(g_EventItemChangeBattleAttributeResult, "g_EventItemChangeBattleAttributeResult",
          "SVyrItemChangeBattleAttributeResult", SVyrItemChangeBattleAttributeResult)
VYR_EVENT(g_EventRegisterItemUpgrade, "g_EventRegisterItemUpgrade", "SVyrRegisterItemUpgrade", SVyrRegisterItemUpgrade)
VYR_EVENT(g_EventRegisterItemChangeBattleAttribute, "g_EventRegisterItemChangeBattleAttribute",
          "SVyrRegisterItemUpgrade", SVyrRegisterItemUpgrade)
// feature: Status
VYR_EVENT(g_EventCharTitleSelectRes, "g_EventCharTitleSelectRes", "SVyrEventCharTitleSelectRes",
          SVyrEventCharTitleSelectRes)
VYR_EVENT(g_EventCharTitleUpdate, "g_EventCharTitleUpdate", "SVyrEventCharTitleUpdate", SVyrEventCharTitleUpdate)
VYR_EVENT(g_EventQuickSlotInfo, "g_EventQuickSlotInfo", " ", void)
VYR_EVENT(g_EventQuickSlotDelNfy, "g_EventQuickSlotDelNfy", "SVyrEventQuickSlotDelNfy", SVyrEventQuickSlotDelNfy)
// feature: Dialog
VYR_EVENT(g_EventNPCDialogOpen, "g_EventNPCDialogOpen", "SVyrNPCDialogOpen", SVyrNPCDialogOpen)
// feature: System
VYR_EVENT(g_EventEndterWorld, "g_EventEndterWorldStr", "g_EventEndterWorld", void)
// feature: Travel
VYR_EVENT(g_EventMap, "g_EventMapStr", "g_EventMap", SVyrEventMap)
// feature: Shop
VYR_EVENT(g_EventUserTrade, "g_EventUserTradeStr", "g_EventUserTrade", SVyrEventUserTrade)
// feature: Chat
VYR_EVENT(g_EventServerCharDialog, "g_EventServerCharDialogStr", "SVyrEventServerCharDialog", SVyrEventServerCharDialog)
// feature: Help
VYR_EVENT(g_EventOpenHelpWindow, "g_EventOpenHelpWindow", " ", SVyrEventOpenHelpWindow)
VYR_EVENT(g_EventOpenHelpContent, "g_EventOpenHelpContent", "SVyrEventOpenHelpContent", SVyrEventOpenHelpContent)
// feature: Icon
VYR_EVENT(g_EventEnableItemIcon, "g_EventEnableItemIconStr", "SVyrEventEnableItemIcon", SVyrEventEnableItemIcon)
VYR_EVENT(g_EventCapsuleLockItem, "g_EventCapsuleLockItem", "SVyrEventCapsuleLockItem", SVyrEventCapsuleLockItem)
VYR_EVENT(g_EventCapsuleLockItemWithoutBag, "g_EventCapsuleLockItemWithoutBag", "SVyrEventCapsuleLockWithoutBag",
          SVyrEventCapsuleLockWithoutBag)
VYR_EVENT(g_EventDirectMoveIcon, "g_EventDIrectMoveIcon", "SVyrEventDirectMoveIcon", SVyrEventDirectMoveIcon)
// feature: Shop
VYR_EVENT(g_EventPrivateShopSelectNfy, "g_EventPrivateShopSelectNfy", "SVyrEventPrivateShopSelectNfy",
          SVyrEventPrivateShopSelectNfy)
VYR_EVENT(g_EventRegPrivateShopCartItem, "g_EventRegPrivateShopCartItem", "SVyrEventRegPrivateShopCartItem",
          SVyrEventRegPrivateShopCartItem)
VYR_EVENT(g_EventRegPrivateShopItem, "g_EventRegPrivateShopItem", "SVyrEventRegPrivateShopItem",
          SVyrEventRegPrivateShopItem)
VYR_EVENT(g_EventPrivateShopBusinessStart, "g_EventPrivateShopBusinessStart", "SVyrEventPrivateShopBusinessStart", void)
VYR_EVENT(g_EventPrivateShopBusinessFluctuations, "g_EventPrivateShopBusinessFluctuations",
          "SVyrEventPrivateShopBusinessFluctuations", void)
VYR_EVENT(g_EventPrivateShopBusinessCloseWindow, "g_EventPrivateShopBusinessCloseWindow",
          "SVyrEventPrivateShopBusinessCloseWindow", void)
// feature: System
VYR_EVENT(g_EventBackboard, "g_EventBackboard", "SVyrEventBackboard", SVyrEventBackboard)
// feature: Status
VYR_EVENT(g_EventSummonPet, "g_EventSummonPet", "SVyrEventSummonPet", SVyrEventSummonPet)
// feature: Mail
VYR_EVENT(g_EventOpenSendMail, "g_EventOpenSendMail", "SVyrEventOpenSendMail", SVyrEventOpenSendMail)
VYR_EVENT(g_EventReadingMail, "g_EventReadingMail", "SVyrEventReadingMail", SVyrEventReadingMail)
VYR_EVENT(g_EventRegMailAttachItem, "g_EventRegMailAttachItem", "SVyrEventRegMailAttachItem",
          SVyrEventRegMailAttachItem)
VYR_EVENT(g_EventRegBindSealingAttachItem, "g_EventRegBindSealingAttachItem", "SVyrEventRegMailAttachItem",
          SVyrEventRegMailAttachItem)
VYR_EVENT(g_EventRegQuiBoMixMaterialItem, "g_EventRegQuiBoMixMaterialItem", "SVyrEventRegMailAttachItem",
          SVyrEventRegMailAttachItem)
VYR_EVENT(g_EventRegQWXJCouponItem, "g_EventRegQWXJCouponItem", "SVyrEventRegMailAttachItem",
          SVyrEventRegMailAttachItem)
VYR_EVENT(g_EventRegOptionReconstructItem, "g_EventRegOptionReconstructItem", "SVyrEventRegMailAttachItem",
          SVyrEventRegMailAttachItem)
// feature: Travel
VYR_EVENT(g_EventOpenQuickTeleport, "g_EventOpenQuickTeleport", "SVyrEventRegMailAttachItem",
          SVyrEventRegMailAttachItem)
VYR_EVENT(g_EventQuickTeleportLoad, "g_EventQuickTeleportLoad", "SVyrEventQuickTeleportLoad",
          SVyrEventQuickTeleportLoad)
VYR_EVENT(g_EventQuickTeleportUpdate, "g_EventQuickTeleportUpdate", "SVyrEventQuickTeleportUpdate",
          SVyrEventQuickTeleportUpdate)
VYR_EVENT(g_EventQuickTeleportDelete, "g_EventQuickTeleportDelete", "SVyrEventQuickTeleportDeleteAndMove",
          SVyrEventQuickTeleportDeleteAndMove)
VYR_EVENT(g_EventQuickTeleportMove, "g_EventQuickTeleportMove", "SVyrEventQuickTeleportDeleteAndMove",
          SVyrEventQuickTeleportDeleteAndMove)
// feature: Mail
VYR_EVENT(g_EventRegAuctionHouseItem, "g_EventRegAuctionHouseItem", "SVyrEventRegMailAttachItem",
          SVyrEventRegMailAttachItem)
VYR_EVENT(g_EventMailSlotUpdate, "g_EventMailSlotUpdate", "SVyrEventMailSlotUpdate", SVyrEventMailSlotUpdate)
// feature: Quest
VYR_EVENT(g_EventQuestMessage, "g_EventQuestMessage", " ", void)
VYR_EVENT(g_EventQuestMessage2, "g_EventQuestMessage2", "SVyrEventQuestMessage2", SVyrEventQuestMessage2)
// feature: Status
VYR_EVENT(g_EventRpBonusSetup, "g_EventRpBonusSetup", "SVyrEventRpBonusSetup", SVyrEventRpBonusSetup)
VYR_EVENT(g_EventRpBonusSelect, "g_EventRpBonusSelect", " ", void)
VYR_EVENT(g_EventRpBonusAuto, "g_EventRpBonusAuto", " ", SVyrEventRpBonusAuto)
VYR_EVENT(g_EventTargetStatusRefresh, "g_EventTargetStatusRefresh", " ", void)
// feature: Rank
VYR_EVENT(g_EventRankBattleRankListRes, "g_EventRankBattleRankListRes", "SVyrEventRankBattleRankListRes",
          SVyrEventRankBattleRankListRes)
VYR_EVENT(g_EventRankBattleRankFindCharacterRes, "g_EventRankBattleRankFindCharacterRes",
          "SVyrEventRankBattleRankFindCharacterRes", SVyrEventRankBattleRankFindCharacterRes)
VYR_EVENT(g_EventRankBattleRankCompareDayRes, "g_EventRankBattleRankCompareDayRes",
          "SVyrEventRankBattleRankCompareDayRes", SVyrEventRankBattleRankCompareDayRes)
VYR_EVENT(g_EventRankBoardDisable, "g_EventRankBoardDisable", " ", void)
// feature: Item
VYR_EVENT(g_EventKoldaLootingEffect, "g_EventKoldaLootingEffect", "SVyrEventKoldaLootingEffect",
          SVyrEventKoldaLootingEffect)
VYR_EVENT(g_EventItemCreatedEffect, "g_EventItemCreatedEffect", "SVyrEventItemCreatedEffect",
          SVyrEventItemCreatedEffect)
// feature: Dialog
VYR_EVENT(g_EventSideDialog, "g_EventSideDialog", "SVyrEventSideDialog", SVyrEventSideDialog)
// feature: Rank
VYR_EVENT(g_EventVURRecordListRes, "g_EventVURRecordListRes", "SVyrVURRecordListRes", SVyrVURRecordListRes)
VYR_EVENT(g_EventVURMemberListRes, "g_EventVURMemberListRes", "SVyrVURMemberListRes", SVyrVURMemberListRes)
// feature: Tournament
VYR_EVENT(g_EventTolvarNews, "g_EventTolvarNews", "SVyrEventTolvarNews", void)
VYR_EVENT(g_EventTolvarPrizeWinnerName, "g_EventTolvarPrizeWinnerName", "SVyrEventTolvarPrizeWinnerName",
          SVyrEventTolvarPrizeWinnerName)
// feature: System
VYR_EVENT(g_EventScriptLinkNotify, "g_EventScriptLinkNotify", "SVyrEventScriptLinkNotify", SVyrEventScriptLinkNotify)
// feature: Tournament
VYR_EVENT(g_EventTolvarTournamentIndividualList, "g_EventTolvarTournamentIndividualList",
          "SVyrEventTournamentIndividualList", SVyrEventTournamentList)
VYR_EVENT(g_EventTolvarTournamentIndividualInfo, "g_EventTolvarTournamentIndividualInfo",
          "SVyrEventTournamentIndividualInfo", SVyrEventTournamentInfo)
VYR_EVENT(g_EventTolvarTournamentTeamList, "g_EventTolvarTournamentTeamList", "SVyrEventTournamentTeamList",
          SVyrEventTournamentList)
VYR_EVENT(g_EventTolvarTournamentTeamInfo, "g_EventTolvarTournamentTeamInfo", "SVyrEventTournamentTeamInfo",
          SVyrEventTournamentInfo)
// feature: Dice
VYR_EVENT(g_EventDiceStart, "g_EventDiceStart", "SVyrEventDiceStart", SVyrEventDiceStart)
VYR_EVENT(g_EventDiceResult, "g_EventDiceResult", "SVyrEventDiceResult", SVyrEventDiceResult)
VYR_EVENT(g_EventDiceResultShow, "g_EventDiceResultShow", "SVyrEventDiceResultShow", SVyrEventDiceResultShow)
VYR_EVENT(g_EventDiceRollReqtoServer, "g_EventDiceRollReqtoServer", "SVyrEventDiceRollReqtoServer",
          SVyrEventDiceRollReqtoServer)
// feature: Shop
VYR_EVENT(g_EventShopGambleBuyRes, "g_EventShopGambleRes", "SVyrEventShopGambleRes", SVyrEventShopGambleRes)
// feature: Item
VYR_EVENT(g_EventGambleUseEffect, "g_EventGambleUseEffect", "SVyrEventGambleUseEffect", SVyrEventGambleUseEffect)
// feature: System
VYR_EVENT(g_EventPetition, "g_EventPetition", "SVyrEventPetition", SVyrEventPetition)
// feature: Travel
VYR_EVENT(g_EventTeleportProposalNfy, "g_EventTeleportProposalNfy", "SVyrEventTeleportProposalNfy",
          SVyrEventTeleportProposalNfy)
VYR_EVENT(g_EventTeleportConfirmRes, "g_EventTeleportConfirmRes", "SVyrEventTeleportConfirmRes",
          SVyrEventTeleportConfirmRes)
// feature: System
VYR_EVENT(g_EventObserverMenu, "g_EventObserverMenu", "SVyrEventObserver", SVyrEventObserver)
// feature: Status
VYR_EVENT(g_EventRPCharge, "g_EventRPCharge", "SVyrEventRPCharge", SVyrEventRPCharge)
VYR_EVENT(g_EventBattleCombatMode, "g_EventBattleCombatModeStr", "SVyrEventBattleCombatMode", SVyrEventBattleCombatMode)
// feature: Item
VYR_EVENT(g_EventItemIdentifyEffect, "g_EventItemIdentifyEffect", "SVyrEventItemIdentifyEffect",
          SVyrEventItemIdentifyEffect)
VYR_EVENT(g_EventQuiboMixItemMakeRes, "g_EventQuiboMixItemMakeRes", "SVyrEventQuiboMixItemMakeRes",
          SVyrEventQuiboMixItemMakeRes)
VYR_EVENT(g_EventQuiboMixCreateStart, "g_EventQuiboMixCreateStart", "SVyrEventQuiboMixStartCreate", void)
// feature: Help
VYR_EVENT(g_EventHintViewClosed, "g_EventHintViewClosed", "SVyrEventLoading", void)
// feature: Login
VYR_EVENT(g_EventLoading, "g_EventLoading", "SVyrZinTorShopEvent", SVyrEventLoading)
// feature: Shop
VYR_EVENT(g_EventZinTorShopEvent, "g_EventZinTorShopEvent", "SVyrZinTorShopEvent", SVyrEventZinTorShopEvent)
VYR_EVENT(g_EventCommercialExtendCommand, "g_EventCommercialExtendCommand", "SVyrEventCommercialExtendCommand",
          SVyrEventCommercialExtendCommand)
// feature: Cash
VYR_EVENT(g_EventQMXShopEvent, "g_EventQMXShopEvent", "SVyrEventQMXShopEvent", SVyrEventQMXShopEvent)
VYR_EVENT(g_EventQMXShopEventBuy, "g_EventQMXShopEventBuy", "SVyrEventQMXShopEventBuy", SVyrEventQMXShopEventBuy)
VYR_EVENT(g_EventQMXShopEventGift, "g_EventQMXShopEventGift", "SVyrEventQMXShopEventGift", SVyrEventQMXShopEventGift)
VYR_EVENT(g_EventQMXShopEventItemInfo, "g_EventQMXShopEventItemInfo", "SVyrEventQMXShopEventItemInfo",
          SVyrEventQMXShopEventItemInfo)
VYR_EVENT(g_EventQMXShopEventItemInfoRes, "g_EventQMXShopEventItemInfoRes", "", void)
VYR_EVENT(g_EventQMXShopEventItemBuyRes, "g_EventQMXShopEventItemBuyRes", "SVyrEventQMXShopEventItemBuyRes",
          SVyrEventQMXShopEventItemBuyRes)
VYR_EVENT(g_EventQMXShopEventItemMoveRes, "g_EventQMXShopEventItemMoveRes", "SVyrEventQMXShopEventItemMoveRes",
          SVyrEventQMXShopEventItemMoveRes)
VYR_EVENT(g_EventQMXShopEventItemUseRes, "g_EventQMXShopEventItemUseRes", "SVyrEventQMXShopEventItemMoveRes",
          SVyrEventQMXShopEventItemMoveRes)
VYR_EVENT(g_EventQMXShopEventItemAddNfy, "g_EventQMXShopEventItemAddNfy", "SVyrEventQMXShopEventItemAddNfy",
          SVyrEventQMXShopEventItemAddNfy)
VYR_EVENT(g_EventQMXShopEventItemDelNfy, "g_EventQMXShopEventItemDelNfy", "SVyrEventQMXShopEventItemDelNfy",
          SVyrEventQMXShopEventItemDelNfy)
VYR_EVENT(g_EventQMXShopEventItemGiftRes, "g_EventQMXShopEventItemGiftRes", "SVyrEventQMXShopEventItemGiftRes",
          SVyrEventQMXShopEventItemGiftRes)
// feature: Help
VYR_EVENT(g_EventOpenBagGui, "g_EventOpenBagGui", "", void)
VYR_EVENT(g_EventOpenGaugelBackgroundGui, "g_EventOpenGaugelBackgroundGui", "", void)
// feature: Cash
VYR_EVENT(g_EventUpdateZinTor, "g_EventUpdateZinTor", "SVyrEventUpdateZinTor", SVyrEventUpdateZinTor)
VYR_EVENT(g_EventOstreviaMemberShipNfy, "g_EventOstreviaMemberShipNfy", "", void)
