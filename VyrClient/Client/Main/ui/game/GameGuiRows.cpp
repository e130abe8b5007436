// The window list's lines become the tables of their kinds; the headers of
// their classes are included here.
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"

#include <array>
#include <cstddef>

#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/framework/CNameNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/CObjectClickGui.h"
#include "VyrClient/Client/Main/ui/framework/CPetitionGui.h"
#include "VyrClient/Client/Main/ui/framework/CPetitionSatisfaction.h"
#include "VyrClient/Client/Main/ui/auction/CAuctionHouseGui.h"
#include "VyrClient/Client/Main/ui/cash/CQMXPurchaseGui.h"
#include "VyrClient/Client/Main/ui/cash/CQMXShopGui.h"
#include "VyrClient/Client/Main/ui/cash/CVelmorWarehouseGui.h"
#include "VyrClient/Client/Main/ui/chat/CBroadCastGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/chat/CDeveloperPreviewGui.h"
#include "VyrClient/Client/Main/ui/chat/CGMChatGui.h"
#include "VyrClient/Client/Main/ui/community/CCommuTargetGui.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"
#include "VyrClient/Client/Main/ui/community/CDogiGui.h"
#include "VyrClient/Client/Main/ui/community/CFriendListGui.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CSubGaugeGui.h"
#include "VyrClient/Client/Main/ui/lobby/CChannelChangeGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CPublicNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTerritoryNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfoGui.h"
#include "VyrClient/Client/Main/ui/event/CDojoUpradeGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJBoardGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJNotifyGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJRewardGui.h"
#include "VyrClient/Client/Main/ui/quest/CTMQBoardGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialConfirmGui.h"
#include "VyrClient/Client/Main/ui/quest/CUltimateDungeonGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialDialogFocus.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialExampleGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialMessageGui.h"
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogControlGui.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/CCinematicGui.h"
#include "VyrClient/Client/Main/ui/item/CBagSlotGui.h"
#include "VyrClient/Client/Main/ui/item/CCommercialExtendGui.h"
#include "VyrClient/Client/Main/ui/item/CDropItemInfoGui.h"
#include "VyrClient/Client/Main/ui/item/CItemBindSealingGui.h"
#include "VyrClient/Client/Main/ui/item/CItemChangeBattleAttributeGui.h"
#include "VyrClient/Client/Main/ui/item/CItemOptionRestructureGui.h"
#include "VyrClient/Client/Main/ui/item/CItemUpgradeGui.h"
#include "VyrClient/Client/Main/ui/item/CQuiBoMixCraftGui.h"
#include "VyrClient/Client/Main/ui/item/CQuiBoMixRecipeGui.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/shop/CZinTorShopGui.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopCartGui.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopGui.h"
#include "VyrClient/Client/Main/ui/shop/CZinTorShopCartGui.h"
#include "VyrClient/Client/Main/ui/shop/CItemSwapCartGui.h"
#include "VyrClient/Client/Main/ui/shop/CItemSwapGui.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseCommonGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseGui.h"
#include "VyrClient/Client/Main/ui/hud/CExpGui.h"
#include "VyrClient/Client/Main/ui/hud/CHpGui.h"
#include "VyrClient/Client/Main/ui/hud/CInterfaceShakeGui.h"
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowGui.h"
#include "VyrClient/Client/Main/ui/hud/menu/CESCMenuGui.h"
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuGroup.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMGuiGroup.h"
#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CCautionNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CFlashNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CGroupNotifyGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemGui.h"
#include "VyrClient/Client/Main/ui/mail/CMailSystemReadGui.h"
#include "VyrClient/Client/Main/ui/options/COptionWindowGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBBoardGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGambleResultGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRankBoardGui.h"
#include "VyrClient/Client/Main/ui/pvp/CScrambleNotifyGui.h"
#include "VyrClient/Client/Main/ui/pvp/CScrambleStatusGui.h"
#include "VyrClient/Client/Main/ui/options/CPortalGui.h"
#include "VyrClient/Client/Main/ui/options/CQuickTeleportGui.h"
#include "VyrClient/Client/Main/ui/options/CWorldMapGui.h"
#include "VyrClient/Client/Main/ui/skill/CSkillAbilitySetGui.h"
#include "VyrClient/Client/Main/ui/skill/CSkillAbilityUseGui.h"
#include "VyrClient/Client/Main/ui/skill/CSkillQZBRpResult.h"
#include "VyrClient/Client/Main/ui/skill/CSkillQzbRpUse.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeGui.h"
#include "VyrClient/Client/Main/ui/status/CGaugelMeasureDlgGui.h"
#include "VyrClient/Client/Main/ui/status/CGaugelPCInfoViewerGui.h"
#include "VyrClient/Client/Main/ui/status/CPartyMenu.h"
#include "VyrClient/Client/Main/ui/status/CPlayerTitleGui.h"
#include "VyrClient/Client/Main/ui/status/CStatusWindowGui.h"
#include "VyrClient/Client/Main/ui/status/CTargetHpGui.h"
#include "VyrClient/Client/Main/ui/status/CVehicleGui.h"
#include "VyrClient/Client/Main/ui/cash/CQMXSideIconGui.h"
#include "VyrClient/Client/Main/ui/cash/CQMXSideViewGui.h"
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseBar.h"
#include "VyrClient/Client/Main/ui/event/CAltarGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJStatusGui.h"
#include "VyrClient/Client/Main/ui/event/CZRXDjinnDialogGUI.h"
#include "VyrClient/Client/Main/ui/event/CZRXRewardGUI.h"
#include "VyrClient/Client/Main/ui/hud/hint/CGuideHintSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHelpHintSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHintSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/hint/CStringHintSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQRewardGui.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQStatusGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDoRepairSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CTutorialSideViewGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideViewGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBSideIconGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBSideViewGui.h"
#include "VyrClient/Client/Main/ui/status/CPetSkillWindowGui.h"
#include "VyrClient/Client/Main/ui/status/CPetStatusBarGui.h"

namespace gamegui_rows_detail {

// A class that names its own id, or side dialog number, names the one of its line.
template <class T>
constexpr bool IdOfClass(int id)
{
    // The requires test turns a missing member into false instead of a compile error, so classes
    // that name no id can go through the same check. kDialogId is looked at first, and a class
    // that had both constants would be judged by it alone. A class with neither passes with any
    // id, so for it the line is the only source of the id.
    if constexpr (requires { T::kDialogId; })
        return T::kDialogId == id;
    else if constexpr (requires { T::kSideDialogId; })
        return T::kSideDialogId == id;
    else
        return true;
}

// Turns one list line into one initializer with its trailing comma. The kind picks the key macro
// by pasting: 12 under Row stays 12, GM_CHAT under Event becomes GAMEGUI_EVENT_GM_CHAT. The bare
// word None means EGameWindowRegist::None in the registration column but EGameTouchWindow::None in
// the touch column. The library word is made a string, so item arrives as "item" and must be
// written without quotes.
#define VYR_GAME_WINDOW_LINE(kind, key, id, Class, name, regist, library, touch, when)                                 \
    GameWindowLine<Class, EGameWindowKind::kind, EGameWindowRegist::regist>(                                           \
        VYR_GAME_WINDOW_KEY_##kind(key), id, name, #library, EGameTouchWindow::touch, EGameWindowWhen::when),
// Being constexpr, the table can be counted and split while compiling, which the array sizes below
// depend on. Its order is the order of the list.
constexpr SGameGuiRow kLines[] = {VYR_GAME_WINDOWS(VYR_GAME_WINDOW_LINE)};
#undef VYR_GAME_WINDOW_LINE

// One assertion for each line, so a class and its line that disagree on the id stop the build. The
// name must be a string literal, since it is joined to the message: step 12 would report
// "StatusWindowGui names an id its line does not". CWarehouseGui stands on steps 23, 24 and 25
// under three ids, so it can't name one of its own; a fixed id there would fail on at least two of
// them.
#define VYR_GAME_WINDOW_ID(kind, key, id, Class, name, regist, library, touch, when)                                   \
    static_assert(IdOfClass<Class>(id), name " names an id its line does not");
VYR_GAME_WINDOWS(VYR_GAME_WINDOW_ID)
#undef VYR_GAME_WINDOW_ID

template <EGameWindowKind Kind>
constexpr std::size_t CountOf()
{
    // The comparison adds 1 for a match and 0 otherwise. The result serves as an array size, so it
    // has to stay computable while compiling.
    std::size_t n = 0;
    for (const SGameGuiRow& line : kLines)
        n += line.eKind == Kind;
    return n;
}

// Copies the lines of one kind into an array of exactly their number, keeping the list's order. A
// kind without lines gives an empty array, and the loop then writes nothing.
template <EGameWindowKind Kind>
constexpr std::array<SGameGuiRow, CountOf<Kind>()> LinesOf()
{
    std::array<SGameGuiRow, CountOf<Kind>()> lines{};
    std::size_t n = 0;
    // This test must stay the same as the one in CountOf. Together they make n end at the array's
    // size; a looser test here would write past the end, which the compiler rejects in a constant,
    // and a stricter one would leave blank lines at the tail.
    for (const SGameGuiRow& line : kLines)
        if (line.eKind == Kind)
            lines[n++] = line;
    return lines;
}

// An index here is not a step number. Steps 21, 45 and 66 have no line, so the 83 steps give 80
// rows: step 22 sits at index 20, step 46 at 43 and step 83 at 79. A row has to be found by the
// step it carries.
constexpr auto kRows = LinesOf<EGameWindowKind::Row>();
// EGameGuiEventDialog is made from the same lines in the same order, so a line's index equals its
// enumerator: GM_CHAT is the fifth event and has the value 4.
constexpr auto kEventRows = LinesOf<EGameWindowKind::Event>();
// Icons and views of one name do not share an index: DOJO is at 3 among the icons and at 5 among
// the views. Pair them by key, not by position.
constexpr auto kSideIcons = LinesOf<EGameWindowKind::SideIcon>();
constexpr auto kSideViews = LinesOf<EGameWindowKind::SideView>();
constexpr auto kConcepts = LinesOf<EGameWindowKind::Concept>();

// Takes a dialog id as it stands and a bare touch window name. Several ids may lead to one window,
// as the six bag ids do with Inventory.
#define VYR_GAME_TOUCH_ROUTE(id, touch) SGameTouchRoute{id, EGameTouchWindow::touch},
constexpr SGameTouchRoute kTouchRoutes[] = {VYR_GAME_TOUCH_ROUTES(VYR_GAME_TOUCH_ROUTE)};
#undef VYR_GAME_TOUCH_ROUTE

// Each made after its step, once both dialogs exist.
constexpr SGameGuiLink kLinks[] = {
    {65, 15, 16}, {65, 64, 65}, {65, 22, 23}, {65, 22, 24}, {65, 22, 25},
    {65, 22, 26}, {69, 68, 69}, {72, 71, 72}, {78, 77, 78},
};

} // namespace gamegui_rows_detail

// The tables have internal linkage, so these functions are the way to them from other sources.
// Each span views a constant array that lasts as long as the program, so it may be kept without a
// copy.
std::span<const SGameGuiRow> GameGuiRows()
{
    return gamegui_rows_detail::kRows;
}

std::span<const SGameTouchRoute> GameTouchRoutes()
{
    return gamegui_rows_detail::kTouchRoutes;
}

// The first number is the step after which the link falls due, the other two are the steps it
// joins, and neither is later than the first. With the range MakeLinks takes, a pass over (65, 69]
// makes only the link of 68 and 69; the six marked 65 belong to the pass that reaches 65.
std::span<const SGameGuiLink> GameGuiLinks()
{
    return gamegui_rows_detail::kLinks;
}

// A plain function, so that its address fits the maker pointer CGameGuiGroup takes. Each call
// makes a new driver and keeps no hold on it; the caller owns the result.
CQelPLCinematicGui* GameGuiMakeCinematic()
{
    return new CCinematicGui();
}

std::span<const SGameGuiRow> GameGuiEventRows()
{
    return gamegui_rows_detail::kEventRows;
}

std::span<const SGameGuiRow> GameSideIconLines()
{
    return gamegui_rows_detail::kSideIcons;
}

std::span<const SGameGuiRow> GameSideViewLines()
{
    return gamegui_rows_detail::kSideViews;
}

std::span<const SGameGuiRow> GameConceptLines()
{
    return gamegui_rows_detail::kConcepts;
}

// Holds all kinds together, and a step number is unique only within its kind: 1 is both the first
// row and the event TUTORIAL_EXAMPLE. Look at the kind before the step.
std::span<const SGameGuiRow> GameWindowLines()
{
    return gamegui_rows_detail::kLines;
}

void GameGuiRegistTouch(CDialogManager& dialogs, IVyrTouchTaker* touch, std::span<const SGameGuiRow> rows,
                        std::span<const SGameTouchRoute> routes)
{
    // The layer learns what an id stands for before the manager is given the layer for that id. It
    // is told per id, not per window: steps 23 to 26 all carry WarehousePage under different ids.
    const auto regist = [&](int id, EGameTouchWindow what) {
        if (touch)
            touch->StandFor(id, what);
        // Runs for a null layer too, since that call is what takes the id back. Only ids in the
        // given tables are reached, so taking back needs the same rows and routes as the
        // registration.
        dialogs.RegistTouchDialog(id, touch);
    };
    // Step 12 passes with Equipment, while step 13 has None and is left out. The id test keeps out
    // lines with -1, which have no id to register. The default rows are the Row lines alone, so a
    // touch window on a line of another kind is not picked up here.
    for (const SGameGuiRow& row : rows)
        if (row.eTouch != EGameTouchWindow::None && row.iId >= 0)
            regist(row.iId, row.eTouch);
    // Routes follow the rows, so an id present in both tables is handed over twice, with the
    // route's window last. Their ids are not tested for -1.
    for (const SGameTouchRoute& route : routes)
        if (route.eTouch != EGameTouchWindow::None)
            regist(route.iId, route.eTouch);
}
