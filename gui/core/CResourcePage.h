// One loaded resource script: its texture pages and how many users it has.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "gui/core/CResourceFileParser.h"

namespace gui {
class CTexture;

class CResourcePage
{
public:
    explicit CResourcePage(const std::string& file);
    ~CResourcePage();
    CResourcePage(const CResourcePage&) = delete;
    CResourcePage& operator=(const CResourcePage&) = delete;

    CTexture* GetTextureHandle(const std::string& name) const;

    std::string m_strFile;
    std::unique_ptr<CResourceFileParser> m_pParser;
    std::map<std::string, CTexture*> m_stlTexture;
    int m_nRef = 1;
};
} // namespace gui
