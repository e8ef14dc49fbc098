/*
 * Builds the XML document for a session and the fields its data table shows. setSessionId stores
 * the id and loads the layout; asXML() picks and orders the fields from that layout and passes
 * them to asXML(fields), which puts header, session and traits under one body. The session part
 * comes from a one-row statement that _buildSessionsQuery assembles. Id and layout are shared
 * state, so setSessionId has to run before asXML() for a particular session; with the id at -1 the
 * statement takes the newest session and the layout is empty.
 */
#include "ads/fieldorderexporter.h"

#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"

#include <QMap>
#include <QSqlQuery>

FieldOrderExporter::FieldOrderExporter(IRegionalSettingsModel* regionalSettings, IFieldManager* fieldManager)
    : m_regionalSettings(regionalSettings)
    , m_fieldManager(fieldManager)
    , m_layouts(fieldManager ? fieldManager->layouts() : nullptr)
{
    _setupDefaultMappings(true, true);
}

FieldOrderExporter::~FieldOrderExporter() = default;

void FieldOrderExporter::setSessionId(qint64 id)
{
    m_sessionId = id;
    // Without a layout model the list is emptied too, so that the layout of a former session does
    // not stay behind for the new id.
    if (id == -1 || !m_layouts)
        m_sessionLayout = FieldList();
    else
        m_sessionLayout = m_layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, id);
}

bool FieldOrderExporter::_fieldMatchesFilter(FieldPtr field)
{
    // The null test stands first because the other conditions dereference the field.
    return field && !field->name().startsWith(QLatin1Char('@')) && AdsTraitElement::isRecordLocation(field->location())
        && field->type() != FieldType::Unknown;
}

QList<FieldPtr> FieldOrderExporter::_exportTraitsOnly()
{
    if (!m_fieldManager)
        return {};
    // Deleted fields are asked for as well, so a deleted field that the layout still shows can be
    // found below.
    const QList<FieldPtr> selected =
        m_fieldManager->getFieldsIncludingDeleted([this](const FieldPtr& field) { return _fieldMatchesFilter(field); });
    // Without a layout model there is no order or visibility to follow, so the filtered fields go
    // out as the manager gives them.
    if (!m_layouts)
        return selected;
    QMap<QString, FieldPtr> byName;
    for (const FieldPtr& field : selected)
        byName.insert(field->name(), field);
    QList<FieldPtr> result;
    for (const QSharedPointer<LayoutField>& entry : qAsConst(m_sessionLayout)) {
        if (!entry || !entry->visible())
            continue;
        const FieldPtr field = entry->field();
        // An entry without a field object is looked up by its own name. What goes out is the
        // manager's object from the map, not the one the layout holds.
        const auto it = byName.find(field ? field->name() : entry->name());
        if (it == byName.end())
            continue;
        result.append(it.value());
        // Removing the name makes a repeated entry miss: a layout of A, B, A exports A, B.
        byName.erase(it);
    }
    return result;
}

QString FieldOrderExporter::asXML()
{
    return asXML(_exportTraitsOnly());
}

QString FieldOrderExporter::asXML(const QList<FieldPtr>& fields)
{
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    const QDomElement session = writeOutADSSessions(document);
    if (!session.isNull())
        body.appendChild(session);
    QDomElement traits = document.createElement(kTraits);
    body.appendChild(traits);
    traits.setAttribute(kCount, QString::number(fields.size()));
    for (const FieldPtr& field : fields) {
        const QDomElement trait = fieldToDom(document, field);
        if (!trait.isNull())
            traits.appendChild(trait);
    }
    document.appendChild(body);
    return finishDocument(document);
}

QDomElement FieldOrderExporter::fieldToDom(QDomDocument& document, FieldPtr field)
{
    return AdsTraitElement::build(document, field, *this, m_regionalSettings, m_sessionLayout, false);
}

void FieldOrderExporter::_setTraitUse(QDomElement element, FieldLocation location)
{
    AdsTraitElement::setTraitUse(element, location);
}

DataExporter::Statement FieldOrderExporter::_buildSessionsQuery()
{
    using S = SessionTableModel;
    Statement statement;
    QStringList lines;
    lines << QStringLiteral("SELECT");
    lines << sessionListColumns();
    lines << QStringLiteral("FROM ") + Database::kSessionTableName;
    if (m_sessionId != -1) {
        lines << QStringLiteral("WHERE");
        lines << Database::kSessionTableName + QLatin1Char('.') + S::kSessionIdColumnName + QStringLiteral(" = ?");
        statement.values << m_sessionId;
    }
    // Sessions with the same start are decided by their end. SQLite sorts NULL lowest, so in this
    // descending order a session without an end comes after one that has it.
    lines << QStringLiteral("ORDER BY");
    lines << QStringList {S::kSessionStartDateColumnName + QStringLiteral(" DESC"),
                          S::kSessionEndDateColumnName + QStringLiteral(" DESC")}
                 .join(QStringLiteral(",\n"));
    lines << QStringLiteral("LIMIT 1");
    statement.text = lines.join(QLatin1Char('\n'));
    return statement;
}

// The document is passed by value, but QDomDocument is a handle: elements made through the copy
// belong to the caller's document and can be appended there.
QDomElement FieldOrderExporter::writeOutADSSessions(QDomDocument document)
{
    QSqlQuery query;
    // next() must move onto the first row before sessionDataOf can read it.
    if (!runStatement(query, _buildSessionsQuery(), "FieldOrderExporter::writeOutADSSessions") || !query.next())
        return QDomElement();
    return writeOutADSSession(document, sessionDataOf(query));
}

QDomElement FieldOrderExporter::writeOutADSSession(QDomDocument document, SessionData record)
{
    QDomElement session = document.createElement(kSession);
    session.setAttribute(kSessionType, kStandard);
    // An id of -1 means none, and both identifier elements are then left out.
    if (record.id != -1) {
        appendTextElement(document, session, kInternalIdentifier, QString::number(record.id));
        appendTextElement(document, session, kSession_id, QString::number(record.id));
    }
    appendTextElement(document, session, kName, record.name);
    const QString start = localDateTimeText(record.startDate, record.startTime);
    if (!start.isEmpty())
        appendTextElement(document, session, kSession_startDate, start);
    const QString end = localDateTimeText(record.endDate, record.endTime);
    if (!end.isEmpty())
        appendTextElement(document, session, kSession_endDate, end);
    QDomElement animals = document.createElement(kAnimals);
    animals.setAttribute(kCount, QString::number(record.animalCount));
    session.appendChild(animals);
    return session;
}
