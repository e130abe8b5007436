// Texts of the help tables: topic titles and categories (14), hint texts (15).
#pragma once

#include <cstdint>
#include <string>

struct sHELP_TBLDAT;

inline constexpr int kHelpTextCategory = 14;
inline constexpr int kHelpHintTextCategory = 15;

// A text that is missing reads as one space.
std::wstring Vyr_HelpText(int category, std::uint32_t index);
// The help record of the topic, or null.
const sHELP_TBLDAT* Vyr_HelpRecord(std::uint32_t tblidx);
