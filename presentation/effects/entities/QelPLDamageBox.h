// CQelPLDamageBox: a number that rises from a character for a second, growing
// and facing the camera, one textured square per digit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/RwIm3D.h"
#include "engine/types/RwMatrix.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityFreeList.h"

struct RwTexture;

// A number's creation: `pPos` is where it rises from; the kind is 0 for damage
// on a player character, 1 on anything else, 2 and 3 the same for a recovery.
struct SPLDamageBoxParam : _SPLEntityCreateParam {
    std::uint32_t uiNumber = 0;
    std::int32_t iKind = 0;
};

class CQelPLDamageBox : public CQelPLEntity
{
public:
    static constexpr int kPictureKinds = 4; // damage and recovery, of players and of the rest
    static constexpr int kDigits = 10;
    static constexpr int kMaxShownDigits = 9; // what "%u" leaves in ten bytes
    static constexpr float kLifeTime = 1.0f;

    CQelPLDamageBox();

    // Entries of the pool of key PLENTITY_DAMAGE_BOX; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLDamageBox) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_DAMAGE_BOX);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_DAMAGE_BOX, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override {}
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    RwV3d GetPosition() override { return m_vPos; }

    int GetDigitCount() const { return m_nDigitCount; }
    int GetDigit(int i) const { return m_abyDigit[i]; }
    unsigned int GetKind() const { return m_byKind; }
    float GetLifeTime() const { return m_fLifeTime; }
    const RwIm3DVertex* GetDigitVertices(int i) const { return m_aVertex[i]; }

    // The digit pictures every number shares, loaded once for the game.
    static void CreateResource();
    static void DestroyResource();
    // Index kind x 10 + digit; a picture that could not be loaded is null.
    static RwTexture* m_ppTexture[kPictureKinds * kDigits];

private:
    void VertexAssin();

    float m_fLifeTime = 0.0f;
    int m_nDigitCount = 0;
    std::uint8_t m_byKind = 0;
    std::uint8_t m_abyDigit[kDigits] = {};
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_avCorner[kDigits][4] = {};
    RwIm3DVertex m_aVertex[kDigits][4] = {};
    RwMatrix m_matBillboard{};
};
