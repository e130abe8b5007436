// Script values are text: numbers are read with atoi's syntax and written
// with "%d", reals with atof and "%f". These are the shared helpers of the
// ApplyScriptDataForScript and TakeScriptDataForScript operations.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"

// atoi's syntax (leading blanks, a sign, digits up to the first other
// character, no digits 0) into 64 bits that saturate, so no text is undefined.
long long QelTSParseNumber(const std::string& text);

// The field's value for a property text. An integer field keeps the low bits
// of the number without a word, as the scripts expect (a byte given 300
// holds 44).
template <class T>
T QelTSFromText(const std::string& text)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(std::atof(text.c_str()));
    } else if constexpr (std::is_same_v<T, bool>) {
        return QelTSParseNumber(text) != 0;
    } else {
        static_assert(sizeof(T) <= 4, "script numbers are at most 32 bits wide");
        return static_cast<T>(static_cast<unsigned long long>(QelTSParseNumber(text)));
    }
}

// A guarded read: the field changes only when the bag holds the name.
template <class T>
bool QelTSRead(const CQelTSScrProperty& properties, const char* name, T& field)
{
    const std::string* text = properties.Find(name);
    if (!text)
        return false;
    field = QelTSFromText<T>(*text);
    return true;
}

// An unguarded read, for a property that an earlier one made necessary: a
// missing name reads as 0 and the bag reports it.
template <class T>
T QelTSGet(const CQelTSScrProperty& properties, const char* name)
{
    return QelTSFromText<T>(properties.GetValue(name));
}

void QelTSWriteInt(CQelTSScrProperty& properties, const char* name, int value);
void QelTSWriteFloat(CQelTSScrProperty& properties, const char* name, float value);

// Integers with "%d" (a 32-bit none comes out as -1, a byte as 0 to 255, a
// flag as 0 or 1), reals with "%f", text as it stands.
template <class T>
void QelTSWrite(CQelTSScrProperty& properties, const char* name, const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        properties.SetValue(name, value);
    else if constexpr (std::is_floating_point_v<T>)
        QelTSWriteFloat(properties, name, value);
    else
        QelTSWriteInt(properties, name, static_cast<int>(value));
}

// Index lists: decimal numbers each ended by ';' ("3;17;"); a last number
// without its ';' counts too, and a ';' without digits gives 0. The strict
// form refuses every other character, spaces included, with the trigger log
// line that names the caller; the lenient form skips spaces and refuses other
// characters with the NUMERIC line. A refused text leaves the list empty.
bool QelTSReadStrictList(const std::string& text, std::vector<std::uint32_t>& list, const char* file = __builtin_FILE(),
                         const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());
bool QelTSReadLenientList(const std::string& text, std::vector<std::uint32_t>& list);

// Each number followed by ';'.
template <class Range>
std::string QelTSWriteList(const Range& numbers)
{
    std::string text;
    for (const auto number : numbers)
        text += std::to_string(number) + ';';
    return text;
}
