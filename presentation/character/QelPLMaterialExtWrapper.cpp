// QelMatExtPluginAttach: the plug-in has no data of its own; its open and
// close bracket the engine's life.
#include "presentation/character/QelPLMaterialExtWrapper.h"

#include "engine/RpQelMaterialExt.h"
#include "engine/RwEngine.h"

namespace {
constexpr std::uint32_t kQelMatExtPluginId = 508;
} // namespace

void* QelMatExtOpen(void* pInstance, std::int32_t, std::int32_t)
{
    return pInstance;
}

void* QelMatExtClose(void* pInstance, std::int32_t, std::int32_t)
{
    return pInstance;
}

int QelMatExtPluginAttach()
{
    if (RwEngineRegisterPlugin(0, kQelMatExtPluginId, &QelMatExtOpen, &QelMatExtClose) < 0)
        return 0;
    return RpQelMatFxPluginAttach();
}

std::uint32_t QelMatExtGetFlag(RpMaterial* pMaterial)
{
    return pMaterial != nullptr ? RpQelMaterialExtGetFlag(pMaterial) : 0;
}

void QelMatExtSetFlag(RpMaterial* pMaterial, std::uint32_t uiFlags)
{
    if (pMaterial != nullptr)
        RpQelMaterialExtSetFlag(pMaterial, uiFlags);
}
