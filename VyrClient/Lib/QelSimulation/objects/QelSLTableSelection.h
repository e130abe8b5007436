// The game data tables the simulation loads, by the load method (1 XML, 2
// binary, 3 enciphered binary): made anew on every call.
#pragma once

int CreateTableContainer(unsigned char loadMethod);
