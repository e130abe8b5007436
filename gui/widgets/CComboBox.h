// The drop-down selector: a static box showing the choice and a drop button
// inside the combo, and a list box that opens directly below it.
#pragma once

#include <memory>
#include <string>

#include "gui/core/CComponent.h"
#include "gui/core/CSurface.h"

namespace gui {
class CButton;
class CComboBox_Generic;
class CListBox;
class CStaticBox;

class CComboBox : public CComponent
{
public:
    CComboBox(CComponent* parent, CSurfaceManager* surfaceMgr);
    CComboBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int marginX, int marginY,
              int buttonWidth, int buttonHeight, int listHeight, int dynamicShow);
    ~CComboBox() override;

    int AddItem(const wchar_t* text, unsigned int data);
    void RemoveItem(int index);
    void ClearAllItems();
    void SelectItem(int index, bool select);
    int GetSelectedItemIndex() const;
    std::wstring GetSelectedItemText() const;
    // 0 when no item is selected.
    unsigned int GetSelectedItemData() const;
    std::wstring GetItemText(int index) const;
    // 0 for an index out of range.
    unsigned int GetItemData(int index) const;
    void SetText(const wchar_t* text);
    void SetTextColor(unsigned int color);
    void SetTextStyle(unsigned int style);
    void SetTextFont(char* name, int height, int attribute);
    void SetListFont(char* name, int height, int attribute);
    void SetListTextStyle(unsigned int style);
    void SetItemHeight(int height);
    void AddStaticBoxSurface(CSurface surface);
    void AddLIstBoxSurface(CSurface surface);
    void AddListBoxMaskSurface(const CSurface& surface);
    void AddSurfaceButtonUp(CSurface surface);
    void AddSurfaceButtonDown(CSurface surface);
    void AddSurfaceButtonFocus(CSurface surface);
    void AddSurfaceButtonDisabled(CSurface surface);
    CButton* GetButton() const { return m_pButton; }
    CListBox* GetListBox() const { return m_pListBox; }
    CStaticBox* GetStaticBox() const { return m_pStaticBox; }
    void ToggleList();
    CSignal_v1<int>& SigSelected();
    CSignal_v2<int, CComponent*>& SigListToggled();

private:
    friend class CComboBox_Generic;
    void OnSetOptions(const CComponentOptions& options);

    CSlot m_slotSetOptions;
    std::unique_ptr<CComboBox_Generic> m_pImpl;
    CListBox* m_pListBox = nullptr;
    CStaticBox* m_pStaticBox = nullptr;
    CButton* m_pButton = nullptr;
    bool m_bDisableStaticBox = false;
};
} // namespace gui
