// The framework's singletons report no failure the set could act on: a popup
// whose pages are missing only leaves that popup out.
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "gui/core/CPos.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialDialogFocus.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Client/Main/ui/event/CZRXNarrationGui.h"
#include "VyrClient/Client/Main/ui/event/CDeliberationRankGui.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicGui.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBGui.h"
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/status/CPartyMenu.h"
#include "VyrClient/Client/Main/ui/status/CPetSkillWindowGui.h"
#include "VyrClient/Client/Main/ui/status/CPetStatusBarGui.h"
#include "VyrClient/Client/Main/ui/status/CVehicleGui.h"
#include "VyrClient/Client/Main/ui/framework/sidedialog/CSideDialogControlGui.h"
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseBar.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfoGui.h"
#include "VyrClient/Client/Main/ui/quest/CCommandNode.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CDialog.h"
#include "shared/tables/ItemTable.h"

namespace gamegui_group_detail {

// Linked in this order when created, unlinked in it when destroyed.
RWS::CEventId* const kMessages[] = {&g_EventSobInfoUpdate,
                                    &g_EventSummonPet,
                                    &g_EventChangeWorldConceptState,
                                    &g_EventVURCleintState,
                                    &g_EventPartyUpdateValue,
                                    &g_EventGameServerChangeOut,
                                    &g_EventGuildWarehouseNotify,
                                    &g_EventNotifyGuild,
                                    &g_EventTransform,
                                    &g_EventPetition,
                                    &g_EventSobVehicleEngine,
                                    &g_EventDebug_for_Developer,
                                    &g_EventDialog,
                                    &g_EventDojoStateNotify};

constexpr unsigned int kMessagePriority = 0x8000;
// Steps 45, 21 and 66 belong to objects that CreateDrivers builds between the rows, while 22 is
// looked up through GetStepDialog when a warehouse page has been made.
constexpr int kCinematicStep = 45;
constexpr int kQuestHubStep = 21;
constexpr int kDeliberationRankStep = 66;
constexpr int kWarehouseBarStep = 22;
constexpr unsigned int kNoNpc = 0xFFFFFFFF;
constexpr const char* kResourcePage = "gui\\Game.rsr";
constexpr const char* kSurfacePages[] = {"gui\\GameCommon.srf", "gui\\CommonNumber.srf", "gui\\CommonNumber2.srf",
                                         "gui\\CommonNumber3.srf", "gui\\particle\\VYR_2DParticle.srf"};

// Teardown order: creation steps, and event dialogs as -(1 + index).
constexpr int Ev(EGameGuiEventDialog e)
{
    // The extra -1 keeps index 0 apart from the step numbers: index 0 becomes -1 and index 3
    // becomes -4. Destroy applies the same formula to get the index back.
    return -1 - static_cast<int>(e);
}
// Destroy walks this list once, so a new step or event dialog needs an entry here, or its dialog
// stays in m_apStep or m_apEvent after the dialog manager is gone. The order is not simply the
// reverse of creation, nor plain step order: 2 comes after 16, 37 before 36, and 45, 66 and 63
// close the list.
constexpr int kRemoveOrder[] = {80,
                                81,
                                1,
                                3,
                                4,
                                5,
                                6,
                                7,
                                8,
                                9,
                                10,
                                11,
                                12,
                                13,
                                14,
                                15,
                                16,
                                2,
                                17,
                                18,
                                82,
                                19,
                                20,
                                21,
                                22,
                                23,
                                24,
                                25,
                                26,
                                27,
                                28,
                                29,
                                30,
                                31,
                                32,
                                33,
                                34,
                                35,
                                37,
                                36,
                                38,
                                39,
                                40,
                                41,
                                42,
                                43,
                                44,
                                46,
                                47,
                                48,
                                49,
                                50,
                                53,
                                54,
                                51,
                                52,
                                58,
                                Ev(GAMEGUI_EVENT_TUTORIAL_FOCUS),
                                Ev(GAMEGUI_EVENT_TUTORIAL_EXAMPLE),
                                Ev(GAMEGUI_EVENT_TUTORIAL_MESSAGE),
                                Ev(GAMEGUI_EVENT_TUTORIAL_CONFIRM),
                                55,
                                56,
                                Ev(GAMEGUI_EVENT_GM_CHAT),
                                Ev(GAMEGUI_EVENT_PETITION),
                                Ev(GAMEGUI_EVENT_PETITION_SATISFACTION),
                                59,
                                57,
                                60,
                                61,
                                62,
                                Ev(GAMEGUI_EVENT_VEHICLE),
                                Ev(GAMEGUI_EVENT_DEVELOPER_PREVIEW),
                                Ev(GAMEGUI_EVENT_DOJO_INFO),
                                Ev(GAMEGUI_EVENT_DOGI),
                                Ev(GAMEGUI_EVENT_DOJO_UPGRADE),
                                Ev(GAMEGUI_EVENT_SCRAMBLE_STATUS),
                                Ev(GAMEGUI_EVENT_SCRAMBLE_NOTIFY),
                                64,
                                65,
                                67,
                                70,
                                68,
                                69,
                                71,
                                72,
                                73,
                                74,
                                75,
                                76,
                                77,
                                78,
                                79,
                                83,
                                Ev(GAMEGUI_EVENT_QWXJ_NOTIFY),
                                Ev(GAMEGUI_EVENT_QWXJ_REWARD),
                                45,
                                66,
                                63};

constexpr unsigned int kConceptTutorial = 0x10001;
constexpr unsigned int kConceptTimeMachine = 0x10002;
constexpr unsigned int kConceptScramble = 0x10007;
constexpr unsigned int kConceptBattleDungeon = 0x10009;
constexpr std::uint8_t kItemTypeVehicleCapsule = 34;

// Takes a dialog's id out of the manager that its kind of registration names. Negative ids and the
// remaining kinds fall through without effect, so RemoveStep and RemoveEventDialog can hand over a
// row's values unchecked.
void Unregist(EGameGuiRegist regist, int id)
{
    if (id < 0)
        return;
    if (regist == GAMEGUI_REGIST_ID) {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->UnRegistDialog(id);
    } else if (regist == GAMEGUI_REGIST_SIDE) {
        if (CSideDialogManager* side = CSideDialogManager::GetInstance())
            side->UnRegistDialog(id);
    }
}

// Answers false while there is no avatar info. CreateStep asks this once as it passes a row, so
// the info has to be there before creation starts: info that comes later does not bring back a
// game master dialog that was passed over.
bool AvatarIsGameMaster()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    return info && info->sCharPf.bIsGameMaster == 1;
}

void OpenDialog(int id)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(id, kNoNpc, 1);
}

} // namespace gamegui_group_detail

// The ordinary set: it hands the game's own tables, cinematic maker, quest hub and touch taker to
// the constructor below, which accepts other tables in their place.
CGameGuiGroup::CGameGuiGroup()
    : CGameGuiGroup(GameGuiRows(), GameGuiLinks(), GameGuiEventRows(), &GameGuiMakeCinematic, true, GameTouchRoutes(),
                    &TouchWindows_Taker())
{}

// The tables are held as views and m_apStepRow later keeps pointers into the rows, so the arrays
// behind them must outlive the set. A null makeCinematic, a false questHub or a null touch leaves
// that part out without making creation fail.
CGameGuiGroup::CGameGuiGroup(std::span<const SGameGuiRow> rows, std::span<const SGameGuiLink> links,
                             std::span<const SGameGuiRow> eventRows, CQelPLCinematicGui* (*makeCinematic)(),
                             bool questHub, std::span<const SGameTouchRoute> touchRoutes, IVyrTouchTaker* touch)
    : m_rows(rows), m_links(links), m_eventRows(eventRows), m_concepts(GameConceptLines()), m_touchRoutes(touchRoutes),
      m_pTouch(touch), m_pfnMakeCinematic(makeCinematic), m_bQuestHub(questHub)
{}

// Releases no dialogs by itself. The quest hub and the cinematic are held by raw pointers that
// Destroy deletes, so Destroy has to run before the group goes.
CGameGuiGroup::~CGameGuiGroup() = default;

// With a goOn that always agrees, CreatePart never stops early, so the result here is 1 or 0 and
// not -1.
int CGameGuiGroup::Create()
{
    return CreatePart([] { return true; });
}

// Builds the set in slices and returns 1 when it is complete, 0 when a part failed and -1 when
// goOn asked for a pause and the call must be repeated. Progress lives in m_bBegun,
// m_bManagersMade, m_uNextRow and m_iDoneStep. With the textures already read, three rows and a
// goOn that always refuses, the first call makes the managers, the second and third one row each,
// and the fourth makes the last row and runs straight on into CreateEnd.
int CGameGuiGroup::CreatePart(const std::function<bool()>& goOn)
{
    if (m_bCreated)
        return 1;
    if (!m_bBegun) {
        BeginManagers();
        m_bBegun = true;
    }
    if (!m_bManagersMade) {
        // The common page's textures a share a part: read at once they held one frame for some 30 ms.
        gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager();
        // Each pass reads a limited number of textures and a true answer asks for another pass.
        // Stopping here leaves m_bManagersMade unset, so the next call comes back to this loop
        // without repeating BeginManagers.
        while (resources && resources->LoadPageTextures(gamegui_group_detail::kResourcePage, kCommonTexturesPerPart))
            if (!goOn())
                return -1;
        if (!CreateManagers())
            return 0;
        m_bManagersMade = true;
        // The managers are a part of their own: the rows wait for the next call when time is up.
        if (!goOn())
            return -1;
    }
    while (m_uNextRow < m_rows.size()) {
        const SGameGuiRow& row = m_rows[m_uNextRow];
        // Objects whose steps lie between the last finished step and this row come first: with 44
        // done and a row at 46, the cinematic at 45 is made before the row. On failure m_uNextRow
        // stays put, so a further call would try the same row again, and drivers that were already
        // made are passed over.
        if (!CreateDrivers(m_iDoneStep, row.iStep) || !CreateStep(row))
            return 0;
        // This must run before m_iDoneStep moves, since the old value is the lower bound of the
        // links that are due. Raised first, it would leave an empty range and the links of this
        // step would not be made.
        MakeLinks(m_iDoneStep, row.iStep);
        // Rows need not come in rising step order. After a row at 16, a row at 12 leaves the mark
        // at 16, so neither drivers nor links below it come due a second time.
        m_iDoneStep = std::max(m_iDoneStep, row.iStep);
        ++m_uNextRow;
        if (m_uNextRow < m_rows.size() && !goOn())
            return -1;
    }
    return CreateEnd();
}

// Does the work that has to precede the texture reading: RegistTouch needs the dialog manager to
// exist, and the page must be known to the resource manager before CreatePart can read its
// textures in portions.
void CGameGuiGroup::BeginManagers()
{
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    RegistTouch();
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    if (gui::CResourceManager* resources = bridge->GetResourceManager())
        resources->AddPageLater(gamegui_group_detail::kResourcePage);
    m_bCommonResources = true;
}

// Makes the shared managers that the dialogs rely on and links the callbacks that other classes
// use to reach this set's windows. It can fail at one point, CreatePLGuiGroup, which comes before
// the singletons are created. BeginManagers must have run, because the dialog manager is used here
// without a null check.
bool CGameGuiGroup::CreateManagers()
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* root = bridge->GetGuiManager();
    if (gui::CSurfaceManager* surfaces = bridge->GetSurfaceManager())
        for (const char* page : gamegui_group_detail::kSurfacePages)
            surfaces->AddPage(page);
    m_bCommonSurfaces = true;
    if (!bridge->CreatePLGuiGroup())
        return false;
    CPopupManager::CreateInstance();
    CInfoWndManager::LinkMakers(Vyr_GameInfoWndMakers());
    CInfoWndManager::CreateInstance();
    CIconMoveManager::CreateInstance(root);
    CBalloonManager::CreateInstance();
    // Again for balloons that outlived an earlier set's dialog manager.
    CDialogManager::GetInstance()->RegistNarrationListener(CBalloonManager::GetInstance());
    CRBGui::CreateInstance();
    CQVTGui::CreateInstance();
    CQVTGui::GetInstance()->CreateTolvarNewsOnce();
    CDiceManager::CreateInstance();
    // The altar window is made through its line in the concept table. A table without that line
    // leaves the maker unlinked, and Destroy sets it back to null.
    if (const SGameGuiRow* altar = ConceptLine(GAMEGUI_CONCEPT_ALTAR))
        CMultiDialogGui::LinkAltarMaker(altar->pfnCreateInstance);
    CSideIconGui::LinkMakers(Vyr_GameSideIconMakers());
    // The bar is looked up at each call and not captured, because this link is made before the
    // rows are, and the bar may also be gone by the time of a call. Without a bar the offset is
    // that of a default CPos.
    CTutorialDialogFocus::LinkQuickSlotRowOffset([] {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        const auto* bar =
            dialogs ? dynamic_cast<CQuickSlotGui*>(dialogs->GetDialog(CQuickSlotGui::kDialogId)) : nullptr;
        const CPos offset = bar ? bar->GetInitialRowPosOffset() : CPos();
        return RwV2d{static_cast<float>(offset.x), static_cast<float>(offset.y)};
    });
    // The dojo info window is an event dialog that exists only after the dojo message has created
    // it, hence the lookup at each call. The result tells the command node whether a window was
    // there to take the page.
    CCommandNode::LinkDojoInfoPage([](int page) {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        auto* info = dialogs ? dynamic_cast<CDojoInfoGui*>(dialogs->GetDialog(CDojoInfoGui::kDialogId)) : nullptr;
        if (info)
            info->SetPageType(page);
        return info != nullptr;
    });
    return true;
}

// The last slice, run in the same call as the final row. It makes what the rows left over, then
// lets paint and messages reach the group, and sets m_bCreated at the very end so that later calls
// to CreatePart return 1 at once.
int CGameGuiGroup::CreateEnd()
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* root = bridge->GetGuiManager();
    // The upper bound is exclusive, so kSteps + 1 is needed to cover a driver at kSteps itself. If
    // the last row stands at 65, this is where the deliberation rank at 66 gets made. MakeLinks
    // includes its upper bound and therefore takes plain kSteps.
    if (!CreateDrivers(m_iDoneStep, kSteps + 1))
        return 0;
    MakeLinks(m_iDoneStep, kSteps);
    // The dice stand above the quick slot bar, which came after them.
    if (CDiceManager* dice = CDiceManager::GetInstance())
        dice->PlaceAboveQuickSlotBar();
    if (root)
        m_slotPaint = root->SigPaint().Connect(this, &CGameGuiGroup::OnPaint);
    // Linked only once the steps are done, so HandleEvents does not work on a half-built set when
    // creation is spread over several calls. Events sent before this point do not reach the group
    // through these links.
    LinkMessages();
    CDialogManager::GetInstance()->OpenDefaultDialog();
    m_bCreated = true;
    return 1;
}

// Called from BeginManagers, before CreateStep has registered a dialog, which is why it works from
// the rows and routes and not from the dialogs themselves. Without a touch taker the set is built
// with no touch layer.
void CGameGuiGroup::RegistTouch() const
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs || !m_pTouch)
        return;
    dialogs->RegistTouchLayer(m_pTouch);
    GameGuiRegistTouch(*dialogs, m_pTouch, m_rows, m_touchRoutes);
}

// Makes, records and registers the dialog of one row. True means that creation may go on, not that
// a dialog was made: a step out of range, a step already filled and a game master row for an
// ordinary avatar are passed over with true. False stops the whole set.
bool CGameGuiGroup::CreateStep(const SGameGuiRow& row)
{
    // The range check comes first because the step indexes m_apStep; index 0 is not used by rows.
    // The last test keeps a second row with the same step from replacing, and so losing, the first
    // dialog.
    if (row.iStep < 1 || row.iStep > kSteps || m_apStep[row.iStep])
        return true;
    const bool gameMasterOnly = row.eWhen == EGameWindowWhen::GameMasterOnly;
    if (gameMasterOnly && !gamegui_group_detail::AvatarIsGameMaster())
        return true;
    CQelPLGui* dialog = row.pfnMake(row.szName);
    // A warehouse page knows its warehouse before it is made, and the bar its page after.
    auto* page = dynamic_cast<CWarehouseGui*>(dialog);
    // The index is the distance from the first warehouse id, so the page whose id is kFirstDialog
    // + 2 gets index 2. The ids of the warehouse rows must therefore stay consecutive and start at
    // kFirstDialog.
    if (page)
        page->RegisterWarehouseIndex(static_cast<std::uint8_t>(row.iId - CWarehouseGui::kFirstDialog));
    if (!row.pfnCreate(dialog)) {
        // The flag tells whether the dialog had been handed to the gui manager. It is false here
        // because AddGui comes further down, whereas RemoveStep passes true for rows that were
        // added.
        Vyr_EndDialog(dialog, false);
        // The observer tools are not worth the rest of the set.
        if (gameMasterOnly)
            return true;
        // Departure [game-dialog-failure-named]: the dialog that stops the set is named in the debug stream,
        // where the design logs nothing, so a damaged GUI script can be found from the run's log.
        RWS_ASSERT(false, "game dialog " << row.szName << " (step " << row.iStep << ") could not be created");
        return false;
    }
    // Recorded only after a successful create, so a failed dialog never stays in the table. The
    // row is kept beside it because RemoveStep needs its id and kind of registration to undo them.
    m_apStep[row.iStep] = dialog;
    m_apStepRow[row.iStep] = &row;
    // Works only if the bar's row comes before the rows of the warehouse pages: a page made
    // earlier finds no dialog at step 22 and is not registered with the bar here.
    if (auto* bar =
            page ? dynamic_cast<CWarehouseBarGui*>(GetStepDialog(gamegui_group_detail::kWarehouseBarStep)) : nullptr)
        bar->RegisterWarehouse(page->GetWarehouseIndex(), page);
    // Rows marked as not added stay out of the gui manager, but their pfnRegist still runs and
    // receives the mark.
    if (row.eRegist != GAMEGUI_REGIST_NOT_ADDED)
        CQelPLGuiManager::GetInstance()->AddGui(dialog);
    row.pfnRegist(row.eRegist, row.iId, dialog);
    return true;
}

// Makes the objects without a row whose step lies strictly between done and next: 20 and 22 bring
// in the quest hub at 21, while 21 and 22 bring in nothing. A row must not use 21, 45 or 66
// itself, because passing from 20 to 21 and then on to 22 would never satisfy the test. The calls
// stand in rising step order and the first failure skips the rest.
bool CGameGuiGroup::CreateDrivers(int done, int next)
{
    using namespace gamegui_group_detail;
    const auto due = [&](int step) { return done < step && next > step; };
    return (!due(kQuestHubStep) || CreateQuestHub()) && (!due(kCinematicStep) || CreateCinematic()) &&
           (!due(kDeliberationRankStep) || CreateDeliberationRank());
}

// Like the two methods below, it answers true when its object already exists, so a repeated call
// after a later failure makes no second one. When Create fails, the half-made object is destroyed
// and the pointer cleared, which keeps Destroy from working on it again.
bool CGameGuiGroup::CreateDeliberationRank()
{
    if (m_pDeliberationRank)
        return true;
    m_pDeliberationRank = std::make_unique<CDeliberationRankContainer>();
    if (m_pDeliberationRank->Create())
        return true;
    m_pDeliberationRank->Destroy();
    m_pDeliberationRank.reset();
    return false;
}

bool CGameGuiGroup::CreateQuestHub()
{
    if (!m_bQuestHub || m_pQuestGui)
        return true;
    m_pQuestGui = new CQuestGui();
    if (m_pQuestGui->Create())
        return true;
    RWS_ASSERT(false, "the quest dialogs could not be created");
    m_pQuestGui->Destroy();
    delete m_pQuestGui;
    m_pQuestGui = nullptr;
    return false;
}

bool CGameGuiGroup::CreateCinematic()
{
    if (!m_pfnMakeCinematic || m_pCinematicGui)
        return true;
    m_pCinematicGui = m_pfnMakeCinematic();
    // Having no maker is accepted above, but a maker that returns null counts as a failure and
    // stops the set, just as a failed Create does.
    if (m_pCinematicGui && m_pCinematicGui->Create())
        return true;
    if (m_pCinematicGui)
        m_pCinematicGui->Destroy();
    delete m_pCinematicGui;
    m_pCinematicGui = nullptr;
    return false;
}

// Makes the links whose after-step lies above afterStep and up to and including upToStep, so
// consecutive ranges cover a link once: after 20 and up to 22 takes links at 21 and 22. A link
// with a missing end, such as a game master dialog that was left out, is dropped and not tried
// again, so a link's after-step must not come before either of its dialogs is made.
void CGameGuiGroup::MakeLinks(int afterStep, int upToStep)
{
    for (const SGameGuiLink& link : m_links) {
        if (link.iAfterStep <= afterStep || link.iAfterStep > upToStep)
            continue;
        CQelPLGui* from = GetStepDialog(link.iFromStep);
        CQelPLGui* to = GetStepDialog(link.iToStep);
        // The target is linked by its root, which has to be a gui::CDialog; a target with another
        // kind of root is skipped without a message.
        if (auto* root = to ? dynamic_cast<gui::CDialog*>(to->GetRoot()) : nullptr; from && root)
            from->Link(root);
    }
}

CQelPLGui* CGameGuiGroup::GetStepDialog(int step) const
{
    return step >= 1 && step <= kSteps ? m_apStep[step] : nullptr;
}

void CGameGuiGroup::LinkMessages()
{
    for (RWS::CEventId* id : gamegui_group_detail::kMessages)
        LinkMsg(*id, nullptr, gamegui_group_detail::kMessagePriority);
    m_bLinked = true;
}

void CGameGuiGroup::UnLinkMessages()
{
    // Destroy may run on a set that stopped before CreateEnd linked anything; the flag keeps it
    // from unlinking messages that were never linked.
    if (!m_bLinked)
        return;
    for (RWS::CEventId* id : gamegui_group_detail::kMessages)
        UnLinkMsg(*id);
    m_bLinked = false;
}

// Takes down a complete set or one left between two slices. Messages go first, so that no event
// makes a dialog during the teardown, and the dialog manager goes near the end, because removing a
// dialog means unregistering it there. The progress fields are reset last, after which CreatePart
// can build the set anew.
void CGameGuiGroup::Destroy()
{
    using namespace gamegui_group_detail;
    UnLinkMessages();
    CSideIconGui::LinkMakers({});
    CQVTGui::DeleteInstance();
    CRBGui::DeleteInstance();
    CZRXNarrationGui::DeleteInstance();
    CBalloonManager::DeleteInstance();
    CMultiDialogGui::LinkAltarMaker(nullptr);
    // Some are left where their state would have ended them: the guild
    // warehouse's bar at the banker, the time machine's in its quest.
    for (const SGameGuiRow& line : m_concepts)
        line.pfnDestroyInstance();
    for (int entry : kRemoveOrder) {
        // An entry of -3 gives event index 2. Entries 45 and 21 go to their own objects while
        // those exist; otherwise they fall through to RemoveStep, which returns at once on an
        // empty step.
        if (entry < 0)
            RemoveEventDialog(static_cast<EGameGuiEventDialog>(-1 - entry));
        else if (entry == kCinematicStep && m_pCinematicGui) {
            m_pCinematicGui->Destroy();
            delete m_pCinematicGui;
            m_pCinematicGui = nullptr;
        } else if (entry == kQuestHubStep && m_pQuestGui) {
            m_pQuestGui->Destroy();
            delete m_pQuestGui;
            m_pQuestGui = nullptr;
        } else
            RemoveStep(entry);
    }
    // The walk has no branch for this container: entry 66 goes to RemoveStep like an ordinary
    // step, and the container itself is released here, after the dialogs.
    if (m_pDeliberationRank) {
        m_pDeliberationRank->Destroy();
        m_pDeliberationRank.reset();
    }
    CDiceManager::DeleteInstance();
    CPopupManager::DeleteInstance();
    CInfoWndManager::DeleteInstance();
    CIconMoveManager::DeleteInstance();
    CQelPLGuiManager::GetInstance()->DestroyPLGuiGroup();
    // RemoveStep and RemoveEventDialog look this manager up to unregister ids, so it must outlast
    // the walk above.
    CDialogManager::DestoryInstance();
    m_slotPaint = gui::CSlot();
    UnloadCommonScript();
    m_bCreated = false;
    m_bBegun = false;
    m_bManagersMade = false;
    m_uNextRow = 0;
    // Has to be reset together with m_uNextRow. If the old mark stayed, the next creation would
    // take the quest hub, the cinematic, the rank container and the links as already done and
    // leave them out.
    m_iDoneStep = 0;
}

// Undoes CreateStep for one step and leaves an empty step alone. The step is not checked against
// the table's bounds, so the positive entries of kRemoveOrder must lie between 1 and kSteps.
void CGameGuiGroup::RemoveStep(int step)
{
    CQelPLGui*& dialog = m_apStep[step];
    if (!dialog)
        return;
    // Unregistered first: a dialog's Destroy may close dialogs through the manager.
    const SGameGuiRow* row = m_apStepRow[step];
    gamegui_group_detail::Unregist(row->eRegist, row->iId);
    // Uses the same condition under which CreateStep called AddGui, so a dialog that was never
    // added is not treated as if it had been. The two conditions have to change together.
    Vyr_EndDialog(dialog, row->eRegist != GAMEGUI_REGIST_NOT_ADDED);
    m_apStepRow[step] = nullptr;
}

// In this table iStep holds an event dialog's index and not a creation step. The answer is null
// when the table has no line for it, which makes AddEventDialog return false.
const SGameGuiRow* CGameGuiGroup::EventRow(EGameGuiEventDialog which) const
{
    for (const SGameGuiRow& row : m_eventRows)
        if (row.iStep == which)
            return &row;
    return nullptr;
}

// The concept table is the third use of the same row type, with iStep holding the concept window's
// number.
const SGameGuiRow* CGameGuiGroup::ConceptLine(EGameGuiConceptWindow which) const
{
    for (const SGameGuiRow& line : m_concepts)
        if (line.iStep == which)
            return &line;
    return nullptr;
}

// Concept windows are singletons that their classes keep. The group stores no pointer to them in
// m_apStep or m_apEvent, which is why they are made and ended through the line's instance
// functions and why Destroy goes through the whole concept table.
void CGameGuiGroup::MakeConceptWindow(EGameGuiConceptWindow which) const
{
    if (const SGameGuiRow* line = ConceptLine(which))
        line->pfnCreateInstance();
}

void CGameGuiGroup::EndConceptWindow(EGameGuiConceptWindow which) const
{
    if (const SGameGuiRow* line = ConceptLine(which))
        line->pfnDestroyInstance();
}

// The caller passes the window because the group holds none itself. The pet windows come this way:
// their instances are fetched first and registered when a pet is summoned or a transform arrives.
void CGameGuiGroup::RegistConceptWindow(EGameGuiConceptWindow which, CQelPLGui* dialog) const
{
    if (const SGameGuiRow* line = ConceptLine(which))
        line->pfnRegist(line->eRegist, line->iId, dialog);
}

// Makes an event dialog and registers it, but neither places nor opens it; that is left to the
// caller. True means the dialog is there, whether new or already standing. With restart a standing
// one is removed first, so if the new one then fails, none is left.
bool CGameGuiGroup::AddEventDialog(EGameGuiEventDialog which, bool restart)
{
    if (m_apEvent[which]) {
        if (!restart)
            return true;
        RemoveEventDialog(which);
    }
    const SGameGuiRow* row = EventRow(which);
    if (!row)
        return false;
    CQelPLGui* dialog = row->pfnMake(row->szName);
    if (!row->pfnCreate(dialog)) {
        Vyr_EndDialog(dialog, false);
        return false;
    }
    m_apEvent[which] = dialog;
    CQelPLGuiManager::GetInstance()->AddGui(dialog);
    row->pfnRegist(row->eRegist, row->iId, dialog);
    return true;
}

// Unregisters before ending the dialog, in the same order as RemoveStep. The row's id is
// unregistered even if the dialog was never made. The flag is always true here because
// AddEventDialog adds its dialogs to the gui manager without exception.
void CGameGuiGroup::RemoveEventDialog(EGameGuiEventDialog which)
{
    if (const SGameGuiRow* row = EventRow(which))
        gamegui_group_detail::Unregist(row->eRegist, row->iId);
    Vyr_EndDialog(m_apEvent[which], true);
}

// Passes the current client size on to the dialog manager. The handlers call it after registering
// new dialogs and before opening them, so that a window has its place when it appears.
void CGameGuiGroup::LayOut() const
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CDialogManager* dialogs = CDialogManager::GetInstance(); dialogs && global)
        dialogs->LocationDialogs(global->m_iClientWidth, global->m_iClientHeight);
}

void CGameGuiGroup::UnloadCommonScript()
{
    // Dropped under the names they were added with, so each load is released, and only those added: a set
    // left while its textures were still being read added no surfaces.
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    gui::CResourceManager* resources = bridge->GetResourceManager();
    if (resources && m_bCommonResources)
        resources->RemovePage(gamegui_group_detail::kResourcePage);
    gui::CSurfaceManager* surfaces = bridge->GetSurfaceManager();
    if (surfaces && m_bCommonSurfaces)
        for (const char* page : gamegui_group_detail::kSurfacePages)
            surfaces->RemovePage(page);
    m_bCommonResources = false;
    m_bCommonSurfaces = false;
}

void CGameGuiGroup::OnPaint()
{
    // Fetched at each paint and checked, because Destroy deletes the drag manager before it drops
    // the paint connection.
    if (CIconMoveManager* drag = CIconMoveManager::GetInstance())
        drag->Render();
}

// Turns game events into the making and ending of windows. The id must be matched before pData is
// cast, because the payload's type depends on it, and a message without data is dropped at the
// start. Windows kept in m_apEvent go through AddEventDialog and RemoveEventDialog, singletons
// through the concept methods, and the longer cases have a handler of their own below.
void CGameGuiGroup::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto* p = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (p->uiUpdateType != 0x800)
            return;
        if (p->hSerialId == Logic_GetAvatarTargetHandle())
            Logic_SobTarget(0xFFFFFFFF, 255);
        Logic_ShowRegenBox();
    } else if (msg.Id == g_EventSummonPet) {
        const auto* p = static_cast<const SVyrEventSummonPet*>(msg.pData);
        OnSummonPet(p->bSummon, p->uiSerial);
    } else if (msg.Id == g_EventTransform) {
        // The skill bar does not link this message: it is handed over here.
        if (CPetSkillWindowGui* skills = CPetSkillWindowGui::GetInstance(); skills && CDialogManager::GetInstance()) {
            RegistConceptWindow(GAMEGUI_CONCEPT_PET_SKILL_WINDOW, skills);
            skills->HandleEvents(msg);
        }
        LayOut();
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* p = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        OnWorldConceptState(static_cast<unsigned int>(p->eWorldConcept), p->uiState);
    } else if (msg.Id == g_EventVURCleintState) {
        const auto* p = static_cast<const SQelEventVURServerState*>(msg.pData);
        // State 1 of the tutorial makes its four dialogs afresh, replacing those still standing.
        // Their end comes by another message, g_EventChangeWorldConceptState with state 3, handled
        // in OnWorldConceptState.
        if (static_cast<unsigned int>(p->eWorldConcept) != gamegui_group_detail::kConceptTutorial || p->uiState != 1)
            return;
        for (auto e : {GAMEGUI_EVENT_TUTORIAL_FOCUS, GAMEGUI_EVENT_TUTORIAL_EXAMPLE, GAMEGUI_EVENT_TUTORIAL_MESSAGE,
                       GAMEGUI_EVENT_TUTORIAL_CONFIRM})
            AddEventDialog(e, true);
        LayOut();
    } else if (msg.Id == g_EventPartyUpdateValue) {
        // The payload is a bare 32-bit value and not a struct; anything but 0 leaves the side
        // dialogs' strip as it is.
        if (*static_cast<const std::int32_t*>(msg.pData) != 0)
            return;
        CDialogManager* dialogs = CDialogManager::GetInstance();
        auto* strip =
            dialogs ? dynamic_cast<CSideDialogControlGui*>(dialogs->GetDialog(DIALOG_SIDEDIALOG_CONTROLLER)) : nullptr;
        if (strip)
            strip->SelectButtonType(505);
        else
            RWS_ASSERT(false, "Not exist side dialog control gui");
    } else if (msg.Id == g_EventGameServerChangeOut) {
        if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
            // The bar is closed through the manager while it still exists, and only afterwards
            // does EndConceptWindow unmake it. The guild branch further down keeps the same order.
            dialogs->CloseDialog(DIALOG_GUILD_WAREHOUSEBAR, 1);
            dialogs->SwitchBag(0);
            if (auto* party = dynamic_cast<CPartyMenu*>(dialogs->GetDialog(DIALOG_PARTYMENU)))
                party->ResetPartyMenu();
        }
        EndConceptWindow(GAMEGUI_CONCEPT_GUILD_WAREHOUSE_BAR);
    } else if (msg.Id == g_EventGuildWarehouseNotify) {
        // The visit's opening makes the bar and opens it with the bags; its end unmakes it.
        const auto kind = static_cast<const SQelEventGuildWarehouseNotify*>(msg.pData)->byKind;
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (kind == 0) {
            // Made before OpenDialog asks for its id. Kinds other than 0 and 5 change nothing
            // here.
            MakeConceptWindow(GAMEGUI_CONCEPT_GUILD_WAREHOUSE_BAR);
            if (dialogs) {
                dialogs->SwitchBag(1);
                dialogs->OpenDialog(CGuildWarehouseBar::kDialogId, gamegui_group_detail::kNoNpc, 0);
            }
        } else if (kind == 5) {
            if (dialogs)
                dialogs->SwitchBag(0);
            EndConceptWindow(GAMEGUI_CONCEPT_GUILD_WAREHOUSE_BAR);
        }
    } else if (msg.Id == g_EventNotifyGuild) {
        // Out of the guild, out of its warehouse, and the bags close with it, whether a visit was on or not.
        if (static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType != NOTIFY_GUILD_AVATAR_LEFT)
            return;
        if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
            dialogs->CloseDialog(CGuildWarehouseBar::kDialogId, 1);
            dialogs->SwitchBag(0);
        }
        EndConceptWindow(GAMEGUI_CONCEPT_GUILD_WAREHOUSE_BAR);
    } else if (msg.Id == g_EventPetition) {
        OnPetition(static_cast<const SVyrEventPetition*>(msg.pData)->iType);
    } else if (msg.Id == g_EventDebug_for_Developer) {
        // 1 makes the developers' preview once, 2 ends it.
        const auto* value = static_cast<const std::int32_t*>(msg.pData);
        if (value && *value == 1)
            AddEventDialog(GAMEGUI_EVENT_DEVELOPER_PREVIEW);
        else if (value && *value == 2 && m_apEvent[GAMEGUI_EVENT_DEVELOPER_PREVIEW])
            RemoveEventDialog(GAMEGUI_EVENT_DEVELOPER_PREVIEW);
    } else if (msg.Id == g_EventDialog) {
        // The NPC menu's dojo message: the dojo's windows that are not there yet.
        // No layout pass: it would centre the row of regular windows anew under
        // whatever stands in it, and the dojo's windows take their place in the
        // row when they open.
        if (static_cast<const SVyrEventDialog*>(msg.pData)->iType != DIALOG_EVENT_CREATE_DOJO_DIALOGS)
            return;
        for (auto e : {GAMEGUI_EVENT_DOJO_INFO, GAMEGUI_EVENT_DOGI, GAMEGUI_EVENT_DOJO_UPGRADE})
            AddEventDialog(e);
    } else if (msg.Id == g_EventSobVehicleEngine) {
        const auto* p = static_cast<const SQelEventSobVehicleEngine*>(msg.pData);
        OnVehicleEngine(p->hSerialId, p->byMsgType, p->uiValue);
    } else if (msg.Id == g_EventDojoStateNotify) {
        // The scramble's status lives from the ready state of the avatar's scramble dojo to the normal state.
        const auto* p = static_cast<const SQelEventDojoMessageNotify*>(msg.pData);
        if (p->byDojoState == 0) {
            if (m_apEvent[GAMEGUI_EVENT_SCRAMBLE_STATUS])
                RemoveEventDialog(GAMEGUI_EVENT_SCRAMBLE_STATUS);
            return;
        }
        CQelDojo* dojo = Avatar_Dojo();
        // States 5, 6 and 7 all qualify, so a status that was not made at 5 can still be made at 6
        // or 7, and one that stands is left alone. A state 6 for a dojo other than the one in the
        // avatar's scramble is ignored, as are 4 and 8.
        if (p->byDojoState < 5 || p->byDojoState > 7 || m_apEvent[GAMEGUI_EVENT_SCRAMBLE_STATUS] || !dojo ||
            dojo->GetScramble()->uiScrambleDojo != p->uiDojoTableIndex)
            return;
        if (!AddEventDialog(GAMEGUI_EVENT_SCRAMBLE_STATUS))
            return;
        // The side dialogs stand below their manager, which the layout puts under the minimap.
        LayOut();
        // The row needs no null check at this point: AddEventDialog returned true, which it does
        // only when the table has a line for the dialog.
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->OpenDialog(EventRow(GAMEGUI_EVENT_SCRAMBLE_STATUS)->iId, 1);
    }
}

// Acts on a summon only; a dismissal returns at once and leaves the windows as they are. Both pet
// windows are registered and given the pet's id before the layout runs and they are opened, and a
// window with no instance is passed over in the registration.
void CGameGuiGroup::OnSummonPet(int summon, unsigned int pet)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!summon || !dialogs)
        return;
    if (CPetStatusBarGui* status = CPetStatusBarGui::GetInstance()) {
        RegistConceptWindow(GAMEGUI_CONCEPT_PET_STATUS_BAR, status);
        status->SetPetID(pet);
    }
    if (CPetSkillWindowGui* skills = CPetSkillWindowGui::GetInstance()) {
        RegistConceptWindow(GAMEGUI_CONCEPT_PET_SKILL_WINDOW, skills);
        skills->SetPetID(pet, CPetSkillWindowGui::PETTYPE_SUMMON);
    }
    LayOut();
    gamegui_group_detail::OpenDialog(DIALOG_PET_STATUSBAR);
    gamegui_group_detail::OpenDialog(DIALOG_PET_SKILL_SLOT);
}

// State 1 builds a concept's windows and state 3 ends them; other states do nothing. The tutorial
// has only its end here, since its dialogs are made by the g_EventVURCleintState branch of
// HandleEvents.
void CGameGuiGroup::OnWorldConceptState(unsigned int worldConcept, unsigned int state)
{
    using namespace gamegui_group_detail;
    if (worldConcept == kConceptTutorial && state == 3) {
        for (auto e : {GAMEGUI_EVENT_TUTORIAL_FOCUS, GAMEGUI_EVENT_TUTORIAL_EXAMPLE, GAMEGUI_EVENT_TUTORIAL_MESSAGE,
                       GAMEGUI_EVENT_TUTORIAL_CONFIRM})
            RemoveEventDialog(e);
    } else if (worldConcept == kConceptTimeMachine && state == 1) {
        MakeConceptWindow(GAMEGUI_CONCEPT_TMQ_REWARD);
        MakeConceptWindow(GAMEGUI_CONCEPT_TMQ_STATUS);
        LayOut();
    } else if (worldConcept == kConceptTimeMachine && state == 3) {
        EndConceptWindow(GAMEGUI_CONCEPT_TMQ_REWARD);
        EndConceptWindow(GAMEGUI_CONCEPT_TMQ_STATUS);
        // This dialog is not among the windows made at state 1, so it is closed by its id and not
        // unmade.
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(DIALOG_TMQ_END, 1);
    } else if (worldConcept == kConceptScramble && state == 1) {
        // Restarting means that a repeated state 1 replaces the notice with a fresh one and does
        // not keep what the earlier one showed.
        AddEventDialog(GAMEGUI_EVENT_SCRAMBLE_NOTIFY, true);
        LayOut();
    } else if (worldConcept == kConceptScramble && state == 3) {
        RemoveEventDialog(GAMEGUI_EVENT_SCRAMBLE_NOTIFY);
    } else if (worldConcept == kConceptBattleDungeon && state == 1) {
        AddEventDialog(GAMEGUI_EVENT_QWXJ_NOTIFY, true);
        MakeConceptWindow(GAMEGUI_CONCEPT_QWXJ_STATUS);
        AddEventDialog(GAMEGUI_EVENT_QWXJ_REWARD, true);
        LayOut();
    } else if (worldConcept == kConceptBattleDungeon && state == 3) {
        RemoveEventDialog(GAMEGUI_EVENT_QWXJ_NOTIFY);
        EndConceptWindow(GAMEGUI_CONCEPT_QWXJ_STATUS);
        RemoveEventDialog(GAMEGUI_EVENT_QWXJ_REWARD);
    }
}

// Follows a petition by the message's kind: 0 opens the petition window and 1 ends it, 7 opens the
// chat and 8 ends it, 9 ends the satisfaction window. Other kinds are ignored.
void CGameGuiGroup::OnPetition(int kind)
{
    using gamegui_group_detail::OpenDialog;
    switch (kind) {
    case 0:
        // Added without restart, so a petition window that already stands is kept and merely
        // opened again. The chat at 7 is restarted, so each one begins with a new window.
        AddEventDialog(GAMEGUI_EVENT_PETITION);
        OpenDialog(DIALOG_PETITION);
        break;
    case 1: RemoveEventDialog(GAMEGUI_EVENT_PETITION); break;
    case 7:
        AddEventDialog(GAMEGUI_EVENT_GM_CHAT, true);
        OpenDialog(DIALOG_GM_CHAT);
        break;
    case 8:
        RemoveEventDialog(GAMEGUI_EVENT_GM_CHAT);
        // The satisfaction window follows the end of the chat only when the petition manager asks
        // for it; it then stays until kind 9 arrives.
        if (CPetitionManager* petitions = CPetitionManager::GetInstance();
            petitions && petitions->IsNeedSatisfation()) {
            AddEventDialog(GAMEGUI_EVENT_PETITION_SATISFACTION);
            LayOut();
            OpenDialog(DIALOG_PETITION_SATISFACTION);
        }
        break;
    case 9: RemoveEventDialog(GAMEGUI_EVENT_PETITION_SATISFACTION); break;
    default: break;
    }
}

// Shows the vehicle panel for the avatar's own vehicle; messages about other riders are dropped.
// Kind 5 removes the panel, kind 0 builds it for the given item, and other kinds change nothing.
void CGameGuiGroup::OnVehicleEngine(unsigned int rider, unsigned char kind, unsigned int item)
{
    if (rider != Logic_GetAvatarHandle())
        return;
    if (kind == 5) {
        RemoveEventDialog(GAMEGUI_EVENT_VEHICLE);
        return;
    }
    if (kind != 0)
        return;
    if (!CQelSobManager::Find(item)) {
        RWS_ASSERT(false, "g_EventSobVehicleEngine, Not exist sob item of handle : " << item);
        return;
    }
    // The item is checked in full before AddEventDialog restarts the panel, so a message with an
    // unknown handle or an item of another type leaves a standing panel untouched.
    const sITEM_TBLDAT* record = Logic_GetItemDataFromSob(item);
    if (!record || record->byItem_Type != gamegui_group_detail::kItemTypeVehicleCapsule) {
        RWS_ASSERT(false, "g_EventSobVehicleEngine, Not vehicle capsule item of handle : " << item);
        return;
    }
    if (!AddEventDialog(GAMEGUI_EVENT_VEHICLE, true))
        return;
    auto* panel = dynamic_cast<CVehicleGui*>(m_apEvent[GAMEGUI_EVENT_VEHICLE]);
    // A panel that cannot take the vehicle's data is removed again, so that no empty one stays
    // registered.
    if (!panel || !panel->RegVehicleInfo(dynamic_cast<CQelSobItem*>(CQelSobManager::Find(item)))) {
        RemoveEventDialog(GAMEGUI_EVENT_VEHICLE);
        return;
    }
    LayOut();
    gamegui_group_detail::OpenDialog(CVehicleGui::kDialogId);
}
