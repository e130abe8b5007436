// The alpha blends an entity runs: whole-entity blends whose product is its
// weight alpha, and blends of single named atomics.
#pragma once

#include <list>
#include <memory>

class CQelPLEntity;
class CQelPLEntityAlphaWeightBlend;
class CQelPLAtomicAlphaWeightBlend;

class CQelPLEntityBlendController
{
public:
    explicit CQelPLEntityBlendController(CQelPLEntity* pEntity);
    ~CQelPLEntityBlendController();

    void Update(float fElapsed);
    bool IsEmpty() const { return m_listAlpha.empty() && m_listAtomicAlpha.empty(); }

private:
    CQelPLEntity* m_pEntity;
    std::list<std::unique_ptr<CQelPLEntityAlphaWeightBlend>> m_listAlpha;
    std::list<std::unique_ptr<CQelPLAtomicAlphaWeightBlend>> m_listAtomicAlpha;
};
