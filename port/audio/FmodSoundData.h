// The bytes of a sound file: reading it whole, telling WAVE from Ogg Vorbis,
// and mending WAVE files whose data chunk claims more bytes than they hold.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fmodshim {

enum class SoundFormat {
    Unknown = 0,
    OggVorbis = 10,
    Wave = 15,
};

// Reads `path` (Windows separators accepted) from the current directory: from
// `offset`, `length` bytes when they lie inside the file, else to its end.
bool leerArchivo(const char* path, std::uint32_t offset, std::uint32_t length, std::vector<std::uint8_t>& out);

SoundFormat RecognizeFormat(std::span<const std::uint8_t> data);

// Whether an Ogg Vorbis stream's comment header holds counts its bytes can
// carry. The decoder trusts the comment count and fails on a huge one, so such
// data must not reach it; a stream without a readable comment header is refused too.
// Departure [vorbis-header-checked]: such a stream is refused as not decodable before the decoder sees it, where
// the design hands every stream that begins "OggS" to the decoder.
bool PlausibleVorbisHeader(std::span<const std::uint8_t> data);

// Cuts a WAVE data chunk's declared size down to the bytes present (whole
// blocks); a consistent file is left unchanged. Returns the bytes the chunk
// declared past those kept, 0 for a whole file.
std::uint64_t ajustarDataWav(std::span<std::uint8_t> data);

} // namespace fmodshim
