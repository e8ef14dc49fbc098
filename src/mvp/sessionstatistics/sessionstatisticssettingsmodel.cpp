/*
 * Keeps the setup of each named report in one map and turns that map into XML and back. Setters go
 * through a compare-first helper that decides whether a change signal is emitted, while getters
 * fall back to defaults for a name the map lacks. Saving a favourite swaps field names for labels
 * where the helpers choose to. Loading swaps labels back to names first and checks the names
 * afterwards, and a report enters the map only when that check passes.
 */
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"

#include "database/database.h"
#include "database/sqlutils.h"
#include "drugs/drugattributetablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

namespace {
// Attribute and element names of the stored document, shared by writing and reading. Renaming one
// cuts off documents already saved, because readReport passes over a tag it doesn't know and the
// setting then keeps its earlier value.
const QString kStatSettingsVersionAttribute = QStringLiteral("version");
const QString kStatSettingsReportElement = QStringLiteral("report");
const QString kStatSettingsNameAttribute = QStringLiteral("name");
const QString kStatSettingsGroup1 = QStringLiteral("group1");
const QString kStatSettingsGroup2 = QStringLiteral("group2");
const QString kStatSettingsDataField = QStringLiteral("datafield");
const QString kStatSettingsAdditional = QStringLiteral("additionalfields");
const QString kStatSettingsStatistic = QStringLiteral("culmativeStatistic");

// Null while the application object doesn't exist. The callers then treat each name or label as
// plain text and hand it back unchanged.
IFieldManager* statSettingsFieldManager()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}

// A favourite names the user's own fields and the drugs by label, for
// another unit to find them by; a built-in record field by its name, which
// a change of language (it renames the built-in fields) leaves as it is.
QString statSettingsFavouriteText(const QString& name)
{
    // Not made when missing: a drug name or an unknown name stays as it is.
    IFieldManager* fields = statSettingsFieldManager();
    const FieldPtr field = fields && !name.isEmpty() ? fields->getField(name, false) : FieldPtr();
    if (!field)
        return name;
    // Fields of the treatment table count as not built in even when the user didn't define them,
    // so they too are written by label. A field with an empty label falls back to its name, which
    // keeps the stored text from being blank.
    const bool builtIn = !field->isUserDefined() && field->location() != FieldLocation::TreatmentTable;
    return builtIn || field->longLabel().isEmpty() ? name : field->longLabel();
}

// An empty name means no grouping on that level and passes. The two special groupings are accepted
// by name, before the column lookup that decides for every other name.
bool statSettingsUsableGroup(const QString& name)
{
    return name.isEmpty() || name == fieldnames::kTreatments || name == sessionstatisticsview::kBananaCauseGrouping
        || !sessionstatisticsview::recordColumnExpression(name).isEmpty();
}

// Grouping, data and additional fields must be record columns (the data
// field may also be a drug); a document naming anything else is not taken.
bool statSettingsUsableReport(const SessionStatisticsSettingsModel::ReportConfiguration& config)
{
    // Without the database nothing can be checked (nor shown).
    if (!Database::m_instance)
        return true;
    // The tests run from cheap to costly: the drug table is queried only when both groups pass and
    // the data field is neither empty nor a record column.
    const QString data = config.dataField.value();
    bool usable = statSettingsUsableGroup(config.groupBy1.value()) && statSettingsUsableGroup(config.groupBy2.value())
        && (data.isEmpty() || !sessionstatisticsview::recordColumnExpression(data).isEmpty()
            || SqlUtils::isExistingInTable(Database::kDrugAttributeTableName, DrugAttributeTableModel::kNameColumnName,
                                           data));
    // Once one name has failed, the && skips the column lookup for the remaining fields.
    for (const QString& field : config.additionalFields.value())
        usable = usable && !sessionstatisticsview::recordColumnExpression(field).isEmpty();
    return usable;
}

// Stores the value only when it differs and returns true only then, so a setter called again with
// the same value emits nothing. This also stops two objects that set each other from signalling
// endlessly.
template <typename T>
bool statSettingsSet(ExtendedAttributes<T>& attribute, const T& value)
{
    if (attribute.value() == value)
        return false;
    attribute.setValue(value);
    return true;
}
} // namespace

SessionStatisticsSettingsModel::SessionStatisticsSettingsModel(QObject* parent)
    : QObject(parent)
{
    sessionstatisticsview::registerMetaType();
}

SessionStatisticsSettingsModel::~SessionStatisticsSettingsModel() = default;

QString SessionStatisticsSettingsModel::toString(sessionstatisticsview::CulmativeStatistic statistic)
{
    switch (statistic) {
    case sessionstatisticsview::Average:
        return QStringLiteral("average");
    case sessionstatisticsview::Total:
        return QStringLiteral("total");
    }
    // Reached only by a number outside the enumeration. The switch has no default label, so
    // compilers can warn when a new statistic is added without a word here.
    return QString();
}

// The statistic is written only on success, so after unknown text the caller still holds its
// earlier value. The comparison is exact: "Average" with a capital gives false. readReport passes
// this function on as the parser for the stored word.
bool SessionStatisticsSettingsModel::fromString(QString text, sessionstatisticsview::CulmativeStatistic& statistic)
{
    if (text == QLatin1String("average")) {
        statistic = sessionstatisticsview::Average;
        return true;
    }
    if (text == QLatin1String("total")) {
        statistic = sessionstatisticsview::Total;
        return true;
    }
    return false;
}

// QMap::value returns a default configuration for an unknown report and doesn't insert it, so
// asking never adds a report to what save writes. The other getters work the same way.
QString SessionStatisticsSettingsModel::groupBy1(const QString& report) const
{
    return m_reports.value(report).groupBy1.value();
}

QString SessionStatisticsSettingsModel::groupBy2(const QString& report) const
{
    return m_reports.value(report).groupBy2.value();
}

QString SessionStatisticsSettingsModel::dataField(const QString& report) const
{
    return m_reports.value(report).dataField.value();
}

QStringList SessionStatisticsSettingsModel::additionalFields(const QString& report) const
{
    return m_reports.value(report).additionalFields.value();
}

sessionstatisticsview::CulmativeStatistic SessionStatisticsSettingsModel::culmativeStatistic(
    const QString& report) const
{
    return m_reports.value(report).culmativeStatistic.value();
}

// operator[] creates the report when it is missing, even if the value then equals the default and
// no signal follows. From then on save writes an element for it. The other setters do the same.
void SessionStatisticsSettingsModel::setGroupBy1(const QString& field, const QString& report)
{
    if (statSettingsSet(m_reports[report].groupBy1, field))
        emit groupBy1Changed();
}

void SessionStatisticsSettingsModel::setGroupBy2(const QString& field, const QString& report)
{
    if (statSettingsSet(m_reports[report].groupBy2, field))
        emit groupBy2Changed();
}

void SessionStatisticsSettingsModel::setDataField(const QString& field, const QString& report)
{
    if (statSettingsSet(m_reports[report].dataField, field))
        emit dataFieldChanged();
}

void SessionStatisticsSettingsModel::setAdditionalFields(const QStringList& fields, const QString& report)
{
    if (statSettingsSet(m_reports[report].additionalFields, fields))
        emit additionalFieldsChanged();
}

void SessionStatisticsSettingsModel::setCulmativeStatistic(sessionstatisticsview::CulmativeStatistic statistic,
                                                           const QString& report)
{
    if (statSettingsSet(m_reports[report].culmativeStatistic, statistic))
        emit culmativeStatisticChanged();
}

QString SessionStatisticsSettingsModel::labelOfField(const QString& name)
{
    // Not made when missing: a drug name or an unknown name stays as it is.
    IFieldManager* fields = statSettingsFieldManager();
    const FieldPtr field = fields ? fields->getField(name, false) : FieldPtr();
    if (!field)
        return name;
    const QString label = field->longLabel();
    return label.isEmpty() ? name : label;
}

// Undoes the label swap of a favourite. Text that is no label, such as a drug name or a built-in
// field's name, comes back unchanged.
QString SessionStatisticsSettingsModel::nameOfLabel(const QString& label)
{
    IFieldManager* fields = statSettingsFieldManager();
    if (!fields || label.isEmpty())
        return label;
    const FieldPtr field = fields->getFieldByLabel(label);
    // The found field counts only if its label is exactly the text asked for; a looser match would
    // quietly replace the name with that of another field.
    return (field && field->longLabel() == label) ? field->name() : label;
}

// Writes one report element per map entry, in ascending order of report name as QMap iterates. The
// root element is added even when the map is empty, and the result is always true.
bool SessionStatisticsSettingsModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement root = document.createElement(kRootNode);
    root.setAttribute(kStatSettingsVersionAttribute, kVersion);
    for (auto it = m_reports.constBegin(); it != m_reports.constEnd(); ++it) {
        const ReportConfiguration& config = it.value();
        QDomElement report = document.createElement(kStatSettingsReportElement);
        report.setAttribute(kStatSettingsNameAttribute, it.key());
        // Swaps a name for its favourite text only in a favourite; an ordinary save writes the
        // names as they are. Empty settings stay empty in both cases.
        const auto text = [isFavourite](const QString& name) {
            return (isFavourite && !name.isEmpty()) ? statSettingsFavouriteText(name) : name;
        };
        report.appendChild(store(kStatSettingsGroup1, text(config.groupBy1.value()), document));
        report.appendChild(store(kStatSettingsGroup2, text(config.groupBy2.value()), document));
        report.appendChild(store(kStatSettingsDataField, text(config.dataField.value()), document));
        // Empty entries are dropped from a favourite but kept in an ordinary save: a list of ""
        // and "A" is written with one entry in the first case and two in the second.
        QStringList additional;
        for (const QString& name : config.additionalFields.value()) {
            if (!isFavourite)
                additional << name;
            else if (!name.isEmpty())
                additional << statSettingsFavouriteText(name);
        }
        QDomElement list = document.createElement(kStatSettingsAdditional);
        store(list, additional, document);
        report.appendChild(list);
        // The statistic is stored as a fixed word and not as its enum number, so reordering the
        // enumeration leaves saved documents valid. It needs no label swap.
        report.appendChild(store(kStatSettingsStatistic, toString(config.culmativeStatistic.value()), document));
        root.appendChild(report);
    }
    parent.appendChild(root);
    return true;
}

// Reports the document doesn't name keep their present setup, since the map isn't cleared first.
// The result is true even when a report was rejected, and none of the change signals is emitted.
bool SessionStatisticsSettingsModel::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    Q_UNUSED(container)
    const QDomElement root = node.toElement();
    bool ok = false;
    // A missing version reads as 0, and text that is no number is set to 0 as well. Both therefore
    // take the branch of the first format, where the settings are direct children of the root.
    int version = root.attribute(kStatSettingsVersionAttribute, QStringLiteral("0")).toInt(&ok);
    if (!ok)
        version = 0;
    if (version == kVersion) {
        for (QDomElement e = root.firstChildElement(kStatSettingsReportElement); !e.isNull();
             e = e.nextSiblingElement(kStatSettingsReportElement))
            readReport(e, e.attribute(kStatSettingsNameAttribute), isFavourite);
    } else {
        // The first format held the statistics screen's setup directly.
        readReport(root, kDefaultReportName, isFavourite);
    }
    return true;
}

// Reads one report's settings from the children of the element, whether that is a report element
// or the root of the first format. Unknown tags are ignored.
void SessionStatisticsSettingsModel::readReport(const QDomElement& element, const QString& report, bool isFavourite)
{
    // Work starts on a copy of the present setup, so a setting without an element keeps its value,
    // and the map stays untouched until the check below has passed. If a report name occurs twice,
    // the second element is laid over the result of the first.
    ReportConfiguration config = m_reports.value(report);
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        QString text = e.text();
        if (tag == kStatSettingsGroup1) {
            config.groupBy1.setValue(unescape(text));
        } else if (tag == kStatSettingsGroup2) {
            config.groupBy2.setValue(unescape(text));
        } else if (tag == kStatSettingsDataField) {
            config.dataField.setValue(unescape(text));
        } else if (tag == kStatSettingsAdditional) {
            QStringList fields;
            restore(e, fields);
            config.additionalFields.setValue(fields);
        } else if (tag == kStatSettingsStatistic) {
            config.culmativeStatistic.load(nullptr, e, &SessionStatisticsSettingsModel::fromString, false);
        }
    }
    // Labels must become names before the check, which looks for columns by name. In an ordinary
    // document the texts are names already.
    if (isFavourite) {
        config.groupBy1.setValue(nameOfLabel(config.groupBy1.value()));
        config.groupBy2.setValue(nameOfLabel(config.groupBy2.value()));
        config.dataField.setValue(nameOfLabel(config.dataField.value()));
        QStringList names;
        for (const QString& label : config.additionalFields.value())
            names << nameOfLabel(label);
        config.additionalFields.setValue(names);
    }
    if (!statSettingsUsableReport(config)) {
        QLOG(Log::Error | Log::Favs) << "SessionStatisticsSettingsModel::load - report left unconfigured, it names "
                                        "what is no column:"
                                     << report;
        // Removing the entry also discards the setup the report had before loading, so the getters
        // return defaults for it. Other reports in the same document are still read.
        m_reports.remove(report);
        return;
    }
    m_reports.insert(report, config);
}
