// Names of the servers' result codes: the keys of the texts the player sees.
#pragma once
#include <string>

// The name of the code, or `defaultText` for a code in no band (the success
// codes 100, 200, 300 and 500 among them).
std::string Logic_GetResultCodeString(unsigned short code, std::string defaultText);

// The names are constant tables; kept for callers that prepare them early.
void InitResultCodeString();
