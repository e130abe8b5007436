// What the renderers, the surroundings, the objects and the weather read of
// the graphics options: the draw distances, the water specular and the weather
// detail. The option manager implements it; null while none stands.
#pragma once

class CQelOptionControl
{
public:
    static CQelOptionControl* GetInstance() { return m_pInstance; }

    virtual float GetObjectFar() const = 0;
    virtual float GetTerrainFar() const = 0;
    virtual int GetWaterSpecular() const = 0;
    virtual unsigned int GetWeatherLevel() const = 0;

protected:
    CQelOptionControl() { m_pInstance = this; }
    virtual ~CQelOptionControl()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    static inline CQelOptionControl* m_pInstance = nullptr;
};
