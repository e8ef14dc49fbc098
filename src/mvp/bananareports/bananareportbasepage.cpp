/*
 * Lays out one report page and keeps its table in step with the chosen session. The constructor
 * builds the heading, the session selector, the table and its model, and preselects a session
 * before any signal is connected. From then on a selector change hands the session and data field
 * to the model and has it build its view, and each model reset or resize recomputes column
 * visibility, widths and merged group cells. Moves of the current cell are corrected so that the
 * group columns are entered at the first row of a group.
 */
#include "mvp/bananareports/bananareportbasepage.h"

#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/sessionselectorwidget.h"
#include "customwidgets/widgethelper.h"
#include "database/sessiontablemodel.h"
#include "logging/telemetrylogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsmodel.h"
#include "mvp/sessionstatistics/sessionstatistictableview.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHeaderView>
#include <QMap>
#include <QScrollBar>

namespace {
// Columns of the statistics table.
constexpr int kGroup2Column = 1;
// Also the least layout: eh_resizeColumns leaves a model alone that has no column beyond the
// second group, that is fewer than three.
constexpr int kCountColumn = 2;
// Hidden by hideColumns at every layout of this page.
constexpr int kPercentColumn = 3;
// The average, minimum and maximum are shown or hidden together, depending on whether the report
// has a data field.
constexpr int kAverageColumn = 4;
constexpr int kMinColumn = 5;
constexpr int kMaxColumn = 6;
// Room beside a header text.
constexpr int kHeaderTextMargin = 6;
constexpr int kRowPadding = 4;
// The groups keep at least this part of the width when the values need more.
constexpr int kGroupShareDivisor = 3;
constexpr int kHeadingTop = 2;
} // namespace

// The settings may be null: each use checks for that, and the model then keeps its own grouping
// and data field. The order below matters: the table needs its model before its selection model is
// connected, and the model needs its grouping before the first createView.
BananaReportBasePage::BananaReportBasePage(IFieldManager* fields, IFieldAttributeTable* attributes,
                                           IFeaturesModel* features, ISessionStatisticsSettingsModel* settings,
                                           const QVariant& report, QWidget* parent)
    : BasePage(report, parent)
    , m_report(report.toString())
    , m_fields(fields)
    , m_attributes(attributes)
    , m_features(features)
    , m_settings(settings)
{
    AbstractFontFactory* fonts = FontFactory::current();
    m_model = new SessionStatisticsModel(m_report, this);

    m_heading = SessionWidgetHelper::createHeadingWidget(this);
    auto* form = qobject_cast<QFormLayout*>(m_heading->layout());
    m_sessionSelector = new SessionSelectorWidget(m_heading);
    m_sessionSelector->setFocusPolicy(Qt::StrongFocus);
    m_sessionSelector->setToolTip(
        QCoreApplication::translate("Popups", "Session Summary:Session Selector", "Popups"));
    CustomFormFieldLabel* selectorLabel = CustomWidgetFactory::createLabel(
        QCoreApplication::translate("SessionScreen", "View Session:", "Session Selector"), m_sessionSelector->font(),
        m_heading, true);
    selectorLabel->setFixedSizeForText();
    selectorLabel->setBuddy(m_sessionSelector);
    m_sessionSelector->setBuddy(selectorLabel);
    // The cast gives null if the heading has some other layout; the selector then stays a child of
    // the heading without a row of its own.
    if (form)
        form->addRow(selectorLabel, m_sessionSelector);

    const QFont tableFont = fonts->draftingSetupFieldFont();
    m_table = new SessionStatisticTableView(this);
    m_table->setObjectName(QStringLiteral("statisticTable"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFont(tableFont);
    m_table->setShowGrid(true);
    // With no horizontal scroll bar, columns beyond the right edge could not be reached by one, so
    // eh_resizeColumns fits them to the width.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBar(new CustomScrollBar(m_table));
    // Always shown, so eh_resizeColumns can subtract its width without asking whether the rows
    // overflow.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Nothing is ever highlighted as selected, but the current cell still moves; the handlers
    // below work on that alone.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignTop);
    // Rows as tall as the table's font needs on either panel.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows: a font 16 pixels high gives rows of 20.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + kRowPadding);
    m_table->setToolTip(QCoreApplication::translate("Popups", "Session Statistics, Column:%1", "Popups"));
    m_table->setModel(m_model);
    // The view does not take ownership of a delegate, so the page is its parent.
    auto* delegate = new SessionStatisticTableDelegate(this);
    delegate->setTableView(m_table);
    m_table->setItemDelegate(delegate);
    m_header = new CustomSelectableHeaderView(m_table);
    m_header->setFont(tableFont);
    m_table->setHorizontalHeader(m_header);
    m_header->show();
    // Only the further fields' columns can be picked from the header.
    for (int section = 0; section <= kMaxColumn; ++section)
        m_header->setSectionFocusable(section, false);

    setFocusProxy(m_sessionSelector);

    // Before the connections, so that preselecting a session does not build the view; the explicit
    // call further down does it once.
    initialiseView();

    connect(m_model, &QAbstractItemModel::modelReset, this, &BananaReportBasePage::eh_resizeColumns);
    connect(m_sessionSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BananaReportBasePage::eh_sessionSelectionChanged);
    connect(m_header, &CustomWidgetHeaderView::columnSelected, this, &BananaReportBasePage::eh_columnSelected);
    connect(m_table, &CustomTableView::contentsScrolledBy, m_header, &CustomWidgetHeaderView::fixWidgetPositions);
    // setModel gave the table a new selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BananaReportBasePage::eh_currentChanged);

    // Set before the first build below, which would otherwise group by the model's defaults.
    if (m_settings) {
        m_model->setGroupByFieldName1(m_settings->groupBy1(m_report));
        m_model->setGroupByFieldName2(m_settings->groupBy2(m_report));
        m_model->setDataField(m_settings->dataField(m_report));
        m_model->setAdditionalFields(m_settings->additionalFields(m_report));
    }
    eh_sessionSelectionChanged();
    eh_resizeColumns();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("banana report screen loaded"));
}

// Prefers the session viewed last, then the current session. An id of -1 means none. If the
// selector has no entry for the id, it stays where initialise() left it.
void BananaReportBasePage::initialiseView()
{
    m_sessionSelector->initialise();
    qint64 id = SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1;
    if (id == -1 && CurrentSessionModel::_instance)
        id = CurrentSessionModel::_instance->currentSessionId();
    const int index = m_sessionSelector->findData(QVariant(id), Qt::UserRole);
    if (index >= 0)
        m_sessionSelector->setCurrentIndex(index);
}

QList<QWidget*> BananaReportBasePage::findAllObjectsToSave() const
{
    return {};
}

// An empty selector yields no number, so session 0 is used. The model gets the session first, then
// the data field, and builds its view last, when both are in place.
void BananaReportBasePage::eh_sessionSelectionChanged()
{
    bool ok = false;
    qint64 session = m_sessionSelector->currentData(Qt::UserRole).toLongLong(&ok);
    if (!ok)
        session = 0;
    m_model->setSessionId(session);
    // The data field again: its precision follows the chosen session's
    // resolution.
    if (m_settings)
        m_model->setDataField(m_settings->dataField(m_report));
    if (SessionTableModel::_instance)
        SessionTableModel::_instance->setLastViewedSession(session);
    m_model->createView();
}

// The second group and the three weight columns exclude each other: with a data field the weights
// are shown, without one, or without settings, the second group is.
void BananaReportBasePage::hideColumns()
{
    m_table->setColumnHidden(kPercentColumn, true);
    const bool hasData = m_settings && !m_settings->dataField(m_report).isEmpty();
    m_table->setColumnHidden(kGroup2Column, hasData);
    for (int column : {kAverageColumn, kMinColumn, kMaxColumn})
        m_table->setColumnHidden(column, !hasData);
}

void BananaReportBasePage::eh_resizeColumns()
{
    // Spans from the previous rows must go first, or they would merge cells of different groups.
    m_table->clearSpans();
    const int columns = m_model->columnCount();
    if (columns <= kCountColumn)
        return;
    const int available = m_table->width() - m_table->verticalScrollBar()->width();
    // The first group stretches over whatever the fixed columns leave.
    m_header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Before measuring, because the loop below skips hidden columns.
    hideColumns();
    // Each shown column is as wide as its title and its values; when they do
    // not all fit beside the groups, they share what is left in proportion.
    const QFontMetrics headerMetrics(m_header->font());
    const QFontMetrics cellMetrics(m_table->font());
    const int rows = m_model->rowCount();
    // Reads every row of the column, so each resize costs rows times shown columns. Without rows
    // only the margin remains.
    const auto widest = [&](int column) {
        int width = 0;
        for (int row = 0; row < rows; ++row)
            width = qMax(width, cellMetrics.horizontalAdvance(m_model->index(row, column).data().toString()));
        return width + kHeaderTextMargin;
    };
    QMap<int, int> wanted;
    int total = 0;
    for (int column = kGroup2Column; column < columns; ++column) {
        if (m_table->isColumnHidden(column))
            continue;
        const int title = headerMetrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString())
                          + kHeaderTextMargin;
        wanted[column] = qMax(title, widest(column));
        total += wanted[column];
    }
    // With 600 pixels available and groups 250 wide, the groups are held to 200 and 400 remain. If
    // the others want 500 in total, a column wanting 100 gets 100 * 400 / 500 = 80. Division
    // rounds down, so the sum never exceeds the room.
    const int groups = qMin(widest(0), available / kGroupShareDivisor);
    const int room = qMax(0, available - groups);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        m_header->setSectionResizeMode(it.key(), QHeaderView::Fixed);
        m_header->resizeSection(it.key(), total > room ? it.value() * room / total : it.value());
    }
    m_header->fixWidgetPositions();

    // Merges runs of equal first-group cells. The loop goes one past the last row to close the
    // final run, and the row < rows test keeps it from reading there. For A, A, B it spans rows 0
    // and 1 at row 2, and at row 3 finds a run of one, which needs no span.
    int first = 0;
    for (int row = 1; row <= rows; ++row) {
        if (row < rows && m_model->index(row, 0).data() == m_model->index(first, 0).data())
            continue;
        if (row - first > 1)
            m_table->setSpan(first, 0, row - first, 1);
        first = row;
    }
}

void BananaReportBasePage::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    m_heading->setGeometry(0, kHeadingTop, width(), m_heading->sizeHint().height());
    // bottom() is the last pixel row inside the heading, hence the + 1: a heading 40 high at 2
    // ends at 41, and the table starts at 42 plus the spacing.
    const int top = m_heading->geometry().bottom() + 1 + StyleAttributeLibrary::current()->dataTableFullScreenVerticalSpacing();
    m_table->setGeometry(0, top, width(), qMax(0, height() - top));
    eh_resizeColumns();
}

// Moves the current cell up to the row the model marks as the start of its primary group, or to
// row 0, in the same column. This raises currentChanged again; that nested call finds the cell
// already at a start and changes nothing more.
void BananaReportBasePage::walkUpFrom(const QModelIndex& index)
{
    int row = index.row();
    while (row > 0
           && !m_model->headerData(row, Qt::Vertical, SessionStatisticsModel::StartOfPrimaryGroupRole).toBool())
        --row;
    m_table->selectionModel()->setCurrentIndex(m_model->index(row, index.column()), QItemSelectionModel::NoUpdate);
}

// With no previous cell, the first move goes to the top left, whichever cell was aimed at.
void BananaReportBasePage::eh_currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QItemSelectionModel* selection = m_table->selectionModel();
    if (!previous.isValid()) {
        selection->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
        return;
    }
    if (current.column() == 1) {
        // In the last row the second group column is passed over to the first, and the nested call
        // then walks up to the start of that group.
        if (current.row() == m_model->rowCount() - 1)
            selection->setCurrentIndex(m_model->index(current.row(), 0), QItemSelectionModel::NoUpdate);
        else if (previous.column() == 0)
            walkUpFrom(current);
        return;
    }
    // Entering the first column from the second, or moving up within it, lands on the top row of
    // the group, where a merged cell begins. Moving down is left alone.
    if (current.column() == 0
        && (previous.column() == 1 || (previous.column() == 0 && current.row() < previous.row())))
        walkUpFrom(current);
}

// Goes to the top cell of the picked column without selecting it; eh_currentChanged may still
// redirect the move.
void BananaReportBasePage::eh_columnSelected(int column)
{
    m_table->selectionModel()->setCurrentIndex(m_model->index(0, column), QItemSelectionModel::NoUpdate);
}
