// One row of the profiler dialog: a row dialog with the node's name and its
// four figures; and the figures of one profile node.
#pragma once
#include "gui/core/CRectangle.h"

namespace gui {
class CComponent;
class CDialog;
class CStaticBox;
} // namespace gui

struct SQelProfileNode {
    static constexpr int kNameSize = 128;
    int iIndex = 0;
    char chName[kNameSize] = {};
    float fParent = 0.0f;
    float fMsPerFrame = 0.0f;
    float fMsPerCall = 0.0f;
    float fCallsPerFrame = 0.0f;

    // At most 127 characters and the terminator.
    void SetName(const char* name);
};

class CQelPLProfilerItem
{
public:
    CQelPLProfilerItem() = default;
    virtual ~CQelPLProfilerItem() = default;
    CQelPLProfilerItem(const CQelPLProfilerItem&) = delete;
    CQelPLProfilerItem& operator=(const CQelPLProfilerItem&) = delete;

    void Create(gui::CComponent* pPanel, CRectangle& rect);
    void Destroy();
    void SetProfileData(SQelProfileNode& node, int allFigures);
    void FocusItem(int focus);

    gui::CDialog* GetRow() const { return m_pRow; }
    gui::CStaticBox* GetBox(int column) const { return m_apBox[column]; }
    static constexpr int kColumns = 5;

private:
    gui::CDialog* m_pRow = nullptr;
    gui::CStaticBox* m_apBox[kColumns] = {};
};
