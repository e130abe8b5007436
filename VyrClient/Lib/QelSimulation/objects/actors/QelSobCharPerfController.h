// Limits how many other players are drawn when the frame rate falls: follows
// the frame rate with a target count and, every 0.3 s, shows the nearest
// players up to it and fades the rest out.
#pragma once
#include <map>

class CQelSob;
class CQelSobProxySystemEffect;

class CQelSobCharPerfController
{
public:
    static float s_fStandFrame;
    static float s_fRemainIntervalFrame;
    static float s_fIncRenderCharPerSec;
    static float s_fDecRenderCharPerSec;
    static float s_fMinRenderChar;

    CQelSobCharPerfController();
    ~CQelSobCharPerfController();
    CQelSobCharPerfController(const CQelSobCharPerfController&) = delete;
    CQelSobCharPerfController& operator=(const CQelSobCharPerfController&) = delete;

    void SobCreate(CQelSob* sob);
    void SobDelete(CQelSob* sob);
    void Update(float elapsed);
    void UpdateVisibility(float elapsed);

    float GetRenderCharCount() const { return m_fRenderChar; }
    int GetCharCount() const { return static_cast<int>(m_mapChar.size()); }
    bool IsFaded(CQelSob* sob) const;

private:
    struct SCharEntry {
        CQelSob* pSobObj;
        CQelSobProxySystemEffect* pFadeEffect; // the proxy's, null while shown
    };

    static void Show(SCharEntry& entry);
    static void FadeOut(SCharEntry& entry);

    std::map<CQelSob*, SCharEntry> m_mapChar;
    float m_fRenderChar;
    float m_fCountdown = 0.0f;
};
