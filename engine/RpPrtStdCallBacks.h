// The standard emitter and particle callbacks: timed emission spread by a
// per-emitter random sequence, the standard particle update that ages and
// moves particles and writes the survivors into the emitter's tank, tank
// creation and linking, and the standard create, destroy, clone, render and
// stream callbacks.
#pragma once

#include <cstdint>

struct RpAtomic;
struct RpPrtStdEmitter;
struct RpPrtStdParticleBatch;

// The emitter's random sequence: r in [−1, 1) and u in [0, 1).
inline uint32_t rpPrtStdRandomStep(uint32_t seed)
{
    return seed * 196314165u + 907633515u;
}
inline float rpPrtStdRandomSigned(uint32_t& seed)
{
    seed = rpPrtStdRandomStep(seed);
    return static_cast<float>(seed) * 4.656612873e-10f - 1.0f;
}
inline float rpPrtStdRandomUnit(uint32_t& seed)
{
    seed = rpPrtStdRandomStep(seed);
    return static_cast<float>(static_cast<int32_t>(seed)) * 2.328306437e-10f + 0.5f;
}

// A colour component on the 0-255 scale as a byte.
uint8_t rpPrtStdColourByte(float component);

RpPrtStdEmitter* RpPrtStdEmitterStdEmitCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdBeginUpdateCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdEndUpdateCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdRenderCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdCreateCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdDestroyCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdCloneCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdStreamReadCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdStreamWriteCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdEmitter* RpPrtStdEmitterStdStreamGetSizeCB(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data);
RpPrtStdParticleBatch* RpPrtStdParticleStdUpdateCB(RpPrtStdEmitter* emitter, RpPrtStdParticleBatch* batch, void* data);
RpPrtStdEmitter* RpPrtStdEmitterCreatePTank(RpPrtStdEmitter* emitter);
RpPrtStdEmitter* RpPrtStdEmitterLinkPTank(RpPrtStdEmitter* emitter, RpAtomic* ptank);

// The plug-in's stream version (0; never raised).
int32_t _rpPrtStdStreamVersion();
