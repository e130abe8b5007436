// CQelPLUVAnim: the UV animation of one placed object's model. The time is
// the application clock's, so every object showing an animation shows it in
// the same phase.
#pragma once

struct RpClump;
struct RtDict;
struct RwSList;

class CQelPLUVAnim
{
public:
    CQelPLUVAnim() = default;
    CQelPLUVAnim(const CQelPLUVAnim&) = delete;
    CQelPLUVAnim& operator=(const CQelPLUVAnim&) = delete;
    virtual ~CQelPLUVAnim();

    // Loads the dictionary and makes it current for the model loaded next; 0 when it cannot be loaded.
    int Create(const char* pFileName);
    // Collects the clump's UV-animated materials; returns 1.
    int SetClump(RpClump* pClump);
    void Update(float fElapsed);

    RtDict* m_pUVAnimDict = nullptr;
    RwSList* m_pAnimatedMaterials = nullptr;
    float m_fAnimSpeed = 1.0f;

private:
    void Release();
};
