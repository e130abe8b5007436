// Fuzz target over the particle emitters' stream readers: an emitter whose
// class holds every standard and advanced property (a point list with
// normals, colour, texture and size keys, texture steps) reads outside bytes
// through each callback set in order, then writes what it read back out.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"
#include "tests/engine/EngineDevice.h"

namespace {

// Runs once per process and keeps the result. The particle plug-ins attach after the world plug-in
// and before the engine opens, when object layouts are still open to extension.
bool startEngine()
{
    static const bool started = [] {
        if (!installEngineDevice())
            return false;
        if (!RwEngineInit(nullptr, 1, 0x10000))
            return false;
        if (!RpWorldPluginAttach() || !RpPTankPluginAttach() || !RpPrtStdPluginAttach() || !RpPrtAdvPluginAttach())
            return false;
        RwEngineOpenParams params{nullptr};
        return RwEngineOpen(&params) && RwEngineStart();
    }();
    return started;
}

// The class is built on the first call and shared by the emitters of later inputs. It needs a
// started engine, which the entry point ensures by testing startEngine() first. A null result is
// kept as well, and then each input returns early.
RpPrtStdEmitterClass* everyProperty()
{
    static RpPrtStdEmitterClass* cls = [] {
        const RpPrtAdvSettings settings{8, 1, 4, 4, 4};
        return RpPrtAdvEClassStdCreate(0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x100 | 0x200 | 0x400 | 0x800 |
                                           0x1000 | rpPRTADVEMITTERDATAFLAGPOINTLIST,
                                       &settings);
    }();
    return cls;
}

// Calls one kind of callback across the class's callback sets, in index order. Sets with no
// callback in that slot are passed over; a null return stops the run and gives false, leaving
// later sets uncalled. The data argument is the stream for both slots used here.
bool runSlot(RpPrtStdEmitter* emitter, int32_t slot, void* data)
{
    const RpPrtStdEmitterClass* cls = emitter->emtClass;
    for (int32_t i = 0; i < cls->numCallback; ++i)
        if (RpPrtStdEmitterCallBack cb = cls->callback[i][slot]; cb && cb(nullptr, emitter, data) == nullptr)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!startEngine() || everyProperty() == nullptr)
        return 0;
    RpPrtStdEmitter* emitter = RpPrtStdEmitterCreate(everyProperty(), nullptr);
    if (emitter == nullptr)
        return 0;
    std::vector<uint8_t> copy(data, data + size);
    RwMemory memory{copy.data(), static_cast<uint32_t>(copy.size())};
    if (RwStream* in = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory)) {
        const bool read = runSlot(emitter, rpPRTSTDEMITTERCALLBACKSTREAMREAD, in);
        RwStreamClose(in, &memory);
        // Writing back happens only when the whole read succeeded, so a half-read emitter goes
        // straight to destruction.
        if (read) {
            // Starting from a null block, the stream allocates its own buffer as it is written.
            // Closing stores that buffer's address in out, so the free must come after the close
            // and is owed even if a write callback failed.
            RwMemory out{nullptr, 0};
            if (RwStream* w = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMWRITE, &out)) {
                runSlot(emitter, rpPRTSTDEMITTERCALLBACKSTREAMWRITE, w);
                RwStreamClose(w, &out);
                RwFree(out.start);
            }
        }
    }
    // Reached after a failed read too, so the emitter does not outlive its input.
    RpPrtStdEmitterDestroy(emitter);
    return 0;
}
