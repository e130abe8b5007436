// The combo box: the parts' layout from one option block, opening and closing
// by press, choice and press elsewhere, the order of its signals, and the
// calls that stay safe without items or without a static box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CStaticBox.h"

namespace {
// Logs both signals of a combo in one list. Each entry also captures the state at the moment of
// the signal, so the tests can tell what had already happened when it was raised.
struct ComboLog {
    void Attach(gui::CComboBox& combo)
    {
        m_combo = &combo;
        slots.push_back(combo.SigSelected().Connect(this, &ComboLog::Selected));
        slots.push_back(combo.SigListToggled().Connect(this, &ComboLog::Toggled));
    }
    void Selected(int index)
    {
        // The text is read inside the handler, which proves that the static box was updated before
        // the signal. A combo without a static box logs the index alone.
        const gui::CStaticBox* box = m_combo->GetStaticBox();
        log.push_back("selected " + std::to_string(index) + (box ? " showing " + Narrow(box->GetText()) : ""));
    }
    void Toggled(int open, gui::CComponent* who)
    {
        // The addition appears only if the signal names another sender, so a plain "opened" or
        // "closed" also confirms the sender.
        log.push_back(std::string(open ? "opened" : "closed") + (who == m_combo ? "" : " by someone else"));
    }
    // Cuts each wide character down to one char, which keeps the code only up to 0xFF: ñ becomes
    // \xf1.
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
    std::vector<std::string> log;
    std::vector<gui::CSlot> slots;
    gui::CComboBox* m_combo = nullptr;
};

// Counts presses on a component beside the combo, to show that a press was delivered once and not
// swallowed.
struct PressLog {
    void OnPress(const CKey&) { ++presses; }
    int presses = 0;
};

class GuiComboBox : public ::testing::Test
{
protected:
    gui::CComboBox* MakeCombo(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        auto* combo = new gui::CComboBox(&m_manager, nullptr);
        gui::CComponentOptions options;
        for (const auto& [name, value] : entries)
            options.AddOption(name, value);
        combo->SigSetOptions().Call(options);
        // Attached after the options are applied, so the log starts with what the test itself
        // does.
        m_log.Attach(*combo);
        return combo;
    }
    // Covers 100, 100 to 200, 120 when closed. The default list height of 100 shared by four
    // visible rows makes each row 25 high, which the click tests count on.
    gui::CComboBox* StandardCombo()
    {
        gui::CComboBox* combo =
            MakeCombo({{"x", "100"}, {"y", "100"}, {"width", "100"}, {"height", "20"}, {"visiblecount", "4"}});
        // The data are 10, 11, 12 and 13, taken from the count before each addition. Being ten
        // above the index, they cannot be mistaken for it.
        for (const wchar_t* text : {L"Norte", L"Sur", L"Montaña", L"Río"})
            combo->AddItem(text, unsigned(10 + combo->GetListBox()->GetItemCount()));
        return combo;
    }
    // For calls straight on a part's own signal, with the place relative to that part.
    static CKey Press(int button, float x, float y) { return CKey{button, 0, 1, x, y}; }

    gui::CGUIManager m_manager{CRectangle(0, 0, 1024, 768)};
    // Declared after the manager and so destroyed before it: the slots are gone by the time the
    // manager goes.
    ComboLog m_log;
};

TEST_F(GuiComboBox, PartsAreLaidOutFromTheOptions)
{
    const struct {
        const char* why;
        std::vector<std::pair<const char*, const char*>> options;
        // Places inside the combo. By default the 16 wide button ends at the right edge (100 - 16
        // = 84) and is centred in height, (20 - 16) / 2 = 2. With margins of 3 and 2 the button
        // ends at 117, the static box stops another 3 before it at 98, and the list ignores the
        // margins and takes the full width. A button taller than the combo stays at top 0 and
        // sticks out below.
        CRectangle staticBox, button, list;
    } cases[] = {
        {"defaults",
         {{"width", "100"}, {"height", "20"}},
         CRectangle(0, 0, 84, 20),
         CRectangle(84, 2, 100, 18),
         CRectangle(0, 20, 100, 120)},
        {"margins and sizes",
         {{"width", "120"},
          {"height", "24"},
          {"margin_x", "3"},
          {"margin_y", "2"},
          {"combo_button_width", "16"},
          {"combo_button_height", "16"},
          {"list_height", "60"}},
         CRectangle(3, 2, 98, 22),
         CRectangle(101, 4, 117, 20),
         CRectangle(0, 24, 120, 84)},
        {"button taller than the combo",
         {{"width", "100"}, {"height", "15"}},
         CRectangle(0, 0, 84, 15),
         CRectangle(84, 0, 100, 16),
         CRectangle(0, 15, 100, 115)},
    };
    for (const auto& c : cases) {
        auto* combo = new gui::CComboBox(&m_manager, nullptr);
        gui::CComponentOptions options;
        for (const auto& [name, value] : c.options)
            options.AddOption(name, value);
        combo->SigSetOptions().Call(options);
        EXPECT_EQ(combo->GetStaticBox()->GetPosition(), c.staticBox) << c.why;
        EXPECT_EQ(combo->GetButton()->GetPosition(), c.button) << c.why;
        EXPECT_EQ(combo->GetListBox()->GetPosition(), c.list) << c.why;
        delete combo;
    }
}

TEST_F(GuiComboBox, CodeConstructorLaysOutTheSameWay)
{
    // The same numbers as the "margins and sizes" case. The combo's own place of 10, 10 must not
    // show in the parts.
    gui::CComboBox combo(CRectangle(10, 10, 130, 34), &m_manager, nullptr, 3, 2, 16, 16, 60, 0);
    EXPECT_EQ(combo.GetStaticBox()->GetPosition(), CRectangle(3, 2, 98, 22));
    EXPECT_EQ(combo.GetButton()->GetPosition(), CRectangle(101, 4, 117, 20));
    EXPECT_EQ(combo.GetListBox()->GetPosition(), CRectangle(0, 24, 120, 84));
    EXPECT_FALSE(combo.GetListBox()->IsVisible());
}

TEST_F(GuiComboBox, TogglingGrowsThePopupAndRestoresItsRectangle)
{
    gui::CComboBox* combo = StandardCombo();
    const CRectangle closed = combo->GetPosition();
    combo->ToggleList();
    // The rectangle grows by the list's height, 120 + 100 = 220, so that the open list lies within
    // the combo's bounds.
    EXPECT_EQ(combo->GetPosition(), CRectangle(100, 100, 200, 220));
    EXPECT_TRUE(combo->IsPopup());
    EXPECT_TRUE(combo->GetListBox()->IsVisible());
    combo->ToggleList();
    EXPECT_EQ(combo->GetPosition(), closed);
    EXPECT_FALSE(combo->IsPopup());
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(GuiComboBox, ChoosingAnItemShowsItThenClosesThenSelects)
{
    gui::CComboBox* combo = StandardCombo();
    // The drop button covers 184..200 by 102..118 on the screen, so this press opens the list.
    m_manager.OnMouseDown(0, 190, 110, 0, false);
    m_manager.OnMouseUp(0, 190, 110, 0);
    ASSERT_TRUE(combo->GetListBox()->IsVisible());
    // The list starts at 120; two rows of 25 and 5 more pixels give 175, inside the third row,
    // index 2.
    m_manager.OnMouseDown(0, 150, 120 + 25 * 2 + 5, 0, false);
    m_manager.OnMouseUp(0, 150, 175, 0);
    // The literal is split after \xf1 because the next letter, a, is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"opened", "closed",
                                                   "selected 2 showing Monta\xf1"
                                                   "a"}));
    EXPECT_EQ(combo->GetSelectedItemIndex(), 2);
    EXPECT_EQ(combo->GetSelectedItemText(), L"Montaña");
    EXPECT_EQ(combo->GetSelectedItemData(), 12u);
    EXPECT_FALSE(combo->IsPopup());
}

TEST_F(GuiComboBox, PressElsewhereClosesAndStillReachesItsTarget)
{
    gui::CComboBox* combo = StandardCombo();
    // Lies clear of the combo even when that is open.
    auto* other = new gui::CComponent(CRectangle(500, 500, 600, 600), &m_manager, nullptr);
    PressLog presses;
    gui::CSlot slot = other->SigMouseDown().Connect(&presses, &PressLog::OnPress);
    combo->ToggleList();
    m_manager.OnMouseDown(0, 550, 550, 0, false);
    m_manager.OnMouseUp(0, 550, 550, 0);
    EXPECT_FALSE(combo->GetListBox()->IsVisible());
    // The press that closes the list is passed on exactly once to the component under it.
    EXPECT_EQ(presses.presses, 1);
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(GuiComboBox, AnyButtonOnTheStaticBoxOrDropButtonToggles)
{
    gui::CComboBox* combo = StandardCombo();
    // Called on the parts' signals with buttons 1 and 2: the combo toggles on any press there,
    // while the drop button itself does not go down.
    combo->GetButton()->SigMouseDown().Call(Press(1, 5, 5));
    EXPECT_TRUE(combo->GetListBox()->IsVisible());
    EXPECT_FALSE(combo->GetButton()->IsDown()) << "the drop button reacts to the left button only";
    combo->GetStaticBox()->SigMouseDown().Call(Press(2, 5, 5));
    EXPECT_FALSE(combo->GetListBox()->IsVisible());
}

TEST_F(GuiComboBox, SelectItemInCodeRaisesNothing)
{
    gui::CComboBox* combo = StandardCombo();
    combo->SelectItem(1, true);
    EXPECT_EQ(combo->GetStaticBox()->GetText(), L"Sur");
    EXPECT_EQ(combo->GetSelectedItemIndex(), 1);
    // Passing false takes the selection away again: the text empties and the index returns to -1.
    combo->SelectItem(1, false);
    EXPECT_EQ(combo->GetStaticBox()->GetText(), L"");
    EXPECT_EQ(combo->GetSelectedItemIndex(), -1);
    // A choice made from code does not echo back as a signal, so a handler may set the selection
    // without calling itself.
    EXPECT_TRUE(m_log.log.empty());
    EXPECT_FALSE(combo->GetListBox()->IsVisible());
}

TEST_F(GuiComboBox, EmptyCombosAnswerWithoutAnItem)
{
    gui::CComboBox* combo = StandardCombo();
    // With four items held, 3 is the index of the last one, so the answer alone does not tell that
    // nothing was added; the count does.
    EXPECT_EQ(combo->AddItem(L"", 99), 3) << "an empty text adds nothing";
    EXPECT_EQ(combo->GetListBox()->GetItemCount(), 4);
    // An item is chosen first, so that clearing has a selection and a shown text to drop.
    combo->SelectItem(0, true);
    combo->ClearAllItems();
    EXPECT_EQ(combo->GetStaticBox()->GetText(), L"");
    EXPECT_EQ(combo->GetSelectedItemIndex(), -1);
    EXPECT_EQ(combo->GetSelectedItemText(), L"");
    EXPECT_EQ(combo->GetSelectedItemData(), 0u);
    // An index into an empty list, below zero or past the end yields 0 or an empty text.
    EXPECT_EQ(combo->GetItemData(0), 0u);
    EXPECT_EQ(combo->GetItemData(-1), 0u);
    EXPECT_EQ(combo->GetItemText(7), L"");
}

TEST_F(GuiComboBox, WithoutItsStaticBoxTheListStillWorks)
{
    gui::CComboBox* combo = MakeCombo({{"width", "100"}, {"height", "20"}, {"disable_staticbox", "true"}});
    combo->AddItem(L"uno", 1);
    EXPECT_EQ(combo->GetStaticBox(), nullptr);
    // There is no box to take the text, so this call has to pass without effect.
    combo->SetText(L"ignored");
    combo->SelectItem(0, true);
    combo->ToggleList();
    // The place is the list's own, near its top, and hits the first row.
    combo->GetListBox()->SigMouseDown().Call(Press(0, 10, 10));
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"opened", "closed", "selected 0"}));
}

TEST_F(GuiComboBox, OneOptionBlockReachesEachPartUnderItsOwnNames)
{
    // The parts share one block, and prefixed names keep them apart: "text" goes to the static box
    // and "button_text" to the drop button's caption.
    gui::CComboBox* combo = MakeCombo({{"width", "100"},
                                       {"height", "20"},
                                       {"text", "Elige"},
                                       {"button_text", "v"},
                                       {"list_text_style", "4"},
                                       {"visiblecount", "0"}});
    EXPECT_EQ(combo->GetStaticBox()->GetText(), L"Elige");
    EXPECT_EQ(combo->GetButton()->GetTextComponent()->GetText(), L"v");
    EXPECT_EQ(combo->GetListBox()->GetVisibleCount(), 1) << "a visible count of 0 is raised to 1";
}
} // namespace
