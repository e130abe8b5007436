// The button's state and behaviour: four looks, press and release with capture,
// hover, an optional mask for the hit area, sounds and the five signals.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "gui/core/CSignal.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

// Holds what a button remembers between events: four surface lists, the pressed, hover and click
// flags, text looks, sounds and signals. Handlers bound to the owner's signals change the flags,
// SetRenderSurface turns the flags into m_pCurrent, and OnPaint draws that list.
struct RwImage;
class CKey;
class CInputDevice;

namespace gui {
class CButton;
class CComponent;
class CComponentOptions;

class CButton_Generic
{
public:
    CButton_Generic(CButton* owner, bool toggle);
    ~CButton_Generic();
    // A copy would free m_pMaskImage twice and leave m_pCurrent pointing into the other object's
    // lists.
    CButton_Generic(const CButton_Generic&) = delete;
    CButton_Generic& operator=(const CButton_Generic&) = delete;

    void SetRenderSurface();
    bool PtInValidRegion(int x, int y) const;
    void CreateMaskImage(const char* name);
    void PlaySound(const std::string& file) const;
    void AddSurface(std::list<CSurface>& list, CSurface surface) const;
    void ResizeSurface(std::list<CSurface>& list) const;

    void OnSetOptions(const CComponentOptions& options);
    void OnKeyDown(CComponent* component, CInputDevice* device, const CKey& key);
    void OnKeyUp(CComponent* component, CInputDevice* device, const CKey& key);
    void OnMouseLeave(CComponent* component);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int unused, int x, int y);
    void OnPaint();
    void OnSetAlpha(unsigned char alpha);
    void OnSetColor(unsigned char red, unsigned char green, unsigned char blue);

    CButton* m_pOwner;
    std::list<CSurface> m_listUp, m_listDown, m_listFocus, m_listDisable;
    // Points at one of the four lists above, so OnPaint reads it without a null test.
    std::list<CSurface>* m_pCurrent = &m_listUp;
    CSurface m_MaskSurface;
    // Flipped with an exclusive or, so it must stay 0 or 1.
    uint8_t m_bPressed = 0;
    uint8_t m_bToggleMode;
    int m_bFocused = 0;
    int m_bClickEnable = 1;
    // When 0, presses and releases are handled without looking at the capture.
    int m_bMouseCapture = 1;
    // Red sits in the lowest byte, as the option reader packs it.
    uint32_t m_ColorUp = 0xFFFFFF, m_ColorDown = 0xFFFFFF, m_ColorFocus = 0xFFFFFF, m_ColorDisable = 0xFFFFFF;
    uint8_t m_AlphaUp = 255, m_AlphaDown = 255, m_AlphaFocus = 255, m_AlphaDisable = 255;
    int m_nDownDiffX = 2, m_nDownDiffY = 2;
    int m_nTextX = 0, m_nTextY = 0;
    std::string m_strFocusSound = "System\\SYSTEM_Button_Focus.wav";
    std::string m_strClickSound = "System\\SYSTEM_BUTTON_CLICK.wav";
    std::string m_strDisableSound = "System\\SYSTEM_Button_Disable_Alarm.wav";
    CSignal_v2<CComponent*, bool> m_SigToggled;
    CSignal_v1<CComponent*> m_SigClicked;
    CSignal_v1<CComponent*> m_SigPressed;
    CSignal_v1<CComponent*> m_SigReleased;
    CSignal_v2<CComponent*, bool> m_SigFocused;
    CSlot m_slots[10];
    // Owned here; freed by the destructor or by the next CreateMaskImage.
    RwImage* m_pMaskImage = nullptr;
};
} // namespace gui
