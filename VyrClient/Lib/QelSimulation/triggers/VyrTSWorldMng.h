// One world's grid of trigger entities (the NPCs that start triggers): cells
// of 512 units over the world's field, each a list in insertion order, so a
// query near a point visits only the cells its square touches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct sTSEntity {
    std::uint32_t eType = 0; // 0 NPC, the one kind added
    float fX = 0.0f;
    float fZ = 0.0f;
    std::uint32_t tblidx = 0xFFFFFFFF;
};

class CVyrTSWorldMng
{
public:
    static constexpr float CELL_SIZE = 512.0f;
    // Departure [trigger-grid-bounded]: the grid's side in cells at the most, whatever the table
    // says; a vast field would ask for a cell array beyond the memory there is.
    static constexpr int MAX_CELLS = 512;

    // A grid over the two corners (in either order); no cells along an axis
    // narrower than one cell.
    CVyrTSWorldMng(float x0, float z0, float x1, float z1);

    // False for a position outside the grid's whole cells.
    bool AddNPC(float x, float z, std::uint32_t tblidx);
    bool IsEmptyEntity() const { return m_vecCellList.empty(); }
    // The entities strictly within r of the point: row by row, then by
    // column, then in insertion order. The pointers live as long as the grid.
    void FindEntity(float x, float z, float r, std::vector<const sTSEntity*>& out) const;
    void Delete();

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }

private:
    using CELL = std::vector<sTSEntity>;

    float m_fMinX = 0.0f;
    float m_fMaxX = 0.0f;
    float m_fMinZ = 0.0f;
    float m_fMaxZ = 0.0f;
    int m_nColumns = 0;
    int m_nRows = 0;
    std::vector<std::unique_ptr<CELL>> m_vecCellList;
    std::vector<CELL*> m_vecCell;
};
