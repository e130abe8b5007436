// Tables for tests: written by the project's table writer as the binary
// files the client reads, then loaded into a container as the client loads them.
#pragma once
#include "shared/rules/QelBitFlagManager.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace testtables {

// "<file>.rdf" with the rows given, in the layout of the schema named.
inline bool WriteTable(const char* schemaName, const std::string& file, const vyr_tables::TableData& rows)
{
    const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema(schemaName);
    return schema && vyr_tables::CTableWriter::WriteFile(file + ".rdf", vyr_tables::CTableWriter::ToRdf(*schema, rows));
}

// Loads the binary tables named, each from "<file>.rdf" in the folder.
inline bool LoadTables(CTableContainer& tables,
                       std::initializer_list<std::pair<CTableContainer::eTABLE, const char*>> files,
                       const std::string& folder = ".")
{
    CQelBitFlagManager selection;
    selection.Create(CTableContainer::TABLE_COUNT);
    CTableFileNameList names;
    names.Create();
    for (const auto& [table, file] : files) {
        selection.Set(table);
        names.SetFileName(table, file);
    }
    return tables.Create(selection, folder.c_str(), &names, CTable::LOADING_METHOD_BINARY, 65001, nullptr);
}

} // namespace testtables
