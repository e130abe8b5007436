// The word filter over 10,000 chat lines against a 5,000-word list, tables made
// by the table writer. Goal: linear in the text, under 5 ms for all lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "shared/tables/ChattingFilterTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/xml/QelXMLDoc.h"
#include "tools/tables/TableWriter.h"

namespace {

// Times the filter manager's two text checks on random lines. FilterBenchTables turns 5,000 random
// words into a filter table and a text table by way of XML, hands both to the filter manager and
// then builds the lines that the benchmark functions loop over. This function supplies forbidden
// words and filler alike, 3 to 10 lower-case letters drawn from the caller's generator, so the
// order of calls decides the text.
std::string FilterBenchWord(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(3, 10);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string word;
    for (int i = length(random); i > 0; --i)
        word.push_back(static_cast<char>(letter(random)));
    return word;
}

// The filter manager gets the address of filters and a callback returning texts, so this object
// has to stay in place while the manager is used.
struct FilterBenchTables {
    CChattingFilterTable filters;
    std::unique_ptr<CTextAllTable> texts = std::make_unique<CTextAllTable>();
    std::vector<std::wstring> lines;

    FilterBenchTables()
    {
        // The fixed seed gives the same words and lines in every construction with the same
        // standard library.
        std::mt19937 random(32);
        vyr_tables::TableData data{{"Chatting_Filter_Tblidx", "Slang_Text", "Filtering_Text_Index"}, {}};
        std::vector<std::string> words;
        for (int id = 1; id <= 5000; ++id) {
            words.push_back(FilterBenchWord(random));
            // Each word carries text index 1, the index under which the *** entry is stored below.
            data.rows.push_back({std::to_string(id), words.back(), "1"});
        }
        filters.Create(65001);
        CQelXMLDoc doc;
        doc.Create();
        doc.LoadXML(vyr_tables::CTableWriter::ToXml(data).c_str());
        filters.InitializeFromXmlDoc(&doc, u"filter.xml", false, false);
        vyr_tables::TextData textData;
        textData.categories[21] = {{1, "***"}};
        texts->Create(65001);
        CQelXMLDoc textDoc;
        textDoc.Create();
        textDoc.LoadXML(vyr_tables::CTableWriter::TextToXml(textData).c_str());
        texts->LoadFromXmlDoc(&textDoc, u"texts.xml");
        // The callback captures a raw pointer; ownership stays with texts.
        CTextAllTable* all = texts.get();
        CFilterManager::GetInstance()->Create(&filters, [all] { return all; });

        // Chat lines of six words, one in ten a forbidden one.
        std::uniform_int_distribution<int> pick(0, 4999);
        // Only a draw of 0 takes a listed word, so six words a line give about 6,000 over all
        // lines. Filler can match the list by chance too.
        std::uniform_int_distribution<int> tenth(0, 9);
        for (int i = 0; i < 10000; ++i) {
            std::wstring line;
            for (int w = 0; w < 6; ++w) {
                const std::string word = tenth(random) == 0 ? words[pick(random)] : FilterBenchWord(random);
                line.append(word.begin(), word.end());
                line.push_back(L' ');
            }
            lines.push_back(line);
        }
    }
};

void BM_FilterTenThousandChatLines(benchmark::State& state)
{
    // Static, so the tables are built once even if the library calls this function several times
    // to settle the iteration count.
    static FilterBenchTables tables;
    CFilterManager* filter = CFilterManager::GetInstance();
    for (auto _ : state) {
        for (const std::wstring& line : tables.lines)
            benchmark::DoNotOptimize(filter->Filtering(line));
    }
}
BENCHMARK(BM_FilterTenThousandChatLines)->Unit(benchmark::kMillisecond);

void BM_IsSlangTenThousandChatLines(benchmark::State& state)
{
    // Separate from the other function's set but equal in content; building it calls Create on the
    // shared manager again.
    static FilterBenchTables tables;
    CFilterManager* filter = CFilterManager::GetInstance();
    for (auto _ : state) {
        for (const std::wstring& line : tables.lines)
            benchmark::DoNotOptimize(filter->IsSlang(line));
    }
}
BENCHMARK(BM_IsSlangTenThousandChatLines)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
