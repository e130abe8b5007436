// The client senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order
// (POSTER: a copy posted for the next queue pass). Included with
// VYR_EVENT_SENDER, VYR_EVENT_POSTER and VYR_EVENT_SIGNAL defined, so it has no include guard.
VYR_EVENT_SIGNAL(EnterWorld, g_EventEndterWorld)
VYR_EVENT_SIGNAL(LoginGuiEnable, g_EventLoginGuiEnable)
VYR_EVENT_SENDER(TimeFixedNotifyMessage, g_EventTimeFixedNotify,
                 (int show, const std::string& key, const wchar_t* text), show, key.c_str(), text)
VYR_EVENT_SENDER(NameNotify, g_EventNameNotify, (const wchar_t* text), text)
// Departure [item-icon-record-order]: slot before bag position, as the record holds them.
VYR_EVENT_SENDER(EnableItemIcon, g_EventEnableItemIcon, (int enable, int place, std::uint32_t slot, int bag), enable,
                 place, slot, bag)
VYR_EVENT_SENDER(MapEvent, g_EventMap, (int type, std::uint32_t value), type, value)
VYR_EVENT_SENDER(ChatGuiMode, g_EventChatGuiMode, (int mode), mode)
VYR_EVENT_SENDER(PetitionEvent, g_EventPetition, (int type), type)
VYR_EVENT_SENDER(LogInStageStateEnter, g_EventLogInStageStateEnter, (std::uint8_t state), state)
VYR_EVENT_SENDER(LogInStageStateExit, g_EventLogInStageStateExit, (std::uint8_t state), state)
VYR_EVENT_SENDER(LogInStageTimeOut, g_EventLogInStageTimeOut, (std::uint8_t state), state)
VYR_EVENT_SENDER(CharStageStateEnter, g_EventCharStageStateEnter, (std::uint8_t state), state)
VYR_EVENT_SENDER(CharStageStateExit, g_EventCharStageStateExit, (std::uint8_t state), state)
VYR_EVENT_SIGNAL(QuickSlotInfo, g_EventQuickSlotInfo)
VYR_EVENT_SENDER(CharMaking, g_EventCharMake,
                 (int setRace, std::uint8_t race, std::uint8_t cls, std::uint8_t hair, std::uint8_t hairColor,
                  std::uint8_t face, std::uint8_t skinColor, std::uint8_t gender),
                 setRace, race, cls, hair, hairColor, face, skinColor, gender)
VYR_EVENT_SENDER(FlashNotify, g_EventFlashNotify,
                 (std::uint8_t progressType, std::uint8_t messageValue, std::uint8_t messageType), progressType,
                 messageValue, messageType)
VYR_EVENT_SENDER(GroupNotify, g_EventGroupNotify, (std::uint8_t type, const wchar_t* text), type, text)
VYR_EVENT_SENDER(FlashNotifyString, g_EventFlashNotifyString,
                 (const char* flashFile, const char* secondFlashFile, int value), flashFile, secondFlashFile, value)
VYR_EVENT_SENDER(FlashFinishNotify, g_EventFlashFinishNotify,
                 (std::uint8_t progressType, std::uint8_t messageValue, std::uint8_t messageType, const char* flashFile,
                  const char* secondFlashFile),
                 progressType, messageValue, messageType, flashFile, secondFlashFile)
VYR_EVENT_SENDER(IconPopupShow, g_EventIconPopupShow,
                 (int show, std::uint32_t serial, int place, int slot, int x, int y), show, serial, place, slot, x, y)
VYR_EVENT_SENDER(IconPopupResult, g_EventIconPopupResult, (std::uint32_t serial, int place, int slot, int menu), serial,
                 place, slot, menu)
VYR_EVENT_SENDER(CalcPopupShow, g_EventCalcPopupShow,
                 (int show, std::uint32_t serial, int place, int x, int y, std::uint32_t maxValue, bool acceptZero),
                 show, serial, place, x, y, maxValue, acceptZero)
VYR_EVENT_SENDER(CalcPopupResult, g_EventCalcPopupResult, (std::uint32_t serial, int place, std::uint32_t value),
                 serial, place, value)
VYR_EVENT_SENDER(ShopEvent, g_EventShop,
                 (int type, std::uint32_t serial, std::uint64_t price, const wchar_t* itemName, int place, int slot,
                  int overlapCount, std::uint32_t value),
                 type, serial, price, itemName, value, place, slot, overlapCount)
VYR_EVENT_SENDER(UpdateRP, g_EventUpdateRP, (std::uint32_t serial, int curRP, int maxRP), serial, curRP, maxRP)
VYR_EVENT_SENDER(UpdateRPStock, g_EventUpdateRpStock,
                 (std::uint32_t serial, int curStock, int maxStock, bool dropByTime), serial, curStock, maxStock,
                 dropByTime)
VYR_EVENT_SENDER(UpdateExp, g_EventUpdateExp,
                 (std::uint32_t increasedExp, std::uint32_t acquisitionExp, std::uint32_t bonusExp), increasedExp,
                 acquisitionExp, bonusExp)
VYR_EVENT_SENDER(CharObjDelete, g_EventCharObjDelete, (std::uint32_t serial), serial)
VYR_EVENT_SENDER(ItemUpgradeResult, g_EventItemUpgradeResult,
                 (std::uint16_t result, std::uint8_t grade, std::uint16_t messageCode, std::uint8_t stoneCount,
                  std::uint8_t guardCount),
                 result, grade, messageCode, stoneCount, guardCount)
VYR_EVENT_SENDER(RegistItemUpgrade, g_EventRegisterItemUpgrade,
                 (std::uint32_t item, std::uint32_t place, std::uint32_t slot), item, place, slot)
VYR_EVENT_SIGNAL(ItemChangeOptionConfirmation, g_EventItemChangeOptionConfirmation)
VYR_EVENT_SENDER(ItemChangeOptionResult, g_EventItemChangeOptionResult, (void* optionData, std::uint8_t value),
                 optionData, value)
VYR_EVENT_SENDER(ItemChangeBattleAttributeResult, g_EventItemChangeBattleAttributeResult,
                 (std::uint16_t result, std::uint8_t attribute), result, attribute)
VYR_EVENT_SENDER(RegisterItemChangeBattleAttribute, g_EventRegisterItemChangeBattleAttribute,
                 (std::uint32_t item, std::uint32_t place, std::uint32_t slot), item, place, slot)
VYR_EVENT_SENDER(CharTitleSelectRes, g_EventCharTitleSelectRes, (std::uint32_t title), title)
VYR_EVENT_SENDER(CharTitleUpdate, g_EventCharTitleUpdate, (std::uint32_t title, bool remove), title, remove)
VYR_EVENT_SENDER(NPCDialogOpen, g_EventNPCDialogOpen, (std::uint32_t serial, int dialog), serial, dialog)
VYR_EVENT_SENDER(UserTrade, g_EventUserTrade,
                 (std::uint8_t type, std::uint32_t serial, std::uint32_t value, std::uint8_t byValue, void* exData),
                 type, serial, value, byValue, exData)
VYR_EVENT_SENDER(ServerCharDialog, g_EventServerCharDialog,
                 (std::uint32_t serial, std::uint8_t type, std::uint32_t value, int iValue, std::uint16_t textLen,
                  const wchar_t* text),
                 serial, type, value, iValue, textLen, text)
VYR_EVENT_SENDER(OpenHelpWindow, g_EventOpenHelpWindow, (std::uint32_t helpIndex), helpIndex)
VYR_EVENT_SENDER(OpenHelpContent, g_EventOpenHelpContent, (std::uint32_t contentIndex), contentIndex)
VYR_EVENT_SENDER(CapsuleLockItem, g_EventCapsuleLockItem, (int lock, int place, std::uint32_t serial, int slot), lock,
                 place, slot, serial)
VYR_EVENT_SENDER(CapsuleLockItemWithoutBag, g_EventCapsuleLockItemWithoutBag, (int lock, std::uint32_t bagSlot), lock,
                 bagSlot)
VYR_EVENT_SENDER(DirectMoveIcon, g_EventDirectMoveIcon,
                 (std::uint32_t serial, std::uint32_t srcPlace, std::uint32_t destPlace, std::uint32_t slot,
                  std::uint32_t count),
                 serial, srcPlace, destPlace, slot, count)
VYR_EVENT_SENDER(PrivateShopSelectNfy, g_EventPrivateShopSelectNfy, (std::uint8_t type, std::uint8_t value), type,
                 value)
VYR_EVENT_SENDER(RegPrivateShopCartItem, g_EventRegPrivateShopCartItem,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t pos, std::uint32_t stackCount,
                  std::uint32_t price, void* data),
                 serial, place, pos, stackCount, price, data)
VYR_EVENT_SENDER(RegPrivateShopItem, g_EventRegPrivateShopItem,
                 (std::uint32_t place, std::uint32_t bag, std::uint32_t slot), place, bag, slot)
VYR_EVENT_SENDER(SummonPet, g_EventSummonPet, (int summon, std::uint32_t serial), summon, serial)
VYR_EVENT_SENDER(ReadingMail, g_EventReadingMail, (std::uint32_t mailId, int reading), mailId, reading)
VYR_EVENT_SENDER(MailSlotUpdate, g_EventMailSlotUpdate, (std::uint8_t type, std::uint32_t value1, std::uint32_t value2),
                 type, value1, value2)
VYR_EVENT_SENDER(RegMailAttatchItem, g_EventRegMailAttachItem,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot), serial, place, bag,
                 slot)
VYR_EVENT_SENDER(RegBindSealingItem, g_EventRegBindSealingAttachItem,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot), serial, place, bag,
                 slot)
VYR_EVENT_SENDER(RegQuiBoMixMaterialItem, g_EventRegQuiBoMixMaterialItem,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot), serial, place, bag,
                 slot)
VYR_EVENT_SENDER(RegQWXJCouponItem, g_EventRegQWXJCouponItem,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot), serial, place, bag,
                 slot)
VYR_EVENT_SENDER(RegOptionReconstructItem, g_EventRegOptionReconstructItem,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot), serial, place, bag,
                 slot)
VYR_EVENT_SENDER(EventOpenQuickTeleport, g_EventOpenQuickTeleport,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot), serial, place, bag,
                 slot)
VYR_EVENT_SENDER(EventQuickTeleportLoad, g_EventQuickTeleportLoad, (std::uint8_t count, sQUICK_TELEPORT_INFO* info),
                 count, info)
VYR_EVENT_SENDER(EventQuickTeleportUpdate, g_EventQuickTeleportUpdate, (sQUICK_TELEPORT_INFO * info), info)
VYR_EVENT_SENDER(EventQuickTeleportDelete, g_EventQuickTeleportDelete, (std::uint8_t slot), slot)
VYR_EVENT_SENDER(EventQuickTeleportMove, g_EventQuickTeleportMove, (std::uint8_t slot), slot)
VYR_EVENT_SENDER(RegAuctionHouseItem, g_EventRegAuctionHouseItem,
                 (std::uint32_t serial, std::uint32_t place, std::uint32_t bag, std::uint32_t slot), serial, place, bag,
                 slot)
VYR_EVENT_SENDER(RpBonusSetup, g_EventRpBonusSetup, (int x, int y, void* data), x, y, data)
VYR_EVENT_SENDER(RpBonusAuto, g_EventRpBonusAuto, (std::uint8_t type), type)
VYR_EVENT_SENDER(RankBattleRankListRes, g_EventRankBattleRankListRes,
                 (std::uint16_t result, std::uint32_t page, std::uint8_t compareDay, std::uint8_t infoCount,
                  std::uint16_t count, void* data),
                 result, page, compareDay, infoCount, count, data)
VYR_EVENT_SENDER(RankBattleRankFindCharacterRes, g_EventRankBattleRankFindCharacterRes,
                 (std::uint16_t result, std::uint32_t page, std::uint8_t compareDay, const wchar_t* name,
                  std::uint8_t infoCount, std::uint16_t count, void* data),
                 result, page, compareDay, name, infoCount, count, data)
VYR_EVENT_SENDER(KoldaLootingEffect, g_EventKoldaLootingEffect, (std::uint32_t kolda), kolda)
VYR_EVENT_SENDER(ItemCreatedEffect, g_EventItemCreatedEffect,
                 (std::uint32_t serial, std::uint8_t bag, std::uint8_t slot), serial, bag, slot)
VYR_EVENT_SENDER(SideDialogEvent, g_EventSideDialog,
                 (std::uint8_t message, std::uint32_t srcDialog, std::uint32_t destDialog, std::uint32_t exData),
                 message, srcDialog, destDialog, exData)
VYR_EVENT_SENDER(VURRecordListRes, g_EventVURRecordListRes,
                 (std::uint16_t result, std::uint32_t value, std::uint8_t value1, std::uint8_t value2, void* data),
                 result, value, value1, value2, data)
VYR_EVENT_SENDER(VURMemberListRes, g_EventVURMemberListRes,
                 (std::uint16_t result, std::uint32_t value, std::uint8_t value1, std::uint8_t value2, void* data),
                 result, value, value1, value2, data)
VYR_EVENT_SENDER(TolvarPrizeWinnerName, g_EventTolvarPrizeWinnerName,
                 (std::uint8_t type, std::uint16_t value1, std::uint16_t value2, void* data), type, value1, value2,
                 data)
VYR_EVENT_SENDER(TolvarTournamentIndividualList, g_EventTolvarTournamentIndividualList,
                 (std::uint16_t result, std::uint8_t value, std::uint16_t wValue, const sVARIABLE_DATA* data), result,
                 value, wValue, data)
VYR_EVENT_SENDER(TolvarTournamentIndividualInfo, g_EventTolvarTournamentIndividualInfo,
                 (const std::uint16_t* values, const sVARIABLE_DATA* data), {values[0], values[1]}, data)
VYR_EVENT_SENDER(TolvarTournamentTeamList, g_EventTolvarTournamentTeamList,
                 (std::uint16_t result, std::uint8_t value, std::uint16_t wValue, const sVARIABLE_DATA* data), result,
                 value, wValue, data)
VYR_EVENT_SENDER(TolvarTournamentTeamInfo, g_EventTolvarTournamentTeamInfo,
                 (const std::uint16_t* values, const sVARIABLE_DATA* data), {values[0], values[1]}, data)
VYR_EVENT_SENDER(DiceStart, g_EventDiceStart, (std::uint8_t workId, void* exData), workId, exData)
VYR_EVENT_SENDER(DiceResult, g_EventDiceResult, (std::uint32_t handle, std::uint8_t workId, std::uint8_t number),
                 handle, workId, number)
VYR_EVENT_SENDER(DiceResultShow, g_EventDiceResultShow,
                 (std::uint32_t handle, std::uint8_t workId, std::uint8_t number), handle, workId, number)
VYR_EVENT_SENDER(DiceRequestResulttoServer, g_EventDiceRollReqtoServer, (std::uint8_t workId), workId)
VYR_EVENT_SENDER(ShopGambleBuyRes, g_EventShopGambleBuyRes,
                 (std::uint16_t result, std::uint32_t handle, std::uint32_t item), result, handle, item)
VYR_EVENT_SENDER(ObserverMenu, g_EventObserverMenu,
                 (std::uint8_t type, std::uint32_t param1, std::uint32_t param2, void* exData), type, param1, param2,
                 exData)
VYR_EVENT_POSTER(ObserverMenuPost, g_EventObserverMenu, (std::uint8_t type, std::uint32_t param1, std::uint32_t param2),
                 type, param1, param2, nullptr)
VYR_EVENT_SENDER(RPCharge, g_EventRPCharge, (int increase, int stop), increase, stop)
VYR_EVENT_SENDER(BattleCombatMode, g_EventBattleCombatMode, (bool combatMode), combatMode)
VYR_EVENT_SENDER(ItemIdentifyEffect, g_EventItemIdentifyEffect,
                 (int handle, std::uint32_t serial, std::uint8_t place, std::uint8_t pos), handle, serial, place, pos)
VYR_EVENT_SENDER(QuiboMixItemMake, g_EventQuiboMixItemMakeRes,
                 (std::uint16_t result, std::uint32_t value1, std::uint32_t value2, std::uint32_t value3,
                  std::uint32_t value4),
                 result, {value1, value2, value3, value4})
VYR_EVENT_SIGNAL(HintSideViewClosed, g_EventHintViewClosed)
VYR_EVENT_SENDER(LoadingEvent, g_EventLoading, (std::uint8_t message), message)
VYR_EVENT_SENDER(UpdateZinTor, g_EventUpdateZinTor, (std::uint32_t value1, std::uint32_t value2, std::uint32_t value3),
                 {value1, value2, value3})
VYR_EVENT_SIGNAL(OstreviaMemberShipNfy, g_EventOstreviaMemberShipNfy)
VYR_EVENT_SENDER(ZinTorShopEvent, g_EventZinTorShopEvent,
                 (std::uint8_t type, std::uint32_t serial, std::uint64_t price, const wchar_t* itemName, int place,
                  int slot, int overlapCount),
                 type, serial, price, itemName, place, slot, overlapCount)
VYR_EVENT_SENDER(QMXShopEvent, g_EventQMXShopEvent, (std::uint8_t type, std::uint32_t value), type, value)
VYR_EVENT_SENDER(QMXShopEventBuy, g_EventQMXShopEventBuy, (bool show, std::uint32_t productId), show, productId)
VYR_EVENT_SENDER(QMXShopEventItemInfo, g_EventQMXShopEventItemInfo, (std::uint8_t count, sCASHITEM_BRIEF* brief), count,
                 brief)
VYR_EVENT_SIGNAL(QMXShopEventItemInfoRes, g_EventQMXShopEventItemInfoRes)
VYR_EVENT_SENDER(QMXShopEventItemBuyRes, g_EventQMXShopEventItemBuyRes, (std::uint32_t result), result)
VYR_EVENT_SENDER(QMXShopEventItemGiftRes, g_EventQMXShopEventItemGiftRes, (std::uint32_t result), result)
VYR_EVENT_SENDER(QMXShopEventItemMoveRes, g_EventQMXShopEventItemMoveRes, (std::uint64_t productId), productId)
VYR_EVENT_SENDER(QMXShopEventItemUseRes, g_EventQMXShopEventItemUseRes, (std::uint64_t productId), productId)
VYR_EVENT_SENDER(QMXShopEventItemAddNfy, g_EventQMXShopEventItemAddNfy, (sCASHITEM_BRIEF * brief), brief)
VYR_EVENT_SENDER(QMXShopEventItemDelNfy, g_EventQMXShopEventItemDelNfy, (std::uint64_t productId), productId)
VYR_EVENT_SIGNAL(OpenBagGui, g_EventOpenBagGui)
