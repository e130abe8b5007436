// CQelPLShoreLine: a strip of textured triangles along a coast in one sector,
// drawn while the player is within three sectors of it with the animated
// texture of the container it names.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/RwsEventHandler.h"
#include "engine/RwIm3D.h"
#include "presentation/core/QelPLEntity.h"

class CShoreLineContainer;

class CQelPLShoreLine : public CQelPLEntity, public RWS::CEventHandler
{
public:
    CQelPLShoreLine()
    {
        m_uiClassType = PLENTITY_SHORELINE;
        m_uiLayer = 11;
        m_uiFlags = 0x14;
    }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override { std::vector<RwIm3DVertex>().swap(m_vecVertex); }
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    void HandleEvents(RWS::CMsg&) override {}
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    // The shore line's part of a sector record: vertex count, container type, container name, vertices.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);
    // A strip without vertices draws nothing and is not written.
    int IsValidShoreline() const { return m_vecVertex.empty() ? 0 : 1; }
    const std::string& GetContainerName() const { return m_strContainer; }
    std::uint32_t GetContainerType() const { return m_uiContainerType; }
    const CShoreLineContainer* GetContainer() const { return m_pContainer; }
    const std::vector<RwIm3DVertex>& GetVertices() const { return m_vecVertex; }
    int IsInRange() const { return m_bInRange; }

private:
    void Draw();

    const CQelPLProperty* m_pProperty = nullptr;
    int m_bInRange = 1;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    std::uint32_t m_uiContainerType = static_cast<std::uint32_t>(-999);
    CShoreLineContainer* m_pContainer = nullptr;
    std::string m_strContainer;
    std::vector<RwIm3DVertex> m_vecVertex;
};
