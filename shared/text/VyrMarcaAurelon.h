// Rewrites the product's former names in a display text into the current
// brand text "VYR Aurelon".
#pragma once

#include <string>

void VyrMarcaAurelon(std::wstring& text);
