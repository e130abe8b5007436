// The pugixml document behind a DOM, shared by every object that points into
// it, and what a node handle points at. Included only by the layer's sources.
#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>

#include "shared/xml/VyrXmlFileBytes.h"
#include "shared/xml/VyrXmlFlatTable.h"

namespace vyrxml {

struct Contexto {
    FileBytes source; // the text a file load parsed in place; outlives the tree
    pugi::xml_document document;
    pugi::xml_node limbo; // where created nodes wait until appended
    bool indent = false;
    std::optional<FlatTable> flat; // the rows and cells of a table load that made no tree
};

struct Referencia {
    pugi::xml_node xmlNode;        // null for an attribute
    pugi::xml_attribute attribute; // null for a node
    pugi::xml_node parent;         // the element of an attribute
};

} // namespace vyrxml
