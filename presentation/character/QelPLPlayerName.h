// CQelPLPlayerName: the name shown above a player. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/core/QelPLAttach.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include "presentation/core/QelPLEntityFreeList.h"

struct sEmblemFactor;

// What a name plate is made from; null texts are left out.
struct SPLPlayerNameCreateParam : public _SPLEntityCreateParam {
    const wchar_t* pwcName = nullptr;
    std::uint32_t uiNameColor = 0xFFFFFFFF;
    float fVisibleDist = 100.0f;
    const wchar_t* pwcGuildName = nullptr;
    std::uint32_t uiGuildColor = 0xFFFFFFFF;
    const wchar_t* pwcTitleName = nullptr;
    std::uint32_t uiTitleColor = 0xFFFFFFFF;
    sEmblemFactor* pEmblemFactor = nullptr;
};

class CQelPLPlayerName : public CQelPLAttach
{
public:
    CQelPLPlayerName()
    {
        m_uiClassType = PLENTITY_PLAYER_NAME;
        m_uiLayer = 6;
        m_uiFlags = 0xB2;
    }

    // Entries of the pool of key PLENTITY_PLAYER_NAME; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLPlayerName) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_PLAYER_NAME);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_PLAYER_NAME, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        const auto* pName = static_cast<const SPLPlayerNameCreateParam*>(pParam);
        if (pName == nullptr || pName->pwcName == nullptr)
            return 0;
        if (pName->pPos)
            m_vPos = *pName->pPos;
        SetNameColor(pName->pwcName, pName->uiNameColor, pName->pwcGuildName, pName->uiGuildColor,
                     pName->pEmblemFactor, pName->pwcTitleName, pName->uiTitleColor);
        return 1;
    }
    void SetNameColor(const wchar_t* pwcName, std::uint32_t uiColor)
    {
        m_wstrName = pwcName ? pwcName : L"";
        m_uiNameColor = uiColor;
    }
    void SetNameColor(const wchar_t* pwcName, std::uint32_t uiNameColor, const wchar_t* pwcGuildName,
                      std::uint32_t uiGuildColor, sEmblemFactor* pEmblemFactor, const wchar_t* pwcTitleName,
                      std::uint32_t uiTitleColor)
    {
        SetNameColor(pwcName, uiNameColor);
        m_wstrGuildName = pwcGuildName ? pwcGuildName : L"";
        m_uiGuildColor = uiGuildColor;
        m_pEmblemFactor = pEmblemFactor;
        m_wstrTitleName = pwcTitleName ? pwcTitleName : L"";
        m_uiTitleColor = uiTitleColor;
    }
    void SetNickNameColor(const wchar_t* pwcNickName, std::uint32_t uiColor)
    {
        m_wstrNickName = pwcNickName ? pwcNickName : L"";
        m_uiNickNameColor = uiColor;
    }
    // The plate's own switch: off, it stays hidden whatever its character does.
    void EnablePlayerNameVisible(int bEnable)
    {
        m_bNameVisible = bEnable;
        if (!bEnable)
            SetVisible(0);
    }
    int IsEnablePlayerNameVisible() const { return m_bNameVisible; }
    const std::wstring& GetName() const { return m_wstrName; }
    std::uint32_t GetNameColor() const { return m_uiNameColor; }
    const std::wstring& GetGuildName() const { return m_wstrGuildName; }
    std::uint32_t GetGuildColor() const { return m_uiGuildColor; }
    const std::wstring& GetTitleName() const { return m_wstrTitleName; }
    std::uint32_t GetTitleColor() const { return m_uiTitleColor; }
    const std::wstring& GetNickName() const { return m_wstrNickName; }
    sEmblemFactor* GetEmblemFactor() const { return m_pEmblemFactor; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    void SetPosition(const RwV3d* pPos) override
    {
        if (pPos)
            m_vPos = *pPos;
    }
    RwV3d GetPosition() override { return m_vPos; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    RwV3d m_vPos{};
    std::wstring m_wstrName;
    std::uint32_t m_uiNameColor = 0xFFFFFFFF;
    std::wstring m_wstrGuildName;
    std::uint32_t m_uiGuildColor = 0xFFFFFFFF;
    std::wstring m_wstrTitleName;
    std::uint32_t m_uiTitleColor = 0xFFFFFFFF;
    std::wstring m_wstrNickName;
    std::uint32_t m_uiNickNameColor = 0xFFFFFFFF;
    sEmblemFactor* m_pEmblemFactor = nullptr;
    int m_bNameVisible = 1;
};

// A name plate through the scene manager, seen within 100 units; null texts are left out.
CQelPLPlayerName* Helper_CreatePlayerName(const RwV3d* pPos, unsigned int uiNameColor, const wchar_t* pwcName,
                                          unsigned int uiGuildColor, const wchar_t* pwcGuildName,
                                          sEmblemFactor* pEmblemFactor, unsigned int uiTitleColor,
                                          const wchar_t* pwcTitleName);
