// The mark above an object that the party shares as a target: one effect
// for its slot (0-4) and kind (assign, target, attack), replaced when
// either changes.
#pragma once
#include <cstdint>

class CQelPLEntity;
class CQelSob;

class CQelShareTargetMark
{
public:
    static constexpr std::uint8_t kNoSlot = 255;
    static constexpr int kNoKind = 3;

    explicit CQelShareTargetMark(CQelSob* sob) : m_pSobObj(sob) {}
    virtual ~CQelShareTargetMark();
    CQelShareTargetMark(const CQelShareTargetMark&) = delete;
    CQelShareTargetMark& operator=(const CQelShareTargetMark&) = delete;

    void CreateShareTargetMark(std::uint8_t slot, int kind);
    void DeleteShareTargetMark();
    bool IsShareTargeting() const { return m_iKind != kNoKind; }

    std::uint8_t GetSlot() const { return m_bySlot; }
    int GetKind() const { return m_iKind; }
    CQelPLEntity* GetEffect() const { return m_pEffect; }

private:
    void DeleteEffect();

    CQelSob* m_pSobObj = nullptr;
    CQelPLEntity* m_pEffect = nullptr;
    std::uint8_t m_bySlot = kNoSlot;
    int m_iKind = kNoKind;
};
