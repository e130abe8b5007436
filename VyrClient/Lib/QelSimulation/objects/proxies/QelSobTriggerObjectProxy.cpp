// CQelSobTriggerObjectProxy: a trigger object's marks, fades and state animations.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobTriggerObjectProxy.h"
#include "presentation/core/QelPLEvent.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelQuestMark.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLObject.h"
#include "shared/tables/ObjectTable.h"

#include <algorithm>

// Turns the events of a trigger object into animations, fades and effects on its scene object.
// Event handlers mostly record what is wanted: a main state becomes a queue of animation ids in
// m_Chain with m_bPlayNext set, and a sub state becomes a target alpha. Update then carries it
// out, starting at most one queued animation per call and moving the alpha towards its target. The
// create event supplies the scene object and the first state, so it has to come before state
// updates can show anything. PID and ZQH objects differ: Update polls the party or the running
// quest triggers for them.
QEL_DEFINE_FREELIST(CQelSobTriggerObjectProxy)

namespace qelsobtriggerobjectproxy_detail {
// Main states run from 0 to 9; a larger one is refused before it can index the record's rows.
constexpr std::uint8_t kStates = 10;
constexpr std::uint8_t kChainEnd = 255;
// Alpha units per second, so a full fade over 255 takes two seconds.
constexpr float kFadeSpeed = 127.5f;
// Seconds between two looks at the quest triggers.
constexpr float kZQHCheck = 2.0f;
constexpr std::uint16_t kNoTrigger = 0xFFFF;
constexpr std::uint8_t kVisibleBit = 0x1, kUnselectableBit = 0x2;
constexpr std::uint32_t kNoFocusFlag = 0x8000, kTriggerFlag = 0x100000;
// Indexed by the scramble team, so the order has to match teams 0, 1 and 2.
constexpr const char* kSealEffects[] = {"obj_dojo_blue_01", "obj_dojo_red_01", "obj_dojo_change_01"};
} // namespace qelsobtriggerobjectproxy_detail

namespace tproxy = qelsobtriggerobjectproxy_detail;

CQelSobTriggerObjectProxy::~CQelSobTriggerObjectProxy()
{
    DeleteEntity(m_pQuestMark);
    DeleteEntity(m_pSealEffect);
}

void CQelSobTriggerObjectProxy::Destroy()
{
    // Both effects are held by this class, so they go before the base class tears down the rest.
    DeleteEntity(m_pQuestMark);
    DeleteEntity(m_pSealEffect);
    m_Chain.clear();
    CQelSobPlacedObjectProxy::Destroy();
}

// Null when there is no object or it is of another type; callers test the result before using it.
CQelSobTriggerObject* CQelSobTriggerObjectProxy::Owner() const
{
    return dynamic_cast<CQelSobTriggerObject*>(m_pSobObj);
}

void CQelSobTriggerObjectProxy::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || HandleMarkEvents(msg))
        return;
    if (msg.Id == g_EventSobCreate && msg.pData) {
        const auto& create = *static_cast<const SQelEventSobTriggerObjectCreate*>(msg.pData);
        auto* object = static_cast<CQelPLObject*>(create.pRecord);
        if (object && m_pSobObj) {
            // The pick returns the placed object's own serial, its animations the owner's: both are the object's.
            object->SetSerialID(m_pSobObj->GetSerialID());
            object->SetOwnerSerialID(m_pSobObj->GetSerialID());
            // The other flags stay as the world set them: 0x8001 becomes 0x100001.
            object->SetFlags((object->GetFlags() & ~tproxy::kNoFocusFlag) | tproxy::kTriggerFlag);
        }
        // The object is handed over before InitState, because a dojo seal effect is placed at the
        // position of m_pObject and is not made without one.
        SetPLObject(object);
        CreatePLObjectName();
        const CQelSobTriggerObject* owner = Owner();
        if (const sOBJECT_TBLDAT* record = owner ? owner->GetRecord() : nullptr)
            InitState(record->byDefMainState, record->byDefSubState);
    } else if (msg.Id == g_EventQuestMark && msg.pData) {
        SetQuestMark(static_cast<const SQelEventQuestMark*>(msg.pData)->byMarkType);
    } else if (msg.Id == g_EventTObjectUpdateState && msg.pData) {
        const auto& state = *static_cast<const SQelEventTObjectUpdateState*>(msg.pData);
        UpdateState(state.byMainState, state.bySubState, state.uiStateTime);
    } else if (msg.Id == g_EventAnimEnd) {
        // Only asks for the next animation; Update starts it. With an empty chain the request is
        // dropped there and the current animation stays.
        m_bPlayNext = 1;
        m_fStartTime = 0.0f;
    }
}

void CQelSobTriggerObjectProxy::SetQuestMark(std::uint8_t mark)
{
    // The old mark goes first, so there is one at most, and a mark type without an effect name
    // simply clears it.
    DeleteEntity(m_pQuestMark);
    if (const char* effect = CQelQuestMark::EffectName(mark))
        m_pQuestMark = CreateMarkEffect(effect);
}

void CQelSobTriggerObjectProxy::CreateDojoSealEffect(std::uint8_t state)
{
    // Removed before the team is checked, so a state that belongs to none of the three teams
    // leaves no seal standing.
    DeleteEntity(m_pSealEffect);
    const int team = Logic_GetScrambleTeam(state);
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (team < 0 || team > 2 || !scene || !m_pObject)
        return;
    const RwV3d at = m_pObject->GetPosition();
    _SPLEntityCreateParam param;
    // The parameter holds a pointer to the local position, which therefore has to outlive the
    // CreateEntity call.
    param.pPos = &at;
    m_pSealEffect = scene->CreateEntity(PLENTITY_EFFECT, tproxy::kSealEffects[team], &param);
}

std::deque<std::uint8_t> CQelSobTriggerObjectProxy::StateChain(std::uint8_t main) const
{
    std::deque<std::uint8_t> chain;
    const CQelSobTriggerObject* owner = Owner();
    const sOBJECT_TBLDAT* record = owner ? owner->GetRecord() : nullptr;
    if (!record || main >= tproxy::kStates)
        return chain;
    // A row of 3, 7, 255, 4 gives the chain 3, 7; a row without 255 is taken whole.
    for (std::uint8_t id : record->abyState[main]) {
        if (id == tproxy::kChainEnd)
            break;
        chain.push_back(id);
    }
    return chain;
}

void CQelSobTriggerObjectProxy::ShowLastOfChain(std::uint8_t main)
{
    m_Chain = StateChain(main);
    if (m_Chain.empty()) {
        RWS_WARNING(false, "Trigger object animation chain empty. " << (m_pObject ? m_pObject->GetName() : "")
                                                                    << " m_byMainState: " << int(main));
    } else {
        // A chain of 3, 7 shrinks to 7, which Update then loops as the last one left. The empty
        // case is handled above because end() - 1 needs at least one element.
        m_Chain.erase(m_Chain.begin(), m_Chain.end() - 1);
    }
    m_bPlayNext = m_Chain.empty() ? 0 : 1;
    m_fStartTime = 0.0f;
}

void CQelSobTriggerObjectProxy::InitState(std::uint8_t main, std::uint8_t sub)
{
    if (main >= tproxy::kStates)
        return;
    CQelSobTriggerObject* owner = Owner();
    // A PID object takes its main state from the party, so the value from the record is replaced
    // at once.
    if (owner && owner->IsPIDObject()) {
        m_byMainState = main;
        UpdatePIDState();
    } else if (main != m_byMainState) {
        // Reached only on a change, so a repeated main state does not restart the animation or
        // rebuild the seal. The initial 255 differs from every accepted state, so the first call
        // gets through.
        m_byMainState = main;
        if (owner && owner->IsDojoSealObject())
            CreateDojoSealEffect(main);
        ShowLastOfChain(main);
    }
    m_bySubState = sub;
    if (owner && owner->IsGaugelObject()) {
        EnableVisible(0);
    } else if (owner && owner->IsZQHObject()) {
        // A timer of zero makes the call below look at the triggers now instead of up to two
        // seconds later.
        m_fZQHTimer = 0.0f;
        UpdateZQHVisibility(0.0f);
    }
    // Gaugel and ZQH objects had their visibility decided above, so the visible bit must not
    // override it.
    ApplySubState(sub, owner && (owner->IsGaugelObject() || owner->IsZQHObject()));
}

void CQelSobTriggerObjectProxy::UpdateState(std::uint8_t main, std::uint8_t sub, std::uint32_t elapsedMs)
{
    if (main >= tproxy::kStates)
        return;
    CQelSobTriggerObject* owner = Owner();
    if (owner && !owner->IsPIDObject() && main != m_byMainState) {
        m_byMainState = main;
        if (owner->IsDojoSealObject())
            CreateDojoSealEffect(main);
        const std::deque<std::uint8_t> chain = StateChain(main);
        m_Chain.clear();
        if (chain.empty()) {
            RWS_ASSERT(false, "Invalid play time. " << (m_pObject ? m_pObject->GetName() : ""));
        } else {
            // Skip what the server's elapsed time already covers; all of it leaves the last.
            float t = static_cast<float>(elapsedMs) / 1000.0f;
            // With 2500 ms elapsed and lengths of 1, 2 and 3 seconds, t goes 1.5, then -0.5, so
            // the chain starts at the second animation. It plays from its beginning, as
            // m_fStartTime is 0. If t never drops below zero, or there is no object to give
            // lengths, the last animation remains.
            auto first = chain.end() - 1;
            for (auto it = chain.begin(); it != chain.end(); ++it) {
                t -= m_pObject ? m_pObject->GetAnimPlayTime(*it) : 0.0f;
                if (t < 0.0f) {
                    first = it;
                    break;
                }
            }
            m_Chain.assign(first, chain.end());
            m_bPlayNext = 1;
            m_fStartTime = 0.0f;
        }
    } else if (owner && owner->IsPIDObject()) {
        // Recorded only; UpdatePIDState builds the chain of a PID object and overwrites this with
        // the party's value.
        m_byMainState = main;
    }
    m_bySubState = sub;
    ApplySubState(sub, owner && (owner->IsGaugelObject() || owner->IsZQHObject()));
}

// The two bits act independently: 3 fades in and drops the target mark, 2 fades out and drops it,
// 1 only fades in. With ownVisibility set the first bit is ignored.
void CQelSobTriggerObjectProxy::ApplySubState(std::uint8_t sub, bool ownVisibility)
{
    if (!ownVisibility)
        EnableVisible((sub & tproxy::kVisibleBit) ? 1 : 0);
    if (sub & tproxy::kUnselectableBit) {
        DeletePLTargetMark();
        if (m_pObject)
            m_pObject->SetAddColor(0, 0, 0);
    }
}

// Leaves m_fCurAlpha alone, so the next step of a running fade replaces an alpha set here.
void CQelSobTriggerObjectProxy::SetAlpha(unsigned char alpha)
{
    CQelSobPlacedObjectProxy::SetAlpha(alpha);
    if (m_pObject)
        m_pObject->SetAlpha(alpha);
}

void CQelSobTriggerObjectProxy::EnableVisible(int visible)
{
    // A call in mid-fade turns round from the current alpha without a jump: hidden again at 127.5,
    // the object needs one more second to vanish.
    m_fTargetAlpha = visible ? 255.0f : 0.0f;
}

void CQelSobTriggerObjectProxy::Update(float elapsed)
{
    if (m_pObject && m_bPlayNext) {
        m_bPlayNext = 0;
        if (!m_Chain.empty()) {
            const std::uint8_t id = m_Chain.front();
            m_Chain.pop_front();
            // The last animation of a chain loops.
            m_pObject->SetTriggerAnimation(id, m_fStartTime, m_Chain.empty() ? 1 : 0);
        }
    }
    UpdateFade(elapsed);
    CQelSobTriggerObject* owner = Owner();
    if (owner && owner->IsZQHObject())
        UpdateZQHVisibility(elapsed);
    if (owner && owner->IsPIDObject() && m_Chain.empty())
        UpdatePIDState();
    CQelSobPlacedObjectProxy::Update(elapsed);
}

void CQelSobTriggerObjectProxy::UpdateFade(float elapsed)
{
    m_fCurAlpha = std::clamp(m_fCurAlpha, 0.0f, 255.0f);
    m_fTargetAlpha = std::clamp(m_fTargetAlpha, 0.0f, 255.0f);
    if (m_fCurAlpha == m_fTargetAlpha)
        return;
    const float step = tproxy::kFadeSpeed * elapsed;
    // The step is cut at the target, so the alpha lands on it exactly and the equality test above
    // ends the fade. From 255 towards 0, an elapsed 0.1 gives 242.25.
    m_fCurAlpha = m_fCurAlpha < m_fTargetAlpha ? std::min(m_fCurAlpha + step, m_fTargetAlpha)
                                               : std::max(m_fCurAlpha - step, m_fTargetAlpha);
    // Still visible during a fade-out; it is switched off only on the step that reaches 0.
    ApplyVisible(m_fCurAlpha != 0.0f);
}

void CQelSobTriggerObjectProxy::ApplyVisible(bool visible)
{
    m_bVisible = visible ? 1 : 0;
    // The base version is named on purpose: this class's own EnableVisible would set the target
    // alpha back to 255 during a fade-out.
    CQelSobProxy::EnableVisible(m_bVisible);
    const auto alpha = static_cast<unsigned char>(m_fCurAlpha);
    if (m_pObject) {
        m_pObject->SetVisible(m_bVisible);
        SetAlpha(alpha);
    }
    if (m_pName) {
        m_pName->SetVisible(m_bVisible);
        m_pName->SetAlpha(alpha);
    }
    // Marks get no alpha here, so they stay until the fade ends and then disappear at once.
    for (CQelPLEntity* mark : {m_pTargetMark, m_pQuestMark, m_pSealEffect})
        if (mark)
            mark->SetVisible(m_bVisible);
}

// A ZQH object shows while a trigger of its record's range runs unfinished.
void CQelSobTriggerObjectProxy::UpdateZQHVisibility(float elapsed)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const SQelSobAvatarLink& link = API_GetSobAvatarLink();
    // Leaves before the timer is touched, so the first call after the avatar and its triggers are
    // ready is not delayed further.
    if (!avatar || !avatar->GetTriggerAgency() || !link.pfnTriggersCreated || !link.pfnTriggersCreated() ||
        !link.pfnTriggerRunning)
        return;
    m_fZQHTimer -= elapsed;
    if (m_fZQHTimer > 0.0f)
        return;
    m_fZQHTimer = tproxy::kZQHCheck;
    const CQelSobTriggerObject* owner = Owner();
    const sOBJECT_TBLDAT* record = owner ? owner->GetRecord() : nullptr;
    bool running = false;
    // Both bounds are inclusive and the search stops at the first running trigger. Without a
    // usable range nothing counts as running and the object fades out.
    if (record && record->minQuestId != tproxy::kNoTrigger && record->maxQuestId != tproxy::kNoTrigger)
        for (unsigned int id = record->minQuestId; id <= record->maxQuestId && !running; ++id)
            running = link.pfnTriggerRunning(*avatar, static_cast<unsigned short>(id));
    EnableVisible(running ? 1 : 0);
}

// A PID object's state follows its party's dungeon value.
void CQelSobTriggerObjectProxy::UpdatePIDState()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    const bool led = party && party->GetLeaderHandle() != 0xFFFFFFFF;
    // Without an avatar, a party or a leader the state is 0. A value of 10 or more gives an empty
    // chain, and then no new animation is started.
    const auto index = static_cast<std::uint8_t>(led ? party->GetPartyDungeonState() : 0);
    m_Chain = StateChain(index);
    if (!m_Chain.empty())
        m_Chain.erase(m_Chain.begin(), m_Chain.end() - 1);
    else if (index != m_byMainState)
        RWS_WARNING(false, "Trigger object animation chain empty. " << (m_pObject ? m_pObject->GetName() : ""));
    m_byMainState = index;
    m_bPlayNext = m_Chain.empty() ? 0 : 1;
    m_fStartTime = 0.0f;
}
