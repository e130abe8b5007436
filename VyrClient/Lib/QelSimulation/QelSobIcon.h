// The icon of a simulation object (its cooling and state). What the layer
// has of it so far: the cooling update factor shared by every icon.
#pragma once

class CQelSobIcon
{
public:
    virtual ~CQelSobIcon() = default;
    virtual bool IsUsePossible() { return false; }
    static void SetCoolingUpdateFactor(float factor) { m_fCoolingUpdateFactor = factor; }
    static float GetCoolingUpdateFactor() { return m_fCoolingUpdateFactor; }

private:
    static inline float m_fCoolingUpdateFactor = 1.0f;
};
