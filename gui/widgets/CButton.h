// The push and toggle button: four looks, a caption box, sounds and five signals.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
// Declares the button as a thin shell over a CButton_Generic, where state, looks and signals live.
// It is set up through an option block or the setters, and listeners connect to the signals it
// hands out by reference. Being down and being clickable are separate: SetDown and Toggle change
// the first, ClickEnable the second.
class CButton_Generic;
class CStaticBox;

class CButton : public CComponent
{
public:
    CButton(CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle);
    CButton(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle);
    CButton(const CRectangle& rect, const char* text, CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle);
    CButton(const CRectangle& rect, const wchar_t* text, CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle);
    CButton(const CRectangle& rect, const char* text, CSurface up, CSurface down, CSurface focus, CSurface disable,
            unsigned int upColor, unsigned int downColor, unsigned int focusColor, unsigned int disableColor,
            int downDiffX, int downDiffY, CComponent* parent, CSurfaceManager* surfaceMgr, bool toggle);
    CButton(const CRectangle& rect, const wchar_t* text, CSurface up, CSurface down, CSurface focus,
            CSurface disable, unsigned int upColor, unsigned int downColor, unsigned int focusColor,
            unsigned int disableColor, int downDiffX, int downDiffY, CComponent* parent, CSurfaceManager* surfaceMgr,
            bool toggle);
    // Defined in the source file, where CButton_Generic is complete; unique_ptr cannot delete it
    // from the forward declaration here.
    ~CButton() override;

    bool GetToggle() const { return IsToggleButton(); }

    void Enable(bool enable) override;
    void SetClippingMode(bool clipping) override;

    void SetText(const char* text);
    void SetText(const wchar_t* text);
    void SetText(int value);
    void ClearText();
    // Call it after the colour setters, which do not refresh the caption themselves.
    void ApplyText();
    void SetTextFont(char* name, int height, int attribute);
    void SetTextStyle(unsigned int style);
    void SetTextEffectMode(int mode);
    void SetTextUpColor(unsigned int color);
    void SetTextDownColor(unsigned int color);
    void SetTextFocusColor(unsigned int color);
    void SetTextDisableColor(unsigned int color);
    void SetTextDownCoordDiff(int x, int y);
    void SetTextCoord(int x, int y);
    // Colour, alpha and position set directly on this box last only until the next refresh of the
    // look.
    CStaticBox* GetTextComponent() const { return m_pStaticBox; }

    void AddSurfaceUp(CSurface surface);
    void AddSurfaceDown(CSurface surface);
    void AddSurfaceFocus(CSurface surface);
    void AddSurfaceDisabled(CSurface surface);
    // These are the live lists, not copies, so edits reach the next painting.
    std::list<CSurface>* GetSurfaceUp();
    std::list<CSurface>* GetSurfaceDown();
    std::list<CSurface>* GetSurfaceFocus();
    std::list<CSurface>* GetSurfaceDisable();
    void ResizeSurfaceUp();
    void ResizeSurfaceDown();
    void ResizeSurfaceFocus();
    void ResizeSurfaceDisable();

    void SetToggleMode(bool toggle);
    // Tells the mode, not the state; IsDown tells whether the button is down.
    bool IsToggleButton() const;
    void SetDown(bool down);
    bool IsDown() const;
    void Toggle();
    void ClickEnable(int enable);
    int IsClickEnable() const;

    // Null or an empty name silences the sound.
    void SetFocusSound(const char* file);
    void SetClickSound(const char* file);
    void SetDisableSound(const char* file);

    // A reference into m_pImpl, valid while the button lives. The flag is the new down state.
    CSignal_v2<CComponent*, bool>& SigToggled();
    CSignal_v1<CComponent*>& SigClicked();
    CSignal_v1<CComponent*>& SigPressed();
    CSignal_v1<CComponent*>& SigReleased();
    // The flag is true on entering and false on leaving.
    CSignal_v2<CComponent*, bool>& SigFocused();

    // The surfaces painting draws now.
    const std::list<CSurface>* GetCurrentSurfaces() const;

private:
    void Construct(const CRectangle& rect, bool toggle);
    void Dress(const CSurface& up, const CSurface& down, const CSurface& focus, const CSurface& disable,
               unsigned int upColor, unsigned int downColor, unsigned int focusColor, unsigned int disableColor,
               int downDiffX, int downDiffY);
    void OnSetOptions(const CComponentOptions& options);
    void OnGetPreferredSize(CPos& size);
    void OnMove(int x, int y);
    void OnResize(int width, int height);

    // Made in Construct before m_pImpl, whose SetRenderSurface recolours and moves it.
    CStaticBox* m_pStaticBox = nullptr;
    std::unique_ptr<CButton_Generic> m_pImpl;
    // Connections of the button to its own signals, made after those of CButton_Generic.
    CSlot m_slotSetOptions, m_slotPreferredSize, m_slotMove, m_slotResize;
};
} // namespace gui
