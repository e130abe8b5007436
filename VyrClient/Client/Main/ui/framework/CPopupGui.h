// The base of the two floating popups: built once, then filled and placed by
// each open request the popup manager hands on.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

namespace RWS {
class CMsg;
}

class CPopupGui : public CQelPLGui
{
public:
    explicit CPopupGui(const char* name) : CQelPLGui(name) {}
    virtual bool Create() = 0;
    virtual void ShowEvent(RWS::CMsg& msg) = 0;
};
