// The attribute factory: the one place that knows every attribute class.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttrFactory.h"

#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobProjectileAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobVehicleAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobWorldItemAttr.h"

// Turns an object class id into a newly allocated attribute object, and deletes such an object
// through its base pointer. The ids are those of the object classes, for example 25 for
// CQelSobVehicle, so a new class with attributes needs its case here. The caller owns the result,
// and must run Create itself: CQelSobAvatarAttr, for one, sets its class id only there.
CQelSobAttr* CQelSobAttrFactory::CreateSobAttrFactory(std::uint32_t classId)
{
    switch (classId) {
    case 1: return new CQelSobAvatarAttr;
    case 2: return new CQelSobPlayerAttr;
    case 3: return new CQelSobNpcAttr;
    case 4: return new CQelSobMonsterAttr;
    case 5: return new CQelSobPetAttr;
    case 6: return new CQelSobWorldItemAttr;
    case 7: return new CQelSobItemAttr;
    case 8: return new CQelSobQuestItemAttr;
    case 9: return new CQelSobProjectileAttr;
    case 11: return new CQelSobBuffAttr;
    case 12: return new CQelSobSkillAttr;
    case 13: return new CQelSobQZBSkillAttr;
    case 14: return new CQelSobActionSkillAttr;
    case 23: return new CQelSobTriggerObjectAttr;
    case 25: return new CQelSobVehicleAttr;
    case 26: return new CQelSobDynamicObjectAttr;
    // Ids without a case, such as 10 or 24, yield null, so the caller must be ready for an object
    // without attributes.
    default: return nullptr;
    }
}

void CQelSobAttrFactory::DeleteSobAttrFactory(CQelSobAttr* attr)
{
    // The virtual destructor of CQelSobAttr makes this destroy the real class; a null pointer is
    // accepted and does nothing.
    delete attr;
}
