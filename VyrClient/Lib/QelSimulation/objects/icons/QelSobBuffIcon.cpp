// The buff icon's picture and timer.
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobBuffIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/UseItemTable.h"

#include <cstring>

// Turns buff messages into the icon's picture and timer. Creation chooses the picture from the
// item or skill table and sets the first timer; activation and auto-recovery change the timer
// alone. Creation and activation work out a maximum in seconds and a remaining time in
// milliseconds, then pass SetIconState the time already elapsed. Activations and item buffs can
// take both times from the buff's parameter instead of the usual fields.
QEL_DEFINE_FREELIST(CQelSobBuffIcon)

namespace {
constexpr std::uint8_t kItemBuff = 1;
constexpr std::uint8_t kParameterTimed = 4;

// Reads four bytes at a byte offset. memcpy is needed because an offset such as 5 is not aligned
// for a 32-bit read; offset plus 4 must stay inside abyData, as nothing checks it.
std::uint32_t ParameterWord(const sVYR_BUFF_PARAMETER& parameter, std::size_t offset)
{
    std::uint32_t value;
    std::memcpy(&value, parameter.abyData + offset, sizeof value);
    return value;
}
} // namespace

void CQelSobBuffIcon::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate) {
        CreateEventHandler(msg);
    } else if (msg.Id == g_EventSobBuffActivate) {
        ActivateEventHandler(msg);
    } else if (msg.Id == g_EventSobBuffAutoRecover) {
        // The recovery's own interval, from its start.
        const auto& recover = *static_cast<const SQelEventSobBuffAutoRecover*>(msg.pData);
        SetIconState(ICON_STATE_COOLING, recover.uiInterval / 1000.0f, 0.0f);
    }
}

// An inactive buff stops its timer; an active one goes on where the server's
// buff stands, with the times a timed parameter carries itself.
void CQelSobBuffIcon::ActivateEventHandler(RWS::CMsg& msg)
{
    const auto& activate = *static_cast<const SQelEventSobBuffActivate*>(msg.pData);
    if (!activate.pBuffInfo)
        return;
    sBUFF_INFO info;
    // Copies the block as raw bytes, so the pointer must lead to a full sBUFF_INFO.
    std::memcpy(&info, activate.pBuffInfo, sizeof info);
    if (info.bActive != 1) {
        SetIconState(ICON_STATE_STOP, 0.0f);
        return;
    }
    float maximum;
    std::uint32_t remaining;
    if (info.sParameter.abyData[0] == kParameterTimed) {
        // In a timed parameter the word at offset 28 is the full time and the one at offset 5 the
        // time left, both in milliseconds.
        maximum = ParameterWord(info.sParameter, 28) / 1000.0f;
        remaining = ParameterWord(info.sParameter, 5);
        // With no time left a timed parameter leaves the icon's state alone, whereas the other
        // branch sets it to usable.
        if (remaining == 0)
            return;
    } else {
        maximum = info.dwKeepTime / 1000.0f;
        remaining = info.dwRemainTime;
        if (remaining == 0) {
            SetIconState(ICON_STATE_USEABLE, maximum, 0.0f);
            return;
        }
    }
    // The last argument is the elapsed time: a maximum of 60 seconds with 45000 milliseconds left
    // gives 60 - 45 = 15.
    SetIconState(ICON_STATE_COOLING, maximum, maximum - remaining / 1000.0f);
}

// The icon goes on where the server's buff stands; without a remaining
// time it has no timer.
void CQelSobBuffIcon::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobBuffCreate*>(msg.pData);
    float maximum = 0.0f;
    // The message's own remaining time holds unless an item buff has a timed parameter, which
    // replaces it below.
    std::uint32_t remaining = create.uiRemainTime;
    if (create.bySourceType == kItemBuff) {
        const sITEM_TBLDAT* item = Logic_GetItemDataFromTable(create.uiSourceTblidx);
        CreateImage(item ? item->szIcon_Name : "");
        if (create.sParameter.abyData[0] == kParameterTimed) {
            maximum = ParameterWord(create.sParameter, 28) / 1000.0f;
            remaining = ParameterWord(create.sParameter, 5);
        } else {
            // Without an item the lookup goes on with the id 0xFFFFFFFF, so the assertion names
            // that id when no record is found.
            const std::uint32_t useId = item ? item->dwUse_Item_Tblidx : 0xFFFFFFFF;
            const auto* use = SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, useId);
            RWS_ASSERT(use, "UseItemTbl Index" << useId << "is Invalid");
            // This keep time is used as seconds, without the division by 1000 that the other times
            // need. A missing record gives a maximum of 0.
            maximum = use ? static_cast<float>(use->dwKeep_Time) : 0.0f;
        }
    } else {
        const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(create.uiSourceTblidx);
        CreateImage(skill ? skill->szIcon_Name : "");
        maximum = create.uiKeepTime / 1000.0f;
    }
    // With a maximum of 30 seconds and 12000 milliseconds left, the timer starts 18 seconds in.
    // With nothing left only the maximum is stored, and the icon's state is not touched.
    if (remaining != 0)
        SetIconState(ICON_STATE_COOLING, maximum, maximum - remaining / 1000.0f);
    else
        m_fMaxCoolingTime = maximum;
}
