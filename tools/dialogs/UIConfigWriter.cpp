// The UI configuration writer over pugixml.
#include "tools/dialogs/UIConfigWriter.h"

#include <vector>

#include <pugixml.hpp>

#include <filesystem>
#include <sstream>

namespace vyr_dialogs_tools {

namespace {

// Keeps an XML document in memory, grows it below a CONFIG root as paths are named, and gives it
// out as a string or a file. Attribute and Text both reach their element through Walk, which
// creates whatever part of the path does not exist yet, so the order of calls fixes the order of
// elements. Empty path parts are skipped, and an empty path means CONFIG itself.
pugi::xml_node Walk(pugi::xml_node root, const std::string& path, bool repeatLast)
{
    pugi::xml_node node = root;
    std::stringstream parts(path);
    std::string part;
    std::vector<std::string> names;
    while (std::getline(parts, part, '/'))
        if (!part.empty())
            names.push_back(part);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last element of the name, so the attributes of a repeated one go to it.
        pugi::xml_node child;
        for (pugi::xml_node c = node.child(names[i].c_str()); c; c = c.next_sibling(names[i].c_str()))
            child = c;
        // Only the last element is repeated; its parents are reused. Naming "NOTIFY/ACTION" twice
        // with repeat gives one NOTIFY with two ACTIONs, and a later call without repeat goes to
        // the second.
        if (!child || (repeatLast && i + 1 == names.size()))
            child = node.append_child(names[i].c_str());
        node = child;
    }
    return node;
}

} // namespace

UIConfigWriter::UIConfigWriter() : m_pDoc(new pugi::xml_document())
{
    auto decl = m_pDoc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    m_pDoc->append_child("CONFIG");
}

// Sole owner of the document, which is why copying is deleted. The header only forward-declares
// xml_document, so the delete has to stand here, where the type is complete.
UIConfigWriter::~UIConfigWriter()
{
    delete m_pDoc;
}

UIConfigWriter& UIConfigWriter::Attribute(const std::string& path, const std::string& name, const std::string& value,
                                          bool repeat)
{
    pugi::xml_node node = Walk(m_pDoc->child("CONFIG"), path, repeat);
    pugi::xml_attribute a = node.attribute(name.c_str());
    // Setting a name again on the same element replaces its value.
    if (!a)
        a = node.append_attribute(name.c_str());
    a.set_value(value.c_str());
    return *this;
}

UIConfigWriter& UIConfigWriter::Text(const std::string& path, const std::string& value)
{
    Walk(m_pDoc->child("CONFIG"), path, false).text().set(value.c_str());
    return *this;
}

std::string UIConfigWriter::Xml() const
{
    std::ostringstream out;
    m_pDoc->save(out, "  ");
    return out.str();
}

bool UIConfigWriter::Write(const std::string& file) const
{
    const std::filesystem::path p(file);
    // A bare file name has no folder to make. Failing to make one throws, while a failed save
    // returns false.
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path());
    return m_pDoc->save_file(file.c_str(), "  ");
}

} // namespace vyr_dialogs_tools
