// CQelPLEntityFactory: the one table from entity type to class.
#include "presentation/QelPLEntityFactory.h"

#include <algorithm>
#include <iterator>

#include "core/RwsDebugStream.h"
#include "presentation/world/environment/QelPLSky.h"
#include "presentation/world/environment/QelPLSkySphere.h"
#include "presentation/world/environment/QelPLSkyDjinn.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/core/QelPLDummyWorld.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/world/environment/QelPLWater.h"
#include "presentation/world/environment/QelPLShoreLine.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "presentation/world/environment/QelPLLight.h"
#include "presentation/world/environment/QelPLFog.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/world/environment/QelPLSoundBGM.h"
#include "presentation/effects/entities/QelPLBloom.h"
#include "presentation/world/environment/QelPLSun.h"
#include "presentation/world/environment/QelPLPlanet.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"
#include "presentation/world/environment/QelPLWorldLight_Box.h"
#include "presentation/world/weather/QelPLWeather.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/core/QelPLGameProperty.h"
#include "presentation/effects/entities/QelPLDecalVolume.h"
#include "presentation/world/object/QelPLDojo.h"

namespace {

// Turns an entity type into a new object through a constant table, and later deletes it by the
// type the object carries. CreateEntity finds the row, then runs its plain maker or hands its
// subtype maker the int that pUserData points to. It stamps the requested type on the result, and
// DeleteEntity reads that stamp to choose between deleting the object and leaving it alone. Create
// is not called here, so the caller gets an entity that is constructed, and for world and fog also
// initialised, but not yet created from its parameter.
template <class T>
CQelPLEntity* make()
{
    return new T;
}

// Sky subtypes count from 0, while the other subtype makers count from 1, so 0 gives a CQelPLSky
// here and null there. An unknown number, such as 3, is reported and gives null.
CQelPLEntity* makeSky(int subtype)
{
    switch (subtype) {
    case 0: return make<CQelPLSky>();
    case 1: return make<CQelPLSkySphere>();
    case 2: return make<CQelPLSkyDjinn>();
    default: RWS_WARNING(false, "Sky type: " << subtype << "dont exist"); return nullptr;
    }
}

CQelPLEntity* makeOccluder(int subtype)
{
    return subtype == 1 ? make<CQelPLOccluder_Quad>() : nullptr;
}

// Subtype 2 makes a CQelPLPlanet, yet CreateEntity stamps it PLENTITY_SUN. PLENTITY_PLANET has no
// row of its own, so asking for that type gives null.
CQelPLEntity* makeSun(int subtype)
{
    return subtype == 1 ? make<CQelPLSun>() : subtype == 2 ? make<CQelPLPlanet>() : nullptr;
}

CQelPLEntity* makeWorldLight(int subtype)
{
    return subtype == 1 ? make<CQelPLWorldLight_Sphere>() : subtype == 2 ? make<CQelPLWorldLight_Box>() : nullptr;
}

CQelPLEntity* makeWorld()
{
    auto* world = new CQelPLWorldEntity;
    // A class whose operator new is noexcept, like that of CQelPLItem, can yield null without
    // running its constructor, so Init is called only on a real object.
    if (world)
        world->Init();
    return world;
}

CQelPLEntity* makeFog()
{
    auto* fog = new CQelPLFog;
    fog->Initialize();
    return fog;
}

// In each row just one of the two makers is set. CreateEntity tests pfnMakeSubtype first and
// otherwise calls pfnMake without a null test, so a new row must set one of them.
struct SEntityKind {
    EQelPLEntityType eType;
    CQelPLEntity* (*pfnMake)();
    CQelPLEntity* (*pfnMakeSubtype)(int);
};

// One line per creatable type.
const SEntityKind kKinds[] = {
    {PLENTITY_SKY, nullptr, &makeSky},
    {PLENTITY_WORLD, &makeWorld, nullptr},
    {PLENTITY_DUMMY_WORLD, &make<CQelPLDummyWorld>, nullptr},
    {PLENTITY_OCCLUDER, nullptr, &makeOccluder},
    {PLENTITY_WATER, &make<CQelPLWater>, nullptr},
    {PLENTITY_SHORELINE, &make<CQelPLShoreLine>, nullptr},
    {PLENTITY_OBJECT, &make<CQelPLObject>, nullptr},
    {PLENTITY_CHARACTER, &make<CQelPLCharacter>, nullptr},
    {PLENTITY_ITEM, &make<CQelPLItem>, nullptr},
    {PLENTITY_EFFECT, &make<CQelInstanceEffect>, nullptr},
    {PLENTITY_WORLD_DECAL, &make<CQelPLWorldDecal>, nullptr},
    {PLENTITY_PLAYER_NAME, &make<CQelPLPlayerName>, nullptr},
    {PLENTITY_DAMAGE_BOX, &make<CQelPLDamageBox>, nullptr},
    {PLENTITY_LIGHT, &make<CQelPLLight>, nullptr},
    {PLENTITY_FOG, &makeFog, nullptr},
    {PLENTITY_SOUND, &make<CQelPLSound>, nullptr},
    {PLENTITY_SOUND_BGM, &make<CQelPLSoundBGM>, nullptr},
    {PLENTITY_BLOOM, &make<CQelPLBloom>, nullptr},
    {PLENTITY_SUN, nullptr, &makeSun},
    {PLENTITY_PLANT, &make<CQelPLPlant>, nullptr},
    {PLENTITY_WORLD_LIGHT, nullptr, &makeWorldLight},
    {PLENTITY_WEATHER, &make<CQelPLWeather>, nullptr},
    {PLENTITY_HEATHAZE, &make<CQelPLHeatHazeObject>, nullptr},
    {PLENTITY_LIGHT_OBJECT, &make<CQelPLLightObject>, nullptr},
    {PLENTITY_GAME_PROPERTY, &make<CQelPLGameProperty>, nullptr},
    {PLENTITY_DECAL_VOLUME, &make<CQelPLDecalVolume>, nullptr},
    {PLENTITY_DOJO, &make<CQelPLDojo>, nullptr},
};

// The first row with the type wins, so a second row for the same type would never be reached. A
// type without a row gives null, which CreateEntity returns without a report.
const SEntityKind* kindOf(EQelPLEntityType eType)
{
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [eType](const SEntityKind& kind) { return kind.eType == eType; });
    return found == std::end(kKinds) ? nullptr : found;
}

// Types whose values name no entity of this layer: never deleted here.
bool isLeftAlone(int type)
{
    return type == 10 || type == 16 || type == 21 || type >= 30;
}

} // namespace

CQelPLEntity* CQelPLEntityFactory::CreateEntity(EQelPLEntityType eType, const _SPLEntityCreateParam* pParam)
{
    if (eType == PLENTITY_INVALID_TYPE) {
        RWS_ASSERT(false, "entity type invalid.");
        return nullptr;
    }
    const SEntityKind* kind = kindOf(eType);
    if (kind == nullptr)
        return nullptr;
    CQelPLEntity* entity = nullptr;
    if (kind->pfnMakeSubtype != nullptr) {
        // Only types with a subtype need pParam. For PLENTITY_SKY, a pUserData pointing to the int
        // 1 gives a CQelPLSkySphere; types with a plain maker accept a null pParam.
        if (pParam == nullptr || pParam->pUserData == nullptr) {
            RWS_ASSERT(false, "createparam error.");
            return nullptr;
        }
        entity = kind->pfnMakeSubtype(*static_cast<const int*>(pParam->pUserData));
    } else {
        entity = kind->pfnMake();
    }
    // The requested type replaces whatever class type the constructor set, which keeps the stamp
    // equal to the table key.
    if (entity != nullptr)
        entity->SetClassType(eType);
    return entity;
}

void CQelPLEntityFactory::DeleteEntity(CQelPLEntity* pEntity)
{
    if (pEntity == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pEntity");
        return;
    }
    const int type = static_cast<int>(pEntity->GetClassType());
    if (type == -1) {
        RWS_ASSERT(false, "entity type invalid.");
        return;
    }
    // The object stays allocated and the caller is told nothing; type 30, for instance, returns
    // here.
    if (isLeftAlone(type))
        return;
    delete pEntity;
}
