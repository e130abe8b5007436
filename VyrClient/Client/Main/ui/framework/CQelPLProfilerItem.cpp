// Profiler rows: the name column and four "%.4f" figures.
#include "VyrClient/Client/Main/ui/framework/CQelPLProfilerItem.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurface.h"

#include <cstdio>
#include <cstring>

namespace cqelplprofileritem_detail {
struct SColumn {
    int left, right;
    unsigned int style;
};
// The index here is the box index that SetProfileData writes to: the name, fParent, fMsPerFrame,
// fMsPerCall, fCallsPerFrame. Change the order in both places together.
constexpr SColumn kColumns[CQelPLProfilerItem::kColumns] = {
    {0, 270, 0x44}, {270, 345, 0x48}, {365, 440, 0x48}, {435, 510, 0x48}, {560, 635, 0x48}};

void SetFigure(gui::CStaticBox* box, float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    box->SetText(text);
}
} // namespace cqelplprofileritem_detail

void SQelProfileNode::SetName(const char* name)
{
    // A null name is stored as an empty one, which SetProfileData takes to mean that the name box
    // keeps its text.
    std::snprintf(chName, sizeof chName, "%s", name ? name : "");
}

void CQelPLProfilerItem::Create(gui::CComponent* pPanel, CRectangle& rect)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_pRow = new gui::CDialog(rect, pPanel, surfaces, false);
    for (int i = 0; i < kColumns; ++i) {
        const auto& c = cqelplprofileritem_detail::kColumns[i];
        m_apBox[i] = new gui::CStaticBox(CRectangle(c.left, 0, c.right, 20), m_pRow, surfaces, c.style, 0);
        m_apBox[i]->CreateFontStd(const_cast<char*>("detail"), 90, 0);
    }
    m_pRow->Enable(false);
}

void CQelPLProfilerItem::Destroy()
{
    // The destructor deletes none of these widgets, so the owner has to call this. The boxes go
    // while their parent row still exists, and nulling the pointers makes a second call harmless.
    for (gui::CStaticBox*& box : m_apBox) {
        delete box;
        box = nullptr;
    }
    delete m_pRow;
    m_pRow = nullptr;
}

void CQelPLProfilerItem::SetProfileData(SQelProfileNode& node, int allFigures)
{
    if (!m_pRow)
        return;
    if (node.chName[0] != '\0')
        m_apBox[0]->SetText(node.chName);
    cqelplprofileritem_detail::SetFigure(m_apBox[1], node.fParent);
    // With allFigures zero only the name and the first figure change; the last three boxes keep
    // the text they had.
    if (!allFigures)
        return;
    cqelplprofileritem_detail::SetFigure(m_apBox[2], node.fMsPerFrame);
    cqelplprofileritem_detail::SetFigure(m_apBox[3], node.fMsPerCall);
    cqelplprofileritem_detail::SetFigure(m_apBox[4], node.fCallsPerFrame);
}

void CQelPLProfilerItem::FocusItem(int focus)
{
    if (!m_pRow)
        return;
    // Dropping the earlier surfaces first keeps repeated focus calls from stacking highlights, and
    // is all that losing the focus needs.
    m_pRow->GetSurface()->clear();
    if (!focus)
        return;
    gui::CSurface highlight;
    highlight.m_BaseShot.rtRect = CRectangle(0, 0, 620, 20);
    highlight.m_BaseShot.uRed = 0;
    highlight.m_BaseShot.uGreen = 0;
    highlight.m_BaseShot.uBlue = 255;
    highlight.m_BaseShot.uAlpha = 128;
    highlight.m_DrawShot = highlight.m_BaseShot;
    m_pRow->AddSurface(highlight);
}
