#include "mvp/farlo/uploadpayload.h"

#include "logging/debuglogger.h"

#include <cstring>

UploadPayload::UploadPayload(QObject* parent)
    : QIODevice(parent)
{
}

void UploadPayload::setFarmName(const QString& text)
{
    m_farmName = text;
    createHeader();
}

void UploadPayload::setSessionName(const QString& text)
{
    m_sessionName = text;
    createHeader();
}

void UploadPayload::setSessionId(const QString& text)
{
    m_sessionId = text;
    createHeader();
}

void UploadPayload::setSessionRecordCount(const QString& text)
{
    m_sessionRecordCount = text;
    createHeader();
}

void UploadPayload::setSessionStartDate(const QString& text)
{
    m_sessionStartDate = text;
    createHeader();
}

void UploadPayload::setSessionLastModified(const QString& text)
{
    m_sessionLastModified = text;
    createHeader();
}

void UploadPayload::setContent(QIODevice* content)
{
    m_content = content;
}

void UploadPayload::createHeader()
{
    m_header.clear();
}

bool UploadPayload::open(OpenMode mode)
{
    if (!m_content) {
        QLOG(Log::Warning | Log::Data) << "UploadPayload::open - no content to send";
        return false;
    }
    if (!QIODevice::open(mode))
        return false;
    return m_content->open(mode);
}

void UploadPayload::close()
{
    m_farmName.clear();
    m_sessionName.clear();
    m_header.clear();
    m_headerPosition = 0;
    if (m_content)
        m_content->close();
    QIODevice::close();
}

qint64 UploadPayload::bytesAvailable() const
{
    qint64 available = m_header.size() - m_headerPosition;
    if (m_content)
        available += m_content->bytesAvailable();
    return available;
}

qint64 UploadPayload::readData(char* data, qint64 maxSize)
{
    if (m_headerPosition >= m_header.size())
        return m_content ? m_content->read(data, maxSize) : -1;
    const qint64 count = qMin(maxSize, m_header.size() - m_headerPosition);
    std::memcpy(data, m_header.constData() + m_headerPosition, size_t(count));
    m_headerPosition += count;
    return count;
}

qint64 UploadPayload::writeData(const char* data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

void FarloPayload::createHeader()
{
    m_header.clear();
}
