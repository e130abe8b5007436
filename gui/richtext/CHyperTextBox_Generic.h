// The hypertext box's state: background surfaces, its options, the item signal
// and the clickable items.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "gui/richtext/CHyperTextBox_Item.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSurface.h"

namespace gui {
class CComponentOptions;
class CHyperTextBox;
class CNode;

class CHyperTextBox_Generic
{
public:
    CHyperTextBox_Generic(CHyperTextBox* owner, unsigned int style);
    ~CHyperTextBox_Generic();
    CHyperTextBox_Generic(const CHyperTextBox_Generic&) = delete;
    CHyperTextBox_Generic& operator=(const CHyperTextBox_Generic&) = delete;

    void OnSetOptions(const CComponentOptions& options);
    void OnScrollValueChange(int) {}
    void OnScrollMove(int) {}
    void OnMove(int, int) {}
    void OnResize(int, int) {}
    void OnMouseDown(const CKey& key);
    void OnMouseWheel(int flags, short delta, CPos& position);
    void TextOut() {}

    CSignal_v1<CNode*>& SigItem() { return m_SigItem; }

    CHyperTextBox* m_pOwner;
    std::list<CSurface> m_Surfaces;
    unsigned int m_uStyle;
    int m_nRow = 0;
    int m_nColumn = 0;
    int m_nInterval = 0;
    std::vector<CHyperTextBox_Item> m_Items;

private:
    CSignal_v1<CNode*> m_SigItem;
    // Cleared when the box goes, so a press whose handler deletes the dialog stops there.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
    CSlot m_slots[7];
};
} // namespace gui
