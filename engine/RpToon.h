// Toon rendering: inks and paints, the toon data of geometries (triangles,
// edges with their neighbour links, per-vertex thickness and outline
// normals), the material extension, their stream chunks, and the atomic
// render callbacks that draw the body and then its outlines.
#pragma once

#include <cstdint>
#include <string>

#include "engine/RwBase.h"

struct RpAtomic;
struct RpGeometry;
struct RpMaterial;
struct RpWorldSector;
struct RwTexture;
struct RwStream;

enum : uint32_t {
    rwID_TOONPLUGIN = 0x12E,
    rpTOONGEOSTREAMVERSION = 0xABCD0002u,
    rpTOONMATERIALSTREAMVERSION = 0x67890002u,
    rpTOONEDGENONE = 0xFFFF,
};

constexpr int32_t rpTOONINKNAMELENGTH = 32;

struct RpToonInk {
    int32_t refCount;
    char name[rpTOONINKNAMELENGTH];
    float overallThickness;
    RwRGBA color;
    float frontToBackScale;
    float nearToFarScale;
    float baseScale;
    float scaleSlope;
    float frontDepth;
    float width;
    float halfWidth;
};

enum RpToonPaintType : int32_t {
    RPTOON_PAINTTYPE_FLAT = 0,
    RPTOON_PAINTTYPE_TOONSHADE = 1,
};

struct RpToonPaint {
    int32_t refCount;
    int32_t type;
    char name[rpTOONINKNAMELENGTH];
    RwTexture* gradient;
};

struct RpToonTriangle {
    uint16_t vertIndex[3];
};

// vertex 0, vertex 1, face 0, face 1 (none: boundary), then link[2s + e]: the
// next edge around end e on side s.
struct RpToonEdge {
    uint16_t v[2];
    uint16_t face[2];
    uint16_t link[4];
};
static_assert(sizeof(RpToonEdge) == 16);

struct RpToonEdgeInkID {
    uint8_t inkId[2]; // silhouette slot, crease slot
};

using RpToonAtomicRenderCallBack = RpAtomic* (*)(RpAtomic* atomic);

struct RpToonGeo {
    int32_t numVerts;
    int32_t numTriangles;
    RpToonTriangle* triangles;
    RpGeometry* parentGeometry;
    void* parentWorldSector;
    RpToonAtomicRenderCallBack defaultRenderCallback;
    int32_t numEdges;
    int32_t numCreaseEdges;
    RpToonEdge* edges;
    float* vertexThicknesses;
    int32_t inkCount;
    char (*inkNames)[rpTOONINKNAMELENGTH];
    RpToonInk** inks;
    RpToonEdgeInkID* edgeInkIDs;
    char paintName[rpTOONINKNAMELENGTH];
    RpToonPaint* paint;
    RwV3d* faceNormals;
    RwV3d* extrusionVertexNormals;
};

// The material extension block, kept as read.
struct RpToonMaterial {
    int32_t overrideGeometryPaint;
    char paintName[rpTOONINKNAMELENGTH];
    RpToonPaint* paint;
    int32_t extra;
};

// The parameter block the toon-shaded draw hands to the material's render callback.
struct RpToonShadeParams {
    RpMaterial* material;
    void* resEntryHeader;
    const void* meshRecord;
    uint32_t flags;
    RwTexture* gradient;
    RwTexture* emblem;
    float (*lightDirection)[4];
    RwRGBA* skinColor;
    RwRGBA* uniformColor;
};

// The device's draw of one mesh record as its default render callback does it.
using RpToonMeshDrawCallBack = void (*)(void* resEntryHeader, const void* meshRecord, uint32_t flags);
// The device's vertex-alpha flag of a mesh record: its prelit colours are not all opaque.
using RpToonMeshVertexAlphaCallBack = int32_t (*)(void* resEntryHeader, const void* meshRecord);

enum RpToonRenderFlags : uint32_t {
    rpTOONRENDERTEXTURED = 0x04,
    rpTOONRENDERLIT = 0x20,
    rpTOONRENDERMODULATE = 0x40,
    rpTOONRENDERTEXTURED2 = 0x80,
};

int32_t RpToonPluginAttach();
// The text of the last toon geometry and the last toon material (paint) chunk
// that a read refused since the plug-in was attached; empty when none. What a
// crash report tells of models the running client could not draw as toon.
std::string RpToonGetGeometryErrorText();
std::string RpToonGetPaintErrorText();

RpToonInk* RpToonInkCreate();
void RpToonInkDestroy(RpToonInk* ink);
RpToonInk* RpToonInkAddRef(RpToonInk* ink);
void RpToonInkSetOverallThickness(RpToonInk* ink, float thickness);
void RpToonInkSetColor(RpToonInk* ink, RwRGBA color);
void RpToonInkSetName(RpToonInk* ink, const char* name);

RpToonPaint* RpToonPaintCreate();
void RpToonPaintDestroy(RpToonPaint* paint);
RpToonPaint* RpToonPaintAddRef(RpToonPaint* paint);
void RpToonPaintSetGradientTexture(RpToonPaint* paint, RwTexture* texture);

RpToonGeo* RpToonGeometryGetToonGeo(const RpGeometry* geometry);
RpToonGeo* RpToonWorldSectorGetToonGeo(const RpWorldSector* sector);
RpToonMaterial* RpToonMaterialGetToonMaterial(const RpMaterial* material);
void RpToonGeoSetSilhouetteInk(RpToonGeo* toonGeo, RpToonInk* ink);
void RpToonGeoSetPaint(RpToonGeo* toonGeo, RpToonPaint* paint);
int32_t RpToonAtomicEnable(RpAtomic* atomic);
RpAtomic* _rpToonAtomicPipelinesAttach(RpAtomic* atomic);
void _rpToonSetMeshDrawCallBack(RpToonMeshDrawCallBack callback);
void _rpToonSetMeshVertexAlphaCallBack(RpToonMeshVertexAlphaCallBack callback);
// Draws the body of an atomic (type 1) mesh by mesh in its paint's mode.
void _rpToonD3D9RenderCallback(void* resEntryHeader, void* object, uint8_t type, uint32_t flags);
float RpToonGetCreaseZBias();

// Toon data for V vertices and T triangles: thickness 1.0, two empty ink slots, no paint.
RpToonGeo* _rpToonGeoInit(int32_t numVerts, int32_t numTriangles);
// Gives the toon data `inkCount` ink slots with empty names and edges for `numEdges`.
RpToonGeo* _rpToonGeoSetEdges(RpToonGeo* toonGeo, int32_t numEdges, int32_t numCreaseEdges, int32_t inkCount);
void _rpToonGeoDestroy(RpToonGeo* toonGeo);
RpGeometry* _rpToonGeometrySetToonGeo(RpGeometry* geometry, RpToonGeo* toonGeo);
// The toon chunk body: reads one (checked against the bytes and the geometry) or writes one.
RpToonGeo* _rpToonGeoRead(RwStream* stream, int32_t length, int32_t maxVertices);
const RpToonGeo* _rpToonGeoWrite(const RpToonGeo* toonGeo, RwStream* stream);
int32_t _rpToonGeoStreamGetSize(const RpToonGeo* toonGeo);
// Ink widths and depth scaling for the atomic seen from the current camera.
void _rpToonUpdateAtomicPerspectiveScale(RpToonGeo* toonGeo, RpAtomic* atomic);

RpAtomic* ToonAtomicRender(RpAtomic* atomic);
RpAtomic* RpD3D9ToonFastSilhouetteAtomicRenderCallback(RpAtomic* atomic);
RpAtomic* RpD3D9ToonFastNotSilhouetteAtomicRenderCallback(RpAtomic* atomic);

extern RpToonAtomicRenderCallBack RpQelToonDefaultCallBack;
extern RpToonAtomicRenderCallBack RpQelToonEdgeTwoSideCallBack;
extern RpToonAtomicRenderCallBack RpQelToonNotEdgeTwoSideCallBack;
// Rows (0,0,0,0), (0,1,0,0), (0,0,1,0), (0,0,0,1); the render callback writes the first column.
extern float RpToonLightDirectionMatrix[4][4];
