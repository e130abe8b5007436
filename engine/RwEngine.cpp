// The engine instance: module registration order, the six lifecycle calls and
// the device's sub-system and video-mode queries.
#include "engine/RwEngine.h"

#include <cstdlib>
#include <cstring>

#include "engine/RwCamera.h"
#include "engine/RwError.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwIm3D.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwPlugin.h"
#include "engine/RwRaster.h"
#include "engine/RwResources.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "engine/RwVectorOps.h"
#include "engine/RxPipeline.h"

// Takes the engine through the states idle, inited, opened and started, with each lifecycle call
// checking the current state before it acts. Init works on a static record and registers the core
// modules and the device's plug-in. Open allocates a live record with room for all registered
// data, copies the base fields into it and points RwEngineInstance at it; start then has the
// registry construct the module data inside it. Stop, close and term undo these steps in reverse,
// and close copies the base fields back to the static record. Device queries go through
// deviceRequest, which reads the current instance's device record.
RwGlobals* RwEngineInstance = nullptr;
// The registry starts at sizeof(RwGlobals), so module and plug-in data is laid out after the base
// fields and does not overlap them.
RwPluginRegistry engineTKList = rwPluginRegistryMake(sizeof(RwGlobals));

namespace rwengine_detail {
RwGlobals staticInstance;
// Raised by a successful open and lowered by close; term refuses to run while it is not zero.
int32_t openedInstances = 0;
RwDeviceEntry deviceEntry;
// Kept apart from the entry because the entry is stored by value and so has no null of its own.
bool deviceEntryInstalled = false;

void reportMemoryError(int32_t code, uint32_t size)
{
    _rwErrorReport(code);
}

// Stands in the standard-function slots until a device fills them, so rwStandardFunction can call
// a slot without a null test and gets 0, a failure.
int32_t noStandardFunction(void*, void*, int32_t)
{
    return 0;
}

// Returns 0 when the device record has no system entry, which callers read as a failed request.
// Init clears the record, so between init and the first open RwEngineGetNumVideoModes reports an
// error and gives -1, while RwEngineGetNumSubSystems falls back to 1. RwEngineInstance must
// already be set.
int32_t deviceRequest(int32_t request, void* out, void* in, int32_t number)
{
    RwSystemFunc system = RwEngineInstance->device.system;
    return system ? system(request, out, in, number) : 0;
}

// The request number is not recorded: whichever request failed, the error is the same
// E_RW_DEVICEERROR.
void reportDevice(int32_t request)
{
    (void)request;
    _rwErrorReport(E_RW_DEVICEERROR);
}

// Copies the base fields only; module data past sizeof(RwGlobals) stays behind. The records must
// be different, and the list in `from` must not be used afterwards, since the frames on it now
// link to the copy.
void copyBase(RwGlobals* to, const RwGlobals* from)
{
    const bool empty = rwLinkListEmpty(&from->dirtyFrames);
    std::memcpy(to, from, sizeof(RwGlobals));
    // The list head is inside the record: re-aim its neighbours at the copy.
    if (empty) {
        // The links of an empty list point at its own head, so after the raw copy they still point
        // into the old record and re-aiming through them would write there. The copy gets a new
        // empty list instead.
        rwLinkListInitialize(&to->dirtyFrames);
    } else {
        to->dirtyFrames.link.next->prev = &to->dirtyFrames.link;
        to->dirtyFrames.link.prev->next = &to->dirtyFrames.link;
    }
}

// The table sets the registration order, and the pipeline attach, immediate-mode and resources
// modules follow it. A size of 0, as for the colour module, asks for the open and close calls
// without any instance data.
bool registerCoreModules()
{
    struct Module {
        int32_t size;
        uint32_t id;
        RwPluginObjectConstructor open;
        RwPluginObjectDestructor close;
    };
    const Module modules[] = {
        {static_cast<int32_t>(sizeof(RwError)), rwID_ERRORMODULE, _rwErrorOpen, _rwErrorClose},
        {rwVectorModuleDataSize, rwID_VECTORMODULE, _rwVectorOpen, _rwVectorClose},
        {0, rwID_COLORMODULE, _rwColorOpen, _rwColorClose},
        {rwMatrixModuleDataSize, rwID_MATRIXMODULE, _rwMatrixOpen, _rwMatrixClose},
        {rwFrameModuleDataSize, rwID_FRAMEMODULE, _rwFrameOpen, _rwFrameClose},
        {rwStreamModuleDataSize, rwID_STREAMMODULE, _rwStreamModuleOpen, _rwStreamModuleClose},
        {rwCameraModuleDataSize, rwID_CAMERAMODULE, _rwCameraOpen, _rwCameraClose},
        {rwImageModuleDataSize, rwID_IMAGEMODULE, _rwImageOpen, _rwImageClose},
        {rwRasterModuleDataSize, rwID_RASTERMODULE, _rwRasterOpen, _rwRasterClose},
        {rwTextureModuleDataSize, rwID_TEXTUREMODULE, _rwTextureOpen, _rwTextureClose},
        {rwPipelineModuleDataSize, rwID_PIPEMODULE, _rwRenderPipelineOpen, _rwRenderPipelineClose},
        {rwChunkGroupModuleDataSize, rwID_CHUNKGROUPMODULE, _rwChunkGroupOpen, _rwChunkGroupClose},
    };
    bool ok = true;
    for (const Module& m : modules) {
        // The registration stands to the left of && so that it still runs after an earlier one has
        // failed. A negative result means failure.
        ok = (RwEngineRegisterPlugin(m.size, m.id, m.open, m.close) >= 0) && ok;
    }
    ok = _rwPipeAttach() && ok;
    ok = (RwEngineRegisterPlugin(rwIm3DModuleDataSize, rwID_IMMEDIATEMODULE, _rwIm3DOpen, _rwIm3DClose) >= 0) && ok;
    ok = (RwEngineRegisterPlugin(rwResourcesModuleDataSize, rwID_RESOURCESMODULE, _rwResourcesOpen,
                                 _rwResourcesClose) >= 0) &&
         ok;
    return ok;
}

// A driver's own return value travels on as the result of RwEngineInit, where 0 makes init fail;
// with no driver the 1 given here lets it succeed.
int32_t registerDevicePlugin()
{
    if (!deviceEntryInstalled || deviceEntry.registerPlugin == nullptr)
        return 1;
    return deviceEntry.registerPlugin();
}

RwEngineDevice* deviceHandle()
{
    if (!deviceEntryInstalled || deviceEntry.getHandle == nullptr)
        return nullptr;
    return deviceEntry.getHandle();
}

// The registry goes first, the reverse of the order in which init opens the two.
void closeMemoryAndRegistry()
{
    _rwPluginRegistryClose();
    _rwMemoryClose();
}
} // namespace rwengine_detail

// Null only lowers the flag. The entry is read at init for the plug-in and again at open for the
// handle, so it must stay installed between the two.
void _rwDeviceSetEntry(const RwDeviceEntry* entry)
{
    using namespace rwengine_detail;
    deviceEntryInstalled = entry != nullptr;
    if (entry)
        deviceEntry = *entry;
}

// The pointer leads to the stored entry itself, so a later _rwDeviceSetEntry changes what its
// holder sees.
const RwDeviceEntry* _rwDeviceGetEntry()
{
    return rwengine_detail::deviceEntryInstalled ? &rwengine_detail::deviceEntry : nullptr;
}

int32_t RwEngineGetVersion()
{
    return static_cast<int32_t>(rwENGINEVERSION);
}

// Plug-ins must be registered before open, because open allocates the live instance at the size
// the registry has at that moment.
int32_t RwEngineRegisterPlugin(int32_t size, uint32_t pluginId, void* (*constructor)(void*, int32_t, int32_t),
                               void* (*destructor)(void*, int32_t, int32_t))
{
    return _rwPluginRegistryAddPlugin(&engineTKList, size, pluginId, constructor, destructor, nullptr);
}

int32_t _rwGetNumEngineInstances()
{
    return rwengine_detail::openedInstances;
}

int32_t RwEngineInit(const RwMemoryFunctions* memoryFunctions, uint32_t flags, uint32_t resourceArenaSize)
{
    using namespace rwengine_detail;
    RwEngineInstance = &staticInstance;
    // A second init must not swap the free-list entries: entries already
    // taken from pools would then be released as plain allocations.
    // Departure [engine-reinit-changes-nothing]: a second init returns 0 before it
    // touches the free-list functions, the switch or the arena size.
    if (RwEngineInstance->state != rwENGINESTATUSIDLE)
        return 0;
    const bool noFreeLists = flags & rwENGINEINITNOFREELISTS;
    // The two entries are chosen as a pair, since an entry must be released by the counterpart of
    // the function that made it.
    RwMemoryInstance.freeListAlloc = noFreeLists ? _rwFreeListAllocDirect : _rwFreeListAllocReal;
    RwMemoryInstance.freeListFree = noFreeLists ? _rwFreeListFreeDirect : _rwFreeListFreeReal;
    _rwFreeListEnable(noFreeLists ? 0 : 1);
    RwEngineInstance->resourceArenaSize = resourceArenaSize;

    // Drops an error left from an earlier run, so that a failure from here on is the first one
    // recorded.
    _rwErrorResetEarlyRecord();
    RwEngineInstance->currentCamera = nullptr;
    RwEngineInstance->currentWorld = nullptr;
    // copyBase tests this list at open, so the head must be a valid empty list by then.
    rwLinkListInitialize(&RwEngineInstance->dirtyFrames);
    // A fresh start knows no device until one is opened.
    RwEngineInstance->device = RwEngineDevice{};
    for (RwStandardFunc& f : RwEngineInstance->standardFunctions)
        f = noStandardFunction;
    _rwStringOpen();
    _rwMemorySetErrorFunction(reportMemoryError);
    if (!_rwMemoryOpen(memoryFunctions)) {
        _rwStringClose();
        return 0;
    }
    if (!_rwPluginRegistryOpen()) {
        _rwMemoryClose();
        _rwStringClose();
        return 0;
    }
    if (!registerCoreModules()) {
        closeMemoryAndRegistry();
        return 0;
    }
    const int32_t device = registerDevicePlugin();
    if (!device) {
        closeMemoryAndRegistry();
        return 0;
    }
    // Set last: the failures above leave the state idle, which the check at the top accepts, so
    // init can be tried again.
    RwEngineInstance->state = rwENGINESTATUSINITED;
    return device;
}

int32_t RwEngineOpen(RwEngineOpenParams* parameters)
{
    using namespace rwengine_detail;
    // An open before init gets the static record, whose idle state makes the check below report an
    // error instead of reading through null.
    if (RwEngineInstance == nullptr)
        RwEngineInstance = &staticInstance;
    if (RwEngineInstance->state != rwENGINESTATUSINITED) {
        _rwErrorReport(E_RW_BADENGINESTATE);
        return 0;
    }
    if (parameters == nullptr) {
        _rwErrorReport(E_RW_NULLP);
        return 0;
    }
    // No device driver installed: the open fails with nothing to report.
    RwEngineDevice* handle = deviceHandle();
    if (handle == nullptr)
        return 0;
    // Room for the base fields and all registered data. The part after the base fields is not
    // filled here; that is left to the constructors at start.
    auto* live = static_cast<RwGlobals*>(RwMalloc(static_cast<size_t>(engineTKList.sizeOfObject), 0x40000));
    if (live == nullptr) {
        RwEngineInstance = &staticInstance;
        _rwErrorReport(E_RW_NOMEM);
        return 0;
    }
    copyBase(live, &staticInstance);
    RwEngineInstance = live;
    // deviceRequest finds the system entry through RwEngineInstance, so the pointer switch and
    // this copy must both come before the register request.
    live->device = *handle;

    // A refused register request is reported but does not end the open; a refused open request
    // does.
    if (!deviceRequest(rwDEVICESYSTEMREGISTER, &live->device, &RwMemoryInstance.memoryFunctions, 0)) {
        reportDevice(rwDEVICESYSTEMREGISTER);
    }
    if (!deviceRequest(rwDEVICESYSTEMOPEN, nullptr, parameters, 0)) {
        reportDevice(rwDEVICESYSTEMOPEN);
        // The live record's state is still inited, so copying it back leaves the engine ready for
        // another open. The pointer moves off the live record before that is freed.
        copyBase(&staticInstance, live);
        RwEngineInstance = &staticInstance;
        RwFree(live);
        return 0;
    }
    if (!deviceRequest(rwDEVICESYSTEMSTANDARDS, live->standardFunctions, nullptr, rwSTANDARDNUMOFSTANDARD)) {
        reportDevice(rwDEVICESYSTEMSTANDARDS);
    }
    ++openedInstances;
    live->state = rwENGINESTATUSOPENED;
    return 1;
}

// Departure [engine-calls-check-state]: start, stop, close and term out of their
// state report a bad engine state and return 0, where running their steps would
// open modules twice or close the registry and memory twice.
int32_t RwEngineStart()
{
    using namespace rwengine_detail;
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSOPENED) {
        _rwErrorReport(E_RW_BADENGINESTATE);
        return 0;
    }
    if (!deviceRequest(rwDEVICESYSTEMSTART, nullptr, nullptr, 0)) {
        reportDevice(rwDEVICESYSTEMSTART);
        return 0;
    }
    // The constructors run with the device already started. If they fail, the device is stopped
    // again and the state stays opened.
    if (_rwPluginRegistryInitObject(&engineTKList, RwEngineInstance) == nullptr) {
        if (!deviceRequest(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0))
            reportDevice(rwDEVICESYSTEMSTOP);
        return 0;
    }
    // Comes after the registry step because the image module is among those opened there.
    RwImageSetGamma(RwEngineInstance->device.gamma);
    // The answer is ignored, so the engine counts as started even if the device does not handle
    // this request.
    deviceRequest(rwDEVICESYSTEMFINALIZESTART, nullptr, nullptr, 0);
    RwEngineInstance->state = rwENGINESTATUSSTARTED;
    return 1;
}

// Mirrors start: the device is told of the coming stop, the destructors run while it is still up,
// and then it stops. The device's own answer is returned, and the state falls to opened only when
// that is not zero.
int32_t RwEngineStop()
{
    using namespace rwengine_detail;
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSSTARTED) {
        _rwErrorReport(E_RW_BADENGINESTATE);
        return 0;
    }
    deviceRequest(rwDEVICESYSTEMINITIATESTOP, nullptr, nullptr, 0);
    _rwPluginRegistryDeInitObject(&engineTKList, RwEngineInstance);
    const int32_t stopped = deviceRequest(rwDEVICESYSTEMSTOP, nullptr, nullptr, 0);
    if (stopped) {
        RwEngineInstance->state = rwENGINESTATUSOPENED;
    } else {
        reportDevice(rwDEVICESYSTEMSTOP);
    }
    return stopped;
}

int32_t RwEngineClose()
{
    using namespace rwengine_detail;
    if (RwEngineInstance == nullptr || RwEngineInstance->state != rwENGINESTATUSOPENED) {
        _rwErrorReport(E_RW_BADENGINESTATE);
        return 0;
    }
    // A refusal leaves the live instance and the state as they were, so close can be called again.
    if (!deviceRequest(rwDEVICESYSTEMCLOSE, nullptr, nullptr, 0)) {
        reportDevice(rwDEVICESYSTEMCLOSE);
        return 0;
    }
    RwGlobals* live = RwEngineInstance;
    copyBase(&staticInstance, live);
    RwEngineInstance = &staticInstance;
    RwFree(live);
    --openedInstances;
    // The copy brought the opened state along, so this must follow it; otherwise the next open
    // would be refused.
    RwEngineInstance->state = rwENGINESTATUSINITED;
    return 1;
}

int32_t RwEngineTerm()
{
    using namespace rwengine_detail;
    // An open instance makes term return 0 without an error report; close has to come first.
    if (openedInstances != 0)
        return 0;
    if (RwEngineInstance == nullptr || RwEngineInstance->state == rwENGINESTATUSIDLE) {
        _rwErrorReport(E_RW_BADENGINESTATE);
        return 0;
    }
    closeMemoryAndRegistry();
    // RwEngineInstance keeps pointing at the static record, so a later call finds an idle state
    // there rather than null.
    RwEngineInstance->state = rwENGINESTATUSIDLE;
    return 1;
}

// A device that does not answer counts as having one sub-system, which fits the description
// RwEngineGetSubSystemInfo has ready for index 0.
int32_t RwEngineGetNumSubSystems()
{
    int32_t count = 1;
    return rwengine_detail::deviceRequest(rwDEVICESYSTEMGETNUMSUBSYSTEMS, &count, nullptr, 0) ? count : 1;
}

RwSubSystemInfo* RwEngineGetSubSystemInfo(RwSubSystemInfo* info, int32_t index)
{
    if (rwengine_detail::deviceRequest(rwDEVICESYSTEMGETSUBSYSTEMINFO, info, nullptr, index))
        return info;
    // Index 0 is described even without the device's help; another index reports an error and
    // gives null.
    if (index == 0) {
        RwEngineInstance->stringFunctions.strcpy(info->name, "Only rendering sub system");
        return info;
    }
    rwengine_detail::reportDevice(rwDEVICESYSTEMGETSUBSYSTEMINFO);
    return nullptr;
}

int32_t RwEngineGetCurrentSubSystem()
{
    int32_t index = 0;
    return rwengine_detail::deviceRequest(rwDEVICESYSTEMGETCURRENTSUBSYSTEM, &index, nullptr, 0) ? index : 0;
}

// The request is sent for index 0 too, but its answer is ignored, since that sub-system counts as
// present on any device. For another index, such as 2, a refusal is reported and 0 returned.
int32_t RwEngineSetSubSystem(int32_t index)
{
    const int32_t ok = rwengine_detail::deviceRequest(rwDEVICESYSTEMSETSUBSYSTEM, nullptr, nullptr, index);
    if (index == 0)
        return 1;
    if (!ok)
        rwengine_detail::reportDevice(rwDEVICESYSTEMSETSUBSYSTEM);
    return ok;
}

// Failure gives -1, so a caller can tell a refused request from a device with 0 modes.
int32_t RwEngineGetNumVideoModes()
{
    int32_t count = 0;
    if (rwengine_detail::deviceRequest(rwDEVICESYSTEMGETNUMMODES, &count, nullptr, 0))
        return count;
    rwengine_detail::reportDevice(rwDEVICESYSTEMGETNUMMODES);
    return -1;
}

RwVideoMode* RwEngineGetVideoModeInfo(RwVideoMode* mode, int32_t index)
{
    if (rwengine_detail::deviceRequest(rwDEVICESYSTEMGETMODEINFO, mode, nullptr, index))
        return mode;
    rwengine_detail::reportDevice(rwDEVICESYSTEMGETMODEINFO);
    return nullptr;
}

// 0 can be a mode index, so failure is -1 and is reported. RwEngineGetCurrentSubSystem instead
// falls back to 0 in silence.
int32_t RwEngineGetCurrentVideoMode()
{
    int32_t index = 0;
    if (rwengine_detail::deviceRequest(rwDEVICESYSTEMGETMODE, &index, nullptr, 0))
        return index;
    rwengine_detail::reportDevice(rwDEVICESYSTEMGETMODE);
    return -1;
}

int32_t RwEngineSetVideoMode(int32_t index)
{
    if (rwengine_detail::deviceRequest(rwDEVICESYSTEMUSEMODE, nullptr, nullptr, index))
        return 1;
    rwengine_detail::reportDevice(rwDEVICESYSTEMUSEMODE);
    return 0;
}
