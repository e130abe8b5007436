// Arbitrary received bodies through the object, movement, fight, update,
// skill, buff, item and travel notices, with the layer's globals and object manager alive and the
// objects they create kept across bodies, so that later notices find them.
// The input is a run of bodies, each a 16-bit length and that many bytes,
// each handed over in a buffer of exactly its size.
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "fuzz/PacketBodies.h"
#include "fuzz/VyrClient/Lib/QelSimulation/SimulationLayer.h"

#include <cstdint>

namespace {

// The notices of objects coming, going, moving, fighting, changing and using skills.
bool Fuzzed(std::uint16_t opcode)
{
    switch (opcode) {
    case 5016:
    case 5017:
    case 5023:
    case 5025:
    case 5026:
    case 5027:
    case 5028:
    case 5029:
    case 5031:
    case 5032:
    case 5035:
    case 5053:
    case 5054:
    case 5060:
    case 5122:
    case 5123:
    case 5124:
    case 5125:
    case 5126:
    case 5127:
    case 5129:
    case 5130:
    case 5132:
    case 5133:
    case 5134:
    case 5135:
    case 5219:
    case 5220:
    case 5222:
    case 5380:
    case 5381:
    case 5396:
    case 5517:
    case 5565: return true;
    // Portals, buses, teleport proposals, dynamic objects and monster notices.
    case 5362:
    case 5376:
    case 5377:
    case 5389:
    case 5425:
    case 5426:
    case 5427:
    case 5496:
    case 5497:
    case 5498:
    case 5503:
    case 5522:
    case 5523: return true;
    // Skills, combo skills and buffs.
    case 5049:
    case 5061:
    case 5065:
    case 5070:
    case 5071:
    case 5072:
    case 5073:
    case 5074:
    case 5075:
    case 5077:
    case 5078:
    case 5079:
    case 5080:
    case 5081:
    case 5082:
    case 5084:
    case 5088:
    case 5089:
    case 5090:
    case 5091:
    case 5092:
    case 5372:
    case 5373:
    case 5408:
    case 5479:
    case 5495:
    case 5629: return true;
    // Items, quest items and quick teleports.
    case 5062:
    case 5094:
    case 5095:
    case 5096:
    case 5097:
    case 5098:
    case 5099:
    case 5100:
    case 5101:
    case 5102:
    case 5103:
    case 5104:
    case 5105:
    case 5106:
    case 5107:
    case 5108:
    case 5109:
    case 5110:
    case 5111:
    case 5162:
    case 5163:
    case 5164:
    case 5165:
    case 5166:
    case 5177:
    case 5366:
    case 5470:
    case 5471:
    case 5472:
    case 5473:
    case 5501:
    case 5502:
    case 5639:
    case 5640:
    case 5655:
    case 5659: return true;
    default: return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static vyr_fuzz::SimulationLayer layer(&Fuzzed);
    CQelSLGlobal global;
    vyr_fuzz::DispatchBodies(data, size);
    layer.manager.RemoveAllObject();
    return 0;
}
