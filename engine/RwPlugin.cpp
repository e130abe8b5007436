// Plug-in registries: offsets handed out in registration order (rounded to 8),
// constructors/destructors/copies over objects, and the extension chunk that
// carries each plug-in's data as one sub-chunk per plug-in.
#include "engine/RwPlugin.h"

#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

namespace rwplugin_detail {
// True between open and close; while it is false, registering a plug-in returns -1 without
// reporting an error.
bool registryOpen = false;
RwFreeList entryListRecord;
RwFreeList* entryList = nullptr;
// Every registry that has received an entry, so close can empty them all.
std::vector<RwPluginRegistry*>* registries = nullptr;

// The three defaults stand in for null callbacks at registration, so the walks over a registry
// call constructor, destructor and copy without testing them. Returning the object counts as
// success, since a null from a constructor makes the object's construction fail.
void* defaultConstruct(void* object, int32_t, int32_t)
{
    return object;
}
void* defaultDestruct(void* object, int32_t, int32_t)
{
    return object;
}
void* defaultCopy(void* dst, const void*, int32_t, int32_t)
{
    return dst;
}

// Linear search by id. Ids are unique within a registry because registration refuses to append a
// second entry with the same one, so the first match is the sole one.
RwPluginRegEntry* findEntry(const RwPluginRegistry* reg, uint32_t pluginId)
{
    for (RwPluginRegEntry* e = reg->firstEntry; e != nullptr; e = e->next) {
        if (e->pluginId == pluginId)
            return e;
    }
    return nullptr;
}

// Returns the entries to the free list and sets the object size back to the base record, so the
// next registration gets the first offset again. The registry record itself stays usable.
void emptyRegistry(RwPluginRegistry* reg)
{
    RwPluginRegEntry* e = reg->firstEntry;
    while (e != nullptr) {
        // The link is read before the entry goes back to the free list, after which its memory is
        // no longer ours.
        RwPluginRegEntry* next = e->next;
        RwFreeListFree(entryList, e);
        e = next;
    }
    reg->firstEntry = nullptr;
    reg->lastEntry = nullptr;
    reg->sizeOfObject = reg->baseSize;
}

// Walks the sub-chunks until exactly `length` bytes are accounted for. `remaining` drops by a
// header, then by the sub-chunk's length, and each is checked against it first, so the unsigned
// count cannot wrap below zero. Returns 0 on failure, with the stream left wherever the failure
// happened.
int32_t readExtensionBody(const RwPluginRegistry* reg, RwStream* stream, uint32_t length, void* object)
{
    // Departure [extension-subchunk-bounds]: a sub-chunk header or body that runs past
    // its extension fails the read, and a plug-in's read callback must stay inside its
    // sub-chunk (what it leaves unread is skipped), where trusting the lengths would
    // read the next object's bytes as this one's and lose the place in the stream.
    uint32_t remaining = length;
    while (remaining != 0) {
        // A tail too short for a header cannot be a sub-chunk, so it fails rather than being
        // skipped.
        if (remaining < rwCHUNKHEADERSIZE) {
            _rwErrorReport(E_RW_READFAIL);
            return 0;
        }
        uint32_t type = 0;
        uint32_t subLength = 0;
        if (!_rwStreamReadChunkHeader(stream, &type, &subLength, nullptr, nullptr))
            return 0;
        remaining -= rwCHUNKHEADERSIZE;
        if (subLength > remaining) {
            // The sub-chunk claims more than its extension holds.
            _rwErrorReport(E_RW_READFAIL);
            return 0;
        }
        const uint32_t start = _rwStreamConsumed(stream);
        // Without an object there is nowhere to put the data, so no entry is looked up and the
        // sub-chunk is skipped. The same skip handles ids nobody registered and plug-ins without a
        // read callback.
        RwPluginRegEntry* entry = (object != nullptr) ? findEntry(reg, type) : nullptr;
        if (entry != nullptr && entry->readCallback != nullptr) {
            if (entry->readCallback(stream, static_cast<int32_t>(subLength), object, entry->offset, entry->size) ==
                nullptr) {
                return 0;
            }
            // The callback's consumption is measured, not taken from its return value. With a
            // sub-chunk of 20 bytes and 12 read, the remaining 8 are skipped and the next header
            // is found in its place.
            const uint32_t used = _rwStreamConsumed(stream) - start;
            if (used > subLength) {
                // The callback read into the next sub-chunk.
                _rwErrorReport(E_RW_READFAIL);
                return 0;
            }
            if (used < subLength && RwStreamSkip(stream, subLength - used) == nullptr)
                return 0;
        } else if (RwStreamSkip(stream, subLength) == nullptr) {
            return 0;
        }
        remaining -= subLength;
    }
    return 1;
}

// Shared by reading and skipping; a null object selects skipping. The always callbacks run after
// the whole extension has been read, for plug-ins with no sub-chunk in the stream too, so they can
// complete an object from old data. One that returns 0 fails the read.
const RwPluginRegistry* readOrSkip(const RwPluginRegistry* reg, RwStream* stream, void* object)
{
    uint32_t length = 0;
    uint32_t version = 0;
    if (!RwStreamFindChunk(stream, rwID_EXTENSION, &length, &version))
        return nullptr;
    if (!readExtensionBody(reg, stream, length, object))
        return nullptr;
    if (object != nullptr) {
        for (RwPluginRegEntry* e = reg->firstEntry; e != nullptr; e = e->next) {
            if (e->alwaysCallback != nullptr && !e->alwaysCallback(object, e->offset, e->size))
                return nullptr;
        }
    }
    return reg;
}
} // namespace rwplugin_detail

// Must succeed before any plug-in registers, since registration takes its entries from this free
// list.
int32_t _rwPluginRegistryOpen()
{
    using namespace rwplugin_detail;
    entryList = RwFreeListCreateAndPreallocateSpace(sizeof(RwPluginRegEntry), 64, 4, 1, &entryListRecord, 0x40000);
    if (entryList == nullptr)
        return 0;
    delete registries;
    registries = new std::vector<RwPluginRegistry*>();
    registryOpen = true;
    return 1;
}

// Ends all registrations. Callers must have finished with objects that carry plug-in data, as the
// entries holding their destructors are gone afterwards.
int32_t _rwPluginRegistryClose()
{
    using namespace rwplugin_detail;
    if (registries != nullptr) {
        // Entries go back while their free list still exists; destroying the list first would
        // leave the registries pointing at freed records.
        for (RwPluginRegistry* reg : *registries)
            emptyRegistry(reg);
        delete registries;
        registries = nullptr;
    }
    if (entryList != nullptr) {
        RwFreeListDestroy(entryList);
        entryList = nullptr;
    }
    // The offsets handed out are void now; a later start hands out its own.
    RwPluginOffset::forgetAll();
    registryOpen = false;
    return 1;
}

// Appends a plug-in and returns the offset of its data from the start of the object, or -1 on
// failure. With a base record of 56 bytes, a plug-in of 5 bytes gets offset 56 and the next one
// gets 64.
int32_t _rwPluginRegistryAddPlugin(RwPluginRegistry* reg, int32_t size, uint32_t pluginId,
                                   RwPluginObjectConstructor constructor, RwPluginObjectDestructor destructor,
                                   RwPluginObjectCopy copy)
{
    using namespace rwplugin_detail;
    if (!registryOpen)
        return -1;
    // Object sizes are fixed once an engine instance exists: the raster free list, for one, takes
    // its record size when it opens. Growing a registry later would put plug-in data past the end
    // of such records.
    if (_rwGetNumEngineInstances() != 0) {
        _rwErrorReport(E_RW_PLUGININIT);
        return -1;
    }
    bool known = false;
    // Each registry is noted once, so close empties it once however many plug-ins it holds.
    for (RwPluginRegistry* r : *registries)
        known = known || (r == reg);
    if (!known)
        registries->push_back(reg);

    // A repeated id reports an error yet returns the offset of the first registration, whose size
    // and callbacks stay as they were.
    if (RwPluginRegEntry* existing = findEntry(reg, pluginId)) {
        _rwErrorReport(E_RW_PLUGININIT);
        return existing->offset;
    }
    // Rounds up to a multiple of 8: 5 becomes 8, 8 stays 8 and 0 adds nothing. The entry keeps the
    // unrounded size, which is what the callbacks receive.
    const int32_t newSize = reg->sizeOfObject + ((size + 7) & ~7);
    // A maximum of 0 means no limit.
    if (reg->maxSize != 0 && newSize > reg->maxSize)
        return -1;

    auto* entry = static_cast<RwPluginRegEntry*>(RwFreeListAlloc(entryList, 0x40000));
    if (entry == nullptr)
        return -1;
    entry->offset = reg->sizeOfObject;
    entry->size = size;
    entry->pluginId = pluginId;
    entry->readCallback = nullptr;
    entry->writeCallback = nullptr;
    entry->sizeCallback = nullptr;
    entry->alwaysCallback = nullptr;
    entry->rightsCallback = nullptr;
    entry->constructor = constructor ? constructor : defaultConstruct;
    entry->destructor = destructor ? destructor : defaultDestruct;
    entry->copy = copy ? copy : defaultCopy;
    entry->registry = reg;
    entry->next = nullptr;
    // Appending at the tail makes the forward walk follow registration order and the backward walk
    // its reverse, which construction and destruction rely on.
    entry->previous = reg->lastEntry;
    if (reg->lastEntry != nullptr) {
        reg->lastEntry->next = entry;
    } else {
        reg->firstEntry = entry;
    }
    reg->lastEntry = entry;
    reg->sizeOfObject = newSize;
    return entry->offset;
}

// Sets the stream callbacks of a plug-in already registered, replacing earlier ones; returns its
// offset, or -1 for an unknown id.
int32_t _rwPluginRegistryAddPluginStream(RwPluginRegistry* reg, uint32_t pluginId,
                                         RwPluginDataChunkReadCallBack readCallback,
                                         RwPluginDataChunkWriteCallBack writeCallback,
                                         RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginId);
    if (e == nullptr)
        return -1;
    e->readCallback = readCallback;
    e->writeCallback = writeCallback;
    e->sizeCallback = sizeCallback;
    return e->offset;
}

int32_t _rwPluginRegistryAddPlgnStrmlwysCB(RwPluginRegistry* reg, uint32_t pluginId,
                                           RwPluginDataChunkAlwaysCallBack alwaysCallback)
{
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginId);
    if (e == nullptr)
        return -1;
    e->alwaysCallback = alwaysCallback;
    return e->offset;
}

int32_t _rwPluginRegistryAddPlgnStrmRightsCB(RwPluginRegistry* reg, uint32_t pluginId,
                                             RwPluginDataChunkRightsCallBack rightsCallback)
{
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginId);
    if (e == nullptr)
        return -1;
    e->rightsCallback = rightsCallback;
    return e->offset;
}

// Runs the constructors in registration order. If the third of three fails, the second and first
// are destructed in that order and null is returned. The failing plug-in's own destructor is not
// run, so its constructor must release what it took before returning null.
const RwPluginRegistry* _rwPluginRegistryInitObject(const RwPluginRegistry* reg, void* object)
{
    for (RwPluginRegEntry* e = reg->firstEntry; e != nullptr; e = e->next) {
        if (e->constructor(object, e->offset, e->size) == nullptr) {
            for (RwPluginRegEntry* u = e->previous; u != nullptr; u = u->previous) {
                u->destructor(object, u->offset, u->size);
            }
            return nullptr;
        }
    }
    return reg;
}

// Runs in reverse order, so a plug-in can still use the data of those registered before it. The
// destructors' results are ignored.
const RwPluginRegistry* _rwPluginRegistryDeInitObject(const RwPluginRegistry* reg, void* object)
{
    for (RwPluginRegEntry* e = reg->lastEntry; e != nullptr; e = e->previous) {
        e->destructor(object, e->offset, e->size);
    }
    return reg;
}

// Copies in registration order and ignores the results, so a plug-in cannot report a failed copy
// through here.
const RwPluginRegistry* _rwPluginRegistryCopyObject(const RwPluginRegistry* reg, void* dst, const void* src)
{
    for (RwPluginRegEntry* e = reg->firstEntry; e != nullptr; e = e->next) {
        e->copy(dst, src, e->offset, e->size);
    }
    return reg;
}

// Size of the extension's body: each positive size plus one sub-chunk header. A plug-in that
// answers 0 or less adds nothing, and the extension chunk's own header is not counted.
int32_t _rwPluginRegistryGetSize(const RwPluginRegistry* reg, const void* object)
{
    int32_t total = 0;
    for (RwPluginRegEntry* e = reg->firstEntry; e != nullptr; e = e->next) {
        if (e->sizeCallback != nullptr) {
            const int32_t n = e->sizeCallback(object, e->offset, e->size);
            if (n > 0)
                total += n + static_cast<int32_t>(rwCHUNKHEADERSIZE);
        }
    }
    return total;
}

const RwPluginRegistry* _rwPluginRegistryWriteDataChunks(const RwPluginRegistry* reg, RwStream* stream,
                                                         const void* object)
{
    // The length goes in front of the body, so it is added up first. An object without plug-in
    // data still gets an extension of length 0, because reading fails when no extension chunk is
    // found.
    const int32_t total = _rwPluginRegistryGetSize(reg, object);
    if (RwStreamWriteChunkHeader(stream, rwID_EXTENSION, static_cast<uint32_t>(total)) == nullptr)
        return nullptr;
    for (RwPluginRegEntry* e = reg->firstEntry; e != nullptr; e = e->next) {
        if (e->sizeCallback == nullptr || e->writeCallback == nullptr)
            continue;
        // The size is asked for a second time, so a size callback must give the same answer for an
        // unchanged object or the total already written will not match.
        const int32_t n = e->sizeCallback(object, e->offset, e->size);
        if (n <= 0)
            continue;
        if (RwStreamWriteChunkHeader(stream, e->pluginId, static_cast<uint32_t>(n)) == nullptr)
            return nullptr;
        if (e->writeCallback(stream, n, object, e->offset, e->size) == nullptr)
            return nullptr;
    }
    return reg;
}

const RwPluginRegistry* _rwPluginRegistryReadDataChunks(const RwPluginRegistry* reg, RwStream* stream, void* object)
{
    return rwplugin_detail::readOrSkip(reg, stream, object);
}

// Moves the stream past the extension; the sub-chunk lengths are still checked, but no plug-in
// callback runs.
const RwPluginRegistry* _rwPluginRegistrySkipDataChunks(const RwPluginRegistry* reg, RwStream* stream)
{
    return rwplugin_detail::readOrSkip(reg, stream, nullptr);
}

// Null covers three cases the caller cannot tell apart: an unknown id, a plug-in without a rights
// callback, and a callback that returned 0.
const RwPluginRegistry* _rwPluginRegistryInvokeRights(const RwPluginRegistry* reg, uint32_t pluginId, void* object,
                                                      uint32_t extraData)
{
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginId);
    if (e == nullptr || e->rightsCallback == nullptr)
        return nullptr;
    return e->rightsCallback(object, e->offset, e->size, extraData) ? reg : nullptr;
}
