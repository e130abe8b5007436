// The cash shop's caption beside its side icon: the shop's title on a
// three-part back, shown while the pointer rests on the icon.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CStaticBox;
}

class CQMXSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    static constexpr int kHeight = 60;

    explicit CQMXSideViewGui(const char* name);
    ~CQMXSideViewGui() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg&) override {}

    void OnPressESC() override {}
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;

    gui::CStaticBox* GetTitle() const { return m_pTitle; }

private:
    void OnPaint();
    void OnMove(int iOldX, int iOldY);
    void OnResize(int iOldW, int iOldH);

    CWindowby3 m_BackFrame;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CSlot m_slotPaint;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotResize;
};
