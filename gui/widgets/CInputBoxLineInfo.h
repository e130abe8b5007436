// The wrapped layout of a multi-line input box: line pieces of text, of the
// composition and of stored line breaks, with the hit test, the selection
// rectangles and the drawing that walk them.
#pragma once

#include <list>
#include <vector>

#include "gui/core/CRectangle.h"

namespace gui {
class CGuiFont;
class CTexture;
class CUniBuffer;

struct _SLineItem {
    int bLineBreak = 0;
    int bComp = 0;
    int nStart = 0;
    int nLength = 0;
    int nLine = 0;
    CRectangle rect;
};

struct _SCaretMoveInfo {
    int nIndex = 0;
    int nLine = 0;
    int nX = 0;
    int nY = 0;
};

class CInputBoxLineInfo
{
public:
    static constexpr int kGrowBy = 50;

    struct SCaretPlace {
        int nLine = 0;
        int nX = 0;
        int nY = 0;
    };

    CInputBoxLineInfo();

    void AddItem(int start, int length, CRectangle rect, int line, int comp, int lineBreak);
    // Lays the text out again from the visual line holding position `unchangedBefore`
    // on: the lines wholly before it depend only on characters that did not change.
    SCaretPlace SetString(CUniBuffer* text, CUniBuffer* comp, int caret, int gap, int lineHeight,
                          int unchangedBefore = 0);
    _SCaretMoveInfo FindStringIndex(CUniBuffer* text, _SCaretMoveInfo info, int mouse) const;
    void SelectArea(CUniBuffer* text, int from, int to, std::list<CRectangle>& out) const;
    void TextOut(CRectangle view, CUniBuffer* text, CUniBuffer* comp, CGuiFont* font, CTexture* texture,
                 unsigned int color) const;

    int m_nMaxCount = kGrowBy;
    int m_nCount = 0;
    std::vector<_SLineItem> m_pItems;
    CRectangle m_rtArea;
    int m_nTextBottom = 0;
    // Pieces the last pass kept from the pass before it, and pieces it made.
    int m_nKeptLastPass = 0;
    int m_nAddedLastPass = 0;

private:
    int Resume(const CUniBuffer* text, int unchangedBefore, int caret, int& s, int& y, int& line);
};
} // namespace gui
