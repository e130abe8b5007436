// The line styles the information window's page families share.
#pragma once
#include <cstdint>

namespace infowindow_style {

// Alignments of a line in the box.
constexpr unsigned int kLeft = 4, kCentre = 8, kRight = 16;
// A table index that names nothing.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
// The plain text and the effect colours.
constexpr unsigned int kText = 0xFEFEFE, kEffect = 0x4BDAFF;

} // namespace infowindow_style
