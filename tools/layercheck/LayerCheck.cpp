// The layer check's rules. A use of a higher layer is a fault wherever it
// shows; libraries of one layer may include each other only along the
// dependencies they declare, so their order stands in the CMakeLists, and no
// cycle may form. A library may rank its sub-folders too: then an include
// runs only down that order or to the library's top folder, whose headers are
// its interface and include no sub-folder.
#include "tools/layercheck/LayerCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace vyrtools {

namespace {

// Reads a tab-separated list of libraries, their declared dependencies and their folder orders,
// then holds the sources and the built archives against it. Declarations, includes and linked
// symbols each add edges to one shared graph of libraries, with the evidence for them, and the
// cycle search reads that graph last. The include pass also marks the known exceptions it meets,
// which the check for outdated entries needs. The list and the source root must be set before a
// run, since files are matched to libraries by the text of their paths.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    // An empty field between two tabs is kept, but one after the last tab is lost: "uses", tab,
    // "a", tab gives two fields. That is why a library line needs "-" for a missing archive.
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // A text shorter than the prefix compares as unequal, so no length test is needed.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool UnderFolder(const std::string& file, const std::string& folder)
{
    // The added slash keeps a folder gui from claiming guitools/A.h.
    return StartsWith(file, folder + "/");
}

// Headers of the operating system and its window, graphics and platform
// frameworks: only port/ reaches the platform.
bool IsPlatformHeader(const std::string& header)
{
    static const std::array<const char*, 14> kFiles = {"unistd.h",  "fcntl.h", "dirent.h",  "poll.h",   "pthread.h",
                                                       "dlfcn.h",   "netdb.h", "termios.h", "syslog.h", "signal.h",
                                                       "windows.h", "spawn.h", "sched.h",   "pwd.h"};
    // These match by prefix and need their slash: without it, net/ would also catch network/.
    static const std::array<const char*, 18> kFolders = {
        "sys/", "arpa/",  "netinet/", "net/", "linux/",      "asm/",   "bits/",  "mach/",    "GL/",
        "EGL/", "GLES2/", "GLES3/",   "X11/", "Foundation/", "UIKit/", "Metal/", "Network/", "dispatch/"};
    for (const char* f : kFiles)
        if (header == f)
            return true;
    for (const char* f : kFolders)
        if (StartsWith(header, f))
            return true;
    return false;
}

// The BSD socket interface the transport is built on.
bool IsSocketHeader(const std::string& header)
{
    static const std::array<const char*, 10> kSocket = {"sys/socket.h", "sys/types.h",   "sys/select.h", "sys/ioctl.h",
                                                        "netinet/in.h", "netinet/tcp.h", "arpa/inet.h",  "netdb.h",
                                                        "poll.h",       "fcntl.h"};
    for (const char* s : kSocket)
        if (header == s)
            return true;
    return header == "unistd.h";
}

bool IsSourceFile(const fs::path& p)
{
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".c" || ext == ".inl";
}

// "#include <x>" or "#include "x"": the delimiter and the name, or nothing.
bool ParseInclude(const std::string& line, char* delimiter, std::string* name)
{
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return false;
    i = line.find_first_not_of(" \t", i + 1);
    // Only the start of the word is compared; include_next is turned away below, because an
    // underscore is no delimiter.
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<'))
        return false;
    const char close = line[i] == '"' ? '"' : '>';
    // The name ends at the mark that pairs with the opening one, and the rest of the line is
    // ignored. Both outputs are set only on success.
    const size_t end = line.find(close, i + 1);
    if (end == std::string::npos)
        return false;
    *delimiter = line[i];
    *name = line.substr(i + 1, end - i - 1);
    return true;
}

std::string Demangle(const std::string& symbol)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it is released with free. A symbol it cannot
    // decode comes back as it was.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : symbol;
}

// A stream from popen must be closed with pclose, which also waits for the command to end.
struct PipeCloser {
    void operator()(FILE* f) const { pclose(f); }
};

// nm's portable listing of an archive: per member its defined and undefined globals.
struct ArchiveSymbols {
    std::map<std::string, std::string> defined;   // strong definitions: symbol -> member
    std::map<std::string, std::string> undefined; // symbol -> first member using it
    bool read = false;
};

ArchiveSymbols ReadArchive(const std::string& nm, const std::string& archive)
{
    ArchiveSymbols out;
    // The shell splits the command into words, so the quotes keep a path with blanks in one piece.
    const std::string command = "'" + nm + "' -g -P '" + archive + "' 2>/dev/null";
    std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    if (!pipe)
        return out;
    std::string member;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) {
        std::string line(buffer.data());
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // A member's heading ends with a colon. In "libgui.a[Font.o]:" the bracket is at 8 and the
        // length is 17, so 17 - 8 - 3 = 6 characters remain: Font.o. The 3 stands for both
        // brackets and the colon.
        if (!line.empty() && line.back() == ':') {
            const size_t open = line.rfind('[');
            member = open == std::string::npos ? line.substr(0, line.size() - 1)
                                               : line.substr(open + 1, line.size() - open - 3);
            continue;
        }
        std::istringstream fields(line);
        std::string symbol, type;
        // Only the name and the type are read, since an undefined symbol may have no value or size
        // after them.
        if (!(fields >> symbol >> type) || type.size() != 1)
            continue;
        const char t = type[0];
        // Other types, weak ones among them, go into neither map: several libraries may hold the
        // same inline function or template instance, so it has no single owner. With emplace, the
        // first member met for a symbol stays.
        if (t == 'U')
            out.undefined.emplace(symbol, member);
        else if (t == 'T' || t == 'D' || t == 'B' || t == 'R' || t == 'G' || t == 'S')
            out.defined.emplace(symbol, member);
        out.read = true;
    }
    return out;
}

} // namespace

bool LayerCheck::LoadManifest(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        Problem(path + ": cannot read the library list (configure the build first)");
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() == 5 && f[0] == "library") {
            Library lib;
            lib.name = f[1];
            // -1 stands for no layer. CheckLayersDeclared reports it, and the layer comparisons
            // pass over such a library.
            lib.layer = f[2] == "-" ? -1 : std::atoi(f[2].c_str());
            lib.root = f[3];
            lib.archive = f[4] == "-" ? std::string() : f[4];
            m_libraries.push_back(lib);
        } else if (f.size() == 3 && f[0] == "uses") {
            m_declared.emplace_back(f[1], f[2]);
        } else if (f.size() >= 3 && f[0] == "order") {
            // Folders are listed from the lowest rank up, and their position is their rank in
            // CheckOrder. A second order line for the same library replaces the first.
            m_orders[f[1]].folders.assign(f.begin() + 2, f.end());
        } else if (f.size() == 4 && f[0] == "mutual") {
            // Stored both ways round, so that CheckOrder needs only one lookup whichever folder
            // does the including.
            m_orders[f[1]].mutual.emplace(f[2], f[3]);
            m_orders[f[1]].mutual.emplace(f[3], f[2]);
        } else if (f.size() == 4 && f[0] == "known") {
            // false means not met yet; CheckOrder sets it to true when it comes across the
            // include.
            m_orders[f[1]].known.emplace(std::make_pair(f[2], f[3]), false);
        }
    }
    return true;
}

// Moves the libraries to another copy of the tree: from /a to /b, /a/gui becomes /b/gui while
// /ab/gui stays. It changes only libraries already loaded, so it comes after LoadManifest, and it
// leaves the archive paths alone.
void LayerCheck::RemapRoot(const std::string& fromRoot, const std::string& toRoot)
{
    for (Library& lib : m_libraries)
        if (lib.root == fromRoot || UnderFolder(lib.root, fromRoot))
            lib.root = toRoot + lib.root.substr(fromRoot.size());
}

// Gives null for a name that is not in the list. The pointer leads into m_libraries, so it must
// not be kept while libraries are still being added.
const LayerCheck::Library* LayerCheck::Find(const std::string& name) const
{
    for (const Library& lib : m_libraries)
        if (lib.name == name)
            return &lib;
    return nullptr;
}

// The library whose tree holds the file: the deepest root above it.
const LayerCheck::Library* LayerCheck::Owner(const std::string& file) const
{
    const Library* best = nullptr;
    // Library folders may nest, and the longest root wins: with roots /s/gui and /s/gui/font,
    // /s/gui/font/A.h belongs to the second. A file under no root gives null.
    for (const Library& lib : m_libraries)
        if (UnderFolder(file, lib.root) && (!best || lib.root.size() > best->root.size()))
            best = &lib;
    return best;
}

std::string LayerCheck::Relative(const std::string& file) const
{
    if (!m_sourceRoot.empty() && UnderFolder(file, m_sourceRoot))
        return file.substr(m_sourceRoot.size() + 1);
    // A path outside the source root stays whole.
    return file;
}

void LayerCheck::SetSourceRoot(const std::string& root)
{
    // Given as "." or with a trailing slash it must still match the manifest's absolute folders.
    std::error_code ec;
    const fs::path full = fs::weakly_canonical(fs::absolute(root, ec), ec);
    m_sourceRoot = ec ? root : full.string();
    // The length test keeps a root of "/" from being stripped to nothing.
    while (m_sourceRoot.size() > 1 && m_sourceRoot.back() == '/')
        m_sourceRoot.pop_back();
}

// Whether from names to among its own dependencies: what another library
// brings along does not count.
bool LayerCheck::Names(const std::string& from, const std::string& to) const
{
    return std::find(m_declared.begin(), m_declared.end(), std::make_pair(from, to)) != m_declared.end();
}

void LayerCheck::AddEdge(const std::string& from, const std::string& to, const std::string& evidence)
{
    // A library's use of its own code is no edge. The evidence is the text that the cycle report
    // prints beside the pair.
    if (from != to)
        m_edges.emplace(std::make_pair(from, to), evidence);
}

// Each check runs even when an earlier one found something, so one run shows all the problems.
// Those noted while loading count towards the result too.
bool LayerCheck::Run()
{
    CheckLayersDeclared();
    CheckDeclaredDependencies();
    CheckIncludes();
    CheckKnownSeen();
    CheckSymbols();
    CheckCycles();
    return m_problems.empty();
}

void LayerCheck::CheckLayersDeclared()
{
    for (const Library& lib : m_libraries)
        if (lib.layer < 0)
            Problem(lib.name + ": declared without a LAYER");
}

void LayerCheck::CheckDeclaredDependencies()
{
    for (const auto& [from, to] : m_declared) {
        const Library* a = Find(from);
        const Library* b = Find(to);
        // A dependency on something that is not a listed library has no layer to compare and adds
        // no edge.
        if (!a || !b)
            continue;
        const std::string where = Relative(a->root) + "/CMakeLists.txt";
        // The edge is added for permitted dependencies too, as libraries of one layer can still
        // form a cycle.
        AddEdge(from, to, where + ": declared dependency");
        if (a->layer >= 0 && b->layer > a->layer)
            Problem(where + ": " + from + " (layer " + std::to_string(a->layer) + ") declares " + to + " (layer " +
                    std::to_string(b->layer) + "), a higher layer");
    }
}

void LayerCheck::CheckIncludes()
{
    for (const Library& lib : m_libraries) {
        std::error_code ec;
        if (!fs::is_directory(lib.root, ec))
            continue;
        for (fs::recursive_directory_iterator it(lib.root, ec), end; it != end; it.increment(ec)) {
            if (ec)
                break;
            if (!it->is_regular_file() || !IsSourceFile(it->path()))
                continue;
            const std::string file = it->path().string();
            // When library folders nest, this walk also meets the inner library's files. They are
            // left for that library's own turn, so they are judged by its layer and not by the
            // outer one's.
            if (Owner(file) == &lib)
                CheckFile(lib, file);
        }
    }
}

// Splits the includes by kind: angle brackets go to the platform header rule, quoted names of the
// same library to CheckOrder, and those of another library through the layer rules here.
void LayerCheck::CheckFile(const Library& lib, const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        char delimiter = 0;
        std::string header;
        if (!ParseInclude(line, &delimiter, &header))
            continue;
        const std::string where = Relative(file) + ":" + std::to_string(number);
        if (delimiter == '<') {
            CheckSystemHeader(where, Relative(file), header);
            continue;
        }
        // Quoted names are looked up from the source root only; a name that does not exist there
        // is passed over.
        const std::string target = m_sourceRoot + "/" + header;
        std::error_code ec;
        if (!fs::exists(target, ec))
            continue;
        const Library* owner = Owner(target);
        if (owner == &lib)
            CheckOrder(lib, file, where, header, target);
        if (!owner || owner == &lib)
            continue;
        AddEdge(lib.name, owner->name, where + ": includes " + header);
        // From layer 2, an include of layer 3 is a problem, one of layer 2 needs a declared
        // dependency, and one of layer 1 passes.
        if (lib.layer >= 0 && owner->layer > lib.layer)
            Problem(where + ": " + lib.name + " (layer " + std::to_string(lib.layer) + ") includes " + header + " of " +
                    owner->name + " (layer " + std::to_string(owner->layer) + "), a higher layer");
        else if (lib.layer >= 0 && owner->layer == lib.layer && !Names(lib.name, owner->name))
            Problem(where + ": " + lib.name + " includes " + header + " of " + owner->name + ", of its own layer " +
                    std::to_string(lib.layer) + ", without declaring it (add it to " + lib.name + "'s DEPS or PUBLIC)");
    }
}

namespace {

// The sub-folder of the library's folder that holds the file; empty at its top.
std::string SubFolder(const std::string& root, const std::string& file)
{
    const std::string rest = file.substr(root.size() + 1);
    const size_t slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

bool IsHeader(const std::string& file)
{
    const std::string ext = fs::path(file).extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".inl";
}

} // namespace

// Judges an include inside one library. The tests run from the general to the particular: no
// order, same folder or top folder, rank, mutual pair, known exception. What passes none of them
// is reported.
void LayerCheck::CheckOrder(const Library& lib, const std::string& file, const std::string& where,
                            const std::string& header, const std::string& target)
{
    const auto found = m_orders.find(lib.name);
    if (found == m_orders.end() || found->second.folders.empty())
        return;
    Order& order = found->second;
    const std::string from = SubFolder(lib.root, file);
    const std::string to = SubFolder(lib.root, target);
    if (from == to || to.empty())
        return;
    std::string ranks;
    for (const std::string& f : order.folders)
        ranks += (ranks.empty() ? "" : " < ") + f;
    const std::string folder = Relative(lib.root);
    if (from.empty()) {
        // The top's sources sit above every sub-folder; its headers below them.
        if (IsHeader(file))
            Problem(where + ": " + lib.name + "'s header at the top of " + folder + " includes " + header +
                    " of its sub-folder " + to + "/ (the top's headers include no sub-folder: " + ranks + ")");
        return;
    }
    // With the order base, text, view, the ranks are 0, 1 and 2: view may include text, while text
    // including view needs a mutual or known entry.
    const auto rank = [&](const std::string& f) {
        const auto at = std::find(order.folders.begin(), order.folders.end(), f);
        return at == order.folders.end() ? -1 : static_cast<int>(at - order.folders.begin());
    };
    // This has to come before the ranks are compared, because the -1 of an unlisted folder would
    // pass as the lowest rank.
    for (const std::string& f : {from, to})
        if (rank(f) < 0) {
            Problem(where + ": " + folder + "/" + f + "/ is not in " + lib.name + "'s ORDER (" + ranks + ")");
            return;
        }
    if (rank(to) < rank(from) || order.mutual.count({from, to}))
        return;
    // Known entries name two files relative to the library's folder, so another include between
    // the same sub-folders is still reported.
    const auto known = order.known.find({file.substr(lib.root.size() + 1), target.substr(lib.root.size() + 1)});
    if (known != order.known.end()) {
        // Marks the entry in m_orders itself, through the reference taken above, for
        // CheckKnownSeen to read.
        known->second = true;
        return;
    }
    Problem(where + ": " + lib.name + "'s " + from + "/ includes " + header + " of " + to +
            "/, which comes after it in the library's order " + ranks);
}

// A listed include against the order that is gone is taken off the list, so that it cannot come back.
void LayerCheck::CheckKnownSeen()
{
    for (const auto& [name, order] : m_orders) {
        // An order may name a library that is not in the list; its entries are then printed
        // without a folder.
        const Library* lib = Find(name);
        for (const auto& [entry, seen] : order.known)
            if (!seen)
                Problem((lib ? Relative(lib->root) + "/" : std::string()) + entry.first + ": no longer includes " +
                        entry.second + ": take it off " + name + "'s KNOWN list");
    }
}

void LayerCheck::CheckSystemHeader(const std::string& where, const std::string& file, const std::string& header)
{
    if (!IsPlatformHeader(header))
        return;
    // The platform line, and the programs that only serve the tests.
    if (StartsWith(file, "port/") || StartsWith(file, "tools/"))
        return;
    // The transport gets the socket headers and no more: under network/, <poll.h> passes and
    // <pthread.h> is reported.
    if (StartsWith(file, "network/") && IsSocketHeader(header))
        return;
    Problem(where + ": platform header <" + header + "> outside port/");
}

// Works in two passes, since a library may use symbols of one that is listed after it: all
// definitions are gathered first, then each undefined symbol is traced to its library.
void LayerCheck::CheckSymbols()
{
    std::map<std::string, ArchiveSymbols> symbols;
    std::map<std::string, std::string> definer; // symbol -> library
    for (const Library& lib : m_libraries) {
        if (lib.archive.empty())
            continue;
        std::error_code ec;
        if (!fs::exists(lib.archive, ec)) {
            Problem(lib.archive + ": " + lib.name + " is not built (build everything before the check)");
            continue;
        }
        ArchiveSymbols s = ReadArchive(m_nm, lib.archive);
        // When two libraries define the same symbol, the one listed first counts as its definer.
        for (const auto& [symbol, member] : s.defined)
            definer.emplace(symbol, lib.name);
        symbols.emplace(lib.name, std::move(s));
    }
    for (const auto& [name, s] : symbols) {
        const Library* lib = Find(name);
        std::set<std::string> reported;
        for (const auto& [symbol, member] : s.undefined) {
            const auto d = definer.find(symbol);
            // Skips symbols that no listed library defines, and those the library defines itself,
            // even where another library was recorded as the definer.
            if (d == definer.end() || d->second == name || s.defined.count(symbol))
                continue;
            const Library* owner = Find(d->second);
            const std::string where = Relative(lib->archive) + "(" + member + ")";
            AddEdge(name, owner->name, where + ": uses " + Demangle(symbol));
            // The insert comes last in the condition, so it happens only for a higher layer and
            // limits the report to one symbol per library pair. The edge above is added
            // regardless.
            if (lib->layer >= 0 && owner->layer > lib->layer && reported.insert(owner->name).second)
                Problem(where + ": " + name + " (layer " + std::to_string(lib->layer) + ") links " + Demangle(symbol) +
                        " of " + owner->name + " (layer " + std::to_string(owner->layer) + "), a higher layer");
        }
    }
}

// Strongly connected groups of libraries (Tarjan): each group of more than one is a cycle.
void LayerCheck::CheckCycles()
{
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& [edge, evidence] : m_edges)
        next[edge.first].push_back(edge.second);
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    int counter = 0;
    // index is the order of the first visit, low the smallest index found reachable among the
    // libraries still on the stack. A std::function is used so that the lambda can call itself by
    // name.
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        // The recursion can add entries to next, but a std::map keeps its references valid, so
        // this loop is not disturbed.
        for (const std::string& w : next[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                // A visited library that is off the stack belongs to a finished group and must not
                // lower the value.
                low[v] = std::min(low[v], index[w]);
            }
        }
        // Only the first visited library of a group keeps low equal to index, and its group is all
        // that lies above it on the stack. With a -> b, b -> c and c -> b, the indices are 0, 1,
        // 2; c and b both get low 1, so b takes off both, and a is left alone.
        if (low[v] != index[v])
            return;
        std::set<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.insert(w);
        } while (w != v);
        // A group of one is no cycle, as AddEdge drops self-use.
        if (group.size() < 2)
            return;
        std::string text = "cycle between libraries:";
        // Lists each edge inside the group with its evidence, which shows the places where the
        // cycle could be cut.
        for (const auto& [edge, evidence] : m_edges)
            if (group.count(edge.first) && group.count(edge.second))
                text += "\n    " + edge.first + " -> " + edge.second + " (" + evidence + ")";
        Problem(text);
    };
    // One start may not reach every library, so the search starts again from each one not visited
    // yet.
    for (const Library& lib : m_libraries)
        if (!index.count(lib.name))
            visit(lib.name);
}

} // namespace vyrtools
