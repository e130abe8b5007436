// CQelSobPlacedObjectProxy: the plate and marks above a placed object and its transform.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobPlacedObjectProxy.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelShareTargetMark.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLObject.h"
#include "shared/maths/QelMath.h"

namespace qelsobplacedobjectproxy_detail {
constexpr unsigned int kWhite = 0xFFFFFF;
// Gap between the height of the box and the marks, in world units.
constexpr float kAboveBox = 0.5f;
// The shared mark's forms.
constexpr int kPlain = 0, kSelected = 1;

bool Names(const RWS::CMsg& msg, const CQelSob* owner)
{
    // Reads the payload's first four bytes as a serial, so it suits only messages whose data
    // begins with one. False without an owner or a payload.
    return owner && msg.pData && *static_cast<const std::uint32_t*>(msg.pData) == owner->GetSerialID();
}
} // namespace qelsobplacedobjectproxy_detail

namespace pop = qelsobplacedobjectproxy_detail;

CQelSobPlacedObjectProxy::CQelSobPlacedObjectProxy() = default;

CQelSobPlacedObjectProxy::~CQelSobPlacedObjectProxy()
{
    DeleteMarks();
}

void CQelSobPlacedObjectProxy::Destroy()
{
    // m_pObject is left alone, since a derived proxy may own it or merely borrow it.
    DeleteMarks();
    CQelSobProxy::Destroy();
}

void CQelSobPlacedObjectProxy::DeleteSceneEntity(CQelPLEntity* entity)
{
    if (!entity)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(entity);
}

void CQelSobPlacedObjectProxy::DeleteMarks()
{
    DeleteEntity(m_pName);
    // While the party shares the target this only turns the shared mark plain and returns early,
    // so the next line is still needed to delete the proxy's own mark. The shared mark is released
    // last because this call consults it.
    DeletePLTargetMark();
    DeleteEntity(m_pTargetMark);
    m_pShareMark.reset();
}

void CQelSobPlacedObjectProxy::SetPLObject(CQelPLObject* object)
{
    m_pObject = object;
    if (!object)
        return;
    // An object without a bounding box keeps the sizes held before, 1 by 1 by 1 at first, and so
    // still passes HasBox.
    const RwBBox* box = object->GetBoundingBox();
    if (!box)
        return;
    // A box from (-1, 0, -2) to (1, 3, 2) gives width 2, height 3 and depth 4.
    m_fWidth = box->sup.x - box->inf.x;
    m_fHeight = box->sup.y - box->inf.y;
    m_fDepth = box->sup.z - box->inf.z;
}

bool CQelSobPlacedObjectProxy::HasBox() const
{
    // A box flat in one direction fails here, and then neither a plate nor a target mark is made.
    return m_pObject && m_fWidth > 0.0f && m_fHeight > 0.0f && m_fDepth > 0.0f;
}

RwV3d CQelSobPlacedObjectProxy::MarkPosition() const
{
    RwV3d at = m_pObject ? m_pObject->GetPosition() : RwV3d{0.0f, 0.0f, 0.0f};
    // The height is counted from the object's own position: at y 10 with a box 3 high the marks go
    // to 13.5.
    at.y += m_fHeight + pop::kAboveBox;
    return at;
}

CQelPLEntity* CQelSobPlacedObjectProxy::CreateMarkEffect(const char* name)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene || !HasBox())
        return nullptr;
    const RwV3d at = MarkPosition();
    _SPLEntityCreateParam param;
    param.pPos = &at;
    return scene->CreateEntity(PLENTITY_EFFECT, name, &param);
}

void CQelSobPlacedObjectProxy::CreatePLObjectName()
{
    // The old plate goes before the checks, so a repeated call replaces it, and a call after the
    // attribute stops showing the name simply removes it.
    DeleteEntity(m_pName);
    const auto* life = m_pSobObj ? dynamic_cast<const CQelSobLifeAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    if (!HasBox() || !life || !life->m_bNameCreate)
        return;
    const RwV3d at = MarkPosition();
    m_pName = Helper_CreatePlayerName(&at, pop::kWhite, life->m_wstrName.c_str(), pop::kWhite, nullptr, nullptr,
                                      pop::kWhite, nullptr);
}

void CQelSobPlacedObjectProxy::EnableNameVisible(int visible)
{
    if (m_pName)
        m_pName->EnablePlayerNameVisible(visible);
}

void CQelSobPlacedObjectProxy::SetNameColor(const wchar_t* name, unsigned int colour)
{
    if (m_pName)
        m_pName->SetNameColor(name, colour);
}

void CQelSobPlacedObjectProxy::CreatePLTargetMark()
{
    // Clears the earlier selection first, so selecting the same object twice does not stack two
    // mark effects.
    DeletePLTargetMark();
    if (m_pShareMark && m_pShareMark->IsShareTargeting()) {
        m_pShareMark->CreateShareTargetMark(m_pShareMark->GetSlot(), pop::kSelected);
        return;
    }
    if (!m_pTargetMark)
        m_pTargetMark = CreateMarkEffect("GME_Cursor_Target");
}

void CQelSobPlacedObjectProxy::DeletePLTargetMark()
{
    // A shared mark outlives the player's own selection: it only changes form here and is taken
    // down by the share release message.
    if (m_pShareMark && m_pShareMark->IsShareTargeting()) {
        m_pShareMark->CreateShareTargetMark(m_pShareMark->GetSlot(), pop::kPlain);
        return;
    }
    DeleteEntity(m_pTargetMark);
}

void CQelSobPlacedObjectProxy::SobShareTargetSelectHandler(RWS::CMsg& msg)
{
    if (!pop::Names(msg, m_pSobObj))
        return;
    const auto& select = *static_cast<const SQelEventShareTargetSelect*>(msg.pData);
    // Has to be read before DeletePLTargetMark clears the pointer. An own mark on show is thereby
    // turned into the selected form of the shared mark.
    const bool targeted = m_pTargetMark != nullptr;
    DeletePLTargetMark();
    if (!m_pShareMark)
        m_pShareMark = std::make_unique<CQelShareTargetMark>(m_pSobObj);
    m_pShareMark->CreateShareTargetMark(select.byMarkSlot, targeted ? pop::kSelected : pop::kPlain);
}

// True means the message was of a mark kind, even if it named another object and changed nothing
// here. A derived HandleEvents can therefore stop at true without checking the serial itself.
bool CQelSobPlacedObjectProxy::HandleMarkEvents(RWS::CMsg& msg)
{
    if (!msg.Id)
        return false;
    if (msg.Id == g_EventSobGotFocus || msg.Id == g_EventSobLostFocus) {
        const unsigned char light = msg.Id == g_EventSobGotFocus ? 40 : 0;
        if (m_pObject)
            m_pObject->SetAddColor(light, light, light);
    } else if (msg.Id == g_EventSobTargetSelect || msg.Id == g_EventSobAttackSelect) {
        if (pop::Names(msg, m_pSobObj))
            CreatePLTargetMark();
    } else if (msg.Id == g_EventSobTargetSelectRelease) {
        // A release is not compared with the owner's serial; it clears whatever selection this
        // proxy shows.
        DeletePLTargetMark();
    } else if (msg.Id == g_EventShareTargetSelect) {
        SobShareTargetSelectHandler(msg);
    } else if (msg.Id == g_EventShareTargetRelease) {
        // The shared mark's holder is kept for the next share; only what it displays is deleted.
        if (pop::Names(msg, m_pSobObj) && m_pShareMark)
            m_pShareMark->DeleteShareTargetMark();
    } else {
        return false;
    }
    return true;
}

void CQelSobPlacedObjectProxy::Update(float elapsed)
{
    if (m_pName) {
        // Computed anew on each update, so the plate keeps up with an object that has been moved.
        const RwV3d at = MarkPosition();
        m_pName->SetPosition(&at);
    }
    CQelSobProxy::Update(elapsed);
}

void CQelSobPlacedObjectProxy::SetPosition(const RwV3d* pos)
{
    if (m_pObject && pos)
        m_pObject->SetPosition(pos);
}

void CQelSobPlacedObjectProxy::SetDirection(const RwV3d* dir)
{
    if (m_pObject && dir)
        SetAngleY(CQelMath::LineToAngleY(dir));
}

RwV3d CQelSobPlacedObjectProxy::GetDirection()
{
    // Without an object the answer comes from the proxy base.
    return m_pObject ? m_pObject->GetDirection() : CQelSobProxy::GetDirection();
}

void CQelSobPlacedObjectProxy::SetAngleY(float degrees)
{
    if (!m_pObject)
        return;
    // The tilt around x and z is read back and passed on unchanged: a rotation of (10, 30, 5) set
    // to 90 becomes (10, 90, 5).
    const RwV3d* turn = m_pObject->GetRotate();
    m_pObject->SetRotate(turn->x, degrees, turn->z);
}

CQelPLEntity* CQelSobPlacedObjectProxy::GetPLMainEntity()
{
    return m_pObject;
}
