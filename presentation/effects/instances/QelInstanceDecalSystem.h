// CQelInstanceDecalSystem: the decal part of an effect, a magic circle on
// the ground: a decal of its own, made from the record, placed with the
// effect and driven through the part's life.
#pragma once

#include "presentation/effects/instances/QelInstanceComponentSystem.h"

class CQelPLDecal;
class CQelResourceDecalSystem;
struct SQelDecalEmitterStandard;

class CQelInstanceDecalSystem : public CQelInstanceComponentSystem
{
public:
    CQelInstanceDecalSystem() { Init(); }
    ~CQelInstanceDecalSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    void Reset() override { Delete(); }
    void Delete() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    int Update(float fElapsedTime) override;
    int Render() override;
    void SetWorldMatrix(const RwMatrix& matWorld) override;
    void SetAlpha(unsigned char byValue) override;
    void SetScale(float fScale) override;
    // The record's actions onto the decal; the block argument plays no part.
    void BuildEmitterStandard(const SQelDecalEmitterStandard* pEmitter);

    CQelPLDecal* GetDecal() const { return m_pDecal; }

private:
    CQelResourceDecalSystem* m_pDecalResource = nullptr;
    int m_bDecalRebuild = 1;
    CQelPLDecal* m_pDecal = nullptr;
};
