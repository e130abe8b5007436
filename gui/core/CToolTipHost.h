// What a component asks of the interface's one tooltip, which the tooltip
// widget implements: the framework sits below the widgets.
#pragma once

namespace gui {
class CComponent;

class CToolTipHost
{
public:
    virtual ~CToolTipHost() = default;
    virtual void ShowToolTip(const wchar_t* text, CComponent* owner, unsigned int unused) = 0;
    virtual void HideToolTip(CComponent* component) = 0;
    virtual void CheckOwnerCompHide() = 0;
    virtual bool IsOwnerComponent(CComponent* component) const = 0;
};

} // namespace gui
