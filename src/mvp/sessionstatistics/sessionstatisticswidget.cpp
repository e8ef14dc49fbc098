/*
 * Shows the statistics of one session: selectors for the session, the data field, two groupings
 * and average or total stand around a table fed by a SessionStatisticsModel. A choice runs a slot
 * that passes it to the model, stores it in the settings (the session goes to the session table
 * model instead) and ends in rebuildView(), which has the model make its view again. The two
 * grouping boxes are refilled from one field list so that neither offers what the other shows. A
 * model reset or a resize then lays out the column widths and cell spans anew, and moves of the
 * current cell are steered to the starts of spanned groups.
 */
#include "mvp/sessionstatistics/sessionstatisticswidget.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/sessionselectorwidget.h"
#include "customwidgets/widgethelper.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "drafting/draftingmodel.h"
#include "drugs/drug.h"
#include "drugs/idrugmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatistictableview.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The screen reads and stores its choices under this one report name.
const QString& kDefaultReport = SessionStatisticsSettingsModel::kDefaultReportName;
// The arguments of the screen's combo boxes.
constexpr int kSelectorTextOffset = 5;
constexpr int kSelectorArrowOffset = 10;
// Columns before this one hold the groupings and share the width left over; from here on each
// column is as wide as its heading and numbers need.
constexpr int kFirstDataColumn = 2;
// Space above and below a row's text, in pixels.
constexpr int kRowPaddingPx = 4;
// Room left after a group's name, so that it does not touch the grid line.
constexpr int kGroupCellGapPx = 4;

// Null without a running application, so callers test the pointer before they read or store a
// choice.
SessionStatisticsSettingsModel* statisticsSettings()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().sessionStatisticsSettingsModel()
                                           : nullptr;
}

IFeaturesModel* statisticsFeatures()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
}

// Also false while the application or its setup model does not exist; initialiseView() then leaves
// its field lists unfiltered.
bool statisticsBananas()
{
    if (!Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().generalSetupModel())
        return false;
    return Singleton<QuorvelApp>::instance().generalSetupModel()->applicationMode()
        == IGeneralSetupModel::APPLICATION_BANANAS;
}
} // namespace

namespace sessionstatisticswidgetimpl {

// Takes the drug ids from the session's treatments and asks the drug manager for each name, in the
// order of the ids. The list is empty when the treatment table, the application or its drug
// manager is missing.
QStringList getDrugNamesForSessionId(qint64 sessionId)
{
    QStringList names;
    if (!Singleton<TreatmentTableModel>::exists() || !Singleton<QuorvelApp>::exists()
        || !Singleton<QuorvelApp>::instance().drugManager())
        return names;
    IDrugManager* drugs = Singleton<QuorvelApp>::instance().drugManager();
    for (qint64 id : Singleton<TreatmentTableModel>::instance().drugIdsForSessionID(sessionId))
        names << drugs->getDrug(static_cast<long long>(id)).name();
    return names;
}

// The user data holds the field's name, which the slots and the settings work with; the label is
// for display. The blank first entry stands for no grouping. Clearing and filling change the
// current index, so callers block the box's signals around this.
void setupGroupByComboBox(QComboBox* comboBox, const QList<QSharedPointer<Field>>& fields)
{
    comboBox->clear();
    comboBox->addItem(QString(), QString());
    for (const QSharedPointer<Field>& field : fields) {
        const QString text =
            field->name() == QLatin1String("offspringcount") ? field->shortLabel() : field->longLabel();
        comboBox->addItem(text, field->name());
    }
    for (int i = 0; i < comboBox->count(); ++i)
        comboBox->setItemData(i, comboBox->font(), Qt::FontRole);
}

// Looks for the value in the user data, not in the visible text, and takes the first match.
// Without a match the selection stays as it is, which after a refill is the first entry: a
// grouping that is no longer offered falls back to blank this way.
void setComboBoxCurrentItem(QComboBox* comboBox, const QString& value)
{
    for (int i = 0; i < comboBox->count(); ++i) {
        if (comboBox->itemData(i, Qt::UserRole).toString() == value) {
            comboBox->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace sessionstatisticswidgetimpl

using namespace sessionstatisticswidgetimpl;

// Sets up what the screen's own boxes have in common. The box still needs its place afterwards:
// the data field box goes into the heading, the others onto sections of the table header.
CustomComboBox* SessionStatisticsWidget::createSelector(const QString& name, const QString& toolTip, const QFont& font)
{
    auto* selector = new CustomComboBox(nullptr, nullptr, kSelectorTextOffset, false, false, false, true,
                                        kSelectorArrowOffset);
    selector->setObjectName(name);
    WidgetHelper::initCtrlProperties(selector, QSizePolicy::Expanding, font);
    selector->setToolTip(toolTip);
    return selector;
}

// The order matters here: the model exists before initialiseView() hands it the groupings, and the
// boxes exist before the slots read them. The slots also run during construction, while m_opening
// keeps rebuildView() from making a view for each of them.
SessionStatisticsWidget::SessionStatisticsWidget(QWidget* parent)
    : BasePage(parent)
{
    AbstractFontFactory* fonts = FontFactory::current();
    m_model = new SessionStatisticsModel(QStringLiteral("SessionStats"), this);

    m_heading = SessionWidgetHelper::createHeadingWidget(this);
    // The rows are added only if the heading is laid out by a form; with another layout the cast
    // gives null.
    auto* form = qobject_cast<QFormLayout*>(m_heading->layout());
    m_sessionSelector = new SessionSelectorWidget(m_heading);
    m_sessionSelector->setFocusPolicy(Qt::StrongFocus);
    m_sessionSelector->setToolTip(QCoreApplication::translate("Popups", "Session Summary:Session Selector"));
    CustomFormFieldLabel* selectorLabel = CustomWidgetFactory::createLabel(
        QCoreApplication::translate("SessionScreen", "View Session:", "Session Selector"), m_sessionSelector->font(),
        m_heading, true);
    selectorLabel->setFixedSizeForText();
    selectorLabel->setBuddy(m_sessionSelector);
    m_sessionSelector->setBuddy(selectorLabel);
    if (form)
        form->addRow(selectorLabel, m_sessionSelector);

    m_dataFieldSelector = createSelector(kStatisticComboBox,
                                         QCoreApplication::translate("Popups", "Session Statistics:Available Statistic Column:%1"),
                                         fonts->defaultFieldFont());
    m_dataFieldSelector->setParent(m_heading);
    QLabel* dataLabel =
        WidgetHelper::createQLabel(QCoreApplication::translate("Session_Statistics", "Statistic:", "Field"), m_heading);
    if (form)
        form->addRow(dataLabel, m_dataFieldSelector);

    const QFont tableFont = fonts->draftingSetupFieldFont();
    m_table = new SessionStatisticTableView(this);
    m_table->setObjectName(QStringLiteral("statisticTable"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFont(tableFont);
    m_table->setShowGrid(true);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBar(new CustomScrollBar(m_table));
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignTop);
    // The hidden header sizes rows for its own, smaller font: the rows
    // follow the table's font, which grows with the panel.
    m_table->verticalHeader()->setMinimumSectionSize(1);
    // A font 20 pixels high gives rows of 24 pixels, the padding being the total for above and
    // below.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + kRowPaddingPx);
    m_table->setToolTip(QCoreApplication::translate("Popups", "Session Statistics, Column:%1"));
    m_table->setModel(m_model);
    auto* delegate = new SessionStatisticTableDelegate(m_table);
    delegate->setTableView(m_table);
    m_table->setItemDelegate(delegate);

    m_group1Selector = createSelector(kGroup1ComboBox,
                                      QCoreApplication::translate("Popups", "Change to select the first column to group by"),
                                      tableFont);
    m_group2Selector = createSelector(
        kGroup2ComboBox, QCoreApplication::translate("Popups", "Change to select the secondary column to group by"),
        tableFont);
    // A grouping box shortens a long choice rather than widening the table
    // past the panel.
    m_group1Selector->elidesText = true;
    m_group2Selector->elidesText = true;
    m_culmSelector = createSelector(kCulmComboBox,
                                    QCoreApplication::translate("Popups", "Change to display average or total"),
                                    fonts->dataTableHeaderFont());
    // The entries stand in the order of the enum values, Average at 0 and Total at 1, because the
    // stored statistic is used as an index below. A new entry must keep index and value equal.
    m_culmSelector->addItem(QCoreApplication::translate("Popups", "Average"), kCulmComboBox_Average);
    m_culmSelector->addItem(QCoreApplication::translate("Popups", "Total"), kCulmComboBox_Total);
    for (int i = 0; i < m_culmSelector->count(); ++i)
        m_culmSelector->setItemData(i, m_culmSelector->font(), Qt::FontRole);
    if (SessionStatisticsSettingsModel* settings = statisticsSettings()) {
        const int stored = int(settings->culmativeStatistic(kDefaultReport));
        // Any other stored number is ignored and the box stays on its first entry. The slot is
        // connected only afterwards, so restoring the choice does not store it again.
        if (stored == sessionstatisticsview::Average || stored == sessionstatisticsview::Total)
            m_culmSelector->setCurrentIndex(stored);
    }
    connect(m_culmSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionStatisticsWidget::eh_culmStatColumnChanged);

    m_header = new CustomSelectableHeaderView(m_table);
    m_header->setFont(tableFont);
    // The table passes its model to a header that has none, so the header has its sections before
    // boxes are put on them.
    m_table->setHorizontalHeader(m_header);
    m_header->setWidgetForSection(m_group1Selector, 0, false, false);
    m_header->setWidgetForSection(m_group2Selector, 1, false, false);
    // The view's columns run group1, group2, count, percent, average or total, min, max, which
    // puts the statistic at index 4. The box has to move if a column is inserted before it.
    m_header->setWidgetForSection(m_culmSelector, 4, false, false);
    // These headings carry no box and offer nothing to choose, so they take no focus.
    for (int section : {2, 3, 5, 6})
        m_header->setSectionFocusable(section, false);

    setFocusProxy(m_sessionSelector);

    // Runs before the session selector is connected: the session it picks is taken up by the
    // direct slot call further down.
    initialiseView();

    // Widths and spans depend on the group texts and the number of rows, so each reset of the
    // model needs them set again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &SessionStatisticsWidget::eh_resizeColumns);
    connect(m_sessionSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionStatisticsWidget::eh_sessionSelectionChanged);
    connect(m_dataFieldSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionStatisticsWidget::eh_seletedDataFieldChanged);
    connect(m_header, &CustomWidgetHeaderView::columnSelected, this, &SessionStatisticsWidget::eh_columnSelected);
    connect(m_table, &CustomTableView::contentsScrolledBy, m_header, &CustomWidgetHeaderView::fixWidgetPositions);
    // The selection model came with setModel() above. Another setModel() would replace it, and
    // this connection would have to be made again.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SessionStatisticsWidget::eh_currentChanged);

    // The session slot comes first because it fills the data field box that the next slot reads.
    // That slot is called directly since a restored field that is already the first entry changes
    // no index and so emits no signal.
    eh_sessionSelectionChanged();
    eh_seletedDataFieldChanged();
    eh_culmStatColumnChanged();
    // The choices above are settled; the view, a pass over every record of
    // the session, is made once for all of them.
    m_opening = false;
    rebuildView();
    eh_resizeColumns();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("session statistics page loaded"));
}

SessionStatisticsWidget::~SessionStatisticsWidget()
{
    // The choices reach the current settings file when the screen goes.
    if (Singleton<QuorvelApp>::exists())
        Singleton<QuorvelApp>::instance().saveCurrentSettings();
}

// Collects the fields to group by and to calculate with, then restores the groupings and the
// session. Without a field manager both lists stay empty and the grouping boxes hold only their
// blank entry.
void SessionStatisticsWidget::initialiseView()
{
    QuorvelApp* app = Singleton<QuorvelApp>::exists() ? &Singleton<QuorvelApp>::instance() : nullptr;
    IFieldManager* fields = app ? app->fieldManager() : nullptr;
    IFieldAttributeTable* attributes = app ? app->fieldAttributeTable() : nullptr;
    IFeaturesModel* features = statisticsFeatures();
    QList<QSharedPointer<Field>> groupBy;
    QList<QSharedPointer<Field>> data;
    if (fields) {
        for (const char* name : {"draftdirection", "recalcdraftdirection", "offspringcount", "parentalstatus"}) {
            const QString fieldName = QString::fromLatin1(name);
            if (attributes && attributes->isFieldBlackListedForDeviceModel(fieldName, features))
                continue;
            // For recalcdraftdirection the second argument is true only if canDoRecalcDraft()
            // holds, for the other names always. A null field is not offered.
            const bool create = fieldName != QLatin1String("recalcdraftdirection")
                                || (features && features->canDoRecalcDraft());
            if (const FieldPtr field = fields->getField(fieldName, create))
                groupBy << field;
        }
        if (features && features->canCreateTreatments()) {
            if (const FieldPtr field = fields->getField(fieldnames::kTreatments, true))
                groupBy << field;
        }
        for (const FieldPtr& field : fields->getFields(FieldLocation::WeightTable)) {
            // The check against the list keeps out fields already added by name above. It compares
            // pointers, so it relies on the manager returning the same object for the same field.
            if (field->category() != 0 && (field->isUserDefined() || field->type() == FieldType::Time)
                && !groupBy.contains(field))
                groupBy << field;
        }
        for (const FieldPtr& field : fields->getFields(FieldLocation::AnimalTable)) {
            // The animalid is the key that joins animals to weight records; grouping by it would
            // give every animal a group of its own.
            if (field->category() != 0 && field->name() != QLatin1String("animalid"))
                groupBy << field;
        }
        for (FieldLocation location : {FieldLocation::WeightTable, FieldLocation::AnimalTable}) {
            for (const FieldPtr& field : fields->getFields(location)) {
                if (field->type() == FieldType::Numeric && field->name() != QLatin1String("groupcount"))
                    data << field;
            }
        }
        // Weight goes to the front, where the box stands when no stored field matches; the others
        // keep their order. The list a, b, weight becomes weight, a, b.
        for (int i = 0; i < data.size(); ++i) {
            if (data.at(i)->name() == QLatin1String("weight")) {
                data.move(i, 0);
                break;
            }
        }
    }
    // In this mode only user-defined fields and the weight remain in either list, so the draft,
    // treatment and animal fields added above go unless they are user-defined.
    if (statisticsBananas()) {
        const auto keep = [](const FieldPtr& field) {
            return field->isUserDefined() || field->name() == QLatin1String("weight");
        };
        // remove_if only moves the kept fields to the front; erase then cuts off the rest.
        groupBy.erase(std::remove_if(groupBy.begin(), groupBy.end(), [&](const FieldPtr& f) { return !keep(f); }),
                      groupBy.end());
        data.erase(std::remove_if(data.begin(), data.end(), [&](const FieldPtr& f) { return !keep(f); }), data.end());
    }
    // Both lists are kept because boxes are refilled later: the data field box on a change of
    // session, each grouping box on a change of the other.
    m_dataFields = data;
    m_groupByFields = groupBy;

    SessionStatisticsSettingsModel* settings = statisticsSettings();
    QString group1 = settings ? settings->groupBy1(kDefaultReport) : QString();
    QString group2 = settings ? settings->groupBy2(kDefaultReport) : QString();
    // With drafting enabled, a blank first grouping becomes the draft direction. If the second one
    // was stored as draftdirection, both are now equal and the second is cleared below, so the
    // session is not grouped twice by one field.
    if (DraftingModel::_instance && DraftingModel::_instance->isEnabled() && group1.isEmpty())
        group1 = QStringLiteral("draftdirection");
    if (group1 == group2)
        group2.clear();

    m_sessionSelector->initialise();
    connect(m_group1Selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionStatisticsWidget::eh_group1ColumnChanged);
    connect(m_group2Selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SessionStatisticsWidget::eh_group2ColumnChanged);
    {
        // Filled quietly; the slots then settle model and settings on what
        // the two selectors show.
        const QSignalBlocker block1(m_group1Selector);
        // Both boxes are connected by now. Unblocked, the filling would run the slots on
        // half-filled boxes and store blank groupings over the ones just read.
        const QSignalBlocker block2(m_group2Selector);
        sessionstatisticswidgetimpl::setupGroupByComboBox(m_group1Selector, m_groupByFields);
        setComboBoxCurrentItem(m_group1Selector, group1);
        // The first box is filled with all fields and the second without the first one's choice;
        // the slot of the second box then takes its choice out of the first.
        setupGroupByComboBox(m_group2Selector, m_group1Selector->currentData().toString());
        setComboBoxCurrentItem(m_group2Selector, group2);
    }
    eh_group1ColumnChanged();
    eh_group2ColumnChanged();

    // The session viewed last is preferred; -1 means there is none, and the current session is
    // taken instead.
    qint64 id = SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1;
    if (id == -1 && CurrentSessionModel::_instance)
        id = CurrentSessionModel::_instance->currentSessionId();
    // findData() gives -1 for a session that is not listed, and the selector then keeps the entry
    // it has.
    const int index = m_sessionSelector->findData(QVariant(id), Qt::UserRole);
    if (index >= 0 && index != m_sessionSelector->currentIndex())
        m_sessionSelector->setCurrentIndex(index);
}

void SessionStatisticsWidget::rebuildView()
{
    // Slots call this after each change; while the screen opens it does nothing, and the
    // constructor makes the view once at the end.
    if (!m_opening)
        m_model->createView();
}

// Works on a copy, so m_groupByFields stays whole for the next refill. The blank entry is added
// after the exclusion, which lets both boxes stand on blank at once.
void SessionStatisticsWidget::setupGroupByComboBox(CustomComboBox* comboBox, const QString& excluded)
{
    QList<QSharedPointer<Field>> fields = m_groupByFields;
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i)->name() == excluded) {
            fields.removeAt(i);
            break;
        }
    }
    sessionstatisticswidgetimpl::setupGroupByComboBox(comboBox, fields);
}

void SessionStatisticsWidget::eh_group1ColumnChanged()
{
    const QString group1 = m_group1Selector->currentData().toString();
    // Read before the refill, which clears the box and with it the choice to be restored.
    const QString group2 = m_group2Selector->currentData().toString();
    if (SessionStatisticsSettingsModel* settings = statisticsSettings())
        settings->setGroupBy1(group1, kDefaultReport);
    m_model->setGroupByFieldName1(group1);
    {
        // Without the block the refill would run eh_group2ColumnChanged(), which in turn refills
        // the first box while it is handling its own change.
        const QSignalBlocker block(m_group2Selector);
        setupGroupByComboBox(m_group2Selector, group1);
        setComboBoxCurrentItem(m_group2Selector, group2);
    }
    // The second selector may have lost its field: keep model and settings
    // on what it shows.
    const QString shown2 = m_group2Selector->currentData().toString();
    if (shown2 != group2) {
        if (SessionStatisticsSettingsModel* settings = statisticsSettings())
            settings->setGroupBy2(shown2, kDefaultReport);
    }
    m_model->setGroupByFieldName2(shown2);
    rebuildView();
}

// Mirrors the slot of the first box: that box is refilled without the new second grouping and put
// back on its own choice, again with its signals blocked.
void SessionStatisticsWidget::eh_group2ColumnChanged()
{
    const QString group1 = m_group1Selector->currentData().toString();
    const QString group2 = m_group2Selector->currentData().toString();
    if (SessionStatisticsSettingsModel* settings = statisticsSettings())
        settings->setGroupBy2(group2, kDefaultReport);
    m_model->setGroupByFieldName2(group2);
    {
        const QSignalBlocker block(m_group1Selector);
        setupGroupByComboBox(m_group1Selector, group2);
        setComboBoxCurrentItem(m_group1Selector, group1);
    }
    rebuildView();
}

void SessionStatisticsWidget::eh_culmStatColumnChanged()
{
    // Anything but the Average entry counts as Total, a box without a selection included.
    const sessionstatisticsview::CulmativeStatistic statistic =
        m_culmSelector->currentData().toString() == kCulmComboBox_Average ? sessionstatisticsview::Average
                                                                          : sessionstatisticsview::Total;
    m_model->setCulmativeStat(statistic);
    if (SessionStatisticsSettingsModel* settings = statisticsSettings())
        settings->setCulmativeStatistic(statistic, kDefaultReport);
    rebuildView();
}

void SessionStatisticsWidget::eh_seletedDataFieldChanged()
{
    // For a field this is its database column, for an "Applied" entry the drug's name; the model
    // is given either through the same call. A box without a selection gives an empty text.
    const QString field = m_dataFieldSelector->currentData().toString();
    if (SessionStatisticsSettingsModel* settings = statisticsSettings())
        settings->setDataField(field, kDefaultReport);
    m_model->setDataField(field);
    rebuildView();
}

void SessionStatisticsWidget::eh_sessionSelectionChanged()
{
    // The selector fills itself again on every resize and then announces
    // the same session once more: that is no new choice.
    bool same = false;
    // The flag first tells whether the selector holds a number at all. Without one the slot goes
    // on and the model gets session 0. While the screen opens the comparison is skipped, so the
    // first call fills the data field box whatever the model holds.
    const qint64 chosen = m_sessionSelector->currentData(Qt::UserRole).toLongLong(&same);
    if (!m_opening && same && chosen == m_model->sessionId())
        return;
    {
        // Clearing would otherwise run eh_seletedDataFieldChanged() with an empty field and store
        // it, and the stored choice read further down would already be lost.
        const QSignalBlocker block(m_dataFieldSelector);
        m_dataFieldSelector->clear();
        for (const QSharedPointer<Field>& field : qAsConst(m_dataFields))
            m_dataFieldSelector->addItem(field->longLabel(), field->dbColumn());
        bool ok = false;
        const qint64 session = m_sessionSelector->currentData(Qt::UserRole).toLongLong(&ok);
        // The drugs depend on the session, which is why the whole box is refilled on each change
        // of session and not just once.
        IFeaturesModel* features = statisticsFeatures();
        if (features && features->canCreateTreatments() && ok) {
            for (const QString& drug : getDrugNamesForSessionId(session))
                m_dataFieldSelector->addItem(
                    QStringLiteral("%1 %2").arg(drug, QCoreApplication::translate("Session_Statistics", "Applied")),
                    drug);
        }
        for (int i = 0; i < m_dataFieldSelector->count(); ++i)
            m_dataFieldSelector->setItemData(i, m_dataFieldSelector->font(), Qt::FontRole);
    }
    bool ok = false;
    qint64 id = m_sessionSelector->currentData(Qt::UserRole).toLongLong(&ok);
    if (!ok)
        id = 0;
    SessionStatisticsSettingsModel* settings = statisticsSettings();
    QString stored = settings ? settings->dataField(kDefaultReport) : QString();
    if (stored.isEmpty())
        stored = QStringLiteral("weight");
    // The signals are open again, so a move away from the first entry runs
    // eh_seletedDataFieldChanged() and hands the restored field to the model.
    setComboBoxCurrentItem(m_dataFieldSelector, stored);
    m_model->setSessionId(id);
    rebuildView();
    if (SessionTableModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(id);
}

void SessionStatisticsWidget::eh_columnSelected(int column)
{
    // Moves the current cell without selecting anything; eh_currentChanged() then reacts to the
    // move.
    m_table->selectionModel()->setCurrentIndex(m_model->index(0, column), QItemSelectionModel::NoUpdate);
}

// Walks up to the row that starts the primary group. In a group of rows 3 to 5, row 5 leads to row
// 3; row 0 ends the walk in any case. Making the found cell current runs eh_currentChanged()
// again, which ends there because setting the same current cell once more emits no signal.
void SessionStatisticsWidget::snapFrom(int row, int column)
{
    while (row > 0 && !m_model->headerData(row, Qt::Vertical, SessionStatisticsModel::StartOfPrimaryGroupRole).toBool())
        --row;
    m_table->selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::Current);
}

void SessionStatisticsWidget::eh_currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The first current cell after none, wherever it is, gives way to the top left one.
    if (!previous.isValid()) {
        m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
        return;
    }
    const int summaryRow = m_model->rowCount() - 1;
    // The summary row is one cell across both grouping columns, so its second column leads to the
    // first. Coming from the first column, whose cell may span several rows, the second column is
    // entered at the group's first row; moves within the second column are left alone.
    if (current.column() == 1) {
        if (current.row() == summaryRow)
            m_table->selectionModel()->setCurrentIndex(m_model->index(summaryRow, 0), QItemSelectionModel::NoUpdate);
        else if (previous.column() == 0)
            snapFrom(current.row(), 1);
        return;
    }
    // Moving up from row 6 into a group of rows 3 to 5 would land on row 5, inside the spanned
    // cell; the current cell goes to row 3 instead. A move down within this column is left as it
    // is.
    if (current.column() == 0
        && (previous.column() == 1 || (previous.column() == 0 && current.row() < previous.row())))
        snapFrom(current.row(), 0);
}

// Gives the pixels the widest group name of a column needs, gap and grid line included: 80 pixels
// of text give 85. Without any text, or with a row count of zero or less, the result is 0.
int SessionStatisticsWidget::widestGroupText(int column, int rows) const
{
    // The last row is the summary, which spans both grouping columns.
    const QFontMetrics metrics(m_table->font());
    // An upper bound for one character, at least 1 so that the product below does not vanish. With
    // 20 pixels a character and 110 as the widest so far, a text of five characters (at most 100)
    // is skipped and one of six is measured.
    const int widestCharacter = qMax(1, metrics.maxWidth());
    int widest = 0;
    QString previous;
    for (int row = 0; row < rows; ++row) {
        const QString text = m_model->index(row, column).data().toString();
        // A run of one first-grouping value is one spanned cell; a text too
        // short to be wider than the widest so far (a session grouped by
        // thousands of VIDs) is not measured.
        if (text.isEmpty() || text == previous || text.size() * widestCharacter <= widest)
            continue;
        previous = text;
        widest = qMax(widest, metrics.horizontalAdvance(text));
    }
    // The grid line takes the column's last pixel.
    return widest > 0 ? widest + kGroupCellGapPx + 1 : 0;
}

void SessionStatisticsWidget::eh_resizeColumns()
{
    // Spans belong to the table, not to the rows; those of the previous contents would otherwise
    // lie over the new groups.
    m_table->clearSpans();
    // With the grouping columns alone, or none, there is nothing to share out.
    const int sections = m_header->count();
    if (sections <= 2)
        return;
    // The scroll bar is always shown, so its width is never available to the columns.
    int available = m_table->width() - m_table->verticalScrollBar()->width();
    // Fixed sections cannot be dragged by the user, while resizeSection() below still sets their
    // width.
    m_header->setSectionResizeMode(0, QHeaderView::Fixed);
    m_header->setSectionResizeMode(1, QHeaderView::Fixed);
    for (int column = kFirstDataColumn; column < sections; ++column) {
        // Room for the longest number the field limits allow, or for as many characters as the
        // heading has if that is more.
        const int chars = qMax(IFieldAttributeTable::kNumericLimits.second,
                               m_model->headerData(column, Qt::Horizontal).toString().length());
        int width = WidgetHelper::numericTextWidth(chars, m_table->font());
        // A heading stands whole in its own face, clear of its neighbours'.
        width = qMax(width, m_header->fontMetrics().horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString())
                                + 2 * m_header->textInset() + 1);
        // The heading that chooses the average or the total shows either
        // whole beside its triangle.
        if (m_header->widgetForSection(column) == m_culmSelector) {
            for (int i = 0; i < m_culmSelector->count(); ++i)
                width = qMax(width, m_culmSelector->widthForText(m_culmSelector->itemText(i)));
        }
        m_header->resizeSection(column, width);
        available -= width;
    }
    // The two grouping boxes share the rest; one whose choice needs more
    // room takes it from the other while that one's choice still fits.
    available = qMax(0, available);
    // For an odd width such as 301 both get 150 and one pixel is left over.
    int group1 = available / 2;
    int group2 = available / 2;
    // Neither gives away more than the heading's least width, which the
    // heading would keep anyway and so widen the table past the panel. A
    // grouping needs room for its box's choice and for its widest group
    // ("OBEN RECHTS", "ARRIBA IZQUIERDA"), drawn from the cell's left edge.
    const int least = m_header->minimumSectionSize();
    // The count includes the summary row, which the measuring leaves out by going only to rows -
    // 1.
    const int rows = m_model->rowCount();
    const int firstNeeds = std::max({least, m_group1Selector->widthForText(m_group1Selector->currentText()),
                                     widestGroupText(0, rows - 1)});
    const int secondNeeds = std::max({least, m_group2Selector->widthForText(m_group2Selector->currentText()),
                                      widestGroupText(1, rows - 1)});
    // With 150 pixels each, needs of 200 and 120 move 30 pixels, the smaller of the 50 missing and
    // the 30 to spare, giving 180 and 120. If both need more than half, neither gives way and the
    // halves stay.
    if (firstNeeds > group1 && secondNeeds < group2) {
        const int moved = qMin(firstNeeds - group1, group2 - secondNeeds);
        group1 += moved;
        group2 -= moved;
    } else if (secondNeeds > group2 && firstNeeds < group1) {
        const int moved = qMin(secondNeeds - group2, group1 - firstNeeds);
        group2 += moved;
        group1 -= moved;
    }
    m_header->resizeSection(0, group1);
    m_header->resizeSection(1, group2);
    // The boxes are placed over their sections, so they follow only after the last section has its
    // width.
    m_header->fixWidgetPositions();
    int first = 0;
    // Runs one past the last row to close the final group; the first condition is tested first, so
    // that row is never read. For A, A, B the change at row 2 spans rows 0 and 1, while the single
    // B needs no span.
    for (int row = 1; row <= rows; ++row) {
        const bool ends = row == rows
                          || m_model->index(row, 0).data().toString() != m_model->index(first, 0).data().toString();
        if (!ends)
            continue;
        if (row - first > 1)
            m_table->setSpan(first, 0, row - first, 1);
        first = row;
    }
    if (rows > 0)
        m_table->setSpan(rows - 1, 0, 1, 2);
}

void SessionStatisticsWidget::setChildWidgetFocus()
{
    m_sessionSelector->setFocus(Qt::OtherFocusReason);
}

QList<QSharedPointer<AbstractContextAction>> SessionStatisticsWidget::actionList() const
{
    QList<QSharedPointer<AbstractContextAction>> actions;
    for (const QSharedPointer<AbstractContextAction>& action :
         {changeScreenToDraftingSettingsAction(), changeScreenToNewSessionAction(), changeScreenToAllAnimalsAction()}) {
        // An action that is missing or has no action object behind it is left out, so the list may
        // be shorter than three.
        if (action && action->action())
            actions << action;
    }
    return actions;
}

QList<QWidget*> SessionStatisticsWidget::findAllObjectsToSave() const
{
    return {m_table};
}

void SessionStatisticsWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    m_heading->setGeometry(0, 0, width(), m_heading->sizeHint().height());
    const int top = m_heading->height() + StyleAttributeLibrary::current()->dataTableFullScreenVerticalSpacing();
    // The table takes what the heading leaves: at a height of 600, a heading of 80 and a spacing
    // of 10 give it 510 from position 90. On a page lower than that its height is 0, not negative.
    m_table->setGeometry(0, top, width(), qMax(0, height() - top));
    // Comes after the geometry is set, because the column widths are worked out from the table's
    // new width.
    eh_resizeColumns();
}
