/*
 * Checks the vehicle packets against their byte tables through CheckLayout, all of them fixed-size
 * bodies.
 */
#include "VyrShared/VyrWire/packets/VyrVehiclePackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrVehiclePackets, EveryLayoutMatchesItsTable)
{
    sGU_VEHICLE_START_NFY start;
    start.hRider = 0x11223344;
    start.hVehicle = 0x55667788;
    start.tblidxVehicle = 0x99AABBCC;
    // hVehicle follows hRider only after four zero bytes, at 10 and not at 6.
    CheckLayout(start, 18, {{0, 2, 5405}, {2, 4, 0x11223344}, {6, 4, 0}, {10, 4, 0x55667788}, {14, 4, 0x99AABBCC}});

    sGU_VEHICLE_STUNT_NFY stunt;
    stunt.hRider = 0xA1B2C3D4;
    CheckLayout(stunt, 6, {{0, 2, 5407}, {2, 4, 0xA1B2C3D4}});

    sGU_VEHICLE_END_RES end;
    end.wResultCode = 0x1F5;
    CheckLayout(end, 4, {{0, 2, 5406}, {2, 2, 0x1F5}});

    sGU_VEHICLE_FUEL_INSERT_RES fuel;
    fuel.wResultCode = 500;
    fuel.tblidxFuel = 70001;
    // 70001 does not fit in 16 bits, so this row also shows that tblidxFuel keeps its full four
    // bytes.
    CheckLayout(fuel, 8, {{0, 2, 5633}, {2, 2, 500}, {4, 4, 70001}});
}
