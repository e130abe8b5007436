// The content senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
// Private shops, the rank battle and the time-machine quest (payloads in QelSLContentEventDef.h).
VYR_SL_SENDER(PrivateShopState, g_EventPrivateShopState,
              (std::uint32_t kind, std::uint32_t state, const sPRIVATESHOP_SHOP_DATA* shop, bool own), kind, state,
              own ? 1 : 0, shop)
VYR_SL_SENDER(PrivateShopStateVisitor, g_EventPrivateShopStateVisitor,
              (std::uint32_t kind, const sPRIVATESHOP_SHOP_DATA* shop), kind, shop)
VYR_SL_SENDER(PrivateShopNameTag, g_EventPrivateShopNameTag,
              (std::uint32_t owner, std::int32_t flag, std::uint32_t state, const wchar_t* name), owner, flag, state,
              name)
VYR_SL_SENDER(PrivateShopItem, g_EventPrivateShopItem, (std::uint32_t kind, const sPRIVATESHOP_ITEM_DATA& item), kind,
              item)
VYR_SL_SENDER(PrivateShopItemDataInfo, g_EventPrivateShopItemDataInfo,
              (std::uint32_t owner, const sPRIVATESHOP_ITEM_DATA& item), owner, item)
VYR_SL_SENDER(PrivateShopItemSelect, g_EventPrivateShopItemSelect, (std::uint8_t slot, std::uint8_t state), slot, state)
VYR_SL_SENDER(RBBoardInfo, g_EventRBBoardInfo,
              (std::uint8_t mode, std::uint32_t value, std::uint8_t count, const void* arenas), value, mode, count,
              arenas)
VYR_SL_SENDER(RBJoin, g_EventRBJoin,
              (bool own, std::uint32_t object, std::uint32_t arena, std::uint32_t value, std::uint8_t count,
               const void* arenas),
              0, own ? 1 : 0, object, arena, value, count, arenas, 0)
VYR_SL_SENDER(RBBattleStateUpdate, g_EventRBBattleStateUpdate, (std::uint8_t state, std::uint8_t stage), state, stage)
VYR_SL_SENDER(RBBattlePlayerState, g_EventRBBattlePlayerState, (std::uint32_t player, std::uint8_t state), player,
              state)
VYR_SL_SENDER(RBBattleKillScoreUpdate, g_EventRBBattleKillScoreUpdate, (std::uint8_t own, std::uint8_t enemy), own,
              enemy)
VYR_SL_SENDER(RBBattleStageFinish, g_EventRBBattleStageFinish, (std::uint8_t result, const void* score), result, score)
VYR_SL_SENDER(RBBattleMatchFinish, g_EventRBBattleMatchFinish, (const void* result), result)
VYR_SL_SENDER(RBBattleEnd, g_EventRBBattleEnd, (std::uint8_t winner), winner)
VYR_SL_SENDER(RBTotalScoreUpdate, g_EventRBTotalScoreUpdate, (std::uint8_t mode, const void* score), mode, score)
VYR_SL_SENDER(SLTMQEvent, g_EventVUR, (std::uint32_t kind, std::uint32_t first, std::uint32_t second, const void* data),
              kind, first, second, data)
VYR_SL_SENDER(SLTMQNotify, g_EventVURNotify, (std::uint32_t kind, std::uint32_t value), kind, value)
VYR_SL_SENDER(MailSystemNfy, g_EventMailSystemNfy, (std::uint32_t kind, std::uint32_t flags), kind, flags)
VYR_SL_SENDER(MailStart, g_EventMailStart, (std::uint32_t mailbox, bool away, bool succeeded), mailbox, away ? 1 : 0,
              succeeded ? 1 : 0)
VYR_SL_SENDER(MailLoadInfo, g_EventMailLoadInfo, (const sMAIL_PROFILE& profile), profile)
VYR_SL_SENDER(MailLoadData, g_EventMailLoadData, (const sMAIL_PROFILE& profile), profile)
VYR_SL_SENDER(MailSend, g_EventMailSend, (std::uint32_t mailbox, const wchar_t* name), mailbox, name)
VYR_SL_SENDER(MailRead, g_EventMailRead, (std::uint32_t mailbox, std::uint32_t mail, std::int64_t endTime), mailbox,
              mail, endTime)
VYR_SL_SENDER(MailDel, g_EventMailDel, (std::uint32_t mailbox, std::uint32_t mail), mailbox, mail)
VYR_SL_SENDER(MailReturn, g_EventMailReturn, (std::uint32_t mailbox, std::uint32_t mail), mailbox, mail)
VYR_SL_SENDER(MailItemReceive, g_EventMailItemReceive, (std::uint32_t mailbox, std::uint32_t mail), mailbox, mail)
VYR_SL_SENDER(MailReload, g_EventMailReload,
              (std::uint32_t mailbox, const std::uint32_t* mails, std::uint8_t count, std::uint8_t firstUnread,
               std::uint8_t secondUnread),
              mailbox, mails, count, firstUnread, secondUnread)
VYR_SL_SENDER(MailReloadNfy, g_EventMailReloadNfy,
              (const std::uint32_t* mails, std::uint8_t count, std::uint8_t firstUnread, std::uint8_t secondUnread),
              mails, count, firstUnread, secondUnread)
VYR_SL_SENDER(MailLoad, g_EventMailLoad, (std::uint32_t mailbox), mailbox)
VYR_SL_SENDER(MailLock, g_EventMailLock, (std::uint32_t mailbox, std::uint32_t mail, bool lock, std::int64_t endTime),
              mailbox, mail, lock ? 1 : 0, endTime)
VYR_SL_SIGNAL(MailCloseNfy, g_EventMailCloseNfy)
VYR_SL_SENDER(AuctionHouseListRes, g_EventAuctionHouseListRes,
              (std::uint32_t page, std::uint32_t pageCount, std::uint8_t listCount, std::uint8_t listKind), page,
              pageCount, listCount, listKind)
VYR_SL_SENDER(AuctionHouseListData, g_EventAuctionHouseListData, (const void* record), record)
VYR_SL_SENDER(AuctionHouseSellRes, g_EventAuctionHouseSellRes,
              (std::uint8_t place, std::uint8_t position, std::uint8_t count), place, position, count)
VYR_SL_SENDER(AuctionHouseSellCancelRes, g_EventAuctionHouseSellCancelRes, (std::uint64_t auction), auction)
VYR_SL_SENDER(AuctionHouseBuyRes, g_EventAuctionHouseBuyRes, (std::uint64_t auction), auction)
VYR_SL_SENDER(ZRXSchedule_Info, g_EventZRXShedule_Info,
              (std::uint8_t flag, std::uint8_t value, std::int64_t start, std::int64_t end, std::uint32_t value1,
               std::uint32_t value2, std::uint8_t value3),
              flag, value, start, end, value1, value2, value3)
VYR_SL_SENDER(TolvarNoticeNfy, g_EventTolvarNoticeNfy,
              (std::uint8_t kind, std::uint32_t textIndex, const wchar_t* text), kind, textIndex, text)
// The variable blocks are borrowed for the delivery; the team notices say how many bytes theirs holds, and
// for the others the caller vouches for their size.
VYR_SL_SENDER(MinorMatchTeamInfo, g_EventMinorMatchTeamInfo,
              (std::uint8_t match, std::uint8_t count, std::uint16_t teams, const sVARIABLE_DATA* data,
               std::uint16_t bytes),
              match, count, teams, data, bytes)
VYR_SL_SENDER(MajorMatchTeamInfo, g_EventMajorMatchTeamInfo,
              (std::uint8_t depth, std::uint8_t match, std::uint8_t count, std::uint16_t teams,
               const sVARIABLE_DATA* data, std::uint16_t bytes),
              depth, match, count, teams, data, bytes)
VYR_SL_SENDER(FinalMatchTeamInfo, g_EventFinalMatchTeamInfo,
              (std::uint8_t depth, std::uint8_t match, std::uint8_t count, std::uint16_t teams,
               const sVARIABLE_DATA* data, std::uint16_t bytes),
              depth, match, count, teams, data, bytes)
VYR_SL_SENDER(AwardInfo, g_EventAwardInfo, (const std::uint16_t* teams, const sVARIABLE_DATA* data), teams, data)
VYR_SL_SENDER(FriendInfo, g_EventFriendInfo, (const sFRIEND_INFO& info, bool first), info, first)
VYR_SL_SENDER(FriendInfoChange, g_EventFriendInfoChange,
              (std::uint32_t character, std::uint8_t kind, std::uint32_t value), character, kind, value)
VYR_SL_SENDER(FriendInfoNotify, g_EventFriendInfoNotify, (std::int32_t kind, std::uint32_t character), kind, character)
VYR_SL_SENDER(SLGuildEvent, g_EventSLGuild,
              (std::int32_t kind, std::uint32_t value, const void* data, const void* extra), kind, value, data, extra)
VYR_SL_SENDER(NotifyGuildEvent, g_EventNotifyGuild, (std::int32_t kind, std::uint32_t key), kind, key)
VYR_SL_SENDER(ChangeGuildName, g_EventChangeGuildName, (std::uint32_t handle, const wchar_t* name), handle, name)
VYR_SL_SENDER(TolvarJoinIndividualRes, g_EventTolvarJoinIndividualRes,
              (std::uint16_t result, std::uint16_t value, std::int32_t flag), result, value, flag)
VYR_SL_SENDER(TolvarLeaveTeamMemberNfy, g_EventTolvarLeaveTeamMemberNfy, (const wchar_t* name), name)
VYR_SL_SENDER(TolvarJoinStateNfy, g_EventTolvarJoinStateNfy,
              (std::uint8_t value1, std::uint8_t value2, std::uint8_t value3), value1, value2, value3)
VYR_SL_SENDER(TolvarJoinStateRes, g_EventTolvarJoinStateRes,
              (std::uint16_t result, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3), result, value1,
              value2, value3)
VYR_SL_SENDER(PartyUpdateValue, g_EventPartyUpdateValue,
              (std::int32_t type, std::uint32_t handle, std::uint32_t value, std::int32_t second), type, handle, value,
              second)
