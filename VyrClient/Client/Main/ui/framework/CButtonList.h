// A scrolling list of items shown through a fixed pool of buttons stacked in a
// container. The owner makes and deletes the buttons, so it decides their look;
// it keeps the scroll bar and writes the first visible index. Binding items to
// buttons waits for the container's next paint, so any number of changes costs
// one pass, and a click reports the item's absolute index.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"

// Entries and buttons are separate: entries may be many, buttons are a fixed few, and m_nTop says
// which entry the first button shows. Owner supplies three member functions, and Item is copied
// into each entry.
template <class Owner, class Item>
class CButtonList
{
public:
    struct SItem {
        std::wstring strText;
        Item itemValue;
    };
    // One pooled button with its connections. The item pointer is borrowed from m_vecItem and is
    // null while the button shows nothing.
    struct SButtonItem {
        gui::CButton* pButton = nullptr;
        gui::CSlot slotClicked;
        gui::CSlot slotToggled;
        SItem* pItem = nullptr;
    };

    CButtonList() = default;
    // The owner takes the pool's buttons back through Destroy first.
    virtual ~CButtonList() { m_slotPaint = gui::CSlot(); }
    CButtonList(const CButtonList&) = delete;
    CButtonList& operator=(const CButtonList&) = delete;

    // The container is made first because SetMaxVisible puts the new buttons into it. Placing and
    // binding are done at once here, so the list is right before its first paint.
    bool Create(gui::CComponent* parent, Owner* owner, gui::CButton* (Owner::*create)(),
                void (Owner::*destroy)(gui::CButton*), void (Owner::*clicked)(int), int x, int y, int gap,
                int maxVisible, int multiSelect)
    {
        m_pOwner = owner;
        m_fnCreateItem = create;
        m_fnDestroyItem = destroy;
        m_fnClickItem = clicked;
        m_nX = x;
        m_nY = y;
        m_nGap = gap;
        m_bMultiToggle = multiSelect != 0;
        CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
        m_pDialog = new gui::CDialog(parent, guis ? guis->GetSurfaceManager() : nullptr);
        m_slotPaint = m_pDialog->SigPaint().Connect(this, &CButtonList::OnPaint);
        SetMaxVisible(maxVisible);
        LocateItem();
        UpdateItem();
        return true;
    }

    // The buttons go back to the owner before the container that is their parent is deleted. A
    // second call finds empty vectors and a null container and does nothing.
    void Destroy()
    {
        for (auto& button : m_vecButton)
            (m_pOwner->*m_fnDestroyItem)(button->pButton);
        m_vecButton.clear();
        m_vecItem.clear();
        m_slotPaint = gui::CSlot();
        delete m_pDialog;
        m_pDialog = nullptr;
    }

    // Grows or shrinks the pool at its end, so the buttons that stay keep their index. The new
    // places are worked out at the next paint.
    void SetMaxVisible(int count)
    {
        while (static_cast<int>(m_vecButton.size()) < count) {
            auto button = std::make_unique<SButtonItem>();
            button->pButton = (m_pOwner->*m_fnCreateItem)();
            button->slotClicked = button->pButton->SigClicked().Connect(this, &CButtonList::OnButtonItemClicked);
            button->slotToggled = button->pButton->SigToggled().Connect(this, &CButtonList::OnButtonToggled);
            button->pButton->SetParent(m_pDialog, 1);
            m_vecButton.push_back(std::move(button));
        }
        while (static_cast<int>(m_vecButton.size()) > count) {
            (m_pOwner->*m_fnDestroyItem)(m_vecButton.back()->pButton);
            m_vecButton.pop_back();
        }
        m_nMaxVisible = count;
        m_bNeedLocate = true;
    }

    void AddItem(const std::wstring& text, const Item& data)
    {
        // Each entry is allocated on its own, so a button's item pointer stays valid when the
        // vector grows.
        m_vecItem.push_back(std::make_unique<SItem>(SItem{text, data}));
        m_bNeedUpdate = true;
    }

    // Empties the list and scrolls back to the start. The item pointers are cleared first, because
    // the entries they lead to are freed right after.
    void ClearItem()
    {
        for (auto& button : m_vecButton) {
            // Buttons are reused for other entries, so a pressed state left here would show up on
            // a new one.
            if (button->pButton->IsToggleButton())
                button->pButton->SetDown(false);
            button->pItem = nullptr;
        }
        m_vecItem.clear();
        m_nTop = 0;
        m_bNeedUpdate = true;
    }

    // A negative index quietly gives null, while one past the pool is also reported by an assert.
    gui::CButton* GetButton(int index) const
    {
        if (index < 0)
            return nullptr;
        if (index >= static_cast<int>(m_vecButton.size())) {
            RWS_ASSERT(false, "Fail");
            return nullptr;
        }
        return m_vecButton[static_cast<std::size_t>(index)]->pButton;
    }

    // Stacks the buttons downwards and fits the container around them, as wide as the widest
    // button.
    void LocateItem()
    {
        int y = 0, width = 0;
        for (auto& button : m_vecButton) {
            button->pButton->SetPosition(0, y);
            width = std::max(width, button->pButton->GetWidth());
            y += button->pButton->GetHeight() + m_nGap;
        }
        // The gap after the last button is taken off again: four buttons 20 high with a gap of 2
        // bring y to 88, and the container is 86 high.
        if (m_pDialog)
            m_pDialog->SetPosition(CRectangle(m_nX, m_nY, m_nX + width, m_nY + y - m_nGap));
        m_bNeedLocate = false;
    }

    // The index is not clamped: buttons past the last entry are hidden.
    // Departure [button-list-top-before-first]: a first visible index below
    // zero shows nothing rather than reading before the first entry.
    void UpdateItem()
    {
        // With five entries, four buttons and a first index of 2, entries 2, 3 and 4 are shown and
        // the fourth button is hidden. A negative index starts at the end, so every button is
        // hidden.
        std::size_t entry = m_nTop < 0 ? m_vecItem.size() : static_cast<std::size_t>(m_nTop);
        for (auto& button : m_vecButton) {
            if (entry < m_vecItem.size()) {
                button->pItem = m_vecItem[entry++].get();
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

    // Places before binding, and each step runs only if something was marked since the last paint.
    void OnPaint()
    {
        if (m_bNeedLocate)
            LocateItem();
        if (m_bNeedUpdate)
            UpdateItem();
    }

    void OnButtonItemClicked(gui::CComponent* component)
    {
        // Turns the button's place in the pool into the entry's index: first index 3 and pool
        // place 1 report 4. A component outside the pool is ignored.
        if (const int at = PoolIndex(component); at >= 0)
            (m_pOwner->*m_fnClickItem)(m_nTop + at);
    }

    void OnButtonToggled(gui::CComponent* component, bool down)
    {
        // Only a press is reported; releasing a toggle button tells the owner nothing.
        if (!down)
            return;
        const int at = PoolIndex(component);
        if (at < 0)
            return;
        // Without multiple selection the other pressed buttons are released before the owner hears
        // of the click, so it sees a single pressed button.
        if (!m_bMultiToggle)
            for (auto& button : m_vecButton)
                if (button->pButton != component && button->pButton->IsDown())
                    button->pButton->SetDown(false);
        (m_pOwner->*m_fnClickItem)(m_nTop + at);
    }

    int GetItemCount() const { return static_cast<int>(m_vecItem.size()); }
    // Takes the absolute index that clicks report and gives null outside the entries.
    const SItem* GetItem(int index) const
    {
        return index >= 0 && index < GetItemCount() ? m_vecItem[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // Takes a pool index, not an entry index, and gives null outside the pool.
    const SButtonItem* GetButtonItem(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_vecButton.size())
                   ? m_vecButton[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }
    int GetMaxVisible() const { return m_nMaxVisible; }
    gui::CDialog* GetDialog() const { return m_pDialog; }

private:
    // A linear search is enough for a pool this small; -1 means the component is not one of its
    // buttons.
    int PoolIndex(const gui::CComponent* component) const
    {
        for (std::size_t i = 0; i < m_vecButton.size(); ++i)
            if (m_vecButton[i]->pButton == component)
                return static_cast<int>(i);
        return -1;
    }

    Owner* m_pOwner = nullptr;
    gui::CButton* (Owner::*m_fnCreateItem)() = nullptr;
    void (Owner::*m_fnDestroyItem)(gui::CButton*) = nullptr;
    void (Owner::*m_fnClickItem)(int) = nullptr;
    std::vector<std::unique_ptr<SItem>> m_vecItem;
    std::vector<std::unique_ptr<SButtonItem>> m_vecButton;
    int m_nX = 0, m_nY = 0;
    int m_nGap = 0;
    int m_nMaxVisible = 0;

public:
    // The owner scrolls by writing the first visible index and asking for an update.
    int m_nTop = 0;

private:
    gui::CDialog* m_pDialog = nullptr;
    gui::CSlot m_slotPaint;

public:
    // Public because the owner sets it after writing m_nTop; without it the buttons keep their old
    // entries.
    bool m_bNeedUpdate = false;

private:
    // Kept apart from the update mark, so scrolling rebinds the buttons without placing them
    // again.
    bool m_bNeedLocate = false;
    bool m_bMultiToggle = false;
};
