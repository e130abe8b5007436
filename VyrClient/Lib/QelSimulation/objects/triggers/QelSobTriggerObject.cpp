// CQelSobTriggerObject: its record, its states and whether they let the
// player click it, its click sound and its quest marks.
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobTriggerObjectProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ObjectTable.h"

// Runs a world object whose table record decides what it can do and whose main and sub state come
// from messages. Creation fills the attribute, which gives access to the record, and the states,
// flags, proxy and position follow from there. Each state change recomputes the not-clickable
// flags. Some messages end at the proxy, while the rest go on to CQelSobActor.
QEL_DEFINE_FREELIST(CQelSobTriggerObject)

namespace qelsobtriggerobject_detail {

// The record's function bits.
constexpr std::uint32_t kOperable = 0x1, kGaugel = 0x8, kPID = 0x400, kZQH = 0x800, kDojoSeal = 0x4000;
// The object flags a click needs cleared.
constexpr std::uint32_t kNotClickable = 0xC0000;
constexpr std::uint32_t kOperating = 0x20000;
// Marks a mode type or main state as absent, and the object then counts as stateless.
constexpr std::uint8_t kNoState = 255;
// Bound for indexing the record's click sounds by main state, so 0 to 9 are usable.
constexpr std::uint8_t kStates = 10;
constexpr int kClickSoundGroup = 5;
constexpr char kGeneralClick[] = "System\\GENERAL_Click_01.wav";
constexpr std::uint8_t kObjectQuests = 1;
constexpr std::uint64_t kConditionNoQuestMark = 0x200000;

} // namespace qelsobtriggerobject_detail

namespace tobj = qelsobtriggerobject_detail;

CQelSobTriggerObject::CQelSobTriggerObject()
{
    // This value holds neither the kNotClickable bits nor kOperating. Both depend on the record
    // and are settled during creation.
    m_uiFlags = 0x18001;
    m_uiAttrKindFlags = SLATTR_LIFE;
}

int CQelSobTriggerObject::Create()
{
    // The base goes first, so no proxy is made when it fails.
    if (!CQelSobActor::Create())
        return 0;
    AdoptNewSobProxy<CQelSobTriggerObjectProxy>(0);
    SetClassName("Sob_TriggerObject");
    return 1;
}

// Null until the attribute exists and has its record, so callers must check the result.
const sOBJECT_TBLDAT* CQelSobTriggerObject::GetRecord() const
{
    const auto* attr = dynamic_cast<CQelSobTriggerObjectAttr*>(m_pSobAttr);
    return attr ? attr->GetTriggerObjectTbl() : nullptr;
}

// Without a record the answer is false for whichever bit is asked.
bool CQelSobTriggerObject::HasFunction(std::uint32_t bit) const
{
    const sOBJECT_TBLDAT* record = GetRecord();
    return record && (record->dwFunction & bit) != 0;
}

bool CQelSobTriggerObject::IsGaugelObject() const
{
    return HasFunction(tobj::kGaugel);
}

bool CQelSobTriggerObject::IsPIDObject() const
{
    return HasFunction(tobj::kPID);
}

bool CQelSobTriggerObject::IsZQHObject() const
{
    return HasFunction(tobj::kZQH);
}

bool CQelSobTriggerObject::IsDojoSealObject() const
{
    return HasFunction(tobj::kDojoSeal);
}

void CQelSobTriggerObject::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id) {
        CQelSobActor::HandleEvents(msg);
        return;
    }
    if (msg.Id == g_EventSobCreate && msg.pData) {
        CreateEventHandler(msg);
    } else if (msg.Id == g_EventSobAttackSelect) {
        PlayClickSound();
    } else if (msg.Id == g_EventSobServerUpdateCondition && msg.pData) {
        const auto& update = *static_cast<const SQelEventSobServerUpdateCondition*>(msg.pData);
        ActiveQuestMark((update.uiCondition & tobj::kConditionNoQuestMark) ? 0 : 1);
    } else if (msg.Id == g_EventTObjectUpdateState && msg.pData) {
        // The object takes the new state before the proxy hears of it, so the proxy can already
        // read current and previous states here. The base class does not get this message.
        UpdateState(static_cast<const SQelEventTObjectUpdateState*>(msg.pData));
        if (m_pSobProxy)
            m_pSobProxy->HandleEvents(msg);
        return;
    } else if (msg.Id == g_EventAnimEnd || msg.Id == g_EventQuestMark) {
        if (m_pSobProxy)
            m_pSobProxy->HandleEvents(msg);
        return;
    }
    CQelSobActor::HandleEvents(msg);
}

void CQelSobTriggerObject::CreateEventHandler(RWS::CMsg& msg)
{
    // The order matters: the attribute must take the message first, because InitState reads the
    // record through it. The proxy follows, once the states are set, and then supplies the
    // direction. The position comes from the message itself.
    const auto& create = *static_cast<const SQelEventSobTriggerObjectCreate*>(msg.pData);
    if (m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    InitState();
    if (m_pSobProxy) {
        m_pSobProxy->HandleEvents(msg);
        const RwV3d dir = m_pSobProxy->GetDirection();
        SetDirection(&dir);
    }
    SetPosition(&create.vLoc);
    const auto* attr = dynamic_cast<CQelSobTriggerObjectAttr*>(m_pSobAttr);
    if (attr && attr->IsHaveOperating())
        m_uiFlags |= tobj::kOperating;
}

void CQelSobTriggerObject::SetDirection(const RwV3d* dir)
{
    if (dir)
        m_vDir = *dir;
}

void CQelSobTriggerObject::InitState()
{
    const sOBJECT_TBLDAT* record = GetRecord();
    // Without a record the states and flags keep the values they had.
    if (!record) {
        RWS_ASSERT(false, "Failed initializing the trigger object.\n");
        return;
    }
    m_byModeType = record->byStateType;
    // Previous and current start equal, so no change shows before the first update.
    m_byMainState = m_byPrevMainState = record->byDefMainState;
    m_bySubState = m_byPrevSubState = record->byDefSubState;
    UpdateClickable();
}

void CQelSobTriggerObject::UpdateState(const SQelEventTObjectUpdateState* state)
{
    if (!state)
        return;
    // Saved before the overwrite. Main state 1 followed by an update to 2 gives previous 1, and a
    // second update to 2 gives previous 2.
    m_byPrevMainState = m_byMainState;
    m_byPrevSubState = m_bySubState;
    m_byMainState = state->byMainState;
    m_bySubState = state->bySubState;
    UpdateClickable();
}

// An operable object answers a click while it is stateless or its sub state
// says visible and selectable.
void CQelSobTriggerObject::UpdateClickable()
{
    const sOBJECT_TBLDAT* record = GetRecord();
    // Only the two lowest bits of the sub state count: 5 (binary 101) gives 1 and passes, 3 gives
    // 3 and fails. Without a record, or without the operable bit, no state makes the object
    // clickable.
    const bool clickable =
        record && (record->dwFunction & tobj::kOperable) &&
        (m_byModeType == tobj::kNoState || m_byMainState == tobj::kNoState || (m_bySubState & 0x3) == 1);
    if (clickable)
        m_uiFlags &= ~tobj::kNotClickable;
    else
        m_uiFlags |= tobj::kNotClickable;
}

void CQelSobTriggerObject::PlayClickSound()
{
    const sOBJECT_TBLDAT* record = GetRecord();
    if (!record)
        return;
    const char* file = tobj::kGeneralClick;
    // An object with both a mode type and a main state skips this block and plays the general
    // click. A stateless one must be operable to sound at all.
    if (m_byModeType == tobj::kNoState || m_byMainState == tobj::kNoState) {
        if (!(record->dwFunction & tobj::kOperable))
            return;
        // Main state 255 fails the bound, so it never becomes an index. An empty entry leaves the
        // general click in place.
        if (m_byMainState < tobj::kStates && record->achClickSound[m_byMainState][0] != '\0')
            file = record->achClickSound[m_byMainState];
    }
    // The sound is placed where the record puts the object, not at the actor's current position.
    const RwV3d at{record->vLoc.x, record->vLoc.y, record->vLoc.z};
    Logic_PlaySound(tobj::kClickSoundGroup, file, at, 1, 0);
}

void CQelSobTriggerObject::ActiveQuestMark(int enable)
{
    m_QuestMark.Enable(m_hSerialId, enable);
}

void CQelSobTriggerObject::Update(float elapsed)
{
    UpdateQuestMark(elapsed);
    CQelSobActor::Update(elapsed);
}

void CQelSobTriggerObject::UpdateQuestMark(float elapsed)
{
    // The quest list is fetched and searched only when the mark is due, not on each tick.
    if (!m_QuestMark.Due(elapsed))
        return;
    const std::vector<sQUEST_INFO>* list = Logic_GetQuestInfo(tobj::kObjectQuests, Logic_GetTriggerObjectId(this));
    // With no quest list the mark stays as it was last shown.
    if (!list)
        return;
    const sQUEST_INFO* chosen = nullptr;
    const std::uint8_t mark = CQelSobNpc::QuestMarkOf(*list, Logic_GetQuestNpcDistanceFromAvatar(this), &chosen, true);
    m_QuestMark.Show(m_hSerialId, mark, chosen);
}
