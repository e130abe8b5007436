// Every id the dialog manager knows a dialog by, one line each: its name and
// number. The enumeration of the ids, a window's `kDialogId` and its line in
// the game's window list all take the name, so a number stands here only.
//
// X(name, id)
#pragma once
#include <cstdint>

// Holds the dialog table as a macro that takes another macro, X, and calls it once per row with a
// name and a number. Nothing is produced until a user passes its own X; the enumeration below does
// so to turn the rows into `eDialogType`. The aliases after the rows then mark two runs of
// consecutive ids, so the order of the numbers in those runs matters as well as their being
// unique. The numbers are written out, not counted, so a row can be moved without changing an id.
// A new row needs a backslash on the row before it.
#define VYR_DIALOG_IDS(X)                                                                                              \
    X(DIALOG_GM_QUICKSLOT, 0)                                                                                          \
    X(DIALOG_HP, 1)                                                                                                    \
    X(DIALOG_EXP, 2)                                                                                                   \
    X(DIALOG_CHAT, 3)                                                                                                  \
    X(DIALOG_QUICKSLOT, 4)                                                                                             \
    X(DIALOG_BAGSLOT, 5)                                                                                               \
    X(DIALOG_MINIMAP, 6)                                                                                               \
    X(DIALOG_MAINMENUBUTTON, 7)                                                                                        \
    X(DIALOG_SIDEICON, 8)                                                                                              \
    X(DIALOG_SIDEDIALOG, 9)                                                                                            \
    X(DIALOG_SIDEDIALOG_CONTROLLER, 10)                                                                                \
    X(DIALOG_PARTYMENU, 11)                                                                                            \
    X(DIALOG_GM_CHAT, 12)                                                                                              \
    X(DIALOG_DICE_MANAGER, 14)                                                                                         \
    X(DIALOG_VEHICLE, 15)                                                                                              \
    X(DIALOG_TARGHUD, 16)                                                                                              \
    X(DIALOG_GAUGEL_MEASURE, 17)                                                                                       \
    X(DIALOG_TRADECART, 18)                                                                                            \
    X(DIALOG_PC_TRADECART, 19)                                                                                         \
    X(DIALOG_PRIVATESHOP_CART, 20)                                                                                     \
    X(DIALOG_ZINTOR_SHOP_CART, 21)                                                                                     \
    X(DIALOG_WAREHOUSE_1, 22)                                                                                          \
    X(DIALOG_WAREHOUSE_2, 23)                                                                                          \
    X(DIALOG_WAREHOUSE_3, 24)                                                                                          \
    X(DIALOG_WAREHOUSE_COMMON, 25)                                                                                     \
    X(DIALOG_ZRX_REWARD, 26)                                                                                           \
    X(DIALOG_DROPITEM_INFO, 28)                                                                                        \
    X(DIALOG_BACKBOARD, 30)                                                                                            \
    X(DIALOG_FLASH_NOTIFY, 31)                                                                                         \
    X(DIALOG_INTERFACE_SHAKE, 32)                                                                                      \
    X(DIALOG_TMQ_END, 34)                                                                                              \
    X(DIALOG_TIME_NOTIFY, 35)                                                                                          \
    X(DIALOG_GUILD_WAREHOUSE_1, 36)                                                                                    \
    X(DIALOG_GUILD_WAREHOUSE_2, 37)                                                                                    \
    X(DIALOG_GUILD_WAREHOUSE_3, 38)                                                                                    \
    X(DIALOG_TUTORIAL_FOCUS, 39)                                                                                       \
    X(DIALOG_TUTORIAL_EXAMPLE, 40)                                                                                     \
    X(DIALOG_TUTORIAL_MESSAGE, 41)                                                                                     \
    X(DIALOG_TUTORIAL_CONFIRM, 42)                                                                                     \
    X(DIALOG_PETITION_SATISFACTION, 43)                                                                                \
    X(DIALOG_BROADCAST, 44)                                                                                            \
    X(DIALOG_PET_STATUSBAR, 45)                                                                                        \
    X(DIALOG_PET_SKILL_SLOT, 46)                                                                                       \
    X(DIALOG_ITEM_SWAP_CART, 47)                                                                                       \
    X(DIALOG_SCRAMBLE_NOTIFY, 48)                                                                                      \
    X(DIALOG_QWXJ_NOTIFY, 49)                                                                                          \
    X(DIALOG_QWXJ_REWARD, 50)                                                                                          \
    X(DIALOG_MAINMENU, 51)                                                                                             \
    X(DIALOG_ESCMENU, 52)                                                                                              \
    X(DIALOG_STATUS, 53)                                                                                               \
    X(DIALOG_SKILL, 54)                                                                                                \
    X(DIALOG_COMMUNITY, 56)                                                                                            \
    X(DIALOG_FRIEND_LIST, 57)                                                                                          \
    X(DIALOG_WORLDMAP, 58)                                                                                             \
    X(DIALOG_OPTIONWND, 59)                                                                                            \
    X(DIALOG_HELPWND, 60)                                                                                              \
    X(DIALOG_PRIVATESHOP, 61)                                                                                          \
    X(DIALOG_MAILSYSTEM, 62)                                                                                           \
    X(DIALOG_MAILSYSTEM_READ, 63)                                                                                      \
    X(DIALOG_ALTAR, 64)                                                                                                \
    X(DIALOG_COMMU_TARGET, 65)                                                                                         \
    X(DIALOG_QUIBOMIX_RECIPE, 66)                                                                                      \
    X(DIALOG_QUIBOMIX_CRAFT, 67)                                                                                       \
    X(DIALOG_BAG_0, 68)                                                                                                \
    X(DIALOG_BAG_1, 69)                                                                                                \
    X(DIALOG_BAG_2, 70)                                                                                                \
    X(DIALOG_BAG_3, 71)                                                                                                \
    X(DIALOG_BAG_4, 72)                                                                                                \
    X(DIALOG_BAG_5, 73)                                                                                                \
    X(DIALOG_QUESTLIST, 74)                                                                                            \
    X(DIALOG_QUESTPROGRESS, 75)                                                                                        \
    X(DIALOG_SKILL_SELECT, 76)                                                                                         \
    X(DIALOG_RANKBOARD, 78)                                                                                            \
    X(DIALOG_QVT_NEWS, 79)                                                                                             \
    X(DIALOG_QVT_REQUEST, 80)                                                                                          \
    X(DIALOG_QVT_TOURNAMENT, 81)                                                                                       \
    X(DIALOG_QVT_TOURNAMENT_MATCHINFO, 82)                                                                             \
    X(DIALOG_QVT_GAMBLE_RESULT, 83)                                                                                    \
    X(DIALOG_CHANNGEL_CHANGE, 84)                                                                                      \
    X(DIALOG_PETITION, 85)                                                                                             \
    X(DIALOG_SKILL_ABILITY_SET, 86)                                                                                    \
    X(DIALOG_SKILL_ABILITY_USE, 87)                                                                                    \
    X(DIALOG_SKILL_QZB_RP_USE, 88)                                                                                     \
    X(DIALOG_ITEM_OPTION_RESTRUCTURE, 89)                                                                              \
    X(DIALOG_QUICK_TELEPORT, 90)                                                                                       \
    X(DIALOG_PLAYER_TITLE, 91)                                                                                         \
    X(DIALOG_MULTIDIALOG, 92)                                                                                          \
    X(DIALOG_QUESTMESSAGE, 93)                                                                                         \
    X(DIALOG_QUESTPROPOSAL, 94)                                                                                        \
    X(DIALOG_QUESTREWARD, 95)                                                                                          \
    X(DIALOG_ITEMUPGRADE, 96)                                                                                          \
    X(DIALOG_ITEM_CHANGE_BATTLE_ATTRIBUTE, 97)                                                                         \
    X(DIALOG_RB_BOARD, 98)                                                                                             \
    X(DIALOG_NPCSHOP, 100)                                                                                             \
    X(DIALOG_TMQ_BOARD, 101)                                                                                           \
    X(DIALOG_ULTIMATE_DUNGEON, 102)                                                                                    \
    X(DIALOG_WAREHOUSEBAR, 103)                                                                                        \
    X(DIALOG_PORTAL, 104)                                                                                              \
    X(DIALOG_OBJECT_CLICK, 105)                                                                                        \
    X(DIALOG_GUILD_WAREHOUSEBAR, 106)                                                                                  \
    X(DIALOG_DOJO_INFO, 107)                                                                                           \
    X(DIALOG_DOGI, 109)                                                                                                \
    X(DIALOG_DOJO_UPGRADE, 110)                                                                                        \
    X(DIALOG_ITEM_BIND_SEALING, 111)                                                                                   \
    X(DIALOG_ITEM_SWAP, 112)                                                                                           \
    X(DIALOG_ZINTOR_SHOP, 113)                                                                                         \
    X(DIALOG_COMMERCIAL_EXTEND, 114)                                                                                   \
    X(DIALOG_QMX_SHOP, 115)                                                                                            \
    X(DIALOG_VELMOR_WAREHOUSE, 116)                                                                                    \
    X(DIALOG_QMX_SHOP_BUY, 117)                                                                                        \
    X(DIALOG_QMX_SHOP_BUY_CONFIRM, 118)                                                                                \
    X(DIALOG_QMX_SHOP_GIFT, 119)                                                                                       \
    X(DIALOG_QMX_SHOP_GIFT_CONFIRM, 120)                                                                               \
    X(DIALOG_AUCTION_HOUSE, 121)                                                                                       \
    X(DIALOG_QWXJ_BOARD, 122)

// Turns one row into one enumerator: X(DIALOG_HP, 1) becomes `DIALOG_HP = 1,`. The comma belongs
// to the macro because the rows carry none, and it also separates the last row from the aliases
// that follow. The macro is needed only while the enumeration is expanded and is undefined
// straight after it, so the name stays free for other code that includes this header. Code that
// wants something else from the table, such as a name string for each id, passes a macro of its
// own with the same two parameters.
#define VYR_DIALOG_ID_ENUM(name, id) name = id,
enum eDialogType : std::int32_t {
    // The rows expand here, ahead of the aliases, because an enumerator can only refer to names
    // declared before it. The compiler rejects a name used twice, but not a number used twice: two
    // rows with 54 would compile and give two dialogs the same id. The numbers run from 0 to 122
    // with 13, 27, 29, 33, 55, 77, 99 and 108 left out, so a loop over the whole span also meets
    // values that no row names. Zero is a real id, DIALOG_GM_QUICKSLOT, so a zeroed variable does
    // not mean "no dialog".
    VYR_DIALOG_IDS(VYR_DIALOG_ID_ENUM)
    // The ranges the manager walks.
    DIALOG_BAG_FIRST = DIALOG_BAG_0,
    // The last id belongs to the range, so a loop has to run while the id is less than or equal to
    // it. With 68 to 73 the range holds 73 - 68 + 1 = 6 bags, and subtracting DIALOG_BAG_FIRST
    // gives the bag's index: 71 - 68 = 3 for DIALOG_BAG_3. Both uses rely on the bag rows keeping
    // consecutive numbers. The run cannot grow upward in place, because 74 is already
    // DIALOG_QUESTLIST; one more bag would mean renumbering rows or moving the whole run.
    DIALOG_BAG_LAST = DIALOG_BAG_5,
    // The range begins at 92, just above DIALOG_PLAYER_TITLE at 91. A dialog belongs to it purely
    // by its number, wherever its row stands in the table, so choosing a number from 92 to 122 for
    // a new dialog also puts it in every walk from this alias to DIALOG_NPC_LAST. As an alias it
    // has the same value as DIALOG_MULTIDIALOG, and a switch that lists both as cases does not
    // compile. If the first dialog of the run is renumbered, the alias follows it, but the dialogs
    // between the old and the new number may fall out of the range.
    DIALOG_NPC_FIRST = DIALOG_MULTIDIALOG,
    // The range ends at 122, which is included and is also the highest number in the table. A
    // dialog added as 123 stays outside the range until this alias names it, even if its row
    // directly follows DIALOG_QWXJ_BOARD. The span covers 122 - 92 + 1 = 31 numbers but only 29
    // rows, since 99 and 108 are unused; a walk by number therefore has to cope with an id that
    // has no dialog. A new dialog of this kind can take one of those two numbers without moving
    // the end.
    DIALOG_NPC_LAST = DIALOG_QWXJ_BOARD,
    // Lies well above the highest row, 122, and outside both ranges, so it equals no dialog's id
    // and a range test rejects it without a special case. It has to be set explicitly, because a
    // value-initialised `eDialogType` is 0, which names a real dialog. The numbers 123 to 254
    // remain free for rows; a row given 255 would compile and become indistinguishable from this
    // marker. The value also still fits in an unsigned byte, whereas a larger one would be cut if
    // an id were stored that way.
    DIALOG_UNKNOWN = 255,
};
#undef VYR_DIALOG_ID_ENUM
