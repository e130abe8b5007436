// CQelInstanceEffect: one playing effect. It owns its component systems,
// places them with its matrix, steps them every frame, draws them and tells
// the visual manager by Update's zero when all have ended.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwSphere.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/core/QelPLEntityFreeList.h"

class CQelInstanceComponentSystem;
class CQelResourceEffect;
struct SQelEffectSound;

class CQelInstanceEffect : public CQelPLAttach
{
public:
    CQelInstanceEffect();
    ~CQelInstanceEffect() override;

    // Entries of the pool of key PLENTITY_EFFECT; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelInstanceEffect) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_EFFECT);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_EFFECT, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    void Finish() override;
    int Render() override;
    int RenderToTexture() override;
    int SetProperty(const CQelPLProperty* pProperty) override;
    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override { return m_vEffectPos; }
    void SetScale(float fScale) override;
    float GetScale() override { return m_vEffectScale.x; }
    const RwV3d* GetScaleVector() const override { return &m_vEffectScale; }
    void SetRotate(float fX, float fY, float fZ) override;
    const RwV3d* GetRotate() const override { return &m_vEffectRotate; }
    RwSphere* GetBoundingSphere() override;
    void SetMatrix(RwMatrix& matrix) override;
    RwMatrix& GetMatrix() override { return m_matEffect; }
    void SetAlpha(unsigned char byAlpha) override;
    void SetVisible(int bVisible) override;
    int IsAutoDelete() override { return m_bAutoDelete; }
    void SetAttachParent(CQelPLAttach* pParent) override;

    // One system for each part of the definition the effect plays by itself, placed at the matrix.
    void CreateSystem(const CQelResourceEffect* pResourceEffect, const RwMatrix& matWorld);
    // A ready system joins the effect, which then owns it; null is ignored.
    void AddComponentSystem(CQelInstanceComponentSystem* pSystem);
    const std::vector<CQelInstanceComponentSystem*>& GetSystems() const { return m_svSystem; }
    // Asks for every part's memory at once, ahead of a pass over the parts (a step or a draw): each part then
    // waits on one shared trip to memory instead of one after the previous part's work.
    void PrefetchSystems() const;
    // PrefetchSystems along the chain from the effect to its parts' streaks, a link a step: the effect, its
    // list of parts, each part's head, then what each part asks for itself.
    void PrefetchUpdateStage(int stage) const override;
    // The same chain, ending in what each part's draw reads.
    void PrefetchRenderStage(int stage) const override;
    void SetApplyScale(int bApplyScale) { m_bApplyScale = bApplyScale; }
    // Pins or frees the screen centre of every post-effect part.
    void SetPostEffect_CenterFixEnable(int bEnable);
    int GetApplyScale() const { return m_bApplyScale; }
    // A speed below zero is refused (0).
    int SetPlayAnimSpeed(float fSpeed);
    float GetPlayAnimSpeed() const { return m_fPlayAnimSpeed; }
    float GetTotalTime() const { return m_fTotalTime; }
    const CQelResourceEffect* GetProperty() const { return m_pResourceEffect; }
    const CQelPLSound& GetSoundEntity() const { return m_EffectSoundEntity; }

    // The effect detail option: the share of particles kept and whether mesh and decal systems draw.
    static inline float m_fLowSpecRatio = 0.5f;
    static inline int m_bRenderMeshSystem = 1;
    static inline int m_bRenderDecalSystem = 1;

    // The effect's own part of a sector record: its visible culling distance.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);

private:
    void PlaceSystems();
    // One of the definition's sound files, at a pitch between its two, where the effect is.
    void PlayEffectSound(const SQelEffectSound& sound);

    std::vector<CQelInstanceComponentSystem*> m_svSystem;
    const CQelResourceEffect* m_pResourceEffect = nullptr;
    RwMatrix m_matEffect;
    RwV3d m_vEffectScale{1.0f, 1.0f, 1.0f};
    RwV3d m_vEffectRotate{0.0f, 0.0f, 0.0f};
    RwV3d m_vEffectPos{0.0f, 0.0f, 0.0f};
    float m_fTotalTime = 0.0f;
    int m_bEffectVisible = 1;
    int m_bAutoDelete = 1;
    int m_bApplyScale = 1;
    float m_fPlayAnimSpeed = 1.0f;
    // Plays the definition's sound where the effect is.
    CQelPLSound m_EffectSoundEntity;
    RwSphere m_EffectSphere{{0.0f, 0.0f, 0.0f}, 0.0f};
    float m_fBaseRadius = 0.0f;
    float m_fHiddenTime = 0.0f;
    int m_bFinish = 0;
};
