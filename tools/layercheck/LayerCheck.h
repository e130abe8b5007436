// The layer check: reads the build's list of libraries (layer, folder tree,
// archive, declared dependencies) and finds every dependency that runs
// upward, every include of a library of the same layer that the including
// library does not name itself (reaching it through another does not count),
// every cycle between libraries and every platform header outside port/, from
// the #include lines and from the archives' symbols; within a library that
// ranks its sub-folders, every include against that order.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vyrtools {

class LayerCheck
{
public:
    struct Library {
        std::string name;
        int layer = -1;      // -1: declared without a layer
        std::string root;    // absolute folder of its tree
        std::string archive; // empty for header-only libraries
    };

    // One reason why one library depends on another.
    struct Edge {
        std::string from;
        std::string to;
        std::string evidence; // "file:line: ..." or "archive member: symbol"
    };

    // A library's own sub-folders from the bottom up, the pairs that may
    // include each other, and the includes against the order still to go
    // (paths below the library's folder).
    struct Order {
        std::vector<std::string> folders;
        std::set<std::pair<std::string, std::string>> mutual;
        std::map<std::pair<std::string, std::string>, bool> known; // (file, header) -> seen
    };

    // Reads the manifest; false (with the cause in Problems()) when unreadable.
    bool LoadManifest(const std::string& path);
    // Manifest paths under fromRoot are read as under toRoot (scratch copies).
    void RemapRoot(const std::string& fromRoot, const std::string& toRoot);
    void SetSourceRoot(const std::string& root);
    void SetNm(const std::string& nm) { m_nm = nm; }

    // Runs every rule; true when the tree keeps to its layers.
    bool Run();

    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    const Library* Owner(const std::string& file) const;
    const Library* Find(const std::string& name) const;
    void CheckLayersDeclared();
    void CheckDeclaredDependencies();
    void CheckIncludes();
    void CheckFile(const Library& lib, const std::string& file);
    void CheckOrder(const Library& lib, const std::string& file, const std::string& where, const std::string& header,
                    const std::string& target);
    void CheckKnownSeen();
    void CheckSystemHeader(const std::string& where, const std::string& file, const std::string& header);
    void CheckSymbols();
    void CheckCycles();
    bool Names(const std::string& from, const std::string& to) const;
    void AddEdge(const std::string& from, const std::string& to, const std::string& evidence);
    void Problem(std::string text) { m_problems.push_back(std::move(text)); }
    std::string Relative(const std::string& file) const;

    std::vector<Library> m_libraries;
    std::vector<std::pair<std::string, std::string>> m_declared;
    std::map<std::string, Order> m_orders;                              // by library
    std::map<std::pair<std::string, std::string>, std::string> m_edges; // first evidence per edge
    std::vector<std::string> m_problems;
    std::string m_sourceRoot;
    std::string m_nm = "nm";
};

} // namespace vyrtools
