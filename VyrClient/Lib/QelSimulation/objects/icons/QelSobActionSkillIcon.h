// The icon of an action skill (a social gesture or a command): ready from
// the start, three seconds of cooling, and a use that raises the action.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

struct sACTION_TBLDAT;

class CQelSobActionSkillIcon : public CQelSobIcon
{
    QEL_DECLARE_FREELIST(CQelSobActionSkillIcon)
public:
    static constexpr float kCoolingTime = 3.0f;

    CQelSobActionSkillIcon();

    void HandleEvents(RWS::CMsg& msg) override;
    int IsDragAndDropPossible() override { return 1; }
    int IsUsePossible() override;
    int Use(std::uint32_t targetSerial, std::uint32_t param1 = 0xFFFFFFFF, std::uint32_t param2 = 0xFFFFFFFF,
            int flag = 0) override;

private:
    const sACTION_TBLDAT* Record() const;
};
