// Scripts of the game's whole trigger catalogue: for every type, a trigger
// whose start container holds it (a container type stands in the group
// itself) with the values it writes by default, or with edge values taken
// from a table. They fill the demo's archives and seed the script corpus.
#pragma once

#include <string>
#include <vector>

namespace vyr_trigger {

class CTSCatalogueWriter
{
public:
    struct sSCRIPT {
        unsigned short tid;
        std::string type;
        std::string text;
        // An event starts its trigger when the game raises it.
        bool event = false;
    };

    // One trigger per game type, ids from `firstTid` up in type-name order.
    static std::vector<sSCRIPT> DefaultScripts(unsigned short firstTid);
    // One trigger per edge case (values at or beyond their fields' bounds).
    static std::vector<sSCRIPT> EdgeScripts(unsigned short firstTid);
};

} // namespace vyr_trigger
