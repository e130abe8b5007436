// A scrolling list of text entries shown through a fixed pool of buttons: the
// owner adds entries, moves the top index with its scroll bar and makes and
// destroys the buttons itself, so it decides their look. A click reports the
// entry's absolute index to the owner.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"

template <class Owner, class Item>
class CButtonList
{
public:
    struct SItem {
        std::wstring strText;
        Item itemValue;
    };
    struct SButtonItem {
        gui::CButton* pButton = nullptr;
        gui::CSlot slotClicked;
        gui::CSlot slotToggled;
        SItem* pItem = nullptr;
    };

    CButtonList() = default;
    virtual ~CButtonList() { m_slotPaint = gui::CSlot(); }
    CButtonList(const CButtonList&) = delete;
    CButtonList& operator=(const CButtonList&) = delete;

    bool Create(gui::CComponent* parent, Owner* owner, gui::CButton* (Owner::*create)(),
                void (Owner::*destroy)(gui::CButton*), void (Owner::*clicked)(int), int x, int y, int gap,
                int maxVisible, int multiToggle)
    {
        m_pOwner = owner;
        m_fnCreateItem = create;
        m_fnDestroyItem = destroy;
        m_fnClickItem = clicked;
        m_nX = x;
        m_nY = y;
        m_nGap = gap;
        m_bMultiToggle = multiToggle != 0;
        CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
        m_pDialog = new gui::CDialog(parent, guis ? guis->GetSurfaceManager() : nullptr);
        m_slotPaint = m_pDialog->SigPaint().Connect(this, &CButtonList::OnPaint);
        SetMaxVisible(maxVisible);
        LocateItem();
        UpdateItem();
        return true;
    }

    void Destroy()
    {
        for (SButtonItem* button : m_vecButton) {
            (m_pOwner->*m_fnDestroyItem)(button->pButton);
            delete button;
        }
        m_vecButton.clear();
        ClearEntries();
        m_slotPaint = gui::CSlot();
        delete m_pDialog;
        m_pDialog = nullptr;
    }

    void AddItem(const std::wstring& text, const Item& data)
    {
        m_vecItem.push_back(new SItem{text, data});
        m_bNeedUpdate = true;
    }

    void ClearItem()
    {
        for (SButtonItem* button : m_vecButton)
            if (button->pButton->IsToggleButton())
                button->pButton->SetDown(false);
        ClearEntries();
        m_nTop = 0;
        m_bNeedUpdate = true;
    }

    void SetMaxVisible(int count)
    {
        while (static_cast<int>(m_vecButton.size()) < count) {
            auto* button = new SButtonItem;
            button->pButton = (m_pOwner->*m_fnCreateItem)();
            button->slotClicked = button->pButton->SigClicked().Connect(this, &CButtonList::OnButtonItemClicked);
            button->slotToggled = button->pButton->SigToggled().Connect(this, &CButtonList::OnButtonToggled);
            button->pButton->SetParent(m_pDialog, 1);
            m_vecButton.push_back(button);
        }
        while (static_cast<int>(m_vecButton.size()) > count) {
            SButtonItem* button = m_vecButton.back();
            (m_pOwner->*m_fnDestroyItem)(button->pButton);
            delete button;
            m_vecButton.pop_back();
        }
        m_nMaxVisible = count;
        m_bNeedLocate = true;
    }

    gui::CButton* GetButton(int index) const
    {
        if (index < 0 || index >= static_cast<int>(m_vecButton.size())) {
            RWS_ASSERT(false, "Fail");
            return nullptr;
        }
        return m_vecButton[static_cast<std::size_t>(index)]->pButton;
    }

    void LocateItem()
    {
        int y = 0, width = 0;
        for (SButtonItem* button : m_vecButton) {
            button->pButton->SetPosition(0, y);
            y += button->pButton->GetHeight() + m_nGap;
            width = std::max(width, button->pButton->GetWidth());
        }
        m_pDialog->SetPosition(CRectangle(m_nX, m_nY, m_nX + width, m_nY + y - m_nGap));
        m_bNeedLocate = false;
    }

    void UpdateItem()
    {
        std::size_t entry = m_nTop < 0 ? m_vecItem.size() : static_cast<std::size_t>(m_nTop);
        for (SButtonItem* button : m_vecButton) {
            if (entry < m_vecItem.size()) {
                button->pItem = m_vecItem[entry++];
                button->pButton->SetText(button->pItem->strText.c_str());
                button->pButton->Show(true);
                button->pButton->Enable(true);
            } else {
                button->pItem = nullptr;
                button->pButton->Show(false);
                button->pButton->Enable(false);
            }
        }
        m_bNeedUpdate = false;
    }

    // Layout and labels change at the next paint of the list, once, when asked for.
    void OnPaint()
    {
        if (m_bNeedLocate)
            LocateItem();
        if (m_bNeedUpdate)
            UpdateItem();
    }

    void OnButtonItemClicked(gui::CComponent* component)
    {
        if (const int at = PoolIndex(component); at >= 0)
            (m_pOwner->*m_fnClickItem)(m_nTop + at);
    }

    void OnButtonToggled(gui::CComponent* component, bool down)
    {
        if (!down)
            return;
        if (!m_bMultiToggle)
            for (SButtonItem* button : m_vecButton)
                if (button->pButton != component)
                    button->pButton->SetDown(false);
        if (const int at = PoolIndex(component); at >= 0)
            (m_pOwner->*m_fnClickItem)(m_nTop + at);
    }

    // The owner scrolls by writing the top index; buttons past the last entry are hidden.
    void SetTop(int top)
    {
        m_nTop = top;
        m_bNeedUpdate = true;
    }
    int GetTop() const { return m_nTop; }
    int GetItemCount() const { return static_cast<int>(m_vecItem.size()); }
    const Item& GetItem(int index) const { return m_vecItem[static_cast<std::size_t>(index)]->itemValue; }
    const SButtonItem* GetButtonItem(int index) const { return m_vecButton[static_cast<std::size_t>(index)]; }
    int GetMaxVisible() const { return m_nMaxVisible; }
    gui::CDialog* GetContainer() const { return m_pDialog; }
    bool IsNeedUpdate() const { return m_bNeedUpdate; }

private:
    int PoolIndex(gui::CComponent* component) const
    {
        for (std::size_t i = 0; i < m_vecButton.size(); ++i)
            if (m_vecButton[i]->pButton == component)
                return static_cast<int>(i);
        return -1;
    }
    void ClearEntries()
    {
        for (SItem* item : m_vecItem)
            delete item;
        m_vecItem.clear();
        for (SButtonItem* button : m_vecButton)
            button->pItem = nullptr;
    }

    Owner* m_pOwner = nullptr;
    gui::CButton* (Owner::*m_fnCreateItem)() = nullptr;
    void (Owner::*m_fnDestroyItem)(gui::CButton*) = nullptr;
    void (Owner::*m_fnClickItem)(int) = nullptr;
    std::vector<SItem*> m_vecItem;
    std::vector<SButtonItem*> m_vecButton;
    int m_nX = 0, m_nY = 0;
    int m_nGap = 0;
    int m_nMaxVisible = 0;
    int m_nTop = 0;
    gui::CDialog* m_pDialog = nullptr;
    gui::CSlot m_slotPaint;
    bool m_bNeedUpdate = false;
    bool m_bNeedLocate = false;
    bool m_bMultiToggle = false;
};
