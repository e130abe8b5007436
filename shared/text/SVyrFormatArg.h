// One typed argument of a formatted text: the formatter checks each conversion
// against it, so a text from a file never decides how an argument is read.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>

struct SVyrFormatArg {
    enum EKind { INTEGER, UNSIGNED, REAL, TEXT };
    EKind eKind = INTEGER;
    long long llValue = 0;
    unsigned long long ullValue = 0;
    double dValue = 0.0;
    std::wstring strText;

    SVyrFormatArg(const wchar_t* text) : eKind(TEXT), strText(text ? text : L"") {}
    SVyrFormatArg(const std::wstring& text) : eKind(TEXT), strText(text) {}
    SVyrFormatArg(std::wstring_view text) : eKind(TEXT), strText(text) {}
    // Narrow texts are UTF-8.
    SVyrFormatArg(const char* text);
    SVyrFormatArg(const std::string& text) : SVyrFormatArg(text.c_str()) {}
    SVyrFormatArg(double value) : eKind(REAL), dValue(value) {}
    SVyrFormatArg(float value) : eKind(REAL), dValue(value) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    SVyrFormatArg(T value) : eKind(INTEGER), llValue(value)
    {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T>, int> = 0>
    SVyrFormatArg(T value) : eKind(UNSIGNED), ullValue(value)
    {}
};
