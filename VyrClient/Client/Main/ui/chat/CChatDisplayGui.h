// The window of chat lines above the chat input: lines coloured by their
// kind, kinds filtered out by the chat options or by the mobile bar's tab,
// the wheel scrolling it, and a background that lightens while the pointer
// rests on it.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CChatGui;
class CKey;
struct CPos;
namespace gui {
class CButton;
class COutputBox;
class CComponent;
} // namespace gui

class CChatDisplayGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kKinds = 11;
    static constexpr int kMaxLines = 50;
    static constexpr unsigned char kOpaque = 254;

    explicit CChatDisplayGui(const char* name = "ChatDisplay");
    ~CChatDisplayGui() override = default;

    bool Create(CChatGui* owner);
    void Destroy() override;

    void AddText(std::uint8_t kind, const wchar_t* text);
    void AddText(std::uint8_t kind, const wchar_t* text, unsigned int colour);
    void Refresh();
    void EnableLogType(std::uint8_t kind, int enable);
    bool IsLogTypeEnabled(std::uint8_t kind) const { return kind < kKinds && m_abEnable[kind]; }
    // Whether a line of that kind is shown: a known kind whose switch is on and, with a mask set, in the mask.
    bool Accepts(std::uint8_t kind) const;
    void SetKindMask(std::uint32_t mask) { m_uiKindMask = mask; }
    std::uint32_t GetKindMask() const { return m_uiKindMask; }
    void SetIndex(std::uint8_t index) { m_byIndex = index; }
    std::uint8_t GetIndex() const { return m_byIndex; }

    void SetAlphaWeight(unsigned char weight);
    unsigned char GetAlphaWeight() const { return m_byAlphaWeight; }
    unsigned char GetCurrentAlpha() const { return m_byCurrentAlpha; }
    void SetAlpha(unsigned char alpha) override;
    void Update(float elapsed) override;
    bool IsFading() const { return m_bFading; }
    void Lock(bool lock);
    void PageUp();
    void PageDown();
    void MovilFinal();
    void Show(bool show) override;
    void HandleEvents(RWS::CMsg& msg) override;

    gui::COutputBox* GetOutput() const { return m_pOutput; }

    // The pointer came to rest on the window, or left it.
    void StartFade();
    void StopFade();

private:
    void Layout();
    void OnMove(int, int);
    void OnResize(int, int);
    void OnPaint() {}
    void OnEnter(gui::CComponent*);
    void OnLeave(gui::CComponent*);
    void OnMouseUp(const CKey& key);
    void OnLastClicked(gui::CComponent*);
    void OnCaptureWheelMove(int flags, short delta, CPos& position);
    int OnGlobalMouseMove(unsigned long data);
    int OnGlobalMouseUp(unsigned long data);
    bool PointerRestsOn(int x, int y);

    CChatGui* m_pOwner = nullptr;
    gui::COutputBox* m_pOutput = nullptr;
    gui::CButton* m_pLast = nullptr;
    std::uint8_t m_byIndex = 0;
    bool m_abEnable[kKinds] = {};
    std::uint32_t m_uiKindMask = 0;
    unsigned char m_byAlphaWeight = 100;
    unsigned char m_byCurrentAlpha = 0;
    float m_fFadeTime = 0.0f;
    bool m_bFading = false;
    std::uint32_t m_uiScreenHeightAtMove = 0;
    void* m_pMouseMove = nullptr;
    void* m_pMouseUp = nullptr;
    bool m_bLinked = false;
    gui::CSlot m_slotMove, m_slotResize, m_slotPaint, m_slotEnter, m_slotLeave, m_slotOutEnter, m_slotOutLeave,
        m_slotUp, m_slotOutUp, m_slotLast, m_slotWheel;
};
