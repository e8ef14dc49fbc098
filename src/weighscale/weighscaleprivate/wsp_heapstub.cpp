#include "weighscale/weighscaleprivate/wsp_heapstub.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"

namespace WeighScalePortPrivate {

namespace {

tCallbackEntry CallbackRecords[HEAP_MaximumRecords];
qint32 size = -1; // -1: not created

void checkType(unsigned char type)
{
    WSP_ASSERT(type == etCallbackEntry, "EnumType == etCallbackEntry");
}

void checkHandle(unsigned short handle, unsigned char type)
{
    checkType(type);
    WSP_ASSERT(handle == etCallbackEntry, "Handle == etCallbackEntry");
}

} // namespace

unsigned short HEAP_NewTemporaryFromMacro(unsigned char type, short, unsigned long count)
{
    checkType(type);
    size = qint32(count);
    return etCallbackEntry;
}

bool HEAP_AssertExistsFromMacro(unsigned short handle, unsigned char type, short)
{
    checkHandle(handle, type);
    return size >= 0;
}

unsigned long HEAP_AssertGetSizeFromMacro(unsigned short handle, unsigned char type, short)
{
    checkHandle(handle, type);
    return size < 0 ? 0 : static_cast<unsigned long>(size);
}

void* HEAP_AssertSafeAccessFromMacro(unsigned short handle, unsigned char type, short, unsigned long index)
{
    checkHandle(handle, type);
    WSP_ASSERT(qint64(index) < size, "iRecord < size");
    return &CallbackRecords[index];
}

bool HEAP_AssertInsertRecordsFromMacro(unsigned short handle, unsigned char type, short, unsigned long at,
                                       unsigned long count)
{
    checkHandle(handle, type);
    WSP_ASSERT(qint64(at) == size, "iRecord == size");
    size += qint32(count);
    WSP_ASSERT(size < qint32(HEAP_MaximumRecords), "size<(1000)");
    return true;
}

} // namespace WeighScalePortPrivate
