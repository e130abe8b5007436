// The creation screen's race panel "RaceExplain": the chosen race's name and description.
#pragma once

#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/ui/lobby/CCharExplainGui.h"

class CRaceExplainGui : public CCharExplainGui
{
public:
    explicit CRaceExplainGui(const char* name);

protected:
    std::uint8_t ValueOf(const SVyrEventCharMake& make) const override;
    std::wstring NameOf(std::uint8_t value) const override;
    const char* DescriptionKeyOf(std::uint8_t value) const override;
    const char* UnknownText() const override { return "CRaceExplainGui::HandleEvents Not defined: "; }
};
