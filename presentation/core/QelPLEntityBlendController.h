// The alpha blends an entity runs: whole-entity blends whose product is its
// weight alpha, and blends of single named atomics.
#pragma once

#include <list>
#include <memory>

#include "presentation/core/QelPLAtomicAlphaWeightBlend.h"

class CQelPLEntity;

class CQelPLEntityBlendController
{
public:
    explicit CQelPLEntityBlendController(CQelPLEntity* pEntity);
    ~CQelPLEntityBlendController();

    CQelPLEntityAlphaWeightBlend* AddAlpha(float fWeightValue, float fLifeTime, int bLoop);
    // Null when the atomic already has a blend.
    CQelPLAtomicAlphaWeightBlend* AddAtomicAlpha(const char* pAtomicName, float fStartWeight, float fEndWeight,
                                                 float fBlendTime, float fLifeTime, int bLoop);
    CQelPLAtomicAlphaWeightBlend* FindAtomicAlphaBlend(const char* pAtomicName);
    void Update(float fElapsed);
    void UpdateEntityAlpha(float fElapsed);
    void UpdateAtomicAlpha(float fElapsed);
    bool IsEmpty() const { return m_listAlpha.empty() && m_listAtomicAlpha.empty(); }

private:
    CQelPLEntity* m_pEntity;
    std::list<std::unique_ptr<CQelPLEntityAlphaWeightBlend>> m_listAlpha;
    std::list<std::unique_ptr<CQelPLAtomicAlphaWeightBlend>> m_listAtomicAlpha;
};
