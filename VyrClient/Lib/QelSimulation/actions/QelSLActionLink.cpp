// The action layer's factories for the objects.
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjBall.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjBeam.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjMultiVorlanex.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjSkorvene.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjSteal.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjTuvelo.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorProjVorlanex.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActLayer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/VYRDirectorIndicate.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

#include <cstdint>
#include <cstring>
#include <list>

namespace {

// The launch data of the behaviours that take some (borrowed, the caller's layout).
struct SVorlanexLaunch {
    // Zero means the two angles are not to be used, and the behaviour keeps the ones it was
    // constructed with.
    std::int32_t bAngle;
    float fAngleX;
    float fAngleY;
};
struct SSkorveneLaunch {
    RwV3d vOffset;
    float fDelay;
};
// The multi-piece shot's: a 32-bit count, then that many (x, y) angle pairs.
std::list<_SVorlanexPieceSutff> ReadPieces(const void* data, const char* effectName)
{
    // The caller's block must hold 4 + 8 * count bytes: for a count of 2, that is 20 bytes, with
    // the pairs at offsets 4 and 12. Values are copied out with memcpy because the block need not
    // be aligned for them. A count of 0 gives an empty list.
    std::list<_SVorlanexPieceSutff> pieces;
    std::uint32_t count = 0;
    std::memcpy(&count, data, sizeof count);
    const auto* pairs = static_cast<const std::uint8_t*>(data) + sizeof count;
    for (std::uint32_t i = 0; i < count; ++i) {
        float angles[2];
        std::memcpy(angles, pairs + i * sizeof angles, sizeof angles);
        // Every piece gets the same effect name.
        pieces.push_back({angles[0], angles[1], effectName});
    }
    return pieces;
}

CQelSobActionLayer* CreateCharLayer(CQelSobActor* actor, unsigned int controllerKind)
{
    auto* layer = new CQelFSMCharActLayer;
    // The actor is set before Create, so the layer already knows whom it serves while it builds
    // its parts. The vehicle factory keeps the same order.
    layer->SetActor(actor);
    layer->Create(controllerKind);
    return layer;
}

CQelSobActionLayer* CreateVehicleLayer(CQelSobActor* vehicle, unsigned int controllerId)
{
    auto* layer = new CQelFSMVehicleActLayer;
    layer->SetActor(vehicle);
    layer->Create(controllerId);
    return layer;
}

CQelBehaviorProjectile* CreateProjectileBehavior(const SQelEventSobProjectileCreate& create)
{
    // The behaviour kind also decides how the extra data is read, so the two must match: the same
    // pointer is cast to a different layout in each case. An unknown kind gives null, which the
    // caller has to expect.
    switch (create.uiBehavior) {
    case PROJECTILE_BEHAVIOR_BALL: return new CQelBehaviorProjBall;
    case PROJECTILE_BEHAVIOR_BEAM: return new CQelBehaviorProjBeam;
    case PROJECTILE_BEHAVIOR_VORLANEX: {
        auto* behavior = new CQelBehaviorProjVorlanex;
        // Angles are passed on only when there is launch data and its angle switch is set.
        if (const auto* launch = static_cast<const SVorlanexLaunch*>(create.pExtraData); launch && launch->bAngle)
            behavior->SetAngle(launch->fAngleX, launch->fAngleY);
        return behavior;
    }
    case PROJECTILE_BEHAVIOR_SKORVENE: {
        auto* behavior = new CQelBehaviorProjSkorvene;
        // Without launch data the offset and the delay stay as the constructor left them.
        if (const auto* launch = static_cast<const SSkorveneLaunch*>(create.pExtraData)) {
            behavior->SetCreateTargetOffset(launch->vOffset);
            behavior->SetDelayTime(launch->fDelay);
        }
        return behavior;
    }
    case PROJECTILE_BEHAVIOR_MULTI_VORLANEX: {
        auto* behavior = new CQelBehaviorProjMultiVorlanex;
        // Without extra data no pieces are set at all. The second name is used only when the event
        // says so; otherwise the pieces get an empty name.
        if (create.pExtraData)
            behavior->SetPieceStuff(
                ReadPieces(create.pExtraData, create.bMultiUsesSecondName ? create.chSecondName : ""));
        return behavior;
    }
    case PROJECTILE_BEHAVIOR_TUVELO: return new CQelBehaviorProjTuvelo;
    case PROJECTILE_BEHAVIOR_STEAL: return new CQelBehaviorProjSteal;
    default: return nullptr;
    }
}

void SetStatesEnding(int ending)
{
    // The flag reaches all states at once, so it must be lowered again before behaviours are
    // expected to run their exit on removal.
    CQelFSMStateBase::Terminate(ending);
}

CVYRDirectorIndicate* CreateDirectorIndicate(CQelPLCharacter* character)
{
    // The indicator belongs to the caller, who gives it back through DeleteDirectorIndicate. The
    // functions between the two use the pointer unchecked, so it must not be null there.
    auto* indicator = new CVYRDirectorIndicate(character);
    indicator->Create();
    return indicator;
}

void DirectorIndicateEvents(CVYRDirectorIndicate* indicator, RWS::CMsg& msg)
{
    indicator->HandleEvents(msg);
}

int UpdateDirectorIndicate(CVYRDirectorIndicate* indicator, float elapsed)
{
    return indicator->Update(elapsed);
}

void SetDirectorIndicateCharacter(CVYRDirectorIndicate* indicator, CQelPLCharacter* character)
{
    indicator->SetCharacter(character);
}

void DeleteDirectorIndicate(CVYRDirectorIndicate* indicator)
{
    delete indicator;
}

} // namespace

namespace {

constexpr std::uint32_t kVehicleClass = 25;

bool AvatarInDirectMode()
{
    // Without an avatar the answer is false, the same as for an avatar that is not in direct mode.
    CQelSobActor* avatar = Logic_GetAvatarActor();
    return avatar && Logic_IsDirectMode(avatar);
}

// A vehicle is selected through the one who drives it.
std::uint32_t SelectionSerial(std::uint32_t serial)
{
    // If serial 500 is a vehicle whose owner id is 12, the result is 12. Any other object, a
    // serial that is not found, or a missing manager gives the serial back unchanged, so the
    // caller still has to look it up.
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* object = manager ? manager->GetSobObject(serial) : nullptr;
    return object && object->GetClassID() == kVehicleClass ? object->GetOwnerID() : serial;
}

CQelSob* TargetForAttack(std::uint32_t serial)
{
    // The target is set before the object is looked up, so this happens even when the lookup then
    // fails and null is returned.
    Logic_SobTarget(serial, 0);
    CQelSobManager* manager = CQelSobManager::GetInstance();
    return manager ? manager->GetSobObject(serial) : nullptr;
}

} // namespace

// The functions above are local to this source, so the objects and the event generator can reach
// them only through these two tables. This must therefore run before either needs a layer, a
// projectile behaviour or an input answer.
void API_LinkSLActions()
{
    CQelSLEventGenerator::SInputLink input;
    input.pfnAvatarInDirectMode = &AvatarInDirectMode;
    input.pfnSelectionSerial = &SelectionSerial;
    input.pfnTargetForAttack = &TargetForAttack;
    CQelSLEventGenerator::LinkInput(input);
    // Each entry is filled before the table is handed over; a new factory needs its line here as
    // well as its function above.
    SQelSobActionLink link;
    link.pfnCreateCharLayer = &CreateCharLayer;
    link.pfnCreateVehicleLayer = &CreateVehicleLayer;
    link.pfnCreateProjectileBehavior = &CreateProjectileBehavior;
    link.pfnSetStatesEnding = &SetStatesEnding;
    link.pfnCreateDirectorIndicate = &CreateDirectorIndicate;
    link.pfnDirectorIndicateEvents = &DirectorIndicateEvents;
    link.pfnUpdateDirectorIndicate = &UpdateDirectorIndicate;
    link.pfnSetDirectorIndicateCharacter = &SetDirectorIndicateCharacter;
    link.pfnDeleteDirectorIndicate = &DeleteDirectorIndicate;
    API_LinkSobActions(link);
}
