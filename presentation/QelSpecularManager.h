// CQelSpecularManager: the specular highlight of the outdoor world, driven
// each frame by the field manager.
#pragma once

#include "presentation/QelWorldSingleInstance.h"

class CQelSpecularManager : public CQelWorldSingleInstance<CQelSpecularManager>
{
public:
    int Create();
    void Update(float fElapsed);
    void Destroy();
    int IsCreated() const { return m_bCreated; }
    float GetTime() const { return m_fTime; }

private:
    int m_bCreated = 0;
    float m_fTime = 0.0f;
};
