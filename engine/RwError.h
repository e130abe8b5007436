// The engine's error record: every engine failure is reported here as
// (plug-in id, code), and only the first error since the engine started is kept.
#pragma once

#include <cstdint>

struct RwError {
    int32_t pluginId;
    int32_t errorCode;
};

// Error codes of the engine core (reported with plug-in id 1).
enum RwErrorCode : int32_t {
    E_RW_READ = 5,           // read or skip past the end of a stream
    E_RW_RESOURCEENTRY = 12, // resources arena cannot hold the request
    E_RW_BADACCESS = 13,     // invalid stream access type
    E_RW_BADSTREAMTYPE = 14, // invalid stream type
    E_RW_DEVICEERROR = 0x18, // a device request failed
    E_RW_ZEROLENGTH = 0x19,  // zero-length vector cannot be normalised
    E_RX_DEP_NULLCLUSTER = 31,
    E_RX_DEP_DUPLICATECLUSTER = 30,
    E_RX_INVALIDRESTRICTIONS = 29,
    E_RX_CYCLICPIPELINE = 28,
    E_RX_FRAGMENTEDPIPELINE = 34,
    E_RX_NOVALIDENTRY = 36,
    E_RX_INVALIDPRIMTYPE = 37,
    E_RX_NOVERTS = 35,
    E_RX_TOOMANYVERTS = 50,
    E_RX_NODE_TOO_MANY_CLUSTERSOFINTEREST = 40,
    E_RX_NODE_TOO_MANY_OUTPUTS = 41,
    E_RX_TOOMANYNODES = 42,
    E_RX_UNLOCKEDPIPE = 52,
    E_RX_PACKINGAREA = 32,
    E_RW_BADENGINESTATE = static_cast<int32_t>(0x80000001u),
    E_RW_BADOPEN = static_cast<int32_t>(0x80000002u),
    E_RW_BADPARAM = static_cast<int32_t>(0x80000003u),
    E_RW_BADVERSION = static_cast<int32_t>(0x80000004u),
    E_RW_NOMEM = static_cast<int32_t>(0x80000013u),
    E_RW_NULLP = static_cast<int32_t>(0x80000016u),
    E_RW_PLUGININIT = static_cast<int32_t>(0x80000017u),
    E_RW_INVRASTERLOCKREQ = static_cast<int32_t>(0x80000018u),
    E_RW_READFAIL = static_cast<int32_t>(0x8000001Au),
    E_RW_WRITE = static_cast<int32_t>(0x8000001Cu),
    E_RW_INVIMAGEFORMAT = static_cast<int32_t>(0x80000008u),  // gamma on an unsupported depth
    E_RW_INVIMAGEDEPTH = static_cast<int32_t>(0x80000009u),   // depth not supported by the operation
    E_RW_INVIMAGEMASK = static_cast<int32_t>(0x8000000Au),    // mask and image sizes differ
    E_RW_INVIMAGESIZE = static_cast<int32_t>(0x8000000Bu),    // source image smaller than the copy
    E_RW_STRINGTRUNCATED = static_cast<int32_t>(0x8000001Eu), // name too long, cut
    E_RW_TEXTURENOTFOUND = 22,                                // the read step made nothing
};

enum : int32_t {
    rwID_COREPLUGIN = 1,
    rwERRCODENOERROR = static_cast<int32_t>(0x80000000u),
};

// Records `error` when the record is still empty; returns `error`.
RwError* RwErrorSet(RwError* error);
// Copies the record into `error`, then empties it (so a following failure is
// recorded again); returns `error`.
RwError* RwErrorGet(RwError* error);
// Returns `code`; the extra arguments are not kept.
int32_t _rwerror(int32_t code, ...);

// Reports (core plug-in, code) through RwErrorSet.
void _rwErrorReport(int32_t code);

void* _rwErrorOpen(void* instance, int32_t offset, int32_t size);
void* _rwErrorClose(void* instance, int32_t offset, int32_t size);
void* _rwColorOpen(void* instance, int32_t offset, int32_t size);
void* _rwColorClose(void* instance, int32_t offset, int32_t size);

// Empties the record used before the error module opens (called by RwEngineInit).
void _rwErrorResetEarlyRecord();
