#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The body of one session upload: a header buffer followed by the bytes of the
// content device (the session exporter), with the session's descriptive values
// from which a payload kind builds its header. Read-only and sequential.
class UploadPayload : public QIODevice
{
    Q_OBJECT

public:
    explicit UploadPayload(QObject* parent = nullptr);

    virtual void setFarmName(const QString& text);
    virtual void setSessionName(const QString& text);
    virtual void setSessionId(const QString& text);
    virtual void setSessionRecordCount(const QString& text);
    virtual void setSessionStartDate(const QString& text);
    virtual void setSessionLastModified(const QString& text);
    // The content device (not owned), opened and closed with the payload.
    virtual void setContent(QIODevice* content);
    // Rebuilds the header from the session's values.
    virtual void createHeader();

    QString farmName() const { return m_farmName; }
    QString sessionName() const { return m_sessionName; }
    QString sessionId() const { return m_sessionId; }
    QString sessionRecordCount() const { return m_sessionRecordCount; }
    QString sessionStartDate() const { return m_sessionStartDate; }
    QString sessionLastModified() const { return m_sessionLastModified; }
    QByteArray header() const { return m_header; }

    bool isSequential() const override { return true; }
    bool open(OpenMode mode) override;
    void close() override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

    QByteArray m_header;

private:
    QString m_farmName;
    QString m_sessionName;
    QString m_sessionId;
    QString m_sessionRecordCount;
    QString m_sessionStartDate;
    QString m_sessionLastModified;
    qint64 m_headerPosition = 0;
    QIODevice* m_content = nullptr;
};

// The payload of the cloud service and of a user's own endpoint: no header.
class FarloPayload : public UploadPayload
{
    Q_OBJECT

public:
    using UploadPayload::UploadPayload;

    void createHeader() override;
};
