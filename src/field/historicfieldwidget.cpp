/*
 * Builds and runs the settings page on which a user chooses what a historic field shows: the
 * weight record column, where in the history to look, and the session or date range this needs.
 * The source box decides which page of the stack is visible. A choice passes through an eh_ slot,
 * which first brings the dependent controls up to date and then emits a signal without the new
 * value; the receiver reads it from the getters. The widget writes to no HistoricField itself.
 * Lists are refilled with signals blocked, so that a rebuild is not taken for a choice.
 */
#include "field/historicfieldwidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/sessionselectorwidget.h"
#include "customwidgets/widgethelper.h"
#include "database/sessiontablemodel.h"
#include "field/ifieldmanager.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kHistoricPageSpacing = 10;
constexpr int kHistoricFormSpacing = 1;
constexpr int kHistoricRowStretch = 5;
constexpr int kHistoricSessionStretch = 10;

// The context must equal the one given to QT_TRANSLATE_NOOP at the call, otherwise the extracted
// text is not found and the English one is shown.
QString historicText(const char* text, const char* comment)
{
    return QCoreApplication::translate("Settings_Weigh_NewField", text, comment);
}

QString historicPopupText(const char* text)
{
    return QCoreApplication::translate("Popups", text, "Popups");
}

CustomComboBox* historicComboBox(QWidget* parent, const QString& objectName, const QString& toolTip)
{
    auto* box = new CustomComboBox(nullptr, parent, 5, false, false, false, true, 10);
    box->setObjectName(objectName);
    WidgetHelper::initCtrlProperties(box, QSizePolicy::Expanding, FontFactory::current()->defaultFieldFont());
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Has to follow initCtrlProperties(), which is given an expanding width. Fixed width together
    // with AdjustToContents keeps the box as wide as its entries need, while the vertical policy
    // stays as it was set.
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    box->setToolTip(toolTip);
    return box;
}

// Gives every entry the box's own font for display.
void historicApplyBoxFont(CustomComboBox* box)
{
    // The font belongs to the single entry, so this must run again after every refill; entries
    // added later do not have it.
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, box->font(), Qt::FontRole);
}

// The session dates of one column, keyed (and so sorted) by their ISO date.
QMap<QString, QDate> historicSessionDates(const QString& column)
{
    QMap<QString, QDate> dates;
    // Without a session table the map is empty, and createDateRangePage() falls back to today.
    if (!SessionTableModel::_instance)
        return dates;
    const QList<QVariant> values = SessionTableModel::_instance->getColValues(column, Qt::AscendingOrder);
    for (const QVariant& value : values) {
        // Empty or unreadable dates are left out and equal ones merge into one entry. ISO text
        // sorts like the dates, "2023-09-30" before "2023-10-01", so first() is the earliest date
        // and last() the latest.
        const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
        if (date.isValid())
            dates.insert(date.toString(Qt::ISODate), date);
    }
    return dates;
}

} // namespace

// The order matters: the boxes are made first, then the pages, then the connections and event
// filters that use them, and the lists are filled last. Filling blocks the boxes' signals, so
// building the widget announces no choice.
HistoricFieldWidget::HistoricFieldWidget(QWidget* parent, const QString& ownColumn)
    : CustomAbstractScrollArea(parent)
    , m_ownColumn(ownColumn)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget(this);
    m_content->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    setWidget(m_content);
    setWidgetResizable(true);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kHistoricPageSpacing);

    m_title = new QLabel(m_content);
    m_title->setObjectName(QStringLiteral("HistoricFieldTitle"));
    m_title->setFont(FontFactory::current()->defaultSetupScreenTitleFont());
    m_title->setWordWrap(true);
    layout->addWidget(m_title);

    const QFont labelFont = FontFactory::current()->defaultSetupScreenLabelFont();

    auto* fieldRow = new QWidget(m_content);
    QVBoxLayout* fieldRowLayout = WidgetHelper::createMasterVBoxLayout(fieldRow);
    QFormLayout* fieldForm =
        WidgetHelper::createFormLayout(nullptr, Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
    fieldForm->setHorizontalSpacing(kHistoricFormSpacing);
    fieldForm->setVerticalSpacing(kHistoricFormSpacing);
    auto* viewLabel = new QLabel(historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "View history for"), "Label"), fieldRow);
    viewLabel->setObjectName(QStringLiteral("ViewHistoryLabel"));
    viewLabel->setFont(labelFont);
    m_availableDataField = historicComboBox(fieldRow, QStringLiteral("m_availableDataField"),
                                            historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Select which session field to view history"), "Popups"));
    fieldForm->addRow(viewLabel, m_availableDataField);
    fieldRowLayout->addLayout(fieldForm);
    fieldRowLayout->addStretch();
    layout->addWidget(fieldRow, kHistoricRowStretch, Qt::AlignLeft | Qt::AlignVCenter);

    auto* sourceRow = new QWidget(m_content);
    QVBoxLayout* sourceRowLayout = WidgetHelper::createMasterVBoxLayout(sourceRow);
    auto* sourceForm = new QFormLayout();
    sourceForm->setContentsMargins(0, 0, 0, 0);
    sourceForm->setVerticalSpacing(kHistoricPageSpacing);
    auto* whenLabel = new QLabel(historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "From"), "Label"), sourceRow);
    whenLabel->setObjectName(QStringLiteral("whenToSeeLabel"));
    whenLabel->setFont(labelFont);
    m_historyTypeComboBox = historicComboBox(sourceRow, QStringLiteral("m_historyTypeComboBox"),
                                             historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Select history search type"), "Popups"));
    sourceForm->addRow(whenLabel, m_historyTypeComboBox);
    sourceRowLayout->addLayout(sourceForm);
    sourceRowLayout->addStretch();
    layout->addWidget(sourceRow, kHistoricRowStretch, Qt::AlignLeft | Qt::AlignVCenter);

    m_settings = new QStackedWidget(m_content);
    m_settings->setObjectName(QStringLiteral("HistoricFieldSettings"));
    layout->addWidget(m_settings, 0);
    // Both calls need m_settings as the parent of their page, and they create the session selector
    // and date edits that get the event filter below.
    m_settings->addWidget(createSessionPage());
    m_settings->addWidget(createDateRangePage());
    // The last record needs no further settings, so its page is an empty label.
    m_emptyPage = new QLabel(m_settings);
    m_settings->addWidget(m_emptyPage);

    connect(m_availableDataField, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistoricFieldWidget::eh_historyDataFieldChanged);
    connect(m_historyTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistoricFieldWidget::eh_historySearchTypeChanged);
    // The filter watches these controls for focus; see eventFilter().
    for (QWidget* control : {static_cast<QWidget*>(m_availableDataField), static_cast<QWidget*>(m_historyTypeComboBox),
                             static_cast<QWidget*>(m_sessionSelector), static_cast<QWidget*>(m_startDate),
                             static_cast<QWidget*>(m_endDate)})
        control->installEventFilter(this);

    _refreshHistorySettings();
    _switchHistorySettingWidget(getHistorySearchType());
    layout->addStretch();
}

QWidget* HistoricFieldWidget::createSessionPage()
{
    m_sessionPage = new QWidget(m_settings);
    auto* layout = new QVBoxLayout(m_sessionPage);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout();
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(kHistoricPageSpacing);
    m_sessionSelector = new SessionSelectorWidget(m_sessionPage);
    m_sessionSelector->setObjectName(QStringLiteral("HistoricSessionSelector"));
    m_sessionSelector->setFocusPolicy(Qt::StrongFocus);
    m_sessionSelector->setToolTip(historicPopupText(QT_TRANSLATE_NOOP("Popups", "Choose new information to collect: Session Selector")));
    form->addRow(m_sessionSelector);
    layout->addLayout(form);
    layout->addStretch(kHistoricSessionStretch);
    // The entries must be loaded before count() is asked. With one entry or none, the selection
    // stays as initialise() left it.
    m_sessionSelector->initialise();
    // The first choice is made before the signal is connected: it is no
    // user's choice.
    if (m_sessionSelector->count() > 1)
        m_sessionSelector->setCurrentIndex(1);
    connect(m_sessionSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistoricFieldWidget::eh_historySearchSessionIdChanged);
    return m_sessionPage;
}

QWidget* HistoricFieldWidget::createDateRangePage()
{
    m_dateRangePage = new QWidget(m_settings);
    auto* layout = new QVBoxLayout(m_dateRangePage);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    const QFont labelFont = FontFactory::current()->defaultSetupScreenLabelFont();
    const QFont fieldFont = FontFactory::current()->defaultFieldFont();
    auto* between = new QLabel(historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "between"), "Label"), m_dateRangePage);
    between->setFont(labelFont);
    auto* andLabel = new QLabel(historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "and"), "Label"), m_dateRangePage);
    andLabel->setFont(labelFont);
    m_startDate = new CustomDateEdit(m_dateRangePage, QString());
    m_startDate->setObjectName(QStringLiteral("HistoricStartDate"));
    m_startDate->setToolTip(historicPopupText(QT_TRANSLATE_NOOP("Popups", "From Date edit")));
    m_endDate = new CustomDateEdit(m_dateRangePage, QString());
    m_endDate->setObjectName(QStringLiteral("HistoricEndDate"));
    m_endDate->setToolTip(historicPopupText(QT_TRANSLATE_NOOP("Popups", "To Date edit")));
    // Both edits get the same fixed size, measured with the font they display.
    for (CustomDateEdit* edit : {m_startDate, m_endDate}) {
        edit->setFont(fieldFont);
        const QFontMetrics metrics(fieldFont);
        edit->setFixedHeight(metrics.height());
        // Room for the longest date of the regional format and the frame.
        edit->setFixedWidth(metrics.horizontalAdvance(QDate(2000, 12, 28).toString(edit->displayFormat()))
                            + metrics.height());
        edit->setContentsMargins(0, 0, 0, 0);
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    grid->addWidget(between, 0, 0);
    grid->addWidget(m_startDate, 0, 1);
    grid->addWidget(andLabel, 0, 2);
    grid->addWidget(m_endDate, 0, 3);
    grid->setColumnStretch(1, 10);
    grid->setColumnStretch(3, 10);
    // Column 4 holds no widget. Its 15 of 35 stretch parts take up spare width on the right and
    // keep the dates towards the left.
    grid->setColumnStretch(4, 15);
    layout->addLayout(grid);
    layout->addStretch();

    // The range of the recorded sessions; today where none has a date.
    const QMap<QString, QDate> starts = historicSessionDates(SessionTableModel::kSessionStartDateColumnName);
    const QMap<QString, QDate> ends = historicSessionDates(SessionTableModel::kSessionEndDateColumnName);
    // With sessions of 1 to 2 March and 10 to 12 May, the range starts on 1 March and ends on 12
    // May. Each side falls back to today on its own.
    m_startDate->setDate(starts.isEmpty() ? SystemClock::now().date() : starts.first());
    m_endDate->setDate(ends.isEmpty() ? SystemClock::now().date() : ends.last());

    // Connected after the first dates are set, so these cannot reach the slots as edits.
    connect(m_startDate, &CustomDateEdit::dateEdited, this, &HistoricFieldWidget::eh_historyStartDateChanged);
    connect(m_endDate, &CustomDateEdit::dateEdited, this, &HistoricFieldWidget::eh_historyEndDateChanged);
    return m_dateRangePage;
}

// Weight record columns that are not offered as a base. The comparison is case-sensitive, so a
// name must be written just as dbColumn() gives it.
QStringList HistoricFieldWidget::excludedBaseColumns()
{
    return {QStringLiteral("weightid"),          QStringLiteral("groupcount"),
            QStringLiteral("previousdailyweightgain"), QStringLiteral("previousweight"),
            QStringLiteral("previousweightgain"), QStringLiteral("previousfleeceweight"),
            QStringLiteral("previousvelvetweight"), QStringLiteral("timestamp")};
}

void HistoricFieldWidget::setLabel(const QString& name)
{
    m_labelName = name;
    // The name is put in after translation, so every translated text has to keep the %1.
    m_title->setText(historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Which history view will \"%1\" show?"), "Checkbox").arg(name));
    _refreshHistoryTypeField();
}

// Signals are not blocked here: moving to another column runs eh_historyDataFieldChanged() and
// emits dataFieldChanged(). A column that is not in the list leaves the selection alone.
void HistoricFieldWidget::setHistoryDataField(const QString& column)
{
    const int index = m_availableDataField->findData(column, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_availableDataField->setCurrentIndex(index);
}

QString HistoricFieldWidget::getHistoryDataField() const
{
    const int index = m_availableDataField->currentIndex();
    return index < 0 ? QString() : m_availableDataField->itemData(index, Qt::UserRole).toString();
}

void HistoricFieldWidget::setHistorySearchType(HistoricField::BASEFIELD_SOURCE source)
{
    // The source is found by the number stored with the entry, so neither the order nor the
    // translated text of the entries matters.
    const int index = m_historyTypeComboBox->findData(int(source), Qt::UserRole);
    if (index >= 0)
        m_historyTypeComboBox->setCurrentIndex(index);
}

HistoricField::BASEFIELD_SOURCE HistoricFieldWidget::getHistorySearchType() const
{
    const int index = m_historyTypeComboBox->currentIndex();
    // A box without a selection counts as Last, which is also the entry a rebuilt list starts
    // with.
    if (index < 0)
        return HistoricField::Last;
    return HistoricField::BASEFIELD_SOURCE(m_historyTypeComboBox->itemData(index, Qt::UserRole).toInt());
}

void HistoricFieldWidget::setHistorySearchSessionId(qint64 id)
{
    const int index = m_sessionSelector->findData(id, Qt::UserRole);
    if (index < 0 || index == m_sessionSelector->currentIndex())
        return;
    // Unlike the setters for column and source, this one is silent: sessionIdChanged() is left to
    // the user's own choices. An id that is not listed changes nothing. The earlier blocking state
    // is put back, so a caller that had already blocked the selector keeps it blocked.
    const bool wasBlocked = m_sessionSelector->blockSignals(true);
    m_sessionSelector->setCurrentIndex(index);
    m_sessionSelector->blockSignals(wasBlocked);
}

qint64 HistoricFieldWidget::getHistorySearchSessionId() const
{
    bool ok = false;
    const qint64 id = m_sessionSelector->currentData(Qt::UserRole).toLongLong(&ok);
    // 0 stands for no usable session, as it does in HistoricField.
    return ok ? id : 0;
}

QDate HistoricFieldWidget::getStartDate() const
{
    return m_startDate->date();
}

void HistoricFieldWidget::setStartDate(const QDate& date)
{
    if (m_startDate->date() != date)
        m_startDate->setDate(date);
}

QDate HistoricFieldWidget::getEndDate() const
{
    return m_endDate->date();
}

void HistoricFieldWidget::setEndDate(const QDate& date)
{
    if (m_endDate->date() != date)
        m_endDate->setDate(date);
}

bool HistoricFieldWidget::processUpDownArrowKeyForScrolling(bool /*up*/)
{
    return false;
}

bool HistoricFieldWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll bars are off, so moving the focus is what scrolls a hidden control into view. The
    // event is only observed and goes on to the base class.
    if (watched->isWidgetType() && event->type() == QEvent::FocusIn)
        ensureWidgetVisible(static_cast<QWidget*>(watched), 0, 0);
    return CustomAbstractScrollArea::eventFilter(watched, event);
}

void HistoricFieldWidget::eh_historyDataFieldChanged(int index)
{
    if (index == -1)
        return;
    // The first source entry names the selected column, so it is rebuilt before the signal; a
    // receiver then finds the boxes already matching.
    _refreshHistoryTypeField();
    emit dataFieldChanged();
}

void HistoricFieldWidget::eh_historySearchTypeChanged(int index)
{
    if (index == -1)
        return;
    // The page is switched before the signal, so a receiver finds the controls of the new source
    // showing.
    _switchHistorySettingWidget(getHistorySearchType());
    emit searchTypeChanged();
}

void HistoricFieldWidget::eh_historySearchSessionIdChanged(int index)
{
    if (index != -1)
        emit sessionIdChanged();
}

void HistoricFieldWidget::eh_historyStartDateChanged(QDate date)
{
    // An invalid date is not announced; the same holds for the end date.
    if (date.isValid())
        emit startDateChanged();
}

void HistoricFieldWidget::eh_historyEndDateChanged(QDate date)
{
    if (date.isValid())
        emit endDateChanged();
}

void HistoricFieldWidget::_refreshHistorySettings()
{
    QStringList excluded = excludedBaseColumns();
    // Keeps the field from being chosen as its own base.
    if (!m_ownColumn.isEmpty())
        excluded << m_ownColumn;
    // Label to column; of two fields with one label the later one wins.
    QMap<QString, QString> columns;
    IFieldManager* manager =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
    if (manager) {
        // Only weight record fields are offered, since HistoricFeatureModel reads its values from
        // that table alone.
        const QList<FieldPtr> fields = manager->getFields(FieldLocation::WeightTable);
        for (const FieldPtr& field : fields) {
            if (field && !excluded.contains(field->dbColumn()))
                columns.insert(field->longLabel(), field->dbColumn());
        }
    }
    // clear() and the first addItem() both move the current index, which would otherwise reach the
    // slot as a choice. The earlier selection is not restored: the first label in sort order
    // becomes current.
    const bool wasBlocked = m_availableDataField->blockSignals(true);
    m_availableDataField->clear();
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        m_availableDataField->addItem(it.key(), it.value());
    historicApplyBoxFont(m_availableDataField);
    m_availableDataField->blockSignals(wasBlocked);
    // Must follow the refill, because the first entry quotes the current text of the column box.
    // The page is then switched by hand, as the blocked signals did not do it.
    _buildHistoryTypeField();
    _switchHistorySettingWidget(getHistorySearchType());
}

void HistoricFieldWidget::_buildHistoryTypeField()
{
    const bool wasBlocked = m_historyTypeComboBox->blockSignals(true);
    m_historyTypeComboBox->clear();
    // With "Weight" selected this reads: Animals last "Weight" record. After the refill this
    // entry, Last, is the current one; _refreshHistoryTypeField() is the way to keep the user's
    // selection.
    m_historyTypeComboBox->addItem(
        historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Animals last \"%1\" record"), "Dropdown").arg(m_availableDataField->currentText()),
        int(HistoricField::Last));
    m_historyTypeComboBox->addItem(historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "From a selected session"), "Dropdown"), int(HistoricField::Session));
    m_historyTypeComboBox->addItem(historicText(QT_TRANSLATE_NOOP("Settings_Weigh_NewField", "Latest record in a date range"), "Dropdown"),
                                   int(HistoricField::DateRange));
    historicApplyBoxFont(m_historyTypeComboBox);
    m_historyTypeComboBox->blockSignals(wasBlocked);
}

void HistoricFieldWidget::_refreshHistoryTypeField()
{
    // Has to be read before the rebuild, which goes back to Last. Restoring Session or DateRange
    // then moves the index from 0, so eh_historySearchTypeChanged() runs and searchTypeChanged()
    // is emitted; restoring Last moves nothing and stays silent.
    const HistoricField::BASEFIELD_SOURCE selected = getHistorySearchType();
    _buildHistoryTypeField();
    setHistorySearchType(selected);
}

void HistoricFieldWidget::_switchHistorySettingWidget(HistoricField::BASEFIELD_SOURCE source)
{
    // There is no default branch, so a compiler can warn when a new source has no page here.
    switch (source) {
    case HistoricField::Session:
        m_settings->setCurrentWidget(m_sessionPage);
        break;
    case HistoricField::DateRange:
        m_settings->setCurrentWidget(m_dateRangePage);
        break;
    case HistoricField::Last:
        m_settings->setCurrentWidget(m_emptyPage);
        break;
    }
}
