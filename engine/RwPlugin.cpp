// Plug-in registries: offsets handed out in registration order (rounded to 8),
// constructors/destructors/copies over objects, and the extension chunk that
// carries each plug-in's data as one sub-chunk per plug-in.
#include "engine/RwPlugin.h"

#include <vector>

#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwStream.h"

namespace rwplugin_detail {
bool registryOpen = false;
RwFreeList entryListRecord;
RwFreeList* entryList = nullptr;
// Every registry that has received an entry, so close can empty them all.
std::vector<RwPluginRegistry*>* registries = nullptr;

void* defaultConstruct(void* object, int32_t, int32_t) { return object; }
void* defaultDestruct(void* object, int32_t, int32_t) { return object; }
void* defaultCopy(void* dst, const void*, int32_t, int32_t) { return dst; }

RwPluginRegEntry* findEntry(const RwPluginRegistry* reg, uint32_t pluginID) {
    for (RwPluginRegEntry* e = reg->firstRegEntry; e != nullptr; e = e->nextRegEntry) {
        if (e->pluginID == pluginID) return e;
    }
    return nullptr;
}

void emptyRegistry(RwPluginRegistry* reg) {
    RwPluginRegEntry* e = reg->firstRegEntry;
    while (e != nullptr) {
        RwPluginRegEntry* next = e->nextRegEntry;
        RwFreeListFree(entryList, e);
        e = next;
    }
    reg->firstRegEntry = nullptr;
    reg->lastRegEntry = nullptr;
    reg->sizeOfStruct = reg->origSizeOfStruct;
}

int32_t readExtensionBody(const RwPluginRegistry* reg, RwStream* stream, uint32_t length, void* object) {
    uint32_t remaining = length;
    while (remaining != 0) {
        if (remaining < rwCHUNKHEADERSIZE) {
            _rwErrorReport(E_RW_READFAIL);
            return 0;
        }
        uint32_t type = 0;
        uint32_t subLength = 0;
        if (!_rwStreamReadChunkHeader(stream, &type, &subLength, nullptr, nullptr)) return 0;
        remaining -= rwCHUNKHEADERSIZE;
        if (subLength > remaining) {
            // The sub-chunk claims more than its extension holds.
            _rwErrorReport(E_RW_READFAIL);
            return 0;
        }
        const uint32_t start = _rwStreamConsumed(stream);
        RwPluginRegEntry* entry = (object != nullptr) ? findEntry(reg, type) : nullptr;
        if (entry != nullptr && entry->readCB != nullptr) {
            if (entry->readCB(stream, static_cast<int32_t>(subLength), object, entry->offset, entry->size) ==
                nullptr) {
                return 0;
            }
            const uint32_t used = _rwStreamConsumed(stream) - start;
            if (used > subLength) {
                // The callback read into the next sub-chunk.
                _rwErrorReport(E_RW_READFAIL);
                return 0;
            }
            if (used < subLength && RwStreamSkip(stream, subLength - used) == nullptr) return 0;
        } else if (RwStreamSkip(stream, subLength) == nullptr) {
            return 0;
        }
        remaining -= subLength;
    }
    return 1;
}

const RwPluginRegistry* readOrSkip(const RwPluginRegistry* reg, RwStream* stream, void* object) {
    uint32_t length = 0;
    uint32_t version = 0;
    if (!RwStreamFindChunk(stream, rwID_EXTENSION, &length, &version)) return nullptr;
    if (!readExtensionBody(reg, stream, length, object)) return nullptr;
    if (object != nullptr) {
        for (RwPluginRegEntry* e = reg->firstRegEntry; e != nullptr; e = e->nextRegEntry) {
            if (e->alwaysCB != nullptr && !e->alwaysCB(object, e->offset, e->size)) return nullptr;
        }
    }
    return reg;
}
}  // namespace rwplugin_detail

int32_t _rwPluginRegistryOpen() {
    using namespace rwplugin_detail;
    entryList = RwFreeListCreateAndPreallocateSpace(sizeof(RwPluginRegEntry), 64, 4, 1, &entryListRecord, 0x40000);
    if (entryList == nullptr) return 0;
    delete registries;
    registries = new std::vector<RwPluginRegistry*>();
    registryOpen = true;
    return 1;
}

int32_t _rwPluginRegistryClose() {
    using namespace rwplugin_detail;
    if (registries != nullptr) {
        for (RwPluginRegistry* reg : *registries) emptyRegistry(reg);
        delete registries;
        registries = nullptr;
    }
    if (entryList != nullptr) {
        RwFreeListDestroy(entryList);
        entryList = nullptr;
    }
    registryOpen = false;
    return 1;
}

int32_t _rwPluginRegistryAddPlugin(RwPluginRegistry* reg, int32_t size, uint32_t pluginID,
                                   RwPluginObjectConstructor constructCB, RwPluginObjectDestructor destructCB,
                                   RwPluginObjectCopy copyCB) {
    using namespace rwplugin_detail;
    if (!registryOpen) return -1;
    if (_rwGetNumEngineInstances() != 0) {
        _rwErrorReport(E_RW_PLUGININIT);
        return -1;
    }
    bool known = false;
    for (RwPluginRegistry* r : *registries) known = known || (r == reg);
    if (!known) registries->push_back(reg);

    if (RwPluginRegEntry* existing = findEntry(reg, pluginID)) {
        _rwErrorReport(E_RW_PLUGININIT);
        return existing->offset;
    }
    const int32_t newSize = reg->sizeOfStruct + ((size + 7) & ~7);
    if (reg->maxSizeOfStruct != 0 && newSize > reg->maxSizeOfStruct) return -1;

    auto* entry = static_cast<RwPluginRegEntry*>(RwFreeListAlloc(entryList, 0x40000));
    if (entry == nullptr) return -1;
    entry->offset = reg->sizeOfStruct;
    entry->size = size;
    entry->pluginID = pluginID;
    entry->readCB = nullptr;
    entry->writeCB = nullptr;
    entry->getSizeCB = nullptr;
    entry->alwaysCB = nullptr;
    entry->rightsCB = nullptr;
    entry->constructCB = constructCB ? constructCB : defaultConstruct;
    entry->destructCB = destructCB ? destructCB : defaultDestruct;
    entry->copyCB = copyCB ? copyCB : defaultCopy;
    entry->parentRegistry = reg;
    entry->nextRegEntry = nullptr;
    entry->prevRegEntry = reg->lastRegEntry;
    if (reg->lastRegEntry != nullptr) {
        reg->lastRegEntry->nextRegEntry = entry;
    } else {
        reg->firstRegEntry = entry;
    }
    reg->lastRegEntry = entry;
    reg->sizeOfStruct = newSize;
    return entry->offset;
}

int32_t _rwPluginRegistryAddPluginStream(RwPluginRegistry* reg, uint32_t pluginID,
                                         RwPluginDataChunkReadCallBack readCB,
                                         RwPluginDataChunkWriteCallBack writeCB,
                                         RwPluginDataChunkGetSizeCallBack getSizeCB) {
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginID);
    if (e == nullptr) return -1;
    e->readCB = readCB;
    e->writeCB = writeCB;
    e->getSizeCB = getSizeCB;
    return e->offset;
}

int32_t _rwPluginRegistryAddPlgnStrmlwysCB(RwPluginRegistry* reg, uint32_t pluginID,
                                           RwPluginDataChunkAlwaysCallBack alwaysCB) {
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginID);
    if (e == nullptr) return -1;
    e->alwaysCB = alwaysCB;
    return e->offset;
}

int32_t _rwPluginRegistryAddPlgnStrmRightsCB(RwPluginRegistry* reg, uint32_t pluginID,
                                             RwPluginDataChunkRightsCallBack rightsCB) {
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginID);
    if (e == nullptr) return -1;
    e->rightsCB = rightsCB;
    return e->offset;
}

const RwPluginRegistry* _rwPluginRegistryInitObject(const RwPluginRegistry* reg, void* object) {
    for (RwPluginRegEntry* e = reg->firstRegEntry; e != nullptr; e = e->nextRegEntry) {
        if (e->constructCB(object, e->offset, e->size) == nullptr) {
            for (RwPluginRegEntry* u = e->prevRegEntry; u != nullptr; u = u->prevRegEntry) {
                u->destructCB(object, u->offset, u->size);
            }
            return nullptr;
        }
    }
    return reg;
}

const RwPluginRegistry* _rwPluginRegistryDeInitObject(const RwPluginRegistry* reg, void* object) {
    for (RwPluginRegEntry* e = reg->lastRegEntry; e != nullptr; e = e->prevRegEntry) {
        e->destructCB(object, e->offset, e->size);
    }
    return reg;
}

const RwPluginRegistry* _rwPluginRegistryCopyObject(const RwPluginRegistry* reg, void* dst, const void* src) {
    for (RwPluginRegEntry* e = reg->firstRegEntry; e != nullptr; e = e->nextRegEntry) {
        e->copyCB(dst, src, e->offset, e->size);
    }
    return reg;
}

int32_t _rwPluginRegistryGetSize(const RwPluginRegistry* reg, const void* object) {
    int32_t total = 0;
    for (RwPluginRegEntry* e = reg->firstRegEntry; e != nullptr; e = e->nextRegEntry) {
        if (e->getSizeCB != nullptr) {
            const int32_t n = e->getSizeCB(object, e->offset, e->size);
            if (n > 0) total += n + static_cast<int32_t>(rwCHUNKHEADERSIZE);
        }
    }
    return total;
}

const RwPluginRegistry* _rwPluginRegistryWriteDataChunks(const RwPluginRegistry* reg, RwStream* stream,
                                                         const void* object) {
    const int32_t total = _rwPluginRegistryGetSize(reg, object);
    if (RwStreamWriteChunkHeader(stream, rwID_EXTENSION, static_cast<uint32_t>(total)) == nullptr) return nullptr;
    for (RwPluginRegEntry* e = reg->firstRegEntry; e != nullptr; e = e->nextRegEntry) {
        if (e->getSizeCB == nullptr || e->writeCB == nullptr) continue;
        const int32_t n = e->getSizeCB(object, e->offset, e->size);
        if (n <= 0) continue;
        if (RwStreamWriteChunkHeader(stream, e->pluginID, static_cast<uint32_t>(n)) == nullptr) return nullptr;
        if (e->writeCB(stream, n, object, e->offset, e->size) == nullptr) return nullptr;
    }
    return reg;
}

const RwPluginRegistry* _rwPluginRegistryReadDataChunks(const RwPluginRegistry* reg, RwStream* stream,
                                                        void* object) {
    return rwplugin_detail::readOrSkip(reg, stream, object);
}

const RwPluginRegistry* _rwPluginRegistrySkipDataChunks(const RwPluginRegistry* reg, RwStream* stream) {
    return rwplugin_detail::readOrSkip(reg, stream, nullptr);
}

const RwPluginRegistry* _rwPluginRegistryInvokeRights(const RwPluginRegistry* reg, uint32_t pluginID, void* object,
                                                      uint32_t extraData) {
    RwPluginRegEntry* e = rwplugin_detail::findEntry(reg, pluginID);
    if (e == nullptr || e->rightsCB == nullptr) return nullptr;
    return e->rightsCB(object, e->offset, e->size, extraData) ? reg : nullptr;
}
