// The engine plug-ins the client attaches, in the engine's registration order.
#include "VyrClient/Client/Main/shell/CVyrApplication.h"

#if VYR_HAS_ENGINE
#include "engine/RpCollision.h"
#include "engine/RpHAnim.h"
#include "engine/RpId.h"
#include "engine/RpLtMap.h"
#include "engine/RpMatFX.h"
#include "engine/RpPTank.h"
#include "engine/RpPVS.h"
#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpSkin.h"
#include "engine/RpToon.h"
#include "engine/RpUVAnim.h"
#include "engine/RpUserData.h"
#include "engine/RpWorld.h"
#include "engine/RtAnim.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"

namespace {
// The table below holds pointers to functions of type bool(), so this call is wrapped to fit it.
bool AttachedWorld()
{
    return RpQelWorldAttach();
}
bool AttachedMaterialExt()
{
    return QelMatExtPluginAttach() != 0;
}
bool AttachedWorldMaterial()
{
    return RpQelWorldMaterialPluginAttach();
}
// The attach function is the template argument, so each instance is a plain function whose address
// fits the table. Only functions that take nothing and return int32_t match; others need a wrapper
// of their own.
template <int32_t (*Attach)()>
bool Attached()
{
    return Attach() != 0;
}

// The character and item layer's material extension joins between the atomic and the world plug-ins.
constexpr bool (*kPlugins[])() = {
    Attached<RpWorldPluginAttach>,
    Attached<RpPVSPluginAttach>,
    Attached<RpCollisionPluginAttach>,
    Attached<RtAnimInitialize>,
    Attached<RpLtMapPluginAttach>,
    Attached<RpHAnimPluginAttach>,
    Attached<RpSkinPluginAttach>,
    Attached<RpToonPluginAttach>,
    Attached<RpUserDataPluginAttach>,
    Attached<RpIdPluginAttach>,
    Attached<RpMatFXPluginAttach>,
    Attached<RpUVAnimPluginAttach>,
    Attached<RpPTankPluginAttach>,
    Attached<RpPrtStdPluginAttach>,
    Attached<RpPrtAdvPluginAttach>,
    Attached<RpQelAtomicPluginAttach>,
    AttachedMaterialExt,
    AttachedWorld,
    AttachedWorldMaterial,
};
} // namespace

bool CVyrApplication::AttachPlugin()
{
    // Goes in table order and stops at the first failure, undoing nothing here: if the seventh
    // entry, RpSkinPluginAttach, fails, the six before it have been attached and the twelve after
    // it are not tried.
    for (bool (*attach)() : kPlugins)
        if (!attach())
            return false;
    return true;
}
#else
// Without the engine there is no table to walk, and the answer is the same as when every plug-in
// attached.
bool CVyrApplication::AttachPlugin()
{
    return true;
}
#endif
