// Combo box: one option block configures the combo and its three parts; a
// press on the static box or the drop button toggles the list, a choice
// shows its text and closes it, a press elsewhere closes it.
#include "gui/widgets/CComboBox.h"

#include <cstdlib>

#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox_Generic.h"
#include "gui/core/CComponentOptions.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
namespace {
// Builds a drop-down from a static box, a button and a list, and keeps the three in step.
// LayOutCombo computes their places, both for the sized constructor and for option blocks.
// CComboBox forwards calls to the parts, while CComboBox_Generic listens to their signals: a press
// or a choice leads to ToggleList, which shows or hides the list and grows or shrinks the combo
// around it. The list's visibility is the record of being open. The parts must exist before the
// CComboBox_Generic, whose constructor connects to them.
struct ComboLayout {
    CRectangle staticBox;
    CRectangle button;
    CRectangle list;
};

// Places are relative to the combo's corner. For 120 by 20 with margins of 2, a 16 by 16 button
// and a list height of 100, the static box is 2, 2, 100, 18, the button 102, 2, 118, 18 and the
// list 0, 20, 120, 120.
ComboLayout LayOutCombo(int width, int height, int marginX, int marginY, int buttonWidth, int buttonHeight,
                        int listHeight)
{
    ComboLayout layout;
    // The margin counts twice: once right of the button and once between the button and the box.
    layout.staticBox = CRectangle(marginX, marginY, width - buttonWidth - 2 * marginX, height - marginY);
    const int buttonLeft = width - buttonWidth - marginX;
    const int buttonTop = (height - buttonHeight) / 2;
    layout.button = CRectangle(buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight);
    layout.list = CRectangle(0, height, width, height + listHeight);
    return layout;
}

void PlaceComboSurface(CSurface& surface, const CRectangle& screen)
{
    // Starts from the base rectangle, so the result does not depend on where the surface was drawn
    // before.
    const CRectangle own = surface.m_BaseShot.rtRect;
    surface.m_DrawShot.rtRect =
        CRectangle(screen.left + own.left, screen.top + own.top, screen.left + own.right, screen.top + own.bottom);
}

// Only adds, so the caller has to remove the four old keys first.
void ReplacePlace(CComponentOptions& options, const CRectangle& rect)
{
    options.AddOption("x", rect.left);
    options.AddOption("y", rect.top);
    options.AddOption("width", rect.GetWidth());
    options.AddOption("height", rect.GetHeight());
}

// Copies the first value alone and leaves the old key in place. Without the old key nothing
// happens.
void RenameOption(CComponentOptions& options, const char* from, const char* to)
{
    if (options.Exists(from))
        options.AddOption(to, options.GetValue(from, 0));
}
} // namespace

CComboBox_Generic::CComboBox_Generic(CComboBox* owner) : m_pOwner(owner)
{
    // The list starts closed, which is what ToggleList will read as its state.
    owner->m_pListBox->Show(false);
    int i = 0;
    if (CGUIManager* manager = CComponent::GetGuiManager())
        m_slots[i] = manager->SigCaptureMouseDown().Connect(this, &CComboBox_Generic::OnAbsoluteClick);
    // Counts on even without a manager, so the first slot then stays empty and the others keep
    // their places.
    ++i;
    m_slots[i++] = owner->m_pStaticBox->SigMouseDown().Connect(this, &CComboBox_Generic::OnClick);
    m_slots[i++] = owner->m_pButton->SigMouseDown().Connect(this, &CComboBox_Generic::OnClick);
    m_slots[i++] = owner->m_pListBox->SigSelected().Connect(this, &CComboBox_Generic::OnItemSelect);
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CComboBox_Generic::OnSetOption);
    m_slots[i++] = owner->SigPaint().Connect(this, &CComboBox_Generic::OnPaint);
    m_slots[i++] = owner->SigMove().Connect(this, &CComboBox_Generic::OnMove);
    m_slots[i++] = owner->SigResize().Connect(this, &CComboBox_Generic::OnResize);
}

// Grows the combo by the list's height on opening and takes the same off on closing: 20 high with
// a list of 100 becomes 120, then 20 again. The list's height must therefore not change while it
// is open.
void CComboBox_Generic::ToggleList()
{
    CListBox* list = m_pOwner->m_pListBox;
    CRectangle rect = m_pOwner->GetPosition();
    int open = 0;
    if (list->IsVisible()) {
        list->Show(false);
        rect.bottom -= list->GetHeight();
    } else {
        list->Show(true);
        rect.bottom += list->GetHeight();
        open = 1;
    }
    // Listeners are told before the popup state and the new rectangle are set, so they still find
    // the old size.
    m_SigListToggled.Call(open, m_pOwner);
    m_pOwner->Popup(open != 0);
    m_pOwner->SetPosition(rect);
}

void CComboBox_Generic::OnAbsoluteClick(const CKey& key)
{
    // Requires an open list, so from here ToggleList can only close it.
    if (m_pOwner->IsVisible() && m_pOwner->m_pListBox->IsVisible() &&
        m_pOwner->PosInRect(int(key.m_fX), int(key.m_fY)) != 0)
        ToggleList();
}

void CComboBox_Generic::OnClick(const CKey&)
{
    ToggleList();
}

void CComboBox_Generic::OnItemSelect(int index)
{
    // Text first, then closing, then the signal: a listener finds the chosen text in place and the
    // list already hidden.
    m_pOwner->SetText(m_pOwner->GetItemText(index).c_str());
    ToggleList();
    m_SigSelected.Call(index);
}

void CComboBox_Generic::OnSetOption(const CComponentOptions& options)
{
    CSurfaceManager* surfaces = m_pOwner->GetSurfaceManager();
    // Surfaces are looked up by page and name, so both the page and a manager are needed.
    if (!options.Exists("surface_file") || !surfaces)
        return;
    const std::string& page = options.GetValue("surface_file", 0);
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (int i = 0; i < options.GetCount("surface"); ++i) {
        CSurface surface = surfaces->GetSurface(page, options.GetValue("surface", i));
        PlaceComboSurface(surface, screen);
        // Appended, so surfaces from an earlier block stay.
        m_listSurface.push_back(surface);
    }
}

void CComboBox_Generic::OnPaint()
{
    CRectangle clip = m_pOwner->GetClippingRect();
    CRectangle* clipping = m_pOwner->IsClipped() ? &clip : nullptr;
    for (CSurface& s : m_listSurface)
        g_GuiRenderer.RenderQueue(&s.m_DrawShot, s.m_pTexture, m_pOwner->GetRenderTop(), s.m_fZRotation, clipping);
}

void CComboBox_Generic::OnMove(int, int)
{
    // The draw rectangles are in screen coordinates and have to be worked out again after a move.
    const CRectangle screen = m_pOwner->GetScreenRect();
    for (CSurface& s : m_listSurface)
        PlaceComboSurface(s, screen);
}

CComboBox::CComboBox(CComponent* parent, CSurfaceManager* surfaceMgr) : CComponent(parent, surfaceMgr)
{
    m_pStaticBox = new CStaticBox(this, surfaceMgr, 0, 0);
    m_pButton = new CButton(this, surfaceMgr, false);
    m_pListBox = new CListBox(this, surfaceMgr);
    // Comes after the three parts because its constructor hides the list and connects to all of
    // them.
    m_pImpl = std::make_unique<CComboBox_Generic>(this);
    m_slotSetOptions = SigSetOptions().Connect(this, &CComboBox::OnSetOptions);
}

CComboBox::CComboBox(const CRectangle& rect, CComponent* parent, CSurfaceManager* surfaceMgr, int marginX, int marginY,
                     int buttonWidth, int buttonHeight, int listHeight, int dynamicShow)
    : CComponent(rect, parent, surfaceMgr)
{
    const ComboLayout layout =
        LayOutCombo(rect.GetWidth(), rect.GetHeight(), marginX, marginY, buttonWidth, buttonHeight, listHeight);
    m_pStaticBox = new CStaticBox(layout.staticBox, this, surfaceMgr, 0, 0);
    m_pButton = new CButton(layout.button, "", this, surfaceMgr, false);
    m_pListBox = new CListBox(layout.list, this, surfaceMgr, dynamicShow, marginX, marginY, 16, 1);
    m_pImpl = std::make_unique<CComboBox_Generic>(this);
    m_slotSetOptions = SigSetOptions().Connect(this, &CComboBox::OnSetOptions);
}

CComboBox::~CComboBox()
{
    // May already be null if an option block dropped the static box; delete accepts that.
    delete m_pStaticBox;
    m_pStaticBox = nullptr;
    delete m_pListBox;
    m_pListBox = nullptr;
    delete m_pButton;
    m_pButton = nullptr;
    m_pImpl.reset();
}

int CComboBox::AddItem(const wchar_t* text, unsigned int data)
{
    return m_pListBox->AddItem(text, data);
}

void CComboBox::RemoveItem(int index)
{
    m_pListBox->RemoveItem(index);
}

void CComboBox::ClearAllItems()
{
    m_pListBox->ClearAllItems();
    // The shown text may belong to an item that is now gone, so it is cleared as well.
    if (m_pStaticBox)
        m_pStaticBox->Clear();
}

// Keeps the shown text in step with the list. Deselecting clears the text whatever the index.
void CComboBox::SelectItem(int index, bool select)
{
    m_pListBox->SelectItem(index, select);
    if (!m_pStaticBox)
        return;
    if (select)
        m_pStaticBox->SetText(GetItemText(index).c_str());
    else
        m_pStaticBox->Clear();
}

int CComboBox::GetSelectedItemIndex() const
{
    return m_pListBox->GetSelectedItemIndex();
}

std::wstring CComboBox::GetSelectedItemText() const
{
    return m_pListBox->GetSelectedItemText();
}

unsigned int CComboBox::GetSelectedItemData() const
{
    const CListBox_Item* item = m_pListBox->GetSelectedItem();
    // No selection gives 0, the same as an item whose data is 0; GetSelectedItemIndex is the way
    // to ask about the selection itself.
    return item ? item->uData : 0;
}

std::wstring CComboBox::GetItemText(int index) const
{
    return m_pListBox->GetItemText(index);
}

unsigned int CComboBox::GetItemData(int index) const
{
    const CListBox_Item* item = m_pListBox->GetItem(index);
    return item ? item->uData : 0;
}

void CComboBox::SetText(const wchar_t* text)
{
    // The static box is tested here and in its other setters because disable_staticbox deletes it;
    // the list and the button stay until the destructor.
    if (m_pStaticBox)
        m_pStaticBox->SetText(text);
}

void CComboBox::SetTextColor(unsigned int color)
{
    if (m_pStaticBox)
        m_pStaticBox->SetTextColor(color, 0);
}

void CComboBox::SetTextStyle(unsigned int style)
{
    if (m_pStaticBox)
        m_pStaticBox->SetTextStyle(style, 0);
}

void CComboBox::SetTextFont(char* name, int height, int attribute)
{
    if (m_pStaticBox)
        m_pStaticBox->CreateFontStd(name, height, attribute);
}

void CComboBox::SetListFont(char* name, int height, int attribute)
{
    m_pListBox->CreateFontStd(name, height, attribute);
}

void CComboBox::SetListTextStyle(unsigned int style)
{
    m_pListBox->SetTextStyle(style);
}

void CComboBox::SetItemHeight(int height)
{
    m_pListBox->SetItemHeight(height);
}

void CComboBox::AddStaticBoxSurface(CSurface surface)
{
    if (m_pStaticBox)
        m_pStaticBox->AddSurface(surface);
}

void CComboBox::AddLIstBoxSurface(CSurface surface)
{
    m_pListBox->AddSurface(surface);
}

void CComboBox::AddListBoxMaskSurface(const CSurface& surface)
{
    m_pListBox->AddMaskSurface(surface);
}

void CComboBox::AddSurfaceButtonUp(CSurface surface)
{
    m_pButton->AddSurfaceUp(surface);
}

void CComboBox::AddSurfaceButtonDown(CSurface surface)
{
    m_pButton->AddSurfaceDown(surface);
}

void CComboBox::AddSurfaceButtonFocus(CSurface surface)
{
    m_pButton->AddSurfaceFocus(surface);
}

void CComboBox::AddSurfaceButtonDisabled(CSurface surface)
{
    m_pButton->AddSurfaceDisabled(surface);
}

void CComboBox::ToggleList()
{
    m_pImpl->ToggleList();
}

// Sent for a choice made in the list, after the combo has closed.
CSignal_v1<int>& CComboBox::SigSelected()
{
    return m_pImpl->m_SigSelected;
}

CSignal_v2<int, CComponent*>& CComboBox::SigListToggled()
{
    return m_pImpl->m_SigListToggled;
}

// Splits one block among the parts. A single working copy goes to the static box, the list and the
// button in turn, and before each turn the keys meant for another part are taken out.
void CComboBox::OnSetOptions(const CComponentOptions& options)
{
    auto number = [&](const char* key, int absent) {
        // A missing key gives the default, while text that is not a number gives 0.
        return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : absent;
    };
    const int marginX = number("margin_x", 0);
    const int marginY = number("margin_y", 0);
    const int listHeight = number("list_height", 100);
    const int buttonWidth = number("combo_button_width", 16);
    const int buttonHeight = number("combo_button_height", 16);
    const int textMarginX = number("text_margin_x", 0);
    const bool noStaticBox = options.Exists("disable_staticbox") && options.GetValueAsBool("disable_staticbox", 0);
    const CRectangle client = GetClientRect();
    const ComboLayout layout =
        LayOutCombo(client.GetWidth(), client.GetHeight(), marginX, marginY, buttonWidth, buttonHeight, listHeight);

    CComponentOptions part = options;
    // The combo's own surface is drawn by CComboBox_Generic, and the margins are already worked
    // into the layout, so neither may reach the static box.
    for (const char* name : {"x", "y", "width", "height", "surface", "margin_x", "margin_y"})
        part.RemoveOption(name);
    ReplacePlace(part, layout.staticBox);
    RenameOption(part, "static_surface", "surface");
    // Lasting: a later block without this key does not bring the box back.
    if (noStaticBox) {
        m_bDisableStaticBox = true;
        if (m_pStaticBox) {
            m_pStaticBox->Show(false);
            m_pStaticBox->Enable(false);
            delete m_pStaticBox;
            // Null is what SetText and the other text methods test for.
            m_pStaticBox = nullptr;
        }
    } else if (m_pStaticBox) {
        m_pStaticBox->SigSetOptions().Call(part);
    }

    // Clears what the static box was given, so its surface and text style do not carry over to the
    // list.
    for (const char* name : {"x", "y", "width", "height", "surface", "text_style"})
        part.RemoveOption(name);
    ReplacePlace(part, layout.list);
    // The list takes the margins itself, unlike the static box, because its rectangle spans the
    // combo's full width.
    part.AddOption("margin_x", marginX);
    part.AddOption("margin_y", marginY);
    part.AddOption("text_margin_x", textMarginX);
    RenameOption(part, "scrollbar_margin_x", "scrollbar_margin_x");
    // Keys with a list or scroll prefix become the plain names for this part alone.
    RenameOption(part, "list_text_style", "text_style");
    RenameOption(part, "list_surface", "surface");
    RenameOption(part, "scroll_button_width", "button_width");
    RenameOption(part, "scroll_button_height", "button_height");
    m_pListBox->SigSetOptions().Call(part);

    // The combo's text belongs to the static box; without this the button would show it too. Its
    // own caption comes from button_text.
    for (const char* name : {"x", "y", "width", "height", "surface", "text"})
        part.RemoveOption(name);
    ReplacePlace(part, layout.button);
    RenameOption(part, "button_text", "text");
    // Keys such as surface_up and surface_down pass through unchanged from the combo's block, and
    // the button takes its looks from them.
    m_pButton->SigSetOptions().Call(part);
}
} // namespace gui
