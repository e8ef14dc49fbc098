#pragma once

// Cuts a fuzz input into the pieces in which a port or a socket hands bytes
// over: the first byte chooses the piece lengths (1 to 16 bytes, or the
// whole rest when it is 0), the rest is the stream. The same input always
// gives the same pieces.

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace FuzzChunks {

inline QList<QByteArray> split(const uint8_t* data, size_t size)
{
    QList<QByteArray> chunks;
    if (size == 0)
        return chunks;
    quint32 state = data[0];
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if (state == 0) {
        chunks << stream;
        return chunks;
    }
    int at = 0;
    while (at < stream.size()) {
        state = state * 1103515245u + 12345u;
        const int length = int((state >> 16) % 16u) + 1;
        chunks << stream.mid(at, length);
        at += length;
    }
    return chunks;
}

} // namespace FuzzChunks
