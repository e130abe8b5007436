// CQelPLObject: an object placed in the terrain world: a static or animated
// model, a mini-indoor shell, or the model behind a trigger or event object.
// It loads its clump through the scheduled loader, places it, keeps its
// bounds, draws it with its colours and fade, plays its base and trigger
// animations with their events, and reads and writes its world record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/types/RwBBox.h"
#include "engine/types/RwRGBA.h"
#include "engine/types/RwSphere.h"
#include "presentation/world/OccluderProxy.h"
#include "presentation/world/QelActiveWorldType.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLRenderHelpers.h"
#include "shared/maths/QelOBB.h"

class CQelAnimLayer;
class CQelInstanceAnimTable;
class CQelPLEntityAlphaWeightBlend;
class CQelPLLinkEffect;
class CQelPLObjectProperty;
class CQelPLObjectType;
class CQelPLResource;
class CQelPLUVAnim;
class CQelRecordReader;
class CQelWorldShadow;
struct RpAtomic;
struct RpClump;
struct RpHAnimHierarchy;
struct RpWorldSector;
struct RwTexture;
struct SEventAlpha;
struct SEventAnimCinematic;
struct SEventAnimEnd;
struct SEventExplosion;
struct SEventSound;
struct SEventVisualEffect;

// The object types of the world record: a plain object has none; mini-indoor shells have an interior.
enum EQelPLObjectType : unsigned int {
    QEL_OBJECT_TYPE_NONE = 0,
    QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE = 1,
    QEL_OBJECT_TYPE_MINI_INDOOR_OPEN = 2,
    QEL_OBJECT_TYPE_MINI_INDOOR_OBJECT = 3,
};

// The creation parameter: the position, and whether distance fading leaves the object alone.
struct _SPLObjectCreateParam : public _SPLEntityCreateParam {
    int bLoadingSwitch = 0;
    int bNotFade = 0;
};

// One projected shadow of an object as its record holds it: texels as R, G, B (four bytes in a "1.1" world).
struct sQEL_OBJECT_SHADOW {
    std::string strTexture;
    float fHalfWidth = 0.0f;
    float matProjection[16] = {};
    std::int32_t iSize = 0;
    std::vector<std::uint8_t> vecTexel;
};

// One light attached to a bone: type, real-light switch, position, rotation, colour, radius, cone, decal, world light.
struct sQEL_OBJECT_LIGHT_ATTACH {
    std::string strName;
    std::uint32_t uiValue[2] = {};
    RwV3d vFirst{0.0f, 0.0f, 0.0f};
    RwV3d vSecond{0.0f, 0.0f, 0.0f};
    std::uint8_t byColor[4] = {};
    std::uint32_t uiParam[4] = {};
};

// The lightmap of one atomic: its name, its lightmap texture's name and its second texture coordinates.
struct sQEL_OBJECT_LIGHTMAP_ATOMIC {
    bool bPresent = false;
    std::string strAtomic;
    std::string strTexture;
    std::vector<float> vecUV;
};

class CQelPLObject : public CQelPLAttach, public COccluderProxy
{
public:
    // Fade states.
    enum EFadeState : int {
        FADE_VISIBLE = 0,
        FADE_IN = 1,
        FADE_IN_WAIT = 2,
        FADE_OUT = 3,
        FADE_OUT_WAIT = 4,
        FADE_HIDDEN = 5,
    };
    static constexpr std::uint32_t kNoSerialID = 0xFFFFFFFFu;
    static constexpr unsigned int kNoAnimKey = 0xFFFFFFFFu;
    // Only these entity flags belong to the record.
    static constexpr unsigned int kRecordFlags = 0x207C00u;
    // At most this many materials of one atomic are coloured.
    static constexpr int kMaxColoredMaterials = 50;

    CQelPLObject();
    ~CQelPLObject() override;

    // Entries of the pool of key PLENTITY_OBJECT; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLObject) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_OBJECT);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_OBJECT, pObj); }

    // Lifecycle and scheduled load.
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int SetProperty(const CQelPLProperty* pProperty) override;
    const CQelPLProperty* GetProperty() const;
    const CQelPLObjectProperty* GetObjectProperty() const { return m_pProperty; }
    void AddWorld() override;
    void RemoveWorld() override;
    void CallPreSchedulingResource() override;
    void CallSchedulingResource(CQelPLResource* pResource) override;
    void CallSchedulingResourceOnly() override;
    int IsSchedulingLoadingComplete() override { return m_bCreated ? 1 : 0; }
    RpClump* GetClump() const;
    const std::vector<RpAtomic*>& GetAtomics() const { return m_vecAtomic; }

    // Transform.
    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override;
    RwV3d GetDirection() override;
    void SetRotate(float fX, float fY, float fZ) override;
    const RwV3d* GetRotate() const override { return &m_vRotate; }
    void SetScale(float fScale) override;
    void SetScale(const RwV3d* pScale);
    float GetScale() override { return m_vScale.x; }
    const RwV3d* GetScaleVector() const override { return &m_vScale; }
    void SetMatrix(RwMatrix& matrix) override;
    RwMatrix& GetMatrix() override;
    RwFrame* GetFrame() override;
    RwMatrix* GetBoneMatrix(const char* pBoneName) override;

    // Bounds.
    RwSphere* GetBoundingSphere() override;
    RwBBox* GetBoundingBox() override { return &m_bbox; }
    void CalcBoundingSphere();
    RwBBox GetTriggerAABBInfo() override;
    RwBBox GetTriggerAABBInfo(const RwV3d& vPos, const RwV3d& vRot, const RwV3d& vScale) override;
    // An always-updated object, or one without a list of overlapped indoor sectors, belongs to every sector.
    bool IsRpWorldSectorList(const RpWorldSector* pSector) const;
    const std::vector<const RpWorldSector*>& GetRpWorldSectorList() const { return m_vecRpWorldSector; }
    // Whether any atomic makes a shadow map.
    bool GetEnableGenShadowMap() const;
    int CreateOccluderProxy();

    // Object type.
    void SetObjectType(std::uint32_t uiType);
    CQelPLObjectType* GetObjectType() const { return m_pObjectType.get(); }
    // The type's number, 0 without one.
    unsigned int GetObjectTypeID() const;
    // The mini-indoor close and open shells carry environment settings of their own.
    bool IsMiniIndoor() const;

    // Drawing.
    static RpAtomic* RenderCallBack(RpAtomic* pAtomic);
    int Render() override;
    int RenderToTexture() override;
    int CullingTest(RwCamera* pCamera, unsigned short uiFrame) override;
    int IsCullingTestAllAtomic() const;
    float GetVisibleCullingDistance() const override;
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    void SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    void SetAlpha(unsigned char byAlpha) override;
    void SetAtomicWeightAlpha(const char* pAtomicName, float fWeightValue) override;
    RwRGBA GetColor() const { return m_sColor; }
    RwRGBA GetAddColor() const { return m_sAddColor; }
    void SetAtomicEmblemMap(RwTexture* pEmblemMap);
    void DestroyEmblemMap();
    void SetVisible(int bVisible) override;
    void SetEffectVisible(int bVisible);

    // Distance fade.
    virtual void UpdateFadeSystem();
    void UpdateFading(float fElapsed);
    void SetFadeEnable(int bEnable);
    int GetFadeState() const { return m_iFadeState; }

    // Animation.
    int SetAnimation(const char* pFileName);
    int SetPlayAnimTime(float fFraction);
    int SetTriggerAnimation(unsigned int uiAnimKey, float fStartTime, int bLoop);
    float GetAnimPlayTime(unsigned int uiAnimKey) const;
    unsigned int GetCurrentTriggerAnimKey() const { return m_uiCurAnimKey; }
    int CallBackBaseAnim(void* pEvent);
    virtual void OnEventAnimEnd(SEventAnimEnd* pEvent);
    virtual void OnEventVisualSound(SEventSound* pEvent);
    virtual void OnEventVisualEffect(SEventVisualEffect* pEvent);
    virtual void OnEventAlphaFade(SEventAlpha* pEvent);
    virtual void OnEventVUR(SEventAnimCinematic* pEvent);
    virtual void OnEventExplosion(SEventExplosion* pEvent);
    // An object is updated every frame while it animates, carries link effects or has a trigger table.
    bool IsAnimated() const { return m_bUpdate; }
    bool IsAnimating() const { return m_bAnimating; }
    const std::vector<unsigned int>& GetLoopSounds() const { return m_vecLoopSound; }
    std::size_t GetAnimEffectCount() const { return m_vecAnimEffect.size(); }

    // The simulation object this one stands for.
    void SetOwnerSerialID(unsigned int uiSerialID) { m_uiOwnerSerialID = uiSerialID; }
    unsigned int GetOwnerSerialID() const { return m_uiOwnerSerialID; }
    // The object's id in its world's object table; names its lightmaps.
    std::uint32_t GetObjectSerialID() const { return m_uiObjectSerialID; }
    void SetObjectSerialID(std::uint32_t uiId) { m_uiObjectSerialID = uiId; }
    // The text shown as an event object's tooltip, 0 for none.
    std::uint32_t GetObjectNameIdx() const { return m_uiObjectNameIdx; }

    // The world record (after the head the world reads itself); 0 when it does not fit the file.
    int LoadFromFile(FILE* pFile, EActiveWorldType eWorldType);
    int SaveIntoFile(FILE* pFile, EActiveWorldType eWorldType);
    // The offset after the record, or -1 when it does not fit the file.
    static long SkipToFile(FILE* pFile, EActiveWorldType eWorldType, unsigned int uiObjectType);
    static long SkipPSMap(CQelRecordReader& in, bool bCurrent);
    static long SkipLightObjectAttachData(CQelRecordReader& in, bool bCurrent);
    static long SkipLightmap(CQelRecordReader& in, bool bCurrent);
    int LoadPSMap(CQelRecordReader& in, bool bCurrent);
    int SavePSMap(FILE* pFile, bool bCurrent);
    int LoadLightObjectAttachData(CQelRecordReader& in, bool bCurrent);
    int SaveLightObjectAttachData(FILE* pFile, bool bCurrent);
    int LoadLightmap(CQelRecordReader& in, bool bCurrent);
    int LoadSchedulingLightmapProp(CQelRecordReader& in, bool bCurrent);
    // The atomics' lightmaps, each named from the serial id and the atomic and written as an image.
    int SaveLightmap(FILE* pFile, bool bCurrent);
    // Pending light records become light objects on their bones.
    void AttachLightObject();
    // The shadow in the atomic's user-data slot, if it holds one of this object's.
    CQelWorldShadow* GetAtomicShadow(const RpAtomic* pAtomic) const;
    std::size_t GetPendingShadowCount() const { return m_vecPendingShadow.size(); }

private:
    struct SAnimEffect {
        CQelPLEntity* pEntity;
        std::string strBoneName;
    };
    struct SPendingTriggerAnim {
        bool bPending = false;
        unsigned int uiKey = kNoAnimKey;
        float fStartTime = 0.0f;
        int bLoop = 1;
    };

    int CreateThreadSafe();
    void SetTransform();
    void UpdateTransformDependents();
    void CollectIndoorSectors();
    void SetAtomicsBlended(bool bBlended);
    void SetUpToon(RpClump* pClump);
    void StartObjectSound();
    // The effects the animations made are finished (and, for a going object, let go); the loop sounds stop.
    void StopEffectsAndSounds(bool bDetach = false);
    void JoinUpdateIfFading();
    void LeaveUpdateUnlessKept();
    bool KeepsUpdate() const;
    void SetFadeWeight(float fWeight);
    RpHAnimHierarchy* AttachHierarchy();
    void ApplyPendingShadows();
    void DestroyAtomicShadows();
    void ApplyLightmaps();
    void ReadShadows(CQelRecordReader& in, bool bCurrent);
    void ReadLights(CQelRecordReader& in, bool bCurrent);
    void ReadLightmap(CQelRecordReader& in, bool bCurrent);

    const CQelPLObjectProperty* m_pProperty = nullptr;
    CQelPLResource* m_pResourceClump = nullptr;
    std::vector<RpAtomic*> m_vecAtomic;
    std::map<std::string, RwFrame*> m_mapFrame;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vRotate{0.0f, 0.0f, 0.0f};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
    RwMatrix m_matWorld{};
    RwBBox m_bbox{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    RwV3d m_vSphereOffset{0.0f, 0.0f, 0.0f};
    float m_fSphereRadius = 0.0f;
    RwSphere m_sphere{};
    CQelOBB m_obb;
    std::vector<const RpWorldSector*> m_vecRpWorldSector;
    RwRGBA m_sColor{255, 255, 255, 255};
    RwRGBA m_sAddColor{0, 0, 0, 255};
    SToonData m_ToonData;
    RwTexture* m_pToonTexture = nullptr;
    bool m_bUpdate = false;
    bool m_bAnimating = false;
    bool m_bCreated = false;
    bool m_bLoadComplete = false;
    bool m_bNotFade = false;
    int m_iFadeState = FADE_VISIBLE;
    float m_fFadeTime = 0.0f;
    float m_fFadeDistance = 0.0f;
    CQelPLEntityAlphaWeightBlend* m_pFadeBlend = nullptr;
    std::unique_ptr<CQelPLObjectType> m_pObjectType;
    std::unique_ptr<CQelPLUVAnim> m_pUVAnim;
    std::unique_ptr<CQelPLLinkEffect> m_pLinkEffect;
    RpHAnimHierarchy* m_pHierarchy = nullptr;
    CQelPLResource* m_pBaseAnimResource = nullptr;
    float m_fAnimSpeed = 1.0f;
    float m_fPendingPhase = -1.0f;
    std::unique_ptr<CQelInstanceAnimTable> m_pInstanceAnimTable;
    std::unique_ptr<CQelAnimLayer> m_pAnimLayer;
    unsigned int m_uiCurAnimKey = kNoAnimKey;
    SPendingTriggerAnim m_sPendingAnim;
    std::vector<SAnimEffect> m_vecAnimEffect;
    std::vector<unsigned int> m_vecLoopSound;
    unsigned int m_uiOwnerSerialID = 0xFFFFFFFFu;

    // The world record.
    std::uint32_t m_uiObjectSerialID = kNoSerialID;
    std::vector<sQEL_OBJECT_SHADOW> m_vecShadow;
    std::vector<std::pair<std::string, std::unique_ptr<CQelWorldShadow>>> m_vecPendingShadow;
    // The shadows in the atomics' user-data slots.
    std::vector<std::unique_ptr<CQelWorldShadow>> m_vecAtomicShadow;
    int m_bHasNameIdx = 0;
    std::uint32_t m_uiObjectNameIdx = 0;
    std::vector<sQEL_OBJECT_LIGHT_ATTACH> m_vecLightAttach;
    std::vector<sQEL_OBJECT_LIGHT_ATTACH> m_vecPendingLight;
    std::vector<CQelPLEntity*> m_vecLightObject;
    int m_bLightmap = 0;
    bool m_bPendingLightmap = false;
    std::uint32_t m_uiAtomicLightmapFlags = 0;
    std::uint32_t m_uiMaterialLightmapFlags = 0;
    std::vector<sQEL_OBJECT_LIGHTMAP_ATOMIC> m_vecLightmapAtomic;
    EActiveWorldType m_eWorldType = AW_NONE;
};
