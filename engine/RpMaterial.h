// Materials and material lists: how a set of triangles is drawn (texture,
// colour, surface lighting, pipeline, plug-in data), the reference-holding
// lists geometries index, their stream chunks, and the right-to-render
// extension that materials share with atomics, worlds and world sectors.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RwPlugin.h"

struct RwTexture;
struct RwStream;
struct RxPipeline;

struct RwSurfaceProperties {
    float ambient;
    float specular;
    float diffuse;
};

struct RpMaterial {
    RwTexture* texture;
    RwRGBA color;
    RxPipeline* pipeline;
    RwSurfaceProperties surfaceProps;
    int16_t refCount;
    int16_t pad;
};

struct RpMaterialList {
    RpMaterial** materials;
    int32_t numMaterials;
    int32_t space;
};

// The right-to-render record read from an object's extension chunk.
struct rpRightToRender {
    uint32_t pluginId;
    uint32_t extraData;
};

enum : uint32_t {
    rwID_MATERIALMODULE = 0x501,
    rwID_RIGHTTORENDER = 0x1F,
};

extern RwPluginRegistry materialTKList;

RpMaterial* RpMaterialCreate();
int32_t RpMaterialDestroy(RpMaterial* material);
RpMaterial* RpMaterialSetTexture(RpMaterial* material, RwTexture* texture);
inline RpMaterial* RpMaterialAddRef(RpMaterial* material)
{
    ++material->refCount;
    return material;
}
int32_t RpMaterialRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                 RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RpMaterialRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                       RwPluginDataChunkWriteCallBack writeCallback,
                                       RwPluginDataChunkGetSizeCallBack sizeCallback);
RpMaterial* RpMaterialStreamRead(RwStream* stream);

RpMaterialList* _rpMaterialListInitialize(RpMaterialList* list);
RpMaterialList* _rpMaterialListDeinitialize(RpMaterialList* list);
inline RpMaterial* _rpMaterialListGetMaterial(const RpMaterialList* list, int32_t index)
{
    return list->materials[index];
}
int32_t _rpMaterialListAppendMaterial(RpMaterialList* list, RpMaterial* material);
int32_t _rpMaterialListFindMaterialIndex(const RpMaterialList* list, const RpMaterial* material);
RpMaterialList* _rpMaterialListStreamRead(RwStream* stream, RpMaterialList* list);

// Finds the next chunk of `type`; a version outside the accepted window
// reports E_RW_BADVERSION and fails.
bool _rpStreamFindVersionedChunk(RwStream* stream, uint32_t type, uint32_t* length);

// Right-to-render stream callbacks over any object whose pipeline pointer
// lies at `pipelineOffset`, with the kind's pending record.
RwStream* _rpRightToRenderRead(RwStream* stream, int32_t length, rpRightToRender* pending);
RwStream* _rpRightToRenderWrite(RwStream* stream, const RxPipeline* pipeline);
int32_t _rpRightToRenderSize(const RxPipeline* pipeline);
int32_t _rpMaterialRegisterRightToRender();

constexpr int32_t rpMaterialModuleDataSize = sizeof(void*);
void* _rpMaterialOpen(void* instance, int32_t offset, int32_t size);
void* _rpMaterialClose(void* instance, int32_t offset, int32_t size);
