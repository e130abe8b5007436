// UI scale: configuration reading, screen cap and pixel conversion.
#include "gui/core/UiScale.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "port/basics/VyrRegularFile.h"

namespace gui::escala_ui {
namespace {
float g_fConfigured = 1.0f;
float g_fEffective = 1.0f;
int g_nRealWidth = 0;
int g_nRealHeight = 0;

std::string Recortar(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The length of the decimal number at the start of text: a sign, digits with
// at most one point (one digit at least), and an exponent when digits follow it.
size_t DecimalLength(const std::string& text)
{
    auto digit = [&](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; digit(i); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; digit(i); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (digit(j)) {
            while (digit(j))
                ++j;
            i = j;
        }
    }
    return i;
}

bool ReadNumber(const std::string& raw, float& value)
{
    std::string text = Recortar(raw);
    if (text.empty())
        return false;
    std::replace(text.begin(), text.end(), ',', '.');
    // Decimal only: the C conversion would also take hexadecimal, "inf" and "nan".
    const size_t length = DecimalLength(text);
    if (length == 0)
        return false;
    const double parsed = std::strtod(text.substr(0, length).c_str(), nullptr);
    for (const char* end = text.c_str() + length; *end; ++end)
        if (*end != ' ' && *end != '\t')
            return false;
    value = float(parsed);
    return true;
}

bool LeerArchivo(const std::string& path, float& value)
{
    if (!vyr_fs::IsRegularFilePath(path))
        return false;
    std::ifstream file(path);
    if (!file)
        return false;
    bool found = false;
    std::string section;
    std::string line;
    while (std::getline(file, line)) {
        const size_t comment = line.find_first_of("#;");
        if (comment != std::string::npos)
            line.erase(comment);
        line = Recortar(line);
        if (line.empty())
            continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            section = LowerCase(Recortar(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        if (LowerCase(Recortar(line.substr(0, equals))) != "ui_escala")
            continue;
        if (!section.empty() && section != "graficos")
            continue;
        float parsed = 0.0f;
        if (ReadNumber(line.substr(equals + 1), parsed)) {
            value = parsed;
            found = true;
        }
    }
    return found;
}

float Limit(float v)
{
    return std::clamp(v, 0.1f, 4.0f);
}

void Recompute()
{
    const float c = g_fConfigured;
    const int w = g_nRealWidth;
    const int h = g_nRealHeight;
    float f = 1.0f;
    if (c > 0.0f) {
        const float clamped = Limit(c);
        if (clamped == 1.0f)
            f = 1.0f;
        else if (w >= 1 && h >= 1) {
            const float cap = Limit(std::floor(std::min(float(w) / 1024.0f, float(h) / 768.0f) * 10.0f) / 10.0f);
            f = std::min(clamped, cap);
        } else
            f = clamped;
    }
    g_fEffective = f;
}

int Round(float v)
{
    return int(std::round(v));
}
} // namespace

bool CargarConfig(const char* path)
{
    std::string resolved = path ? path : "";
    if (resolved.empty()) {
        const char* env = std::getenv("VYR_GRAFICOS_INI");
        resolved = env && *env ? env : "graficos.ini";
    }
    float value = 0.0f;
    bool found = LeerArchivo(resolved, value);
    if (const char* env = std::getenv("VYR_UI_ESCALA")) {
        float fromEnv = 0.0f;
        if (ReadNumber(env, fromEnv)) {
            value = fromEnv;
            found = true;
        }
    }
    if (found) {
        if (value <= 0.0f)
            g_fConfigured = 1.0f;
        else
            g_fConfigured = Limit(value);
    }
    Recompute();
    return found;
}

void ConfigurarPantalla(int width, int height)
{
    g_nRealWidth = width;
    g_nRealHeight = height;
    Recompute();
}

float Escala()
{
    return g_fEffective;
}

void TamanoVirtual(int width, int height, int* virtualWidth, int* virtualHeight)
{
    const float f = g_fEffective > 0.0f ? g_fEffective : 1.0f;
    auto convert = [f](int d) { return d >= 1 ? int(std::ceil(float(d) / f)) : d; };
    if (virtualWidth)
        *virtualWidth = convert(width);
    if (virtualHeight)
        *virtualHeight = convert(height);
}

float Escalar(float v)
{
    return g_fEffective == 1.0f ? v : v * g_fEffective;
}

int EscalarPixel(int p)
{
    return g_fEffective == 1.0f ? p : Round(float(p) * g_fEffective);
}

int InversaPixel(int p)
{
    return g_fEffective == 1.0f ? p : Round(float(p) / g_fEffective);
}

} // namespace gui::escala_ui
