#pragma once

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <functional>

class DomDocProcessor;
class IRegionalSettingsModel;

// The envelope shared by every animal data document: the XML declaration, the
// "ads:body" root with its namespaces, the header, the two standard replies
// and the one table of tag names that every reader and writer of the format
// uses.
class ADSDocument
{
public:
    // The namespace of every "ads:" element; the schema's target namespace.
    static inline const QString kNamespaceURI = QStringLiteral("urn:quorvel:ads:1");
    static inline const QString kSchemaInstanceURI = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    static inline const QString kCreator = QStringLiteral("Quorvel");

    // Envelope.
    static inline const QString kBody = QStringLiteral("ads:body");
    static inline const QString kHeader = QStringLiteral("ads:header");
    static inline const QString kCreatedBy = QStringLiteral("ads:createdBy");
    static inline const QString kDateTimeCreated = QStringLiteral("ads:dateTimeCreated");
    static inline const QString kCount = QStringLiteral("count");
    static inline const QString kInternalIdentifier = QStringLiteral("ads:internalIdentifier");
    static inline const QString kName = QStringLiteral("ads:name");
    static inline const QString kValue = QStringLiteral("ads:value");
    // Responses.
    static inline const QString kResponse = QStringLiteral("ads:response");
    static inline const QString kSuccess = QStringLiteral("ads:success");
    static inline const QString kReturnCode = QStringLiteral("ads:returnCode");
    static inline const QString kReturnMessage = QStringLiteral("ads:returnMessage");
    static inline const QString kResponseSummary = QStringLiteral("ads:responseSummary");
    static inline const QString kNumberSucceeded = QStringLiteral("ads:numberSucceeded");
    static inline const QString kNumberFailed = QStringLiteral("ads:numberFailed");
    static inline const QString kSessionsResponse = QStringLiteral("ads:sessionsResponse");
    static inline const QString kAnimalsResponse = QStringLiteral("ads:animalsResponse");
    static inline const QString kTraitsResponse = QStringLiteral("ads:traitsResponse");
    static inline const QString kTreatmentsResponse = QStringLiteral("ads:treatmentsResponse");
    // Sessions.
    static inline const QString kSessions = QStringLiteral("ads:sessions");
    static inline const QString kSession = QStringLiteral("ads:session");
    static inline const QString kSession_id = QStringLiteral("ads:session_id");
    static inline const QString kSession_startDate = QStringLiteral("ads:startDate");
    static inline const QString kSession_startTime = QStringLiteral("ads:startTime");
    static inline const QString kSession_endDate = QStringLiteral("ads:endDate");
    static inline const QString kSession_endTime = QStringLiteral("ads:endTime");
    static inline const QString kSessionType = QStringLiteral("sessionType");
    static inline const QString kStandard = QStringLiteral("standard");
    static inline const QString kCustomSessionData = QStringLiteral("ads:customSessionData");
    // Animals.
    static inline const QString kAnimals = QStringLiteral("ads:animals");
    static inline const QString kAnimal = QStringLiteral("ads:animal");
    static inline const QString kAnimalId = QStringLiteral("ads:animalId");
    static inline const QString kEid = QStringLiteral("ads:eid");
    static inline const QString kTag = QStringLiteral("ads:tag");
    static inline const QString kDob = QStringLiteral("ads:dob");
    static inline const QString kBreed = QStringLiteral("ads:breed");
    static inline const QString kCustomId = QStringLiteral("ads:customId");
    static inline const QString kCustomLifeTimeData = QStringLiteral("ads:customLifeTimeData");
    static inline const QString kDateTime = QStringLiteral("ads:datetime");
    // Weight records.
    static inline const QString kWeight = QStringLiteral("ads:weight");
    static inline const QString kDateStamp = QStringLiteral("ads:datestamp");
    static inline const QString kTimeStamp = QStringLiteral("ads:timestamp");
    static inline const QString kConditionScore = QStringLiteral("ads:conditionScore");
    // Treatments and drugs.
    static inline const QString kTreatments = QStringLiteral("ads:treatments");
    static inline const QString kTreatment = QStringLiteral("ads:treatment");
    static inline const QString kReference = QStringLiteral("reference");
    static inline const QString kAmount = QStringLiteral("ads:amount");
    static inline const QString kBatch = QStringLiteral("ads:batch");
    static inline const QString kExpiry = QStringLiteral("ads:expiry");
    static inline const QString kWithHoldingDate = QStringLiteral("ads:withholdingdate");
    static inline const QString kExportSlaughterDate = QStringLiteral("ads:exportslaughterdate");
    static inline const QString kUnits = QStringLiteral("ads:units");
    static inline const QString kDrugType = QStringLiteral("ads:type");
    static inline const QString kProduct = QStringLiteral("ads:product");
    static inline const QString kDosage = QStringLiteral("ads:dosage");
    static inline const QString kDomesticSlaughterWithHoldingDays = QStringLiteral("ads:withholdingperiod");
    static inline const QString kExportSlaughterWithHoldingDays = QStringLiteral("ads:exportslaughterinterval");
    // Traits (data-field definitions).
    static inline const QString kTraits = QStringLiteral("ads:traits");
    static inline const QString kLOV = QStringLiteral("ads:lov");
    static inline const QString kNumeric = QStringLiteral("ads:numeric");
    static inline const QString kText = QStringLiteral("ads:text");
    static inline const QString kDateTrait = QStringLiteral("ads:dateTrait");
    static inline const QString kDateFormat = QStringLiteral("ads:dateFormat");
    static inline const QString kMaxLength = QStringLiteral("ads:maxLength");
    static inline const QString kMaxValue = QStringLiteral("ads:maxValue");
    static inline const QString kMinValue = QStringLiteral("ads:minValue");
    static inline const QString kPrecision = QStringLiteral("ads:precision");
    static inline const QString kAllowGreaterThanToday = QStringLiteral("ads:allowGreaterThanToday");
    static inline const QString kAllowLessThanToday = QStringLiteral("ads:allowLessThanToday");
    static inline const QString kAllowToday = QStringLiteral("ads:allowToday");

    // The prefix of every element name of the format.
    static inline const QString kTagPrefix = QStringLiteral("ads:");

    ADSDocument() = default;
    // Virtual, although the writers are mostly made on the stack: a writer
    // deleted through this base must not leak its own members.
    virtual ~ADSDocument();

    virtual QString asXML() = 0;
    virtual QString writeOutSuccessResponse(const QString& tag, int count);
    virtual QString writeOutFailureResponse(const QString& tag, const QString& code, const QString& message);
    // Both are created in the document but not attached.
    virtual QDomElement _createHeaderElement(QDomDocument document);
    virtual QDomElement _createBodyElement(QDomDocument document);
    // The declaration directly followed by the text.
    virtual QString addXMLDecl(const QString& text);
    virtual QDateTime _currentDateTime();

    // The text with every character that XML 1.0 cannot carry removed (C0
    // controls other than tab, line feed and carriage return, unpaired
    // surrogates, U+FFFE and U+FFFF); a removal is logged.
    static QString xmlSafeText(const QString& text);
    // An element named tag holding the text (made XML-safe) as one text node,
    // appended to parent; returned.
    static QDomElement appendTextElement(QDomDocument document, QDomElement parent, const QString& tag,
                                         const QString& text);
    // Sets an attribute to the XML-safe form of the value.
    static void setSafeAttribute(QDomElement element, const QString& name, const QString& value);
    // Whether the name can stand as an "ads:" element name of a document.
    static bool isTagName(const QString& name);

    // The deepest element nesting a posted document may have.
    static constexpr int kMaxPostedDepth = 32;
    // Reads a posted body into document. Refuses (false, logged) anything not
    // well-formed, any DOCTYPE or entity declaration or entity reference (no
    // entity is ever expanded, nothing external is read) and nesting deeper
    // than kMaxPostedDepth. Every posted body is read through here.
    // step: see BoundedXml::parse.
    static bool parsePostedBody(const QByteArray& body, QDomDocument* document,
                                const std::function<void()>& step = {});
    // Walks the document's "ads:body" with the processor and validates every
    // accepted record: 0, 2 for no body or an invalid record, or the
    // processor's own code. The records stay in the processor's rowList.
    // step, when given, is called after each record validated: a large
    // document's reader lets the event loop turn meanwhile.
    static int _processXML(const QDomDocument& document, DomDocProcessor* processor,
                           const std::function<void()>& step = {});
    // The same for a posted body; a refused body gives 2 before the
    // processor runs.
    static int _processXML(const QByteArray& body, DomDocProcessor* processor);

    // An empty document ready to be filled. A default-constructed one is
    // null: each copy handed to a writer would make a document of its own.
    static QDomDocument newDocument();

    // The local date and time of a record as 2015-05-31T10:20:30; a valid
    // date with an invalid time counts as midnight; empty for an invalid date.
    static QString localDateTimeText(const QDate& date, const QTime& time);

protected:
    // The document text: declaration and the document indented one space per level.
    QString finishDocument(const QDomDocument& document);
};

namespace InterOpUtils {
// A date and time read from a posted document or a serial command: ISO 8601
// first (returned as read), then the regional format, the fixed formats and
// the other regional formats, each as a whole-text pattern; a year up to 1969
// from a pattern is moved on by 100 years. Invalid when nothing matches;
// regional may be null.
QDateTime getDateFromAnyFormats(const QString& text, IRegionalSettingsModel* regional);
} // namespace InterOpUtils
