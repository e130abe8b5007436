// The engine's string-function table and its own string helpers.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

struct RwStringFunctions {
    int (*vecSprintf)(char* buffer, const char* format, ...);
    int (*vecVsprintf)(char* buffer, const char* format, va_list args);
    char* (*rwstrcpy)(char* dst, const char* src);
    char* (*rwstrncpy)(char* dst, const char* src, size_t count);
    char* (*rwstrcat)(char* dst, const char* src);
    char* (*rwstrncat)(char* dst, const char* src, size_t count);
    char* (*rwstrrchr)(const char* text, int character);
    char* (*rwstrchr)(const char* text, int character);
    char* (*rwstrstr)(const char* text, const char* pattern);
    int (*rwstrcmp)(const char* a, const char* b);
    int (*rwstrncmp)(const char* a, const char* b, size_t count);
    int (*rwstricmp)(const char* a, const char* b);
    size_t (*rwstrlen)(const char* text);
    char* (*rwstrupr)(char* text);
    char* (*rwstrlwr)(char* text);
    char* (*rwstrtok)(char* text, const char* delimiters);
    int (*rwsscanf)(const char* text, const char* format, ...);
};

char* StrRChr(const char* text, int character);
char* StrChr(const char* text, int character);
int StrICmp(const char* a, const char* b);
char* StrUpr(char* text);
char* StrLwr(char* text);

// Fills the engine instance's table with the defaults; returns 1.
int32_t _rwStringOpen();
void _rwStringClose();
