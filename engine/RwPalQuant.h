// The palette quantiser: reduces the colours of one or more images to a
// palette of at most 256 RGBA entries and maps images onto it. Colours are
// gathered in a 16-way tree over the top 6 bits of each channel; the palette
// comes from the leaves when they are few enough, otherwise from boxes of
// least variance split one at a time.
#pragma once

#include <cstdint>

struct RwImage;
struct RwFreeList;
struct rwPalQuantOctNode;

struct rwPalQuantBox {
    int32_t col0[4]; // minimum corner (R, G, B, A) in the tree's 6-bit units
    int32_t col1[4]; // maximum corner, exclusive
};

struct rwPalQuantStats {
    float weight;
    float sum[4];
    float variance;
};

struct RwPalQuant {
    rwPalQuantBox Mcube[256];
    rwPalQuantStats Mstats[256];
    float Mvv[256];
    rwPalQuantOctNode* root;
    RwFreeList* cubefreelist;
};

int32_t RwPalQuantInit(RwPalQuant* pq);
void RwPalQuantAddImage(RwPalQuant* pq, const RwImage* img, float weight);
int32_t RwPalQuantResolvePalette(uint8_t* palette, int32_t maxcols, RwPalQuant* pq);
void RwPalQuantMatchImage(uint8_t* dstpixels, int32_t dststride, int32_t dstdepth, int32_t dstPacked, RwPalQuant* pq,
                          const RwImage* img);
void RwPalQuantTerm(RwPalQuant* pq);
