// The demo's feature roads, a line a road: its name in the peer, its name as the demo names it (its
// road file in tools/demo/roads/, its acts in tools/netpeer/roads/<Name>Road.cpp), and its entry hook,
// which adds the road's part on each step of the way into the world (NoEntry where it adds none). The
// list makes the road enum, the name look-up and the hooks' order; "all" plays every road in one
// client, "free" is the world played by hand.
#pragma once

// Expands X once for each road with its enumerator, name and hook, so one edit here reaches
// DemoRoad, kRoadNames and the hook table together. A new line needs a non-empty name that no
// other road has, or the static_assert in DemoRoadPeer.cpp stops the build, and a hook that is a
// DemoRoadPeer member with EntryHook's signature. EnterRoads calls the hooks from top to bottom,
// so SceneEntry adds its part before WindowsEntry does. Enumerator and name can differ: Talk is
// "chat", and RankBattle is "rank" while RankMatch is "rank_battle". Each line but the last must
// end in its backslash.
#define VYR_DEMO_ROAD_LIST(X)                                                                                          \
    X(Every, "all", NoEntry)                                                                                           \
    X(Items, "items", NoEntry)                                                                                         \
    X(Walk, "walk", NoEntry)                                                                                           \
    X(Combat, "combat", NoEntry)                                                                                       \
    X(Vehicle, "vehicle", NoEntry)                                                                                     \
    X(Scene, "scene", SceneEntry)                                                                                      \
    X(Talk, "chat", NoEntry)                                                                                           \
    X(Errand, "errand", NoEntry)                                                                                       \
    X(Windows, "windows", WindowsEntry)                                                                                \
    X(Travel, "travel", NoEntry)                                                                                       \
    X(Information, "information", InformationEntry)                                                                    \
    X(Skills, "skills", NoEntry)                                                                                       \
    X(Quests, "quests", NoEntry)                                                                                       \
    X(Target, "target", NoEntry)                                                                                       \
    X(Status, "status", NoEntry)                                                                                       \
    X(QuickSlots, "shortcuts", NoEntry)                                                                                \
    X(Bags, "bags", NoEntry)                                                                                           \
    X(Mail, "mail", NoEntry)                                                                                           \
    X(Guild, "guild", NoEntry)                                                                                         \
    X(Upgrade, "upgrade", NoEntry)                                                                                     \
    X(Observer, "observer", NoEntry)                                                                                   \
    X(RankBattle, "rank", NoEntry)                                                                                     \
    X(Auction, "auction", NoEntry)                                                                                     \
    X(Shop, "shop", ShopEntry)                                                                                         \
    X(Dungeons, "dungeons", NoEntry)                                                                                   \
    X(CashShop, "cash_shop", NoEntry)                                                                                  \
    X(RankMatch, "rank_battle", NoEntry)                                                                               \
    X(PrivateShop, "shops", NoEntry)                                                                                   \
    X(Trade, "trade", NoEntry)                                                                                         \
    X(Tournament, "tournament", NoEntry)                                                                               \
    X(Crafting, "crafting", NoEntry)                                                                                   \
    X(Notices, "notices", NoEntry)                                                                                     \
    X(Altar, "altar", NoEntry)                                                                                         \
    X(Dojo, "dojo", NoEntry)                                                                                           \
    X(Exchange, "exchange", NoEntry)                                                                                   \
    X(Scramble, "assault", NoEntry)                                                                                    \
    X(TournamentKnockOut, "tournament_knockout", NoEntry)                                                              \
    X(Dice, "dice", NoEntry)                                                                                           \
    X(Warehouse, "warehouse", WarehouseEntry)                                                                          \
    X(TournamentFinal, "tournament_final", NoEntry)                                                                    \
    X(OptionReroll, "reroll", NoEntry)                                                                                 \
    X(TournamentPreliminary, "tournament_preliminary", NoEntry)                                                        \
    X(UpgradeDesktop, "upgrade_desktop", NoEntry)                                                                      \
    X(DesktopTrade, "trade_desktop", DesktopTradeEntry)                                                                \
    X(Direction, "indicator", NoEntry)                                                                                 \
    X(Party, "party", PartyEntry)                                                                                      \
    X(Renewal, "renewal", RenewalEntry)                                                                                \
    X(Tutorial, "tutorial", TutorialEntry)                                                                             \
    X(FreePlay, "free", FreePlayEntry)
