// A class joins the set with its row: a step without one is skipped, so world
// entry never depends on a dialog that is not there.
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"

#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/framework/CNameNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/CObjectClickGui.h"
#include "VyrClient/Client/Main/ui/framework/CPetitionGui.h"
#include "VyrClient/Client/Main/ui/framework/CPetitionSatisfaction.h"
#include "VyrClient/Client/Main/ui/chat/CBroadCastGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/chat/CDeveloperPreviewGui.h"
#include "VyrClient/Client/Main/ui/chat/CGMChatGui.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/framework/gauge/CSubGaugeGui.h"
#include "VyrClient/Client/Main/ui/lobby/CChannelChangeGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CPublicNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTerritoryNotifyGui.h"
#include "VyrClient/Client/Main/ui/framework/notify/CTimeNotifyGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialConfirmGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialDialogFocus.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialExampleGui.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialMessageGui.h"
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogControlGui.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/hud/CCinematicGui.h"
#include "VyrClient/Client/Main/ui/hud/CExpGui.h"
#include "VyrClient/Client/Main/ui/hud/CHpGui.h"
#include "VyrClient/Client/Main/ui/hud/CInterfaceShakeGui.h"
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"
#include "VyrClient/Client/Main/ui/hud/help/CHelpWindowGui.h"
#include "VyrClient/Client/Main/ui/hud/menu/CESCMenuGui.h"
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuGroup.h"
#include "VyrClient/Client/Main/ui/hud/notify/CActionNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CCautionNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CFlashNotifyGui.h"
#include "VyrClient/Client/Main/ui/hud/notify/CGroupNotifyGui.h"

namespace gamegui_rows_detail {

constexpr SGameGuiRow kRows[] = {
    GameGuiRowUnregistered<CSubGaugeGui>(3, "SubGaugeGui", GAMEGUI_REGIST_NONE),
    GameGuiRow<CHpGui>(4, "HpGui", GAMEGUI_REGIST_ID, 1),
    GameGuiRow<CChatGui>(5, "ChatGui", GAMEGUI_REGIST_ID, 3),
    GameGuiRow<CExpGui>(7, "ExpGui", GAMEGUI_REGIST_ID, 2),
    GameGuiRowUnregistered<CMainMenuGroup>(8, "MainMenuGroup", GAMEGUI_REGIST_NOT_ADDED),
    GameGuiRow<CESCMenuGui>(9, "ESCMenu", GAMEGUI_REGIST_ID, 52),
    GameGuiRow<CMinimapGui>(10, "Minimap", GAMEGUI_REGIST_ID, 6),
    GameGuiRowUnregistered<CCautionNotifyGui>(27, "CautionNotifyGui", GAMEGUI_REGIST_NONE),
    GameGuiRowUnregistered<CTerritoryNotifyGui>(28, "TerritoryNotifyGui", GAMEGUI_REGIST_NONE),
    GameGuiRowUnregistered<CPublicNotifyGui>(29, "PublicNotifyGui", GAMEGUI_REGIST_NONE),
    GameGuiRowUnregistered<CActionNotifyGui>(30, "ActionNotifyGui", GAMEGUI_REGIST_NONE),
    GameGuiRowUnregistered<CGroupNotifyGui>(31, "GroupNotifyGui", GAMEGUI_REGIST_NONE),
    GameGuiRowUnregistered<CNameNotifyGui>(32, "NameNotifyGui", GAMEGUI_REGIST_NONE),
    GameGuiRow<CHelpWindowGui>(36, "HelpWndGui", GAMEGUI_REGIST_ID, 60),
    GameGuiRow<CSideIconGui>(37, "SideIconGui", GAMEGUI_REGIST_ID, 8),
    GameGuiRow<CBackboardGui>(46, "Backboard", GAMEGUI_REGIST_ID, 30),
    GameGuiRow<CObjectClickGui>(48, "ObjectClickGui", GAMEGUI_REGIST_ID, 105),
    GameGuiRow<CFlashNotifyGui>(49, "FlashNotifyGui", GAMEGUI_REGIST_ID, 31),
    GameGuiRow<CTimeNotifyGui>(52, "TimeNotifyGui", GAMEGUI_REGIST_ID, 35),
    GameGuiRow<CInterfaceShakeGui>(53, "InterfaceShakeGui", GAMEGUI_REGIST_ID, 32),
    GameGuiRow<CChannelChangeGui>(56, "ChannelChangeGui", GAMEGUI_REGIST_ID, 84),
    GameGuiRow<CSideDialogControlGui>(58, "SideDialogControlGui", GAMEGUI_REGIST_ID, 10),
    GameGuiRow<CBroadCastGui>(59, "BroadCastGui", GAMEGUI_REGIST_ID, 44),
};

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
    GameGuiRowUnregistered<CDeveloperPreviewGui>(GAMEGUI_EVENT_DEVELOPER_PREVIEW, "DeveloperPreview",
                                                 GAMEGUI_REGIST_NONE),
};

} // namespace gamegui_rows_detail

std::span<const SGameGuiRow> GameGuiRows()
{
    return gamegui_rows_detail::kRows;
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
