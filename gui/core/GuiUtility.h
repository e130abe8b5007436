// Small shared helpers of the GUI: random numbers, interpolation, hexadecimal text,
// line-feed escapes, token splitting and the narrow-to-wide format rewriting.
#pragma once

#include <string>
#include <string_view>

#include "engine/types/RwV2d.h"

namespace gui {
int RandomNumber(int a, int b);
float RandomNumber(float a, float b);
unsigned int _ttoh(const wchar_t* text);
float GetResultLineInterpolation(float t, float total, float start, float end);
float GetResult3BezierInterpolation(float t, float total, float p0, float p1, float p2, float p3);
float GetValueByPercentOfStart(float start, float end, int percent);
float RwV2dLineInterpolation(RwV2d* out, RwV2d* a, RwV2d* b, float t, float total);
void RemoveLineFeed(std::wstring& text);
void RemoveCStyleLineFeed(std::wstring& text);
void ChangeLineFeedToCStyle(std::wstring& text);
void ExtractTokenByLastChar(char* str, char* token, int tokenSize, const char* delimiter);
void RemoveSpaceForSelfBuffer(char* text);

// Widget formats are written for narrow strings; wide printing needs %ls and %lc.
// %s and %S become %ls, %c becomes %lc; flags, width and precision stay, %% is kept.
std::wstring ToWideFormat(const std::wstring& format);

// Narrow GUI text: each UTF-8 sequence becomes one character and any byte that
// starts none stands for itself, so older single-byte texts still show; at most
// 1023 characters.
std::wstring DecodeGuiText(std::string_view text);
} // namespace gui
