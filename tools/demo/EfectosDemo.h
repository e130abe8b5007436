// The demo's effect files: the sparks of a blow on its target and the
// streaks, lights and ring round a player who levels up; the ring's model;
// and the damage numbers' digit pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr_demo {

std::vector<std::uint8_t> ArchivoEfectosDemo();
// The models the effects show, under Effect/, and the characters' shadow picture.
bool EscribirModelosEfectosDemo(const std::string& carpeta);

// The forty digit pictures under texture/effect/, drawn from DejaVu Sans Bold:
// damage on players red, on the rest yellow, recoveries green.
bool EscribirCifrasDemo(const std::string& carpeta);

} // namespace vyr_demo
