/*
 * Answers the ten stateful serial commands by turning each into requests to the program's own web
 * API and the XML that comes back into short text replies. The static entry points hand each
 * command to one shared instance, whose state lives on between commands: the data page chosen by
 * FG, the session chosen by FF, the field list chosen by FI, and the cursors that FL, FH and FN
 * move on with each call. Order therefore matters: FG to the session or life data page rebuilds
 * the field list, so FI has to follow it, and FR or FD places the cursor for the next FN. Every
 * request blocks while the event loop keeps turning, so a reset may arrive in the middle of a
 * command; it is then put off until the outermost command ends.
 */
#include "statefulscp/statefulscphandler.h"

#include "statefulscp/restrequester.h"

#include "ads/adsupdatepayload.h"
#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "favourites/favourites.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/iregionalsettingsmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"
#include "webapi/webapiport.h"

#include <QDateTime>
#include <QSet>

namespace {

// These are compared as whole tag names, prefix included, so a reply that bound the same namespace
// to another prefix would not be recognised.
const QString kStatefulTagBody = QStringLiteral("ads:body");
const QString kStatefulTagSessions = QStringLiteral("ads:sessions");
const QString kStatefulTagSession = QStringLiteral("ads:session");
const QString kStatefulTagSessionId = QStringLiteral("ads:session_id");
const QString kStatefulTagAnimals = QStringLiteral("ads:animals");
const QString kStatefulTagAnimal = QStringLiteral("ads:animal");
const QString kStatefulTagInternalId = QStringLiteral("ads:internalIdentifier");
const QString kStatefulTagDateTime = QStringLiteral("ads:datetime");
const QString kStatefulTagName = QStringLiteral("ads:name");
const QString kStatefulTagValue = QStringLiteral("ads:value");
const QString kStatefulTagTraits = QStringLiteral("ads:traits");
const QString kStatefulTagLov = QStringLiteral("ads:lov");
const QString kStatefulTagNumeric = QStringLiteral("ads:numeric");
const QString kStatefulTagText = QStringLiteral("ads:text");
const QString kStatefulTagDateTrait = QStringLiteral("ads:dateTrait");
const QString kStatefulTagMaxLength = QStringLiteral("ads:maxLength");
const QString kStatefulTagDateFormat = QStringLiteral("ads:dateFormat");
const QString kStatefulTagCustomSession = QStringLiteral("ads:customSessionData");
const QString kStatefulTagCustomLife = QStringLiteral("ads:customLifeTimeData");
const QString kStatefulTagSessionsResponse = QStringLiteral("ads:sessionsResponse");
const QString kStatefulTagResponseSummary = QStringLiteral("ads:responseSummary");
const QString kStatefulTagNumberSucceeded = QStringLiteral("ads:numberSucceeded");
const QString kStatefulAttrCount = QStringLiteral("count");

// Numbers of a numeric field on the line.
constexpr int kStatefulNumericLength = 8;
// Digits of the number in a new session's default name.
constexpr int kStatefulSessionNameDigits = 3;
// The line's rolling record digit runs 0 to 9.
constexpr int kStatefulRollingDigitBase = 10;

// The two-letter ids of the serial protocol and the columns they stand for.
const QList<QPair<QString, QString>>& statefulFieldIdMap()
{
    // Both lookups walk this list and take the first match, so an id or a column entered twice
    // would hide its second entry. A trait whose column is missing here never enters the field
    // catalogue and cannot be selected.
    static const QList<QPair<QString, QString>> map{
        {QStringLiteral("F0"), AnimalTableModel::kVIDColumnName},
        {QStringLiteral("F1"), AnimalTableModel::kEIDColumnName},
        {QStringLiteral("F2"), AnimalTableModel::kBreedColumnName},
        {QStringLiteral("F3"), AnimalTableModel::kDOBColumnName},
        {QStringLiteral("F4"), QStringLiteral("atf0001")},
        {QStringLiteral("F5"), QStringLiteral("atf0002")},
        {QStringLiteral("F6"), QStringLiteral("atf0003")},
        {QStringLiteral("F7"), QStringLiteral("atf0004")},
        {QStringLiteral("C0"), QStringLiteral("wtf0001")},
        {QStringLiteral("C1"), QStringLiteral("wtf0002")},
        {QStringLiteral("C2"), QStringLiteral("wtf0003")},
        {QStringLiteral("DR"), WeightTableModel::kDraftDirectionColumnName},
        {QStringLiteral("DW"), WeightTableModel::kWeightColumnName},
        {QStringLiteral("GN"), WeightTableModel::kWeightGainColumnName},
        {QStringLiteral("GD"), WeightTableModel::kGainDaysColumnName},
        {QStringLiteral("GS"), WeightTableModel::kGroupCountColumnName},
        {QStringLiteral("RD"), WeightTableModel::kDateStampColumnName},
        {QStringLiteral("RT"), WeightTableModel::kTimeStampColumnName},
        {QStringLiteral("CA"), WeightTableModel::kCarcassWeightColumnName},
    };
    return map;
}

// Read-only ids are left out of the default field list only. FI may still name them, because it
// checks an id against the catalogue and nothing else.
bool statefulIsReadOnlyId(const QString& id)
{
    return id == QLatin1String("DR") || id == QLatin1String("GN") || id == QLatin1String("GD")
        || id == QLatin1String("CA");
}

// Hands out the pointer itself by reference, so that reset and the destructor can look at or clear
// it without making an instance. It is a local static, so it is ready whenever it is first asked
// for, even during static initialisation.
StatefulSCPHandler*& statefulInstanceSlot()
{
    static StatefulSCPHandler* handler = nullptr;
    return handler;
}

// The one instance; made on the first command.
StatefulSCPHandler* statefulSCPHandler()
{
    // A reference, so the assignment below fills the slot itself. The slot stays null until the
    // constructor has returned: code run by the constructor must not ask for the instance, or it
    // would start making another one.
    StatefulSCPHandler*& handler = statefulInstanceSlot();
    if (!handler)
        handler = new StatefulSCPHandler();
    return handler;
}

// Null while the application object does not exist; FN then refuses with SCP_NOT_POSSIBLE instead
// of writing dates in some assumed format.
IRegionalSettingsModel* statefulRegionalSettings()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;
}

// The commands of this file, in the order of the command table.
const bool kStatefulCommandsRegistered = [] {
    // Runs during static initialisation. In the lines that follow, the registration stands left of
    // "&& ok", so a refused one does not stop the later ones from being registered; the result is
    // true only if all were accepted.
    bool ok = ScpModel::addScpCommand(QStringLiteral("FC"), &StatefulSCPHandler::FCHandler);
    ok = ScpModel::addScpCommand(QStringLiteral("FD"), &StatefulSCPHandler::FDHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FE"), &StatefulSCPHandler::FEHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FF"), &StatefulSCPHandler::FFHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FG"), &StatefulSCPHandler::FGHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FH"), &StatefulSCPHandler::FHHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FI"), &StatefulSCPHandler::FIHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FL"), &StatefulSCPHandler::FLHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FN"), &StatefulSCPHandler::FNHandler) && ok;
    ok = ScpModel::addScpCommand(QStringLiteral("FR"), &StatefulSCPHandler::FRHandler) && ok;
    return ok;
}();

} // namespace

// ---------------------------------------------------------------- creation

StatefulSCPHandler::StatefulSCPHandler()
    : QObject(nullptr)
{
    // False asks for blocking mode, which requestDocument relies on: its callbacks write to its
    // local variables. The port is read once here, and a reset does not read it again.
    m_requester = new RESTRequester(this, false);
    m_requester->setServer(QStringLiteral("127.0.0.1"));
    m_requester->setPort(WebApiPort::serving());
    Favourites* favourites
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().favouritesModel() : nullptr;
    if (favourites)
        connect(favourites, &Favourites::favouriteLoaded, this, &StatefulSCPHandler::eh_favouriteLoaded);
    else
        QLOG(Log::Warning | Log::Scp) << "StatefulSCPHandler::StatefulSCPHandler - no favourites model to follow";
}

// Clears the slot only if it points to this object, so that the end of any other instance leaves
// the shared one in place. The next command then makes a new one.
StatefulSCPHandler::~StatefulSCPHandler()
{
    if (statefulInstanceSlot() == this)
        statefulInstanceSlot() = nullptr;
}

StatefulSCPHandler* StatefulSCPHandler::instance()
{
    return statefulSCPHandler();
}

void StatefulSCPHandler::reset()
{
    // No instance yet: the first command makes a fresh one. Making it here
    // would load the catalogue from inside a table's deletion.
    if (StatefulSCPHandler* handler = statefulInstanceSlot())
        handler->_reset();
}

void StatefulSCPHandler::eh_favouriteLoaded()
{
    _reset();
}

// The depth is raised before the pending field list is built, because building it sends a request,
// and a reset that arrives during that wait must find a command running. The flag is cleared first
// for the same reason: a command nested in the wait would otherwise begin the same rebuild again.
void StatefulSCPHandler::beginCommand()
{
    ++m_commandDepth;
    if (m_defaultFieldsPending) {
        m_defaultFieldsPending = false;
        _defaultFIFields();
    }
}

// Counterpart of beginCommand; the two must be paired. With nested commands the depth goes from 2
// to 1 and a pending reset keeps waiting; from 1 to 0 it is carried out. The depth is already 0
// when _reset is called, so it does its work instead of putting it off again.
void StatefulSCPHandler::endCommand()
{
    QV_ASSERT(m_commandDepth > 0);
    --m_commandDepth;
    if (m_commandDepth == 0 && m_resetPending) {
        m_resetPending = false;
        _reset();
    }
}

// Returns the command state to its beginning, or notes that this is due. However many resets
// arrive during one command, the single flag makes them one reset at its end.
void StatefulSCPHandler::_reset()
{
    if (m_commandDepth > 0) {
        // A command of the set is running (its own deletion, or a favourite
        // loaded during its wait): it finishes on the state it started with.
        m_resetPending = true;
        return;
    }
    // From here on no request is made, so nothing can interrupt the reset half-way.
    m_deleteBatchSize = kDeleteBatchSize;
    m_dataPage = FGState::SessionData;
    m_fieldHeaderIndex = 0;
    m_fieldCatalogue.clear();
    m_selectedFields.clear();
    m_currentSessionId = kNoSession;
    // A null document is what makes the next FL read the session list afresh, so document and
    // cursor are dropped together.
    m_sessionListDocument = QDomDocument();
    m_sessionListCursor = QDomElement();
    m_recordCursor = FNState();
    m_socuState = SOCUState();
    m_lifeFieldDocument = QDomDocument();
    m_lifeFieldTraits.clear();
    // The default field list is rebuilt (through the web API) by the next
    // command of the set, not inside the deletion or load that reset it.
    m_defaultFieldsPending = true;
}

// ---------------------------------------------------------------- requests

void StatefulSCPHandler::logRequestError(const char* where, int code)
{
    // The code is not always a fault of the network: RESTRequester also reports ContentReSendError
    // for a request refused because another is outstanding, and UnknownContentError for a reply
    // that does not parse as XML.
    QLOG(Log::Debug | Log::Scp) << where << "- web API request failed, network error" << code;
}

// Turns a request with callbacks into a plain call. The lambdas capture local variables by
// reference, which is valid only because the requester is in blocking mode and has finished with
// the callbacks when get, post, put or del returns.
QDomDocument StatefulSCPHandler::requestDocument(RequestMethod method, const QString& path, const QByteArray& body,
                                                 const char* where, bool* failed)
{
    // Remains null if the request is refused, since only the error callback runs then. After a
    // network or parse error the reply callback still delivers a document without a root element,
    // and isNull() does not reveal that. Callers that must tell failure from an empty answer
    // therefore need the failed flag as well.
    QDomDocument document;
    bool errorSeen = false;
    auto onReply = [&document](QDomDocument reply) { document = reply; };
    auto onError = [&errorSeen, where](QNetworkReply::NetworkError code) {
        errorSeen = true;
        logRequestError(where, int(code));
    };
    switch (method) {
    case RequestMethod::Get:
        m_requester->get(path, onReply, onError);
        break;
    case RequestMethod::Post:
        m_requester->post(path, body, onReply, onError);
        break;
    case RequestMethod::Put:
        m_requester->put(path, body, onReply, onError);
        break;
    case RequestMethod::Delete:
        m_requester->del(path, body, onReply, onError);
        break;
    }
    // Optional: callers that go on to look for an element may leave it out, since a failed request
    // yields no ads:body for adsPath to find.
    if (failed)
        *failed = errorSeen;
    return document;
}

QDomDocument StatefulSCPHandler::getDocument(const QString& path, const char* where, bool* failed)
{
    return requestDocument(RequestMethod::Get, path, QByteArray(), where, failed);
}

// Follows the tags downwards from ads:body, taking the first matching child at each step. A wrong
// root or a missing step gives a null element, on which further lookups simply give null or empty
// results, so callers can chain calls without testing in between. An empty tag list returns the
// body itself, which _FEHandler uses to tell a usable document from none.
QDomElement StatefulSCPHandler::adsPath(const QDomDocument& document, const QStringList& tags)
{
    QDomElement element = document.documentElement();
    if (element.isNull() || element.tagName() != kStatefulTagBody)
        return QDomElement();
    for (const QString& tag : tags) {
        element = element.firstChildElement(tag);
        if (element.isNull())
            return element;
    }
    return element;
}

// ---------------------------------------------------------------- registered handlers

ScpModel::ScpErrorCode StatefulSCPHandler::FCHandler(const QString& parameters, QString& reply)
{
    // The command table takes static functions, so each entry point passes through runCommand to
    // the member that does the work. The lambda's result is returned here, so it has run by then
    // and may hold both parameters by reference.
    return runCommand([&](StatefulSCPHandler& h) { return h._FCHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FDHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._FDHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FEHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._FEHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FFHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._FFHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FGHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._FGHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FHHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._FHHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FIHandler(const QString& parameters, QString& reply)
{
    // True: fields chosen over the line are also made visible in the data table. The default list
    // built internally passes false and leaves the table as it is.
    return runCommand([&](StatefulSCPHandler& h) { return h._FIHandler(parameters, reply, true); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FLHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._FLHandler(parameters, reply); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FNHandler(const QString& parameters, QString& reply)
{
    // The settings are fetched anew for each FN, so a line follows the regional settings model in
    // force at that moment.
    return runCommand(
        [&](StatefulSCPHandler& h) { return h._FNHandler(parameters, reply, statefulRegionalSettings()); });
}

ScpModel::ScpErrorCode StatefulSCPHandler::FRHandler(const QString& parameters, QString& reply)
{
    return runCommand([&](StatefulSCPHandler& h) { return h._FRHandler(parameters, reply); });
}

// ---------------------------------------------------------------- field ids and catalogue

QString StatefulSCPHandler::_mapSCPFieldIdToInternalFieldName(const QString& id) const
{
    for (const auto& entry : statefulFieldIdMap()) {
        if (entry.first == id)
            return entry.second;
    }
    return QString();
}

// An empty result means that the column has no id on the line; _traitNodeToFieldState uses this to
// pass over such a trait.
QString StatefulSCPHandler::_mapInternalFieldNameToSCPFieldId(const QString& column) const
{
    for (const auto& entry : statefulFieldIdMap()) {
        if (entry.second == column)
            return entry.first;
    }
    return QString();
}

// Text leaves the switch by break and shares the final return, so a value outside the enumeration
// also gives 'A' rather than leaving the function without a result.
QChar StatefulSCPHandler::_fieldTypeToChar(FHState::FieldState::Type type)
{
    switch (type) {
    case FHState::FieldState::Numeric:
        return QLatin1Char('N');
    case FHState::FieldState::Lov:
        return QLatin1Char('O');
    case FHState::FieldState::Date:
        return QLatin1Char('D');
    case FHState::FieldState::Text:
        break;
    }
    return QLatin1Char('A');
}

// Rebuilds the catalogue that FI, FH and FN look fields up in. It is emptied first, so after a
// failed request it stays empty and every id is unknown until it is filled again.
void StatefulSCPHandler::_populateSCPFieldInformationFromREST()
{
    m_fieldCatalogue.clear();
    // Traits can depend on the session. Session 5 asks for /traits?sessionId=5; without a positive
    // id the general list is read.
    const QString path = m_currentSessionId <= 0
        ? QStringLiteral("/traits")
        : QStringLiteral("/traits?sessionId=%1").arg(m_currentSessionId);
    const QDomDocument document = getDocument(path, "StatefulSCPHandler::_populateSCPFieldInformationFromREST");
    for (QDomElement trait = adsPath(document, {kStatefulTagTraits}).firstChildElement(); !trait.isNull();
         trait = trait.nextSiblingElement()) {
        // The outcome is not looked at: a malformed trait is left out and the rest of the list is
        // still taken.
        bool ok = false;
        _traitNodeToFieldState(trait, &ok);
    }
}

// Enters one trait in the catalogue and returns its header text, for example "F2OBreed" for id F2,
// a list of values named Breed. An empty result has two meanings that ok tells apart: false for a
// trait lacking its name, identifier or enabled attribute, true for one that is well formed but
// deleted or without an id on the line.
QString StatefulSCPHandler::_traitNodeToFieldState(QDomElement trait, bool* ok)
{
    QV_ASSERT(ok);
    const QDomElement name = trait.firstChildElement(kStatefulTagName);
    const QDomElement internal = trait.firstChildElement(kStatefulTagInternalId);
    const QDomElement maxLength = trait.firstChildElement(kStatefulTagMaxLength);
    FHState::FieldState state;
    // A starting value that text and list fields keep; a missing or unreadable maximum length
    // counts as 0.
    state.length = maxLength.isNull() ? 0 : maxLength.text().toInt();
    const QString tag = trait.tagName();
    if (tag == kStatefulTagLov) {
        state.type = FHState::FieldState::Lov;
    } else if (tag == kStatefulTagNumeric) {
        state.type = FHState::FieldState::Numeric;
        // Replaces whatever maximum length the trait declared.
        state.length = kStatefulNumericLength;
    } else if (tag == kStatefulTagDateTrait) {
        state.type = FHState::FieldState::Date;
        const QDomElement format = trait.firstChildElement(kStatefulTagDateFormat);
        // The length of the format text stands for the length of the date: "dd/MM/yyyy" gives 10.
        // Without a format the declared maximum length stays.
        if (!format.isNull())
            state.length = format.text().size();
    } else {
        state.type = FHState::FieldState::Text;
    }
    // The enabled attribute has to be present, whatever its value. This is checked before the
    // identifier is used, so nothing incomplete reaches the catalogue.
    if (name.isNull() || internal.isNull() || !trait.hasAttribute(QStringLiteral("enabled"))) {
        *ok = false;
        return QString();
    }
    const QString id = _mapInternalFieldNameToSCPFieldId(internal.text());
    *ok = true;
    if (id.isEmpty() || trait.attribute(QStringLiteral("deleted"), QStringLiteral("false")) == QLatin1String("true"))
        return QString();
    state.internalName = internal.text();
    state.enabled = trait.attribute(QStringLiteral("enabled")) == QLatin1String("true");
    // The tag under which FN finds the value in a record. Without a mapping the trait's name
    // serves, and FN then also tries it as the name of a custom entry.
    state.recordTag = trait.attribute(QStringLiteral("mappedTo"), name.text());
    state.name = name.text();
    // Only "lifeData" makes a life field; a trait with any other use, or none stated, is read from
    // the session record.
    state.sessionData = trait.attribute(QStringLiteral("use")) != QLatin1String("lifeData");
    state.idField = trait.attribute(QStringLiteral("isID")) == QLatin1String("true");
    state.readOnly = statefulIsReadOnlyId(id);
    // Replaces an earlier trait with the same id, so the last one in the document counts.
    m_fieldCatalogue.insert(id, state);
    return id + _fieldTypeToChar(state.type) + state.name;
}

// Loads the value lists behind the index lookups. The state is cleared first and its document set
// only on success, so after a failure the next lookup finds it null and tries again. Once loaded,
// the lists are kept until this method or _reset runs again, and later changes to the traits are
// not seen before then.
void StatefulSCPHandler::_resetSOCU()
{
    m_socuState = SOCUState();
    bool failed = false;
    const QDomDocument document = getDocument(QStringLiteral("/traits"), "StatefulSCPHandler::_resetSOCU", &failed);
    if (document.isNull() || failed)
        return;
    m_socuState.document = document;
    for (QDomElement lov = adsPath(document, {kStatefulTagTraits}).firstChildElement(kStatefulTagLov); !lov.isNull();
         lov = lov.nextSiblingElement(kStatefulTagLov)) {
        m_socuState.lovTraits.append(lov);
        const QString name = lov.firstChildElement(kStatefulTagName).text();
        if (name.isEmpty())
            continue;
        QStringList values;
        for (QDomElement value = lov.firstChildElement(kStatefulTagValue); !value.isNull();
             value = value.nextSiblingElement(kStatefulTagValue))
            values.append(value.text());
        // The order of the values must be kept: their position is the number used on the line.
        m_socuState.values.insert(name, values);
    }
}

// Indexes on the line count from 1, and 0 means no value. With the values Angus and Hereford, 1
// gives Angus, 2 gives Hereford, and 3 gives an empty string.
QString StatefulSCPHandler::_mapIndexToLovValue(const QString& fieldName, int index)
{
    if (index == 0 || fieldName.isEmpty())
        return QString();
    if (m_socuState.document.isNull())
        _resetSOCU();
    // An unknown field name yields an empty list here, so every index for it falls out of range
    // below.
    const QStringList& values = m_socuState.values[fieldName];
    if (index < 1 || index > values.size())
        return QString();
    return values.at(index - 1);
}

// The reverse of _mapIndexToLovValue, again counting from 1.
QString StatefulSCPHandler::_mapLovValueToIndex(const QString& fieldName, const QString& value)
{
    if (fieldName.isEmpty() || value.isEmpty())
        return QStringLiteral("0");
    if (m_socuState.document.isNull())
        _resetSOCU();
    // indexOf gives -1 for a value that is not in the list, so adding 1 turns it into 0, the same
    // answer as for an empty value. With Angus and Hereford, Hereford is at position 1 and becomes
    // "2".
    const int position = m_socuState.values[fieldName].indexOf(value);
    return QString::number(position + 1);
}

// ---------------------------------------------------------------- field list

void StatefulSCPHandler::_resetFHFields()
{
    m_selectedFields.clear();
    m_fieldHeaderIndex = 0;
    _defaultFIFields();
}

// Refreshes the catalogue and picks the ids that suit the current page, in the catalogue's own
// order. The refresh has to come first, because the ids are checked against the same catalogue
// when the list is applied.
QStringList StatefulSCPHandler::_fetchDefaultFIFields()
{
    _populateSCPFieldInformationFromREST();
    QStringList ids;
    for (auto it = m_fieldCatalogue.cbegin(); it != m_fieldCatalogue.cend(); ++it) {
        const FHState::FieldState& field = it.value();
        if (field.readOnly)
            continue;
        // On the life data page every life field counts, enabled or not. The session data page
        // takes those too, along with the session fields that are enabled; a disabled session
        // field is left out. On the session list page neither branch applies and the list stays
        // empty.
        if (m_dataPage == FGState::LifeData && !field.sessionData)
            ids.append(it.key());
        else if (m_dataPage == FGState::SessionData && (field.enabled || !field.sessionData))
            ids.append(it.key());
    }
    QLOG(Log::System | Log::Scp).noquote() << "Default FI list:[" + ids.join(QLatin1Char(',')) + "]";
    return ids;
}

// Applies the default list through the same checks as an FI command, but without touching the
// table layout. An empty list makes _FIHandler return at once, which is why the old selection is
// cleared here beforehand.
void StatefulSCPHandler::_defaultFIFields()
{
    m_selectedFields.clear();
    QString reply;
    _FIHandler(_fetchDefaultFIFields().join(QLatin1Char(',')), reply, false);
}

// Takes all ids or none. For "F0,XX" with XX unknown, F0 is added, XX stops the loop and the
// selection is emptied again. The selection held before is lost as well; with none left, FH
// answers with an empty reply and the next FN that gets as far as a record page falls back on the
// default list.
bool StatefulSCPHandler::_validateAndAddToSpecifyFields(const QList<QString>& ids, bool makeVisible)
{
    m_selectedFields.clear();
    bool result = true;
    for (const QString& id : ids) {
        if (!m_fieldCatalogue.contains(id)) {
            result = false;
            break;
        }
        m_selectedFields.append(id);
    }
    // The layout is touched only after every id has been found, so an unknown id changes nothing
    // on the screen.
    if (result && makeVisible)
        result = _setFieldsVisible(ids);
    if (!result)
        m_selectedFields.clear();
    return result;
}

// Shows the given fields in the data table of the current session. Fields already listed keep
// their place and new ones go to the end. The layout is handed back to the model only after every
// field has been checked; the first that cannot be shown ends the method with false.
bool StatefulSCPHandler::_setFieldsVisible(const QList<QString>& ids)
{
    IFieldManager* fieldManager
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    IFieldLayoutSetupModel* layouts = fieldManager ? fieldManager->layouts() : nullptr;
    if (!layouts) {
        QLOG(Log::Error | Log::Scp) << "StatefulSCPHandler::_setFieldsVisible - no field layouts";
        return false;
    }
    const QString layoutName = FieldLayoutSetupModel::kDataTableFieldLayout;
    FieldList visible = layouts->fieldLayout(layoutName, m_currentSessionId).onlyVisible();
    // Additions go into this second list, while the search for fields already listed runs over the
    // first.
    FieldList list = visible;
    for (const QString& id : ids) {
        const QString name = m_fieldCatalogue.value(id).internalName;
        QSharedPointer<LayoutField> layoutField = layouts->findLayoutField(name, layoutName);
        if (!layoutField) {
            layoutField = visible.field(name, true);
            if (layoutField) {
                layoutField->setVisible(true);
                list.append(layoutField);
            }
        } else {
            layoutField->setVisible(true);
            const FieldPtr field = layoutField->_getField(false);
            bool listed = false;
            // Two entries are the same if they refer to the same field; names decide only when one
            // of them has no field behind it.
            for (const QSharedPointer<LayoutField>& entry : qAsConst(visible)) {
                const FieldPtr entryField = entry->_getField(false);
                if ((field && entryField) ? field == entryField : entry->name() == layoutField->name()) {
                    listed = true;
                    break;
                }
            }
            if (!listed)
                list.append(layoutField);
        }
        // Setting the flag is no proof that the field shows, so the list is asked again before the
        // next id is taken.
        if (!list.onlyVisible().field(name, false)) {
            QLOG(Log::Warning | Log::Scp) << "StatefulSCPHandler::_setFieldsVisible - cannot show" << name;
            return false;
        }
    }
    layouts->setFieldLayout(layoutName, list, m_currentSessionId);
    return true;
}

// ---------------------------------------------------------------- FG FF FL FE FC

ScpModel::ScpErrorCode StatefulSCPHandler::_FGHandler(const QString& parameters, QString& reply)
{
    static const QString sessionDataSCPString = QStringLiteral("DD");
    static const QString sessionListSCPString = QStringLiteral("FD");
    static const QString lifeDataSCPString = QStringLiteral("LD");
    // Without a parameter the command is a query and changes nothing.
    if (parameters.isEmpty()) {
        switch (m_dataPage) {
        case FGState::SessionData:
            reply = sessionDataSCPString;
            break;
        case FGState::SessionList:
            reply = sessionListSCPString;
            break;
        case FGState::LifeData:
            reply = lifeDataSCPString;
            break;
        }
        return ScpModel::SCP_OK;
    }
    if (parameters == sessionDataSCPString) {
        // Choosing a page with records discards the list set by FI, even when that page was
        // already the current one, and sends a request for the traits. The session list has no
        // record fields, so its branch leaves the list alone.
        m_dataPage = FGState::SessionData;
        _resetFHFields();
    } else if (parameters == sessionListSCPString) {
        m_dataPage = FGState::SessionList;
    } else if (parameters == lifeDataSCPString) {
        m_dataPage = FGState::LifeData;
        _resetFHFields();
    } else {
        // An unknown page name leaves the current page and field list in force.
        return ScpModel::SCP_OUT_OF_RANGE;
    }
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode StatefulSCPHandler::_FFHandler(const QString& parameters, QString& reply)
{
    reply = QString();
    if (parameters.isEmpty()) {
        // The first query without a chosen session adopts the one the program is working in. It is
        // kept from then on, so a later change of session in the program does not move it.
        if (m_currentSessionId == kNoSession && CurrentSessionModel::_instance)
            m_currentSessionId = CurrentSessionModel::_instance->currentSessionId();
        reply = QString::number(m_currentSessionId - 1);
        return ScpModel::SCP_OK;
    }
    // The largest 64-bit number is refused because adding 1 below would overflow.
    bool number = false;
    const qint64 n = parameters.toLongLong(&number);
    // Session ids are positive: a negative number stands for no session.
    if (!number || n < 0 || n == std::numeric_limits<qint64>::max())
        return ScpModel::SCP_OUT_OF_RANGE;
    // Numbers on the line are one lower than the session ids: "4" selects session 5 and asks for
    // /sessions/5?count=true, and the query above answers 4 for it.
    const qint64 id = n + 1;
    const QString path = QStringLiteral("/sessions/%1?count=true").arg(id);
    bool failed = false;
    const QDomDocument counted = getDocument(path, "StatefulSCPHandler::_FFHandler", &failed);
    if (failed || counted.isNull())
        return ScpModel::SCP_NOT_POSSIBLE;
    const QDomElement sessions = adsPath(counted, {kStatefulTagSessions});
    // A count above zero means that the session exists and can simply be selected. The field
    // catalogue and list are not rebuilt here; they go on describing the traits read earlier until
    // the default list is next built.
    if (sessions.attribute(kStatefulAttrCount).toLongLong() > 0) {
        m_currentSessionId = id;
        return ScpModel::SCP_OK;
    }
    ADSSessionUpdatePayload payload;
    // A new session without records: an empty record would name no animal.
    payload.m_includeAnimalSessionData = false;
    payload.updateValue(kStatefulTagInternalId, QString::number(id));
    // The digits are a minimum width: id 5 gives the suffix "005", while id 1234 keeps its four
    // digits.
    payload.updateValue(kStatefulTagName, CurrentSessionModel::kDefaultNewSessionNameStartStr()
                                              + QStringLiteral("%1").arg(id, kStatefulSessionNameDigits, 10,
                                                                         QLatin1Char('0')));
    const QDomDocument created = requestDocument(RequestMethod::Post, path, payload.asXML().toUtf8(),
                                                 "StatefulSCPHandler::_FFHandler", &failed);
    if (failed || created.isNull())
        return ScpModel::SCP_NOT_POSSIBLE;
    // Set only after the session has been created, so a failure leaves the earlier selection in
    // force.
    m_currentSessionId = id;
    return ScpModel::SCP_OK;
}

// Each call gives one session. An empty reply with SCP_OK marks the end and drops the document, so
// the call after it reads the list again. Sessions without records are passed over: with sessions
// 1, 2 and 3, of which 2 is empty, the replies are "0", "2" and then an empty one.
ScpModel::ScpErrorCode StatefulSCPHandler::_FLHandler(const QString& parameters, QString& reply)
{
    reply = QLatin1String("");
    if (!parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_NOT_ALLOWED;
    if (m_sessionListDocument.isNull()) {
        bool failed = false;
        const QDomDocument document = getDocument(QStringLiteral("/sessions"), "StatefulSCPHandler::_FLHandler", &failed);
        if (failed || document.isNull()) {
            // Not the end of the list: the list could not be read.
            m_sessionListDocument = QDomDocument();
            m_sessionListCursor = QDomElement();
            return ScpModel::SCP_NOT_POSSIBLE;
        }
        m_sessionListDocument = document;
        m_sessionListCursor = adsPath(document, {kStatefulTagSessions}).firstChildElement();
    } else {
        // The cursor still stands on the session reported last, so it has to move on before the
        // search begins.
        m_sessionListCursor = m_sessionListCursor.nextSiblingElement();
    }
    for (;;) {
        if (m_sessionListCursor.isNull()) {
            m_sessionListDocument = QDomDocument();
            return ScpModel::SCP_OK;
        }
        // An entry lacking its id or its animals ends the command with an error. The cursor stays
        // on it, so the next call goes on with the entry after it.
        const QDomElement id = m_sessionListCursor.firstChildElement(kStatefulTagSessionId);
        const QDomElement animals = m_sessionListCursor.firstChildElement(kStatefulTagAnimals);
        if (id.isNull() || animals.isNull())
            return ScpModel::SCP_NOT_POSSIBLE;
        if (animals.attribute(kStatefulAttrCount).toLongLong() > 0) {
            const qint64 value = id.text().toLongLong();
            // The same shift by one as in FF, so the number can be given back to FF to select the
            // session. An id of 0, which is also what unreadable text becomes, is left as it is.
            reply = QString::number(value >= 1 ? value - 1 : value);
            return ScpModel::SCP_OK;
        }
        m_sessionListCursor = m_sessionListCursor.nextSiblingElement();
    }
}

// Counts what the current page holds: sessions, records of the current session, or animals. Failed
// requests need no test of their own, as they end in a null element and so in SCP_INCOMPLETE.
ScpModel::ScpErrorCode StatefulSCPHandler::_FEHandler(const QString& parameters, QString& reply)
{
    reply = QLatin1String("");
    if (!parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_NOT_ALLOWED;
    QDomElement counted;
    switch (m_dataPage) {
    case FGState::SessionList:
        counted = adsPath(getDocument(QStringLiteral("/sessions?count=true"), "StatefulSCPHandler::_FEHandler"),
                          {kStatefulTagSessions});
        break;
    case FGState::SessionData:
        counted = adsPath(getDocument(QStringLiteral("/sessions/%1?count=true").arg(m_currentSessionId),
                                      "StatefulSCPHandler::_FEHandler"),
                          {kStatefulTagSessions, kStatefulTagSession, kStatefulTagAnimals});
        break;
    case FGState::LifeData: {
        const QDomDocument document
            = getDocument(QStringLiteral("/animals?count=true"), "StatefulSCPHandler::_FEHandler");
        // A reply without ads:body is a failure, but a proper body without ads:animals means that
        // there are none and counts as 0. The other two pages do not make this distinction.
        if (adsPath(document, {}).isNull())
            return ScpModel::SCP_INCOMPLETE;
        counted = adsPath(document, {kStatefulTagAnimals});
        if (counted.isNull()) {
            reply = QStringLiteral("0");
            return ScpModel::SCP_OK;
        }
        break;
    }
    }
    if (counted.isNull() || !counted.hasAttribute(kStatefulAttrCount))
        return ScpModel::SCP_INCOMPLETE;
    // Passed on as text, unconverted; _FCHandler compares it with "0".
    reply = counted.attribute(kStatefulAttrCount);
    return ScpModel::SCP_OK;
}

// Deletes what the current page holds: all animals in batches on the life data page, or the
// records of the current session in one request. The session list cannot be deleted this way.
ScpModel::ScpErrorCode StatefulSCPHandler::_FCHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(parameters)
    Q_UNUSED(reply)
    if (m_dataPage == FGState::SessionList)
        return ScpModel::SCP_NOT_POSSIBLE;
    if (m_dataPage == FGState::LifeData) {
        ADSDeleteAnimalsPayload payload;
        // The ids deleted in the round before. Finding one of them in the next page shows that the
        // deletion had no effect, and without this check the loop would fetch the same page for
        // ever.
        QSet<qint64> previousBatch;
        for (;;) {
            bool failed = false;
            // Each round reads from record 0, because the deletion before it has moved the
            // remaining animals to the front. With a batch size of 100 and 250 animals, the rounds
            // list 100, 100 and 50, and the short page ends the loop.
            const QDomDocument page
                = getDocument(QStringLiteral("/animals?fromRecords=0&toRecords=%1").arg(m_deleteBatchSize - 1),
                              "StatefulSCPHandler::_FCHandler", &failed);
            const QDomElement animals = adsPath(page, {kStatefulTagAnimals});
            if (failed || animals.isNull())
                return ScpModel::SCP_NOT_POSSIBLE;
            // The payload is reused from round to round; without this it would name the animals
            // already deleted again.
            payload.reset();
            QSet<qint64> batch;
            for (QDomElement animal = animals.firstChildElement(kStatefulTagAnimal); !animal.isNull();
                 animal = animal.nextSiblingElement(kStatefulTagAnimal)) {
                const QDomElement id = animal.firstChildElement(kStatefulTagInternalId);
                // Nothing of this page has been deleted yet: the request goes out only after every
                // animal on it has given its id. Earlier batches stay deleted.
                if (id.isNull())
                    return ScpModel::SCP_NOT_POSSIBLE;
                const qint64 value = id.text().toLongLong();
                // An animal offered again after its deletion was not deleted:
                // stop rather than loop for ever.
                if (previousBatch.contains(value)) {
                    QLOG(Log::Error | Log::Scp) << "StatefulSCPHandler::_FCHandler - animal" << value
                                                << "survived its deletion";
                    return ScpModel::SCP_NOT_POSSIBLE;
                }
                batch.insert(value);
                payload.addAnimalInternalIdToDelete(value);
            }
            // The last page is empty when the number of animals is an exact multiple of the batch
            // size; no deletion is sent for it.
            if (!batch.isEmpty()) {
                const QDomDocument deleted = requestDocument(RequestMethod::Delete, QStringLiteral("/animals"),
                                                             payload.asXML().toUtf8(),
                                                             "StatefulSCPHandler::_FCHandler", &failed);
                if (failed || deleted.isNull())
                    return ScpModel::SCP_NOT_POSSIBLE;
            }
            // Counts the elements rather than the set of ids, where a repeated id would count once
            // and make a full page look like the last.
            int listed = 0;
            for (QDomElement animal = animals.firstChildElement(kStatefulTagAnimal); !animal.isNull();
                 animal = animal.nextSiblingElement(kStatefulTagAnimal))
                ++listed;
            if (listed != m_deleteBatchSize)
                return ScpModel::SCP_OK;
            previousBatch = batch;
        }
    }
    if (m_currentSessionId == kNoSession)
        return ScpModel::SCP_NOT_POSSIBLE;
    QString count;
    // The page is SessionData at this point, so this counts the records of the current session. A
    // session that cannot be counted is not deleted from, and an empty one is reported as done
    // without a request.
    if (_FEHandler(QString(), count) != ScpModel::SCP_OK)
        return ScpModel::SCP_NOT_POSSIBLE;
    if (count == QLatin1String("0"))
        return ScpModel::SCP_OK;
    bool failed = false;
    const QDomDocument deleted
        = requestDocument(RequestMethod::Delete, QStringLiteral("/sessions/%1/animals").arg(m_currentSessionId),
                          QByteArray(), "StatefulSCPHandler::_FCHandler", &failed);
    // A failed request needs no separate test: its document has no summary, the element is null
    // and its text is empty, which is not "1".
    const QDomElement succeeded
        = adsPath(deleted, {kStatefulTagSessionsResponse, kStatefulTagResponseSummary, kStatefulTagNumberSucceeded});
    return succeeded.text() == QLatin1String("1") ? ScpModel::SCP_OK : ScpModel::SCP_NOT_POSSIBLE;
}

// ---------------------------------------------------------------- FI FH FD FR FN

ScpModel::ScpErrorCode StatefulSCPHandler::_FIHandler(const QString& parameters, QString& reply, bool makeVisible)
{
    Q_UNUSED(reply)
    if (parameters.isEmpty())
        return ScpModel::SCP_OK;
    // The whole text is checked before the selection is touched, so badly formed parameters leave
    // the current list in force. An empty parameter leaves it too and still succeeds.
    QList<QString> ids;
    // Empty parts are kept so that "F0,,F1" is refused for its part of length 0 rather than read
    // as two ids. The first bad part from the left decides which error is returned.
    const QStringList parts = parameters.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        if (part.size() > 2)
            return ScpModel::SCP_TEXT_TOO_LONG;
        if (part.size() < 2)
            return ScpModel::SCP_OUT_OF_RANGE;
        ids.append(part);
    }
    return _validateAndAddToSpecifyFields(ids, makeVisible) ? ScpModel::SCP_OK : ScpModel::SCP_OUT_OF_RANGE;
}

// Gives the header of one selected field per call and then an empty reply, which also rewinds.
// With two fields selected, the third call is empty and the fourth starts again with the first
// field.
ScpModel::ScpErrorCode StatefulSCPHandler::_FHHandler(const QString& parameters, QString& reply)
{
    reply = QLatin1String("");
    if (!parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_NOT_ALLOWED;
    if (m_selectedFields.isEmpty() || m_fieldCatalogue.isEmpty())
        return ScpModel::SCP_OK;
    // The comparison is >= because FI does not rewind the index: a shorter list may leave it
    // beyond the new end.
    if (m_fieldHeaderIndex >= m_selectedFields.size()) {
        m_fieldHeaderIndex = 0;
        return ScpModel::SCP_OK;
    }
    const QString id = m_selectedFields.at(m_fieldHeaderIndex);
    const FHState::FieldState field = m_fieldCatalogue.value(id);
    // Id, type letter and name follow each other without separators, as in "DWNWeight"; the first
    // three characters have a fixed meaning and the rest is the name.
    reply = id + _fieldTypeToChar(field.type) + field.name;
    ++m_fieldHeaderIndex;
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode StatefulSCPHandler::_FDHandler(const QString& parameters, QString& reply)
{
    if (!parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_NOT_ALLOWED;
    // Drops the page held as well as the position, so the next FN reads its records anew.
    m_recordCursor = FNState();
    reply = QString();
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode StatefulSCPHandler::_FRHandler(const QString& parameters, QString& reply)
{
    if (parameters.isEmpty())
        return ScpModel::SCP_PARAMETER_MISSING;
    bool number = false;
    const int index = parameters.toInt(&number);
    // toInt also fails for a number too large for an int, which is therefore reported as a bad
    // parameter and not as out of range.
    if (!number)
        return ScpModel::SCP_BAD_PARAMETER;
    // Records are counted from 0.
    if (index < 0)
        return ScpModel::SCP_OUT_OF_RANGE;
    // The new state holds no page. FN moves forward only from a page it holds, so after "FR 25"
    // the next FN fetches from record 25 and returns that one, not 26.
    m_recordCursor = FNState();
    m_recordCursor.index = index;
    reply = QString();
    return ScpModel::SCP_OK;
}

// Looks up a named entry among the custom data of a record. No entry of that name is normal and
// gives an empty value with ok true. A null record, or an entry without a name or value, sets ok
// to false, which makes FN give up the line as incomplete.
QString StatefulSCPHandler::_FN_findCustomValue(const QString& name, const QString& containerTag, QDomElement record,
                                                bool* ok)
{
    QV_ASSERT(ok);
    *ok = false;
    if (record.isNull())
        return QString();
    // Searches all levels below the record, so it does not matter how deeply the entries are
    // nested.
    const QDomNodeList entries = record.elementsByTagName(containerTag);
    for (int i = 0; i < entries.size(); ++i) {
        const QDomElement entry = entries.at(i).toElement();
        if (entry.isNull())
            return QString();
        const QDomElement entryName = entry.firstChildElement(kStatefulTagName);
        if (entryName.isNull())
            return QString();
        if (entryName.text() == name) {
            const QDomElement value = entry.firstChildElement(kStatefulTagValue);
            if (value.isNull())
                return QString();
            *ok = true;
            return value.text();
        }
    }
    *ok = true;
    return QString();
}

// Returns one record per call as a line of values separated by commas, fetching a new page
// whenever it holds none. An empty reply with SCP_OK is the end of the data; SCP_INCOMPLETE means
// that the data could not be read properly.
ScpModel::ScpErrorCode StatefulSCPHandler::_FNHandler(const QString& parameters, QString& reply,
                                                      IRegionalSettingsModel* regionalSettings)
{
    Q_UNUSED(parameters)
    reply = QLatin1String("");
    if (!regionalSettings) {
        QLOG(Log::Error | Log::Scp) << "StatefulSCPHandler::_FNHandler - no regional settings";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    if (m_dataPage == FGState::SessionList)
        return ScpModel::SCP_OK;

    // A reference to the member, so each assignment of a fresh FNState below resets the stored
    // position too.
    FNState& cursor = m_recordCursor;
    // Moves on from the record returned last. The index counts over the whole data set and not
    // within the page, so dropping a finished page makes the fetch below continue at the right
    // record.
    if (cursor.holdsDocument()) {
        cursor.currentRecord = cursor.currentRecord.nextSiblingElement();
        ++cursor.index;
        if (cursor.currentRecord.isNull())
            cursor.document = QDomDocument();
    }
    if (!cursor.holdsDocument()) {
        const int from = cursor.index;
        // Both ends are included: with a page size of 10, index 0 asks for 0 to 9, and after
        // record 9 the index is 10 and the request is for 10 to 19.
        const int to = cursor.index + cursor.pageSize - 1;
        const QString path = m_dataPage == FGState::SessionData
            ? QStringLiteral("/sessions/%1?fromRecords=%2&toRecords=%3").arg(m_currentSessionId).arg(from).arg(to)
            : QStringLiteral("/animals/?fromRecords=%1&toRecords=%2").arg(from).arg(to);
        bool failed = false;
        const QDomDocument page = getDocument(path, "StatefulSCPHandler::_FNHandler", &failed);
        if (failed || page.isNull()) {
            // A page that could not be read is no end of the data.
            cursor = FNState();
            return ScpModel::SCP_INCOMPLETE;
        }
        cursor.document = page;
        cursor.lifeData.clear();
        if (m_dataPage == FGState::SessionData) {
            const QDomElement records = adsPath(page, {kStatefulTagSessions, kStatefulTagSession, kStatefulTagAnimals});
            if (records.isNull()) {
                cursor = FNState();
                return ScpModel::SCP_INCOMPLETE;
            }
            // No records in this range is the regular end. The cursor starts over, so a further FN
            // begins the data again.
            if (records.hasAttribute(kStatefulAttrCount) && records.attribute(kStatefulAttrCount).toLongLong() == 0) {
                cursor = FNState();
                return ScpModel::SCP_OK;
            }
            cursor.currentRecord = records.firstChildElement(kStatefulTagAnimal);
            // The count did not say zero, yet there is no record: the page contradicts itself and
            // is not taken for the end.
            if (cursor.currentRecord.isNull()) {
                cursor = FNState();
                return ScpModel::SCP_INCOMPLETE;
            }
        } else {
            // A page without animals leaves the record null, and the test further down turns that
            // into the empty reply.
            cursor.currentRecord = adsPath(page, {kStatefulTagAnimals}).firstChildElement(kStatefulTagAnimal);
        }
        // The animals directly under the body carry the life data, on the session page as well as
        // the life page. They are indexed by internal id so that a record can find its animal
        // without a search for each field.
        for (QDomElement animal = adsPath(page, {kStatefulTagAnimals}).firstChildElement(kStatefulTagAnimal);
             !animal.isNull(); animal = animal.nextSiblingElement(kStatefulTagAnimal)) {
            const QDomElement id = animal.firstChildElement(kStatefulTagInternalId);
            if (!id.isNull())
                cursor.lifeData.insert(id.text().toLongLong(), animal);
        }
    }

    // Done after the page is fetched and before the line is built. It reads the traits through
    // another request but does not move the record cursor.
    if (m_selectedFields.isEmpty())
        _defaultFIFields();
    if (cursor.currentRecord.isNull())
        return ScpModel::SCP_OK;

    const QDomElement record = cursor.currentRecord;
    const QDomElement idElement = record.firstChildElement(kStatefulTagInternalId);
    // Null if the record has no id or the page brought no animal for it. Life fields then stay
    // empty in the line, which is not treated as an error.
    const QDomElement life = idElement.isNull() ? QDomElement() : cursor.lifeData.value(idElement.text().toLongLong());
    // A missing or unreadable time stamp gives an invalid date and time, whose text is empty, so
    // RD and RT are then empty values.
    const QDateTime stamp
        = QDateTime::fromString(record.firstChildElement(kStatefulTagDateTime).text(), Qt::ISODate);
    QStringList values;
    values.reserve(m_selectedFields.size() + 1);
    // Each line begins with the last digit of the record index: 9 for record 9, 0 for record 10, 5
    // for record 25.
    values.append(QString::number(cursor.index % kStatefulRollingDigitBase));
    for (const QString& id : qAsConst(m_selectedFields)) {
        // Ids and values are matched by position only, so each selected field adds exactly one
        // value, even an empty one. Record 12 with F0 and DW selected might read "2,A17,45.5".
        const FHState::FieldState field = m_fieldCatalogue.value(id);
        QString value;
        if (id == QLatin1String("RT")) {
            value = stamp.time().toString(Qt::ISODate);
        } else if (id == QLatin1String("RD")) {
            value = stamp.date().toString(regionalSettings->customDateFormat());
        } else {
            // Stays true for a value found directly and for a life field without an animal; only
            // the search in the custom data can clear it. The value is then put in its line form:
            // lists become their number except for DR, which keeps its text, ISO dates take the
            // regional form, and an empty weight becomes 0.0.
            bool ok = true;
            if (field.sessionData) {
                // A direct child with the mapped tag is preferred; the custom entries, which carry
                // the name as data, are searched only if there is none.
                const QDomElement child = record.firstChildElement(field.recordTag);
                value = !child.isNull() ? child.text()
                                        : _FN_findCustomValue(field.recordTag, kStatefulTagCustomSession, record, &ok);
            } else if (!life.isNull()) {
                const QDomElement child = life.firstChildElement(field.recordTag);
                value = !child.isNull() ? child.text()
                                        : _FN_findCustomValue(field.recordTag, kStatefulTagCustomLife, life, &ok);
            }
            if (!ok) {
                // The position is given up with the line, so the next FN does not continue behind
                // the damaged record but starts from a fresh cursor.
                cursor = FNState();
                return ScpModel::SCP_INCOMPLETE;
            }
            // The record date and time above are already in their line form.
            if (field.type == FHState::FieldState::Lov && id != QLatin1String("DR"))
                value = _mapLovValueToIndex(field.name, value);
            else if (field.type == FHState::FieldState::Date)
                value = regionalSettings->isoToCustomDate(value);
            else if (id == QLatin1String("DW") && value.isEmpty())
                value = QStringLiteral("0.0");
        }
        values.append(value);
    }
    reply = values.join(QLatin1Char(','));
    return ScpModel::SCP_OK;
}

// ---------------------------------------------------------------- resetter

StatefulSCPResetter::StatefulSCPResetter(QObject* parent)
    : QObject(parent)
{
}

// Takes effect at once if no command is running, otherwise at the end of the one that is.
void StatefulSCPResetter::eh_resetStatefulSCPHandler()
{
    StatefulSCPHandler::reset();
}
