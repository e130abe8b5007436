// Writes ".\script\UIConfig.xml": elements by their slash paths below the root
// "CONFIG", with attributes or a text, in the order they are first named.
#pragma once
#include <string>

namespace pugi {
class xml_document;
}

namespace vyr_dialogs_tools {

class UIConfigWriter
{
public:
    UIConfigWriter();
    ~UIConfigWriter();
    UIConfigWriter(const UIConfigWriter&) = delete;
    UIConfigWriter& operator=(const UIConfigWriter&) = delete;

    // path such as "NOTIFY/ACTION"; a new element each time when repeat is set.
    UIConfigWriter& Attribute(const std::string& path, const std::string& name, const std::string& value,
                              bool repeat = false);
    UIConfigWriter& Text(const std::string& path, const std::string& value);
    std::string Xml() const;
    bool Write(const std::string& file) const;

private:
    pugi::xml_document* m_pDoc;
};

} // namespace vyr_dialogs_tools
