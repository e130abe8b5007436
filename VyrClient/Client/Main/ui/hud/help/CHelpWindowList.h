// The help window's topic tree: categories at the top level, their topics
// below them, in the order the table lists them.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"

struct sHELP_TBLDAT;

class CHelpWindowList : public CGuiLineTree
{
public:
    CHelpWindowList() = default;
    ~CHelpWindowList() override;

    bool Create(CRectangle& rect, gui::CComponent* pParent, int nLineHeight, int nLineMargin, int nChildXMargin,
                int nScrollBarWidth) override;
    // Never makes a node that is already there; null when the category is missing and not made.
    CGuiLineTreeNode* AddNode(const sHELP_TBLDAT* pRecord, int bCreateCategory, int bCreateContent);
    using CGuiLineTree::AddNode;
};
