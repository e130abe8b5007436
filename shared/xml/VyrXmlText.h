// MSXML's idea of a node's text: descendants joined, whitespace-only text
// nodes invisible, trimmed without cutting into CDATA sections.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace vyrxml {

bool IsXmlSpace(char c);
bool IsWhitespaceText(pugi::xml_node xmlNode); // a PCDATA node that is empty or all whitespace
std::string Recortar(std::string_view texto);
std::string TextoDeclaracion(pugi::xml_node declaration);
std::string TextoRecortado(pugi::xml_node xmlNode);
// The text of whatever the reference points at (the rules of get_text).
struct Referencia;
std::string TextOf(const Referencia& ref);

} // namespace vyrxml
