// The hypertext box's own options, presses and wheel.
#include "gui/richtext/CHyperTextBox_Generic.h"

#include <algorithm>
#include <cstdlib>

#include "gui/richtext/CHyperTextBox.h"
#include "gui/core/CNode.h"
#include "gui/core/CResourceManager.h"
#include "gui/widgets/CScrollBar.h"

namespace gui {
namespace {
// Keeps the hypertext box's state and answers the signals of the box and its scroll bar. A press
// is matched against the items shifted by the scroll value, and the hit node goes out through the
// item signal; the wheel changes that same scroll value.
int HyperGenericReadInt(const CComponentOptions& options, const char* key)
{
    return options.Exists(key) ? std::atoi(options.GetValue(key, 0).c_str()) : 0;
}
} // namespace

CHyperTextBox_Generic::CHyperTextBox_Generic(CHyperTextBox* owner, unsigned int style)
    : m_pOwner(owner), m_uStyle(style)
{
    CScrollBar* bar = owner->GetVerticalScrollBar();
    // The seven connections fill m_slots exactly, so another one needs a larger array.
    int i = 0;
    m_slots[i++] = owner->SigSetOptions().Connect(this, &CHyperTextBox_Generic::OnSetOptions);
    m_slots[i++] = bar->SigValueChanged().Connect(this, &CHyperTextBox_Generic::OnScrollValueChange);
    m_slots[i++] = bar->SigSliderMoved().Connect(this, &CHyperTextBox_Generic::OnScrollMove);
    m_slots[i++] = owner->SigMove().Connect(this, &CHyperTextBox_Generic::OnMove);
    m_slots[i++] = owner->SigResize().Connect(this, &CHyperTextBox_Generic::OnResize);
    m_slots[i++] = owner->SigMouseDown().Connect(this, &CHyperTextBox_Generic::OnMouseDown);
    m_slots[i++] = owner->SigMouseWheel().Connect(this, &CHyperTextBox_Generic::OnMouseWheel);
}

CHyperTextBox_Generic::~CHyperTextBox_Generic()
{
    *m_pAlive = false;
}

void CHyperTextBox_Generic::OnSetOptions(const CComponentOptions& options)
{
    // A missing option reads as 0 and overwrites the earlier value.
    m_nRow = HyperGenericReadInt(options, "row");
    m_nColumn = HyperGenericReadInt(options, "column");
    m_nInterval = HyperGenericReadInt(options, "interval");
    // The option can only add the bit; a false value leaves the style unchanged.
    if (options.Exists("vertical_scroll") && options.GetValueAsBool("vertical_scroll", 0))
        m_uStyle |= 4;
}

void CHyperTextBox_Generic::OnMouseDown(const CKey& key)
{
    if (key.m_nID != 0)
        return;
    const int v = m_pOwner->GetVerticalScrollBar()->GetValue();
    const int px = int(key.m_fX);
    const int py = int(key.m_fY);
    for (const CHyperTextBox_Item& item : m_Items) {
        // Items lie in page coordinates: with a scroll value of 200, an item at y 250 and 20 high
        // is hit from 50 to 70.
        if (!CRectangle(item.x, item.y - v, item.x + item.width, item.y + item.height - v).PtInRect(px, py))
            continue;
        CNode* node = item.pNode;
        // The handler may destroy this object. The local copy keeps the flag readable afterwards,
        // and no member may be touched until it has been checked.
        const std::shared_ptr<bool> alive = m_pAlive;
        m_SigItem.Call(node);
        if (!*alive)
            return;
        if (node && node->GetType() == CNode::TYPE_LINK && CResourceManager::GetHyperText(node->GetString()))
            m_Items.clear();
        // Only the first item hit counts, and the loop could not go on anyway once m_Items has
        // been cleared.
        return;
    }
}

void CHyperTextBox_Generic::OnMouseWheel(int, short delta, CPos&)
{
    CScrollBar* bar = m_pOwner->GetVerticalScrollBar();
    const int max = bar->GetMaxValue();
    if (!bar->IsVisible() || max == 0)
        return;
    const int v = bar->GetValue();
    if (delta >= 1) {
        // A delta of 120 scrolls by 4, so a value of 2 stops at 0; the other branch stops at max
        // in the same way.
        if (v >= 1)
            bar->SetValue(std::max(0, v - delta / 30), 1);
    } else if (v < max) {
        bar->SetValue(std::min(max, v + (-delta) / 30), 1);
    }
}
} // namespace gui
