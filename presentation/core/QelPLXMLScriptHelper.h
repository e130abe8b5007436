// CQelPLXMLScriptHelper: the reader and writer of the animation-event
// attributes that the character, item and placed-object model scripts share.
// The scripts walk their documents and pick the function by the event id.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "shared/xml/QelXMLDoc.h"

struct RwV3d;
struct SEventAnimCinematic;
struct SEventAlpha;
struct SEventExplosion;
struct SEventSound;
struct SEventTrace;
struct SEventVisualEffect;
struct STypeAnimData;

// Every function returns 0 for a null element, node or record and 1 otherwise; a missing attribute is no failure.
// The shared buffers make it usable by one thread at a time.
class CQelPLXMLScriptHelper : public CQelXMLDoc
{
public:
    static constexpr int kBufSize = 128;
    static wchar_t wBuf[kBufSize];
    static char szBuf[kBufSize];

    CQelPLXMLScriptHelper();
    ~CQelPLXMLScriptHelper() override = default;

    int SaveVUREvent(IXMLDOMElement* pElem, const SEventAnimCinematic* pEvent);
    int LoadVUREvent(IXMLDOMNode* pNode, SEventAnimCinematic* pEvent);
    int SaveAlphaEvent(IXMLDOMElement* pElem, const SEventAlpha* pEvent);
    int LoadAlphaEvent(IXMLDOMNode* pNode, SEventAlpha* pEvent);
    int SaveExplosionEvent(IXMLDOMElement* pElem, const SEventExplosion* pEvent);
    int LoadExplosionEvent(IXMLDOMNode* pNode, SEventExplosion* pEvent);
    int SaveSoundEvent(IXMLDOMElement* pElem, const SEventSound* pEvent);
    int LoadSoundEvent(IXMLDOMNode* pNode, SEventSound* pEvent);
    int SaveEffectEvent(IXMLDOMElement* pElem, const SEventVisualEffect* pEvent);
    int LoadEffectEvent(IXMLDOMNode* pNode, SEventVisualEffect* pEvent);
    // A weapon trail's look: bones, texture, offsets, edges, blends and
    // colours, each attribute (of up to 255 characters) only when present.
    int LoadTraceLook(IXMLDOMNode* pNode, SEventTrace* pEvent);
    int SaveAnimData(IXMLDOMElement* pElem, const STypeAnimData* pData);
    int LoadAnimData(IXMLDOMNode* pNode, STypeAnimData* pData);

    // Integers as "%d", reals as "%.2f", vectors as "%.2f;%.2f;%.2f", texts as they are.
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, int iValue);
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, float fValue);
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, const RwV3d& vValue);
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, const char* pValue);

    // The text of the single element at the path, or of the attribute, when
    // it fits limit - 1 characters; otherwise nothing, as if it were absent.
    static std::optional<std::string> Text(CQelXMLDoc& doc, const std::string& path, int limit);
    static std::optional<std::string> Attribute(CQelXMLDoc& doc, IXMLDOMNode* node, const char* name, int limit);
    // Leading decimal numbers; an absent text reads 0.
    static int Int(const std::optional<std::string>& text);
    static float Real(const std::optional<std::string>& text);
    // Into a fixed name field, keeping what fits with its NUL; absent gives an empty name.
    template <std::size_t N>
    static void CopyName(char (&field)[N], const std::optional<std::string>& text)
    {
        const std::size_t n = text ? std::min(text->size(), N - 1) : 0;
        if (n > 0)
            std::memcpy(field, text->data(), n);
        field[n] = '\0';
    }

private:
    // The attribute's text into szBuf; false when it is missing or longer than 127 characters.
    bool ReadAttribute(IXMLDOMNode* pNode, const char* pName);
};
