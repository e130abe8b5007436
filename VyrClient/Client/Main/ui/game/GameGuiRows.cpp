// The window list's lines become the rows; the headers of their classes are
// included here.
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"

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

namespace gamegui_rows_detail {

// A class that names its own id names the one of its line.
template <class T>
constexpr bool IdOfClass(int id)
{
    if constexpr (requires { T::kDialogId; })
        return T::kDialogId == id;
    else
        return true;
}

#define VYR_GAME_WINDOW_ROW(step, id, Class, name, regist, library, touch, when)                     \
    GameWindowRow<Class, EGameWindowRegist::regist>(step, id, name, #library, EGameTouchWindow::touch, \
                                                    EGameWindowWhen::when),
constexpr SGameGuiRow kRows[] = {VYR_GAME_WINDOWS(VYR_GAME_WINDOW_ROW)};
#undef VYR_GAME_WINDOW_ROW

#define VYR_GAME_WINDOW_ID(step, id, Class, name, regist, library, touch, when) \
    static_assert(IdOfClass<Class>(id), name " names an id its line does not");
VYR_GAME_WINDOWS(VYR_GAME_WINDOW_ID)
#undef VYR_GAME_WINDOW_ID

#define VYR_GAME_TOUCH_ROUTE(id, touch) SGameTouchRoute{id, EGameTouchWindow::touch},
constexpr SGameTouchRoute kTouchRoutes[] = {VYR_GAME_TOUCH_ROUTES(VYR_GAME_TOUCH_ROUTE)};
#undef VYR_GAME_TOUCH_ROUTE

// Each made after its step, once both dialogs exist.
constexpr SGameGuiLink kLinks[] = {
    {65, 15, 16}, {65, 64, 65}, {65, 22, 23}, {65, 22, 24}, {65, 22, 25},
    {65, 22, 26}, {69, 68, 69}, {72, 71, 72}, {78, 77, 78},
};

// The group knows each event dialog's id and manager.
constexpr SGameGuiRow kEventRows[] = {
    GameGuiRow<CTutorialDialogFocus>(GAMEGUI_EVENT_TUTORIAL_FOCUS, "CTutorialDialogFocus", GAMEGUI_REGIST_ID),
    GameGuiRow<CTutorialExampleGui>(GAMEGUI_EVENT_TUTORIAL_EXAMPLE, "CTutorialExample", GAMEGUI_REGIST_ID),
    GameGuiRow<CTutorialMessageGui>(GAMEGUI_EVENT_TUTORIAL_MESSAGE, "CTutorialMessage", GAMEGUI_REGIST_ID),
    GameGuiRow<CTutorialConfirmGui>(GAMEGUI_EVENT_TUTORIAL_CONFIRM, "CTutorialConfirm", GAMEGUI_REGIST_ID),
    GameGuiRow<CGMChatGui>(GAMEGUI_EVENT_GM_CHAT, "GMChatGui", GAMEGUI_REGIST_ID),
    GameGuiRow<CPetitionGui>(GAMEGUI_EVENT_PETITION, "Petition", GAMEGUI_REGIST_ID),
    GameGuiRow<CPetitionSatisfaction>(GAMEGUI_EVENT_PETITION_SATISFACTION, "PetitionSatisfaction", GAMEGUI_REGIST_ID),
    GameGuiRow<CVehicleGui>(GAMEGUI_EVENT_VEHICLE, "Vehicle", GAMEGUI_REGIST_ID),
    GameGuiRow<CQWXJNotifyGui>(GAMEGUI_EVENT_QWXJ_NOTIFY, "CQWXJNotifyGui", GAMEGUI_REGIST_ID),
    GameGuiRow<CQWXJRewardGui>(GAMEGUI_EVENT_QWXJ_REWARD, "CQWXJRewardGui", GAMEGUI_REGIST_ID),
    // The dojo's windows, made by the NPC menu's dojo message.
    GameGuiRow<CDojoInfoGui>(GAMEGUI_EVENT_DOJO_INFO, "DojoInfo", GAMEGUI_REGIST_ID),
    GameGuiRow<CDojoUpradeGui>(GAMEGUI_EVENT_DOJO_UPGRADE, "DojoUpgrade", GAMEGUI_REGIST_ID),
    GameGuiRow<CDogiGui>(GAMEGUI_EVENT_DOGI, "DogiGui", GAMEGUI_REGIST_ID),
    GameGuiRow<CScrambleStatusGui>(GAMEGUI_EVENT_SCRAMBLE_STATUS, "CScrambleStatusGui", GAMEGUI_REGIST_SIDE),
    GameGuiRow<CScrambleNotifyGui>(GAMEGUI_EVENT_SCRAMBLE_NOTIFY, "CScrambleNotifyGui", GAMEGUI_REGIST_ID),
    GameGuiRowUnregistered<CDeveloperPreviewGui>(GAMEGUI_EVENT_DEVELOPER_PREVIEW, "DeveloperPreview",
                                                 GAMEGUI_REGIST_NONE),
};

} // namespace gamegui_rows_detail

std::span<const SGameGuiRow> GameGuiRows()
{
    return gamegui_rows_detail::kRows;
}

std::span<const SGameTouchRoute> GameTouchRoutes()
{
    return gamegui_rows_detail::kTouchRoutes;
}

std::span<const SGameGuiLink> GameGuiLinks()
{
    return gamegui_rows_detail::kLinks;
}

CQelPLCinematicGui* GameGuiMakeCinematic()
{
    return new CCinematicGui();
}

std::span<const SGameGuiRow> GameGuiEventRows()
{
    return gamegui_rows_detail::kEventRows;
}

void GameGuiRegistTouch(CDialogManager& dialogs, IVyrTouchTaker* touch, std::span<const SGameGuiRow> rows,
                        std::span<const SGameTouchRoute> routes)
{
    const auto regist = [&](int id, EGameTouchWindow what) {
        if (touch)
            touch->StandFor(id, what);
        dialogs.RegistTouchDialog(id, touch);
    };
    for (const SGameGuiRow& row : rows)
        if (row.eTouch != EGameTouchWindow::None && row.iId >= 0)
            regist(row.iId, row.eTouch);
    for (const SGameTouchRoute& route : routes)
        if (route.eTouch != EGameTouchWindow::None)
            regist(route.iId, route.eTouch);
}
