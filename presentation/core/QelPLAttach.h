// The presentation entity that carries others: each child is placed every
// update from this entity's transform by its attach type, and visibility,
// cull flags, weights and render-to-texture requests pass down to it.
#pragma once

#include <initializer_list>
#include <list>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLEntity.h"

struct RwFreeList;
struct RwFrame;
class CQelPLAttach;

enum EPlAttachType : int {
    PL_ATTACH_BONE = 0,
    PL_ATTACH_BONE_OFFSET_POS_ROOT_ROTATE_Y = 1,
    PL_ATTACH_WORLD_POS = 2,
    PL_ATTACH_WORLD_POS_AND_ROTATE = 3,
    PL_ATTACH_WORLD_POS_HEIGHT = 4,
    PL_ATTACH_LINK_ONLY = 5,
};

constexpr int MAX_ATTR_BONE_NAME = 128;

struct _SPLAttachAttr {
    CQelPLAttach* pPLEntity = nullptr;
    EPlAttachType eAttachType = PL_ATTACH_LINK_ONLY;
    char chBoneName[MAX_ATTR_BONE_NAME] = {};
    RwV3d vOffsetPos{0.0f, 0.0f, 0.0f};
    RwV3d vScale{1.0f, 1.0f, 1.0f};
    RwV3d vRot{0.0f, 0.0f, 0.0f};
};

class CQelPLAttach : public CQelPLEntity
{
public:
    CQelPLAttach();
    ~CQelPLAttach() override;

    static int AllocFreeList();
    static void DeAllocFreeList();

    int AttachBone(CQelPLAttach* pChild, const char* pBoneName, _SPLAttachAttr* pAttr);
    int AttachBoneOffsetPosRootRotateY(CQelPLAttach* pChild, const char* pBoneName, RwV3d vOffset);
    int AttachWorldPos(CQelPLAttach* pChild, RwV3d vOffset);
    int AttachWorldPosAndRotate(CQelPLAttach* pChild, RwV3d vOffset);
    int AttachWorldPosHeight(CQelPLAttach* pChild);
    int Attach(CQelPLAttach* pChild);
    void Detach(CQelPLAttach* pChild);
    void AttachDestroy();
    // Every child of one of the names is unlinked and deleted through the scene manager.
    void DeleteAttachedNamed(std::initializer_list<const char*> names);

    int Update(float fElapsed) override;
    int RenderToTexture() override;
    int CreateWeightElapsedController(float fLifeTime, float fWeightValue) override;
    void DeleteWeightElapsedController() override;
    void SetVisible(int bVisible) override;
    void SetCullFlags(unsigned int uiFlags, int bEnable) override;
    void SetCullFlags(unsigned int uiFlags) override;

    virtual void SetAttachParent(CQelPLAttach* pParent);
    virtual CQelPLAttach* GetAttachParent() const { return m_pAttachParent; }
    virtual RwMatrix* GetBoneMatrix(const char* pBoneName)
    {
        (void)pBoneName;
        return nullptr;
    }
    virtual RwFrame* GetFrame() { return nullptr; }
    virtual std::list<_SPLAttachAttr*>& GetAttachAttrList() { return m_listAttachAttr; }

    static RwFreeList* m_pAttachAttrFreeList;

protected:
    CQelPLAttach* m_pAttachParent = nullptr;
    std::list<_SPLAttachAttr*> m_listAttachAttr;

private:
    // Steps 1 and 2 of every attach: not listed yet and free; `pFunction` names the caller in the trace.
    bool CanAttach(CQelPLAttach* pChild, const char* pFunction) const;
    // The record taken, listed, the child linked and, for the types that ask for it, placed.
    int Link(CQelPLAttach* pChild, const _SPLAttachAttr& attr, bool bPlaceNow);
    void PlaceChild(const _SPLAttachAttr& attr);
    static void FreeRecord(_SPLAttachAttr* pAttr);
};
