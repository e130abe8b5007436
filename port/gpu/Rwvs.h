// The transform-and-light vertex programs: a state record with Direct3D 9
// fixed-function meanings is condensed into a descriptor whose static part
// picks one of 480 program variants, and into the two uniform arrays u_c and
// u_f those programs read.
#pragma once

#include <cstdint>

#include "port/gpu/rwgpu.h"

extern "C" {

struct RwvsLight {
    uint32_t type;
    float diffuse[4], specular[4], ambient[4];
    float position[3], direction[3];
    float range, falloff, attenuation0, attenuation1, attenuation2, theta, phi;
    uint32_t enabled;
};

struct RwvsMaterial {
    float diffuse[4], ambient[4], specular[4], emissive[4];
    float power;
};

struct RwvsState {
    uint32_t color0;
    uint32_t color1;
    uint32_t normalsIn;
    uint32_t texCoordSets;
    uint32_t weightList;
    uint32_t morph;
    float factorMorph;
    float world[16], view[16], projection[16];
    uint32_t bones;
    float boneMatrices[48][16];
    RwvsLight lights[8];
    RwvsMaterial material;
    uint32_t lighting, ambient, colorVertex, diffuseSource, ambientSource, specularSource, emissiveSource;
    uint32_t specularEnable, localViewer, normalizeNormals, fogEnable, fogVertexMode, reserved;
    float fogStart, fogEnd, fogDensity;
    uint32_t texCoordIndex[8];
    uint32_t textureTransformFlags[8];
    float texturas[8][16];
};

constexpr uint32_t kRwvsVariants = 480;
// A static part with this bit names the variant that takes the texture coordinates as they come, with neither
// generation nor transform: its vertex stage compiles in half the time on the software driver.
constexpr uint32_t kRwvsPlainTexCoords = 0x80000000u;
constexpr uint32_t kRwvsUc = 152;
constexpr uint32_t kRwvsUf = 104;

struct RwvsBlob {
    uint32_t renderer;
    const void* data;
    uint32_t size;
};
using RwvsLoader = int (*)(void* user, uint32_t staticPart, const RwvsBlob** blobs, uint32_t* count);

struct RwvsContext {
    RwvsLoader theLoader;
    void* user;
    uint32_t uC;
    uint32_t uF;
    uint32_t programs[2 * kRwvsVariants]; // the variants, then their plain-coordinate forms
};

int rwvsRwgpuIniciar(RwvsContext* context, RwvsLoader loader, void* user);
int rwvsRwgpuAplicarZ(RwvsContext* context, const RwvsState* state, const float* depth, uint32_t* descriptor,
                      char* message, uint32_t messageSize);
void rwvsRwgpuTerminar(RwvsContext* context);
void rwvsEstadoDesdeSombra(const RwGpuShadow* shadow, RwvsState* state);
int rwvsArmar(const RwvsState* state, uint32_t* descriptor, uint8_t slots[5], float uc[][4], float uf[][4],
              char* message, uint32_t messageSize);
// Slots 1 (fog), 3 (morph) and 4 (first bone) of the u_c assignment; 255 none.
void rwvsDispatch(const uint8_t descriptor[4], uint32_t first, uint32_t count, uint8_t slots[5]);
uint32_t rwvsParteEstatica(uint32_t descriptor);
// Whether the coordinates u_f gives the four texture stages are the vertex's own sets, untransformed.
int rwvsPlainTexCoords(const float uf[][4]);
int rwvsIndiceVariante(uint32_t descriptor);
void mul(const float a[16], const float b[16], float out[16]);

} // extern "C"

// The descriptor of a state record (light counts, sets, morph, weights,
// colour, normals, normalising, fog).
uint32_t RwvsDescriptor(const RwvsState& state);
