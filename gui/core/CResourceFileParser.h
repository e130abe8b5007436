// The parser of resource scripts (".rsr"): one block per texture page.
#pragma once

#include "gui/core/CSurfaceFileParser.h"

namespace gui {
class CResourceFileParser : public CSurfaceFileParser
{
public:
    explicit CResourceFileParser(const std::string& file);

protected:
    const SGuiScriptMessages& Messages() const override;
};
} // namespace gui
