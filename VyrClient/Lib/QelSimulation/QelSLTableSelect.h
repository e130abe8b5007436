// Which game data tables the client loads, under which file names, from which
// folder and in which form, and the one call that has the container load them.
#pragma once

class CQelBitFlagManager;
class CTableFileNameList;

// Sets the client's table ids in the selection and their file base names.
void SelectClientTables(CQelBitFlagManager& selection, CTableFileNameList& names);
// Constructs the container (kept in g_pTableContainer before it loads) and
// loads the selection: "devdata\table" for the XML form (0), else "data"
// through the resource packs. 1 when every selected table loaded.
int CreateTableContainer(unsigned char loadMethod);
