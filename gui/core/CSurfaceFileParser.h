// The parser of surface scripts (".srf"): one block per surface.
#pragma once

#include <list>
#include <string>

#include "gui/core/CGuiBlockGrammar.h"

namespace gui {
// Parses one surface script on construction into entries with a name, a type and options; the
// grammar base keeps the entries and this class overrides two of its hooks.
class CSurfaceFileParser;

struct CSurfaceFileParserComponentInfo {
    std::string strName;
    std::string strType;
    CComponentOptions options;
    // Raw pointers: destroying an entry does not delete its children.
    std::list<CSurfaceFileParserComponentInfo*> listChildren;
};

class CSurfaceFileParser : public CGuiBlockGrammar<CSurfaceFileParserComponentInfo>
{
public:
    using ComponentInfo = CSurfaceFileParserComponentInfo;

    explicit CSurfaceFileParser(const std::string& file);

protected:
    CSurfaceFileParser() = default;
    void* BlockType(const std::string& word, bool topLevel) override;
    const SGuiScriptMessages& Messages() const override;
};
} // namespace gui
