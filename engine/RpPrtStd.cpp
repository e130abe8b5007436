// Standard particle systems: property tables, classes, emitters and their
// batches, the atomic plug-in, and the update and render sequence.
#include "engine/RpPrtStd.h"

#include "engine/RwPluginOffset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpPTank.h"
#include "engine/RpPrtStdCallBacks.h"
#include "engine/RwEngine.h"
#include "engine/RwStream.h"

// Lays out properties as byte offsets in reference-counted tables, attaches tables and callback
// sets to classes, and builds emitters and particle batches from those classes. Emitters form a
// ring whose head sits in a plug-in slot of an atomic; RpPrtStdAtomicUpdate walks the ring to
// update, recycle and emit particles, and PrtStdAtomicRender walks it to draw them. Tables,
// classes and hooks live in one shared state. The offsets here are a shared cache for the last
// tables looked up, so _rpPrtStdEmitterGetPropOffset must run for an emitter before they are used
// for it. RpPrtStdPluginAttach comes before everything else.
RpPrtStdPropOffsets rpPrtStdPropOffsets{};

namespace {

// Allocation hint passed to RwMalloc for tables, classes, callback blocks, emitters and batches
// alike.
constexpr uint32_t prtStdHint = 0x30130;
// Bytes added to the class's objSize when an emitter is allocated, since objSize covers just the
// properties in the table.
constexpr int32_t prtStdHeaderSlack = 72;

// The three lists are singly linked through next, newest first. Being in a list adds no reference:
// an object leaves its list when its last reference is dropped.
struct PrtStdState {
    RpPrtStdEmitterClass* eClasses = nullptr;
    RpPrtStdParticleClass* pClasses = nullptr;
    RpPrtStdPropTab* propTabs = nullptr;
    RpPrtStdEClassSetupCallBack eSetup = RpPrtStdEClassStdSetupCB;
    RpPrtStdPClassSetupCallBack pSetup = RpPrtStdPClassStdSetupCB;
    RpPrtStdPropTabCallBack postRead = nullptr;
    RpPrtStdPropTabCallBack destroyHook = nullptr;
    int32_t streamVersion = 0;
    // Reused by every update, so batches are walked without allocating.
    std::vector<RpPrtStdParticleBatch*> walk;
};
PrtStdState prtStd;
// Outside the state: the state is reset by value, the offset by the registries.
RwPluginOffset prtStdAtomicOffset;

// Rounds up to a multiple of 8, so a property starts on an 8-byte step within its block: 12
// becomes 16, 16 stays 16 and 0 stays 0.
int32_t prtStdAlign8(int32_t size)
{
    return (size + 7) & ~7;
}

// Walks the links themselves rather than the items, so removing the head needs no special case. An
// item that is not in the list leaves it unchanged.
template <typename T>
void prtStdUnlink(T*& head, T* item)
{
    for (T** at = &head; *at; at = &(*at)->next)
        if (*at == item) {
            *at = item->next;
            return;
        }
}

// Must run before a table is freed. A later table could be allocated at the same address, and the
// pointer comparison in _rpPrtStdEmitterGetPropOffset would then take the stale offsets for
// current ones.
void prtStdForgetTable(const RpPrtStdPropTab* table)
{
    if (rpPrtStdPropOffsets.emtPropTab == table)
        rpPrtStdPropOffsets.emtPropTab = nullptr;
    if (rpPrtStdPropOffsets.prtPropTab == table)
        rpPrtStdPropOffsets.prtPropTab = nullptr;
}

// The order of the codes does not matter, as each is looked up by value. Sizes are compared after
// rounding, so a request for 12 bytes matches a property stored with 16.
bool prtStdTableMatches(const RpPrtStdPropTab* table, int32_t count, const int32_t* codes, const int32_t* sizes)
{
    if (table->numProp != count)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = RpPrtStdPropTabGetPropIndex(table, codes[i]);
        if (index < 0 || table->propSize[index] != prtStdAlign8(sizes[i]))
            return false;
    }
    return true;
}

// Puts the header and its four arrays into one block, so a single RwFree releases them. The new
// table starts with one reference, which belongs to the caller. Property sizes 12 and 4 give the
// offsets 0, 16 and 24.
RpPrtStdPropTab* prtStdNewTable(int32_t count, const int32_t* codes, const int32_t* sizes)
{
    const int32_t n = std::max(count, 0);
    // Four arrays of n entries plus one, because propOffset has an extra entry for the total size.
    const std::size_t bytes = sizeof(RpPrtStdPropTab) + sizeof(int32_t) * (4 * static_cast<std::size_t>(n) + 1);
    auto* table = static_cast<RpPrtStdPropTab*>(RwMalloc(bytes, prtStdHint));
    if (table == nullptr)
        return nullptr;
    std::memset(table, 0, bytes);
    auto* arrays = reinterpret_cast<int32_t*>(table + 1);
    table->refCount = 1;
    table->numProp = n;
    table->propID = arrays;
    table->propOffset = arrays + n;
    // Starts at 2n + 1 rather than 2n to step over the extra entry of propOffset.
    table->propSize = arrays + 2 * n + 1;
    table->propSizeUA = arrays + 3 * n + 1;
    int32_t sum = 0;
    int32_t offset = 0;
    for (int32_t i = 0; i < n; ++i) {
        table->propID[i] = codes[i];
        table->propSizeUA[i] = sizes[i];
        table->propSize[i] = prtStdAlign8(sizes[i]);
        table->propOffset[i] = offset;
        offset += table->propSize[i];
        sum += codes[i];
    }
    // The entry past the last property holds the size of them all; prtStdClassSetPropTab reads it
    // as the object size.
    table->propOffset[n] = offset;
    // Mixes the property count with the sum of the codes: codes 1 and 2 give 0x30 from the count
    // and 0xC00 from the sum, so 0xC30. Sizes and order play no part, so different tables can
    // share an id. The shift is done unsigned because a large sum would overflow a signed one.
    table->id = static_cast<uint32_t>(((16 * n + 16) & 0xFFF0) | (sum >> 10) |
                                      static_cast<int32_t>(static_cast<uint32_t>(sum) << 10));
    table->next = prtStd.propTabs;
    prtStd.propTabs = table;
    return table;
}

// Drops one reference, and on the last one unlinks and frees the class with its callback block.
// The table is merely released, since other classes may share it. Unlinking has to come before the
// free because it reads the item's next.
template <typename Class>
void prtStdClassRelease(Class*& head, Class* cls)
{
    if (--cls->refCount > 0)
        return;
    prtStdUnlink(head, cls);
    if (cls->callback)
        RwFree(cls->callback);
    if (cls->propTab)
        RpPrtStdPropTabDestroy(cls->propTab);
    RwFree(cls);
}

// Returns a zeroed class without table or callbacks, already in the list and holding one reference
// for the caller.
template <typename Class>
Class* prtStdClassCreate(Class*& head)
{
    auto* cls = static_cast<Class*>(RwMalloc(sizeof(Class), prtStdHint));
    if (cls == nullptr)
        return nullptr;
    std::memset(cls, 0, sizeof *cls);
    // The id is the address cut to 32 bits, so with 64-bit pointers it cannot be turned back into
    // one.
    cls->id = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(cls));
    cls->refCount = 1;
    cls->next = head;
    head = cls;
    return cls;
}

// Copies the sets, so callers may pass a local array as the setup functions below do. A count of
// zero or less removes the callbacks.
template <typename Class, typename Set>
Class* prtStdClassSetCallBack(Class* cls, int32_t count, const Set* sets)
{
    Set* block = nullptr;
    if (count > 0) {
        // The new block is obtained before the old one is freed, so a failed allocation returns
        // null and leaves the class as it was.
        block = static_cast<Set*>(RwMalloc(sizeof(Set) * static_cast<std::size_t>(count), prtStdHint));
        if (block == nullptr)
            return nullptr;
        std::memcpy(block, sets, sizeof(Set) * static_cast<std::size_t>(count));
    }
    if (cls->callback)
        RwFree(cls->callback);
    cls->callback = block;
    cls->numCallback = std::max(count, 0);
    return cls;
}

template <typename Class>
Class* prtStdClassSetPropTab(Class* cls, RpPrtStdPropTab* table)
{
    // The new table gains its reference before the old one loses its own. When the same table is
    // set again its count goes from 1 to 2 and back to 1; in the other order it would reach 0 and
    // be freed while still needed.
    if (table)
        ++table->refCount;
    if (cls->propTab)
        RpPrtStdPropTabDestroy(cls->propTab);
    cls->propTab = table;
    // Emitters and batches are allocated from objSize, so the table should be set before any are
    // made from this class.
    cls->objSize = table ? table->propOffset[table->numProp] : 0;
    return cls;
}

// Runs one slot of the callback sets in order, skipping empty slots. The first null return ends
// the run and gives false; sets that already ran are not undone. A class without sets counts as
// success.
bool prtStdEmitterCall(RpPrtStdEmitter* emitter, int32_t slot, RpAtomic* atomic, void* data)
{
    const RpPrtStdEmitterClass* cls = emitter->emtClass;
    for (int32_t i = 0; i < cls->numCallback; ++i)
        if (RpPrtStdEmitterCallBack cb = cls->callback[i][slot]; cb && cb(atomic, emitter, data) == nullptr)
            return false;
    return true;
}

// Particle counterpart of prtStdEmitterCall. The limit caps how many sets run, and callers that
// want no cap pass 1 << 30. A null class counts as success, so an emitter without a particle class
// needs no test beforehand.
bool prtStdParticleCall(const RpPrtStdParticleClass* cls, int32_t slot, RpPrtStdEmitter* emitter,
                        RpPrtStdParticleBatch* batch, void* data, int32_t limit)
{
    if (cls == nullptr)
        return true;
    const int32_t count = std::min(cls->numCallback, limit);
    for (int32_t i = 0; i < count; ++i)
        if (RpPrtStdParticleCallBack cb = cls->callback[i][slot]; cb && cb(emitter, batch, data) == nullptr)
            return false;
    return true;
}

// Frees both batch lists. Callbacks run here get a null emitter, so they have to work from the
// batch alone. The batch's class must still be alive, which is why callers do this before they
// release the particle class.
void prtStdReleaseBatches(RpPrtStdEmitter* emitter)
{
    for (RpPrtStdParticleBatch* b = emitter->activeBatch; b;) {
        RpPrtStdParticleBatch* next = b->next;
        prtStdParticleCall(b->prtClass, rpPRTSTDPARTICLECALLBACKDESTROY, nullptr, b, nullptr, 1 << 30);
        RwFree(b);
        b = next;
    }
    // No destroy callback here: prtStdUpdateBatches ran it when it moved the batch to this list.
    for (RpPrtStdParticleBatch* b = emitter->inactiveBatch; b;) {
        RpPrtStdParticleBatch* next = b->next;
        RwFree(b);
        b = next;
    }
    emitter->activeBatch = nullptr;
    emitter->inactiveBatch = nullptr;
    emitter->prtActive = 0;
}

// Looks the offset up in the emitter's own table instead of the shared cache, so it works at any
// time and leaves the cache alone. Callers must expect null, as a class need not have the tank
// property.
RpPrtStdEmitterTank* prtStdEmitterTankLink(RpPrtStdEmitter* emitter)
{
    return rpPrtStdProperty<RpPrtStdEmitterTank>(
        emitter, RpPrtStdPropTabGetPropOffset(emitter->emtClass->propTab, rpPRTSTDPROPERTYCODEEMITTERPTANK));
}

// Destroys the emitter's contents; the caller frees the block.
bool prtStdEmitterDestroyContents(RpPrtStdEmitter* emitter)
{
    // Batches go first, because their destroy callbacks come from the particle class released
    // further down.
    prtStdReleaseBatches(emitter);
    // A destroy callback that returns null stops here, with the tank and the class references
    // still held; false tells the caller to keep the block.
    if (!prtStdEmitterCall(emitter, rpPRTSTDEMITTERCALLBACKDESTROY, nullptr, nullptr))
        return false;
    if (RpPrtStdEmitterTank* link = prtStdEmitterTankLink(emitter)) {
        if (link->pTank) {
            // The frame is read before the tank lets go of it, then destroyed separately.
            // Destroying it while still attached would leave the atomic pointing at a dead frame.
            RwFrame* frame = RpAtomicGetFrame(link->pTank);
            RpAtomicSetFrame(link->pTank, nullptr);
            if (frame)
                RwFrameDestroy(frame);
            RpAtomicDestroy(link->pTank);
            link->pTank = nullptr;
        }
        // RwFree is called for dataInPtrs alone; the other two pointers are just cleared, so they
        // must not own blocks of their own.
        if (link->dataInPtrs)
            RwFree(link->dataInPtrs);
        link->dataInPtrs = nullptr;
        link->dataOutPtrs = nullptr;
        link->dataStride = nullptr;
    }
    // Released late because the callback run and the tank lookup above both read emtClass.
    RpPrtStdEClassDestroy(emitter->emtClass);
    if (emitter->prtClass)
        RpPrtStdPClassDestroy(emitter->prtClass);
    emitter->prtClass = nullptr;
    return true;
}

// Adds the registered plug-in offset to the atomic's address and returns the slot by reference, so
// it can be assigned to. The offset must not be negative, which the callers check or rely on.
RpPrtStdEmitter*& prtStdAtomicSlot(const RpAtomic* atomic)
{
    return *reinterpret_cast<RpPrtStdEmitter**>(reinterpret_cast<char*>(const_cast<RpAtomic*>(atomic)) +
                                                prtStdAtomicOffset);
}

// Visits a circular list starting after the head and ending with it: a ring H, A, B is visited as
// A, B, H. A visitor that returns false ends the walk, and the result is then false.
template <typename Visit>
bool prtStdForAllEmitters(RpPrtStdEmitter* list, Visit visit)
{
    if (list == nullptr)
        return true;
    RpPrtStdEmitter* e = list->next;
    while (true) {
        // Both the successor and the end test are taken before the visit, because the visitor may
        // free the emitter.
        RpPrtStdEmitter* next = e->next;
        const bool last = e == list;
        if (!visit(e))
            return false;
        if (last)
            return true;
        e = next;
    }
}

// Clears the slot, so an atomic without emitters reads as an empty list.
void* prtStdAtomicConstructor(void* object, int32_t offset, int32_t)
{
    *reinterpret_cast<RpPrtStdEmitter**>(static_cast<char*>(object) + offset) = nullptr;
    return object;
}

void* prtStdAtomicDestructor(void* object, int32_t offset, int32_t)
{
    auto& list = *reinterpret_cast<RpPrtStdEmitter**>(static_cast<char*>(object) + offset);
    prtStdForAllEmitters(list, [](RpPrtStdEmitter* e) {
        if (prtStdEmitterDestroyContents(e))
            RwFree(e);
        // The walk goes on even when one emitter refuses to be destroyed, so the others are still
        // released.
        return true;
    });
    list = nullptr;
    return object;
}

// Clones the emitters instead of sharing the list, because each atomic's destructor frees the
// emitters in its own slot. An emitter that cannot be cloned is left out and the copy goes on.
void* prtStdAtomicCopy(void* dst, const void* src, int32_t offset, int32_t)
{
    auto* to = static_cast<RpAtomic*>(dst);
    RpPrtStdEmitter* from = *reinterpret_cast<RpPrtStdEmitter* const*>(static_cast<const char*>(src) + offset);
    auto& list = *reinterpret_cast<RpPrtStdEmitter**>(static_cast<char*>(dst) + offset);
    list = nullptr;
    prtStdForAllEmitters(from, [&](RpPrtStdEmitter* e) {
        if (RpPrtStdEmitter* clone = RpPrtStdEmitterClone(e)) {
            // Set after cloning, so the clone's atomic is still null while its create and clone
            // callbacks run.
            clone->atomic = to;
            list = RpPrtStdEmitterAddEmitter(list, clone);
        }
        return true;
    });
    return dst;
}

// Steps over the chunk so that the stream stands at whatever follows it; emitters are not restored
// from it.
RwStream* prtStdAtomicStreamRead(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    return length > 0 ? RwStreamSkip(stream, static_cast<uint32_t>(length)) : stream;
}

RwStream* prtStdAtomicStreamWrite(RwStream* stream, int32_t, const void*, int32_t, int32_t)
{
    return stream;
}

// Has to agree with prtStdAtomicStreamWrite, which puts no bytes into the stream.
int32_t prtStdAtomicStreamSize(const void*, int32_t, int32_t)
{
    return 0;
}

// Needs no work of its own, as RpPrtStdPluginAttach has already reset the shared state.
void* prtStdEngineOpen(void* instance, int32_t, int32_t)
{
    return instance;
}

// Releases classes before tables, because destroying a class also drops its table reference. Each
// object loses one reference, and its next is read first since the release may free it.
void* prtStdEngineClose(void* instance, int32_t, int32_t)
{
    for (RpPrtStdParticleClass* c = prtStd.pClasses; c;) {
        RpPrtStdParticleClass* next = c->next;
        RpPrtStdPClassDestroy(c);
        c = next;
    }
    for (RpPrtStdEmitterClass* c = prtStd.eClasses; c;) {
        RpPrtStdEmitterClass* next = c->next;
        RpPrtStdEClassDestroy(c);
        c = next;
    }
    for (RpPrtStdPropTab* t = prtStd.propTabs; t;) {
        RpPrtStdPropTab* next = t->next;
        RpPrtStdPropTabDestroy(t);
        t = next;
    }
    prtStd.pClasses = nullptr;
    prtStd.eClasses = nullptr;
    prtStd.propTabs = nullptr;
    prtStd.walk = {};
    // Drops the cached table pointers together with the tables.
    rpPrtStdPropOffsets = RpPrtStdPropOffsets{};
    return instance;
}

// Each array the tank holds, locked for writing, with the write pointers
// moved past the particles already written.
void prtStdLockTank(RpPrtStdEmitterTank* link, bool resetWritten)
{
    static constexpr uint32_t bits[] = {rpPTANKDFLAGPOSITION, rpPTANKDFLAGCOLOR,    rpPTANKDFLAGSIZE,
                                        rpPTANKDFLAGMATRIX,   rpPTANKDFLAG2DROTATE, rpPTANKDFLAGVTX2TEXCOORDS};
    uint32_t obtained = 0;
    int32_t slot = 0;
    // Slots are handed out without gaps to the arrays that could be locked, in the order of bits.
    // A tank with just position and size has position in slot 0 and size in slot 1, so a slot
    // number has meaning only together with dataFlags.
    for (uint32_t bit : bits) {
        RpPTankLockStruct lock{};
        if (!RpPTankAtomicLock(link->pTank, &lock, bit, rpPTANKLFLAGWRITE) || lock.data == nullptr)
            continue;
        obtained |= bit;
        link->dataInPtrs[slot] = lock.data;
        link->dataStride[slot] = lock.stride;
        // With 10 particles written and a stride of 16, output continues 160 bytes into the array.
        link->dataOutPtrs[slot] = resetWritten ? lock.data : lock.data + link->numPrt * lock.stride;
        ++slot;
    }
    // Replaces the six array bits with those that were really locked and keeps the other flags of
    // the word.
    link->dataFlags =
        obtained | (link->dataFlags & ~(rpPTANKDFLAGPOSITION | rpPTANKDFLAGCOLOR | rpPTANKDFLAGSIZE |
                                        rpPTANKDFLAGMATRIX | rpPTANKDFLAG2DROTATE | rpPTANKDFLAGVTX2TEXCOORDS));
    // The count restarts along with the write pointers, so both describe the same particles.
    if (resetWritten)
        link->numPrt = 0;
}

// Batches are walked oldest first, the order their particles hold in the
// tank, and keep their order in the list.
// Departure [particle-batches-keep-order]: the walk goes oldest first and keeps the list's order, where walking it
// newest first and putting each batch back in front would reverse the batches every frame and with them the order
// their particles are drawn in.
bool prtStdUpdateBatches(RpPrtStdEmitter* emitter, void* data)
{
    // The buffer is shared by all emitters, so a particle callback must not start another batch
    // update: that would clear the list being walked here.
    std::vector<RpPrtStdParticleBatch*>& walk = prtStd.walk;
    walk.clear();
    for (RpPrtStdParticleBatch* b = emitter->activeBatch; b; b = b->next)
        walk.push_back(b);
    // The active list is emptied and rebuilt. With C, B, A in it, newest first, the reverse walk
    // takes A, B, C, and pushing each to the front gives C, B, A again.
    emitter->activeBatch = nullptr;
    emitter->prtActive = 0;
    bool ok = true;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        RpPrtStdParticleBatch* b = *it;
        b->newPrt = -1;
        // Emptiness is tested before the update, so a batch whose last particle dies now stays
        // active until the next update. A retired batch keeps its memory for
        // RpPrtStdEmitterNewParticleBatch to reuse.
        if (ok && b->numPrt == 0) {
            prtStdParticleCall(emitter->prtClass, rpPRTSTDPARTICLECALLBACKDESTROY, emitter, b, data, 1 << 30);
            b->next = emitter->inactiveBatch;
            emitter->inactiveBatch = b;
            continue;
        }
        // After a failure the remaining batches are still linked back and counted, though no
        // longer updated or retired. Leaving the loop early would lose them, as the list was
        // emptied above.
        if (ok && !prtStdParticleCall(emitter->prtClass, rpPRTSTDPARTICLECALLBACKUPDATE, emitter, b, data, 1 << 30))
            ok = false;
        b->next = emitter->activeBatch;
        emitter->activeBatch = b;
        emitter->prtActive += b->numPrt;
    }
    return ok;
}

} // namespace

// Takes no reference; a caller that keeps the result has to go through RpPrtStdPropTabCreate.
RpPrtStdPropTab* RpPrtStdPropTabGetByProperties(int32_t numProp, const int32_t* propID, const int32_t* propSize)
{
    for (RpPrtStdPropTab* t = prtStd.propTabs; t; t = t->next)
        if (prtStdTableMatches(t, numProp, propID, propSize))
            return t;
    return nullptr;
}

// Shares an equal table if there is one. Each successful call adds a reference that one
// RpPrtStdPropTabDestroy gives back, whether the table was new or found.
RpPrtStdPropTab* RpPrtStdPropTabCreate(int32_t numProp, const int32_t* propID, const int32_t* propSize)
{
    if (RpPrtStdPropTab* found = RpPrtStdPropTabGetByProperties(numProp, propID, propSize)) {
        ++found->refCount;
        return found;
    }
    return prtStdNewTable(numProp, propID, propSize);
}

// Returns 1 even when other references keep the table alive, and 0 just for null.
int32_t RpPrtStdPropTabDestroy(RpPrtStdPropTab* propTab)
{
    if (propTab == nullptr)
        return 0;
    if (--propTab->refCount > 0)
        return 1;
    prtStdUnlink(prtStd.propTabs, propTab);
    prtStdForgetTable(propTab);
    // The hook sees a table that is still readable but no longer in the list, so a lookup made
    // from the hook cannot return it.
    if (prtStd.destroyHook)
        prtStd.destroyHook(propTab);
    RwFree(propTab);
    return 1;
}

int32_t RpPrtStdPropTabGetPropIndex(const RpPrtStdPropTab* propTab, int32_t propID)
{
    if (propTab == nullptr)
        return -1;
    for (int32_t i = 0; i < propTab->numProp; ++i)
        if (propTab->propID[i] == propID)
            return i;
    return -1;
}

// Returns -1 for a missing property or a null table. Zero is a valid offset, that of the first
// property, so test for a negative value.
int32_t RpPrtStdPropTabGetPropOffset(const RpPrtStdPropTab* propTab, int32_t propID)
{
    const int32_t index = RpPrtStdPropTabGetPropIndex(propTab, propID);
    return index < 0 ? -1 : propTab->propOffset[index];
}

int32_t _rpPrtStdSetPropTabPostReadCBack(RpPrtStdPropTabCallBack callback)
{
    prtStd.postRead = callback;
    return 1;
}

int32_t _rpPrtStdSetPropTabDtorCBack(RpPrtStdPropTabCallBack callback)
{
    prtStd.destroyHook = callback;
    return 1;
}

RpPrtStdEmitterClass* RpPrtStdEClassCreate()
{
    return prtStdClassCreate(prtStd.eClasses);
}

// Drops one reference; emitters built from the class hold their own, so the class lives on until
// they are gone. Null is accepted.
int32_t RpPrtStdEClassDestroy(RpPrtStdEmitterClass* eClass)
{
    if (eClass)
        prtStdClassRelease(prtStd.eClasses, eClass);
    return 1;
}

RpPrtStdEmitterClass* RpPrtStdEClassSetCallBack(RpPrtStdEmitterClass* eClass, int32_t count,
                                                const RpPrtStdEClassCallBack* sets)
{
    return prtStdClassSetCallBack(eClass, count, sets);
}

RpPrtStdEmitterClass* RpPrtStdEClassSetPropTab(RpPrtStdEmitterClass* eClass, RpPrtStdPropTab* propTab)
{
    return prtStdClassSetPropTab(eClass, propTab);
}

// Compares pointers, not contents, which works because RpPrtStdPropTabCreate returns the same
// table for equal requests. If several classes use the table, the newest is found. No reference is
// added.
RpPrtStdEmitterClass* RpPrtStdEClassGetByPropTab(const RpPrtStdPropTab* propTab)
{
    for (RpPrtStdEmitterClass* c = prtStd.eClasses; c; c = c->next)
        if (c->propTab == propTab)
            return c;
    return nullptr;
}

RpPrtStdParticleClass* RpPrtStdPClassCreate()
{
    return prtStdClassCreate(prtStd.pClasses);
}

// Emitters using the class hold references of their own, taken in RpPrtStdEmitterSetPClass or
// RpPrtStdEmitterClone.
int32_t RpPrtStdPClassDestroy(RpPrtStdParticleClass* pClass)
{
    if (pClass)
        prtStdClassRelease(prtStd.pClasses, pClass);
    return 1;
}

RpPrtStdParticleClass* RpPrtStdPClassSetCallBack(RpPrtStdParticleClass* pClass, int32_t count,
                                                 const RpPrtStdPClassCallBack* sets)
{
    return prtStdClassSetCallBack(pClass, count, sets);
}

RpPrtStdParticleClass* RpPrtStdPClassSetPropTab(RpPrtStdParticleClass* pClass, RpPrtStdPropTab* propTab)
{
    return prtStdClassSetPropTab(pClass, propTab);
}

RpPrtStdParticleClass* RpPrtStdPClassGetByPropTab(const RpPrtStdPropTab* propTab)
{
    for (RpPrtStdParticleClass* c = prtStd.pClasses; c; c = c->next)
        if (c->propTab == propTab)
            return c;
    return nullptr;
}

// Replaces the hook for later users and leaves existing classes as they are. RpPrtStdPluginAttach
// puts the standard one back.
int32_t RpPrtStdSetEClassSetupCallBack(RpPrtStdEClassSetupCallBack callback)
{
    prtStd.eSetup = callback;
    return 1;
}

int32_t RpPrtStdSetPClassSetupCallBack(RpPrtStdPClassSetupCallBack callback)
{
    prtStd.pSetup = callback;
    return 1;
}

RpPrtStdEClassSetupCallBack RpPrtStdGetEClassSetupCallBack()
{
    return prtStd.eSetup;
}

RpPrtStdPClassSetupCallBack RpPrtStdGetPClassSetupCallBack()
{
    return prtStd.pSetup;
}

RpPrtStdEmitterClass* RpPrtStdEClassStdSetupCB(RpPrtStdEmitterClass* eClass)
{
    // The entries are positional and must follow the order of the emitter callback slot constants.
    // The null entry is skipped when its slot is run.
    RpPrtStdEClassCallBack set = {RpPrtStdEmitterStdEmitCB,
                                  RpPrtStdEmitterStdBeginUpdateCB,
                                  RpPrtStdEmitterStdEndUpdateCB,
                                  RpPrtStdEmitterStdRenderCB,
                                  nullptr,
                                  RpPrtStdEmitterStdCreateCB,
                                  RpPrtStdEmitterStdDestroyCB,
                                  RpPrtStdEmitterStdStreamReadCB,
                                  RpPrtStdEmitterStdStreamWriteCB,
                                  RpPrtStdEmitterStdStreamGetSizeCB,
                                  RpPrtStdEmitterStdCloneCB};
    RpPrtStdEClassSetCallBack(eClass, 1, &set);
    return eClass;
}

RpPrtStdParticleClass* RpPrtStdPClassStdSetupCB(RpPrtStdParticleClass* pClass)
{
    // Fills the first slot; the remaining ones are null by aggregate initialisation and so are
    // skipped.
    RpPrtStdPClassCallBack set = {RpPrtStdParticleStdUpdateCB};
    RpPrtStdPClassSetCallBack(pClass, 1, &set);
    return pClass;
}

// Refreshes the cached offsets for this emitter's tables. The emitter and particle halves are
// checked separately, so emitters that share a table cost one pointer comparison for it.
// Properties that a table lacks get -1.
RpPrtStdEmitter* _rpPrtStdEmitterGetPropOffset(RpPrtStdEmitter* emitter)
{
    RpPrtStdPropOffsets& o = rpPrtStdPropOffsets;
    const RpPrtStdPropTab* emt = emitter->emtClass ? emitter->emtClass->propTab : nullptr;
    // The null test forces a refresh for an emitter without a table. After a reset the cached
    // pointer is null as well, and without the test the two would match and the offsets would not
    // become -1.
    if (emt != o.emtPropTab || emt == nullptr) {
        o.emtPropTab = emt;
        o.emtStd = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERSTANDARD);
        o.emtPrtCol = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERPRTCOLOR);
        o.emtPrtUV = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERPRTTEXCOORDS);
        o.emtPrtSize = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERPRTSIZE);
        o.emtPTank = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERPTANK);
        o.emtPrtOrient = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERPRTMATRIX);
        o.emtPrt2DRotate = RpPrtStdPropTabGetPropOffset(emt, rpPRTSTDPROPERTYCODEEMITTERPRT2DROTATE);
    }
    const RpPrtStdPropTab* prt = emitter->prtClass ? emitter->prtClass->propTab : nullptr;
    if (prt != o.prtPropTab || prt == nullptr) {
        o.prtPropTab = prt;
        o.prtPosition = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLEPOSITION);
        o.prtStd = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLESTANDARD);
        o.prtColor = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLECOLOR);
        o.prtUV = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLETEXCOORDS);
        o.prtSize = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLESIZE);
        o.prtVelocity = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLEVELOCITY);
        o.prtMatrix = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLEMATRIX);
        o.prt2DRotate = RpPrtStdPropTabGetPropOffset(prt, rpPRTSTDPROPERTYCODEPARTICLE2DROTATE);
    }
    return emitter;
}

// Allocates a zeroed emitter, takes a reference on the class and runs the create callbacks. The
// result has no particle class yet; RpPrtStdEmitterSetPClass has to supply one before batches can
// be made.
RpPrtStdEmitter* RpPrtStdEmitterCreate(RpPrtStdEmitterClass* eClass, void* data)
{
    if (eClass == nullptr)
        return nullptr;
    const auto bytes = static_cast<std::size_t>(eClass->objSize + prtStdHeaderSlack);
    auto* emitter = static_cast<RpPrtStdEmitter*>(RwMalloc(bytes, prtStdHint));
    if (emitter == nullptr)
        return nullptr;
    std::memset(emitter, 0, bytes);
    ++eClass->refCount;
    emitter->emtClass = eClass;
    // An emitter on its own is a ring of one, which prtStdForAllEmitters needs in order to end.
    emitter->next = emitter;
    // These defaults are set before the create callbacks, so a callback can still override them.
    if (RpPrtStdEmitterTank* link = prtStdEmitterTankLink(emitter)) {
        link->updateFlags = 0xFFFFFFFFu;
        link->emitFlags = 0xFFFFFFFFu;
        link->srcBlend = 2;
        link->dstBlend = 2;
        link->vtxAlphaBlend = 1;
    }
    // A refusing callback undoes the class reference and the block. The destroy callbacks are not
    // run in that case, so a create callback has to release its own work before it returns null.
    if (!prtStdEmitterCall(emitter, rpPRTSTDEMITTERCALLBACKCREATE, nullptr, data)) {
        RpPrtStdEClassDestroy(eClass);
        RwFree(emitter);
        return nullptr;
    }
    return emitter;
}

// Returns 0 for null or when a destroy callback refuses. It does not take the emitter out of its
// ring or the atomic's slot, so the caller has to do that first.
int32_t RpPrtStdEmitterDestroy(RpPrtStdEmitter* emitter)
{
    if (emitter == nullptr || !prtStdEmitterDestroyContents(emitter))
        return 0;
    RwFree(emitter);
    return 1;
}

RpPrtStdEmitter* RpPrtStdEmitterAddEmitter(RpPrtStdEmitter* list, RpPrtStdEmitter* emitter)
{
    if (list == nullptr) {
        emitter->next = emitter;
        return emitter;
    }
    // Inserts right after the head, so the head and the returned list stay the same: adding B to
    // the ring H, A gives H, B, A. The emitter's old next is overwritten, so it must not be part
    // of another ring.
    emitter->next = list->next;
    list->next = emitter;
    return list;
}

RpPrtStdEmitter* RpPrtStdEmitterSetPClass(RpPrtStdEmitter* emitter, RpPrtStdParticleClass* pClass,
                                          int32_t maxPrtPerBatch)
{
    // Batches are sized and laid out for the old class, so they are freed and not carried over,
    // and that happens while the class still exists for their destroy callbacks.
    if (emitter->prtClass) {
        prtStdReleaseBatches(emitter);
        RpPrtStdPClassDestroy(emitter->prtClass);
        emitter->prtClass = nullptr;
    }
    if (pClass)
        ++pClass->refCount;
    emitter->prtClass = pClass;
    emitter->maxPrtPerBatch = maxPrtPerBatch;
    return emitter;
}

// Reuses a retired batch before allocating a new one, and returns null without a particle class or
// with a batch size below 1. For 50 particles with an objSize of 48, a new block has 2400 bytes
// plus the batch header.
RpPrtStdParticleBatch* RpPrtStdEmitterNewParticleBatch(RpPrtStdEmitter* emitter)
{
    if (emitter->prtClass == nullptr || emitter->maxPrtPerBatch < 1)
        return nullptr;
    RpPrtStdParticleBatch* batch = emitter->inactiveBatch;
    if (batch) {
        emitter->inactiveBatch = batch->next;
        // Just the counters are reset; the property bytes of the previous particles remain,
        // whereas a fresh block is zeroed.
        batch->numPrt = 0;
        batch->newPrt = 0;
    } else {
        const std::size_t bytes =
            static_cast<std::size_t>(emitter->maxPrtPerBatch) * static_cast<std::size_t>(emitter->prtClass->objSize) +
            sizeof(RpPrtStdParticleBatch);
        batch = static_cast<RpPrtStdParticleBatch*>(RwMalloc(bytes, prtStdHint));
        if (batch == nullptr)
            return nullptr;
        std::memset(batch, 0, bytes);
        batch->maxPrt = emitter->maxPrtPerBatch;
        // Particle data begins directly behind the batch header.
        batch->offset = sizeof(RpPrtStdParticleBatch);
    }
    batch->prtClass = emitter->prtClass;
    prtStdParticleCall(emitter->prtClass, rpPRTSTDPARTICLECALLBACKCREATE, nullptr, batch, nullptr, 1 << 30);
    // Pushing to the front keeps the list newest first, the order prtStdUpdateBatches counts on.
    batch->next = emitter->activeBatch;
    emitter->activeBatch = batch;
    return batch;
}

// Builds a new emitter from the same class, so its create callbacks run first with null data, and
// then lets the clone callbacks copy the properties. Live particles are not copied: the clone
// starts without batches.
RpPrtStdEmitter* RpPrtStdEmitterClone(RpPrtStdEmitter* emitter)
{
    RpPrtStdEmitter* clone = RpPrtStdEmitterCreate(emitter->emtClass, nullptr);
    if (clone == nullptr)
        return nullptr;
    clone->flag = emitter->flag;
    // The clone releases this reference when it is destroyed.
    if (emitter->prtClass)
        ++emitter->prtClass->refCount;
    clone->prtClass = emitter->prtClass;
    clone->maxPrtPerBatch = emitter->maxPrtPerBatch;
    const RpPrtStdEmitterClass* cls = emitter->emtClass;
    for (int32_t i = 0; i < cls->numCallback; ++i) {
        RpPrtStdEmitterCallBack cb = cls->callback[i][rpPRTSTDEMITTERCALLBACKCLONE];
        // A clone callback receives the source's atomic and the source emitter, with the clone in
        // the data argument. If one refuses, the half-filled clone is destroyed, so destroy
        // callbacks must cope with one.
        if (cb && cb(emitter->atomic, emitter, clone) == nullptr) {
            RpPrtStdEmitterDestroy(clone);
            return nullptr;
        }
    }
    return clone;
}

// Updates one emitter: begin callbacks, existing particles, emission, tank count, end callbacks,
// radius. Null means a step failed; an emitter that is not alive is returned untouched.
RpPrtStdEmitter* _rpPrtStdEmitterUpdate(RpAtomic* atomic, RpPrtStdEmitter* emitter, void* data)
{
    if ((emitter->flag & EmitterAlive) == 0)
        return emitter;
    _rpPrtStdEmitterGetPropOffset(emitter);
    RpPrtStdEmitterTank* link = rpPrtStdProperty<RpPrtStdEmitterTank>(emitter, rpPrtStdPropOffsets.emtPTank);
    // The tank is made on the first update that needs it. The offsets are fetched again
    // afterwards, because creating it may have moved the shared cache.
    if ((emitter->flag & EmitterUseTank) && link && link->pTank == nullptr) {
        if (RpPrtStdEmitterCreatePTank(emitter) == nullptr || link->pTank == nullptr)
            return nullptr;
        _rpPrtStdEmitterGetPropOffset(emitter);
    }
    if ((emitter->flag & EmitterUpdateCalls) &&
        !prtStdEmitterCall(emitter, rpPRTSTDEMITTERCALLBACKBEGINUPDATE, atomic, data))
        return nullptr;
    // Has to settle before the radius is raised at the end, or a later recalculation could replace
    // it.
    if (atomic && (atomic->interpolator.flags & InterpolatorDirty))
        _rpAtomicResyncInterpolatedSphere(atomic);
    // Collects a squared radius during the update, so the root is taken once at the end instead of
    // per particle: 25 becomes 5.
    emitter->boundingSphere = 0.0f;
    RpPrtStdEmitterTank* tank = link && link->pTank && link->dataInPtrs ? link : nullptr;
    // When particles are updated, tank output restarts at the beginning. Otherwise the written
    // ones stay and emission continues behind them.
    if (emitter->activeBatch && (emitter->flag & EmitterUpdateParticles)) {
        if (tank)
            prtStdLockTank(tank, true);
        if (!prtStdUpdateBatches(emitter, data))
            return nullptr;
        _rpPrtStdEmitterGetPropOffset(emitter);
    } else if (tank) {
        prtStdLockTank(tank, false);
    }
    // Emission follows the batch update, so new particles get their first update in the next call.
    if ((emitter->flag & EmitterEmit) && !prtStdEmitterCall(emitter, rpPRTSTDEMITTERCALLBACKEMIT, atomic, data))
        return nullptr;
    // Publishes how many particles were written and marks the count as changed, then unlocks. The
    // end callbacks below run after the unlock, so they must not write through the tank pointers.
    if (tank) {
        RpPTankData* record = RpPTankAtomicGetData(tank->pTank);
        record->instFlags |= rpPTANKIFLAGACTNUMCHG;
        record->actPCount = tank->numPrt;
        RpPTankAtomicUnlock(tank->pTank);
    }
    if ((emitter->flag & EmitterUpdateCalls) &&
        !prtStdEmitterCall(emitter, rpPRTSTDEMITTERCALLBACKENDUPDATE, atomic, data))
        return nullptr;
    if (emitter->boundingSphere > 0.0f)
        emitter->boundingSphere = std::sqrt(emitter->boundingSphere);
    // Keeps the larger radius, so the atomic's sphere covers its widest emitter: 3 followed by 5
    // gives 5, and so does 5 followed by 3.
    if (atomic)
        atomic->boundingSphere.radius = std::max(atomic->boundingSphere.radius, emitter->boundingSphere);
    return emitter;
}

RpAtomic* RpPrtStdAtomicCreate(RpPrtStdEmitterClass* eClass, void* data)
{
    if (prtStdAtomicOffset < 0)
        return nullptr;
    RpAtomic* atomic = RpAtomicCreate();
    if (atomic == nullptr)
        return nullptr;
    // The geometry has no vertices; it gives the atomic a morph target whose sphere
    // RpPrtStdAtomicUpdate can fill.
    RpGeometry* geometry = RpGeometryCreateSpace(0.0f);
    if (geometry == nullptr) {
        RpAtomicDestroy(atomic);
        return nullptr;
    }
    RpAtomicSetGeometry(atomic, geometry, 0);
    // Gives up the creation reference; the atomic holds its own from RpAtomicSetGeometry and
    // releases the geometry with itself.
    RpGeometryDestroy(geometry);
    atomic->renderCallBack = PrtStdAtomicRender;
    RpPrtStdEmitter* emitter = RpPrtStdEmitterCreate(eClass, data);
    if (emitter == nullptr) {
        RpAtomicDestroy(atomic);
        return nullptr;
    }
    emitter->atomic = atomic;
    prtStdAtomicSlot(atomic) = emitter;
    return atomic;
}

// Returns the head of the ring, or null when the plug-in has not been registered.
RpPrtStdEmitter* RpPrtStdAtomicGetEmitter(const RpAtomic* atomic)
{
    return prtStdAtomicOffset < 0 ? nullptr : prtStdAtomicSlot(atomic);
}

// Stores the pointer and nothing more: the previous list is not destroyed and the emitter's own
// atomic field is not set. The plug-in must be registered, as the slot is used unchecked.
RpAtomic* RpPrtStdAtomicSetEmitter(RpAtomic* atomic, RpPrtStdEmitter* emitter)
{
    prtStdAtomicSlot(atomic) = emitter;
    return atomic;
}

RpAtomic* RpPrtStdAtomicUpdate(RpAtomic* atomic, void* data)
{
    RpPrtStdEmitter* list = RpPrtStdAtomicGetEmitter(atomic);
    if (list == nullptr)
        return atomic;
    if (atomic->interpolator.flags & InterpolatorDirty)
        _rpAtomicResyncInterpolatedSphere(atomic);
    // Emitters can only raise the radius, so it has to start at zero to shrink again when
    // particles die. The recalculation comes first, or it would undo the reset.
    atomic->boundingSphere.radius = 0.0f;
    // The first emitter that fails ends the walk, but the sphere is still published below.
    prtStdForAllEmitters(list, [&](RpPrtStdEmitter* e) { return _rpPrtStdEmitterUpdate(atomic, e, data) != nullptr; });
    if (atomic->geometry && atomic->geometry->morphTarget)
        atomic->geometry->morphTarget[0].boundingSphere = atomic->boundingSphere;
    // The local sphere has changed, so the world sphere derived from it has to be computed again.
    atomic->object.object.syncFlags |= AtomicWorldSphereDirty;
    return atomic;
}

RpAtomic* PrtStdAtomicRender(RpAtomic* atomic)
{
    // Returning false from the visitor ends drawing for the remaining emitters too; the atomic is
    // returned either way.
    prtStdForAllEmitters(RpPrtStdAtomicGetEmitter(atomic), [&](RpPrtStdEmitter* e) {
        if ((e->flag & EmitterAlive) == 0)
            return true;
        _rpPrtStdEmitterGetPropOffset(e);
        if ((e->flag & EmitterRenderCalls) &&
            !prtStdEmitterCall(e, rpPRTSTDEMITTERCALLBACKBEGINRENDER, atomic, nullptr))
            return false;
        if ((e->flag & EmitterRenderParticles) && e->activeBatch) {
            // The cap is the number of callback sets of the emitter class: with one emitter set
            // and three particle sets, just the first particle set draws.
            const int32_t limit = e->emtClass->numCallback;
            for (RpPrtStdParticleBatch* b = e->activeBatch; b; b = b->next)
                if (!prtStdParticleCall(e->prtClass, rpPRTSTDPARTICLECALLBACKRENDER, e, b, nullptr, limit))
                    return false;
        }
        // Shares its flag with the begin callbacks, so the two run as a pair.
        return (e->flag & EmitterRenderCalls) == 0 ||
               prtStdEmitterCall(e, rpPRTSTDEMITTERCALLBACKENDRENDER, atomic, nullptr);
    });
    return atomic;
}

// Resets the shared state first, so it must run before any table or class is created; earlier ones
// would drop out of the lists. Returns 1 when the engine, atomic and stream registrations all
// succeed, and 0 otherwise.
int32_t RpPrtStdPluginAttach()
{
    prtStd = PrtStdState{};
    rpPrtStdPropOffsets = RpPrtStdPropOffsets{};
    const int32_t engine = RwEngineRegisterPlugin(0, rwID_PRTSTDPLUGIN, prtStdEngineOpen, prtStdEngineClose);
    prtStdAtomicOffset = RpAtomicRegisterPlugin(sizeof(RpPrtStdEmitter*), rwID_PRTSTDPLUGIN, prtStdAtomicConstructor,
                                                prtStdAtomicDestructor, prtStdAtomicCopy);
    const int32_t stream = RpAtomicRegisterPluginStream(rwID_PRTSTDPLUGIN, prtStdAtomicStreamRead,
                                                        prtStdAtomicStreamWrite, prtStdAtomicStreamSize);
    return engine >= 0 && prtStdAtomicOffset >= 0 && stream >= 0;
}

int32_t _rpPrtStdStreamVersion()
{
    return prtStd.streamVersion;
}
