// Writes trigger script text: objects opened by type name, properties, and
// closed in order, so a test states a tree in a few lines.
#pragma once

#include <string>

namespace vyr_trigger {

class CTSScriptWriter
{
public:
    // "Type Name {" (or "Type {" for an automatic name).
    CTSScriptWriter& Open(const std::string& type, const std::string& name = "");
    // "name = value;" with the value quoted (doubled quotes inside).
    CTSScriptWriter& Prop(const std::string& name, const std::string& value);
    CTSScriptWriter& Prop(const std::string& name, long long value) { return Prop(name, std::to_string(value)); }
    CTSScriptWriter& Close();
    // Raw text, for scripts that break the format on purpose.
    CTSScriptWriter& Raw(const std::string& text);

    const std::string& Text() const { return m_strText; }

private:
    void Indent();

    std::string m_strText;
    int m_nDepth = 0;
};

} // namespace vyr_trigger
