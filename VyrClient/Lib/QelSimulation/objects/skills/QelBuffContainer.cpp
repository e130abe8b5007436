// CQelBuffContainer: the buff objects of one actor.
#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobBuff.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"

#include <algorithm>
#include <cstring>

namespace bfc_detail {
constexpr std::uint32_t kBuffClass = 11;
constexpr std::uint32_t kUpdateBuffs = 0x400;
} // namespace bfc_detail

// Deletes the objects by serial, then drops the pointers, so the list keeps none to a deleted
// buff. It raises no update itself. RefreshAllEventHandler calls it to start from an empty list
// and raises one when the list is filled again.
void CQelBuffContainer::Destroy()
{
    for (CQelSobBuff* buff : m_listBuff)
        CQelSLEventGenerator::SobDelete(buff->GetSerialID());
    m_listBuff.clear();
}

// Without an owner set through SetObj there is no serial to address the update to, so nothing is
// raised.
void CQelBuffContainer::RaiseUpdate()
{
    if (m_pSobObj)
        CQelSLEventGenerator::SobUpdate(m_pSobObj->GetSerialID(), bfc_detail::kUpdateBuffs, 0);
}

// Compares with the attribute's index and source, not with the buff object's own members, and a
// buff without an attribute is never found. A negative source matches any: the stored source is a
// byte from 0 to 255, so the default of -1 cannot be mistaken for a real one.
CQelBuffContainer::BuffList::iterator CQelBuffContainer::Find(std::uint8_t index, int source)
{
    return std::find_if(m_listBuff.begin(), m_listBuff.end(), [index, source](CQelSobBuff* buff) {
        const auto* attr = static_cast<const CQelSobBuffAttr*>(buff->GetSobAttr());
        return attr && attr->m_byBuffIndex == index && (source < 0 || attr->m_byBuffType == source);
    });
}

// Does not look for a buff that already has this index, so two sources can each hold one. The
// callers decide whether an update follows.
void CQelBuffContainer::AddBuff(std::uint8_t index, std::uint8_t source, std::uint32_t tblidx, std::uint32_t remain,
                                std::uint32_t keep, const void* parameter, std::uint8_t active)
{
    // Starts zeroed, so a null parameter still hands the creation a defined record. The copy lives
    // only until this method returns.
    sVYR_BUFF_PARAMETER copy{};
    if (parameter)
        std::memcpy(&copy, parameter, sizeof copy);
    CQelSob* sob = CQelSLEventGenerator::SobBuffCreate(bfc_detail::kBuffClass, 0xFFFFFFFF, index, source, tblidx,
                                                       remain, keep, &copy, active != 0);
    auto* buff = dynamic_cast<CQelSobBuff*>(sob);
    if (!buff)
        return;
    // The owner's serial is not among the creation arguments, so it is set on the finished object.
    // With no owner the buff is still kept.
    if (m_pSobObj)
        buff->SetOwnerID(m_pSobObj->GetSerialID());
    // Appending keeps the order of arrival, so Find returns the oldest buff that matches.
    m_listBuff.push_back(buff);
}

// The branches cast and read the message data without testing it, so the check at the top has to
// stay. It applies to the creation message too, although CreateEventHandler reads the avatar
// information instead of the message.
void CQelBuffContainer::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobBuffAdd) {
        const auto& add = *static_cast<const SQelEventSobBuffAdd*>(msg.pData);
        AddBuff(add.byBuffIndex, add.bySourceType, add.uiSourceTblidx, add.uiRemainTime, add.uiKeepTime,
                &add.sParameter, add.bFlag);
        RaiseUpdate();
    } else if (msg.Id == g_EventSobBuffDrop) {
        DropEventHandler(msg);
    } else if (msg.Id == g_EventSobBuffRefreshAll) {
        RefreshAllEventHandler(msg);
    } else if (msg.Id == g_EventSobBuffActivate) {
        const auto& activate = *static_cast<const SQelEventSobBuffActivate*>(msg.pData);
        if (!activate.pBuffInfo)
            return;
        // The record is copied out of the raw message bytes, which need not be aligned for the
        // struct.
        sBUFF_INFO info;
        std::memcpy(&info, activate.pBuffInfo, sizeof info);
        if (auto it = Find(info.buffIndex); it != m_listBuff.end()) {
            // The cast needs no null test, because Find returns only buffs that have an attribute.
            // The attribute is changed before the message goes to the buff, which only passes it
            // on to its icon.
            static_cast<CQelSobBuffAttr*>((*it)->GetSobAttr())->m_bActive = info.bActive;
            (*it)->HandleEvents(msg);
        }
    } else if (msg.Id == g_EventSobBuffAutoRecover) {
        const auto& recover = *static_cast<const SQelEventSobBuffAutoRecover*>(msg.pData);
        if (auto it = Find(recover.byBuffIndex); it != m_listBuff.end()) {
            auto* attr = static_cast<CQelSobBuffAttr*>((*it)->GetSobAttr());
            attr->m_uiAutoRecoverInterval = recover.uiInterval;
            attr->m_uiAutoRecoverRemain = recover.uiRemainValue;
            (*it)->HandleEvents(msg);
        }
    } else if (msg.Id == g_EventSobCreate) {
        CreateEventHandler(msg);
    }
}

// Two buffs of one index from different sources are told apart by the source.
void CQelBuffContainer::DropEventHandler(RWS::CMsg& msg)
{
    const auto& drop = *static_cast<const SQelEventSobBuffDrop*>(msg.pData);
    if (auto it = Find(drop.byBuffIndex, drop.bySourceType); it != m_listBuff.end()) {
        // The serial is read and the object deleted while the iterator is still valid; erase then
        // removes the entry.
        CQelSLEventGenerator::SobDelete((*it)->GetSerialID());
        m_listBuff.erase(it);
    }
    // Raised even when no buff matched the drop.
    RaiseUpdate();
}

void CQelBuffContainer::RefreshAllEventHandler(RWS::CMsg& msg)
{
    const auto& refresh = *static_cast<const SQelEventSobBuffRefreshAll*>(msg.pData);
    // The message replaces the whole list. With a null pBuffInfo or a count of 0 the loop adds
    // nothing, the list stays empty and the update is still raised.
    Destroy();
    for (std::uint8_t i = 0; refresh.pBuffInfo && i < refresh.byCount; ++i) {
        sBUFF_INFO info;
        // Steps in bytes from the start of the array: record 2 begins at 2 * sizeof(sBUFF_INFO).
        std::memcpy(&info, reinterpret_cast<const std::uint8_t*>(refresh.pBuffInfo) + i * sizeof(sBUFF_INFO),
                    sizeof info);
        AddBuff(info.buffIndex, info.bySourceType, info.sourceTblidx, info.dwRemainTime, info.dwKeepTime,
                &info.sParameter, info.bActive);
    }
    RaiseUpdate();
}

// The avatar's buffs of its world entry.
void CQelBuffContainer::CreateEventHandler(RWS::CMsg&)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    const _SAvatarInfo& info = *global->GetAvatarInfo();
    // Limits the count to the maximum, so a larger number in the avatar information cannot carry
    // the loop past it.
    const int count = std::min<int>(info.byBuffCount, VYR_MAX_COUNT_AVATAR_BUFF);
    for (int i = 0; i < count; ++i) {
        const sBUFF_INFO buff = QelBuffInfo(info.abyBuffInfo[i]);
        // Adds to whatever the list holds, without the clearing that a refresh does, and raises no
        // update.
        AddBuff(buff.buffIndex, buff.bySourceType, buff.sourceTblidx, buff.dwRemainTime, buff.dwKeepTime,
                &buff.sParameter, buff.bActive);
    }
}
