#pragma once

#include "database/iweightrecordinghistorymodel.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

// One part of a streamed session export (metadata, header): made on the
// first read that reaches it, then handed out over as many reads as the
// reader's buffer needs, and done once it is all taken.
class SessionExportPart
{
public:
    // Bytes of the part copied into data for this read: 0 once the part is
    // done (at once for a part that is made empty), so that the reader goes
    // on to the next part.
    template <typename Make>
    qint64 read(char* data, qint64 maxSize, Make make)
    {
        if (m_done)
            return 0;
        if (m_pending.isEmpty())
            m_pending = make();
        const qint64 count = take(m_pending, data, maxSize);
        if (m_pending.isEmpty())
            m_done = true;
        return count;
    }
    // Ready for a new export: not made, nothing pending.
    void reset()
    {
        m_pending.clear();
        m_done = false;
    }
    // Bytes made but not yet read.
    qint64 pendingSize() const { return m_pending.size(); }

    // Moves up to maxSize bytes from the front of the buffer into data.
    static qint64 take(QByteArray& buffer, char* data, qint64 maxSize)
    {
        const qint64 count = qMin(maxSize, qint64(buffer.size()));
        if (count <= 0)
            return 0;
        std::memcpy(data, buffer.constData(), size_t(count));
        buffer.remove(0, int(count));
        return count;
    }

private:
    QByteArray m_pending;
    bool m_done = false;
};

// Whether the export has a record left at index current of count; the model
// loads rows on demand, and the current record is loaded once one more than
// its index is.
inline bool sessionExportLoadRecord(IWeightRecordingHistoryModel* model, qint64 current, qint64 count)
{
    if (current >= count)
        return false;
    model->ensureLoaded(int(current + 1));
    return true;
}
