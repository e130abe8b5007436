// CQelPLItem: an item model. Its drawing belongs to the layer that owns it; this is
// what the scene manager and the simulation's equipment proxy need of it.
#pragma once

#include "presentation/core/QelPLAttach.h"
#include <cstddef>
#include <cstdint>
#include "engine/types/RwRGBA.h"
#include "presentation/core/QelPLEntityFreeList.h"

class CQelPLItemProperty;
class CQelPLResource;

// An item's creation: the upgrade grade on top of the base record.
struct SPLItemCreateParam : public _SPLEntityCreateParam {
    std::uint8_t byUpgrade = 0;
};

class CQelPLItem : public CQelPLAttach
{
public:
    CQelPLItem()
    {
        m_uiClassType = PLENTITY_ITEM;
        m_uiLayer = 4;
        m_uiFlags = 0x89;
    }

    // Entries of the pool of key PLENTITY_ITEM; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLItem) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_ITEM);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_ITEM, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override;
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    // The model has arrived.
    void CallSchedulingResource(CQelPLResource* pResource) override;
    int IsSchedulingLoadingComplete() override { return m_bLoadComplete; }

    // The property's slot type (0 without one) and attach offset.
    int GetSlotType() const { return m_eSlotType; }
    RwV3d GetAttachOffset() const;
    int GetUpgradeGrade() const { return m_iUpgradeGrade; }
    void SetTraceEnable(int bEnable) { m_bTraceEnable = bEnable; }
    int IsTraceEnable() const { return m_bTraceEnable; }

    int SetAnimation(unsigned int uiAnimKey, float fStartTime = 0.0f, int bLoop = 1);
    unsigned int GetCurrentAnimKey() const { return m_uiCurAnimKey; }
    int IsHaveAnimData() const;
    void SetMatrix(RwMatrix& matrix) override { m_matWorld = matrix; }
    RwMatrix& GetMatrix() override { return m_matWorld; }

    void SetVisible(int bVisible) override;
    int IsVisible(unsigned int uiCullFlags = 0) override;
    void SetAlpha(unsigned char byAlpha) override { m_sColor.alpha = byAlpha; }
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    RwRGBA GetColor() const { return m_sColor; }
    void SetDogiEditedColor(RwRGBA& color) { m_sDogiColor = RwRGBA{color.red, color.green, color.blue, 255}; }
    RwRGBA GetDogiEditedColor() const { return m_sDogiColor; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    const CQelPLItemProperty* ItemProperty() const;

    RwMatrix m_matWorld{};
    int m_bVisible = 1;
    int m_bLoadComplete = 0;
    int m_eSlotType = 0;
    int m_bTraceEnable = 0;
    unsigned int m_uiCurAnimKey = 0;
    int m_iUpgradeGrade = 0;
    RwRGBA m_sColor{255, 255, 255, 255};
    RwRGBA m_sDogiColor{255, 255, 255, 255};
};
