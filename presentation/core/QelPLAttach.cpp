// CQelPLAttach: the child records from the shared pool, the six ways of
// placing a child and the propagation of state down the tree.
#include "presentation/core/QelPLAttach.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwVectorOps.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

// Links entities into a tree in which a parent holds one record per child, saying how that child
// is placed. The attach calls check the child with CanAttach, fill in a record and give it to
// Link, which stores it and sets the child's parent. Update places the children through
// PlaceChild, while visibility, cull flags and weight controllers are passed down the same list.
// The records come from one pool shared by all parents, so AllocFreeList must run before anything
// is attached. A record and the child's parent pointer must be set and cleared together.
RwFreeList* CQelPLAttach::m_pAttachAttrFreeList = nullptr;

namespace {

constexpr RwUInt32 kAttachHint = 0x40000;

// These types get their place in the attach call itself; other types attached to a bone wait for
// the parent's next Update.
bool isPlacedAtOnceOnBone(EQelPLEntityType eType)
{
    return eType == PLENTITY_ITEM || eType == PLENTITY_EFFECT || eType == PLENTITY_LIGHT_OBJECT;
}

// The bone name, cut to the field and always terminated; true when it fitted.
bool attachCopyBoneName(char (&out)[MAX_ATTR_BONE_NAME], const char* pBoneName)
{
    const char* pName = pBoneName != nullptr ? pBoneName : "";
    const std::size_t length = std::strlen(pName);
    // One byte is held back for the terminator, so a name of exactly MAX_ATTR_BONE_NAME characters
    // is already cut and reported as too long.
    const std::size_t kept = std::min<std::size_t>(length, MAX_ATTR_BONE_NAME - 1);
    std::memcpy(out, pName, kept);
    out[kept] = '\0';
    return length < static_cast<std::size_t>(MAX_ATTR_BONE_NAME);
}

// The engine's matrix pool, released with the scope.
struct AttachPooledMatrix {
    // Null when the engine cannot supply a matrix, so users test it before writing.
    RwMatrix* pMatrix = RwMatrixCreate();
    ~AttachPooledMatrix()
    {
        if (pMatrix != nullptr)
            RwMatrixDestroy(pMatrix);
    }
};

} // namespace

CQelPLAttach::CQelPLAttach()
{
    m_uiFlags = QEL_PLEFLAG_ATTACH;
}

CQelPLAttach::~CQelPLAttach()
{
    AttachDestroy();
}

int CQelPLAttach::AllocFreeList()
{
    if (m_pAttachAttrFreeList != nullptr)
        RWS_ASSERT(false, "Failed PRE-condition: m_pAttachAttrFreeList == 0");
    m_pAttachAttrFreeList = RwFreeListCreate(sizeof(_SPLAttachAttr), 50, 16, kAttachHint);
    if (m_pAttachAttrFreeList == nullptr)
        RWS_ASSERT(false, "attach entity failed to allocate free list");
    return 1;
}

// The records live in the pool's own blocks, so no parent may still hold one when this runs.
void CQelPLAttach::DeAllocFreeList()
{
    if (m_pAttachAttrFreeList != nullptr)
        RwFreeListDestroy(m_pAttachAttrFreeList);
    m_pAttachAttrFreeList = nullptr;
}

// The memory goes back without a destructor call, so _SPLAttachAttr must not gain members that
// need one.
void CQelPLAttach::FreeRecord(_SPLAttachAttr* pAttr)
{
    if (pAttr != nullptr && m_pAttachAttrFreeList != nullptr)
        RwFreeListFree(m_pAttachAttrFreeList, pAttr);
}

// A child has at most one parent and one record. A repeat under the same parent is refused
// quietly, one under another parent with a trace; Detach has to come first to move a child.
bool CQelPLAttach::CanAttach(CQelPLAttach* pChild, const char* pFunction) const
{
    if (pChild == nullptr)
        return false;
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity == pChild)
            return false;
    if (pChild->GetAttachParent() != nullptr) {
        RWS_TRACE(pFunction << " " << pChild->GetName() << "- already attached other presentation object");
        return false;
    }
    return true;
}

int CQelPLAttach::Link(CQelPLAttach* pChild, const _SPLAttachAttr& attr, bool bPlaceNow)
{
    // Without the pool there is nowhere to keep the record: nothing is attached.
    void* pMemory = m_pAttachAttrFreeList != nullptr ? RwFreeListAlloc(m_pAttachAttrFreeList, kAttachHint) : nullptr;
    if (pMemory == nullptr)
        return 0;
    auto* pAttr = new (pMemory) _SPLAttachAttr(attr);
    // Set after the copy, because the attach calls leave this field for Link to fill.
    pAttr->pPLEntity = pChild;
    pChild->SetAttachParent(this);
    m_listAttachAttr.push_back(pAttr);
    // The qualified call skips any override in a derived class. It places all children again, not
    // just the new one, and passes no elapsed time.
    if (bPlaceNow)
        CQelPLAttach::Update(0.0f);
    return 1;
}

int CQelPLAttach::AttachBone(CQelPLAttach* pChild, const char* pBoneName, _SPLAttachAttr* pAttr)
{
    if (!CanAttach(pChild, "AttachBone"))
        return 0;
    // Checked before a record is made, so an unknown bone leaves parent and child as they were.
    if (GetBoneMatrix(pBoneName) == nullptr) {
        RWS_TRACE("AttachBone " << GetName() << "- presentation object not exist bone");
        return 0;
    }
    _SPLAttachAttr attr;
    attr.eAttachType = PL_ATTACH_BONE;
    // Only offset, scale and rotation are taken from the caller; the type, bone name and child are
    // set here, whatever pAttr holds.
    if (pAttr != nullptr) {
        attr.vOffsetPos = pAttr->vOffsetPos;
        attr.vScale = pAttr->vScale;
        attr.vRot = pAttr->vRot;
    }
    if (!attachCopyBoneName(attr.chBoneName, pBoneName))
        RWS_ASSERT(false, pChild->GetName()
                              << " (" << pBoneName << ") - AttachBone Name length MAX_ATTR_BONE_NAME over");
    return Link(pChild, attr, isPlacedAtOnceOnBone(pChild->GetClassType()));
}

// Unlike AttachBone, this does not look the bone up; while it cannot be found, PlaceChild leaves
// the child where it is.
int CQelPLAttach::AttachBoneOffsetPosRootRotateY(CQelPLAttach* pChild, const char* pBoneName, RwV3d vOffset)
{
    if (!CanAttach(pChild, "AttachBoneOffsetPosRootRotateY"))
        return 0;
    _SPLAttachAttr attr;
    attr.eAttachType = PL_ATTACH_BONE_OFFSET_POS_ROOT_ROTATE_Y;
    attr.vOffsetPos = vOffset;
    attachCopyBoneName(attr.chBoneName, pBoneName);
    return Link(pChild, attr, pChild->GetClassType() == PLENTITY_EFFECT);
}

int CQelPLAttach::AttachWorldPos(CQelPLAttach* pChild, RwV3d vOffset)
{
    if (!CanAttach(pChild, "AttachWorldPos"))
        return 0;
    _SPLAttachAttr attr;
    attr.eAttachType = PL_ATTACH_WORLD_POS;
    attr.vOffsetPos = vOffset;
    return Link(pChild, attr, pChild->GetClassType() == PLENTITY_EFFECT);
}

int CQelPLAttach::AttachWorldPosAndRotate(CQelPLAttach* pChild, RwV3d vOffset)
{
    if (!CanAttach(pChild, "AttachWorldPosAndRotate"))
        return 0;
    _SPLAttachAttr attr;
    attr.eAttachType = PL_ATTACH_WORLD_POS_AND_ROTATE;
    attr.vOffsetPos = vOffset;
    return Link(pChild, attr, pChild->GetClassType() == PLENTITY_EFFECT);
}

int CQelPLAttach::AttachWorldPosHeight(CQelPLAttach* pChild)
{
    if (!CanAttach(pChild, "AttachWorldPosHeight"))
        return 0;
    _SPLAttachAttr attr;
    attr.eAttachType = PL_ATTACH_WORLD_POS_HEIGHT;
    return Link(pChild, attr, pChild->GetClassType() == PLENTITY_EFFECT);
}

int CQelPLAttach::Attach(CQelPLAttach* pChild)
{
    if (!CanAttach(pChild, "Attach"))
        return 0;
    _SPLAttachAttr attr;
    // PlaceChild has no case for this type, so the child keeps its own position and only shares
    // state such as visibility.
    attr.eAttachType = PL_ATTACH_LINK_ONLY;
    attr.vScale = RwV3d{0.0f, 0.0f, 0.0f};
    return Link(pChild, attr, false);
}

// The child is not deleted, and it keeps the visibility it last got from the parent. An entity
// that is not a child here is ignored.
void CQelPLAttach::Detach(CQelPLAttach* pChild)
{
    const auto it = std::find_if(m_listAttachAttr.begin(), m_listAttachAttr.end(),
                                 [pChild](const _SPLAttachAttr* pAttr) { return pAttr->pPLEntity == pChild; });
    if (it == m_listAttachAttr.end())
        return;
    FreeRecord(*it);
    m_listAttachAttr.erase(it);
    if (pChild != nullptr)
        pChild->SetAttachParent(nullptr);
}

void CQelPLAttach::DeleteAttachedNamed(std::initializer_list<const char*> names)
{
    // The children are gathered first, because Detach erases from the list being walked.
    std::vector<CQelPLAttach*> doomed;
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            for (const char* pName : names)
                if (std::strcmp(pAttr->pPLEntity->GetName(), pName) == 0) {
                    doomed.push_back(pAttr->pPLEntity);
                    // Stops a child from being gathered twice when names repeats an entry, which
                    // would delete it twice.
                    break;
                }
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    for (CQelPLAttach* pChild : doomed) {
        // The record and parent pointer go before the entity does. With no scene manager the child
        // is only detached.
        Detach(pChild);
        if (pScene != nullptr)
            pScene->DeleteEntity(pChild);
    }
}

// Cuts both kinds of link: first the record the parent holds for this entity, then the records of
// its own children. The children live on without a parent. A second call finds nothing to do, so
// it may run before the destructor calls it again.
void CQelPLAttach::AttachDestroy()
{
    if (m_pAttachParent != nullptr) {
        std::list<_SPLAttachAttr*>& siblings = m_pAttachParent->m_listAttachAttr;
        const auto it = std::find_if(siblings.begin(), siblings.end(),
                                     [this](const _SPLAttachAttr* pAttr) { return pAttr->pPLEntity == this; });
        if (it != siblings.end()) {
            FreeRecord(*it);
            siblings.erase(it);
            SetAttachParent(nullptr);
        }
        m_pAttachParent = nullptr;
    }
    for (_SPLAttachAttr* pAttr : m_listAttachAttr) {
        if (pAttr->pPLEntity != nullptr)
            pAttr->pPLEntity->SetAttachParent(nullptr);
        // The record is freed only after its child pointer has been used; the list keeps stale
        // pointers until the clear below.
        FreeRecord(pAttr);
    }
    m_listAttachAttr.clear();
}

void CQelPLAttach::PlaceChild(const _SPLAttachAttr& attr)
{
    CQelPLAttach* pChild = attr.pPLEntity;
    switch (attr.eAttachType) {
    case PL_ATTACH_BONE: {
        const RwMatrix* pBone = GetBoneMatrix(attr.chBoneName);
        AttachPooledMatrix m;
        if (pBone == nullptr || m.pMatrix == nullptr)
            return;
        *m.pMatrix = *pBone;
        // Each step is put in front of the last, so a point of the child is moved by the offset,
        // then rotated, then scaled, then taken through the bone. With scale 2, an offset of (1,
        // 0, 0) lands 2 units along the bone's x axis. Of vRot only x is used, in degrees.
        RwMatrixScale(m.pMatrix, &attr.vScale, CombinePreConcat);
        RwMatrixRotate(m.pMatrix, &CQelPLGlobal::m_vXAxisV3, attr.vRot.x, CombinePreConcat);
        RwMatrixTranslate(m.pMatrix, &attr.vOffsetPos, CombinePreConcat);
        pChild->SetMatrix(*m.pMatrix);
        return;
    }
    case PL_ATTACH_BONE_OFFSET_POS_ROOT_ROTATE_Y: {
        const RwMatrix* pBone = GetBoneMatrix(attr.chBoneName);
        RwFrame* pFrame = GetFrame();
        AttachPooledMatrix m;
        if (pBone == nullptr || m.pMatrix == nullptr)
            return;
        // Orientation comes from this entity's frame, or is the identity without one, so the child
        // follows the bone's position but not its rotation.
        if (pFrame != nullptr)
            *m.pMatrix = *RwFrameGetLTM(pFrame);
        else
            *m.pMatrix = RwMatrix{{1, 0, 0}, rwMATRIXTYPEORTHONORMAL, {0, 1, 0}, 0, {0, 0, 1}, 0, {0, 0, 0}, 0};
        // The offset is added along the world axes and does not turn with the bone or the entity.
        m.pMatrix->pos =
            RwV3d{pBone->pos.x + attr.vOffsetPos.x, pBone->pos.y + attr.vOffsetPos.y, pBone->pos.z + attr.vOffsetPos.z};
        pChild->SetMatrix(*m.pMatrix);
        return;
    }
    // The offset stays along the world axes however the parent is turned, and the child keeps its
    // own rotation.
    case PL_ATTACH_WORLD_POS: {
        const RwV3d p = GetPosition();
        const RwV3d placed{p.x + attr.vOffsetPos.x, p.y + attr.vOffsetPos.y, p.z + attr.vOffsetPos.z};
        pChild->SetPosition(&placed);
        return;
    }
    case PL_ATTACH_WORLD_POS_AND_ROTATE: {
        RwMatrix m = GetMatrix();
        const RwV3d position = m.pos;
        m.pos = RwV3d{0.0f, 0.0f, 0.0f};
        RwV3d offset{};
        // The offset turns with the parent. For a parent at (10, 0, 5) whose z axis points along
        // world x, an offset of (0, 0, 2) puts the child at (12, 0, 5).
        RwV3dTransformVector(&offset, &attr.vOffsetPos, &m);
        m.pos = RwV3d{position.x + offset.x, position.y + offset.y, position.z + offset.z};
        RwMatrixUpdate(&m);
        pChild->SetMatrix(m);
        return;
    }
    // The child takes the parent's x and z but the height the scene reports; without a scene
    // manager y becomes 0.
    case PL_ATTACH_WORLD_POS_HEIGHT: {
        RwV3d p = GetPosition();
        float fHeight = 0.0f;
        if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
            pScene->GetWorldHeight(&p, fHeight, nullptr, 1000.0f);
        p.y = fHeight;
        pChild->SetPosition(&p);
        return;
    }
    default: return;
    }
}

// Children are placed before the base update runs. This only positions them; their own Update is
// not called from here.
int CQelPLAttach::Update(float fElapsed)
{
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            PlaceChild(*pAttr);
    return CQelPLEntity::Update(fElapsed);
}

// Draws nothing for this entity itself; it only passes the call on to the children.
int CQelPLAttach::RenderToTexture()
{
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            pAttr->pPLEntity->RenderToTexture();
    return 1;
}

// The result is this entity's own; what the children return is dropped.
int CQelPLAttach::CreateWeightElapsedController(float fLifeTime, float fWeightValue)
{
    const int result = CQelPLEntity::CreateWeightElapsedController(fLifeTime, fWeightValue);
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            pAttr->pPLEntity->CreateWeightElapsedController(fLifeTime, fWeightValue);
    return result;
}

void CQelPLAttach::DeleteWeightElapsedController()
{
    CQelPLEntity::DeleteWeightElapsedController();
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            pAttr->pPLEntity->DeleteWeightElapsedController();
}

void CQelPLAttach::SetVisible(int bVisible)
{
    // The flag is stored inverted, so a set bit means hidden.
    if (bVisible == 0)
        m_uiFlags |= QEL_PLEFLAG_NOT_VISIBLE;
    else
        m_uiFlags &= ~QEL_PLEFLAG_NOT_VISIBLE;
    // The children take the same value whatever they had, so showing a parent also shows a child
    // that was hidden on its own.
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            pAttr->pPLEntity->SetVisible(bVisible);
}

void CQelPLAttach::SetCullFlags(unsigned int uiFlags, int bEnable)
{
    // Only the bits in uiFlags change, here and in the children; each keeps its other cull bits.
    if (bEnable != 0)
        m_uiCullFlags |= uiFlags;
    else
        m_uiCullFlags &= ~uiFlags;
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            pAttr->pPLEntity->SetCullFlags(uiFlags, bEnable);
}

// Replaces the whole set, so cull bits that a child had on its own are lost.
void CQelPLAttach::SetCullFlags(unsigned int uiFlags)
{
    m_uiCullFlags = uiFlags;
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr->pPLEntity != nullptr)
            pAttr->pPLEntity->SetCullFlags(uiFlags);
}

void CQelPLAttach::SetAttachParent(CQelPLAttach* pParent)
{
    m_pAttachParent = pParent;
    // A new child takes over its parent's visibility at once, and SetVisible carries it on to the
    // child's own children. Clearing the parent leaves visibility alone.
    if (pParent != nullptr)
        SetVisible(pParent->IsVisible(0));
}
