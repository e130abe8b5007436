// The engine's string-function table and its own string helpers.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Lets string routines be called through one table of function pointers, so an entry can be
// replaced without touching its callers. The defaults are put in place by _rwStringOpen, which has
// to run before the engine instance's table is used.
struct RwStringFunctions {
    // No buffer size is passed, so the buffer must already have room for the whole formatted text
    // and its terminator.
    int (*sprintf)(char* buffer, const char* format, ...);
    int (*vsprintf)(char* buffer, const char* format, va_list args);
    char* (*strcpy)(char* dst, const char* src);
    char* (*strncpy)(char* dst, const char* src, size_t count);
    char* (*strcat)(char* dst, const char* src);
    char* (*strncat)(char* dst, const char* src, size_t count);
    char* (*StrRChr)(const char* text, int character);
    char* (*StrChr)(const char* text, int character);
    char* (*strstr)(const char* text, const char* pattern);
    int (*strcmp)(const char* a, const char* b);
    int (*strncmp)(const char* a, const char* b, size_t count);
    int (*StrICmp)(const char* a, const char* b);
    size_t (*strlen)(const char* text);
    char* (*StrUpr)(char* text);
    char* (*StrLwr)(char* text);
    char* (*strtok)(char* text, const char* delimiters);
    int (*sscanf)(const char* text, const char* format, ...);
};

char* StrRChr(const char* text, int character);
char* StrChr(const char* text, int character);
int StrICmp(const char* a, const char* b);
char* StrUpr(char* text);
char* StrLwr(char* text);

// Fills the engine instance's table with the defaults; returns 1.
int32_t _rwStringOpen();
void _rwStringClose();
