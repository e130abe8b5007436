// Plug-in registries: per object type, the offsets of plug-in data after the
// base record, the plug-ins' constructors, destructors and copies, and their
// data in the object's extension chunk of a stream.
#pragma once

#include <cstdint>

struct RwStream;

using RwPluginObjectConstructor = void* (*)(void* object, int32_t offset, int32_t size);
using RwPluginObjectDestructor = void* (*)(void* object, int32_t offset, int32_t size);
using RwPluginObjectCopy = void* (*)(void* dst, const void* src, int32_t offset, int32_t size);
using RwPluginDataChunkReadCallBack = RwStream* (*)(RwStream* stream, int32_t length, void* object, int32_t offset,
                                                    int32_t size);
using RwPluginDataChunkWriteCallBack = RwStream* (*)(RwStream* stream, int32_t length, const void* object,
                                                     int32_t offset, int32_t size);
using RwPluginDataChunkGetSizeCallBack = int32_t (*)(const void* object, int32_t offset, int32_t size);
using RwPluginDataChunkAlwaysCallBack = int32_t (*)(void* object, int32_t offset, int32_t size);
using RwPluginDataChunkRightsCallBack = int32_t (*)(void* object, int32_t offset, int32_t size, uint32_t extraData);

struct RwPluginRegistry;

// One plug-in's place in one registry. Entries form a doubly linked list and belong to the free
// list that the registries share.
struct RwPluginRegEntry {
    // Bytes from the start of the object, not from the end of its base record.
    int32_t offset;
    // The size asked for, before rounding to 8.
    int32_t size;
    uint32_t pluginId;
    // The five stream and rights callbacks start out null and are set by separate calls after
    // registration.
    RwPluginDataChunkReadCallBack readCallback;
    RwPluginDataChunkWriteCallBack writeCallback;
    RwPluginDataChunkGetSizeCallBack sizeCallback;
    RwPluginDataChunkAlwaysCallBack alwaysCallback;
    RwPluginDataChunkRightsCallBack rightsCallback;
    // Non-null after registration, as defaults that do nothing replace null arguments.
    RwPluginObjectConstructor constructor;
    RwPluginObjectDestructor destructor;
    RwPluginObjectCopy copy;
    RwPluginRegEntry* next;
    RwPluginRegEntry* previous;
    RwPluginRegistry* registry;
};

// Describes the layout of one object type: the base record first, then each plug-in's data in
// registration order.
struct RwPluginRegistry {
    // Base record plus the rounded plug-in sizes. It is both the number of bytes to allocate for
    // an object and the offset the next plug-in will get.
    int32_t sizeOfObject;
    int32_t baseSize;
    // Upper limit for sizeOfObject, or 0 for none.
    int32_t maxSize;
    RwPluginRegEntry* firstEntry;
    RwPluginRegEntry* lastEntry;
};

// A registry record for an object whose base record is `baseSize` bytes.
constexpr RwPluginRegistry rwPluginRegistryMake(int32_t baseSize)
{
    // The base size is taken as it is, so the caller rounds it to 8 if the plug-in offsets are to
    // be multiples of 8, as the raster registry does.
    return RwPluginRegistry{baseSize, baseSize, 0, nullptr, nullptr};
}

// Open comes before the first registration. Close empties the registries, so plug-ins must
// register again after another open.
int32_t _rwPluginRegistryOpen();
int32_t _rwPluginRegistryClose();

// Returns the data offset or -1. Register while no engine instance exists, and before adding
// callbacks for the same id.
int32_t _rwPluginRegistryAddPlugin(RwPluginRegistry* reg, int32_t size, uint32_t pluginId,
                                   RwPluginObjectConstructor constructor, RwPluginObjectDestructor destructor,
                                   RwPluginObjectCopy copy);
int32_t _rwPluginRegistryAddPluginStream(RwPluginRegistry* reg, uint32_t pluginId,
                                         RwPluginDataChunkReadCallBack readCallback,
                                         RwPluginDataChunkWriteCallBack writeCallback,
                                         RwPluginDataChunkGetSizeCallBack sizeCallback);
int32_t _rwPluginRegistryAddPlgnStrmlwysCB(RwPluginRegistry* reg, uint32_t pluginId,
                                           RwPluginDataChunkAlwaysCallBack alwaysCallback);
int32_t _rwPluginRegistryAddPlgnStrmRightsCB(RwPluginRegistry* reg, uint32_t pluginId,
                                             RwPluginDataChunkRightsCallBack rightsCallback);

// Null means a constructor failed and the earlier ones have been undone, so the object must not be
// passed to the DeInit call.
const RwPluginRegistry* _rwPluginRegistryInitObject(const RwPluginRegistry* reg, void* object);
const RwPluginRegistry* _rwPluginRegistryDeInitObject(const RwPluginRegistry* reg, void* object);
const RwPluginRegistry* _rwPluginRegistryCopyObject(const RwPluginRegistry* reg, void* dst, const void* src);

int32_t _rwPluginRegistryGetSize(const RwPluginRegistry* reg, const void* object);
const RwPluginRegistry* _rwPluginRegistryWriteDataChunks(const RwPluginRegistry* reg, RwStream* stream,
                                                         const void* object);
// Reading and skipping both expect an extension chunk and return null if there is none or if it is
// malformed.
const RwPluginRegistry* _rwPluginRegistryReadDataChunks(const RwPluginRegistry* reg, RwStream* stream, void* object);
const RwPluginRegistry* _rwPluginRegistrySkipDataChunks(const RwPluginRegistry* reg, RwStream* stream);
const RwPluginRegistry* _rwPluginRegistryInvokeRights(const RwPluginRegistry* reg, uint32_t pluginId, void* object,
                                                      uint32_t extraData);

// The engine-instance registry.
extern RwPluginRegistry engineTKList;
