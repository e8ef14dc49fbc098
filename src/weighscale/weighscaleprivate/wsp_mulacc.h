#pragma once

#include <QtGlobal>

// Multiply-accumulate of the engine's window filters over ring buffers.
namespace WeighScalePortPrivate {

// Sum of coefficients[i] * buffer[j], j starting at start and wrapping at bufferLength.
quint64 MULACC_Engine(unsigned short count, const unsigned short* coefficients, unsigned short start,
                      const unsigned short* buffer, unsigned short bufferLength);
quint64 MULACC_Engine_Int32(unsigned short count, const unsigned short* coefficients, unsigned short start,
                            const quint32* buffer, unsigned short bufferLength);

} // namespace WeighScalePortPrivate
