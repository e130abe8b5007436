// The table registry: one row per table id, each with the class it names.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "shared/tables/TableKinds.h"

namespace {

// Walks the table registry and holds each row against the rest of the program: ids must be unique
// and ascending, FindTableKind must lead back to the row, and the factory must build the class the
// row names. ClassOf supplies that last check from the object's dynamic type; the demangler
// allocates its result with malloc, so it is released with free.
std::string ClassOf(const CTable& table)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(table).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(table).name();
}

TEST(TableKinds, OneRowPerIdInIdOrderAndEveryLoadedIdHasOne)
{
    std::set<unsigned> ids;
    unsigned previous = 0;
    for (const STableKind& kind : TableKinds()) {
        EXPECT_LT(kind.eId, CTableContainer::TABLE_COUNT);
        EXPECT_TRUE(ids.insert(kind.eId).second) << kind.pszClassName;
        // The first row is exempt because previous starts at 0, which may itself be an id.
        EXPECT_TRUE(ids.size() == 1 || kind.eId > previous) << kind.pszClassName;
        previous = kind.eId;
        // Compares addresses: the lookup must return the row itself, not a copy.
        EXPECT_EQ(FindTableKind(kind.eId), &kind);
    }
    for (CTableContainer::eTABLE id : CTableContainer::s_aLoadOrder)
        EXPECT_NE(FindTableKind(id), nullptr) << id;
    // Ids may have gaps: 15 has no row, and the lookup must give null.
    EXPECT_EQ(FindTableKind(15), nullptr);
    EXPECT_EQ(FindTableKind(CTableContainer::TABLE_COUNT), nullptr);
}

TEST(TableKinds, EveryFactoryMakesTheClassItsRowNames)
{
    for (const STableKind& kind : TableKinds()) {
        if (!kind.pfnCreate) {
            // Only the text table has no factory: it loads through its own form.
            EXPECT_EQ(kind.eForm, STableKind::FORM_TEXT_ALL) << kind.pszClassName;
            continue;
        }
        // Starts false, so a true afterwards was set by the factory.
        bool created = false;
        std::unique_ptr<CTable> table = kind.pfnCreate(65001, created);
        ASSERT_NE(table, nullptr) << kind.pszClassName;
        EXPECT_TRUE(created) << kind.pszClassName;
        EXPECT_EQ(table->GetCodePage(), 65001u) << kind.pszClassName;
        EXPECT_EQ(ClassOf(*table), kind.pszClassName);
    }
    EXPECT_EQ(FindTableKind(CTableContainer::TABLE_TEXT_ALL)->eForm, STableKind::FORM_TEXT_ALL);
    EXPECT_EQ(FindTableKind(CTableContainer::TABLE_MOB_SPAWN)->eForm, STableKind::FORM_PER_WORLD);
}

} // namespace
