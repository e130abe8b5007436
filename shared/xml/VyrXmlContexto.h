// The pugixml document behind a DOM, shared by every object that points into
// it, and what a node handle points at. Included only by the layer's sources.
#pragma once

#include <pugixml.hpp>

namespace vyrxml {

struct Contexto {
    pugi::xml_document documento;
    pugi::xml_node limbo; // where created nodes wait until appended
    bool sangria = false;
};

struct Referencia {
    pugi::xml_node nodo;          // null for an attribute
    pugi::xml_attribute atributo; // null for a node
    pugi::xml_node padre;         // the element of an attribute
};

} // namespace vyrxml
