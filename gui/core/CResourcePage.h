// One loaded resource script: its texture pages and how many users it has.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/core/CResourceFileParser.h"

namespace gui {
class CTexture;

class CResourcePage
{
public:
    // Without loadTextures the page is parsed and its textures wait for LoadTextures, so a large page can be
    // read a few textures a frame.
    explicit CResourcePage(const std::string& file, bool loadTextures = true);
    ~CResourcePage();
    CResourcePage(const CResourcePage&) = delete;
    CResourcePage& operator=(const CResourcePage&) = delete;

    CTexture* GetTextureHandle(const std::string& name) const;
    // Loads up to count of the textures still waiting, in the script's order; returns how many still wait.
    size_t LoadTextures(size_t count);

    std::string m_strFile;
    std::unique_ptr<CResourceFileParser> m_pParser;
    std::map<std::string, CTexture*> m_stlTexture;
    // Resource names and files not loaded yet, and the first of them still waiting.
    std::vector<std::pair<std::string, std::string>> m_stlWaiting;
    size_t m_uNextWaiting = 0;
    int m_nRef = 1;
};
} // namespace gui
