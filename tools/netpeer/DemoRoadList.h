// The demo's feature roads, a line a road: its name in the peer, and its name as the demo names it (its
// road file in tools/demo/roads/, its acts in tools/netpeer/roads/<Name>Road.cpp). The list makes the
// road enum and the name look-up; "all" plays every road in one client, "free" is the world played
// by hand.
#pragma once

#define VYR_DEMO_ROAD_LIST(X)                                                                                          \
    X(Every, "all")                                                                                                    \
    X(Items, "items")                                                                                                  \
    X(Walk, "walk")                                                                                                    \
    X(Combat, "combat")                                                                                                \
    X(Vehicle, "vehicle")                                                                                              \
    X(Scene, "scene")                                                                                                  \
    X(Talk, "chat")                                                                                                    \
    X(Errand, "errand")                                                                                                \
    X(Windows, "windows")                                                                                              \
    X(Travel, "travel")                                                                                                \
    X(Information, "information")                                                                                      \
    X(Skills, "skills")                                                                                                \
    X(Quests, "quests")                                                                                                \
    X(Target, "target")                                                                                                \
    X(Status, "status")                                                                                                \
    X(QuickSlots, "shortcuts")                                                                                         \
    X(Bags, "bags")                                                                                                    \
    X(Mail, "mail")                                                                                                    \
    X(Guild, "guild")                                                                                                  \
    X(Upgrade, "upgrade")                                                                                              \
    X(Observer, "observer")                                                                                            \
    X(RankBattle, "rank")                                                                                              \
    X(Auction, "auction")                                                                                              \
    X(Shop, "shop")                                                                                                    \
    X(Dungeons, "dungeons")                                                                                            \
    X(CashShop, "cash_shop")                                                                                           \
    X(RankMatch, "rank_battle")                                                                                        \
    X(PrivateShop, "shops")                                                                                            \
    X(Trade, "trade")                                                                                                  \
    X(Tournament, "tournament")                                                                                        \
    X(Crafting, "crafting")                                                                                            \
    X(Notices, "notices")                                                                                              \
    X(Altar, "altar")                                                                                                  \
    X(Dojo, "dojo")                                                                                                    \
    X(Exchange, "exchange")                                                                                            \
    X(Scramble, "assault")                                                                                             \
    X(TournamentKnockOut, "tournament_knockout")                                                                       \
    X(Dice, "dice")                                                                                                    \
    X(Warehouse, "warehouse")                                                                                          \
    X(TournamentFinal, "tournament_final")                                                                             \
    X(OptionReroll, "reroll")                                                                                          \
    X(TournamentPreliminary, "tournament_preliminary")                                                                 \
    X(UpgradeDesktop, "upgrade_desktop")                                                                               \
    X(DesktopTrade, "trade_desktop")                                                                                   \
    X(Direction, "indicator")                                                                                          \
    X(Party, "party")                                                                                                  \
    X(Renewal, "renewal")                                                                                              \
    X(Tutorial, "tutorial")                                                                                            \
    X(FreePlay, "free")
