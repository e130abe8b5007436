// One tab: a caption static box over a left cap, a stretched centre and a right cap.
#pragma once

#include <string>

#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

// Declared outside gui because inside it the mouse handlers would name a different type,
// gui::CKey.
class CKey;

namespace gui {
class CComponent;
class CStaticBox;
class CTabButton_Generic;

// Has no CComponent base, so it inherits no position or signals: SetPosition and Paint are its own
// and run when they are called.
class CTabButton_Item
{
public:
    CTabButton_Item(CTabButton_Generic* strip, int index);
    ~CTabButton_Item();

    void SetText(const char* text);
    void SetText(const wchar_t* text);
    void ApplyAttribute(int redraw);
    void SetSurface(const CSurface& left, const CSurface& center, const CSurface& right);
    void SetPosition(int x);
    int GetItemWidth() const;
    void Enable(int enable);
    void Select();
    void Release();
    void Paint();

    int GetIndex() const { return m_nIndex; }
    CStaticBox* GetCaption() const { return m_pCaption; }
    // These references point into the tab itself and end when its entry leaves the strip's m_Tabs.
    const CSurface& GetLeft() const { return m_Left; }
    const CSurface& GetCenter() const { return m_Center; }
    const CSurface& GetRight() const { return m_Right; }

private:
    void PlaceSurfaces();
    void ShowState();
    void OnMouseEnter(CComponent* component);
    void OnMouseLeave(CComponent* component);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int x, int y);

    CSlot m_slots[5];
    int m_nIndex;
    CStaticBox* m_pCaption = nullptr;
    CSurface m_Left;
    CSurface m_Center;
    CSurface m_Right;
    int m_bMouseOver = 0;
    // Back pointer, not owned: the strip holds its tabs through unique_ptr.
    CTabButton_Generic* m_pStrip;
};
} // namespace gui
