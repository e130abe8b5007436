// What the tutorial's watchers share.
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheckBase.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

// Looks the serial up in the object manager and compares the class id, so an unknown serial or a
// missing manager gives false.
bool CVyrConditionCheckBase::IsMonster(unsigned int serial)
{
    constexpr unsigned int kMonsterClass = 4;
    CQelSobManager* objects = CQelSobManager::GetInstance();
    // 0xFFFFFFFF means no object and is never looked up.
    CQelSob* sob = objects && serial != 0xFFFFFFFF ? objects->GetSobObject(serial) : nullptr;
    return sob && sob->GetClassID() == kMonsterClass;
}
