#pragma once

#include <QtGlobal>

// The engine heap: one growable record array serving the one record type the
// engine still allocates, the event-callback entries.
namespace WeighScalePortPrivate {

enum tHeapRecordType : unsigned char {
    etCallbackEntry = 23,
};

constexpr unsigned short eDyanmicallyAssignedHandlesStart = 1;
constexpr unsigned short eDyanmicallyAssignedHandlesEnd = 100;
constexpr unsigned long HEAP_MaximumRecords = 1000;

unsigned short HEAP_NewTemporaryFromMacro(unsigned char type, short recordSize, unsigned long count);
bool HEAP_AssertExistsFromMacro(unsigned short handle, unsigned char type, short recordSize);
unsigned long HEAP_AssertGetSizeFromMacro(unsigned short handle, unsigned char type, short recordSize);
void* HEAP_AssertSafeAccessFromMacro(unsigned short handle, unsigned char type, short recordSize, unsigned long index);
bool HEAP_AssertInsertRecordsFromMacro(unsigned short handle, unsigned char type, short recordSize,
                                       unsigned long at, unsigned long count);

} // namespace WeighScalePortPrivate
