#pragma once

#include "webapi/httpweighscaleevents.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The small XML documents of the weigh-scale events resource ("quorvel:body"
// with a header), which are not ADS documents: the base writes the body, the
// header and the declaration; the two documents fill the rest.
class QuorvelDoc
{
public:
    static inline const QString kBody = QStringLiteral("quorvel:body");
    static inline const QString kHeader = QStringLiteral("quorvel:header");
    static inline const QString kCreatedBy = QStringLiteral("quorvel:createdBy");
    static inline const QString kDateTimeCreated = QStringLiteral("quorvel:dateTimeCreated");
    static inline const QString kEvents = QStringLiteral("quorvel:events");
    static inline const QString kEvent = QStringLiteral("quorvel:event");
    static inline const QString kData = QStringLiteral("quorvel:data");
    static inline const QString kKey = QStringLiteral("quorvel:key");
    static inline const QString kValue = QStringLiteral("quorvel:value");
    static inline const QString kResponse = QStringLiteral("quorvel:response");
    static inline const QString kSuccess = QStringLiteral("quorvel:success");
    static inline const QString kReturnCode = QStringLiteral("quorvel:returnCode");
    static inline const QString kReturnMessage = QStringLiteral("quorvel:returnMessage");
    static inline const QString kCount = QStringLiteral("count");
    static inline const QString kType = QStringLiteral("type");
    static inline const QString kWhen = QStringLiteral("when");
    static inline const QString kID = QStringLiteral("id");
    static inline const QString kNamespace = QStringLiteral("quorvel.xsd");
    static inline const QString kCreator = QStringLiteral("Quorvel");

    virtual ~QuorvelDoc() = default;

    // The finished document text.
    virtual QString asXML() = 0;

protected:
    // "quorvel:header" with the creator and the current UTC time.
    virtual QDomElement _createHeaderElement(QDomDocument& document);
    // "quorvel:body" with its two namespace attributes.
    virtual QDomElement _createBodyElement(QDomDocument& document);
    // The XML declaration directly followed by the text.
    virtual QString addXMLDecl(const QString& text);
    static QDateTime _currentDateTime();
};

// The reply of GET "/events": the header and "quorvel:events" with one
// element per event added (or only their number in count-only mode).
class QuorvelEventDocument : public QuorvelDoc
{
public:
    explicit QuorvelEventDocument(bool countOnly);

    void addEvent(const HttpWeighScaleEvents::WeighScaleEvent& event);
    QString asXML() override;

private:
    bool m_countOnly;
    qint32 m_eventCount = 0;
    QDomDocument m_document;
    QDomElement m_events;
};

// The error reply of the events resource: "quorvel:response" with success
// false and the code and message that are not empty.
class QuorvelErrorDoc : public QuorvelDoc
{
public:
    QuorvelErrorDoc(const QString& code, const QString& message);

    QString asXML() override;

private:
    QString m_code;
    QString m_message;
};
