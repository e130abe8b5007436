// Every in-game window the game GUI group makes, one line each in creation
// order. A new window is its class (in ui/<library>/, its header included by
// GameGuiRows.cpp) and its line here; a step without a line is skipped, so
// world entry never waits on a window that is not there yet.
//
// X(step, dialog id or -1, class, name, registration, library, touch window, when)
//   dialog id: its name among the dialog ids (ui/framework/VyrDialogIds.h),
//   which a class that knows its id names too;
//   registration: Id (the dialog manager, under the id), Side (the side dialog
//   manager), None (the GUI manager only), NotAdded (a sub-group that adds and
//   registers its own dialogs);
//   touch window: the touch window that takes the id's requests on this
//   platform, or None;
//   when: Always, GameMasterOnly (skipped unless the avatar is a game master,
//   and its failure is not fatal) or WorldConcept (made by the group's messages).
// Steps 21 (the quest hub) and 45 (the cinematic driver) own windows but are
// none: the group makes them itself at their places. The information window
// ("InfoWndGui", ui/item) has no line either: its manager makes and owns it
// from the makers the group links (Vyr_GameInfoWndMakers), with the touch
// item window that takes its item requests here.
#pragma once

#include "VyrClient/Client/Main/ui/framework/EGameTouchWindow.h"

enum class EGameWindowRegist : unsigned char { Id, Side, None, NotAdded };
enum class EGameWindowWhen : unsigned char { Always, GameMasterOnly, WorldConcept };

#define VYR_GAME_WINDOWS(X)                                                                         \
    X(1, DIALOG_DROPITEM_INFO, CDropItemInfoGui, "DropItemInfoGui", Id, item, None, Always)                    \
    X(2, DIALOG_GAUGEL_MEASURE, CGaugelMeasureDlgGui, "GaugelMeasure", Id, status, None, Always)               \
    X(3, -1, CSubGaugeGui, "SubGaugeGui", None, framework, None, Always)                                       \
    X(4, DIALOG_HP, CHpGui, "HpGui", Id, hud, None, Always)                                                    \
    X(5, DIALOG_CHAT, CChatGui, "ChatGui", Id, chat, None, Always)                                             \
    X(6, DIALOG_QUICKSLOT, CQuickSlotGui, "QuickSlotGui", Id, hud, None, Always)                               \
    X(7, DIALOG_EXP, CExpGui, "ExpGui", Id, hud, None, Always)                                                 \
    X(8, -1, CMainMenuGroup, "MainMenuGroup", NotAdded, hud, None, Always)                                     \
    X(9, DIALOG_ESCMENU, CESCMenuGui, "ESCMenu", Id, hud, None, Always)                                        \
    X(10, DIALOG_MINIMAP, CMinimapGui, "Minimap", Id, hud, None, Always)                                       \
    X(11, DIALOG_TARGHUD, CTargetHpGui, "TargetHp", Id, status, None, Always)                                  \
    X(12, DIALOG_STATUS, CStatusWindowGui, "StatusWindowGui", Id, status, Equipment, Always)                   \
    X(13, DIALOG_BAGSLOT, CBagSlotGui, "BagSlot", Id, item, None, Always)                                      \
    X(14, DIALOG_SKILL, CSkillCustomizeGui, "SkillWindow", Id, skill, Skills, Always)                          \
    X(15, DIALOG_NPCSHOP, CNPCShop, "NPCShop", Id, shop, None, Always)                                         \
    X(16, DIALOG_TRADECART, CTradeCart, "TradeCart", Id, shop, Shop, Always)                                   \
    X(17, 509, CGaugelPCInfoViewerGui, "GaugelPCInfoViewer", Side, status, None, Always)                       \
    X(18, DIALOG_COMMUNITY, CCommunityGui, "Community", Id, community, SocialParty, Always)                    \
    X(19, DIALOG_ITEM_CHANGE_BATTLE_ATTRIBUTE, CItemChangeBattleAttributeGui, "ItemChangeBattleAttribute", Id, item, None, Always) \
    X(20, DIALOG_ITEMUPGRADE, CItemUpgradeGui, "ItemUpgrade", Id, item, None, Always)                          \
    X(22, DIALOG_WAREHOUSEBAR, CWarehouseBarGui, "WarehouseBarGui", Id, shop, Warehouse, Always)               \
    X(23, DIALOG_WAREHOUSE_1, CWarehouseGui, "WarehouseGui_1", Id, shop, WarehousePage, Always)                \
    X(24, DIALOG_WAREHOUSE_2, CWarehouseGui, "WarehouseGui_2", Id, shop, WarehousePage, Always)                \
    X(25, DIALOG_WAREHOUSE_3, CWarehouseGui, "WarehouseGui_3", Id, shop, WarehousePage, Always)                \
    X(26, DIALOG_WAREHOUSE_COMMON, CWarehouseCommonGui, "WarehouseCommonGui", Id, shop, WarehousePage, Always) \
    X(27, -1, CCautionNotifyGui, "CautionNotifyGui", None, hud, None, Always)                                  \
    X(28, -1, CTerritoryNotifyGui, "TerritoryNotifyGui", None, framework, None, Always)                        \
    X(29, -1, CPublicNotifyGui, "PublicNotifyGui", None, framework, None, Always)                              \
    X(30, -1, CActionNotifyGui, "ActionNotifyGui", None, hud, None, Always)                                    \
    X(31, -1, CGroupNotifyGui, "GroupNotifyGui", None, hud, None, Always)                                      \
    X(32, -1, CNameNotifyGui, "NameNotifyGui", None, framework, None, Always)                                  \
    X(33, -1, CSkillQZBRpResult, "SkillQZBRpResult", None, skill, None, Always)                                \
    X(34, DIALOG_WORLDMAP, CWorldMapGui, "CWorldMapGui", Id, options, Map, Always)                             \
    X(35, DIALOG_OPTIONWND, COptionWindowGui, "OptionWndGui", Id, options, Options, Always)                    \
    X(36, DIALOG_HELPWND, CHelpWindowGui, "HelpWndGui", Id, hud, None, Always)                                 \
    X(37, DIALOG_SIDEICON, CSideIconGui, "SideIconGui", Id, framework, None, Always)                           \
    X(38, DIALOG_PRIVATESHOP, CPrivateShopGui, "PrivateShopGui", Id, shop, PrivateShop, Always)                \
    X(39, DIALOG_PRIVATESHOP_CART, CPrivateShopCartGui, "PrivateShopCartGui", Id, shop, None, Always)          \
    X(40, DIALOG_RB_BOARD, CRBBoardGui, "RBBoardGui", Id, pvp, None, Always)                                   \
    X(41, DIALOG_TMQ_BOARD, CTMQBoardGui, "VURBoardGui", Id, quest, None, Always)                              \
    X(42, DIALOG_ULTIMATE_DUNGEON, CUltimateDungeonGui, "UltimateDungeonGui", Id, quest, None, Always)         \
    X(43, DIALOG_MAILSYSTEM, CMailSystemGui, "MailSystemGui", Id, mail, None, Always)                          \
    X(44, DIALOG_MAILSYSTEM_READ, CMailSystemReadGui, "MailSystemReadGui", Id, mail, None, Always)             \
    X(46, DIALOG_BACKBOARD, CBackboardGui, "Backboard", Id, framework, None, Always)                           \
    X(47, DIALOG_PORTAL, CPortalGui, "PortalGui", Id, options, None, Always)                                   \
    X(48, DIALOG_OBJECT_CLICK, CObjectClickGui, "ObjectClickGui", Id, framework, None, Always)                 \
    X(49, DIALOG_FLASH_NOTIFY, CFlashNotifyGui, "FlashNotifyGui", Id, hud, None, Always)                       \
    X(50, DIALOG_FRIEND_LIST, CFriendListGui, "FriendListGui", Id, community, SocialFriends, Always)           \
    X(51, DIALOG_COMMU_TARGET, CCommuTargetGui, "CommuTargetGui", Id, community, None, Always)                 \
    X(52, DIALOG_TIME_NOTIFY, CTimeNotifyGui, "TimeNotifyGui", Id, framework, None, Always)                    \
    X(53, DIALOG_INTERFACE_SHAKE, CInterfaceShakeGui, "InterfaceShakeGui", Id, hud, None, Always)              \
    X(54, DIALOG_RANKBOARD, CRankBoardGui, "RankBoardGui", Id, pvp, None, Always)                              \
    X(55, DIALOG_QVT_GAMBLE_RESULT, CQVTGambleResultGui, "QVTGambleResultGui", Id, pvp, None, Always)          \
    X(56, DIALOG_CHANNGEL_CHANGE, CChannelChangeGui, "ChannelChangeGui", Id, lobby, None, Always)              \
    X(57, DIALOG_PARTYMENU, CPartyMenu, "PartyMenuGui", Id, status, None, Always)                              \
    X(58, DIALOG_SIDEDIALOG_CONTROLLER, CSideDialogControlGui, "SideDialogControlGui", Id, framework, None, Always) \
    X(59, DIALOG_BROADCAST, CBroadCastGui, "BroadCastGui", Id, chat, None, Always)                             \
    X(60, DIALOG_SKILL_ABILITY_SET, CSkillAbilitySetGui, "SkillAbilitySetGui", Id, skill, None, Always)        \
    X(61, DIALOG_SKILL_ABILITY_USE, CSkillAbilityUseGui, "SkillAbilityUseGui", Id, skill, None, Always)        \
    X(62, DIALOG_SKILL_QZB_RP_USE, CSkillQzbRpUse, "SkillQzbRpUse", Id, skill, None, Always)                   \
    X(63, -1, CGMGuiGroup, "GMGuiGroup", NotAdded, hud, None, GameMasterOnly)                                  \
    X(64, DIALOG_ZINTOR_SHOP, CZinTorShopGui, "ZinTorShopGui", Id, shop, None, Always)                         \
    X(65, DIALOG_ZINTOR_SHOP_CART, CZinTorShopCartGui, "ZinTorShopCartGui", Id, shop, None, Always)            \
    X(67, DIALOG_COMMERCIAL_EXTEND, CCommercialExtendGui, "CommercialExtendGui", Id, item, None, Always)       \
    X(68, DIALOG_QUIBOMIX_RECIPE, CQuiBoMixRecipeGui, "CQuiBoMixRecipeGui", Id, item, None, Always)            \
    X(69, DIALOG_QUIBOMIX_CRAFT, CQuiBoMixCraftGui, "CQuiBoMixCraftGui", Id, item, None, Always)               \
    X(70, DIALOG_ITEM_BIND_SEALING, CItemBindSealingGui, "ItemBindSealingGui", Id, item, None, Always)         \
    X(71, DIALOG_QMX_SHOP, CQMXShopGui, "QMXShopGui", Id, cash, None, Always)                                  \
    X(72, DIALOG_VELMOR_WAREHOUSE, CVelmorWarehouseGui, "CVelmorWarehouseGui", Id, cash, None, Always)         \
    X(73, DIALOG_QMX_SHOP_BUY, CQMXShopBuyGui, "QMXShopBuyGui", Id, cash, None, Always)                        \
    X(74, DIALOG_QMX_SHOP_BUY_CONFIRM, CQMXShopBuyConfirmGui, "QMXShopBuyConfirmGui", Id, cash, None, Always)  \
    X(75, DIALOG_QMX_SHOP_GIFT, CQMXShopGiftGui, "QMXShopGiftGui", Id, cash, None, Always)                     \
    X(76, DIALOG_QMX_SHOP_GIFT_CONFIRM, CQMXShopGiftConfirmGui, "QMXShopGiftConfirmGui", Id, cash, None, Always) \
    X(77, DIALOG_ITEM_SWAP, CItemSwapGui, "ItemSwapGui", Id, shop, None, Always)                               \
    X(78, DIALOG_ITEM_SWAP_CART, CItemSwapCartGui, "ItemSwapCartGui", Id, shop, None, Always)                  \
    X(79, DIALOG_AUCTION_HOUSE, CAuctionHouseGui, "AuctionHouseGui", Id, auction, None, Always)                \
    X(80, DIALOG_ITEM_OPTION_RESTRUCTURE, CItemOptionRestructureGui, "CItemOptionRestructureGui", Id, item, None, Always) \
    X(81, DIALOG_QUICK_TELEPORT, CQuickTeleportGui, "CQuickTeleportGui", Id, options, None, Always)            \
    X(82, DIALOG_PLAYER_TITLE, CPlayerTitleGui, "PlayerTitleGui", Id, status, None, Always)                    \
    X(83, DIALOG_QWXJ_BOARD, CQWXJBoardGui, "QWXJBoardGui", Id, event, None, Always)

// The touch windows for ids that no line above registers under its own id: the
// dialogs a sub-group registers (the main menu by the main menu group, the quest
// list and progress by the quest hub, the bags by the bag slot) and those whose
// window is not built yet. When such a window gets its line, the line's touch
// column takes the id over.
// X(dialog id, touch window)
#define VYR_GAME_TOUCH_ROUTES(X) \
    X(DIALOG_MAINMENU, Menu)                                                                                   \
    X(DIALOG_BAG_0, Inventory)                                                                                 \
    X(DIALOG_BAG_1, Inventory)                                                                                 \
    X(DIALOG_BAG_2, Inventory)                                                                                 \
    X(DIALOG_BAG_3, Inventory)                                                                                 \
    X(DIALOG_BAG_4, Inventory)                                                                                 \
    X(DIALOG_BAG_5, Inventory)                                                                                 \
    X(DIALOG_QUESTLIST, Quests)                                                                                \
    X(DIALOG_QUESTPROGRESS, QuestProgress)
