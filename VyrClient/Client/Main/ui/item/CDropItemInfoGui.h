// The dropped-item marker (dialog 28): the icon of the item or money pile the
// pointer rests on in the world fades in above it, follows it on screen,
// lingers five seconds after the pointer leaves and fades out. Pointing at
// the icon explains the item; pressing it picks the item up.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CComponent;
class CTexture;
} // namespace gui

class CKey;

// The marker's phases and its alpha, apart from the window that shows them.
class CDropItemFade
{
public:
    enum EPhase : std::int32_t { IDLE = 0, FADE_IN = 1, SHOWN = 2, LINGER = 3, FADE_OUT = 4 };
    static constexpr float kFadeTime = 1.0f, kLingerTime = 5.0f;

    void Start();
    void Reset();
    // The pointer came back onto the item shown.
    void Refocus();
    void FocusLost();
    // Advances the clock; true when the marker has just faded out (reset it).
    bool Tick(float elapsed);

    EPhase GetPhase() const { return m_ePhase; }
    float GetTime() const { return m_fTime; }
    unsigned char GetAlpha() const { return m_byAlpha; }
    bool IsLostWhileFadingIn() const { return m_bLostInFade; }

private:
    EPhase m_ePhase = IDLE;
    float m_fTime = 0.0f;
    unsigned char m_byAlpha = 0;
    bool m_bLostInFade = false;
};

class CDropItemInfoGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_DROPITEM_INFO;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit CDropItemInfoGui(const char* name);
    ~CDropItemInfoGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool) { return 1; }
    void Update(float elapsed) override;
    void SetAlpha(unsigned char alpha) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void PositionUpdate();

    std::uint32_t GetShownSerial() const { return m_hSerial; }
    const CDropItemFade& GetFade() const { return m_fade; }

private:
    void OnMouseDown(const CKey& key);
    void OnMouseEnter(gui::CComponent*);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnMove(int x, int y);
    void Reset();
    void CloseOwnInfo();

    CDropItemFade m_fade;
    std::uint32_t m_hSerial = kNone;
    gui::CTexture* m_pIcon = nullptr;
    CSurfaceGui m_surIcon;
    bool m_bLinked = false;
    gui::CSlot m_slotDown, m_slotEnter, m_slotLeave, m_slotPaint, m_slotMove;
};
