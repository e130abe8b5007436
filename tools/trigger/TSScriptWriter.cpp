/*
 * Appends script text to one string, with a depth counter that sets the indentation. Open raises
 * the depth and Close lowers it, so the caller has to pair them to get balanced braces.
 */
#include "tools/trigger/TSScriptWriter.h"

namespace vyr_trigger {

CTSScriptWriter& CTSScriptWriter::Open(const std::string& type, const std::string& name)
{
    Indent();
    m_strText += type;
    if (!name.empty())
        m_strText += " " + name;
    m_strText += "\n";
    Indent();
    m_strText += "{\n";
    ++m_nDepth;
    return *this;
}

CTSScriptWriter& CTSScriptWriter::Prop(const std::string& name, const std::string& value)
{
    Indent();
    // An empty quoted string would end the script where it stands.
    if (value.empty()) {
        m_strText += name + " = ;\n";
        return *this;
    }
    m_strText += name + " = \"";
    // The value a"b comes out as "a""b".
    for (char c : value)
        m_strText += c == '"' ? std::string("\"\"") : std::string(1, c);
    m_strText += "\";\n";
    return *this;
}

CTSScriptWriter& CTSScriptWriter::Close()
{
    // The depth stops at 0, because Indent would turn a negative one into a huge size; the brace
    // is still written.
    if (m_nDepth > 0)
        --m_nDepth;
    Indent();
    m_strText += "}\n";
    return *this;
}

CTSScriptWriter& CTSScriptWriter::Raw(const std::string& text)
{
    m_strText += text;
    return *this;
}

void CTSScriptWriter::Indent()
{
    m_strText.append(static_cast<size_t>(m_nDepth) * 4, ' ');
}

} // namespace vyr_trigger
