/*
 * Sorts NPC positions into a row-major array of square cells so that a radius query tests only
 * those nearby. The constructor fixes bounds and cell counts, AddNPC makes a cell's list on first
 * use, and FindEntity reads them. m_vecCellList owns the lists; m_vecCell only points at them,
 * null where nothing was added. Delete sets both counts to zero, after which adds are refused and
 * queries come back empty.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSWorldMng.h"

#include <algorithm>
#include <cmath>

namespace vyrts_worldmng_detail {
int Cells(float from, float to)
{
    // The limit is applied as a float, before the cast, because a huge quotient would not fit an
    // int. The cast drops a partial cell: 1300 units give 2 cells, and the last 276 have none.
    return static_cast<int>(std::min((to - from) / CVyrTSWorldMng::CELL_SIZE, float(CVyrTSWorldMng::MAX_CELLS)));
}

// The cell of a coordinate, clamped into the grid for a query's bounds.
int Clamped(float value, float min, int count)
{
    const float cell = std::trunc((value - min) / CVyrTSWorldMng::CELL_SIZE);
    // The negated test also catches NaN, which must not reach the cast to int.
    if (!(cell >= 0.0f))
        return 0;
    return cell >= float(count) ? count - 1 : static_cast<int>(cell);
}
} // namespace vyrts_worldmng_detail

using namespace vyrts_worldmng_detail;

// Members are initialised in the order the class declares them: bounds, then counts, then the cell
// array sized from both. Reordering the declarations would read values not yet set.
CVyrTSWorldMng::CVyrTSWorldMng(float x0, float z0, float x1, float z1)
    : m_fMinX(std::min(x0, x1)), m_fMaxX(std::max(x0, x1)), m_fMinZ(std::min(z0, z1)), m_fMaxZ(std::max(z0, z1)),
      m_nColumns(Cells(m_fMinX, m_fMaxX)), m_nRows(Cells(m_fMinZ, m_fMaxZ)),
      m_vecCell(static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nRows), nullptr)
{}

bool CVyrTSWorldMng::AddNPC(float x, float z, std::uint32_t tblidx)
{
    const float column = std::trunc((x - m_fMinX) / CELL_SIZE);
    const float row = std::trunc((z - m_fMinZ) / CELL_SIZE);
    // Written so that a NaN position is outside too.
    if (!(column >= 0.0f && column < float(m_nColumns) && row >= 0.0f && row < float(m_nRows)))
        return false;
    // The reference lets the new list's address land in the array itself. With 4 columns, column 2
    // of row 1 is index 6.
    CELL*& cell = m_vecCell[static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(m_nColumns)];
    if (!cell) {
        m_vecCellList.push_back(std::make_unique<CELL>());
        cell = m_vecCellList.back().get();
    }
    // A growing list can move its entities, so add the NPCs before running queries whose pointers
    // are kept.
    cell->push_back(sTSEntity{0, x, z, tblidx});
    return true;
}

void CVyrTSWorldMng::FindEntity(float x, float z, float r, std::vector<const sTSEntity*>& out) const
{
    out.clear();
    // Without cells Clamped could still return index 0, which the empty array does not have.
    if (m_nColumns <= 0 || m_nRows <= 0)
        return;
    const int firstColumn = Clamped(x - r, m_fMinX, m_nColumns);
    const int lastColumn = Clamped(x + r, m_fMinX, m_nColumns);
    const int firstRow = Clamped(z - r, m_fMinZ, m_nRows);
    const int lastRow = Clamped(z + r, m_fMinZ, m_nRows);
    const float r2 = r * r;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const CELL* cell =
                m_vecCell[static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(m_nColumns)];
            if (!cell)
                continue;
            for (const sTSEntity& entity : *cell) {
                const float dx = entity.fX - x;
                const float dz = entity.fZ - z;
                // Squares are compared, which spares a root. An entity 3 and 4 units off lies at
                // 25, so r = 5 leaves it out.
                if (dx * dx + dz * dz < r2)
                    out.push_back(&entity);
            }
        }
    }
}

void CVyrTSWorldMng::Delete()
{
    m_vecCell.clear();
    m_vecCellList.clear();
    m_nColumns = 0;
    m_nRows = 0;
}
