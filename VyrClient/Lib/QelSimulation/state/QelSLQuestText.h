// A quest text of the quest text table as plain text, its markup removed.
#pragma once

#include <cstdint>
#include <string>

// False, leaving `out` alone, when the table has no text of the index.
bool SLQuestPlainText(std::uint32_t index, std::wstring& out);
