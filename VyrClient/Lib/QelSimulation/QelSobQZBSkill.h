// A combo (QZB) skill of the avatar.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

#include <memory>

// Declares a skill object that solely owns its icon and lends it out as a plain pointer, null once
// destroyed. The forward declaration suffices because constructor and destructor are defined in
// the source file.
class CQelSobQZBSkillIcon;

class CQelSobQZBSkill : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobQZBSkill)
public:
    CQelSobQZBSkill();
    ~CQelSobQZBSkill() override;

    int Create() override;
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    CQelSobIcon* GetIcon() const override;

    std::uint8_t GetSlotIdx() const { return m_bySlot; }

private:
    // Stays 255 until a creation message brings the real slot.
    std::uint8_t m_bySlot = 255;
    void CreateEventHandler(RWS::CMsg& msg);
    std::unique_ptr<CQelSobQZBSkillIcon> m_pIcon;
};
