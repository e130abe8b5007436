// The demo data set: a few files written with the project's own writers and
// the manifest the download reads.
#pragma once
#include "port/download/Manifiesto.h"
#include <string>

namespace vyr_demo {

// Writes the data below www/ and www/manifiesto.json; returns the manifest.
vyr::Manifiesto WriteDataDemo(const std::string& www);

// The bundle beside the data: the GPU files the boot copies when the shader
// generator's output is at hand (generator: its output folder, may be empty).
void PrepareBundle(const std::string& bundle, const std::string& generator);

} // namespace vyr_demo
