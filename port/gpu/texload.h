// Texture container readers (DDS, KTX 1.1) and software decoders to RGBA8.
// The opened record points into the caller's file image and nothing is
// allocated: the image must outlive the record.
#pragma once

#include <cstddef>
#include <cstdint>

// Declares the record that describes an opened texture, the result codes and the functions that
// fill and decode it. A caller opens a file image with texload_abrir, asks texload_bytes_rgba8 how
// much room a level needs, and hands a buffer of that size to texload_decodificar_rgba8. The int
// functions return a texload_result, with 0 as success.
enum texload_result : int {
    TEXLOAD_OK = 0,
    TEXLOAD_ARGUMENT = 1,
    TEXLOAD_SIGNATURE = 2,
    TEXLOAD_TRUNCATED = 3,
    TEXLOAD_HEADER = 4,
    TEXLOAD_FORMAT = 5,
    TEXLOAD_UNSUPPORTED = 6,
    TEXLOAD_OVERFLOW = 7,
    TEXLOAD_ASTC_ERROR = 8,
};

// The values index TL_FORMATS, so a new format needs its table row at the same position, before
// TL_NUM_FORMATS.
enum texload_format : uint32_t {
    TL_UNKNOWN = 0,
    TL_BC1 = 1,
    TL_BC2,
    TL_BC3,
    TL_A8R8G8B8,
    TL_X8R8G8B8,
    TL_A8B8G8R8,
    TL_X8B8G8R8,
    TL_R8G8B8,
    TL_R5G6B5,
    TL_A1R5G5B5,
    TL_X1R5G5B5,
    TL_A4R4G4B4,
    TL_X4R4G4B4,
    TL_A8,
    TL_L8,
    TL_A8L8,
    TL_RGBA8,
    TL_ETC2_RGB8,
    TL_ETC2_RGBA8,
    TL_ASTC_4x4,
    TL_ASTC_6x6,
    TL_NUM_FORMATS
};

enum texload_container : uint32_t { TL_CONTAINER_DDS = 1, TL_CONTAINER_KTX = 2 };

constexpr unsigned TEXLOAD_MAX_FACES = 6;
constexpr unsigned TEXLOAD_MAX_MIPS = 16;
// A side of 16384 has a full chain of 15 levels, which fits within TEXLOAD_MAX_MIPS.
constexpr uint32_t TEXLOAD_MAX_SIDE = 16384;

// One image of one face. A 10x10 BC1 level has 3x3 blocks of 8 bytes: row_pitch 24, block_rows 3
// and tamano 72.
struct texload_level {
    const uint8_t* datos;
    uint64_t tamano;
    uint32_t ancho;
    uint32_t alto;
    // Bytes in one row of blocks, which is one row of texels only when blocks are 1x1.
    uint64_t row_pitch;
    uint32_t block_rows;
};

// Only the first faces and mips entries of mip_levels are filled; the others stay zero, with a
// null datos.
struct texload_texture {
    uint32_t pixelFormat;
    uint32_t container_format;
    uint32_t ancho;
    uint32_t alto;
    uint32_t mips;
    uint32_t faces;
    // Set for DXT2 and DXT4 files; the decoder choice does not depend on it.
    uint32_t premultiplied;
    uint32_t srgb;
    texload_level mip_levels[TEXLOAD_MAX_FACES][TEXLOAD_MAX_MIPS];
    // Offset in the file where reading ended. It may be less than the file size, as trailing bytes
    // are not an error.
    uint64_t consumed;
};

// Plain formats are blocks of 1x1 texel, so block_bytes is then the size of a texel.
struct texload_format_info {
    const char* nombre;
    uint32_t block_width;
    uint32_t block_height;
    uint32_t block_bytes;
};

// Indexed by texload_format; entry 0 is "desconocido".
extern const texload_format_info TL_FORMATS[TL_NUM_FORMATS];

int texload_abrir(const uint8_t* data, size_t size, texload_texture* out);
uint64_t texload_bytes_rgba8(const texload_level* nivel);
int texload_decodificar_rgba8(const texload_texture* tex, uint32_t face, uint32_t level, uint8_t* destination);

// Building blocks shared by the readers and decoders.
int tl_abrir_dds(const uint8_t* data, size_t size, texload_texture* out);
int tl_abrir_ktx(const uint8_t* data, size_t size, texload_texture* out);
int tl_armar_nivel(uint32_t format, uint32_t width, uint32_t height, texload_level* out);
int tl_avanzar(uint64_t* offset, uint64_t length, uint64_t size);
uint32_t tl_le32(const uint8_t* p);
uint32_t tl_mips_maximos(uint32_t width, uint32_t height);
void tl_poner_bloque(const uint8_t* block, uint32_t blockWidth, uint32_t blockHeight, uint32_t x, uint32_t y,
                     uint32_t width, uint32_t height, uint8_t* destination);
// The four decoders below are reached through texload_decodificar_rgba8, which has already checked
// the pointers and picked the family from the format.
int tl_decodificar_plano(uint32_t format, const texload_level* level, uint8_t* destination);
int tl_decodificar_bc(uint32_t format, const texload_level* level, uint8_t* destination);
int tl_decodificar_etc(uint32_t format, const texload_level* level, uint8_t* destination);
int tl_decodificar_astc(uint32_t blockWidth, uint32_t blockHeight, const texload_level* level, uint8_t* destination);
