// A talking balloon and a plate share their object: the plate's height lifts
// the talking balloon, and a plate that comes or goes moves it.
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/BalloonLayer.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CScreenRoom.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/chat/CBattleGaugeGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CDiceBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CMarkBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CNPCBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CPrivateShopBalloonGui.h"
#include "VyrClient/Client/Main/ui/chat/CQuestBalloonGui.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobPlacedObjectProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "core/RwsDebugStream.h"
#include "gui/CTextLayout.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/NpcSpeechTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

// Keeps the balloons over the simulation's objects: which may stand together, which are drawn and
// in what order. The Add methods, many of them reached from HandleEvents, ask AdmitSpeech or
// AdmitPlate, which update, refuse or clear the way before AddBalloonData enters a new balloon. A
// balloon stands in two multimaps, by object and by type, and both must stay in step. Once a frame
// Update ages the balloons and fills m_aRender, MakeRoom moves them apart, and OnPaint draws the
// rest. CreateInstance has to come first; DeleteInstance undoes it.
CBalloonManager* CBalloonManager::m_pInstance = nullptr;
gui::CStaticBox* CBalloonManager::m_pTestText = nullptr;

namespace balloonmanager_detail {

constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr std::uint32_t kNpcClass = 3, kMonsterClass = 4, kTriggerObjectClass = 23, kDynamicObjectClass = 26;
constexpr int kObjectClickDialog = 105;
// Text categories: the speech table's lines, and the monsters' and the NPCs' own texts.
constexpr int kSpeechTexts = 22, kMonsterTexts = 5, kNpcTexts = 6;

// A type carries its group in the bits of 0xF000, so the group is compared as a whole and the
// lower bits are left out.
bool IsSpeech(int type)
{
    return (type & 0xF000) == BALLOON_GROUP_SPEECH;
}

bool IsPlate(int type)
{
    return (type & 0xF000) == BALLOON_GROUP_PLATE;
}

// AdmitSpeech casts balloons of these two types to CNPCBalloonGui. AddNPCBalloon is where they are
// created, and another class entered under either type would break that cast.
bool IsNpcSpeech(int type)
{
    return type == BALLOON_TYPE_SERVER_SPEECH || type == BALLOON_TYPE_NPC_TALK;
}

// Hidden, and no dependent object that would show it: the vehicle it rides,
// which it takes along when it goes.
bool HiddenAlone(CQelSob* sob)
{
    return !sob->IsVisible() && sob->GetVehicleID() == kNoSerial;
}

// Each table on the way may be absent; the result is then an empty string, so callers need no test
// of their own.
std::wstring GameText(int category, std::uint32_t index)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* table = all ? all->GetTextTable(category) : nullptr;
    std::wstring text;
    if (table)
        table->GetText(index, &text);
    return text;
}

// Callers test the result for null, which stands for an index the table does not hold.
const sQUEST_TEXT_DATA_TBLDAT* QuestTextRecord(std::uint32_t index)
{
    return SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, index);
}

// Shown in place of a text that is not in the table: index 42 reads "42 QuestText is not present".
// An unsigned number has ten digits at most here, so the buffer is ample.
std::wstring MissingQuestText(std::uint32_t index)
{
    wchar_t text[128];
    std::swprintf(text, 128, L"%u QuestText is not present", index);
    return text;
}

// How far a balloon looks for room around its own place.
constexpr int kReach = 240;
} // namespace balloonmanager_detail

CBalloonManager::~CBalloonManager() = default;

// Calling it again while the manager exists changes nothing and returns true. It returns false
// only when the layer could not be made, and then no manager is left behind.
bool CBalloonManager::CreateInstance()
{
    if (m_pInstance)
        return true;
    auto* manager = new CBalloonManager();
    // Set before the layer is made, because DeleteInstance finds the manager through this pointer
    // and has to clean up if the layer fails.
    m_pInstance = manager;
    manager->m_pRoot = vyr_balloon::CreateBalloonLayer(*manager, 300, m_pTestText);
    if (!manager->m_pRoot) {
        DeleteInstance();
        return false;
    }
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    bridge->AddUpdateFunc(manager);
    manager->m_slotPaint = manager->m_pRoot->SigPaint().Connect(manager, &CBalloonManager::OnPaint);
    CScreenRoom::Register(manager->m_pRoot, CScreenRoom::RANK_BALLOON);
    manager->LinkMsg(g_EventSobDelete, nullptr, 0x9000);
    for (RWS::CEventId* event :
         {&g_EventQuestMark, &g_EventServerCharDialog, &g_EventSobInfoUpdate, &g_EventCharReady, &g_EventTSPCDialog_Nfy,
          &g_EventSobProxyGUIUpdate, &g_EventDiceResultShow, &g_EventSobShowNfy})
        manager->LinkMsg(*event, nullptr, 0x8000);
    // Tells DeleteInstance that there are events to unlink; the early exit above leaves before
    // this point.
    manager->m_bLinked = true;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RegistNarrationListener(manager);
    return true;
}

// Undoes CreateInstance. The balloons go first, while the layer and the GUI manager they were used
// with are still there, and the pointer is cleared last.
void CBalloonManager::DeleteInstance()
{
    CBalloonManager* manager = m_pInstance;
    if (!manager)
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistNarrationListener(manager);
    manager->RemoveAllBalloonData();
    delete m_pTestText;
    m_pTestText = nullptr;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    bridge->RemoveUpdateFunc(manager);
    // Assigning an empty slot replaces the one that held the paint connection, so OnPaint is let
    // go before the components are destroyed.
    manager->m_slotPaint = gui::CSlot();
    if (manager->m_bLinked) {
        // This list has to name the same events as the two link steps in CreateInstance; an event
        // added there belongs here too.
        for (RWS::CEventId* event :
             {&g_EventSobDelete, &g_EventQuestMark, &g_EventServerCharDialog, &g_EventSobInfoUpdate, &g_EventCharReady,
              &g_EventTSPCDialog_Nfy, &g_EventSobProxyGUIUpdate, &g_EventDiceResultShow, &g_EventSobShowNfy})
            manager->UnLinkMsg(*event);
    }
    CScreenRoom::Unregister(manager->m_pRoot);
    manager->DestroyComponents();
    manager->Destroy();
    bridge->RemoveGui(manager);
    delete manager;
    m_pInstance = nullptr;
}

// The qsort callback for m_aRender. The farthest balloon comes first and the nearest last, which
// OnPaint and MakeRoom both rely on.
int CBalloonManager::Compare(const void* a, const void* b)
{
    return vyr_balloon::FartherFirst(static_cast<const SRender*>(a)->fDistance,
                                     static_cast<const SRender*>(b)->fDistance);
}

// Decides whether a new talking balloon may be created for the object, and gives the offset it
// needs over the plates already there. Among talking balloons the lower type value wins: a lower
// one held refuses the new one, a higher one is removed, and one of the same type is refilled
// through `fill`. True means the caller has to create the balloon; false means it was refused or
// an existing one was updated.
template <class Fill>
bool CBalloonManager::AdmitSpeech(CQelSob* object, int type, CPos& offset, Fill fill, unsigned char style)
{
    bool refused = false, updated = false;
    int lift = 0;
    // Collected first and removed after the loop, because RemoveBalloonData erases from the very
    // map the loop walks.
    std::vector<CBalloonGui*> replaced;
    const auto range = m_mapSobBalloon.equal_range(object);
    for (auto it = range.first; it != range.second; ++it) {
        CBalloonGui* balloon = it->second;
        const int held = balloon->GetType();
        if (balloonmanager_detail::IsPlate(held)) {
            // Sums over the plates held. A gauge whose own offset were y = -44 would add -44 + 15
            // = -29, and a shop plate with the same offset -44 + 25 = -19, the figures AdmitPlate
            // hands out when the plate comes second.
            lift += balloon->GetOffset().y + (held == BALLOON_TYPE_PRIVATE_SHOP ? 25 : 15);
        } else if (held == type && !(balloonmanager_detail::IsNpcSpeech(type) &&
                                     static_cast<CNPCBalloonGui*>(balloon)->GetStyle() != style)) {
            // Same type, and for NPC speech the same style too. An NPC balloon of another style
            // fails this test, is not lower either, and so ends up among the replaced: a change of
            // style makes a new balloon.
            fill(balloon);
            updated = true;
        } else if (held < type) {
            refused = true;
        } else {
            replaced.push_back(balloon);
        }
    }
    for (CBalloonGui* balloon : replaced)
        RemoveBalloonData(balloon, 1);
    // Written on every path, but it matters only to a caller that goes on to create the balloon.
    offset = CPos(0, lift);
    return !refused && !updated;
}

// The counterpart of AdmitSpeech for plates. Plates compete only with plates, again with the lower
// type value winning; talking balloons stay and are moved to fit the plate.
template <class Fill>
bool CBalloonManager::AdmitPlate(CQelSob* object, int type, Fill fill)
{
    bool refused = false, updated = false;
    std::vector<CBalloonGui*> replaced;
    const auto range = m_mapSobBalloon.equal_range(object);
    for (auto it = range.first; it != range.second; ++it) {
        CBalloonGui* balloon = it->second;
        const int held = balloon->GetType();
        if (held == type) {
            fill(balloon);
            updated = true;
        } else if (balloonmanager_detail::IsPlate(held)) {
            if (held < type)
                refused = true;
            else
                replaced.push_back(balloon);
        } else {
            // Sets the offset outright instead of adding to it, so a repeated update of the same
            // plate does not push the talking balloon further each time.
            balloon->SetManagerOffset(CPos(0, type == BALLOON_TYPE_PRIVATE_SHOP ? -19 : -29));
        }
    }
    for (CBalloonGui* balloon : replaced)
        RemoveBalloonData(balloon, 1);
    return !refused && !updated;
}

// Nothing is said over the avatar while the object click dialog is open, or while the avatar is
// hidden without riding a vehicle.
void CBalloonManager::AddAvatarBalloon(const wchar_t* text, int party)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->IsOpenDialog(balloonmanager_detail::kObjectClickDialog))
        return;
    CQelSob* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || balloonmanager_detail::HiddenAlone(avatar))
        return;
    CPos offset;
    if (AdmitSpeech(avatar, BALLOON_TYPE_AVATAR_CHAT, offset, [&](CBalloonGui* b) { b->SetMessage(text); }))
        AddBalloonData(new CChatBalloonGui(avatar, offset, text, BALLOON_TYPE_AVATAR_CHAT, party));
}

// Beyond kPlayerChatRange the words are dropped and not kept for later, so a player who comes
// nearer afterwards shows no old chat.
void CBalloonManager::AddPlayerBalloon(CQelSob* player, const wchar_t* text, int party)
{
    if (!player || CGuiFunctor::GetInstance()->GetDistanceFromAvatar(player->GetPosition()) > kPlayerChatRange ||
        balloonmanager_detail::HiddenAlone(player))
        return;
    CPos offset;
    if (!AdmitSpeech(player, BALLOON_TYPE_PLAYER_CHAT, offset, [&](CBalloonGui* b) { b->SetMessage(text); }))
        return;
    // Tested after admission, so a player who already has a chat balloon can still change its text
    // when the limit is reached; the limit holds back new balloons only.
    if (static_cast<int>(m_mapTypeBalloon.count(BALLOON_TYPE_PLAYER_CHAT)) >= kMaxPlayerChat)
        return;
    AddBalloonData(new CChatBalloonGui(player, offset, text, BALLOON_TYPE_PLAYER_CHAT, party));
}

// The two speech types share one class and differ in rank: serverSpeech picks the type, which
// decides what the balloon may replace. Lifetime and style take effect only when a balloon is
// created.
void CBalloonManager::AddNPCBalloon(CQelSob* object, const wchar_t* text, float lifetime, int serverSpeech, int timed,
                                    unsigned char style)
{
    if (!object || !object->IsVisible())
        return;
    const int type = serverSpeech ? BALLOON_TYPE_SERVER_SPEECH : BALLOON_TYPE_NPC_TALK;
    // A copy that turns a null text into an empty one. Its buffer lives only until this method
    // returns, so a balloon must not hold on to the pointer it is given.
    const std::wstring said = text ? text : L"";
    CPos offset;
    auto update = [&](CBalloonGui* b) {
        auto* npc = static_cast<CNPCBalloonGui*>(b);
        // Repeating the same words leaves the balloon untouched instead of setting its message
        // again.
        if (npc->GetText() != said)
            npc->SetMessage(said.c_str(), timed);
    };
    if (AdmitSpeech(object, type, offset, update, style))
        AddBalloonData(new CNPCBalloonGui(object, offset, said.c_str(), lifetime, type, style, timed));
}

// An existing balloon is recognised by its text id and not by its words: the same id again changes
// nothing, even if `text` differs.
void CBalloonManager::AddQuestBalloon(CQelSob* object, const std::wstring& text, unsigned int textId, int timed)
{
    if (!object || !object->IsVisible())
        return;
    CPos offset;
    auto update = [&](CBalloonGui* b) {
        if (static_cast<CQuestBalloonGui*>(b)->GetTextId() != textId)
            b->SetMessage(text, timed, textId);
    };
    if (AdmitSpeech(object, BALLOON_TYPE_QUEST, offset, update))
        AddBalloonData(new CQuestBalloonGui(object, offset, text, textId, timed));
}

void CBalloonManager::AddMarkBalloon(CQelSob* object, const std::wstring& text)
{
    if (!object || !object->IsVisible())
        return;
    CPos offset;
    if (AdmitSpeech(object, BALLOON_TYPE_MARK, offset, [&](CBalloonGui* b) { b->SetMessage(text); }))
        AddBalloonData(new CMarkBalloonGui(object, offset, text));
}

void CBalloonManager::AddDiceBalloon(CQelSob* object, unsigned int value)
{
    if (!object || !object->IsVisible())
        return;
    CPos offset;
    if (AdmitSpeech(object, BALLOON_TYPE_DICE, offset, [&](CBalloonGui* b) { b->SetMessage(value); }))
        AddBalloonData(new CDiceBalloonGui(object, offset, value));
}

// Unlike the NPC, quest, mark and dice balloons, this one does not ask whether the player is
// visible; the plate is entered either way.
void CBalloonManager::AddPrivateShopBalloon(CQelSob* player, const wchar_t* text, int ready)
{
    if (!player)
        return;
    if (AdmitPlate(player, BALLOON_TYPE_PRIVATE_SHOP, [&](CBalloonGui* b) { b->SetMessage(text, ready); }))
        AddBalloonData(new CPrivateShopBalloonGui(player, CPos(0, 0), ready, text));
}

// For a gauge already there only range and position change; the name and the team flag count at
// creation.
void CBalloonManager::AddBattleGauge(CQelSob* object, const wchar_t* name, unsigned int maxValue, unsigned int value,
                                     int ownTeam)
{
    if (!object || !object->IsVisible())
        return;
    auto update = [&](CBalloonGui* b) {
        // The cast holds because balloons of the battle gauge type are created only here, as
        // CBattleGaugeGui.
        gui::CProgressBar* bar = static_cast<CBattleGaugeGui*>(b)->GetProgressBar();
        bar->SetRange(0, static_cast<int>(maxValue));
        bar->SetPos(static_cast<int>(value));
    };
    if (AdmitPlate(object, BALLOON_TYPE_BATTLE_GAUGE, update))
        AddBalloonData(new CBattleGaugeGui(object, CPos(0, 0), name, maxValue, value, ownTeam));
}

// Updates a gauge that exists and never creates one, so a change of life points on an object
// without a gauge has no effect.
void CBalloonManager::SetBattleGaugeData(CQelSob* object, unsigned int maxValue, unsigned int value)
{
    const auto range = m_mapSobBalloon.equal_range(object);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->GetType() == BALLOON_TYPE_BATTLE_GAUGE) {
            gui::CProgressBar* bar = static_cast<CBattleGaugeGui*>(it->second)->GetProgressBar();
            bar->SetRange(0, static_cast<int>(maxValue));
            bar->SetPos(static_cast<int>(value));
        }
}

// Starts the fade and leaves removal to Update, so the entries stay in both maps until the fade is
// over. One shared bit between type and mask is enough for a match, and the group bits under
// 0xF000 count as well.
void CBalloonManager::FadeOutBalloon(CQelSob* object, unsigned int mask)
{
    const auto range = m_mapSobBalloon.equal_range(object);
    for (auto it = range.first; it != range.second; ++it)
        if (static_cast<unsigned int>(it->second->GetType()) & mask)
            it->second->FadeoutMessage();
}

// Skips the balloons whose type shares a bit with exceptMask. A hidden balloon stays in the maps
// and goes on ageing; Update merely gives it no place in the draw list.
void CBalloonManager::VisibleBalloon(CQelSob* object, int show, int exceptMask)
{
    const auto range = m_mapSobBalloon.equal_range(object);
    for (auto it = range.first; it != range.second; ++it)
        if ((it->second->GetType() & exceptMask) == 0)
            it->second->SetVisible(show);
}

// Counts only balloons of the NPC talk type; a server speech balloon does not make this true
// although it has the same class.
bool CBalloonManager::HasNPCBalloon(CQelSob* object) const
{
    const auto range = m_mapSobBalloon.equal_range(object);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->GetType() == BALLOON_TYPE_NPC_TALK)
            return true;
    return false;
}

bool CBalloonManager::HasQuestBalloon(CQelSob* object) const
{
    const auto range = m_mapSobBalloon.equal_range(object);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->GetType() == BALLOON_TYPE_QUEST)
            return true;
    return false;
}

// Triggers and dynamic objects show their name through the placed-object proxy, other classes
// through the character proxy. An object whose proxy fits neither is left as it is.
void CBalloonManager::ShowNamePlate(CQelSob* object, int show)
{
    CQelSobProxy* proxy = object ? object->GetSobProxy() : nullptr;
    if (!proxy)
        return;
    const std::uint32_t kind = object->GetClassID();
    if (kind == balloonmanager_detail::kDynamicObjectClass || kind == balloonmanager_detail::kTriggerObjectClass) {
        if (auto* placed = dynamic_cast<CQelSobPlacedObjectProxy*>(proxy))
            placed->EnableNameVisible(show);
    } else if (auto* character = dynamic_cast<CQelSobCharProxy*>(proxy)) {
        character->EnablePlayerNameVisible(show);
    }
}

// NPCs and trigger objects have their own quest marks. With npcFirst set, an object of any other
// class is tried as a trigger object too, and the dynamic_cast ignores it if it is not one;
// without it the class id must already say trigger.
void CBalloonManager::ActivateQuestMark(CQelSob* object, int active, bool npcFirst)
{
    if (!object)
        return;
    if (object->GetClassID() == balloonmanager_detail::kNpcClass) {
        if (auto* npc = dynamic_cast<CQelSobNpc*>(object))
            npc->ActiveQuestMark(active);
    } else if (npcFirst || object->GetClassID() == balloonmanager_detail::kTriggerObjectClass) {
        if (auto* trigger = dynamic_cast<CQelSobTriggerObject*>(object))
            trigger->ActiveQuestMark(active);
    }
}

// Takes ownership of the balloon. Admission must have been asked before, since nothing here checks
// for a second balloon of the same type.
void CBalloonManager::AddBalloonData(CBalloonGui* balloon)
{
    CQelSob* object = balloon->GetSob();
    // Asked before the balloon is entered: a count of zero means this is the object's first, and
    // its name plate gives way. RemoveBalloonData brings the plate back with the last one.
    if (m_mapSobBalloon.count(object) == 0)
        ShowNamePlate(object, 0);
    if (balloon->GetType() == BALLOON_TYPE_QUEST)
        ActivateQuestMark(object, 0, false);
    m_mapSobBalloon.emplace(object, balloon);
    m_mapTypeBalloon.emplace(balloon->GetType(), balloon);
}

// Takes one balloon out of both maps and the draw list and deletes it. Pass 0 for
// removeFromTypeMap only when the caller has already erased that entry, as Update does.
void CBalloonManager::RemoveBalloonData(CBalloonGui* balloon, int removeFromTypeMap)
{
    CQelSob* object = balloon->GetSob();
    if (balloon->GetType() == BALLOON_TYPE_QUEST)
        ActivateQuestMark(object, 1, true);
    // The balloon is still in the map at this point, so a count of one means it is the last.
    if (m_mapSobBalloon.count(object) == 1)
        ShowNamePlate(object, 1);
    if (removeFromTypeMap) {
        const auto types = m_mapTypeBalloon.equal_range(balloon->GetType());
        // Several balloons share a type, so the entry is found by its pointer; erasing by key
        // would drop the others from the type map as well.
        for (auto it = types.first; it != types.second; ++it)
            if (it->second == balloon) {
                m_mapTypeBalloon.erase(it);
                break;
            }
    }
    const auto range = m_mapSobBalloon.equal_range(object);
    // Starts at the end of the range as the mark for "not found", which the erase below tests.
    auto own = range.second;
    for (auto it = range.first; it != range.second; ++it) {
        // Equal keys stay in order of arrival, so the walk passes only the balloons entered before
        // this one and stops on reaching it.
        if (it->second == balloon) {
            own = it;
            break;
        }
        // A plate that goes lets the talking balloons above it down again.
        if (balloonmanager_detail::IsPlate(balloon->GetType()) &&
            balloonmanager_detail::IsSpeech(it->second->GetType()))
            it->second->SetManagerOffset(CPos(0, 0));
    }
    // The draw list holds plain pointers. Emptying the entry before the delete keeps OnPaint from
    // painting a balloon that is gone when the removal comes between Update and the paint.
    for (SRender& entry : m_aRender)
        if (entry.pBalloon == balloon)
            entry = SRender{};
    delete balloon;
    if (own != range.second)
        m_mapSobBalloon.erase(own);
}

// The object's first balloon each time: no talking balloon stands before it
// to be let down, so each goes as a single removal would take it.
void CBalloonManager::RemoveBalloonData(CQelSob* object)
{
    if (!object)
        return;
    // Searches afresh each round because the removal has erased the entry `it` stood on. The loop
    // ends when the object has no balloon left.
    for (auto it = m_mapSobBalloon.find(object); it != m_mapSobBalloon.end(); it = m_mapSobBalloon.find(object))
        RemoveBalloonData(it->second, 1);
}

// Deletes through the object map alone: both maps hold the same pointers, and going through the
// second as well would free them twice. Name plates and quest marks are not brought back here.
void CBalloonManager::RemoveAllBalloonData()
{
    for (SRender& entry : m_aRender)
        entry = SRender{};
    m_nRenderCount = 0;
    for (auto& [object, balloon] : m_mapSobBalloon)
        delete balloon;
    m_mapSobBalloon.clear();
    m_mapTypeBalloon.clear();
}

void CBalloonManager::Update(float elapsed)
{
    // Reset before the early return, so that with no balloons left OnPaint finds nothing to draw
    // from the last frame.
    m_nRenderCount = 0;
    if (m_mapTypeBalloon.empty())
        return;
    for (SRender& entry : m_aRender)
        entry = SRender{};
    CGuiFunctor* functor = CGuiFunctor::GetInstance();
    for (auto it = m_mapTypeBalloon.begin(); it != m_mapTypeBalloon.end();) {
        CBalloonGui* balloon = it->second;
        const int result = balloon->Update(elapsed);
        // Tested before a place is written, so the count never passes kMaxDraw. The map runs in
        // ascending order of type, which gives the lower types their places first.
        if (m_nRenderCount == kMaxDraw)
            break;
        if (result == 2) {
            // Erased through the iterator, which yields the next one. If RemoveBalloonData erased
            // the entry itself, `it` would be invalid, hence the 0.
            it = m_mapTypeBalloon.erase(it);
            RemoveBalloonData(balloon, 0);
            continue;
        }
        // Three conditions for a place: the balloon was placed this frame, its type shares a bit
        // with the draw mask, and it has not been hidden through VisibleBalloon.
        if (result == 0 && (static_cast<std::uint32_t>(balloon->GetType()) & m_uiDrawMask) && balloon->IsVisible())
            m_aRender[m_nRenderCount++] =
                SRender{balloon, functor->GetDistanceFromCamera(balloon->GetSob()->GetPosition())};
        ++it;
    }
    // Only the filled places are sorted. MakeRoom has to follow, since it takes the nearest
    // balloon from the end of the sorted list.
    std::qsort(m_aRender, static_cast<std::size_t>(m_nRenderCount), sizeof(SRender), &CBalloonManager::Compare);
    MakeRoom();
}

// Departure [balloons-make-room]: the balloons of a frame are not all drawn where they stand, overlapping;
// each, the nearest first, moves clear of the open windows' texts, the name plates and the nearer balloons,
// and one left no room is not drawn that frame, so that a crowd's balloons stay readable.
void CBalloonManager::MakeRoom()
{
    if (m_nRenderCount == 0 || !m_pRoot)
        return;
    // A balloon gives way to the screen's texts, to the name plates and to the balloons nearer the
    // camera: the nearest keeps its place first. One with no room left is not drawn this frame.
    const CRectangle screen(0, 0, Vyr_ClientWidth(), Vyr_ClientHeight());
    // Starts with the places the balloons have to keep clear of and grows with each balloon that
    // finds room.
    std::vector<CRectangle> taken = CScreenRoom::Taken(m_pRoot, CScreenRoom::RANK_BALLOON, false);
    for (const CRectangle& plate : CScreenRoom::NamePlates(screen.right, screen.bottom))
        taken.push_back(plate);
    // Runs from the back of the list, where the nearest balloon stands, so that a farther one
    // gives way to it.
    for (int i = m_nRenderCount - 1; i >= 0; --i) {
        CBalloonGui* balloon = m_aRender[i].pBalloon;
        const gui::CComponent* widget = balloon ? balloon->GetPainted() : nullptr;
        // A balloon that names no painted widget is drawn where it stands, and the others do not
        // avoid it.
        if (!widget)
            continue;
        // The text lines count beside the widget's own rectangle, so the room sought also covers a
        // line that reaches outside it.
        std::vector<CRectangle> parts{widget->GetScreenRect()};
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Lines(*widget, ""))
            parts.push_back(l.rect);
        const CRectangle wanted = CScreenRoom::Union(parts);
        CPos shift;
        if (!CScreenRoom::Clear(wanted, taken, screen, false, shift, balloonmanager_detail::kReach)) {
            // Holds for this frame only: Update clears the entries and the balloon is tried again
            // next time.
            m_aRender[i].bNoRoom = true;
            continue;
        }
        if (shift.x != 0 || shift.y != 0)
            balloon->Shift(shift);
        // The shifted rectangle is what counts from here on: (100, 200, 180, 240) moved by (0,
        // -30) is entered as (100, 170, 180, 210).
        taken.push_back(
            CRectangle(wanted.left + shift.x, wanted.top + shift.y, wanted.right + shift.x, wanted.bottom + shift.y));
    }
}

// Draws from the farthest to the nearest, so where balloons still overlap the nearer one lies on
// top. A null entry is a balloon removed since Update.
void CBalloonManager::OnPaint()
{
    for (int i = 0; i < m_nRenderCount; ++i)
        if (m_aRender[i].pBalloon && !m_aRender[i].bNoRoom)
            m_aRender[i].pBalloon->Paint();
}

// Mark types 0 and 1 fade out what FadeOutBalloon matches for the mark type, and type 5 shows the
// quest's start text as a mark balloon. Other mark types change no balloon.
void CBalloonManager::OnQuestMark(RWS::CMsg& msg)
{
    const auto* mark = static_cast<const SQelEventQuestMark*>(msg.pData);
    if (mark->hSerialId == balloonmanager_detail::kNoSerial)
        return;
    CQelSob* object = CQelSobManager::Find(mark->hSerialId);
    if (!object) {
        RWS_ASSERT(false, "CBalloonManager::HandleEvents : SobObject must not be NULL!");
        return;
    }
    if (mark->byMarkType == 0 || mark->byMarkType == 1) {
        FadeOutBalloon(object, BALLOON_TYPE_MARK);
    } else if (mark->byMarkType == 5) {
        // The data pointer is read as sQUEST_INFO only under mark type 5.
        const auto* info = static_cast<const sQUEST_INFO*>(mark->pQuestMarkData);
        if (!info) {
            RWS_ASSERT(false, "CBalloonManager::HandleEvents : It is not balloon type");
            return;
        }
        // The quest's start dialog: -1 (none) for a quest already running.
        const auto textId = static_cast<std::uint32_t>(info->iStartDialog);
        // A known id shows its text. An unknown one shows the missing-text line, except for -1,
        // which becomes 0xFFFFFFFF in the cast, equals kNoSerial and shows nothing.
        if (const auto* record = balloonmanager_detail::QuestTextRecord(textId))
            AddMarkBalloon(object, record->wstrText);
        else if (textId != balloonmanager_detail::kNoSerial)
            AddMarkBalloon(object, balloonmanager_detail::MissingQuestText(textId));
    }
}

// Turns a server line into a balloon of the server speech type. The text comes from one of three
// places: the message itself, the speech table, or the text category of the object's class.
// Objects that are neither monster nor NPC speak only through the first.
void CBalloonManager::OnServerCharDialog(RWS::CMsg& msg)
{
    const auto* dialog = static_cast<const SVyrEventServerCharDialog*>(msg.pData);
    CQelSob* object =
        dialog->uiSerial == balloonmanager_detail::kNoSerial ? nullptr : CQelSobManager::Find(dialog->uiSerial);
    if (!object)
        return;
    // This value means that the message brings its own text and that no table is looked up.
    if (dialog->uiValue == 0xFFFFFFFF) {
        // The string is built from the given length, so the text in the message does not have to
        // end in a zero. An empty text makes no balloon.
        if (dialog->wTextLen != 0 && dialog->pwcText)
            AddNPCBalloon(object, std::wstring(dialog->pwcText, dialog->wTextLen).c_str(), 10.0f, 1, 1, 3);
        return;
    }
    const std::uint32_t kind = object->GetClassID();
    // A monster with iValue set takes its line from the speech table; with iValue zero it falls
    // through to the class texts below, as an NPC does.
    if (kind == balloonmanager_detail::kMonsterClass && dialog->iValue) {
        const auto* speech = SLFindTableRecord<sNPC_SPEECH_TBLDAT>(CTableContainer::TABLE_NPC_SPEECH, dialog->uiValue);
        if (speech) {
            // The display time is held in milliseconds and the balloon counts in seconds: 3500
            // becomes 3.5.
            AddNPCBalloon(
                object,
                balloonmanager_detail::GameText(balloonmanager_detail::kSpeechTexts, speech->dwText_Index).c_str(),
                static_cast<float>(speech->dwDisplay_Time) / 1000.0f, 1, 1, speech->byBallon_Type);
        } else if (Logic_IsUIDevInfoVisible()) {
            wchar_t text[256];
            std::swprintf(text, 256, L"%u SpeechTableIndex Error", dialog->uiValue);
            AddNPCBalloon(object, text, 10.0f, 1, 1, 0);
        }
    } else if (kind == balloonmanager_detail::kMonsterClass || kind == balloonmanager_detail::kNpcClass) {
        AddNPCBalloon(object,
                      balloonmanager_detail::GameText(kind == balloonmanager_detail::kMonsterClass
                                                          ? balloonmanager_detail::kMonsterTexts
                                                          : balloonmanager_detail::kNpcTexts,
                                                      dialog->uiValue)
                          .c_str(),
                      10.0f, 1, 1, 3);
    }
}

// Lets the object the avatar is bound to speak once after a faint. The bind must be of type 1 and
// in the active world; if any condition fails the flag stays set, so a later ready event can still
// bring the line.
void CBalloonManager::OnCharReady()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelOtherParam* bind = avatar ? avatar->GetOtherParam() : nullptr;
    if (!bind || bind->GetBindWorldID() != Logic_GetActiveWorldId() || bind->GetBindType() != 1 || !m_bAvatarFainted)
        return;
    // Cleared before the object is looked up, so the line is not tried again even when the object
    // cannot be found.
    m_bAvatarFainted = 0;
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    // Two steps: the table index of the bind gives the trigger's serial, and the serial gives the
    // object.
    CQelSob* stone =
        sobs ? CQelSobManager::Find(sobs->GetObjectTriggerSerialFromId(bind->GetBindObjectTblidx())) : nullptr;
    if (stone)
        AddNPCBalloon(stone, DisplayText("DST_TUMOSTONE_RESURRECT_SAY").c_str(), 10.0f, 0, 1, 1);
}

// Message ids come from a call at run time and cannot be case labels, hence the chain of
// comparisons. A message matches one branch at most, and unknown ids pass through unnoticed.
void CBalloonManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventQuestMark.GetRegisteredMsgs()) {
        OnQuestMark(msg);
    } else if (msg.Id == g_EventServerCharDialog.GetRegisteredMsgs()) {
        OnServerCharDialog(msg);
    } else if (msg.Id == g_EventSobInfoUpdate.GetRegisteredMsgs()) {
        const auto* update = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Compared as a whole value, while the next branch tests a single bit. For another object
        // 0x800 alone does nothing, since it does not contain bit 1.
        if (update->hSerialId == Logic_GetAvatarHandle() && update->uiUpdateType == 0x800) {
            m_bAvatarFainted = 1;
        } else if (update->uiUpdateType & 1) {
            // Current and maximum life points are read from the object and not from the message.
            if (CQelSob* object = CQelSobManager::Find(update->hSerialId))
                SetBattleGaugeData(object, Logic_GetMaxLp(object), Logic_GetLp(object));
        }
    } else if (msg.Id == g_EventSobDelete.GetRegisteredMsgs()) {
        const auto* gone = static_cast<const SQelEventSobDelete*>(msg.pData);
        // Balloons are keyed by the object's pointer, so this works while the manager can still
        // find the object by its serial. A null result is ignored by RemoveBalloonData.
        if (gone->hSerialId != balloonmanager_detail::kNoSerial)
            RemoveBalloonData(CQelSobManager::Find(gone->hSerialId));
    } else if (msg.Id == g_EventCharReady.GetRegisteredMsgs()) {
        OnCharReady();
    } else if (msg.Id == g_EventTSPCDialog_Nfy.GetRegisteredMsgs()) {
        const auto* nfy = static_cast<const SQelEventTSPCDialog_Nfy*>(msg.pData);
        // An id without text shows the missing-text line; id 0 shows nothing.
        if (std::wstring plain; SLQuestPlainText(nfy->uiTextTblIdx, plain))
            AddAvatarBalloon(plain.c_str(), 0);
        else if (nfy->uiTextTblIdx != 0)
            AddAvatarBalloon(balloonmanager_detail::MissingQuestText(nfy->uiTextTblIdx).c_str(), 0);
    } else if (msg.Id == g_EventSobProxyGUIUpdate.GetRegisteredMsgs()) {
        const auto* update = static_cast<const SQelEventSobProxyGUIUpdate*>(msg.pData);
        // Without bit 2 in the update type the object is left null, and the message ends at the
        // test below.
        CQelSob* object = (update->uiUpdateType & 2) ? CQelSobManager::Find(update->hSerialId) : nullptr;
        if (!object)
            return;
        // Hiding lets the gauge fade out; showing creates it or refreshes the one already there
        // through AdmitPlate.
        if (update->bShow == 0)
            FadeOutBalloon(object, BALLOON_TYPE_BATTLE_GAUGE);
        else
            AddBattleGauge(object, Logic_GetName(object), Logic_GetMaxLp(object), Logic_GetLp(object), 1);
    } else if (msg.Id == g_EventDiceResultShow.GetRegisteredMsgs()) {
        const auto* dice = static_cast<const SVyrEventDiceResultShow*>(msg.pData);
        if (CQelSob* object = CQelSobManager::Find(dice->hHandle))
            AddDiceBalloon(object, dice->byResultNum);
    } else if (msg.Id == g_EventSobShowNfy.GetRegisteredMsgs()) {
        const auto* show = static_cast<const SQelEventSobShowNfy*>(msg.pData);
        if (show->hSerialId == balloonmanager_detail::kNoSerial)
            return;
        // The comparison turns bShow into 0 or 1. The private shop plate is left out, so it keeps
        // its own visibility when the object is hidden or shown.
        if (CQelSob* object = CQelSobManager::Find(show->hSerialId))
            VisibleBalloon(object, show->bShow != 0, BALLOON_TYPE_PRIVATE_SHOP);
    }
}
