// Fuzz target over the animation-event attributes of a model script: any
// document's root element read as every event kind, the text fields always
// terminated within their arrays.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "presentation/core/QelPLXMLScriptHelper.h"
#include "presentation/core/QelTypeAnimData.h"

namespace {

// N is deduced from the array itself, so the search covers exactly the field and never runs into
// the next member when no terminator is found.
template <std::size_t N>
void RequireTerminated(const char (&text)[N])
{
    if (std::memchr(text, '\0', N) == nullptr)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string xml(reinterpret_cast<const char*>(data), size);
    CQelPLXMLScriptHelper helper;
    helper.Create();
    if (!helper.LoadXML(xml.c_str()))
        return 0;
    IXMLDOMNode* node = helper.SelectSingleNode("/*");
    if (node == nullptr)
        return 0;
    // The same node is read as each kind in turn, whichever attributes it carries, so the loaders
    // also meet missing and foreign ones.
    SEventAnimCinematic cue;
    SEventAlpha alpha;
    SEventExplosion blast;
    SEventSound sound;
    SEventVisualEffect effect;
    STypeAnimData anim;
    helper.LoadVUREvent(node, &cue);
    helper.LoadAlphaEvent(node, &alpha);
    helper.LoadExplosionEvent(node, &blast);
    helper.LoadSoundEvent(node, &sound);
    helper.LoadEffectEvent(node, &effect);
    helper.LoadAnimData(node, &anim);
    RequireTerminated(sound.chSoundName);
    RequireTerminated(sound.chSoundName2);
    RequireTerminated(sound.chSoundName3);
    RequireTerminated(sound.chSoundName4);
    RequireTerminated(effect.chEffectName);
    RequireTerminated(effect.chBoneName);
    // Strictly below the buffer size, because one place belongs to the terminator.
    if (anim.strAnimName.size() >= CQelPLXMLScriptHelper::kBufSize)
        std::abort();
    // The selected node is a reference held here, released only after the last loader has used it.
    node->Release();
    return 0;
}
