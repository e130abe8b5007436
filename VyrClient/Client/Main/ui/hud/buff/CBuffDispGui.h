// The buffs of one simulation object as up to three bars beside an owner
// dialog: blessings, other skill buffs and item buffs. Not a dialog: its
// owner creates it, places it on every move, updates, shows and destroys it.
#pragma once
#include <cstdint>
#include <memory>

#include "gui/core/CRectangle.h"

class CBuffDispBar;
class CQelBuffContainer;
class CQelFakeBuffContainer;

class CBuffDispGui
{
public:
    enum ORIGIN { ORIGIN_SOB = 0, ORIGIN_FAKE = 1 };
    // Whatever the owner asks, the icons come out 36 pixels.
    enum ICONSIZE { ICONSIZE_SMALL = 16, ICONSIZE_NORMAL = 20, ICONSIZE_DRAWN = 36 };
    static constexpr int kBarCount = 3;
    static constexpr int kSlotCount = 16;

    CBuffDispGui();
    ~CBuffDispGui();
    CBuffDispGui(const CBuffDispGui&) = delete;
    CBuffDispGui& operator=(const CBuffDispGui&) = delete;

    // Bit n of the flags makes bar n.
    void Create(unsigned char flags, ICONSIZE size, int x, int y, int dialogType, ORIGIN origin);
    void Destroy();
    void Update(float elapsed);
    void SetBuffAll(unsigned int handle);
    void SetBuffAll(CQelFakeBuffContainer* container);
    void BuffRegisterProc(CQelBuffContainer* container);
    void BuffRegisterProc(CQelFakeBuffContainer* container);
    void BuffUnregisterProc();
    void ClearBuff();
    void SetMove(const CRectangle& ownerScreenRect);
    void Show(bool show);
    void FitBuffBarRect();

    CBuffDispBar* GetBar(int index) const { return m_apBar[index].get(); }
    unsigned int GetOwnerHandle() const { return m_hOwner; }
    bool IsRegistered() const { return m_bRegistered; }
    bool IsShown() const { return m_bShow; }
    int GetIconSize() const { return m_iIconSize; }

private:
    // One distribution over the bars; type and blessing decide the bar.
    void Register(std::uint8_t buffType, bool blessing, void* buff, int running[kBarCount]);
    void EndRegister(const int running[kBarCount]);
    // Icons per row for the owner's place among its neighbours.
    int IconsPerRow(const CRectangle& owner) const;
    void StackBars();

    std::unique_ptr<CBuffDispBar> m_apBar[kBarCount];
    unsigned char m_byFlags = 0;
    int m_iIconSize = ICONSIZE_NORMAL;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
    int m_iDialogType = 0;
    ORIGIN m_eOrigin = ORIGIN_SOB;
    unsigned int m_hOwner = 0xFFFFFFFF;
    float m_fRefreshTimer = 0.0f;
    bool m_bShow = false;
    bool m_bRegistered = false;
};
