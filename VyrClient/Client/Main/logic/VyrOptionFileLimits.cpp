// Ranges of the stored options: the sliders' from their shared list, the chat
// window's opacity from its slider, the display's sizes as positive integers,
// two words for a switch, the int range for other numbers and the field's
// length for texts.
#include "VyrClient/Client/Main/logic/VyrOptionFileLimits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "VyrClient/Client/Main/logic/VyrOptionFileSliders.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"

namespace {

constexpr unsigned int kLastCharacter = 1000;
// A character's name is 16 characters; the file keeps one byte a character.
constexpr std::size_t kCharacterNameLength = 16;
// The storage narrows wide texts to this many characters.
constexpr std::size_t kTextLength = 127;

struct SIntRange {
    unsigned int key;
    int min, max;
};
// Numbers a window shows without the shared slider list.
constexpr SIntRange kOtherRanges[] = {
    {7004, 0, 100}, // WINDOW_OPACITY: the chat window's slider
    // VIDEO_WIDTH, VIDEO_HEIGHT and VIDEO_DEPTH are stored as texts but applied as whole numbers: they are
    // held to the positive integers the apply step reads, which then fits them to the display.
    {2000, 1, INT_MAX},
    {2001, 1, INT_MAX},
    {2002, 1, INT_MAX},
};

std::string FloatText(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The number the text starts with, as the loaders' atoi or atof read it (a
// whole number past the long long range at that range's end); NaN for none.
double Number(const std::string& text, bool whole)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = whole ? static_cast<double>(std::strtoll(begin, &end, 10)) : std::strtod(begin, &end);
    return end == begin ? std::nan("") : value;
}

bool SliderInRange(const SVyrOptionControl& c, unsigned char type, const std::string& text, std::string& fixed)
{
    const double value = Number(text, type == eQEL_STORAGE_VALUE_INT);
    const auto* table = CQelStorageMTContainer::GetInstance();
    if (std::isnan(value)) {
        fixed = table->GetDefaultString(c.uiKey);
        return fixed != text;
    }
    // A control with an unset reading takes any stored value of 0 or less as unset.
    if (c.iUnset >= c.iMin && value <= 0.0)
        return false;
    const double low = static_cast<double>(static_cast<float>(c.iMin) * c.fToStored);
    const double high = static_cast<double>(static_cast<float>(c.iMax) * c.fToStored);
    if (value >= low && value <= high)
        return false;
    const double kept = std::clamp(value, low, high);
    fixed =
        type == eQEL_STORAGE_VALUE_INT ? std::to_string(static_cast<int>(kept)) : FloatText(static_cast<float>(kept));
    return true;
}

bool IntInRange(int min, int max, const std::string& text, std::string& fixed)
{
    const double value = Number(text, true);
    if (std::isnan(value))
        return false; // read as 0 by every reader
    if (value >= min && value <= max)
        return false;
    fixed = std::to_string(static_cast<int>(std::clamp<double>(value, min, max)));
    return true;
}

// A long value is shown by its start.
std::string Shown(const std::string& text)
{
    constexpr std::size_t kShown = 40;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "... (" + std::to_string(text.size()) + " bytes)";
}

} // namespace

bool Logic_OptionValueInRange(unsigned int key, const std::string& text, std::string& fixed)
{
    const unsigned char type = CQelStorageMTContainer::GetInstance()->GetValueType(key);
    if (const SVyrOptionControl* control = Logic_OptionControl(key))
        return SliderInRange(*control, type, text, fixed);
    for (const SIntRange& range : kOtherRanges)
        if (range.key == key) {
            // Departure [display-option-not-a-number]: a display size or depth that is no number at
            // all takes its default, said like any other value brought inside, where it would be
            // read as 0 in silence.
            if (std::isnan(Number(text, true))) {
                fixed = CQelStorageMTContainer::GetInstance()->GetDefaultString(key);
                return fixed != text;
            }
            return IntInRange(range.min, range.max, text, fixed);
        }
    switch (type) {
    case eQEL_STORAGE_VALUE_INT: return IntInRange(INT_MIN, INT_MAX, text, fixed);
    case eQEL_STORAGE_VALUE_BOOL:
        // Anything but "true" reads as false.
        if (text == "true" || text == "false")
            return false;
        fixed = "false";
        return true;
    case eQEL_STORAGE_VALUE_STRING: {
        const std::size_t length = key == kLastCharacter ? kCharacterNameLength : kTextLength;
        if (text.size() <= length)
            return false;
        fixed = text.substr(0, length);
        return true;
    }
    default: return false;
    }
}

int Logic_ClampLoadedOptions(eVyrOptionGroup group, const std::string& file)
{
    CQelStorageGroup* stored =
        CQelStorageManager::GetInstance()->GetStorageGroup(static_cast<eQEL_STORAGE_GROUP_TYPE>(group));
    if (!stored)
        return 0;
    const auto* table = CQelStorageMTContainer::GetInstance();
    int changed = 0;
    for (int type = 0; type < eQEL_STORAGE_TYPE_NUMS; ++type) {
        CQelStorageUnit* unit = stored->GetStorageUnit(static_cast<eQEL_STORAGE_TYPE>(type));
        if (!unit)
            continue;
        // Copied first: a fix writes into the map being walked.
        const auto values = unit->GetValues();
        for (const auto& [key, text] : values) {
            std::string fixed;
            if (!Logic_OptionValueInRange(key, text, fixed))
                continue;
            unit->SetData(key, fixed);
            ++changed;
            const char* name = table->GetString(key);
            RWS_WARNING(false, "Option " << (name ? name : std::to_string(key)) << " in " << file << " was '"
                                         << Shown(text) << "', outside what its control holds; kept as '" << fixed
                                         << "'");
        }
    }
    return changed;
}
