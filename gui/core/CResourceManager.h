// Keeps the loaded resource scripts as reference-counted pages and answers,
// for a page and a texture page name, the texture.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "gui/core/CHyperTextBuilder.h"

namespace gui {
class CResourceManager_Generic;
class CTextNode;
class CTexture;

class CResourceManager
{
public:
    CResourceManager();
    virtual ~CResourceManager();
    CResourceManager(const CResourceManager&) = delete;
    CResourceManager& operator=(const CResourceManager&) = delete;

    bool AddPage(const std::string& file);
    // Counts the page as AddPage does; a page not loaded before is parsed and its textures wait for
    // LoadPageTextures, which loads up to count of them and says how many still wait.
    bool AddPageLater(const std::string& file);
    size_t LoadPageTextures(const std::string& file, size_t count);
    void RemovePage(const std::string& file);
    CTexture* GetTextureHandle(const std::string& page, const std::string& name);
    CTexture* CreatureTexture(const std::string& file);
    static CTextNode* GetHyperText(const std::string& name);

    static CHyperTextBuilder m_HypertextBuilder;

    size_t GetPageCount() const;

private:
    std::shared_ptr<CResourceManager_Generic> m_pImpl;
};
} // namespace gui
