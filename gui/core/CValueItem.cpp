// Value syntax of the 2-D particle script: numbers, (a,b) pairs, (r,g,b,a) colours,
// names and (x,y,t) control points.
#include "gui/core/CValueItem.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/core/GuiUtility.h"

namespace gui {
namespace {
// A writable copy of at most limit characters, for the token walk.
std::vector<char> ParticleText(const std::string& text, int limit)
{
    const size_t n = std::min(text.size(), size_t(limit));
    std::vector<char> out(text.begin(), text.begin() + std::ptrdiff_t(n));
    out.push_back('\0');
    return out;
}

std::string ParticleToken(std::vector<char>& text, const char* delimiter)
{
    char token[256] = {};
    ExtractTokenByLastChar(text.data(), token, int(sizeof token), delimiter);
    return token;
}
} // namespace

int CValueItem::AddValue(const std::string& key, const std::string& value)
{
    auto [it, inserted] = m_Values.insert_or_assign(key, value);
    return inserted ? 1 : 0;
}

const std::string* CValueItem::Find(const std::string& key) const
{
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

int CValueItem::GetValue(const std::string& key, int& value) const
{
    const std::string* text = Find(key);
    if (!text)
        return 0;
    value = std::atoi(text->c_str());
    return 1;
}

int CValueItem::GetValue(const std::string& key, float& value) const
{
    const std::string* text = Find(key);
    if (!text)
        return 0;
    value = float(std::atof(text->c_str()));
    return 1;
}

int CValueItem::GetValue(const std::string& key, float& first, float& second) const
{
    const std::string* text = Find(key);
    if (!text)
        return 0;
    std::vector<char> walk = ParticleText(*text, kMaxPairText);
    ParticleToken(walk, "(");
    first = float(std::atof(ParticleToken(walk, ",").c_str()));
    second = float(std::atof(ParticleToken(walk, ")").c_str()));
    return 1;
}

int CValueItem::GetValue(const std::string& key, RwV2d& value) const
{
    return GetValue(key, value.x, value.y);
}

int CValueItem::GetValue(const std::string& key, unsigned char& value) const
{
    int n = 0;
    if (!GetValue(key, n))
        return 0;
    value = static_cast<unsigned char>(n & 0xFF);
    return 1;
}

int CValueItem::GetValue(const std::string& key, unsigned char& r, unsigned char& g, unsigned char& b,
                         unsigned char& a) const
{
    const std::string* text = Find(key);
    if (!text)
        return 0;
    std::vector<char> walk = ParticleText(*text, kMaxPairText);
    ParticleToken(walk, "(");
    r = static_cast<unsigned char>(std::atoi(ParticleToken(walk, ",").c_str()) & 0xFF);
    g = static_cast<unsigned char>(std::atoi(ParticleToken(walk, ",").c_str()) & 0xFF);
    b = static_cast<unsigned char>(std::atoi(ParticleToken(walk, ",").c_str()) & 0xFF);
    a = static_cast<unsigned char>(std::atoi(ParticleToken(walk, ")").c_str()) & 0xFF);
    return 1;
}

int CValueItem::GetValue(const std::string& key, char* buffer, int size) const
{
    const std::string* text = Find(key);
    if (!text || !buffer || int(text->size()) >= size)
        return 0;
    std::memcpy(buffer, text->data(), text->size());
    return 1;
}

int CValueItem::GetValue(const std::string& key, SCtrlPoint* points, int count) const
{
    const std::string* text = Find(key);
    if (!text || !points)
        return 0;
    std::vector<char> walk = ParticleText(*text, kMaxPointsText);
    for (int i = 0; i < count; ++i) {
        ParticleToken(walk, "(");
        points[i].x = float(std::atof(ParticleToken(walk, ",").c_str()));
        points[i].y = float(std::atof(ParticleToken(walk, ",").c_str()));
        points[i].t = float(std::atof(ParticleToken(walk, ")").c_str()));
    }
    return 1;
}
} // namespace gui
