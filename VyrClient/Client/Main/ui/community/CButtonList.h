// A scrolling list of items shown through a fixed pool of buttons stacked in a
// container. The owner makes and deletes the buttons, keeps the scroll bar and
// writes the first visible index; binding items to buttons waits for the
// container's next paint, so any number of changes costs one pass.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CSignal.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"

namespace gui {
class CSurfaceManager;
} // namespace gui

template <class Owner, class Item>
class CButtonList
{
public:
    using CreateItem = gui::CButton* (Owner::*)();
    using DestroyItem = void (Owner::*)(gui::CButton*);
    using ClickItem = void (Owner::*)(int);

    struct SItem {
        std::wstring wstrLabel;
        Item TValue;
    };
    struct SButtonItem {
        gui::CButton* pButton = nullptr;
        gui::CSlot slotClicked;
        gui::CSlot slotToggled;
        SItem* pItem = nullptr;
    };

    CButtonList() = default;
    virtual ~CButtonList() = default;
    CButtonList(const CButtonList&) = delete;
    CButtonList& operator=(const CButtonList&) = delete;

    bool Create(gui::CComponent* parent, Owner* owner, CreateItem create, DestroyItem destroy, ClickItem clicked,
                int x, int y, int gap, int maxVisible, bool multiSelect, gui::CSurfaceManager* surfaces)
    {
        m_pOwner = owner;
        m_fnCreate = create;
        m_fnDestroy = destroy;
        m_fnClicked = clicked;
        m_nX = x;
        m_nY = y;
        m_nGap = gap;
        m_bMultiSelect = multiSelect;
        m_pDialog = new gui::CDialog(CRectangle(x, y, x, y), parent, surfaces, false);
        m_slotPaint = m_pDialog->SigPaint().Connect(this, &CButtonList::OnPaint);
        SetMaxVisible(maxVisible);
        LocateItem();
        UpdateItem();
        return true;
    }

    void Destroy()
    {
        for (auto& button : m_vecButtons)
            (m_pOwner->*m_fnDestroy)(button->pButton);
        m_vecButtons.clear();
        m_vecItems.clear();
        m_slotPaint = gui::CSlot();
        delete m_pDialog;
        m_pDialog = nullptr;
    }

    void SetMaxVisible(int count)
    {
        while (static_cast<int>(m_vecButtons.size()) < count) {
            auto entry = std::make_unique<SButtonItem>();
            entry->pButton = (m_pOwner->*m_fnCreate)();
            entry->slotClicked = entry->pButton->SigClicked().Connect(this, &CButtonList::OnButtonItemClicked);
            entry->slotToggled = entry->pButton->SigToggled().Connect(this, &CButtonList::OnButtonToggled);
            entry->pButton->SetParent(m_pDialog, 1);
            m_vecButtons.push_back(std::move(entry));
        }
        while (static_cast<int>(m_vecButtons.size()) > count) {
            (m_pOwner->*m_fnDestroy)(m_vecButtons.back()->pButton);
            m_vecButtons.pop_back();
        }
        m_nMaxVisible = count;
        m_bLocate = true;
    }

    void AddItem(const std::wstring& label, const Item& value)
    {
        m_vecItems.push_back(std::make_unique<SItem>(SItem{label, value}));
        m_bUpdate = true;
    }

    void ClearItem()
    {
        for (auto& button : m_vecButtons)
            if (button->pButton->IsToggleButton())
                button->pButton->SetDown(false);
        m_vecItems.clear();
        m_nStartIndex = 0;
        m_bUpdate = true;
    }

    gui::CButton* GetButton(int index) const
    {
        if (index < 0)
            return nullptr;
        const bool inPool = index < static_cast<int>(m_vecButtons.size());
        RWS_ASSERT(inPool, "Fail");
        return inPool ? m_vecButtons[static_cast<std::size_t>(index)]->pButton : nullptr;
    }
    int GetItemCount() const { return static_cast<int>(m_vecItems.size()); }
    const SItem* GetItem(int index) const
    {
        return index >= 0 && index < GetItemCount() ? m_vecItems[static_cast<std::size_t>(index)].get() : nullptr;
    }
    int GetMaxVisible() const { return m_nMaxVisible; }
    gui::CDialog* GetDialog() const { return m_pDialog; }

    void LocateItem()
    {
        int y = 0, width = 0;
        for (auto& button : m_vecButtons) {
            const CRectangle r = button->pButton->GetPosition();
            button->pButton->SetPosition(0, y);
            width = std::max(width, r.GetWidth());
            y += r.GetHeight() + m_nGap;
        }
        if (m_pDialog)
            m_pDialog->SetPosition(CRectangle(m_nX, m_nY, m_nX + width, m_nY + y - m_nGap));
        m_bLocate = false;
    }

    void UpdateItem()
    {
        int i = m_nStartIndex;
        for (auto& button : m_vecButtons) {
            if (i >= 0 && i < GetItemCount()) {
                button->pItem = m_vecItems[static_cast<std::size_t>(i)].get();
                button->pButton->SetText(button->pItem->wstrLabel.c_str());
                button->pButton->Show(true);
                button->pButton->Enable(true);
                ++i;
            } else {
                button->pItem = nullptr;
                button->pButton->Show(false);
                button->pButton->Enable(false);
            }
        }
        m_bUpdate = false;
    }

    void OnPaint()
    {
        if (m_bLocate)
            LocateItem();
        if (m_bUpdate)
            UpdateItem();
    }

    void OnButtonItemClicked(gui::CComponent* component)
    {
        const int index = PoolIndex(component);
        if (index >= 0)
            (m_pOwner->*m_fnClicked)(m_nStartIndex + index);
    }

    void OnButtonToggled(gui::CComponent* component, bool down)
    {
        if (!down)
            return;
        const int index = PoolIndex(component);
        if (index < 0)
            return;
        if (!m_bMultiSelect)
            for (auto& button : m_vecButtons)
                if (button->pButton != component && button->pButton->IsDown())
                    button->pButton->SetDown(false);
        (m_pOwner->*m_fnClicked)(m_nStartIndex + index);
    }

    int m_nStartIndex = 0;
    bool m_bUpdate = false;

private:
    int PoolIndex(const gui::CComponent* component) const
    {
        for (std::size_t j = 0; j < m_vecButtons.size(); ++j)
            if (m_vecButtons[j]->pButton == component)
                return static_cast<int>(j);
        return -1;
    }

    Owner* m_pOwner = nullptr;
    CreateItem m_fnCreate = nullptr;
    DestroyItem m_fnDestroy = nullptr;
    ClickItem m_fnClicked = nullptr;
    std::vector<std::unique_ptr<SItem>> m_vecItems;
    std::vector<std::unique_ptr<SButtonItem>> m_vecButtons;
    int m_nX = 0, m_nY = 0, m_nGap = 0, m_nMaxVisible = 0;
    gui::CDialog* m_pDialog = nullptr;
    gui::CSlot m_slotPaint;
    bool m_bLocate = false;
    bool m_bMultiSelect = false;
};
