/*
 * Edits drafting by a single field, one line of editors per rule, and carries edits into the live
 * setup. The presenter builds a table model from the setup and fills the widget with lines from
 * it. When an editor changes, the widget finds the line from the signal's sender, the presenter
 * writes the new value to one table cell, and the model's dataChanged then sends the whole table
 * to the setup. Lines are known by position alone: line i is rule i and table row i + 2, so the
 * three must stay in the same order.
 */
#include "mvp/draftingsetupsummary/singlefielddraftingsetupsummarywidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/fieldwidgets.h"
#include "drafting/abstracttypeoperator.h"
#include "drafting/draftingmodel.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/basicdraftingsetupsummarywidget.h"
#include "mvp/draftingsetupsummary/draftingsetupsummaryhelpers.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kFirstWayRow = 2;
constexpr int kLinesLeftMargin = 200;
constexpr int kSingleFieldLabelMaxCharacters = 6;

// Looked up on each call, not stored; null while the application singleton does not exist, so
// callers have to check.
DraftingSetupModel* singleFieldSetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}

} // namespace

SingleFieldDraftingSetupSummaryPresenter::SingleFieldDraftingSetupSummaryPresenter(
    ISingleFieldDraftingSetupSummaryView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    // Without a setup m_model stays null; the getters then return empty results and the cell
    // setters do nothing.
    if (DraftingSetupModel* setup = singleFieldSetup()) {
        m_model = DraftingPresenterHelper::createDraftingSetupTableModel(setup, this);
        connect(m_model, &QAbstractItemModel::dataChanged, this,
                &SingleFieldDraftingSetupSummaryPresenter::eh_draftingSetupTableModelDataChanged);
    }
}

// Meant to run once per view, since each call appends lines and none are removed.
void SingleFieldDraftingSetupSummaryPresenter::initialiseView()
{
    DraftingSetupModel* setup = singleFieldSetup();
    if (!setup || !m_view)
        return;
    const bool arrows = setup->usesArrows();
    const int n = setup->draftingRules().rules().size();
    m_view->setDirectionDisplayType(arrows ? ISingleFieldDraftingSetupSummaryView::Arrows
                                           : ISingleFieldDraftingSetupSummaryView::PenNumbers);
    m_view->setNWayDrafting(n);
    // The display type and the count are reported in any case, but lines are made only for
    // single-field drafting that does not use the basic interface.
    if (!setup->isSingleFieldDrafting() || DraftingSetupSummaryHelpers::basicDraftingUIForSingleField())
        return;
    const QString name = singleFieldDraftingCriterionName();
    const QStringList thresholds = singleFieldDraftingCriterionThresholdList();
    const QStringList directions = singleFieldDraftingCriterionDirectionList();
    for (int i = 0; i < n; ++i) {
        // value() returns an empty string past the end, so a table with fewer rows than there are
        // rules gives blank values instead of an out-of-range access.
        const QStringList parts = DraftingModel::directionParts(directions.value(i));
        m_view->addSingleFieldDraftingRule(name, thresholds.value(i), arrows, parts.value(0));
        m_view->setDraftingLabel(i, parts.value(1));
    }
}

QString SingleFieldDraftingSetupSummaryPresenter::singleFieldDraftingCriterionName() const
{
    return m_model ? m_model->criteriaName(0) : QString();
}

QStringList SingleFieldDraftingSetupSummaryPresenter::singleFieldDraftingCriterionThresholdList() const
{
    QStringList thresholds;
    for (int row = kFirstWayRow; m_model && row < m_model->rowCount(); ++row)
        thresholds << m_model->data(m_model->index(row, 0)).toString();
    return thresholds;
}

QStringList SingleFieldDraftingSetupSummaryPresenter::singleFieldDraftingCriterionDirectionList() const
{
    QStringList directions;
    // A way's direction is in the last column, whatever the number of columns.
    for (int row = kFirstWayRow; m_model && row < m_model->rowCount(); ++row)
        directions << m_model->data(m_model->index(row, m_model->columnCount() - 1)).toString();
    return directions;
}

void SingleFieldDraftingSetupSummaryPresenter::setSingleFieldDraftingCriterionThreshold(int line, const QString& text)
{
    if (m_model && line >= 0 && line + kFirstWayRow < m_model->rowCount())
        m_model->setData(m_model->index(line + kFirstWayRow, 0), text, Qt::DisplayRole);
}

// part is 0 for the direction code and 1 for the label. The cell holds both in one string, so it
// is split, one part is replaced and the two are joined again, which keeps the other part.
void SingleFieldDraftingSetupSummaryPresenter::replaceDirectionPart(int line, int part, const QString& text)
{
    if (!m_model || line < 0 || line + kFirstWayRow >= m_model->rowCount())
        return;
    const QModelIndex cell = m_model->index(line + kFirstWayRow, m_model->columnCount() - 1);
    QStringList parts = DraftingModel::directionParts(m_model->data(cell).toString());
    // A cell may split into fewer than two parts; padding makes both positions valid, so a first
    // label can be put into a cell that has only a code.
    while (parts.size() < 2)
        parts << QString();
    parts[part] = text;
    m_model->setData(cell, DraftingModel::valueFromDirectionAndLabel(parts.at(0), parts.at(1)), Qt::DisplayRole);
}

void SingleFieldDraftingSetupSummaryPresenter::setSingleFieldDraftingDirection(int line, const QString& code)
{
    replaceDirectionPart(line, 0, code);
}

void SingleFieldDraftingSetupSummaryPresenter::singleFieldDraftingThresholdChanged(int line)
{
    // The value is read back through the view, so the keyword and date conversions in
    // singleFieldDraftingThreshold apply before it is stored.
    setSingleFieldDraftingCriterionThreshold(line, m_view->singleFieldDraftingThreshold(line));
}

void SingleFieldDraftingSetupSummaryPresenter::singleFieldDraftingDirectionChanged(int line)
{
    setSingleFieldDraftingDirection(line, m_view->singleFieldDraftingDirection(line));
}

void SingleFieldDraftingSetupSummaryPresenter::draftLabelChanged(int line, const QString& text)
{
    if (DraftingSetupModel* setup = singleFieldSetup()) {
        // A reference, so the label lands in the live rule and not in a copy. It is not used after
        // the cell edit below, which can make the setup take in the whole table again.
        QList<DraftRule>& rules = setup->draftingRules().rules();
        if (line >= 0 && line < rules.size())
            rules[line].setLabel(text);
    }
    replaceDirectionPart(line, 1, text);
}

void SingleFieldDraftingSetupSummaryPresenter::eh_draftingSetupTableModelDataChanged()
{
    DraftingSetupModel* setup = singleFieldSetup();
    if (!setup || !m_model)
        return;
    // The changed range is ignored: the setup is loaded from a complete table, so all rows are
    // copied even for one edited cell.
    QVector<QVector<QString>> table;
    QAbstractItemModelToVVS(*m_model, table);
    setup->fromVectorVector(table);
}

SingleFieldDraftingSetupSummaryWidget::SingleFieldDraftingSetupSummaryWidget(QWidget* parent)
    : QWidget(parent)
{
    m_container = new DraftingSetupRulesContainer(this, this);
    m_linesWidget = new QWidget(m_container);
    m_linesLayout = new QVBoxLayout(m_linesWidget);
    QMargins margins = m_linesLayout->contentsMargins();
    margins.setLeft(kLinesLeftMargin);
    m_linesLayout->setContentsMargins(margins);
    m_container->setWidget(m_linesWidget);
    m_container->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
    m_presenter = new SingleFieldDraftingSetupSummaryPresenter(this, this);
    // Comes last because it can call addSingleFieldDraftingRule at once, which needs m_linesWidget
    // and m_linesLayout. The calls arrive during construction, so overrides in a derived class
    // would not be reached.
    m_presenter->initialiseView();
}

// Nothing to store: each line is told by its arrows argument which kind of direction box to
// create.
void SingleFieldDraftingSetupSummaryWidget::setDirectionDisplayType(DirectionDisplayType type)
{
    Q_UNUSED(type)
}

void SingleFieldDraftingSetupSummaryWidget::setNWayDrafting(int ways)
{
    Q_UNUSED(ways)
}

// Builds one line in a fixed order: the threshold and direction editors get their values, then
// their signals are connected, and the line joins m_lines at the end. Loading these values
// therefore does not come back as a user edit.
void SingleFieldDraftingSetupSummaryWidget::addSingleFieldDraftingRule(const QString& fieldName,
                                                                       const QString& threshold, bool arrows,
                                                                       const QString& direction)
{
    QWidget* editor = FieldWidgets::createWidgetFromField(fieldName, true, false);
    // The field decides the kind of editor; if there is none for it, no line is added.
    if (!editor)
        return;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    const int height = style->draftingSetupFieldHeight();
    SingleFieldEditorLine line;
    if (auto* box = qobject_cast<CustomComboBox*>(editor)) {
        line.thresholdComboBox = box;
        // Shown in the language, kept in the program's own words.
        for (const QString& keyword : {AbstractTypeOperator::kBlankDataString(), AbstractTypeOperator::kNotBlankDataString()}) {
            box->addItem(AbstractTypeOperator::textForView(keyword), keyword);
            box->setItemData(box->count() - 1, fonts->draftingSetupFieldFont(), Qt::FontRole);
        }
        const bool keyword = threshold.compare(AbstractTypeOperator::kBlankDataString(), Qt::CaseInsensitive) == 0
                             || threshold.compare(AbstractTypeOperator::kNotBlankDataString(), Qt::CaseInsensitive) == 0;
        // A keyword is looked up by its stored form, other text by what the box shows.
        // MatchFixedString ignores case here, and no match gives -1, which leaves no item
        // selected.
        box->setCurrentIndex(box->findData(threshold, keyword ? Qt::UserRole : Qt::DisplayRole, Qt::MatchFixedString));
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SingleFieldDraftingSetupSummaryWidget::eh_singleFieldDraftingThresholdChanged);
    } else if (auto* dateEdit = qobject_cast<CustomDateEdit*>(editor)) {
        line.thresholdDateEdit = dateEdit;
        dateEdit->setISODate(threshold);
        connect(dateEdit, &CustomDateEdit::dateEdited, this,
                &SingleFieldDraftingSetupSummaryWidget::eh_singleFieldDraftingThresholdChanged);
    } else if (auto* lineEdit = qobject_cast<CustomLineEdit*>(editor)) {
        line.thresholdLineEdit = lineEdit;
        lineEdit->setText(threshold);
        connect(lineEdit, &CustomLineEdit::editingFinishedFromEditableMode, this,
                &SingleFieldDraftingSetupSummaryWidget::eh_singleFieldDraftingThresholdChanged);
    }
    editor->setFixedHeight(height);

    CustomDirectionComboBox* directionBox = DraftingSetupWidgetUtils::createDirectionComboBox(arrows);
    // A code the box does not hold gives -1 and so no selection.
    directionBox->setCurrentIndex(directionBox->findData(direction, Qt::UserRole));
    connect(directionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SingleFieldDraftingSetupSummaryWidget::eh_singleFieldDraftingDirectionChanged);
    line.direction = directionBox;

    const int labelWidth = style->draftingLimitLabelWidth();
    // Made without a parent; adding it to the row further down gives it to lineWidget, which then
    // deletes it.
    line.label = new CustomLineEdit(nullptr, QString());
    line.label->setFixedSize(labelWidth, height);
    line.label->setTextLeftMargin(style->draftingSetupLineEditTextMargin());
    line.label->setFont(fonts->draftingSetupNumberFont());
    line.label->setTextMargins(DraftingSetupWidgetUtils::kTextMargins);
    line.label->setPlaceholderText(QCoreApplication::translate("Settings_Drafting", "Label", "Drafting rule label"));
    line.label->setToolTip(QCoreApplication::translate("Settings_Drafting", "Label Edit", "Popup"));
    line.label->setMaxInputLength(kSingleFieldLabelMaxCharacters);
    connect(line.label, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &SingleFieldDraftingSetupSummaryWidget::eh_draftLabelChanged);

    auto* lineWidget = new QWidget(m_linesWidget);
    auto* row = new QHBoxLayout(lineWidget);
    row->setContentsMargins(0, 0, 0, 0);
    auto* ifLabel = new QLabel(QCoreApplication::translate("Settings_Drafting", "If", "Label"), lineWidget);
    ifLabel->setObjectName(QStringLiteral("ifLabel"));
    ifLabel->setFont(fonts->draftingSetupFieldFont());
    auto* draftTo = new QLabel(QCoreApplication::translate("Settings_Drafting", "draft to", "Label"), lineWidget);
    draftTo->setObjectName(QStringLiteral("draftToLabel"));
    draftTo->setFont(fonts->defaultSetupScreenFieldFont());
    row->addWidget(ifLabel);
    row->addWidget(editor);
    row->addWidget(draftTo);
    row->addWidget(directionBox);
    row->addWidget(line.label);
    row->addStretch();
    m_linesLayout->addWidget(lineWidget);
    // The position in m_lines is the line number used everywhere else, so lines have to be added
    // in rule order.
    m_lines.append(line);
}

QString SingleFieldDraftingSetupSummaryWidget::singleFieldDraftingThreshold(int line) const
{
    if (line < 0 || line >= m_lines.size())
        return QString();
    const SingleFieldEditorLine& editors = m_lines.at(line);
    if (editors.thresholdComboBox) {
        // The keywords are shown translated and kept in the program's words.
        const QString keyword = editors.thresholdComboBox->currentData().toString();
        if (keyword == AbstractTypeOperator::kBlankDataString() || keyword == AbstractTypeOperator::kNotBlankDataString())
            return keyword;
        // Ordinary items count by their visible text; their item data is not used.
        return editors.thresholdComboBox->currentText();
    }
    if (editors.thresholdLineEdit)
        return editors.thresholdLineEdit->text();
    // Dates go to the rules as ISO dates: the drafting core compares those,
    // not the regional display text.
    if (editors.thresholdDateEdit) {
        const QDate date = editors.thresholdDateEdit->date();
        // The marker date stands for an empty field and becomes an empty string, as an invalid
        // date does; 5 March 2024 becomes 2024-03-05.
        return date.isValid() && date != CustomDateEdit::noDateMarker() ? date.toString(Qt::ISODate) : QString();
    }
    return QString();
}

QString SingleFieldDraftingSetupSummaryWidget::singleFieldDraftingDirection(int line) const
{
    return line >= 0 && line < m_lines.size() ? m_lines.at(line).direction->currentData().toString() : QString();
}

void SingleFieldDraftingSetupSummaryWidget::setDraftingLabel(int line, const QString& label)
{
    if (line >= 0 && line < m_lines.size())
        m_lines.at(line).label->setText(label);
}

QList<QWidget*> SingleFieldDraftingSetupSummaryWidget::placesOf(const SingleFieldEditorLine& line)
{
    // Empty places stay in the list as null, so that an index means the same column on every line:
    // direction is 3, label is 5.
    return {line.thresholdComboBox, line.thresholdLineEdit, line.thresholdDateEdit,
            line.direction,         line.unused,            line.label};
}

QWidget* SingleFieldDraftingSetupSummaryWidget::nextWidgetUp(QWidget* widget)
{
    for (int i = 1; i < m_lines.size(); ++i) {
        // Without this test a null widget would match the first empty place.
        const int place = widget ? placesOf(m_lines.at(i)).indexOf(widget) : -1;
        if (place >= 0)
            return placesOf(m_lines.at(i - 1)).at(place);
    }
    return nullptr;
}

QWidget* SingleFieldDraftingSetupSummaryWidget::nextWidgetDown(QWidget* widget)
{
    for (int i = 0; i + 1 < m_lines.size(); ++i) {
        const int place = widget ? placesOf(m_lines.at(i)).indexOf(widget) : -1;
        if (place >= 0)
            return placesOf(m_lines.at(i + 1)).at(place);
    }
    return nullptr;
}

// Focus given to the widget as a whole is passed to the threshold editor of the first line, and
// the event then counts as handled. With no lines QWidget deals with it.
bool SingleFieldDraftingSetupSummaryWidget::event(QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !m_lines.isEmpty()) {
        const SingleFieldEditorLine& first = m_lines.first();
        if (first.thresholdComboBox) {
            first.thresholdComboBox->setFocus(Qt::OtherFocusReason);
            QLOG(Log::System) << "SingleFieldDraftingSetupSummaryWidget::event thresholdWidgetComboBox->setFocus()";
        } else if (first.thresholdLineEdit) {
            first.thresholdLineEdit->setFocus(Qt::OtherFocusReason);
            QLOG(Log::System) << "SingleFieldDraftingSetupSummaryWidget::event thresholdWidgetLineEdit->setFocus()";
        } else if (first.thresholdDateEdit) {
            first.thresholdDateEdit->setFocus(Qt::OtherFocusReason);
            QLOG(Log::System) << "SingleFieldDraftingSetupSummaryWidget::event thresholdWidgetDateEdit->setFocus()";
        }
        return true;
    }
    return QWidget::event(event);
}

int SingleFieldDraftingSetupSummaryWidget::lineOf(const QObject* widget) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        for (QWidget* place : placesOf(m_lines.at(i))) {
            // sender() is null when a slot is called directly; skipping null places keeps that
            // from matching an empty one.
            if (place && place == widget)
                return i;
        }
    }
    return -1;
}

void SingleFieldDraftingSetupSummaryWidget::eh_draftLabelChanged()
{
    const int line = lineOf(sender());
    if (line >= 0)
        m_presenter->draftLabelChanged(line, m_lines.at(line).label->text());
}

void SingleFieldDraftingSetupSummaryWidget::eh_singleFieldDraftingThresholdChanged()
{
    const int line = lineOf(sender());
    if (line >= 0)
        m_presenter->singleFieldDraftingThresholdChanged(line);
}

void SingleFieldDraftingSetupSummaryWidget::eh_singleFieldDraftingDirectionChanged()
{
    const int line = lineOf(sender());
    if (line >= 0)
        m_presenter->singleFieldDraftingDirectionChanged(line);
}
