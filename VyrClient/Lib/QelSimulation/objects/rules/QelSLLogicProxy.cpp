// Rules that read the presentation proxies: costume hiding, the transform
// state, the uniform colour and the guild emblem.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxyTransform.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/character/QelPLPalette.h"

namespace {
constexpr std::uint8_t kLpDogiSlot = 12;
// Returned in place of a palette index when there is no item or no palette, so callers must not
// treat 255 as a colour.
constexpr unsigned char kLpNoColor = 255;

bool LpIsPlayerLike(const CQelSob* sob)
{
    // Checks for null first, which lets Logic_IsTransform use the actor right after this test.
    return sob && (sob->GetClassID() == 1 || sob->GetClassID() == 2);
}

// Finds the item through the player's proxy, using either the equip proxy of the UI character or
// that of the world character. Null at a step gives null.
CQelPLItem* LpDogiItem(CQelSobPlayer* player, bool fromUiCharacter, CQelSobCharEquipProxy** equipOut = nullptr)
{
    auto* proxy = player ? dynamic_cast<CQelSobCharProxy*>(player->GetSobProxy()) : nullptr;
    CQelSobCharEquipProxy* equip =
        !proxy ? nullptr : (fromUiCharacter ? proxy->GetUIEquipProxy() : proxy->GetEquipProxy());
    // Set even when no item is found, so Logic_SetDogiItemColor can still ask whether the
    // resources are loaded.
    if (equipOut)
        *equipOut = equip;
    SEquipItem* slot = equip ? equip->GetEquipItem(kLpDogiSlot) : nullptr;
    return slot ? slot->pPLItem : nullptr;
}
} // namespace

// Maps the item's slot type to a bit of the hide flags. Flags 0x21 have bits 0 and 5 set, so they
// hide slot types 3 and 1; types 8 and 100 share bit 7 and are hidden together.
bool Logic_IsHideCostumeItem(unsigned short hideFlags, CQelPLItem* item)
{
    if (!item)
        return false;
    int bit = -1;
    switch (item->GetSlotType()) {
    case 1: bit = 5; break;
    case 2: bit = 6; break;
    case 3: bit = 0; break;
    case 4: bit = 1; break;
    case 5: bit = 2; break;
    case 6: bit = 3; break;
    case 8:
    case 100: bit = 7; break;
    // Leaves before the shift, so the starting value of -1 never reaches it.
    default: return false;
    }
    return (hideFlags & (1u << bit)) != 0;
}

// A sob of another class, or one whose proxies are not there, counts as not transformed.
int Logic_IsTransform(CQelSobActor* actor)
{
    if (!LpIsPlayerLike(actor) || !actor->GetSobProxy())
        return 0;
    CQelSobCharDecorationProxy* decoration = actor->GetSobProxy()->GetDecorationProxy();
    CQelSobCharProxyTransform* transform = decoration ? decoration->GetTransformProxy() : nullptr;
    return transform ? transform->IsTransform() : 0;
}

unsigned char Logic_GetDogiItemColor(CQelSobPlayer* player, bool fromUiCharacter)
{
    CQelPLItem* item = LpDogiItem(player, fromUiCharacter);
    CQelPLPalette* palette = CQelPLPalette::GetInstance();
    if (!item || !palette)
        return kLpNoColor;
    const RwRGBA colour = item->GetDogiEditedColor();
    // Packs red into the lowest byte and leaves alpha out: red 0x10, green 0x20 and blue 0x30
    // become 0x302010. Logic_SetDogiItemColor unpacks in the same order, so the two must change
    // together.
    const unsigned int value = colour.red | (colour.green << 8) | (colour.blue << 16);
    return palette->GetIndex(PALETTETYPE_DOGI, &value);
}

bool Logic_SetDogiItemColor(CQelSobPlayer* player, unsigned char index, bool fromUiCharacter, bool evenWhileLoading)
{
    CQelSobCharEquipProxy* equip = nullptr;
    CQelPLItem* item = LpDogiItem(player, fromUiCharacter, &equip);
    CQelPLPalette* palette = CQelPLPalette::GetInstance();
    // Refuses while the equipment is still loading, unless the caller insists. A false result can
    // therefore be temporary and worth trying again.
    if (equip && !evenWhileLoading && !equip->IsResourceLoaded())
        return false;
    if (!item || !palette)
        return false;
    const unsigned int value = palette->GetColor(PALETTETYPE_DOGI, index);
    // Takes the bytes apart from the lowest up, so 0x302010 gives red 0x10, green 0x20 and blue
    // 0x30. Alpha is always set to full.
    RwRGBA colour{static_cast<RwUInt8>(value & 0xFF), static_cast<RwUInt8>((value >> 8) & 0xFF),
                  static_cast<RwUInt8>((value >> 16) & 0xFF), 255};
    item->SetDogiEditedColor(colour);
    return true;
}

// Fills the caller's struct by assignment, and leaves it unchanged when the result is false.
bool Logic_GetEmblemFactor(sEmblemFactor* out, CQelSobActor* actor)
{
    if (!out || !actor || !actor->GetSobProxy())
        return false;
    CQelSobCharDecorationProxy* decoration = actor->GetSobProxy()->GetDecorationProxy();
    sEmblemFactor* factor = decoration ? decoration->GetEmblemFactor() : nullptr;
    if (!factor)
        return false;
    *out = *factor;
    return true;
}
