// Fuzz target over the model, item and object scripts: the bytes as a
// character model script, an item script and an object script, each read
// into a property; the bone table never holds more than it has room for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzScratch.h"
#include "presentation/character/QelCharacterXMLScript.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/character/QelPLItemXMLScript.h"
#include "presentation/world/object/QelPLObjectProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const vyr_fuzz::Scratch& scratch = vyr_fuzz::Scratch::Get();
    const std::string path = scratch.Write("script.xml", data, size);
    CQelPLCharacterProperty character;
    if (CQelCharacterXMLScript().LoadCharacterScript(path.c_str(), &character) &&
        (character.m_TypeBoneData.nBoneCount < 0 || character.m_TypeBoneData.nBoneCount > kMaxBoneScale))
        std::abort();
    CQelPLItemProperty item;
    (void)CQelPLItemXMLScript().LoadItemScript(path.c_str(), &item);
    CQelPLObjectProperty object;
    (void)object.LoadScript(path.c_str());
    scratch.Clear();
    return 0;
}
