// The miniaudio library's implementation, with Debian's stb_vorbis as its
// Ogg Vorbis decoder.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#define MINIAUDIO_IMPLEMENTATION
#include "port/audio/MiniaudioConfig.h"

#undef STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
