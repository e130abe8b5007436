// The icon of a combo (QZB) skill: it cools at its owner's cooling factor
// and checks target, energy and RP before it raises the combo's use.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

struct sQZB_SET_TBLDAT;

class CQelSobQZBSkillIcon : public CQelSobIcon
{
    QEL_DECLARE_FREELIST(CQelSobQZBSkillIcon)
public:
    CQelSobQZBSkillIcon();

    // The create message: its cooling resumes where the server says it stands.
    void HandleEvents(RWS::CMsg& msg) override;
    int IsDragAndDropPossible() override { return 1; }
    // A transformed avatar is refused by the first skill's transform bits;
    // nothing reports a transform yet, so the answer is yes.
    int IsUsePossible() override;
    int Use(std::uint32_t targetSerial, std::uint32_t param1 = 0xFFFFFFFF, std::uint32_t param2 = 0xFFFFFFFF,
            int flag = 0) override;
    using CQelSobIcon::SetIconState;
    void SetIconState(std::uint8_t state, float coolingTime = 0.0f) override;

private:
    const sQZB_SET_TBLDAT* Record() const;
};
