// CQelPLXMLScriptHelper: the reader and writer of the animation-event
// attributes that the character, item and placed-object model scripts share.
// The scripts walk their documents and pick the function by the event id.
#pragma once

#include "shared/xml/QelXMLDoc.h"

struct RwV3d;
struct SEventAnimCinematic;
struct SEventAlpha;
struct SEventExplosion;
struct SEventSound;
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
    int SaveAnimData(IXMLDOMElement* pElem, const STypeAnimData* pData);
    int LoadAnimData(IXMLDOMNode* pNode, STypeAnimData* pData);

    // Integers as "%d", reals as "%.2f", vectors as "%.2f;%.2f;%.2f", texts as they are.
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, int iValue);
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, float fValue);
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, const RwV3d& vValue);
    void SaveAttribute(IXMLDOMElement* pElem, const wchar_t* pName, const char* pValue);

private:
    // The attribute's text into szBuf; false when it is missing or longer than 127 characters.
    bool ReadAttribute(IXMLDOMNode* pNode, const char* pName);
};
