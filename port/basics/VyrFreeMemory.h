// The heap's free memory given back to the system: a load frees its
// temporaries, but the allocator keeps their pages resident until asked.
#pragma once

// Returns the free pages of the heap to the system; true when the allocator gave any back.
bool VyrFreeMemory_Release();
