// The icon of an item: its picture follows what the item is (unidentified,
// restricted), its cooling is shared with the item's cool-time group, and
// its use is the gate in front of every item use.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobItem;

class CQelSobItemIcon : public CQelSobIcon
{
    QEL_DECLARE_FREELIST(CQelSobItemIcon)
public:
    CQelSobItemIcon();

    void HandleEvents(RWS::CMsg& msg) override;
    void Destroy() override {}
    void Update(float elapsed) override;
    int IsDragAndDropPossible() override { return 1; }
    int IsUsePossible() override;
    int Use(std::uint32_t targetSerial, std::uint32_t param1 = 0xFFFFFFFF, std::uint32_t param2 = 0xFFFFFFFF,
            int flag = 0) override;
    using CQelSobIcon::SetIconState;
    void SetIconState(std::uint8_t state, float coolingTime = 0.0f) override;
    int IsStackable() override;

private:
    CQelSobItem* Item() const;
    bool IsTimeLimitedItem() const;
    void CreateEventHandler(RWS::CMsg& msg);
    void UpdateEventHandler(RWS::CMsg& msg);
    void RestrictionEventHandler(RWS::CMsg& msg);
};
