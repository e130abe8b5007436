// The text layer's FreeType instance: the registered font faces, chosen by family
// name, weight and slant, and the fall-back families for missing characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;

namespace ftfont {
class Font;

class Library
{
public:
    struct FaceRef {
        std::string path;
        int64_t index = 0;
        std::vector<std::string> names;
        bool bold = false;
        bool italic = false;
        int32_t weight = 400;
    };

    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    std::vector<std::string> RegisterFontFile(const std::string& path);
    const FaceRef* FindFace(const std::string& name, bool bold, bool italic) const;

    FT_LibraryRec_* GetHandle() const { return m_Handle; }
    uint8_t GetHintingMode() const { return m_HintingMode; }
    int32_t GetItalicShear() const { return m_ItalicShear; }
    int32_t GetShearOrigin() const { return m_ShearOrigin; }

    void SetFallbackFamilies(std::vector<std::string> names) { m_Fallbacks = std::move(names); }
    const std::vector<std::string>& GetFallbackFamilies() const { return m_Fallbacks; }

    // Fonts register themselves while loaded so the library can close them first.
    void AddLiveFont(Font* font);
    void RemoveLiveFont(Font* font);

private:
    FT_LibraryRec_* m_Handle = nullptr;
    uint32_t m_InterpreterVersion = 35;
    uint8_t m_HintingMode = 1;
    int32_t m_ItalicShear = 0x5800;
    int32_t m_ShearOrigin = 0;
    std::vector<std::unique_ptr<FaceRef>> m_Faces;
    std::vector<std::string> m_Fallbacks;
    std::vector<Font*> m_LiveFonts;
};

std::string LowerAscii(std::string text);
} // namespace ftfont
