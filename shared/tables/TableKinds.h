// The table registry: every table id with its class name, the form the
// container loads it in and, where its class is part of the build, the
// factory. One row per id in TableKinds.cpp; the container, its messages
// and its tests iterate the rows.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "shared/tables/TableContainer.h"

struct STableKind {
    enum eFORM : unsigned char {
        FORM_ORDINARY,  // one file named by the file-name list
        FORM_PER_WORLD, // one file per world, named by the world table
        FORM_TEXT_ALL,  // the text tables' own container
    };

    CTableContainer::eTABLE eId;
    const char* pszClassName;
    eFORM eForm;
    // Makes the class's table and runs its own Create with the code page, telling whether it succeeded; null
    // while the class is not part of this build.
    std::unique_ptr<CTable> (*pfnCreate)(std::uint32_t dwCodePage, bool& bCreated);
};

// Every row, in id order.
std::span<const STableKind> TableKinds();
// The row of an id, or null for an id without a table.
const STableKind* FindTableKind(unsigned id);
