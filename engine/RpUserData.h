// User data arrays: named arrays of integers, reals or strings that
// exporters attach to geometries, frames, cameras, lights, materials and
// textures, kept through streams and copies.
#pragma once

#include <cstdint>

struct RpGeometry;
struct RwFrame;
struct RpMaterial;

enum RpUserDataFormat : int32_t {
    rpNAUSERDATAFORMAT = 0,
    rpINTUSERDATA = 1,
    rpREALUSERDATA = 2,
    rpSTRINGUSERDATA = 3,
};

struct RpUserDataArray {
    char* name;
    int32_t format;
    int32_t numElements;
    void* data;
};

// The extension every object of the seven kinds carries.
struct rpUserDataList {
    int32_t numElements;
    RpUserDataArray* userData;
};

enum : uint32_t { rwID_USERDATAPLUGIN = 0x11F };

int32_t RpUserDataPluginAttach();
int32_t RpGeometryGetUserDataArrayCount(const RpGeometry* geometry);
RpUserDataArray* RpGeometryGetUserDataArray(const RpGeometry* geometry, int32_t index);
RpUserDataArray* RwFrameGetUserDataArray(const RwFrame* frame, int32_t index);
RpUserDataArray* RpMaterialGetUserDataArray(const RpMaterial* material, int32_t index);
char* RpUserDataArrayGetString(const RpUserDataArray* array, int32_t index);
