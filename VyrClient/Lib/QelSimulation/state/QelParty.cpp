// CQelParty: the party's events applied to its record and announced to the displays.
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"
#include "core/RwsDebugStream.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <vector>

namespace qelparty_detail {

// The mark for no handle. Shared target slots and the bus handle use it for empty, and party-wide
// notices pass it in place of a member's handle.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// The events the party subscribes to by itself. Create and Destroy both walk this list, so an
// entry added here is linked and unlinked together. HandleEvents also answers the four fake buff
// events and the name change, which are absent here because the avatar passes them on.
RWS::CEventId* const kLinked[] = {
    &g_EventPartyCreate,         &g_EventPartyLeave,  &g_EventPartyMemberAdd,      &g_EventPartyMemberDel,
    &g_EventPartyLeaderChange,   &g_EventPartyUpdate, &g_EventPartyMemberLocation, &g_EventPartyShareTargetRes,
    &g_EventPartyShareTargetNfy, &g_EventSobOnBus,    &g_EventTObjectUpdateState};

// A name field of 16 characters and its end.
void CopyName(wchar_t (&to)[17], const wchar_t* from)
{
    // Clearing first ends the name for any length and wipes the tail of a longer old one. A name
    // of 20 characters keeps its first 16 and to[16] stays zero; a null source leaves an empty
    // name.
    std::fill(std::begin(to), std::end(to), L'\0');
    for (std::size_t i = 0; from && i < 16 && from[i]; ++i)
        to[i] = from[i];
}

// The cast is unchecked: the caller must have matched msg.Id to T and found pData non-null.
template <typename T>
const T* Payload(const RWS::CMsg& msg)
{
    return static_cast<const T*>(msg.pData);
}

} // namespace qelparty_detail

using namespace qelparty_detail;

// Defined here and not in the header because the unique_ptr member needs the full
// CQelFakeBuffContainer type to delete it, and the header only declares that class.
sPartyMember::sPartyMember() = default;
sPartyMember::~sPartyMember() = default;

CQelParty::CQelParty() = default;
// A party dropped without its destroy must not stay linked to the events.
CQelParty::~CQelParty()
{
    Destroy();
}

int CQelParty::Create()
{
    for (RWS::CEventId* id : kLinked)
        LinkMsg(*id, nullptr, 0x8000);
    return 1;
}

void CQelParty::Destroy()
{
    // Takes away the links and the members without any notice. The name, leader, loot rules and
    // shared targets are reset by Leave, not here.
    for (RWS::CEventId* id : kLinked)
        UnLinkMsg(*id);
    ClearMember();
}

bool CQelParty::ObjectPlace(std::uint32_t handle, RwV3d& pos, std::uint32_t& worldId, std::uint32_t& worldTblidx)
{
    // With no hook linked this is false, so every member counts as out of view and keeps the place
    // the events gave it.
    return m_sObjects.pfnObjectPlace && m_sObjects.pfnObjectPlace(handle, pos, worldId, worldTblidx);
}

bool CQelParty::InView(std::uint32_t handle)
{
    RwV3d pos;
    std::uint32_t world = 0, table = 0;
    return ObjectPlace(handle, pos, world, table);
}

// Empties the record but does not announce it. Both callers send PARTY_VALUE_LEAVE afterwards, so
// a display that reads the party on that notice finds it already empty.
void CQelParty::Leave()
{
    m_awcPartyName.fill(L'\0');
    m_hLeader = kNone;
    m_byMoneyLootingMethod = m_byItemLootingMethod = 0xFF;
    m_iPartyDungeonState = 0;
    // The members in view are shown as strangers again once the list is gone.
    std::vector<std::uint32_t> inView;
    // The handles are copied out first because ClearMember drops the records they are read from,
    // and the head names may be refreshed only after that.
    for (auto it = Begin(); it != End(); ++it)
        if (InView((*it)->uiKey))
            inView.push_back((*it)->uiKey);
    ClearMember();
    if (m_sObjects.pfnRefreshHeadName)
        for (std::uint32_t handle : inView)
            m_sObjects.pfnRefreshHeadName(handle);
    // The marks the party shared go with it.
    for (std::uint32_t& target : m_ahShareTarget) {
        if (target == kNone)
            continue;
        CQelSLEventGenerator::ShareTargetRelease(target);
        target = kNone;
    }
}

void CQelParty::Update(float elapsed)
{
    for (auto it = Begin(); it != End(); ++it) {
        // The downcast holds because MemberAdd stores sPartyMember records; a plain
        // sCommunityMember in this list would break it.
        auto& member = static_cast<sPartyMember&>(**it);
        if (member.pFakeBuffContainer)
            member.pFakeBuffContainer->Update(elapsed);
        RwV3d pos;
        std::uint32_t world = 0, table = 0;
        // Only a member whose object is found gets a new place. The others keep the last one,
        // which MemberLocation replaces when the server reports it.
        if (ObjectPlace(member.hSerial, pos, world, table)) {
            member.vPos = pos;
            member.uiWorldID = world;
            member.uiWorldTbl = table;
        }
    }
}

void CQelParty::HandleEvents(RWS::CMsg& msg)
{
    // Handled before the payload check because leaving needs no data and must work with a null
    // pData.
    if (msg.Id == g_EventPartyLeave) {
        Leave();
        CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_LEAVE, kNone, 0, 0);
        return;
    }
    const bool fakeBuff = msg.Id == g_EventSobFakeBuffAdd || msg.Id == g_EventSobFakeBuffDrop ||
                          msg.Id == g_EventSobFakeBuffRefreshAll || msg.Id == g_EventSobFakeBuffActivate;
    // Past this point every branch may read its payload without a check. The share target result
    // is linked but changes nothing in the record.
    if (!msg.pData || msg.Id == g_EventPartyShareTargetRes)
        return;
    if (fakeBuff) {
        // Reads the handle straight from the start of the payload, so all four fake buff payloads
        // must begin with the member's handle. Strangers and the avatar, which has no container,
        // are passed over.
        const sPartyMember* member = GetMember(*Payload<std::uint32_t>(msg));
        if (member && member->pFakeBuffContainer)
            member->pFakeBuffContainer->HandleEvents(msg);
    } else if (msg.Id == g_EventPartyCreate) {
        SetPartyName(Payload<SQelEventPartyCreate>(msg)->pwcPartyName);
        CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_CREATE, kNone, 0, 0);
    } else if (msg.Id == g_EventPartyMemberAdd) {
        MemberAdd(msg);
    } else if (msg.Id == g_EventPartyMemberDel) {
        MemberDel(Payload<SQelEventPartyMemberDel>(msg)->hSerialId);
    } else if (msg.Id == g_EventPartyLeaderChange) {
        m_hLeader = Payload<SQelEventPartyLeaderChange>(msg)->hSerialId;
        CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_LEADER, m_hLeader, 0, 0);
    } else if (msg.Id == g_EventPartyUpdate) {
        PartyUpdate(msg);
    } else if (msg.Id == g_EventPartyMemberLocation) {
        MemberLocation(msg);
    } else if (msg.Id == g_EventPartyShareTargetNfy) {
        PartyShareTargetNfyHandler(msg);
    } else if (msg.Id == g_EventSobOnBus) {
        const auto* ride = Payload<SQelEventSobOnBus>(msg);
        // Getting off resets the handle to none. A rider outside the party is ignored, and no
        // party notice is sent for a ride.
        if (sPartyMember* member = GetMember(ride->hSerialId))
            member->hBusHandle = ride->bRideOn ? ride->hBusSerialId : kNone;
    } else if (msg.Id == g_EventTObjectUpdateState) {
        const auto* state = Payload<SQelEventTObjectUpdateState>(msg);
        // When the lowest bit of the substate is clear, the object is dropped from every slot that
        // holds it. Only the slots change here; no release event goes out.
        if (!(state->bySubState & 0x01))
            for (std::uint32_t& target : m_ahShareTarget)
                if (target == state->hSerialId)
                    target = kNone;
    } else if (msg.Id == g_EventChangeCharName) {
        ChangeCharName(msg);
    }
}

void CQelParty::MemberAdd(RWS::CMsg& msg)
{
    const auto* add = Payload<SQelEventPartyMemberAdd>(msg);
    auto record = std::make_unique<sPartyMember>();
    // The reference stays good after the move below, since moving the unique_ptr hands over the
    // same object without relocating it.
    sPartyMember& member = *record;
    member.hSerial = add->hSerialId;
    CopyName(member.wszMemberName, add->pwcName);
    member.byRace = add->byRace;
    member.byClass = add->byClass;
    member.byLevel = add->byLevel;
    member.wCurLP = static_cast<std::uint16_t>(add->iLP);
    member.wMaxLP = static_cast<std::uint16_t>(add->iMaxLP);
    member.wCurEP = add->wEP;
    member.wMaxEP = add->wMaxEP;
    member.uiWorldTbl = add->uiWorldTblidx;
    member.uiWorldID = add->uiWorldId;
    member.vPos = add->vLoc;
    // A refused record ends the work here, before the reference is used again: no buffs, no head
    // name refresh and no notice.
    if (!AddMember(add->hSerialId, std::move(record)))
        return;
    // The container is made only once the member is in the list, and only for others;
    // GetFakeBuffContainer therefore gives null for the avatar.
    if (add->hSerialId != CQelSLGlobal::FindAvatarSerial()) {
        member.pFakeBuffContainer = std::make_unique<CQelFakeBuffContainer>();
        member.pFakeBuffContainer->Create(add->hSerialId);
    }
    if (m_sObjects.pfnRefreshHeadName)
        m_sObjects.pfnRefreshHeadName(add->hSerialId);
    // Sent last, so a display that looks the member up finds it complete with its buffs.
    CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_MEMBER_ADD, add->hSerialId, 0, 0);
}

void CQelParty::MemberDel(std::uint32_t handle)
{
    // Removal of the avatar itself ends the whole party on this client, with the same steps and
    // notice as g_EventPartyLeave.
    if (handle == CQelSLGlobal::FindAvatarSerial()) {
        Leave();
        CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_LEAVE, kNone, 0, 0);
        return;
    }
    if (!IsMember(handle)) {
        RWS_ASSERT(false, "g_EventPartyMemberDel, Not exist party member of handle : " << handle);
        return;
    }
    // The member goes before the refresh, so its head name is shown again with the member already
    // out of the list.
    DelMember(handle);
    if (m_sObjects.pfnRefreshHeadName)
        m_sObjects.pfnRefreshHeadName(handle);
    CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_MEMBER_DEL, handle, 0, 0);
}

// Stores one changed value and sends one notice. An LP update with 500 and 1200 sets wCurLP to 500
// and wMaxLP to 1200, matches no case in the switch, and goes out as type 7 with the handle, 500
// and 1200.
void CQelParty::PartyUpdate(RWS::CMsg& msg)
{
    const auto* update = Payload<SQelEventPartyUpdate>(msg);
    const std::uint32_t x = update->uiValue;
    const std::int32_t y = update->iValue2;
    // Serves twice: non-null means the value belongs to a member and needs its record, and the
    // text names the value in the assert.
    const char* memberValue = update->iType == PARTY_VALUE_LP      ? "PMT_LP"
                              : update->iType == PARTY_VALUE_EP    ? "PMT_EP"
                              : update->iType == PARTY_VALUE_LEVEL ? "PMT_LEVEL"
                              : update->iType == PARTY_VALUE_CLASS ? "PMT_CLASS"
                                                                   : nullptr;
    if (memberValue) {
        sPartyMember* member = GetMember(update->hSerialId);
        if (!member) {
            RWS_ASSERT(false, "g_EventPartyUpdate, " << memberValue
                                                     << ", Not exist party member of handle : " << update->hSerialId);
            // Returning here keeps the displays from hearing of a value that was stored nowhere.
            return;
        }
        if (update->iType == PARTY_VALUE_LP) {
            // The record keeps 16 bits of each number, while the notice at the end carries x and y
            // in full.
            member->wCurLP = static_cast<std::uint16_t>(x);
            member->wMaxLP = static_cast<std::uint16_t>(y);
        } else if (update->iType == PARTY_VALUE_EP) {
            member->wCurEP = static_cast<std::uint16_t>(x);
            member->wMaxEP = static_cast<std::uint16_t>(y);
        } else if (update->iType == PARTY_VALUE_LEVEL) {
            member->byLevel = static_cast<std::uint8_t>(x);
        } else {
            member->byClass = static_cast<std::uint8_t>(x);
        }
    }
    // The loot rules break out to the common notice below. The two dungeon kinds send their own
    // without a member handle and return, so each update still gives one notice. The reset leaves
    // the stored dungeon state as it is.
    switch (update->iType) {
    case PARTY_VALUE_MONEY_LOOT: m_byMoneyLootingMethod = static_cast<std::uint8_t>(x); break;
    case PARTY_VALUE_ITEM_LOOT: m_byItemLootingMethod = static_cast<std::uint8_t>(x); break;
    case PARTY_VALUE_DUNGEON:
        m_iPartyDungeonState = static_cast<std::int32_t>(x);
        CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_DUNGEON, kNone, x, 0);
        return;
    case PARTY_VALUE_DUNGEON_RESET:
        CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_DUNGEON_RESET, kNone, 0, 0);
        return;
    default: break;
    }
    CQelSLEventGenerator::PartyUpdateValue(update->iType, update->hSerialId, x, y);
}

void CQelParty::MemberLocation(RWS::CMsg& msg)
{
    const auto* where = Payload<SQelEventPartyMemberLocation>(msg);
    sPartyMember* member = GetMember(where->hSerialId);
    if (!member)
        return;
    // A member in view is kept current by the update.
    if (InView(where->hSerialId))
        return;
    member->uiWorldID = where->uiWorldId;
    member->uiWorldTbl = where->uiWorldTblidx;
    member->vPos = where->vLoc;
    // The notice names neither the member nor the place, so a display has to read the members
    // again.
    CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_LOCATION, kNone, 0, 0);
}

void CQelParty::ChangeCharName(RWS::CMsg& msg)
{
    const auto* names = Payload<SQelEventChangeCharName>(msg);
    // The member is found by its old name, compared exactly, and the search stops at the first
    // match. The displays get no party notice from here.
    for (auto it = Begin(); it != End(); ++it)
        if (std::wcscmp((*it)->wszMemberName, names->awchOldName) == 0) {
            CopyName((*it)->wszMemberName, names->awchNewName);
            return;
        }
}

void CQelParty::FillMemberName(std::uint32_t handle, const wchar_t* name)
{
    sPartyMember* member = GetMember(handle);
    if (!member || member->wszMemberName[0] != L'\0' || !name || !*name)
        return;
    CopyName(member->wszMemberName, name);
    if (m_sObjects.pfnRefreshHeadName)
        m_sObjects.pfnRefreshHeadName(handle);
    CQelSLEventGenerator::PartyUpdateValue(PARTY_VALUE_MEMBER_NAME, handle, 0, 0);
}

// Counts from 0 in list order, so an avatar in third place gives 2. An empty entry is skipped but
// still counted, which keeps the index in step with the list.
std::uint32_t CQelParty::GetAvatarIndex() const
{
    const std::uint32_t avatar = CQelSLGlobal::FindAvatarSerial();
    std::uint32_t index = 0;
    for (auto it = Begin(); it != End(); ++it, ++index) {
        if (!*it) {
            RWS_ASSERT(false, "CQelParty::GetAvatarIndex, Not exist party member");
            continue;
        }
        if ((*it)->uiKey == avatar)
            return index;
    }
    return kNone;
}

// The member's record owns the container, so the pointer ends when that member is removed or the
// party is left; callers must not keep it.
const CQelFakeBuffContainer* CQelParty::GetFakeBuffContainer(std::uint32_t handle) const
{
    const sPartyMember* member = GetMember(handle);
    return member ? member->pFakeBuffContainer.get() : nullptr;
}

void CQelParty::PartyShareTargetNfyHandler(RWS::CMsg& msg)
{
    const sSHARETARGET_INFO& next = Payload<SQelEventPartyShareNfy>(msg)->sTargets;
    // Compared by handle, not by slot, and before the slots are overwritten, since the old targets
    // are known only from them. With 10 and 20 held and 20 and 30 arriving, 10 is released, then
    // 20 is marked in slot 0 and 30 in slot 1.
    for (std::uint32_t current : m_ahShareTarget)
        if (current != kNone &&
            std::find(std::begin(next.ahTarget), std::end(next.ahTarget), current) == std::end(next.ahTarget))
            CQelSLEventGenerator::ShareTargetRelease(current);
    for (int slot = 0; slot < kShareTargetSlots; ++slot) {
        const std::uint32_t handle = next.ahTarget[slot];
        m_ahShareTarget[static_cast<std::size_t>(slot)] = handle;
        // A target that stayed is marked again, because its slot may have changed. Empty slots are
        // stored but not marked.
        if (handle != kNone)
            CQelSLEventGenerator::ShareTargetMarking(handle, static_cast<std::uint8_t>(slot));
    }
}

void CQelParty::SetPartyName(const wchar_t* name)
{
    if (!name)
        return;
    // Leave clears the name, so it must come between two parties for the second name to be taken.
    if (m_awcPartyName[0] != 0) {
        RWS_ASSERT(false, "Already avatar have a party");
        return;
    }
    // The array holds 9, so 8 characters are copied and the last stays zero as the end. A name of
    // 10 characters loses its last two.
    m_awcPartyName.fill(L'\0');
    for (std::size_t i = 0; i < 8 && name[i]; ++i)
        m_awcPartyName[i] = name[i];
}

std::uint32_t CQelParty::GetShareTargetSerial(int slot) const
{
    if (slot < 0 || slot >= kShareTargetSlots)
        return kNone;
    return m_ahShareTarget[static_cast<std::size_t>(slot)];
}

// Writes the slot only. Marks and releases are sent by PartyShareTargetNfyHandler and Leave, not
// from here.
void CQelParty::SetShareTargetSerial(int slot, std::uint32_t handle)
{
    if (slot >= 0 && slot < kShareTargetSlots)
        m_ahShareTarget[static_cast<std::size_t>(slot)] = handle;
}
