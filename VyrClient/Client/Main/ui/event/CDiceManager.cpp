// The three dice and the four dice messages.
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"

#include <initializer_list>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/event/CActionDiceGui.h"
#include "VyrClient/Client/Main/ui/event/CItemDiceGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CDialog.h"

namespace cdicemanager_detail {
// Owns three dice windows in a map keyed by work id and drives them from four linked messages.
// CreateInstance runs Build, and DeleteInstance runs Teardown, which also copes with a Build that
// stopped halfway. A start message shows a dice, then LineUpDice places the shown ones from the
// hidden anchor m_pRoot; moving that anchor places them again. A roll request leaves as a game
// packet, and the number comes back later as a separate result message. The manager owns the dice
// and the anchor through raw pointers, so they are freed only in Teardown.
constexpr unsigned int kDicePriority = 0x8000;
constexpr int kAnchorSize = 40;

// Null when there is no global object. The caller checks for this, and a roll request is then
// simply not sent.
CGamePacketGenerator* DiceGamePackets()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}
} // namespace cdicemanager_detail

CDiceManager* CDiceManager::m_pInstance = nullptr;

// A second call returns true without building again. The pointer is set before Build runs, so that
// on failure DeleteInstance finds the half-built manager and releases what it had already made.
bool CDiceManager::CreateInstance()
{
    if (m_pInstance)
        return true;
    m_pInstance = new CDiceManager();
    if (!m_pInstance->Build()) {
        DeleteInstance();
        return false;
    }
    return true;
}

bool CDiceManager::Build()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_pRoot = new gui::CDialog(CRectangle(0, 0, cdicemanager_detail::kAnchorSize, cdicemanager_detail::kAnchorSize),
                               guis->GetGuiManager(), guis->GetSurfaceManager(), false);
    // Only an anchor for the line-up: never shown, so it takes no clicks.
    m_pRoot->Show(false);
    guis->AddGui(this);
    // Each dice is in the map only once it was made; one that fails goes at once.
    const auto add = [this](CDiceGui* dice, std::uint8_t flags) {
        if (!dice->Create(flags)) {
            dice->Destroy();
            delete dice;
            return false;
        }
        m_mapDice[dice->GetWorkID()] = dice;
        CQelPLGuiManager::GetInstance()->AddGui(dice);
        return true;
    };
    // HandleEvents casts the dice under this work id to CItemDiceGui without a check, so the class
    // made here and the id must stay paired.
    auto* party = new CItemDiceGui("PartyInvenDiceGui", DICE_WORKID_PARTY_INVEN);
    if (!add(party, 0))
        return false;
    party->SetExplain(DisplayString("DST_PARTY_INVEN_START_DICE"));
    auto* action = new CActionDiceGui("ActionDiceGui", DICE_WORKID_ACTION);
    if (!add(action, 0))
        return false;
    action->SetExplain(DisplayString("DST_DICE_EXPLAIN"));
    action->SetExplain2(DisplayString("DST_DICE_EXPLAIN2"));
    // Shares its class with the action dice; the flags given to Create and the second explanation
    // set it apart.
    auto* winner = new CActionDiceGui("TolvarOskaruSelectWinnerGui", DICE_WORKID_SELECT_WINNER);
    if (!add(winner, DICE_FUNC_DISABLE_CLOSE | DICE_FUNC_DISABLE_CLICK))
        return false;
    winner->SetExplain(DisplayString("DST_DICE_EXPLAIN"));
    winner->SetExplain2(DisplayString("DST_DICE_TOLVAR_MINOR_EXPLAIN"));
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->RegistDialog(DIALOG_DICE_MANAGER, this, &CDiceManager::SwitchDialog);
    }
    PlaceAboveQuickSlotBar();
    // Connected after the first placing, so that placing does not run OnMove; later moves of the
    // anchor do.
    m_slotMove = m_pRoot->SigMove().Connect(this, &CDiceManager::OnMove);
    for (RWS::CEventId* id :
         {&g_EventActionMapDice, &g_EventDiceStart, &g_EventDiceRollReqtoServer, &g_EventDiceResult})
        LinkMsg(*id, nullptr, cdicemanager_detail::kDicePriority);
    // Set only once all four messages are linked. A Build that failed earlier leaves it false, and
    // Teardown then skips the unlinking.
    m_bLinked = true;
    return true;
}

// Its place before the next screen layout: as the layout puts it, one bar's height and 4 pixels above the
// quick slot bar; the anchor's own size plays no part.
void CDiceManager::PlaceAboveQuickSlotBar()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* bar = dialogs ? dialogs->GetDialog(DIALOG_QUICKSLOT) : nullptr)
        SetPosition(bar->GetPosition().left, bar->GetPosition().top - bar->GetHeight() - 4);
}

// Teardown must come before the delete: the destructor is defaulted and would free neither the
// dice nor the anchor.
void CDiceManager::DeleteInstance()
{
    if (!m_pInstance)
        return;
    m_pInstance->Teardown();
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CDiceManager::Teardown()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    for (auto& [workId, dice] : m_mapDice) {
        // Each dice leaves the GUI manager before it is deleted, so the manager is not left
        // holding a dangling pointer.
        if (guis)
            guis->RemoveGui(dice);
        dice->Destroy();
        delete dice;
    }
    m_mapDice.clear();
    if (guis)
        guis->RemoveGui(this);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(DIALOG_DICE_MANAGER);
    if (m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventActionMapDice, &g_EventDiceStart, &g_EventDiceRollReqtoServer, &g_EventDiceResult})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // The slot is dropped while the anchor that signals it still exists; only then is the anchor
    // deleted.
    m_slotMove = gui::CSlot();
    delete m_pRoot;
    m_pRoot = nullptr;
}

CDiceGui* CDiceManager::GetDice(std::uint8_t workId) const
{
    // Searches without inserting, so an unknown id such as 3 gives null and leaves the map
    // unchanged.
    auto it = m_mapDice.find(workId);
    return it == m_mapDice.end() ? nullptr : it->second;
}

void CDiceManager::Close(std::uint8_t workId)
{
    if (CDiceGui* dice = GetDice(workId); dice && dice->IsShow())
        dice->Switch(false);
}

void CDiceManager::CancelAll()
{
    // Only hides the dice; they stay in the map and can be shown again by the next start message.
    for (auto& [workId, dice] : m_mapDice)
        if (dice->IsShow())
            dice->Switch(false);
}

// Walks the map in ascending work id, so the action dice comes first and the party inventory dice
// last; hidden dice take no step. With the anchor at (100, 600) and a first shown dice 120 high,
// that one goes to (100, 480) and the next to (140, 440).
void CDiceManager::LineUpDice()
{
    if (!m_pRoot)
        return;
    const CRectangle anchor = m_pRoot->GetScreenRect();
    int x = anchor.left, y = anchor.top;
    bool first = true;
    for (auto& [workId, dice] : m_mapDice) {
        if (!dice->IsShow())
            continue;
        // The first shown dice rests its bottom edge on the anchor's top.
        if (first) {
            y -= dice->GetHeight();
            first = false;
        }
        dice->SetPosition(x, y);
        x += kLineUpStep;
        y -= kLineUpStep;
    }
}

void CDiceManager::OnMove(int, int)
{
    LineUpDice();
}

void CDiceManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapDice) {
        CDiceGui* dice = GetDice(DICE_WORKID_ACTION);
        // ReadyDice may refuse, and the dice is then neither shown nor moved. Switch comes before
        // LineUpDice because the line-up skips dice that are not shown.
        if (dice && dice->ReadyDice()) {
            dice->Switch(true);
            LineUpDice();
        }
    } else if (msg.Id == g_EventDiceStart) {
        const auto* start = static_cast<const SVyrEventDiceStart*>(msg.pData);
        CDiceGui* dice = GetDice(start->byWorkID);
        // The action dice is started only by g_EventActionMapDice above, so a start message naming
        // it is ignored, as is an id with no dice.
        if (!dice || start->byWorkID == DICE_WORKID_ACTION)
            return;
        if (!dice->ReadyDice())
            return;
        dice->Switch(true);
        if (start->byWorkID == DICE_WORKID_PARTY_INVEN)
            static_cast<CItemDiceGui*>(dice)->SetItemData(start->pExData);
        LineUpDice();
    } else if (msg.Id == g_EventDiceRollReqtoServer) {
        const std::uint8_t workId = static_cast<const SVyrEventDiceRollReqtoServer*>(msg.pData)->byWorkID;
        CGamePacketGenerator* game = cdicemanager_detail::DiceGamePackets();
        if (workId == DICE_WORKID_ACTION) {
            if (game)
                game->SendRoolReq();
        } else if (workId == DICE_WORKID_PARTY_INVEN) {
            if (game)
                game->SendItemDiceReq(0, 0);
        } else if (workId != DICE_WORKID_SELECT_WINNER) {
            RWS_ASSERT(false, "g_EventDiceRollReqtoServer, Invalid dice work ID : " << static_cast<char>(workId));
        }
    } else if (msg.Id == g_EventDiceResult) {
        const auto* result = static_cast<const SVyrEventDiceResult*>(msg.pData);
        // Work ids end at 2, so a result for 3 or more is dropped before it can reach a dice or a
        // balloon.
        if (result->byWorkID > DICE_WORKID_PARTY_INVEN)
            return;
        // Another player's number goes to the balloon over that player, never to the avatar's dice.
        if (result->hHandle != Logic_GetAvatarHandle()) {
            CVyrEventGenerator::DiceResultShow(result->hHandle, result->byWorkID, result->byResultNum);
            return;
        }
        if (CDiceGui* dice = GetDice(result->byWorkID))
            dice->SetResultNum(result->byResultNum);
    }
}
