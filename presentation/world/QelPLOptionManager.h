// The graphics options the option dialogs and the option storage set and
// the renderers read: draw distances, terrain shadows, water specular,
// weather detail and texture quality.
#pragma once

#include "presentation/world/QelOptionControl.h"

// Declares the one holder of the graphics options, made and deleted through its static calls.
// Constructing it also registers it with the base class, through which renderers read the options
// without knowing this type.
struct RwCamera;

class CQelPLOptionManager : public CQelOptionControl
{
public:
    static void CreateInstance();
    static void DestroyInstance();

    int Update(const RwCamera* pCamera, float fElapsed);
    // Stored as given; the terrain distance limits it only when GetObjectFar is called.
    void SetObjectFar(float fFar) { m_fObjectFar = fFar; }
    float GetObjectFar() const override;
    void SetTerrainFar(float fFar);
    float GetTerrainFar() const override { return m_fTerrainFar; }
    void SetTerrainShadow(int bEnable);
    int GetTerrainShadow() const;
    void SetWaterSpecular(int bEnable) { m_bWaterSpecular = bEnable; }
    int GetWaterSpecular() const override { return m_bWaterSpecular; }
    void SetWeatherLevel(unsigned int uiLevel);
    unsigned int GetWeatherLevel() const override { return m_uiWeatherLevel; }

    // Static because the value is not kept in the instance, so it works before CreateInstance.
    static void SetTextureQuality(unsigned int uiQuality);
    static unsigned int GetTextureQuality();
    static void SetTextureQualityMin(unsigned int uiQuality);
    static unsigned int GetTextureQualityMin() { return s_uiTextureQualityMin; }

    ~CQelPLOptionManager() override = default;

    static CQelPLOptionManager* g_pOptionManager;
    static unsigned int s_uiTextureQualityMin;

private:
    // Private, so that CreateInstance stays the way to make one and the base class pointer is not
    // taken over by a second.
    CQelPLOptionManager() = default;

    float m_fObjectFar = 512.0f;
    float m_fTerrainFar = 512.0f;
    int m_bWaterSpecular = 1;
    unsigned int m_uiWeatherLevel = 0;
};
