// The creation screen's class panel "ClassExplain": the chosen class's name and description.
#pragma once

#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/ui/lobby/CCharExplainGui.h"

class CClassExplainGui : public CCharExplainGui
{
public:
    explicit CClassExplainGui(const char* name);

protected:
    std::uint8_t ValueOf(const SVyrEventCharMake& make) const override;
    std::wstring NameOf(std::uint8_t value) const override;
    const char* DescriptionKeyOf(std::uint8_t value) const override;
    const char* UnknownText() const override { return "CClassExplainGui::HandleEvents Not defined: "; }
};
