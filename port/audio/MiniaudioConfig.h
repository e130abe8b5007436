// The one miniaudio configuration of the client: every file that includes the
// library includes it through here, so all agree on its layout.
#pragma once

// Only WAVE and Ogg Vorbis are decoded; MP3 and FLAC stay out of reach of data
// from outside, and the engine needs no resource manager (sounds are whole in
// memory).
#define MA_NO_MP3
#define MA_NO_FLAC
#define MA_NO_RESOURCE_MANAGER
#define MA_NO_GENERATION
#define MA_NO_ENCODING

// Only the Linux back ends the sound system asks for, and the null output:
// the rest is code no run here can reach, and a third of the compile.
#define MA_ENABLE_ONLY_SPECIFIC_BACKENDS
#define MA_ENABLE_PULSEAUDIO
#define MA_ENABLE_ALSA
#define MA_ENABLE_JACK
#define MA_ENABLE_NULL

#include <miniaudio.h>
