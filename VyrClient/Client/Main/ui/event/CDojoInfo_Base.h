// One tab page of the dojo information window: the window drives its pages
// only through these operations, each doing nothing unless a page overrides it.
#pragma once

class CKey;
class CQelPLGui;
namespace gui {
class CComponent;
}
namespace RWS {
class CMsg;
}

class CDojoInfo_Base
{
public:
    virtual ~CDojoInfo_Base() = default;
    virtual bool Create(CQelPLGui* parent) = 0;
    virtual void Update(float) {}
    virtual void Destroy() {}
    virtual void Clear() {}
    virtual void ActiveTab(bool) {}
    virtual void OnMouseDown(const CKey&) {}
    virtual void OnMouseUp(const CKey&) {}
    virtual void OnMove(int, int) {}
    virtual void OnMouseMove(int, int, int) {}
    virtual void OnMouseLeave(gui::CComponent*) {}
    virtual void OnPaint() {}
    // Told when the window opens (the NPC's dojo table index) or closes (0xFFFFFFFF).
    virtual void SwitchDialog(bool, unsigned int) {}
    virtual void HandleEvents(RWS::CMsg&) {}

protected:
    CQelPLGui* m_pParent = nullptr;
};
