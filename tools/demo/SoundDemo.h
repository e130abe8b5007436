// The demo fields' own sounds: their music, their wind and a shared sound,
// under the ids the property files name.
#pragma once

#include <string>
#include <vector>

#include "tools/terrain/SectorRecordWriter.h"

namespace vyr_demo {

inline constexpr int kMusicFieldDemo = 1;
inline constexpr int kAmbientFieldDemo = 1;
inline constexpr int kSharedFieldDemo = 1;

// The brook's murmur by the pond, a sound the world places near the start.
inline constexpr char kSoundStream[] = "demo_brook.wav";
inline constexpr float kPositionStream[3] = {-3.0f, 0.0f, 4.0f};

bool WriteSoundDemo(const std::string& folder);
// The placed sounds of the sector that holds the point (x, z); none elsewhere.
std::vector<vyr::tools::SectorSound> SectorSounds(float x0, float z0, float side);

} // namespace vyr_demo
