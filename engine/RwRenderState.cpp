/*
 * Passes render state calls straight to the running engine's device and returns 0 when there is no
 * engine or its device block lacks the function.
 */
#include "engine/RwRenderState.h"

#include "engine/RwEngine.h"

int32_t RwRenderStateSet(RwRenderState state, void* value)
{
    if (RwEngineInstance == nullptr || RwEngineInstance->device.renderStateSet == nullptr)
        return 0;
    return RwEngineInstance->device.renderStateSet(state, value);
}

int32_t RwRenderStateGet(RwRenderState state, void* value)
{
    if (RwEngineInstance == nullptr || RwEngineInstance->device.renderStateGet == nullptr)
        return 0;
    return RwEngineInstance->device.renderStateGet(state, value);
}
