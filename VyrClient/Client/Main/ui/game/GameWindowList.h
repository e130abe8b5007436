// Every in-game window the game GUI group makes, one line each in creation
// order. A new window is its class (in ui/<library>/, its header included by
// GameGuiRows.cpp) and its line here; a step without a line is skipped, so
// world entry never waits on a window that is not there yet.
//
// X(step, dialog id or -1, class, name, registration, library, touch window, when)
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
    X(1, 28, CDropItemInfoGui, "DropItemInfoGui", Id, item, None, Always)                            \
    X(2, 17, CGaugelMeasureDlgGui, "GaugelMeasure", Id, status, None, Always)                        \
    X(3, -1, CSubGaugeGui, "SubGaugeGui", None, framework, None, Always)                             \
    X(4, 1, CHpGui, "HpGui", Id, hud, None, Always)                                                  \
    X(5, 3, CChatGui, "ChatGui", Id, chat, None, Always)                                             \
    X(6, 4, CQuickSlotGui, "QuickSlotGui", Id, hud, None, Always)                                    \
    X(7, 2, CExpGui, "ExpGui", Id, hud, None, Always)                                                \
    X(8, -1, CMainMenuGroup, "MainMenuGroup", NotAdded, hud, None, Always)                           \
    X(9, 52, CESCMenuGui, "ESCMenu", Id, hud, None, Always)                                          \
    X(10, 6, CMinimapGui, "Minimap", Id, hud, None, Always)                                          \
    X(11, 16, CTargetHpGui, "TargetHp", Id, status, None, Always)                                    \
    X(12, 53, CStatusWindowGui, "StatusWindowGui", Id, status, Equipment, Always)                    \
    X(13, 5, CBagSlotGui, "BagSlot", Id, item, None, Always)                                         \
    X(14, 54, CSkillCustomizeGui, "SkillWindow", Id, skill, Skills, Always)                          \
    X(15, 100, CNPCShop, "NPCShop", Id, shop, None, Always)                                          \
    X(16, 18, CTradeCart, "TradeCart", Id, shop, Shop, Always)                                       \
    X(17, 509, CGaugelPCInfoViewerGui, "GaugelPCInfoViewer", Side, status, None, Always)             \
    X(18, 56, CCommunityGui, "Community", Id, community, SocialParty, Always)                        \
    X(19, 97, CItemChangeBattleAttributeGui, "ItemChangeBattleAttribute", Id, item, None, Always)    \
    X(20, 96, CItemUpgradeGui, "ItemUpgrade", Id, item, None, Always)                                \
    X(22, 103, CWarehouseBarGui, "WarehouseBarGui", Id, shop, Warehouse, Always)                     \
    X(23, 22, CWarehouseGui, "WarehouseGui_1", Id, shop, WarehousePage, Always)                      \
    X(24, 23, CWarehouseGui, "WarehouseGui_2", Id, shop, WarehousePage, Always)                      \
    X(25, 24, CWarehouseGui, "WarehouseGui_3", Id, shop, WarehousePage, Always)                      \
    X(26, 25, CWarehouseCommonGui, "WarehouseCommonGui", Id, shop, WarehousePage, Always)            \
    X(27, -1, CCautionNotifyGui, "CautionNotifyGui", None, hud, None, Always)                        \
    X(28, -1, CTerritoryNotifyGui, "TerritoryNotifyGui", None, framework, None, Always)              \
    X(29, -1, CPublicNotifyGui, "PublicNotifyGui", None, framework, None, Always)                    \
    X(30, -1, CActionNotifyGui, "ActionNotifyGui", None, hud, None, Always)                          \
    X(31, -1, CGroupNotifyGui, "GroupNotifyGui", None, hud, None, Always)                            \
    X(32, -1, CNameNotifyGui, "NameNotifyGui", None, framework, None, Always)                        \
    X(33, -1, CSkillQZBRpResult, "SkillQZBRpResult", None, skill, None, Always)                      \
    X(34, 58, CWorldMapGui, "CWorldMapGui", Id, options, Map, Always)                                \
    X(35, 59, COptionWindowGui, "OptionWndGui", Id, options, Options, Always)                        \
    X(36, 60, CHelpWindowGui, "HelpWndGui", Id, hud, None, Always)                                   \
    X(37, 8, CSideIconGui, "SideIconGui", Id, framework, None, Always)                               \
    X(38, 61, CPrivateShopGui, "PrivateShopGui", Id, shop, PrivateShop, Always)                      \
    X(39, 20, CPrivateShopCartGui, "PrivateShopCartGui", Id, shop, None, Always)                     \
    X(40, 98, CRBBoardGui, "RBBoardGui", Id, pvp, None, Always)                                      \
    X(41, 101, CTMQBoardGui, "VURBoardGui", Id, quest, None, Always)                                 \
    X(42, 102, CUltimateDungeonGui, "UltimateDungeonGui", Id, quest, None, Always)                   \
    X(43, 62, CMailSystemGui, "MailSystemGui", Id, mail, None, Always)                               \
    X(44, 63, CMailSystemReadGui, "MailSystemReadGui", Id, mail, None, Always)                       \
    X(46, 30, CBackboardGui, "Backboard", Id, framework, None, Always)                               \
    X(47, 104, CPortalGui, "PortalGui", Id, options, None, Always)                                   \
    X(48, 105, CObjectClickGui, "ObjectClickGui", Id, framework, None, Always)                       \
    X(49, 31, CFlashNotifyGui, "FlashNotifyGui", Id, hud, None, Always)                              \
    X(50, 57, CFriendListGui, "FriendListGui", Id, community, SocialFriends, Always)                 \
    X(51, 65, CCommuTargetGui, "CommuTargetGui", Id, community, None, Always)                        \
    X(52, 35, CTimeNotifyGui, "TimeNotifyGui", Id, framework, None, Always)                          \
    X(53, 32, CInterfaceShakeGui, "InterfaceShakeGui", Id, hud, None, Always)                        \
    X(54, 78, CRankBoardGui, "RankBoardGui", Id, pvp, None, Always)                                  \
    X(55, 83, CQVTGambleResultGui, "QVTGambleResultGui", Id, pvp, None, Always)                      \
    X(56, 84, CChannelChangeGui, "ChannelChangeGui", Id, lobby, None, Always)                        \
    X(57, 11, CPartyMenu, "PartyMenuGui", Id, status, None, Always)                                  \
    X(58, 10, CSideDialogControlGui, "SideDialogControlGui", Id, framework, None, Always)            \
    X(59, 44, CBroadCastGui, "BroadCastGui", Id, chat, None, Always)                                 \
    X(60, 86, CSkillAbilitySetGui, "SkillAbilitySetGui", Id, skill, None, Always)                    \
    X(61, 87, CSkillAbilityUseGui, "SkillAbilityUseGui", Id, skill, None, Always)                    \
    X(62, 88, CSkillQzbRpUse, "SkillQzbRpUse", Id, skill, None, Always)                              \
    X(63, -1, CGMGuiGroup, "GMGuiGroup", NotAdded, hud, None, GameMasterOnly)                        \
    X(64, 113, CZinTorShopGui, "ZinTorShopGui", Id, shop, None, Always)                              \
    X(65, 21, CZinTorShopCartGui, "ZinTorShopCartGui", Id, shop, None, Always)                       \
    X(67, 114, CCommercialExtendGui, "CommercialExtendGui", Id, item, None, Always)                  \
    X(68, 66, CQuiBoMixRecipeGui, "CQuiBoMixRecipeGui", Id, item, None, Always)                      \
    X(69, 67, CQuiBoMixCraftGui, "CQuiBoMixCraftGui", Id, item, None, Always)                        \
    X(70, 111, CItemBindSealingGui, "ItemBindSealingGui", Id, item, None, Always)                    \
    X(71, 115, CQMXShopGui, "QMXShopGui", Id, cash, None, Always)                                    \
    X(72, 116, CVelmorWarehouseGui, "CVelmorWarehouseGui", Id, cash, None, Always)                   \
    X(73, 117, CQMXShopBuyGui, "QMXShopBuyGui", Id, cash, None, Always)                              \
    X(74, 118, CQMXShopBuyConfirmGui, "QMXShopBuyConfirmGui", Id, cash, None, Always)                \
    X(75, 119, CQMXShopGiftGui, "QMXShopGiftGui", Id, cash, None, Always)                            \
    X(76, 120, CQMXShopGiftConfirmGui, "QMXShopGiftConfirmGui", Id, cash, None, Always)              \
    X(77, 112, CItemSwapGui, "ItemSwapGui", Id, shop, None, Always)                                  \
    X(78, 47, CItemSwapCartGui, "ItemSwapCartGui", Id, shop, None, Always)                           \
    X(79, 121, CAuctionHouseGui, "AuctionHouseGui", Id, auction, None, Always)                       \
    X(80, 89, CItemOptionRestructureGui, "CItemOptionRestructureGui", Id, item, None, Always)        \
    X(81, 90, CQuickTeleportGui, "CQuickTeleportGui", Id, options, None, Always)                     \
    X(82, 91, CPlayerTitleGui, "PlayerTitleGui", Id, status, None, Always)                           \
    X(83, 122, CQWXJBoardGui, "QWXJBoardGui", Id, event, None, Always)

// The touch windows for ids that no line above registers under its own id: the
// dialogs a sub-group registers (51 by the main menu group, 74 and 75 by the quest
// hub, the bags by the bag slot) and those whose window is not built yet. When
// such a window gets its line, the line's touch column takes the id over.
// X(dialog id, touch window)
#define VYR_GAME_TOUCH_ROUTES(X) \
    X(51, Menu)                                                                                      \
    X(68, Inventory)                                                                                 \
    X(69, Inventory)                                                                                 \
    X(70, Inventory)                                                                                 \
    X(71, Inventory)                                                                                 \
    X(72, Inventory)                                                                                 \
    X(73, Inventory)                                                                                 \
    X(74, Quests)                                                                                    \
    X(75, QuestProgress)
