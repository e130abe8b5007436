// CQelPLShoreLine: a shore line. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "presentation/core/QelPLEntity.h"

// One vertex of the shore line strip as the record holds it.
struct sQEL_SHORELINE_VERTEX {
    RwV3d vPos{0.0f, 0.0f, 0.0f};
    RwV3d vNormal{0.0f, 0.0f, 0.0f};
    std::uint32_t uiColor = 0;
    float fU = 0.0f;
    float fV = 0.0f;
};

class CQelPLShoreLine : public CQelPLEntity
{
public:
    CQelPLShoreLine()
    {
        m_uiClassType = PLENTITY_SHORELINE;
        m_uiLayer = 11;
        m_uiFlags = 0x0;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        (void)pParam;
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    // The shore line's part of a sector record: vertex count, a value, container name, vertices.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);
    // A strip without vertices draws nothing and is not written.
    int IsValidShoreline() const { return m_vecVertex.empty() ? 0 : 1; }
    const std::string& GetContainerName() const { return m_strContainer; }
    const std::vector<sQEL_SHORELINE_VERTEX>& GetVertices() const { return m_vecVertex; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    std::uint32_t m_uiValue = 0;
    std::string m_strContainer;
    std::vector<sQEL_SHORELINE_VERTEX> m_vecVertex;
};
