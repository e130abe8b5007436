// Fuzz target over the weather emitter reader: the bytes as a weather file's
// XML, every weather element read into one property, then each emitter read
// back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string xml(reinterpret_cast<const char*>(data), size);
    CQelXMLDoc doc;
    doc.Create();
    if (!doc.LoadXML(xml.c_str()))
        return 0;
    CQelPLWeatherProperty property;
    property.m_strSoundPath = "sound\\weather\\";
    VyrXmlForEachNode(doc.SelectNodeList("/weather_property/weather"), [&](IXMLDOMNode* node) {
        property.Load(&doc, node);
        return true;
    });
    for (const auto& [index, emitter] : property.GetEmitters())
        (void)property.FindEmitter(index)->vecCreateEffect.size();
    return 0;
}
