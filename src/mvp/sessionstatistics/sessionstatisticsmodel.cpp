/*
 * Serves a session's statistics as a table: one row per group, read from an SQL view, and a
 * summary row worked out here. createView() starts a build that either ends in its first step or
 * continues in short timer turns. endBuild() then calls select(), which reads the groups and
 * appends the summary. data() and headerData() format what is held in memory. Rows, shading and
 * column names depend on each other, so they are replaced together inside a model reset.
 */
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"

#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "misc/firstscreenhold.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "weighscale/resolution.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QTimer>

namespace {
// These positions follow the order in columnNames(): groups in 0 and 1, count in 2, percentage in
// 3, and from 4 on the figures shown with m_precision. Change both together.
constexpr int kStatModelPercentColumn = 3;
constexpr int kStatModelFirstFormattedColumn = 4;
constexpr int kStatModelPercentDecimals = 1;
// How long one turn of the loop counts the view's records.
constexpr int kBuildTurnMs = 40;
// Long enough for an ordinary write to commit meanwhile.
constexpr int kBuildTransactionWaitMs = 50;

bool statModelIsBananasMode()
{
    return Singleton<QuorvelApp>::exists()
        && Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode()
        == IGeneralSetupModel::APPLICATION_BANANAS;
}

// Returns null for an empty or unknown name, or when there is no application object, so callers
// must test the result.
FieldPtr statModelField(const QString& name)
{
    if (!Singleton<QuorvelApp>::exists() || name.isEmpty())
        return FieldPtr();
    return Singleton<QuorvelApp>::instance().fieldManager()->getField(name, false);
}

// A value that a group without data leaves: NULL or an empty text.
bool statModelHasNumber(const QVariant& value)
{
    return value.isValid() && !value.isNull() && !value.toString().isEmpty();
}

bool statModelIsDraftDirection(const QString& field)
{
    return field == WeightTableModel::kDraftDirectionColumnName
        || field == WeightTableModel::kRecalcDraftDirectionColumnName;
}

// A stored draft direction ("code (label)") as the weighing screen names it
// in words: its label, else the arrow's name, the pen number or "Stop"; a
// record left undrafted reads as such.
QString statModelDirectionText(const QString& stored)
{
    const QString code = DraftingModel::direction(stored);
    const QString label = DraftingModel::label(stored);
    // A text from which no code can be read is shown as stored.
    if (code.isEmpty())
        return stored;
    // Tested before the label, so an undrafted record reads "Not Drafted" even if a label is
    // stored with it.
    if (code == Direction::kBlankForDB)
        return QCoreApplication::translate("Session_Summary", "Not Drafted", "Label");
    if (!label.isEmpty())
        return label;
    bool known = false;
    const Direction::DirectionType type = Direction::mapStringToDirectionType(code, &known);
    if (known && type == Direction::Stop)
        return Direction::kStopForView();
    if (known)
        return Direction::mapDirectionTypeToText(type);
    // A code that the direction mapping does not know is shown unchanged.
    return code;
}
} // namespace

SessionStatisticsModel::SessionStatisticsModel(const QString& name, QObject* parent)
    : QAbstractTableModel(parent)
    , m_name(name)
{
}

SessionStatisticsModel::~SessionStatisticsModel() = default;

// Derives the number of decimals from a weighing resolution. An id of -1 stands for no stored
// session and uses the scale's current setting; other ids use the resolution saved with the
// session, so old figures do not change with the scale. At least one decimal is kept: the average
// of 251 and 252 then shows as 251.5, where none would round it to 252.
int SessionStatisticsModel::workoutPrecision(int sessionId)
{
    double resolution = 0.0;
    if (sessionId == -1) {
        if (Singleton<QuorvelApp>::exists())
            resolution = Singleton<QuorvelApp>::instance().weighingSetupModel()->currentResolution();
    } else if (SessionTableModel::_instance) {
        resolution = SessionTableModel::_instance
                         ->getOneField(sessionId, SessionTableModel::kSessionResolutionColumnName)
                         .toDouble();
    }
    const int places = Resolution::determineDecimalPlaces(resolution);
    return places == 0 ? 1 : places;
}

// The session id has to be set first, because the precision is taken from that session. The two
// daily gain fields have a fixed precision instead, whatever the scale's resolution.
void SessionStatisticsModel::setDataField(const QString& field)
{
    m_dataField = field;
    if (field == WeightTableModel::kDailyWeightGainColumnName
        || field == WeightTableModel::kOverallDailyWeightGainColumnName)
        m_precision = kWeightGainPrecision;
    else
        m_precision = workoutPrecision(int(m_sessionId));
}

// Starts the figures for the current choice of session, fields and statistic, and drops a build
// still under way. On return the table is either complete or empty with isBuilding() true, so
// callers cannot count on rows being there.
void SessionStatisticsModel::createView()
{
    // Grouping twice by one field would add nothing, so the second grouping is dropped, and
    // cleared in the settings too, so that the stored choice agrees with the table.
    if (!m_groupBy1.isEmpty() && m_groupBy1 == m_groupBy2) {
        m_groupBy2.clear();
        if (Singleton<QuorvelApp>::exists())
            Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel()->setGroupBy2(
                QString(), SessionStatisticsSettingsModel::kDefaultReportName);
    }
    // The statistics screen offers the session's drugs among the data
    // fields: a name without a typed, placed field is a drug's dosage.
    QString dataColumn = m_dataField;
    QString drugName;
    if (!m_dataField.isEmpty()) {
        const FieldPtr field = statModelField(m_dataField);
        if (!field || field->type() == FieldType::Unknown || field->category() == -1
            || field->location() == FieldLocation::Unknown) {
            drugName = m_dataField;
            // The data then comes from the dosage column, and the drug's name goes to the build as
            // a separate argument.
            dataColumn = TreatmentTableModel::kDrugDosageColumnName;
        }
    }
    ++m_viewsCreated;
    // Makes timer steps of earlier builds void. A step queued under generation 4 finds 5 when it
    // runs and returns without touching the new build.
    ++m_buildGeneration;
    m_build = std::make_unique<sessionstatisticsview::ViewBuild>(m_name, m_sessionId, dataColumn, drugName, m_groupBy1,
                                                                 m_groupBy2, m_statistic, m_additionalFields);
    // Averages of the previous choice must not reach the new summary row; endBuild() fills them
    // again after a successful build.
    m_recordAverages.clear();
    // A session of one step is counted at once; a larger one in turns of the
    // loop, with the table empty meanwhile rather than showing figures of
    // another choice.
    if (m_build->start() && m_build->work(0) == sessionstatisticsview::ViewBuild::State::Working) {
        beginResetModel();
        // The names are renewed even for the empty table, because the fifth changes between total
        // and average and the headings stay visible during the build.
        m_columnNames = columnNames();
        m_rows.clear();
        m_shading = QBitArray();
        endResetModel();
        scheduleBuildStep(0);
        return;
    }
    // Reached when the first step finished the work and also when the build could not start;
    // endBuild() tells the two apart by the state.
    endBuild();
}

bool SessionStatisticsModel::isBuilding() const
{
    return m_build && m_build->state() == sessionstatisticsview::ViewBuild::State::Working;
}

// The steps run from the model's own timer, not through IdleSlices: that
// runs one job at a time, and the table would wait behind the background
// work of the minutes after start-up.
void SessionStatisticsModel::scheduleBuildStep(int delayMs)
{
    // Copied into the step, to be compared with the member when the timer fires. The model is the
    // timer's context object, so a step still waiting is dropped if the model is destroyed.
    const int generation = m_buildGeneration;
    QTimer::singleShot(delayMs, this, [this, generation] {
        if (generation != m_buildGeneration || !isBuilding() || FirstScreenHold::exiting())
            return;
        // The steps write the partial figures: never into a transaction that
        // another job left open across a turn, whose rollback would take
        // them too.
        if (SqliteHandle::isInTransaction(QSqlDatabase::database())) {
            // Tries again after 50 ms with no work done. The generation is checked again then, so
            // a new choice also ends the waiting.
            scheduleBuildStep(kBuildTransactionWaitMs);
            return;
        }
        // Works for about 40 ms and then queues the next turn with no delay, which lets the event
        // loop handle input and painting in between.
        if (m_build->work(kBuildTurnMs) == sessionstatisticsview::ViewBuild::State::Working)
            scheduleBuildStep(0);
        else
            endBuild();
    });
}

// Closes the build and loads its result. The averages are copied out before the build is
// destroyed, and the build is gone before select() resets the model, so listeners to that reset
// see isBuilding() as false. After a failed build, select() still runs, but without record
// averages.
void SessionStatisticsModel::endBuild()
{
    if (m_build && m_build->state() == sessionstatisticsview::ViewBuild::State::Done)
        m_recordAverages = m_build->recordAverages();
    m_build.reset();
    select();
}

QStringList SessionStatisticsModel::columnNames() const
{
    using namespace sessionstatisticsview;
    // Seven names in a fixed order, whichever statistic is chosen; only the fifth differs. The
    // numeric column positions elsewhere rely on this.
    return QStringList{kGroup1ColumnName, kGroup2ColumnName, kCountColumnName, kPercentColumnName,
                       m_statistic == Total ? kTotalColumnName : kAverageColumnName, kMinColumnName, kMaxColumnName};
}

bool SessionStatisticsModel::select()
{
    // Without a session the table is left as it was, and no reset is signalled.
    if (m_sessionId < 0)
        return false;
    using namespace sessionstatisticsview;
    m_columnNames = columnNames();
    // The additional fields follow the seven fixed columns in the query but are not added to
    // m_columnNames, so headerData() finds them by their offset from its size.
    QStringList selectList = m_columnNames;
    for (const QString& field : m_additionalFields)
        selectList << SqlUtils::quotedIdentifier(field + kAdditionalFieldSuffix);
    const QString statement = QStringLiteral("SELECT %1 FROM %2")
                                  .arg(selectList.join(QLatin1Char(',')),
                                       SqlUtils::quotedIdentifier(viewName(m_name)));
    // Rows and summary change within one reset, so a view does not see the groups without their
    // last row.
    beginResetModel();
    m_rows = SqlUtils::execSql2DQuery(statement);
    appendSummaryRow(selectList);
    endResetModel();
    return true;
}

// Adds the last row, which data() recognises by its position. Most of it is worked out from the
// group rows already read; the count comes from the session's record and the averages of the
// additional fields from the build.
void SessionStatisticsModel::appendSummaryRow(const QStringList& selectList)
{
    using namespace sessionstatisticsview;
    const bool shortForm = !m_additionalFields.isEmpty() || m_groupBy1 == kBananaCauseGrouping;
    QList<QVariant> summary;
    summary << (shortForm ? QCoreApplication::translate("Session_Statistics", "Totals", "Table summary")
                          : QCoreApplication::translate("Session_Statistics", "All Session Animals", "Table summary"));
    const int n = m_rows.size();
    if (n == 0) {
        // With no groups, the summary is the only row: a count of 0 and blank figures.
        m_shading = QBitArray(1);
        summary << QVariant() << QVariant(int(0)) << QVariant() << QVariant() << QVariant() << QVariant();
    } else {
        static constexpr int kGroup1 = 0;
        static constexpr int kCount = 2;
        static constexpr int kCumulative = 4;
        static constexpr int kMin = 5;
        static constexpr int kMax = 6;
        m_shading = QBitArray(n + 1);
        // Shades every second row within a primary group and starts each group unshaded. Groups A
        // A A B B give 0 1 0 0 1. The extra bit, for the summary row, stays clear.
        for (int i = 1; i < n; ++i)
            m_shading.setBit(i, m_rows.at(i).value(kGroup1) == m_rows.at(i - 1).value(kGroup1)
                                    && !m_shading.testBit(i - 1));
        qint64 countSum = 0;
        double cumulative = 0.0;
        // No group with a value: the session has no figure to show.
        bool anyValue = false;
        QVariant minimum;
        QVariant maximum;
        for (const QList<QVariant>& row : qAsConst(m_rows)) {
            const int count = row.value(kCount).toInt();
            countSum += count;
            anyValue = anyValue || statModelHasNumber(row.value(kCumulative));
            // Totals add up directly, while averages are weighted by group size. Ten records
            // averaging 250 and thirty averaging 270 give (2500 + 8100) / 40 = 265, not the plain
            // mean of 260.
            cumulative += m_statistic == Total ? row.value(kCumulative).toDouble()
                                               : row.value(kCumulative).toDouble() * count;
            // Groups without values take no part in the extremes.
            const QVariant rowMin = row.value(kMin);
            // The first group with a value sets the minimum, and later ones replace it only if
            // smaller. An empty cell would convert to 0 and wrongly become the lowest figure.
            if (statModelHasNumber(rowMin) && (!minimum.isValid() || rowMin.toDouble() < minimum.toDouble()))
                minimum = rowMin.toDouble();
            const QVariant rowMax = row.value(kMax);
            if (statModelHasNumber(rowMax) && (!maximum.isValid() || rowMax.toDouble() >= maximum.toDouble()))
                maximum = rowMax.toDouble();
        }
        // The test for a positive count prevents a division by zero when all groups report 0.
        if (m_statistic == Average && countSum > 0)
            cumulative /= double(countSum);
        // The count shown is the session's own, not the sum over the groups, which serves only as
        // the divisor above. Bananas mode uses the count of non-null weights.
        const QString countColumn = statModelIsBananasMode() ? SessionTableModel::kSessionNonNullWeightCountColumnName
                                                             : SessionTableModel::kSessionCountColumnName;
        const int sessionCount =
            SessionTableModel::_instance ? SessionTableModel::_instance->getOneField(m_sessionId, countColumn).toInt()
                                         : 0;
        // Without a value in any group the figure stays blank, which keeps "no data" apart from a
        // real total of 0.
        summary << QVariant() << QVariant(sessionCount) << QVariant(100.0)
                << (anyValue ? QVariant(cumulative) : QVariant()) << minimum << maximum;
        // Over the records alone, counted with the view.
        for (int i = 0; i < m_additionalFields.size(); ++i)
            summary << m_recordAverages.value(i);
    }
    // Brings the row up to the full width. With two additional fields that is nine cells, of which
    // the branch without groups fills seven.
    while (summary.size() < selectList.size())
        summary << QVariant();
    m_rows << summary;
}

// Includes the summary row, so a loaded table has at least one row, while one being built has
// none.
int SessionStatisticsModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_rows.size();
}

int SessionStatisticsModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_columnNames.size() + m_additionalFields.size();
}

// Only the two grouping columns can hold dates; other columns are compared as an empty field name.
bool SessionStatisticsModel::isDateGroupColumn(int column) const
{
    const QString field = column == 0 ? m_groupBy1 : column == 1 ? m_groupBy2 : QString();
    return field == AnimalTableModel::kEarliestDomesticSlaughterDateColumnName
        || field == AnimalTableModel::kEarliestExportSlaughterDateColumnName
        || field == AnimalTableModel::kDOFStartDateColumnName;
}

// StoredValueRole gives the value as held in m_rows, for callers that need the unformatted one.
// The display role formats by column: groups as words or dates, the percentage with one decimal,
// the figures with m_precision.
QVariant SessionStatisticsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const QVariant value = m_rows.at(index.row()).value(index.column());
    if (role == StoredValueRole)
        return value;
    if (role != Qt::DisplayRole)
        return QVariant();
    const bool summaryRow = index.row() == m_rows.size() - 1;
    if (index.column() == kStatModelPercentColumn) {
        // A group without data shows a blank cell and not "0.0"; a value such as 33.333 shows as
        // "33.3".
        if (!statModelHasNumber(value))
            return QVariant();
        return QString::number(value.toDouble(), 'f', kStatModelPercentDecimals);
    }
    if (index.column() < kStatModelFirstFormattedColumn) {
        const QString field = index.column() == 0 ? m_groupBy1 : index.column() == 1 ? m_groupBy2 : QString();
        // The summary row is left out because its first cell holds a caption, which must not be
        // read as a direction or, below, as a date.
        if (!summaryRow && statModelIsDraftDirection(field) && statModelHasNumber(value))
            return statModelDirectionText(value.toString());
        if (summaryRow || !isDateGroupColumn(index.column()))
            return value;
        const qint64 time = value.toULongLong();
        // A date that is not set is stored as 0 or NULL, and both show as a blank cell.
        if (time == 0)
            return QVariant();
        // The user's date format comes from the application; without one, the ISO format is used.
        const QString format = Singleton<QuorvelApp>::exists()
            ? Singleton<QuorvelApp>::instance().regionalSettingsModel()->customDateFormat()
            : RegionalSettingsModel::kISODateFormat;
        return sessionstatisticsview::groupDay(field, value).toString(format);
    }
    // An empty value would convert to 0, so it is caught before formatting. With a precision of 1,
    // 251.46 shows as "251.5".
    if (value.toString().isEmpty())
        return QVariant();
    return QString::number(value.toDouble(), 'f', m_precision);
}

// Vertical headers carry row information for drawing: the shading and where a primary group
// starts. Horizontal headers give a field or column name under Qt::UserRole and a translated
// caption under Qt::DisplayRole.
QVariant SessionStatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    using namespace sessionstatisticsview;
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= m_rows.size())
            return QVariant();
        // Returns true or false instead of the brush Qt expects for this role, so the code that
        // draws the rows has to choose the colour itself.
        if (role == Qt::BackgroundRole)
            return QVariant(section < m_shading.size() && m_shading.testBit(section));
        // Compares the first column with the row above; the first row starts a group by
        // definition.
        if (role == StartOfPrimaryGroupRole)
            return section == 0 || m_rows.at(section).value(0) != m_rows.at(section - 1).value(0);
        return QVariant();
    }
    if (section < 0 || section >= columnCount())
        return QVariant();
    // Sections from 7 on are additional fields: section 8 is the one at position 1 in
    // m_additionalFields.
    const bool additional = section >= m_columnNames.size();
    const QString additionalField = additional ? m_additionalFields.at(section - m_columnNames.size()) : QString();
    if (role == Qt::UserRole) {
        // The grouping columns answer with the chosen field, not with their column name in the
        // view, so a caller learns what the table is grouped by.
        if (section == 0)
            return m_groupBy1;
        if (section == 1)
            return m_groupBy2;
        return additional ? additionalField : m_columnNames.at(section);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // The banana cause grouping is not looked up as a field and gets an empty heading; a name
    // without a field gets no heading value at all.
    const auto shortLabelOf = [](const QString& name) -> QVariant {
        if (name == kBananaCauseGrouping)
            return QString();
        const FieldPtr field = statModelField(name);
        return field ? QVariant(field->shortLabel()) : QVariant();
    };
    if (section == 0)
        return shortLabelOf(m_groupBy1);
    if (section == 1)
        return shortLabelOf(m_groupBy2);
    if (additional)
        return shortLabelOf(additionalField);
    // Additional fields make the table wider, so the fixed columns switch to short captions, such
    // as "Cnt" for "Count".
    const bool shortForm = !m_additionalFields.isEmpty();
    const QString column = m_columnNames.at(section);
    // Picks the text first and translates it when the heading is asked for. The "Common" context
    // has to match the marks on the literals below.
    const auto title = [shortForm](const char* longText, const char* shortText) {
        return QCoreApplication::translate("Common", shortForm ? shortText : longText);
    };
    if (column == kCountColumnName)
        return title(QT_TRANSLATE_NOOP("Common", "Count"), QT_TRANSLATE_NOOP("Common", "Cnt"));
    if (column == kPercentColumnName)
        return shortForm ? QStringLiteral("%") : QCoreApplication::translate("Common", "Percent");
    if (column == kTotalColumnName)
        return title(QT_TRANSLATE_NOOP("Common", "Total"), QT_TRANSLATE_NOOP("Common", "Tot"));
    if (column == kAverageColumnName)
        return title(QT_TRANSLATE_NOOP("Common", "Average"), QT_TRANSLATE_NOOP("Common", "Avg"));
    if (column == kMinColumnName)
        return title(QT_TRANSLATE_NOOP("Common", "Minimum"), QT_TRANSLATE_NOOP("Common", "Min"));
    if (column == kMaxColumnName)
        return title(QT_TRANSLATE_NOOP("Common", "Maximum"), QT_TRANSLATE_NOOP("Common", "Max"));
    return QVariant();
}
