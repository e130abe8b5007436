// One dice dialog of the dice manager, shown and hidden by its switch.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

class CDiceGui : public CQelPLGui
{
public:
    explicit CDiceGui(const char* name) : CQelPLGui(name) {}
    virtual void Switch(bool open) { Show(open); }
};
