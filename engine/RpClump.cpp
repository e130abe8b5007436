// Clump records, their atomic, light and camera lists, rendering, cloning and
// the clump chunk. A failed read releases everything it made: atomics,
// lights, cameras, every frame of the list and every geometry.
#include "engine/RpClump.h"

#include <cstring>
#include <vector>

#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RwCamera.h"
#include "engine/RwError.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

RwPluginRegistry clumpTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RpClump) + 7) & ~size_t{7}));

namespace rpclump_detail {
RwFreeList* clumpFreeList = nullptr;
RwFreeList* atomicFreeList = nullptr;
RwFreeList clumpListRecord;
RwFreeList atomicListRecord;
RwPluginOffset lightExtensionOffset;
RwPluginOffset cameraExtensionOffset;

RpClump* defaultCallback(RpClump* clump, void*)
{
    return clump;
}

void* extensionConstructor(void* object, int32_t offset, int32_t)
{
    auto* ext = reinterpret_cast<rpClumpExtension*>(static_cast<char*>(object) + offset);
    ext->clump = nullptr;
    rwLLLinkInitialize(&ext->inClumpLink);
    return object;
}

void* extensionDestructor(void* object, int32_t offset, int32_t)
{
    auto* ext = reinterpret_cast<rpClumpExtension*>(static_cast<char*>(object) + offset);
    if (ext->clump && rwLLLinkAttached(&ext->inClumpLink))
        rwLinkListRemoveLLLink(&ext->inClumpLink);
    ext->clump = nullptr;
    return object;
}

void* extensionCopy(void* dst, const void*, int32_t, int32_t)
{
    return dst;
}

RpAtomic* atomicOfLink(RwLLLink* link)
{
    return rwLLLinkGetData<RpAtomic>(link, offsetof(RpAtomic, inClumpLink));
}

template <typename T>
T* objectOfExtensionLink(RwLLLink* link, int32_t offset)
{
    auto* ext = rwLLLinkGetData<rpClumpExtension>(link, offsetof(rpClumpExtension, inClumpLink));
    return reinterpret_cast<T*>(reinterpret_cast<char*>(ext) - offset);
}

void addLight(RpClump* clump, RpLight* light)
{
    rpClumpExtension* ext = _rpClumpLightExtension(light);
    rwLinkListAddLLLink(&clump->lightList, &ext->inClumpLink);
    ext->clump = clump;
}

void addCamera(RpClump* clump, RwCamera* camera)
{
    rpClumpExtension* ext = _rpClumpCameraExtension(camera);
    rwLinkListAddLLLink(&clump->cameraList, &ext->inClumpLink);
    ext->clump = clump;
}

// Walks a list taking the next link before each call.
template <typename Visit>
void forEachLink(RwLinkList* list, Visit visit)
{
    for (RwLLLink* l = rwLinkListGetFirstLLLink(list); l != rwLinkListGetTerminator(list);) {
        RwLLLink* next = l->next;
        if (!visit(l))
            return;
        l = next;
    }
}

uint64_t bytesLeft(const RwStream* stream)
{
    if (stream->type != rwSTREAMMEMORY)
        return UINT64_MAX;
    return stream->Type.memory.nSize - stream->Type.memory.position;
}

bool findChecked(RwStream* stream, uint32_t type, uint32_t* length)
{
    return _rpStreamFindVersionedChunk(stream, type, length);
}

void destroyAll(void* entry, void* data)
{
    if (data == nullptr)
        RpClumpDestroy(static_cast<RpClump*>(entry));
    else
        RpAtomicDestroy(static_cast<RpAtomic*>(entry));
}
} // namespace rpclump_detail

RwFreeList* _rpClumpAtomicFreeList()
{
    return rpclump_detail::atomicFreeList;
}

rpClumpExtension* _rpClumpLightExtension(RpLight* light)
{
    return reinterpret_cast<rpClumpExtension*>(reinterpret_cast<char*>(light) + rpclump_detail::lightExtensionOffset);
}

rpClumpExtension* _rpClumpCameraExtension(RwCamera* camera)
{
    return reinterpret_cast<rpClumpExtension*>(reinterpret_cast<char*>(camera) + rpclump_detail::cameraExtensionOffset);
}

int32_t _rpClumpRegisterExtensions()
{
    using namespace rpclump_detail;
    cameraExtensionOffset = RwCameraRegisterPlugin(sizeof(rpClumpExtension), rwID_CLUMPEXTENSION, extensionConstructor,
                                                   extensionDestructor, extensionCopy);
    if (cameraExtensionOffset < 0)
        return 0;
    lightExtensionOffset = RpLightRegisterPlugin(sizeof(rpClumpExtension), rwID_CLUMPEXTENSION, extensionConstructor,
                                                 extensionDestructor, extensionCopy);
    // Departure [light-clump-extension-checked]: a light extension that could not be
    // registered fails the attachment too, where going on would reach every light's
    // clump link through a negative offset.
    return lightExtensionOffset >= 0;
}

RpClump* RpClumpCreate()
{
    using namespace rpclump_detail;
    if (clumpFreeList == nullptr)
        return nullptr;
    auto* clump = static_cast<RpClump*>(RwFreeListAlloc(clumpFreeList, 0x30010));
    if (clump == nullptr)
        return nullptr;
    std::memset(clump, 0, sizeof(RpClump));
    clump->object.type = rpCLUMP;
    rwLinkListInitialize(&clump->atomicList);
    rwLinkListInitialize(&clump->lightList);
    rwLinkListInitialize(&clump->cameraList);
    rwLLLinkInitialize(&clump->inWorldLink);
    clump->callback = &defaultCallback;
    if (_rwPluginRegistryInitObject(&clumpTKList, clump) == nullptr) {
        RwFreeListFree(clumpFreeList, clump);
        return nullptr;
    }
    return clump;
}

int32_t RpClumpDestroy(RpClump* clump)
{
    using namespace rpclump_detail;
    _rwPluginRegistryDeInitObject(&clumpTKList, clump);
    forEachLink(&clump->atomicList, [](RwLLLink* l) {
        RpAtomic* atomic = atomicOfLink(l);
        rwLinkListRemoveLLLink(l);
        atomic->clump = nullptr;
        RpAtomicDestroy(atomic);
        return true;
    });
    forEachLink(&clump->lightList, [](RwLLLink* l) {
        auto* light = objectOfExtensionLink<RpLight>(l, lightExtensionOffset);
        rwLinkListRemoveLLLink(l);
        _rpClumpLightExtension(light)->clump = nullptr;
        RpLightDestroy(light);
        return true;
    });
    forEachLink(&clump->cameraList, [](RwLLLink* l) {
        auto* camera = objectOfExtensionLink<RwCamera>(l, cameraExtensionOffset);
        rwLinkListRemoveLLLink(l);
        _rpClumpCameraExtension(camera)->clump = nullptr;
        RwCameraDestroy(camera);
        return true;
    });
    if (RwFrame* frame = RpClumpGetFrame(clump))
        RwFrameDestroyHierarchy(frame);
    RwFreeListFree(clumpFreeList, clump);
    return 1;
}

RpClump* RpClumpSetFrame(RpClump* clump, RwFrame* frame)
{
    clump->object.parent = frame;
    return clump;
}

RpClump* RpClumpAddAtomic(RpClump* clump, RpAtomic* atomic)
{
    rwLinkListAddLLLink(&clump->atomicList, &atomic->inClumpLink);
    atomic->clump = clump;
    return clump;
}

RpClump* RpClumpRemoveAtomic(RpClump* clump, RpAtomic* atomic)
{
    rwLinkListRemoveLLLink(&atomic->inClumpLink);
    atomic->clump = nullptr;
    return clump;
}

int32_t RpClumpGetNumAtomics(RpClump* clump)
{
    int32_t n = 0;
    rpclump_detail::forEachLink(&clump->atomicList, [&n](RwLLLink*) { return ++n, true; });
    return n;
}

RpClump* RpClumpForAllAtomics(RpClump* clump, RpAtomicCallBack callback, void* pData)
{
    rpclump_detail::forEachLink(
        &clump->atomicList, [&](RwLLLink* l) { return callback(rpclump_detail::atomicOfLink(l), pData) != nullptr; });
    return clump;
}

RpClump* RpClumpForAllLights(RpClump* clump, RpLightCallBack callback, void* pData)
{
    rpclump_detail::forEachLink(&clump->lightList, [&](RwLLLink* l) {
        return callback(rpclump_detail::objectOfExtensionLink<RpLight>(l, rpclump_detail::lightExtensionOffset),
                        pData) != nullptr;
    });
    return clump;
}

RpClump* RpClumpForAllCameras(RpClump* clump, RwCameraCallBack callback, void* pData)
{
    rpclump_detail::forEachLink(&clump->cameraList, [&](RwLLLink* l) {
        return callback(rpclump_detail::objectOfExtensionLink<RwCamera>(l, rpclump_detail::cameraExtensionOffset),
                        pData) != nullptr;
    });
    return clump;
}

RpClump* RpClumpRender(RpClump* clump)
{
    bool ok = true;
    rpclump_detail::forEachLink(&clump->atomicList, [&ok](RwLLLink* l) {
        RpAtomic* atomic = rpclump_detail::atomicOfLink(l);
        if (!(atomic->object.object.objectFlags & AtomicRender))
            return true;
        if (RwFrame* frame = RpAtomicGetFrame(atomic))
            RwFrameGetLTM(frame);
        if (atomic->renderCallBack(atomic) == nullptr)
            ok = false;
        return true;
    });
    return ok ? clump : nullptr;
}

RpClump* RpClumpClone(RpClump* clump)
{
    using namespace rpclump_detail;
    RpClump* clone = RpClumpCreate();
    if (clone == nullptr)
        return nullptr;
    RwFrame* root = RpClumpGetFrame(clump);
    if (root) {
        RwFrame* rootClone = _rwFrameCloneAndLinkClones(root);
        if (rootClone == nullptr) {
            RpClumpDestroy(clone);
            return nullptr;
        }
        RpClumpSetFrame(clone, rootClone);
    }
    bool failed = false;
    forEachLink(&clump->atomicList, [&](RwLLLink* l) {
        RpAtomic* source = atomicOfLink(l);
        RwFrame* frame = RpAtomicGetFrame(source);
        // An atomic without a frame cannot be placed in the clone.
        // Departure [clump-clone-fails-whole]: the clone fails as a whole (null, error
        // code 5) rather than come back with the remaining atomics missing.
        if (frame == nullptr) {
            RwError e{2, 5};
            RwErrorSet(&e);
            failed = true;
            return false;
        }
        RpAtomic* atomic = RpAtomicClone(source);
        if (atomic == nullptr) {
            failed = true;
            return false;
        }
        RpAtomicSetFrame(atomic, frame->root);
        RpClumpAddAtomic(clone, atomic);
        return true;
    });
    if (root)
        _rwFramePurgeClone(root);
    if (failed) {
        RpClumpDestroy(clone);
        return nullptr;
    }
    clone->callback = clump->callback;
    _rwPluginRegistryCopyObject(&clumpTKList, clone, clump);
    return clone;
}

RpClump* RpClumpStreamRead(RwStream* stream)
{
    using namespace rpclump_detail;
    uint32_t length = 0;
    auto readFail = []() -> RpClump* {
        _rwErrorReport(E_RW_READFAIL);
        return nullptr;
    };
    if (!findChecked(stream, rwID_STRUCT, &length))
        return readFail();
    int32_t counts[3];
    if (length < sizeof counts || RwStreamRead(stream, counts, sizeof counts) != sizeof counts)
        return readFail();
    if (length > sizeof counts && !RwStreamSkip(stream, length - sizeof counts))
        return readFail();
    const int32_t numAtomics = counts[0], numLights = counts[1], numCameras = counts[2];
    // Each object is at least one chunk header: counts the stream cannot hold are refused.
    const uint64_t objects = static_cast<uint64_t>(numAtomics < 0 ? 0 : numAtomics) +
                             static_cast<uint64_t>(numLights < 0 ? 0 : numLights) +
                             static_cast<uint64_t>(numCameras < 0 ? 0 : numCameras);
    if (objects * rwCHUNKHEADERSIZE > bytesLeft(stream))
        return readFail();

    RpClump* clump = RpClumpCreate();
    if (clump == nullptr)
        return nullptr;
    rwFrameList frameList{nullptr, 0};
    std::vector<RpGeometry*> geometries;
    std::vector<RwFrame*> extraRoots;
    auto releaseLists = [&]() {
        for (RpGeometry* g : geometries)
            RpGeometryDestroy(g);
        geometries.clear();
        _rwFrameListDeinitialize(&frameList);
    };
    auto fail = [&]() -> RpClump* {
        RpClumpDestroy(clump);
        // Frames the list left without a parent besides the clump's own.
        for (RwFrame* f : extraRoots)
            RwFrameDestroyHierarchy(f);
        releaseLists();
        _rwErrorReport(E_RW_READFAIL);
        return nullptr;
    };
    if (!findChecked(stream, rwID_FRAMELIST, &length))
        return fail();
    if (!_rwFrameListStreamRead(stream, &frameList)) {
        frameList = rwFrameList{nullptr, 0};
        return fail();
    }
    if (frameList.numFrames > 0) {
        RpClumpSetFrame(clump, frameList.frames[0]);
        for (int32_t i = 1; i < frameList.numFrames; ++i)
            if (RwFrameGetParent(frameList.frames[i]) == nullptr)
                extraRoots.push_back(frameList.frames[i]);
    }

    if (!findChecked(stream, rwID_GEOMETRYLIST, &length))
        return fail();
    if (!findChecked(stream, rwID_STRUCT, &length))
        return fail();
    int32_t numGeometries = 0;
    if (length < 4 || RwStreamRead(stream, &numGeometries, 4) != 4)
        return fail();
    if (length > 4 && !RwStreamSkip(stream, length - 4))
        return fail();
    if (numGeometries > 0) {
        if (static_cast<uint64_t>(numGeometries) * rwCHUNKHEADERSIZE > bytesLeft(stream))
            return fail();
        geometries.reserve(static_cast<size_t>(numGeometries));
        for (int32_t i = 0; i < numGeometries; ++i) {
            if (!findChecked(stream, rwID_GEOMETRY, &length))
                return fail();
            RpGeometry* g = RpGeometryStreamRead(stream);
            if (g == nullptr)
                return fail();
            geometries.push_back(g);
        }
    }

    for (int32_t i = 0; i < numAtomics; ++i) {
        if (!findChecked(stream, rwID_ATOMIC, &length))
            return fail();
        RpAtomic* atomic = _rpAtomicStreamReadWithLists(stream, frameList.frames, frameList.numFrames,
                                                        geometries.data(), static_cast<int32_t>(geometries.size()));
        if (atomic == nullptr)
            return fail();
        RpClumpAddAtomic(clump, atomic);
    }
    auto readFrameIndex = [&](int32_t& index) {
        uint32_t structLength = 0;
        if (!RwStreamFindChunk(stream, rwID_STRUCT, &structLength, nullptr))
            return false;
        if (structLength < 4 || RwStreamRead(stream, &index, 4) != 4)
            return false;
        if (structLength > 4 && !RwStreamSkip(stream, structLength - 4))
            return false;
        // The object's frame must be one of the clump's.
        return index >= 0 && index < frameList.numFrames;
    };
    for (int32_t i = 0; i < numLights; ++i) {
        int32_t index = 0;
        if (!readFrameIndex(index) || !findChecked(stream, rwID_LIGHT, &length))
            return fail();
        RpLight* light = RpLightStreamRead(stream);
        if (light == nullptr)
            return fail();
        RpLightSetFrame(light, frameList.frames[index]);
        addLight(clump, light);
    }
    for (int32_t i = 0; i < numCameras; ++i) {
        int32_t index = 0;
        if (!readFrameIndex(index) || !findChecked(stream, rwID_CAMERA, &length))
            return fail();
        RwCamera* camera = RwCameraStreamRead(stream);
        if (camera == nullptr)
            return fail();
        RwCameraSetFrame(camera, frameList.frames[index]);
        addCamera(clump, camera);
    }
    if (!_rwPluginRegistryReadDataChunks(&clumpTKList, stream, clump))
        return fail();
    releaseLists();
    return clump;
}

int32_t RpClumpRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&clumpTKList, size, pluginId, constructor, destructor, copy);
}

void* _rpClumpOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rpclump_detail;
    atomicFreeList =
        RwFreeListCreateAndPreallocateSpace(atomicTKList.sizeOfObject, 128, 4, 1, &atomicListRecord, 0x40014);
    clumpFreeList = RwFreeListCreateAndPreallocateSpace(clumpTKList.sizeOfObject, 128, 4, 1, &clumpListRecord, 0x40010);
    if (atomicFreeList == nullptr || clumpFreeList == nullptr) {
        if (atomicFreeList)
            RwFreeListDestroy(atomicFreeList);
        if (clumpFreeList)
            RwFreeListDestroy(clumpFreeList);
        atomicFreeList = clumpFreeList = nullptr;
        return nullptr;
    }
    return instance;
}

void* _rpClumpClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rpclump_detail;
    if (clumpFreeList)
        RwFreeListForAllUsed(clumpFreeList, destroyAll, nullptr);
    if (atomicFreeList)
        RwFreeListForAllUsed(atomicFreeList, destroyAll, atomicFreeList);
    if (clumpFreeList)
        RwFreeListDestroy(clumpFreeList);
    if (atomicFreeList)
        RwFreeListDestroy(atomicFreeList);
    clumpFreeList = atomicFreeList = nullptr;
    return instance;
}
