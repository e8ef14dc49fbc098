/*
 * Empties a part for a new export, and moves bytes from the front of a buffer to the reader,
 * removing what was copied.
 */
#include "mvp/farlo/sessionexportpart.h"

#include <QtGlobal>

#include <cstring>

void SessionExportPart::reset()
{
    m_pending.clear();
    m_done = false;
}

qint64 SessionExportPart::take(QByteArray& buffer, char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, qint64(buffer.size()));
    if (count <= 0)
        return 0;
    std::memcpy(data, buffer.constData(), size_t(count));
    buffer.remove(0, int(count));
    return count;
}
