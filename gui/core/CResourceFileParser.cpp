// Resource scripts share the surface scripts' flat grammar and differ in messages.
#include "gui/core/CResourceFileParser.h"

namespace gui {
CResourceFileParser::CResourceFileParser(const std::string& file)
{
    Parse(file);
}

const SGuiScriptMessages& CResourceFileParser::Messages() const
{
    static const SGuiScriptMessages messages{
        "[%s] exist not file",
        "Error ==>  gui resource file\xBF\xA1 \xB5\xBF\xC0\xCF\xC7\xD1 \xC0\xCC\xB8\xA7 \xC1\xB8\xC0\xE7. [ %s ]",
        "Error ==>  ; missing [ resource name = %s , resource variable = %s ]",
        "Expected ';' following variable declaration",
    };
    return messages;
}
} // namespace gui
