// A quest item in the avatar's quest inventory.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

#include <memory>

// Declares a quest item that solely owns its icon, so the pointer from GetIcon must not be deleted
// or kept past Destroy. The icon can stay forward declared because constructor and destructor live
// in the source file.
class CQelSobQuestItemIcon;

class CQelSobQuestItem : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobQuestItem)
public:
    CQelSobQuestItem();
    ~CQelSobQuestItem() override;

    int Create() override;
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    CQelSobIcon* GetIcon() const override;

    std::uint8_t GetQuestItemSlotIdx() const { return m_bySlot; }

private:
    // Holds 255 until a creation message supplies the position.
    std::uint8_t m_bySlot = 255;
    void CreateEventHandler(RWS::CMsg& msg);
    std::unique_ptr<CQelSobQuestItemIcon> m_pIcon;
};
