// Readable names of the protocol opcodes, for diagnostics: one table of names
// per pair of sending and receiving sides.
#pragma once

// "RESERVED SYSTEM PACKET" below 100, "NOT DEFINED PACKET ID" outside every pair.
const char* QelGetPacketName(unsigned short opcode);

// The two letters are ordered, so UA and AU are separate tables, and an opcode has to be looked up
// in the one for its own direction.
const char* QelGetPacketName_UA(unsigned short opcode);
const char* QelGetPacketName_AU(unsigned short opcode);
const char* QelGetPacketName_UC(unsigned short opcode);
const char* QelGetPacketName_CU(unsigned short opcode);
const char* QelGetPacketName_UG(unsigned short opcode);
const char* QelGetPacketName_GU(unsigned short opcode);
// UT has no declared TU counterpart, unlike most of the pairs here.
const char* QelGetPacketName_UT(unsigned short opcode);
const char* QelGetPacketName_MA(unsigned short opcode);
const char* QelGetPacketName_AM(unsigned short opcode);
const char* QelGetPacketName_MC(unsigned short opcode);
const char* QelGetPacketName_CM(unsigned short opcode);
const char* QelGetPacketName_MG(unsigned short opcode);
const char* QelGetPacketName_GM(unsigned short opcode);
const char* QelGetPacketName_MT(unsigned short opcode);
const char* QelGetPacketName_TM(unsigned short opcode);
const char* QelGetPacketName_CQ(unsigned short opcode);
const char* QelGetPacketName_QC(unsigned short opcode);
const char* QelGetPacketName_GN(unsigned short opcode);
const char* QelGetPacketName_NG(unsigned short opcode);
const char* QelGetPacketName_GQ(unsigned short opcode);
const char* QelGetPacketName_QG(unsigned short opcode);
const char* QelGetPacketName_GT(unsigned short opcode);
const char* QelGetPacketName_TG(unsigned short opcode);
// TL likewise stands alone, with no LT.
const char* QelGetPacketName_TL(unsigned short opcode);
const char* QelGetPacketName_QT(unsigned short opcode);
const char* QelGetPacketName_TQ(unsigned short opcode);
// XR is the third pair declared in one direction only. As in the other lookups, the opcode is an
// unsigned short, so a wider integer loses its upper bits on the way in: 65636 would be looked up
// as 100.
const char* QelGetPacketName_XR(unsigned short opcode);
