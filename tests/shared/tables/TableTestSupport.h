// Fixtures of the table tests: load a table from a data set in any form and
// collect the reports of the error callback.
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/io/QelSerializer.h"
#include "shared/xml/QelXMLDoc.h"
#include "shared/tables/Table.h"
#include "tools/tables/TableWriter.h"

namespace table_test {

// A test key for the enciphered form; no real key lives in the repository.
inline const char* const kTestKey = "PRUEBA_CLAVE_DE_TABLAS1";

// Collects every report while it lives.
class ReportSink
{
public:
    ReportSink() { CTable::SetErrorCallbackFunction(&ReportSink::Receive, this); }
    ~ReportSink() { CTable::SetErrorCallbackFunction(nullptr, nullptr); }
    ReportSink(const ReportSink&) = delete;
    ReportSink& operator=(const ReportSink&) = delete;

    const std::vector<std::string>& Reports() const { return m_reports; }
    bool Contains(const std::string& part) const
    {
        for (const auto& r : m_reports)
            if (r.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    static void Receive(const char* text, void* arg)
    {
        static_cast<ReportSink*>(arg)->m_reports.push_back(text ? text : "(null)");
    }
    std::vector<std::string> m_reports;
};

inline bool LoadXmlText(CTable& table, const std::string& xml, const char16_t* name = u"test.xml")
{
    CQelXMLDoc doc;
    doc.Create();
    if (!doc.LoadXML(xml.c_str()))
        return false;
    return table.InitializeFromXmlDoc(&doc, name, false, false);
}

inline bool LoadBytes(CTable& table, const std::vector<std::uint8_t>& bytes)
{
    CQelSerializer serializer;
    if (!bytes.empty())
        serializer.In(bytes.data(), static_cast<int>(bytes.size()));
    return table.LoadFromBinary(serializer, false, false);
}

inline const vyr_tables::TableSchema& Schema(const char* className)
{
    const vyr_tables::TableSchema* schema = vyr_tables::FindTableSchema(className);
    if (schema == nullptr)
        throw std::runtime_error(className);
    return *schema;
}

inline std::vector<std::uint8_t> RecordBytes(sTBLDAT* rec)
{
    const auto* p = static_cast<const std::uint8_t*>(rec->GetData());
    return std::vector<std::uint8_t>(p, p + rec->GetDataSize());
}

// All records of a table as (index, data bytes), in index order.
inline std::vector<std::pair<TBLIDX, std::vector<std::uint8_t>>> Dump(CTable& table)
{
    std::vector<std::pair<TBLIDX, std::vector<std::uint8_t>>> out;
    for (auto it = table.Begin(); it != table.End(); ++it)
        out.emplace_back(it->first, RecordBytes(it->second));
    return out;
}

template <class T>
T ReadAt(sTBLDAT* rec, int offset)
{
    T value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(rec->GetData()) + offset, sizeof value);
    return value;
}

} // namespace table_test
