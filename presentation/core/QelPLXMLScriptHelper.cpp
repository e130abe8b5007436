// CQelPLXMLScriptHelper: numbers are read as C's atoi and atof read them,
// so a malformed value gives its leading numeric part, or 0.
#include "presentation/core/QelPLXMLScriptHelper.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelTypeAnimData.h"

// Converts animation-event records to XML attributes and back, one Save and Load pair for most
// record kinds. Saving formats numbers into the wide buffer and sets the attribute at once;
// loading mostly fetches an attribute into the narrow buffer and parses it before the next fetch
// overwrites it. Both buffers are static and so shared by all instances. Most loaders leave a
// field alone when its attribute is missing, so the caller's defaults survive, but LoadVUREvent
// and part of LoadEffectEvent reset it. The static functions at the end read from any document and
// return optional texts.
wchar_t CQelPLXMLScriptHelper::wBuf[CQelPLXMLScriptHelper::kBufSize];
char CQelPLXMLScriptHelper::szBuf[CQelPLXMLScriptHelper::kBufSize];

namespace {

// Copies at most N - 1 bytes of the text, always terminated.
template <std::size_t N>
void CopyText(char (&dst)[N], const char* src)
{
    // One byte is kept back for the terminator: a 40-character name going into a 32-byte field
    // keeps its first 31 characters.
    const std::size_t length = strnlen(src, N - 1);
    std::memcpy(dst, src, length);
    // Zeroes the whole rest of the field, so no tail of a longer earlier name stays behind the new
    // one.
    std::memset(dst + length, 0, N - length);
}

float ReadReal(const char* pText)
{
    // atof takes its decimal point from the C locale, as the swprintf calls below do, so a text
    // reads back properly only under a locale with the same decimal point.
    return static_cast<float>(std::atof(pText));
}

} // namespace

CQelPLXMLScriptHelper::CQelPLXMLScriptHelper()
{
    // These are the static buffers, so constructing a second helper also wipes any text the first
    // one still has in them.
    std::memset(wBuf, 0, sizeof wBuf);
    std::memset(szBuf, 0, sizeof szBuf);
}

bool CQelPLXMLScriptHelper::ReadAttribute(IXMLDOMNode* pNode, const char* pName)
{
    // Callers must test the result before they use szBuf, which may otherwise still hold the
    // previous attribute's text.
    return GetTextWithAttributeName(pNode, pName, szBuf, kBufSize);
}

void CQelPLXMLScriptHelper::SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, int iValue)
{
    // The limit of swprintf counts wide characters, not bytes, so kBufSize is right here and
    // sizeof wBuf would be too large.
    std::swprintf(wBuf, kBufSize, L"%d", iValue);
    pElem->setAttribute(pName, wBuf);
}

void CQelPLXMLScriptHelper::SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, float fValue)
{
    // Two decimals are all that survives a save and load: 0.004 is written as "0.00". The cast
    // only spells out the promotion that a variadic call makes anyway.
    std::swprintf(wBuf, kBufSize, L"%.2f", static_cast<double>(fValue));
    pElem->setAttribute(pName, wBuf);
}

void CQelPLXMLScriptHelper::SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, const RwV3d& vValue)
{
    // The vector (1, 2.5, -3) becomes "1.00;2.50;-3.00", one attribute with semicolons between the
    // parts.
    std::swprintf(wBuf, kBufSize, L"%.2f;%.2f;%.2f", static_cast<double>(vValue.x), static_cast<double>(vValue.y),
                  static_cast<double>(vValue.z));
    pElem->setAttribute(pName, wBuf);
}

void CQelPLXMLScriptHelper::SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, const char* pValue)
{
    // A null text is written as an empty attribute instead of being left out.
    pElem->setAttribute(pName, pValue != nullptr ? pValue : "");
}

int CQelPLXMLScriptHelper::SaveVUREvent(IXMLDOMElement* pElem, const SEventAnimCinematic* pEvent)
{
    if (pElem == nullptr || pEvent == nullptr)
        return 0;
    SaveAttribute(pElem, L"TYPE", pEvent->eAnimCinematicType);
    return 1;
}

int CQelPLXMLScriptHelper::LoadVUREvent(IXMLDOMNode* pNode, SEventAnimCinematic* pEvent)
{
    if (pNode == nullptr || pEvent == nullptr)
        return 0;
    // The result of the read below is not tested, so the buffer is emptied first: a missing TYPE
    // then parses as 0 instead of as the text of an earlier attribute. Unlike in the other event
    // loaders, the record's old type is not kept.
    std::memset(szBuf, 0, sizeof szBuf);
    ReadAttribute(pNode, "TYPE");
    pEvent->eAnimCinematicType = std::atoi(szBuf);
    return 1;
}

int CQelPLXMLScriptHelper::SaveAlphaEvent(IXMLDOMElement* pElem, const SEventAlpha* pEvent)
{
    if (pElem == nullptr || pEvent == nullptr)
        return 0;
    SaveAttribute(pElem, L"START_ALPHA", pEvent->nStartAlpha);
    SaveAttribute(pElem, L"DEST_ALPHA", pEvent->nDestAlpha);
    SaveAttribute(pElem, L"LIFE_TIME", pEvent->fLifeTime);
    SaveAttribute(pElem, L"FADE_TIME", pEvent->fFadeTime);
    SaveAttribute(pElem, L"TYPE", pEvent->eAlphaEventType);
    // The bits go out as a signed decimal and the loader casts them back: with only the top bit
    // set, "-2147483648" is written and the same bits return.
    SaveAttribute(pElem, L"ATOMIC", static_cast<int>(pEvent->bfAtomicList));
    return 1;
}

// A missing attribute keeps the record's value rather than the text another attribute left behind.
int CQelPLXMLScriptHelper::LoadAlphaEvent(IXMLDOMNode* pNode, SEventAlpha* pEvent)
{
    if (pNode == nullptr || pEvent == nullptr)
        return 0;
    if (ReadAttribute(pNode, "START_ALPHA"))
        pEvent->nStartAlpha = std::atoi(szBuf);
    if (ReadAttribute(pNode, "DEST_ALPHA"))
        pEvent->nDestAlpha = std::atoi(szBuf);
    if (ReadAttribute(pNode, "LIFE_TIME"))
        pEvent->fLifeTime = ReadReal(szBuf);
    if (ReadAttribute(pNode, "FADE_TIME"))
        pEvent->fFadeTime = ReadReal(szBuf);
    if (ReadAttribute(pNode, "TYPE"))
        pEvent->eAlphaEventType = std::atoi(szBuf);
    if (ReadAttribute(pNode, "ATOMIC"))
        pEvent->bfAtomicList = static_cast<unsigned int>(std::atoi(szBuf));
    return 1;
}

int CQelPLXMLScriptHelper::SaveExplosionEvent(IXMLDOMElement* pElem, const SEventExplosion* pEvent)
{
    if (pElem == nullptr || pEvent == nullptr)
        return 0;
    SaveAttribute(pElem, L"TYPE", pEvent->eType);
    return 1;
}

int CQelPLXMLScriptHelper::LoadExplosionEvent(IXMLDOMNode* pNode, SEventExplosion* pEvent)
{
    if (pNode == nullptr || pEvent == nullptr)
        return 0;
    // Without the attribute the record keeps its type, so the caller should have set a default.
    if (ReadAttribute(pNode, "TYPE"))
        pEvent->eType = std::atoi(szBuf);
    return 1;
}

int CQelPLXMLScriptHelper::SaveSoundEvent(IXMLDOMElement* pElem, const SEventSound* pEvent)
{
    if (pElem == nullptr || pEvent == nullptr)
        return 0;
    SaveAttribute(pElem, L"SOUNDFILE", pEvent->chSoundName);
    SaveAttribute(pElem, L"SOUNDFILE2", pEvent->chSoundName2);
    SaveAttribute(pElem, L"SOUNDFILE3", pEvent->chSoundName3);
    SaveAttribute(pElem, L"SOUNDFILE4", pEvent->chSoundName4);
    SaveAttribute(pElem, L"TYPE", pEvent->eSoundType);
    SaveAttribute(pElem, L"LOOP", pEvent->bLoop);
    SaveAttribute(pElem, L"VOL", pEvent->fSoundVolume);
    SaveAttribute(pElem, L"DIST", pEvent->fSoundDist);
    SaveAttribute(pElem, L"DECAY", pEvent->fSoundDecayDist);
    // PITCH holds the lower bound of the pitch range, while the upper one has a name of its own.
    // The loader pairs them the same way.
    SaveAttribute(pElem, L"PITCH", pEvent->fSoundPitchMin);
    SaveAttribute(pElem, L"PITCH_MAX", pEvent->fSoundPitchMax);
    return 1;
}

int CQelPLXMLScriptHelper::LoadSoundEvent(IXMLDOMNode* pNode, SEventSound* pEvent)
{
    if (pNode == nullptr || pEvent == nullptr)
        return 0;
    // A name can be cut twice over: a text beyond szBuf counts as missing and keeps the old name,
    // while one that fits szBuf but not the field is shortened.
    if (ReadAttribute(pNode, "SOUNDFILE"))
        CopyText(pEvent->chSoundName, szBuf);
    if (ReadAttribute(pNode, "SOUNDFILE2"))
        CopyText(pEvent->chSoundName2, szBuf);
    if (ReadAttribute(pNode, "SOUNDFILE3"))
        CopyText(pEvent->chSoundName3, szBuf);
    if (ReadAttribute(pNode, "SOUNDFILE4"))
        CopyText(pEvent->chSoundName4, szBuf);
    if (ReadAttribute(pNode, "TYPE"))
        pEvent->eSoundType = std::atoi(szBuf);
    if (ReadAttribute(pNode, "LOOP"))
        pEvent->bLoop = std::atoi(szBuf);
    // Pairs an attribute name with a reference to its field, so the loop below writes straight
    // into the event record.
    struct Positive {
        const char* pName;
        float& fField;
    };
    // These five values are taken only when above zero. "0", "-1" and a text without a leading
    // number all leave the field as it was, so a volume saved as "0.00" does not replace a default
    // of 1. The attribute has to be read first in the condition, because ReadReal parses what that
    // call put into szBuf.
    for (const Positive& p : {Positive{"VOL", pEvent->fSoundVolume}, Positive{"DIST", pEvent->fSoundDist},
                              Positive{"DECAY", pEvent->fSoundDecayDist}, Positive{"PITCH", pEvent->fSoundPitchMin},
                              Positive{"PITCH_MAX", pEvent->fSoundPitchMax}})
        if (ReadAttribute(pNode, p.pName) && ReadReal(szBuf) > 0.0f)
            p.fField = ReadReal(szBuf);
    return 1;
}

int CQelPLXMLScriptHelper::SaveEffectEvent(IXMLDOMElement* pElem, const SEventVisualEffect* pEvent)
{
    if (pElem == nullptr || pEvent == nullptr)
        return 0;
    SaveAttribute(pElem, L"NAME", pEvent->chEffectName);
    SaveAttribute(pElem, L"BONE_TYPE", pEvent->eBoneType);
    SaveAttribute(pElem, L"BONE", pEvent->chBoneName);
    // LoadEffectEvent reads this text back through a 32-byte buffer, so the three numbers and two
    // semicolons must stay within 31 characters.
    SaveAttribute(pElem, L"POS", pEvent->vOffSetPos);
    SaveAttribute(pElem, L"ATTACH", pEvent->bAttach);
    SaveAttribute(pElem, L"ATTACH_BONE", pEvent->bAttachBone);
    SaveAttribute(pElem, L"APPLY_SCALE", pEvent->bApplyScale);
    SaveAttribute(pElem, L"PROJECTILE", pEvent->bProjectileType);
    return 1;
}

int CQelPLXMLScriptHelper::LoadEffectEvent(IXMLDOMNode* pNode, SEventVisualEffect* pEvent)
{
    if (pNode == nullptr || pEvent == nullptr)
        return 0;
    // The zeroed local buffers decide what a missing attribute means here: names become empty and
    // numbers 0, whatever the record held before. The sizes also limit the texts, to 31 characters
    // for names and position and 7 for the flags.
    char name[32] = {}, boneType[32] = {}, bone[32] = {}, pos[32] = {};
    char attachBone[8] = {}, projectile[8] = {};
    GetTextWithAttributeName(pNode, "NAME", name, sizeof name);
    GetTextWithAttributeName(pNode, "BONE_TYPE", boneType, sizeof boneType);
    GetTextWithAttributeName(pNode, "BONE", bone, sizeof bone);
    GetTextWithAttributeName(pNode, "POS", pos, sizeof pos);
    GetTextWithAttributeName(pNode, "ATTACH_BONE", attachBone, sizeof attachBone);
    GetTextWithAttributeName(pNode, "PROJECTILE", projectile, sizeof projectile);
    CopyText(pEvent->chEffectName, name);
    pEvent->eBoneType = std::atoi(boneType);
    CopyText(pEvent->chBoneName, bone);
    pEvent->vOffSetPos = Helper_String2V3D(pos);
    pEvent->bAttachBone = std::atoi(attachBone);
    pEvent->bProjectileType = std::atoi(projectile);

    // These two flags are the exception in this loader: they are stored only when present, so a
    // script without them keeps the record's values.
    char applyScale[8] = {}, attach[8] = {};
    if (GetTextWithAttributeName(pNode, "APPLY_SCALE", applyScale, sizeof applyScale))
        pEvent->bApplyScale = std::atoi(applyScale);
    if (GetTextWithAttributeName(pNode, "ATTACH", attach, sizeof attach))
        pEvent->bAttach = std::atoi(attach);
    return 1;
}

int CQelPLXMLScriptHelper::SaveAnimData(IXMLDOMElement* pElem, const STypeAnimData* pData)
{
    if (pElem == nullptr || pData == nullptr)
        return 0;
    // Written as a signed number and cast back on loading, so keys above 2147483647 appear
    // negative in the file but return unchanged.
    SaveAttribute(pElem, L"KEYID", static_cast<int>(pData->uiAnimKey));
    SaveAttribute(pElem, L"FILE", pData->strAnimName.c_str());
    SaveAttribute(pElem, L"PLAYTIME", pData->fPlayTime);
    SaveAttribute(pElem, L"FLAG", static_cast<int>(pData->flagAnim));
    return 1;
}

int CQelPLXMLScriptHelper::LoadAnimData(IXMLDOMNode* pNode, STypeAnimData* pData)
{
    if (pNode == nullptr || pData == nullptr)
        return 0;
    if (ReadAttribute(pNode, "KEYID"))
        pData->uiAnimKey = static_cast<unsigned int>(std::atoi(szBuf));
    // A file name of more than 127 characters counts as missing, and the record then keeps its old
    // name.
    if (ReadAttribute(pNode, "FILE"))
        pData->strAnimName = szBuf;
    if (ReadAttribute(pNode, "PLAYTIME"))
        pData->fPlayTime = ReadReal(szBuf);
    if (ReadAttribute(pNode, "FLAG"))
        pData->flagAnim = static_cast<unsigned int>(std::atoi(szBuf));
    return 1;
}

int CQelPLXMLScriptHelper::LoadTraceLook(IXMLDOMNode* pNode, SEventTrace* pEvent)
{
    if (pNode == nullptr || pEvent == nullptr)
        return 0;
    // A larger buffer of its own allows longer texts than szBuf and leaves the shared one
    // untouched. It starts uninitialised, so it may be parsed only after a successful read.
    char text[256];
    // Each call overwrites the same text, so every value below is converted or copied before the
    // next read.
    const auto read = [&](const char* pName) { return GetTextWithAttributeName(pNode, pName, text, sizeof text); };
    if (read("START_BONE"))
        CopyText(pEvent->strStartBoneName, text);
    if (read("END_BONE"))
        CopyText(pEvent->strEndBoneName, text);
    if (read("TEXTURE"))
        CopyText(pEvent->strTexture, text);
    if (read("START_OFFSET"))
        pEvent->v3dStartBoneOffset = Helper_String2V3D(text);
    if (read("END_OFFSET"))
        pEvent->v3dEndBoneOffset = Helper_String2V3D(text);
    if (read("EDGE_GAP"))
        pEvent->fEdgeGap = ReadReal(text);
    if (read("SPLINE_COUNT"))
        pEvent->nSplinePointCount = std::atoi(text);
    if (read("MAX_EDGE"))
        pEvent->nMaxEdgeCount = std::atoi(text);
    if (read("MAX_LENGTH"))
        pEvent->fMaxLength = ReadReal(text);
    if (read("SRC_BLEND"))
        pEvent->eSrcBlend = std::atoi(text);
    if (read("DEST_BLEND"))
        pEvent->eDestBlend = std::atoi(text);
    if (read("START_COLOR"))
        pEvent->colStartColor = Helper_String2RGBA(text);
    if (read("END_COLOR"))
        pEvent->colEndColor = Helper_String2RGBA(text);
    return 1;
}

std::optional<std::string> CQelPLXMLScriptHelper::Text(CQelXMLDoc& doc, const std::string& path, int limit)
{
    // The limit includes the terminator: 32 leaves room for 31 characters. It must not be
    // negative, as the cast would turn it into an enormous size.
    std::string buffer(static_cast<std::size_t>(limit), '\0');
    if (!doc.GetDataWithXPath(path.c_str(), buffer.data(), limit))
        return std::nullopt;
    // Cuts the zero padding off: "abc" read with a limit of 32 shrinks from size 32 to 3.
    // Otherwise size() and comparisons would count the padding, and so would CopyName.
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

std::optional<std::string> CQelPLXMLScriptHelper::Attribute(CQelXMLDoc& doc, IXMLDOMNode* node, const char* name,
                                                            int limit)
{
    std::string buffer(static_cast<std::size_t>(limit), '\0');
    if (!doc.GetTextWithAttributeName(node, name, buffer.data(), limit))
        return std::nullopt;
    // Trimmed as in Text, so that the length is that of the attribute and not of the buffer.
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

int CQelPLXMLScriptHelper::Int(const std::optional<std::string>& text)
{
    // "12abc" gives 12 and "abc" gives 0. Since an absent text gives 0 too, a caller that must
    // tell them apart has to test the optional itself.
    return text ? std::atoi(text->c_str()) : 0;
}

float CQelPLXMLScriptHelper::Real(const std::optional<std::string>& text)
{
    // "1.5x" gives 1.5; absent and non-numeric texts both give 0, as with Int.
    return text ? ReadReal(text->c_str()) : 0.0f;
}
