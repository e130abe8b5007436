// The rule functions that sample the world under a character: swimming.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLWorldEntity.h"

namespace slworldheight_detail {

constexpr std::uint32_t kFlagTossed = 0x2000;
constexpr std::uint32_t kFlagRespectsWater = 0x100000;
constexpr float kAdultDepth = 1.48f;

// How deep a character's reference point sits below the water surface.
float SwimmingDepth(CQelSobActor* actor)
{
    const std::uint32_t classId = actor->GetClassID();
    if (classId != 1 && classId != 2)
        return 0.0f;
    const auto* social = dynamic_cast<const CQelSobSocialAttr*>(actor->GetSobAttr());
    float depth = kAdultDepth;
    if (social && !social->m_bAdult) {
        // A transformed Gumeri would swim as deep as an adult; no transform is told here.
        if (social->m_byRace == 2 || social->m_byRace == 1)
            depth = 0.69f;
        else
            depth = social->m_byGender == 0 ? 0.77f : 0.82f;
    }
    CQelSobProxy* proxy = actor->GetSobProxy();
    return depth * (proxy ? proxy->GetPLEntityBaseScale() : 1.0f);
}

bool WorldReady(CQelPLSceneManager* scene)
{
    const auto* world = scene ? dynamic_cast<const CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
    return world && world->GetWorldReady();
}

} // namespace slworldheight_detail

bool Logic_IsSwimmingActor(CQelSobActor* actor, const RwV3d* position, _SWorldHeightStuff& out)
{
    if (!actor || !position)
        return false;
    out.bWaterAttr = 0;
    const std::uint32_t flags = actor->GetFlags();
    if (!(flags & slworldheight_detail::kFlagRespectsWater) || (flags & slworldheight_detail::kFlagTossed))
        return false;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!slworldheight_detail::WorldReady(scene))
        return false;
    out.bWaterAttr = 1;
    float terrain = 0.0f;
    scene->GetWorldHeight(position, terrain, nullptr, 1000.0f);
    out.fTerrainHeight = terrain;
    out.fFinialHeight = terrain;
    out.fWaterHeight = scene->GetWorldWaterHeight(*position);
    if (actor->IsAirMode())
        return false;
    const float depth = slworldheight_detail::SwimmingDepth(actor);
    if (out.fWaterHeight <= out.fTerrainHeight + depth)
        return false;
    out.fFinialHeight = out.fWaterHeight - depth;
    return true;
}
