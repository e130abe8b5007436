// A side view's vertical three-part back from its own surface page: it
// follows the view's root, stretched over it whenever the root moves or is
// resized, and drawn when the root paints.
#pragma once
#include <string>

#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "gui/core/CSlot.h"

namespace gui {
class CComponent;
}

class CSideViewBack
{
public:
    void Create(gui::CComponent* pRoot, const std::string& page, int width, int height);
    void Destroy();

private:
    void OnMove(int iOldX, int iOldY);
    void OnResize(int iOldW, int iOldH);
    void OnPaint();

    CWindowby3 m_Back;
    gui::CComponent* m_pRoot = nullptr;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotResize;
    gui::CSlot m_slotPaint;
};
