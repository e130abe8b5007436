// One icon of the side icon column: its shown flag and its order number (the
// smallest stands rightmost). Clicking it opens its feature's side view.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

namespace gui {
class CButton;
}

class CSideIconBase : public CQelPLGui
{
public:
    explicit CSideIconBase(const char* name);
    ~CSideIconBase() override;

    void Show(bool bShow) override;
    virtual void OnSideIconReceive(void*) {}
    // The view this icon opened has closed.
    virtual void OnSideViewClosed() = 0;

    void SetNumber(const unsigned int& number);
    // Loads the icon's pages and takes its root "dlgMain"; its button "btnIcon",
    // or null when a page or component is missing.
    gui::CButton* LoadIcon(const char* resourceFile, const char* surfaceFile, const char* layoutFile);
    unsigned int GetNumber() const { return m_uiNumber; }
    bool IsShownFlag() const { return m_bShow; }

private:
    bool m_bShow = true;
    unsigned int m_uiNumber = 50;
};
