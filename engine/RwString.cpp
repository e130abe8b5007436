// The engine's string-function table (C library defaults) and the engine's
// own case-insensitive compare, case conversions and character searches.
#include "engine/RwString.h"

#include <cstdio>
#include <cstring>

#include "engine/RwEngine.h"

namespace rwstring_detail {
// Fills the engine instance's string-function table, so that engine code can call string routines
// through pointers. _rwStringOpen installs thin wrappers over the C library beside the functions
// written here, which compare, convert case and search without using the locale. The wrappers keep
// the C library's rules on buffer sizes and null pointers.
char* defaultStrcpy(char* d, const char* s)
{
    return std::strcpy(d, s);
}
char* defaultStrncpy(char* d, const char* s, size_t n)
{
    return std::strncpy(d, s, n);
}
char* defaultStrcat(char* d, const char* s)
{
    return std::strcat(d, s);
}
char* defaultStrncat(char* d, const char* s, size_t n)
{
    return std::strncat(d, s, n);
}
char* defaultStrstr(const char* t, const char* p)
{
    return const_cast<char*>(std::strstr(t, p));
}
int defaultStrcmp(const char* a, const char* b)
{
    return std::strcmp(a, b);
}
int defaultStrncmp(const char* a, const char* b, size_t n)
{
    return std::strncmp(a, b, n);
}
size_t defaultStrlen(const char* t)
{
    return std::strlen(t);
}
// strtok keeps its place in hidden state between calls, so two strings cannot be split in turns.
char* defaultStrtok(char* t, const char* d)
{
    return std::strtok(t, d);
}
int defaultVsprintf(char* b, const char* f, va_list a)
{
    return std::vsprintf(b, f, a);
}
int defaultSprintf(char* b, const char* f, ...)
{
    va_list a;
    va_start(a, f);
    // Variable arguments cannot be passed on to another "..." function, so they go through a
    // va_list.
    int n = std::vsprintf(b, f, a);
    va_end(a);
    return n;
}
int defaultSscanf(const char* t, const char* f, ...)
{
    va_list a;
    va_start(a, f);
    int n = std::vsscanf(t, f, a);
    va_end(a);
    return n;
}
} // namespace rwstring_detail

char* StrRChr(const char* text, int character)
{
    const char c = static_cast<char>(character);
    const char* found = nullptr;
    for (const char* p = text;; ++p) {
        // The match is tested before the end, so searching for 0 finds the terminator. For "abca"
        // and 'a' the last match, index 3, wins.
        if (*p == c)
            found = p;
        if (*p == '\0')
            break;
    }
    return const_cast<char*>(found);
}

char* StrChr(const char* text, int character)
{
    const char c = static_cast<char>(character);
    for (const char* p = text;; ++p) {
        if (*p == c)
            return const_cast<char*>(p);
        if (*p == '\0')
            return nullptr;
    }
}

int StrICmp(const char* a, const char* b)
{
    // A null argument gives 0, the same result as equal strings, so callers that care must check
    // for null first.
    if (a == nullptr || b == nullptr)
        return 0;
    auto lower = [](char c) -> signed char {
        // Folds only A to Z. Bytes from 0x80 up become negative and sort before ASCII letters.
        return static_cast<signed char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    };
    for (;; ++a, ++b) {
        const signed char ca = lower(*a);
        const signed char cb = lower(*b);
        // The sign gives the order: "B" against "a" compares 98 with 97 and returns 1.
        if (ca != cb)
            return ca - cb;
        if (ca == 0)
            return 0;
    }
}

// Changes the text in place, so it must be writable; bytes outside a to z stay as they are.
char* StrUpr(char* text)
{
    if (text == nullptr)
        return nullptr;
    for (char* p = text; *p; ++p) {
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
    return text;
}

char* StrLwr(char* text)
{
    if (text == nullptr)
        return nullptr;
    for (char* p = text; *p; ++p) {
        if (*p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p - 'A' + 'a');
    }
    return text;
}

int32_t _rwStringOpen()
{
    using namespace rwstring_detail;
    // The engine instance must exist before this runs, since the table lives inside it.
    RwStringFunctions& f = RwEngineInstance->stringFunctions;
    f.sprintf = defaultSprintf;
    f.vsprintf = defaultVsprintf;
    f.strcpy = defaultStrcpy;
    f.strncpy = defaultStrncpy;
    f.strcat = defaultStrcat;
    f.strncat = defaultStrncat;
    f.StrRChr = StrRChr;
    f.StrChr = StrChr;
    f.strstr = defaultStrstr;
    f.strcmp = defaultStrcmp;
    f.strncmp = defaultStrncmp;
    f.StrICmp = StrICmp;
    f.strlen = defaultStrlen;
    f.StrUpr = StrUpr;
    f.StrLwr = StrLwr;
    f.strtok = defaultStrtok;
    f.sscanf = defaultSscanf;
    return 1;
}

// Nothing to release: the table holds only pointers to functions.
void _rwStringClose() {}
