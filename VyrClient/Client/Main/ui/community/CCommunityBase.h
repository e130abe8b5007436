// One page of the community window: built inside the window's dialog, it gets
// the window's input, painting and messages.
#pragma once

class CKey;
class CQelPLGui;
namespace gui {
class CComponent;
}
namespace RWS {
class CMsg;
}

class CCommunityBase
{
public:
    virtual ~CCommunityBase() = default;
    virtual bool Create(CQelPLGui* owner) = 0;
    virtual void Destroy() = 0;
    virtual void SwitchDialog(bool open) = 0;
    virtual void Clear() = 0;
    virtual void ActiveTab(bool active) = 0;
    virtual void HandleEvents(RWS::CMsg& msg) = 0;
    virtual void OnMouseDown(const CKey& key) = 0;
    virtual void OnMouseUp(const CKey& key) = 0;
    virtual void OnMove(int oldX, int oldY) = 0;
    virtual void OnMouseMove(int flags, int x, int y) = 0;
    virtual void OnMouseLeave(gui::CComponent* component) = 0;
    virtual void OnPaint() = 0;
};
