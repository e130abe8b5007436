// What an option file may hold: every value read from one is brought inside
// its control's range, or its field's length, as it loads, so that a hand-
// edited or damaged file is neither applied nor saved back as it was.
// Departure [option-values-clamped]: the values of an option file are brought into range as it
// loads, where they would be stored and applied as they stand.
#pragma once

#include <string>

#include "VyrClient/Client/Main/logic/VyrOptionPath.h"

// The value as its control can hold it; false when `text` already is.
bool Logic_OptionValueInRange(unsigned int key, const std::string& text, std::string& fixed);

// Every value the group holds brought inside its range, one line naming each
// key changed and the file it came from; answers how many changed.
int Logic_ClampLoadedOptions(eVyrOptionGroup group, const std::string& file);
