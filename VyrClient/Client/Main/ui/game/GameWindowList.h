// Every window of the game's dialog set, one line each, whatever makes it. A
// new window is its class (in ui/<library>/, its header included by
// GameGuiRows.cpp) and its line here: nothing else in the set makes it.
//
// X(kind, key, dialog id or -1, class, name, registration, library, touch window, when)
//   kind and key: Row (made with the set at its creation step, the key; rows in
//   step order, a step without a line skipped, so world entry never waits on
//   a window that is not there yet), Event (made and ended by the set's
//   messages, the key naming it among EGameGuiEventDialog), SideIcon and
//   SideView (made by the side icon column for the icon or view type the key
//   names; the column names them), Concept (its class's one instance, made
//   and ended through the class by the state it belongs to, the key naming it
//   among EGameGuiConceptWindow);
//   dialog id: its name among the dialog ids (ui/framework/VyrDialogIds.h),
//   which a class that knows its id names too; a side dialog's number;
//   registration: Id (the dialog manager, under the id), Side (the side dialog
//   manager), None (the GUI manager only), NotAdded (neither: a sub-group or a
//   concept window that adds and registers itself); a concept window under Id
//   is registered by the set when its state begins;
//   touch window: the touch window that takes the id's requests on this
//   platform, or None;
//   when (rows): Always, or GameMasterOnly (skipped unless the avatar is a game
//   master, and its failure is not fatal).
// Steps 21 (the quest hub), 45 (the cinematic driver) and 66 (the hourly
// deliberation rank's timer) own windows but are none: the set makes them itself
// at their places. The information window ("InfoWndGui", ui/item) has no line
// either: its manager makes and owns it from the makers the set links
// (Vyr_GameInfoWndMakers), with the touch item window that takes its item
// requests here.
#pragma once

#include "VyrClient/Client/Main/ui/framework/EGameTouchWindow.h"

enum class EGameWindowKind : unsigned char { Row, Event, SideIcon, SideView, Concept };
enum class EGameWindowRegist : unsigned char { Id, Side, None, NotAdded };
enum class EGameWindowWhen : unsigned char { Always, GameMasterOnly };

// A line's key as the C++ name it stands for: VYR_GAME_WINDOW_KEY_##kind(key).
#define VYR_GAME_WINDOW_KEY_Row(key) key
#define VYR_GAME_WINDOW_KEY_Event(key) GAMEGUI_EVENT_##key
#define VYR_GAME_WINDOW_KEY_SideIcon(key) SIDEICON_##key
#define VYR_GAME_WINDOW_KEY_SideView(key) SIDEVIEW_##key
#define VYR_GAME_WINDOW_KEY_Concept(key) GAMEGUI_CONCEPT_##key

#define VYR_GAME_WINDOWS(X)                                                                                            \
    X(Row, 1, DIALOG_DROPITEM_INFO, CDropItemInfoGui, "DropItemInfoGui", Id, item, None, Always)                       \
    X(Row, 2, DIALOG_GAUGEL_MEASURE, CGaugelMeasureDlgGui, "GaugelMeasure", Id, status, None, Always)                  \
    X(Row, 3, -1, CSubGaugeGui, "SubGaugeGui", None, framework, None, Always)                                          \
    X(Row, 4, DIALOG_HP, CHpGui, "HpGui", Id, hud, None, Always)                                                       \
    X(Row, 5, DIALOG_CHAT, CChatGui, "ChatGui", Id, chat, None, Always)                                                \
    X(Row, 6, DIALOG_QUICKSLOT, CQuickSlotGui, "QuickSlotGui", Id, hud, None, Always)                                  \
    X(Row, 7, DIALOG_EXP, CExpGui, "ExpGui", Id, hud, None, Always)                                                    \
    X(Row, 8, -1, CMainMenuGroup, "MainMenuGroup", NotAdded, hud, None, Always)                                        \
    X(Row, 9, DIALOG_ESCMENU, CESCMenuGui, "ESCMenu", Id, hud, None, Always)                                           \
    X(Row, 10, DIALOG_MINIMAP, CMinimapGui, "Minimap", Id, hud, None, Always)                                          \
    X(Row, 11, DIALOG_TARGHUD, CTargetHpGui, "TargetHp", Id, status, None, Always)                                     \
    X(Row, 12, DIALOG_STATUS, CStatusWindowGui, "StatusWindowGui", Id, status, Equipment, Always)                      \
    X(Row, 13, DIALOG_BAGSLOT, CBagSlotGui, "BagSlot", Id, item, None, Always)                                         \
    X(Row, 14, DIALOG_SKILL, CSkillCustomizeGui, "SkillWindow", Id, skill, Skills, Always)                             \
    X(Row, 15, DIALOG_NPCSHOP, CNPCShop, "NPCShop", Id, shop, None, Always)                                            \
    X(Row, 16, DIALOG_TRADECART, CTradeCart, "TradeCart", Id, shop, Shop, Always)                                      \
    X(Row, 17, 509, CGaugelPCInfoViewerGui, "GaugelPCInfoViewer", Side, status, None, Always)                          \
    X(Row, 18, DIALOG_COMMUNITY, CCommunityGui, "Community", Id, community, SocialParty, Always)                       \
    X(Row, 19, DIALOG_ITEM_CHANGE_BATTLE_ATTRIBUTE, CItemChangeBattleAttributeGui, "ItemChangeBattleAttribute", Id,    \
      item, None, Always)                                                                                              \
    X(Row, 20, DIALOG_ITEMUPGRADE, CItemUpgradeGui, "ItemUpgrade", Id, item, None, Always)                             \
    X(Row, 22, DIALOG_WAREHOUSEBAR, CWarehouseBarGui, "WarehouseBarGui", Id, shop, Warehouse, Always)                  \
    X(Row, 23, DIALOG_WAREHOUSE_1, CWarehouseGui, "WarehouseGui_1", Id, shop, WarehousePage, Always)                   \
    X(Row, 24, DIALOG_WAREHOUSE_2, CWarehouseGui, "WarehouseGui_2", Id, shop, WarehousePage, Always)                   \
    X(Row, 25, DIALOG_WAREHOUSE_3, CWarehouseGui, "WarehouseGui_3", Id, shop, WarehousePage, Always)                   \
    X(Row, 26, DIALOG_WAREHOUSE_COMMON, CWarehouseCommonGui, "WarehouseCommonGui", Id, shop, WarehousePage, Always)    \
    X(Row, 27, -1, CCautionNotifyGui, "CautionNotifyGui", None, hud, None, Always)                                     \
    X(Row, 28, -1, CTerritoryNotifyGui, "TerritoryNotifyGui", None, framework, None, Always)                           \
    X(Row, 29, -1, CPublicNotifyGui, "PublicNotifyGui", None, framework, None, Always)                                 \
    X(Row, 30, -1, CActionNotifyGui, "ActionNotifyGui", None, hud, None, Always)                                       \
    X(Row, 31, -1, CGroupNotifyGui, "GroupNotifyGui", None, hud, None, Always)                                         \
    X(Row, 32, -1, CNameNotifyGui, "NameNotifyGui", None, framework, None, Always)                                     \
    X(Row, 33, -1, CSkillQZBRpResult, "SkillQZBRpResult", None, skill, None, Always)                                   \
    X(Row, 34, DIALOG_WORLDMAP, CWorldMapGui, "CWorldMapGui", Id, options, Map, Always)                                \
    X(Row, 35, DIALOG_OPTIONWND, COptionWindowGui, "OptionWndGui", Id, options, Options, Always)                       \
    X(Row, 36, DIALOG_HELPWND, CHelpWindowGui, "HelpWndGui", Id, hud, None, Always)                                    \
    X(Row, 37, DIALOG_SIDEICON, CSideIconGui, "SideIconGui", Id, framework, None, Always)                              \
    X(Row, 38, DIALOG_PRIVATESHOP, CPrivateShopGui, "PrivateShopGui", Id, shop, PrivateShop, Always)                   \
    X(Row, 39, DIALOG_PRIVATESHOP_CART, CPrivateShopCartGui, "PrivateShopCartGui", Id, shop, None, Always)             \
    X(Row, 40, DIALOG_RB_BOARD, CRBBoardGui, "RBBoardGui", Id, pvp, None, Always)                                      \
    X(Row, 41, DIALOG_TMQ_BOARD, CTMQBoardGui, "VURBoardGui", Id, quest, None, Always)                                 \
    X(Row, 42, DIALOG_ULTIMATE_DUNGEON, CUltimateDungeonGui, "UltimateDungeonGui", Id, quest, None, Always)            \
    X(Row, 43, DIALOG_MAILSYSTEM, CMailSystemGui, "MailSystemGui", Id, mail, None, Always)                             \
    X(Row, 44, DIALOG_MAILSYSTEM_READ, CMailSystemReadGui, "MailSystemReadGui", Id, mail, None, Always)                \
    X(Row, 46, DIALOG_BACKBOARD, CBackboardGui, "Backboard", Id, framework, None, Always)                              \
    X(Row, 47, DIALOG_PORTAL, CPortalGui, "PortalGui", Id, options, None, Always)                                      \
    X(Row, 48, DIALOG_OBJECT_CLICK, CObjectClickGui, "ObjectClickGui", Id, framework, None, Always)                    \
    X(Row, 49, DIALOG_FLASH_NOTIFY, CFlashNotifyGui, "FlashNotifyGui", Id, hud, None, Always)                          \
    X(Row, 50, DIALOG_FRIEND_LIST, CFriendListGui, "FriendListGui", Id, community, SocialFriends, Always)              \
    X(Row, 51, DIALOG_COMMU_TARGET, CCommuTargetGui, "CommuTargetGui", Id, community, None, Always)                    \
    X(Row, 52, DIALOG_TIME_NOTIFY, CTimeNotifyGui, "TimeNotifyGui", Id, framework, None, Always)                       \
    X(Row, 53, DIALOG_INTERFACE_SHAKE, CInterfaceShakeGui, "InterfaceShakeGui", Id, hud, None, Always)                 \
    X(Row, 54, DIALOG_RANKBOARD, CRankBoardGui, "RankBoardGui", Id, pvp, None, Always)                                 \
    X(Row, 55, DIALOG_QVT_GAMBLE_RESULT, CQVTGambleResultGui, "QVTGambleResultGui", Id, pvp, None, Always)             \
    X(Row, 56, DIALOG_CHANNGEL_CHANGE, CChannelChangeGui, "ChannelChangeGui", Id, lobby, None, Always)                 \
    X(Row, 57, DIALOG_PARTYMENU, CPartyMenu, "PartyMenuGui", Id, status, None, Always)                                 \
    X(Row, 58, DIALOG_SIDEDIALOG_CONTROLLER, CSideDialogControlGui, "SideDialogControlGui", Id, framework, None,       \
      Always)                                                                                                          \
    X(Row, 59, DIALOG_BROADCAST, CBroadCastGui, "BroadCastGui", Id, chat, None, Always)                                \
    X(Row, 60, DIALOG_SKILL_ABILITY_SET, CSkillAbilitySetGui, "SkillAbilitySetGui", Id, skill, None, Always)           \
    X(Row, 61, DIALOG_SKILL_ABILITY_USE, CSkillAbilityUseGui, "SkillAbilityUseGui", Id, skill, None, Always)           \
    X(Row, 62, DIALOG_SKILL_QZB_RP_USE, CSkillQzbRpUse, "SkillQzbRpUse", Id, skill, None, Always)                      \
    X(Row, 63, -1, CGMGuiGroup, "GMGuiGroup", NotAdded, hud, None, GameMasterOnly)                                     \
    X(Row, 64, DIALOG_ZINTOR_SHOP, CZinTorShopGui, "ZinTorShopGui", Id, shop, None, Always)                            \
    X(Row, 65, DIALOG_ZINTOR_SHOP_CART, CZinTorShopCartGui, "ZinTorShopCartGui", Id, shop, None, Always)               \
    X(Row, 67, DIALOG_COMMERCIAL_EXTEND, CCommercialExtendGui, "CommercialExtendGui", Id, item, None, Always)          \
    X(Row, 68, DIALOG_QUIBOMIX_RECIPE, CQuiBoMixRecipeGui, "CQuiBoMixRecipeGui", Id, item, None, Always)               \
    X(Row, 69, DIALOG_QUIBOMIX_CRAFT, CQuiBoMixCraftGui, "CQuiBoMixCraftGui", Id, item, None, Always)                  \
    X(Row, 70, DIALOG_ITEM_BIND_SEALING, CItemBindSealingGui, "ItemBindSealingGui", Id, item, None, Always)            \
    X(Row, 71, DIALOG_QMX_SHOP, CQMXShopGui, "QMXShopGui", Id, cash, None, Always)                                     \
    X(Row, 72, DIALOG_VELMOR_WAREHOUSE, CVelmorWarehouseGui, "CVelmorWarehouseGui", Id, cash, None, Always)            \
    X(Row, 73, DIALOG_QMX_SHOP_BUY, CQMXShopBuyGui, "QMXShopBuyGui", Id, cash, None, Always)                           \
    X(Row, 74, DIALOG_QMX_SHOP_BUY_CONFIRM, CQMXShopBuyConfirmGui, "QMXShopBuyConfirmGui", Id, cash, None, Always)     \
    X(Row, 75, DIALOG_QMX_SHOP_GIFT, CQMXShopGiftGui, "QMXShopGiftGui", Id, cash, None, Always)                        \
    X(Row, 76, DIALOG_QMX_SHOP_GIFT_CONFIRM, CQMXShopGiftConfirmGui, "QMXShopGiftConfirmGui", Id, cash, None, Always)  \
    X(Row, 77, DIALOG_ITEM_SWAP, CItemSwapGui, "ItemSwapGui", Id, shop, None, Always)                                  \
    X(Row, 78, DIALOG_ITEM_SWAP_CART, CItemSwapCartGui, "ItemSwapCartGui", Id, shop, None, Always)                     \
    X(Row, 79, DIALOG_AUCTION_HOUSE, CAuctionHouseGui, "AuctionHouseGui", Id, auction, None, Always)                   \
    X(Row, 80, DIALOG_ITEM_OPTION_RESTRUCTURE, CItemOptionRestructureGui, "CItemOptionRestructureGui", Id, item, None, \
      Always)                                                                                                          \
    X(Row, 81, DIALOG_QUICK_TELEPORT, CQuickTeleportGui, "CQuickTeleportGui", Id, options, None, Always)               \
    X(Row, 82, DIALOG_PLAYER_TITLE, CPlayerTitleGui, "PlayerTitleGui", Id, status, None, Always)                       \
    X(Row, 83, DIALOG_QWXJ_BOARD, CQWXJBoardGui, "QWXJBoardGui", Id, event, None, Always)                              \
    X(Event, TUTORIAL_FOCUS, DIALOG_TUTORIAL_FOCUS, CTutorialDialogFocus, "CTutorialDialogFocus", Id, quest, None,     \
      Always)                                                                                                          \
    X(Event, TUTORIAL_EXAMPLE, DIALOG_TUTORIAL_EXAMPLE, CTutorialExampleGui, "CTutorialExample", Id, quest, None,      \
      Always)                                                                                                          \
    X(Event, TUTORIAL_MESSAGE, DIALOG_TUTORIAL_MESSAGE, CTutorialMessageGui, "CTutorialMessage", Id, quest, None,      \
      Always)                                                                                                          \
    X(Event, TUTORIAL_CONFIRM, DIALOG_TUTORIAL_CONFIRM, CTutorialConfirmGui, "CTutorialConfirm", Id, quest, None,      \
      Always)                                                                                                          \
    X(Event, GM_CHAT, DIALOG_GM_CHAT, CGMChatGui, "GMChatGui", Id, chat, None, Always)                                 \
    X(Event, PETITION, DIALOG_PETITION, CPetitionGui, "Petition", Id, framework, None, Always)                         \
    X(Event, PETITION_SATISFACTION, DIALOG_PETITION_SATISFACTION, CPetitionSatisfaction, "PetitionSatisfaction", Id,   \
      framework, None, Always)                                                                                         \
    X(Event, VEHICLE, DIALOG_VEHICLE, CVehicleGui, "Vehicle", Id, status, None, Always)                                \
    X(Event, DEVELOPER_PREVIEW, -1, CDeveloperPreviewGui, "DeveloperPreview", None, chat, None, Always)                \
    X(Event, DOJO_INFO, DIALOG_DOJO_INFO, CDojoInfoGui, "DojoInfo", Id, event, None, Always)                           \
    X(Event, DOGI, DIALOG_DOGI, CDogiGui, "DogiGui", Id, community, None, Always)                                      \
    X(Event, DOJO_UPGRADE, DIALOG_DOJO_UPGRADE, CDojoUpradeGui, "DojoUpgrade", Id, event, None, Always)                \
    X(Event, SCRAMBLE_STATUS, 506, CScrambleStatusGui, "CScrambleStatusGui", Side, pvp, None, Always)                  \
    X(Event, SCRAMBLE_NOTIFY, DIALOG_SCRAMBLE_NOTIFY, CScrambleNotifyGui, "CScrambleNotifyGui", Id, pvp, None, Always) \
    X(Event, QWXJ_NOTIFY, DIALOG_QWXJ_NOTIFY, CQWXJNotifyGui, "CQWXJNotifyGui", Id, event, None, Always)               \
    X(Event, QWXJ_REWARD, DIALOG_QWXJ_REWARD, CQWXJRewardGui, "CQWXJRewardGui", Id, event, None, Always)               \
    X(SideIcon, HINT, -1, CHintSideIconGui, "", None, hud, None, Always)                                               \
    X(SideIcon, DOREPAIR, -1, CDoRepairSideIconGui, "", None, hud, None, Always)                                       \
    X(SideIcon, CAUTION, -1, CCautionSideIconGui, "", None, hud, None, Always)                                         \
    X(SideIcon, DOJO, -1, CDojoSideIconGui, "", None, hud, None, Always)                                               \
    X(SideIcon, TOLVAR, -1, CTolvarSideIconGui, "", None, hud, None, Always)                                           \
    X(SideIcon, ZRX, -1, CZRXSideIconGui, "", None, hud, None, Always)                                                 \
    X(SideIcon, TUTORIAL, -1, CTutorialSideIconGui, "", None, hud, None, Always)                                       \
    X(SideIcon, GM, -1, CGMSideIconGui, "", None, hud, None, Always)                                                   \
    X(SideIcon, RB, -1, CRBSideIconGui, "", None, pvp, None, Always)                                                   \
    X(SideIcon, QMX, -1, CQMXSideIconGui, "", None, cash, None, Always)                                                \
    X(SideView, HELP_HINT, -1, CHelpHintSideViewGui, "", None, hud, None, Always)                                      \
    X(SideView, GUIDE_HINT, -1, CGuideHintSideViewGui, "", None, hud, None, Always)                                    \
    X(SideView, STRING_HINT, -1, CStringHintSideViewGui, "", None, hud, None, Always)                                  \
    X(SideView, DOREPAIR, -1, CDoRepairSideViewGui, "", None, hud, None, Always)                                       \
    X(SideView, CAUTION, -1, CCautionSideViewGui, "", None, hud, None, Always)                                         \
    X(SideView, DOJO, -1, CDojoSideViewGui, "", None, hud, None, Always)                                               \
    X(SideView, TOLVAR, -1, CTolvarSideViewGui, "", None, hud, None, Always)                                           \
    X(SideView, ZRX, -1, CZRXSideViewGui, "", None, hud, None, Always)                                                 \
    X(SideView, TUTORIAL, -1, CTutorialSideViewGui, "", None, hud, None, Always)                                       \
    X(SideView, GM, -1, CGMSideViewGui, "", None, hud, None, Always)                                                   \
    X(SideView, RB, -1, CRBSideViewGui, "", None, pvp, None, Always)                                                   \
    X(SideView, QMX, -1, CQMXSideViewGui, "", None, cash, None, Always)                                                \
    X(Concept, PET_STATUS_BAR, DIALOG_PET_STATUSBAR, CPetStatusBarGui, "Pet Status Bar", Id, status, None, Always)     \
    X(Concept, PET_SKILL_WINDOW, DIALOG_PET_SKILL_SLOT, CPetSkillWindowGui, "Pet Skill Bar", Id, status, None, Always) \
    X(Concept, GUILD_WAREHOUSE_BAR, DIALOG_GUILD_WAREHOUSEBAR, CGuildWarehouseBar, "GuildWarehouseBarGui", NotAdded,   \
      community, None, Always)                                                                                         \
    X(Concept, TMQ_REWARD, -1, CTMQRewardGui, "VURRewardGui", NotAdded, hud, None, Always)                             \
    X(Concept, TMQ_STATUS, 505, CTMQStatusGui, "VURStatusGui", NotAdded, hud, None, Always)                            \
    X(Concept, QWXJ_STATUS, 508, CQWXJStatusGui, "QWXJStatusGui", NotAdded, event, None, Always)                       \
    X(Concept, ALTAR, DIALOG_ALTAR, CAltarGui, "AltarGui", NotAdded, event, None, Always)                              \
    X(Concept, ZRX_REWARD, DIALOG_ZRX_REWARD, CZRXRewardGUI, "ZRXRewardGUI", NotAdded, event, None, Always)            \
    X(Concept, ZRX_DJINN, -1, CZRXDjinnDialogGUI, "ZRXDjinnDialog", NotAdded, event, None, Always)

// The touch windows for ids that no line above registers under its own id: the
// dialogs a sub-group registers (the main menu by the main menu group, the quest
// list and progress by the quest hub, the bags by the bag slot) and those whose
// window is not built yet. When such a window gets its line, the line's touch
// column takes the id over.
// X(dialog id, touch window)
#define VYR_GAME_TOUCH_ROUTES(X)                                                                                       \
    X(DIALOG_MAINMENU, Menu)                                                                                           \
    X(DIALOG_BAG_0, Inventory)                                                                                         \
    X(DIALOG_BAG_1, Inventory)                                                                                         \
    X(DIALOG_BAG_2, Inventory)                                                                                         \
    X(DIALOG_BAG_3, Inventory)                                                                                         \
    X(DIALOG_BAG_4, Inventory)                                                                                         \
    X(DIALOG_BAG_5, Inventory)                                                                                         \
    X(DIALOG_QUESTLIST, Quests)                                                                                        \
    X(DIALOG_QUESTPROGRESS, QuestProgress)
