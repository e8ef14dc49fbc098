/*
 * Shows the drafting rules as one grid line per rule and writes the operator's edits back into the
 * live setup. A changed editor signals the widget, which finds the line from the sender and hands
 * line and value to the presenter; the presenter changes the rule and, for directions and limits,
 * announces it. Adjoining ranges share a boundary: the upper limit of line i and the lower limit
 * of line i + 1 are the same number, stored as the value of rule i. The lines are built once, from
 * the rule count at construction, and must exist before the presenter fills them.
 */
#include "mvp/draftingsetupsummary/basicdraftingsetupsummarywidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customdateedit.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customscrollbar.h"
#include "drafting/abstracttypeoperator.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/draftingsetupsummary/draftingsetupsummaryhelpers.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "mvp/draftingsetupsummary/draftlimitseditor.h"
#include "mvp/draftingsetupwizard/draftingpresenterhelper.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kLabelMaxCharacters = 6;
constexpr int kLastRowStretch = 100;
constexpr int kSummaryStretch = 10;
constexpr int kLimitsMargin = 2;
constexpr int kScrollVerticalMargin = 100;

// Null before the application object exists, which is why the callers test the result.
DraftingSetupModel* rangeSetup()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().draftingSetupModel() : nullptr;
}

QString labelTr(const char* text)
{
    return QCoreApplication::translate("Settings_Drafting", text, "Label");
}

QString popupTr(const char* text)
{
    return QCoreApplication::translate("Popups", text, "Popups");
}

QString formatLimit(double value)
{
    // Fixed notation with the weight precision: at a precision of 1, 350 is shown as "350.0".
    return QString::number(value, 'f', DraftingPresenterHelper::determineWeightPrecision());
}

// The limit of rule i: its first condition's value, 0 without one.
double storedLimit(const QList<DraftRule>& rules, int i)
{
    if (i < 0 || i >= rules.size() || rules.at(i).conditions().isEmpty())
        return 0.0;
    return rules.at(i).conditions().first().value().toDouble();
}

void selectByData(CustomComboBox* box, const QString& code)
{
    if (!box)
        return;
    // Selecting an entry emits currentIndexChanged, which would send the value just shown back to
    // the presenter as an edit. The earlier blocking state is restored, not simply cleared.
    const bool blocked = box->blockSignals(true);
    // A code that is not in the box gives -1, which leaves the box without a selection. The
    // fixed-string match ignores case.
    box->setCurrentIndex(box->findData(code, Qt::UserRole, Qt::MatchFixedString));
    box->blockSignals(blocked);
}

} // namespace

DraftingSetupRulesContainer::DraftingSetupRulesContainer(IScrollableSummaryWidget* summary, QWidget* parent)
    : CustomAbstractScrollArea(parent)
    , m_summary(summary)
{
    setFrameStyle(0);
    // The area itself takes no focus, so moving with the keys goes from editor to editor.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBar(new CustomScrollBar(this));
    setWidgetResizable(true);
}

bool DraftingSetupRulesContainer::processUpDownArrowKeyForScrolling(bool up)
{
    // focusWidget() is the last child of the lines widget that was given the focus, possibly one
    // nested inside a limit editor.
    QWidget* focused = widget() ? widget()->focusWidget() : nullptr;
    if (!m_summary || !focused)
        return false;
    QWidget* next = up ? m_summary->nextWidgetUp(focused) : m_summary->nextWidgetDown(focused);
    // False tells the caller that nothing moved, as on the first line going up or the last going
    // down.
    if (!next)
        return false;
    next->setFocus(Qt::OtherFocusReason);
    // The vertical margin of 100 pixels brings part of the neighbouring lines into view along with
    // the new widget.
    ensureWidgetVisible(next, next->height(), kScrollVerticalMargin);
    return true;
}

BasicDraftingSetupSummaryPresenter::BasicDraftingSetupSummaryPresenter(IBasicDraftingSetupSummaryView* view,
                                                                       QObject* parent)
    : QObject(parent)
    , m_view(view)
{
}

void BasicDraftingSetupSummaryPresenter::initialiseView()
{
    DraftingSetupModel* setup = rangeSetup();
    if (!setup || !m_view)
        return;
    QList<DraftRule>& rules = setup->draftingRules().rules();
    const int n = rules.size();
    const bool arrows = setup->usesArrows();
    // The number of ways and the display types are set before the values, so that the values go
    // into lines already arranged.
    m_view->setNWayDrafting(n);
    m_view->setDirectionDisplayType(arrows ? IBasicDraftingSetupSummaryView::Arrows
                                           : IBasicDraftingSetupSummaryView::PenNumbers);
    // A plain cast between two enumerations: their values must stay equal for the right kind of
    // editor to appear.
    m_view->setDraftingLimitsWidgetType(
        IBasicDraftingSetupSummaryView::DraftingLimitsWidgetType(DraftingSetupSummaryHelpers::basicDraftingLimitWidgetType()));
    m_view->setBasicDraftingUnit(findDraftByUnit());
    for (int i = 0; i < n; ++i) {
        DraftRule& rule = rules[i];
        double limit = 0.0;
        if (!rule.conditions().isEmpty()) {
            DraftCondition& condition = rule.conditions().first();
            limit = condition.value().toDouble();
            // A condition with neither a value nor an operator receives "less than" in the setup
            // itself, not just in the view.
            if (!condition.value().isValid() && condition.operatorText().isEmpty())
                condition.setOperatorText(AbstractTypeOperator::mapOperatorTypeToString(AbstractTypeOperator::LessThan));
        }
        m_view->setBasicDraftingLowerLimit(i + 1, formatLimit(limit));
        m_view->setDraftingLabel(i, rule.label());
        const QString code = rule.direction();
        // Both boxes are filled, the hidden one with the translated equivalent of the stored code,
        // so either can be shown with a matching choice.
        if (arrows) {
            m_view->setBasicDraftingDirection(i, code);
            m_view->setBasicDraftingPenNumber(i, DraftingPresenterHelper::translateArrowToValidPenNumberString(code));
        } else {
            m_view->setBasicDraftingDirection(i, DraftingPresenterHelper::translatePenNumberToValidArrowString(code));
            m_view->setBasicDraftingPenNumber(i, code);
        }
    }
}

QString BasicDraftingSetupSummaryPresenter::findDraftByUnit() const
{
    DraftingSetupModel* setup = rangeSetup();
    const QString name = setup ? setup->draftBy() : QString();
    // The name is tested first: it is empty when there is no application object, so instance() is
    // reached only when one exists.
    if (name.isEmpty() || !Singleton<QuorvelApp>::instance().fieldManager())
        return QString();
    const FieldPtr field = Singleton<QuorvelApp>::instance().fieldManager()->getField(name, true);
    return field ? field->units() : QString();
}

// Brings the rules into the form this screen can show: one condition per rule, all on the field of
// the first rule.
void BasicDraftingSetupSummaryPresenter::sanitizeRules()
{
    DraftingSetupModel* setup = rangeSetup();
    if (!setup)
        return;
    QList<DraftRule>& rules = setup->draftingRules().rules();
    if (rules.isEmpty())
        return;
    // The first rule decides. Without a condition there it names no field, so the conditions of
    // the others go too.
    if (rules.first().conditions().isEmpty()) {
        for (DraftRule& rule : rules)
            rule.conditions().clear();
        return;
    }
    const FieldPtr field = rules.first().conditions().first().field();
    for (DraftRule& rule : rules) {
        if (rule.conditions().isEmpty())
            rule.conditions().append(rule.newDraftCondition());
        // Extra conditions are taken from the end, because the first one holds the limit.
        while (rule.conditions().size() > 1)
            rule.conditions().removeLast();
        rule.conditions().first().setField(field);
    }
}

void BasicDraftingSetupSummaryPresenter::draftLabelChanged(int line, const QString& text)
{
    DraftingSetupModel* setup = rangeSetup();
    if (!setup)
        return;
    QList<DraftRule>& rules = setup->draftingRules().rules();
    // Lines and rules share their numbering; a line without a rule is ignored.
    if (line >= 0 && line < rules.size())
        rules[line].setLabel(text);
}

void BasicDraftingSetupSummaryPresenter::basicDraftRuleDirectionChanged(int line, const QString& code)
{
    DraftingSetupModel* setup = rangeSetup();
    // Selecting the direction already stored changes nothing and is not announced.
    if (!setup || code == setup->nThRangeDirection(line))
        return;
    QList<DraftRule>& rules = setup->draftingRules().rules();
    if (line < 0 || line >= rules.size())
        return;
    rules[line].setDirection(code);
    setup->saveSettingsAndEmitSignal();
}

void BasicDraftingSetupSummaryPresenter::basicDraftRulePenNumberEditFinished(int line, const QString& code)
{
    DraftingSetupModel* setup = rangeSetup();
    if (!setup || code == setup->nThRangeDirection(line))
        return;
    QList<DraftRule>& rules = setup->draftingRules().rules();
    if (!DraftingPresenterHelper::isValidBasicDraftingPenNumber(code) || line < 0 || line >= rules.size()) {
        // A refused number is replaced in the box by the stored one. The setter blocks the box's
        // signals, so this does not come back here as another edit.
        m_view->setBasicDraftingPenNumber(line, setup->nThRangeDirection(line));
        return;
    }
    rules[line].setDirection(code);
    setup->saveSettingsAndEmitSignal();
}

// Handles both kinds of limit, as a lower limit arrives here as the upper limit of the line
// before. Text that is no number leaves the rule alone and brings the stored limit back into the
// editors.
void BasicDraftingSetupSummaryPresenter::basicDraftRuleUpperRangeLimitEditFinished(int line, const QString& text)
{
    DraftingSetupModel* setup = rangeSetup();
    if (!setup)
        return;
    QList<DraftRule>& rules = setup->draftingRules().rules();
    bool ok = false;
    // Reads the number in the C locale, with a decimal point: "52.5" is accepted, "52,5" is not.
    const double entered = text.toDouble(&ok);
    const double stored = storedLimit(rules, line);
    if (ok && entered != stored && line >= 0 && line < rules.size()) {
        DraftRule& rule = rules[line];
        // A limit needs exactly one condition; with none or several, the rule starts again with a
        // new one.
        if (rule.conditions().size() != 1) {
            rule.conditions().clear();
            rule.conditions().append(rule.newDraftCondition());
        }
        DraftCondition& condition = rule.conditions().first();
        condition.setValue(entered);
        // The limit is exclusive: with 50 entered, 49.9 falls in this range and 50 in a later one.
        condition.setOperatorText(AbstractTypeOperator::mapOperatorTypeToString(AbstractTypeOperator::LessThan));
    }
    // The linked setter also updates the lower limit of the next line, so both sides of the
    // boundary show the same formatted number.
    m_view->setBasicDraftingUpperLimit(line, formatLimit(ok ? entered : stored));
    // Must follow the edit and precede the announcement: a condition created above gets its field
    // here, and listeners then read rules of one form.
    sanitizeRules();
    setup->saveSettingsAndEmitSignal();
}

void BasicDraftingSetupSummaryPresenter::basicDraftRuleLowerRangeLimitEditFinished(int line, const QString& text)
{
    basicDraftRuleUpperRangeLimitEditFinished(line - 1, text);
}

BasicDraftingSetupSummaryWidget::BasicDraftingSetupSummaryWidget(QWidget* parent)
    : QWidget(parent)
{
    // The container receives this widget as its summary too, and asks it for the neighbour when an
    // up or down key is handled.
    m_container = new DraftingSetupRulesContainer(this, this);
    m_linesWidget = new QWidget(m_container);
    m_linesWidget->setContentsMargins(0, 0, 0, 0);
    m_grid = new QGridLayout(m_linesWidget);
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);

    DraftingSetupModel* setup = rangeSetup();
    // Read once: the grid does not gain or lose lines when the number of rules changes later.
    const int rules = setup ? setup->draftingRules().rules().size() : 0;
    const bool dates = DraftingSetupSummaryHelpers::basicDraftingLimitWidgetType() == DraftingSetupSummaryHelpers::DateLimits;
    if (rules == 0) {
        setFocusProxy(nullptr);
    } else {
        const int last = rules - 1;
        // The lowest line has no lower limit, the highest no upper limit, and those between have
        // both. Four rules give row 0 "Below", rows 1 and 2 "up to" and row 3 "and above"; a
        // single rule gives row 0 alone.
        createDraftingRuleEditor(0, false, true, dates);
        for (int row = 1; row < last; ++row)
            createDraftingRuleEditor(row, true, true, dates);
        if (last > 0)
            createDraftingRuleEditor(last, true, false, dates);
        // The last row takes the spare height, so the rows above it do not spread apart.
        m_grid->setRowStretch(last, kLastRowStretch);
        if (m_lines.first().upperLimit)
            setFocusProxy(m_lines.first().upperLimit);
    }
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(2, 0);
    m_grid->setColumnStretch(3, 1);
    m_container->setWidget(m_linesWidget);
    m_container->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
    layout->addStretch(kSummaryStretch);

    m_presenter = new BasicDraftingSetupSummaryPresenter(this, this);
    // Comes last because it calls back into the setters of this widget, which work on the lines
    // created above.
    m_presenter->initialiseView();
}

// Builds one line and appends it to m_lines. Calls must come in row order, since a line's position
// in that list serves as its rule number as well as its grid row.
void BasicDraftingSetupSummaryWidget::createDraftingRuleEditor(int row, bool hasLowerLimit, bool hasUpperLimit,
                                                               bool dates)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    const int height = style->draftingSetupFieldHeight();
    const QFont labelFont = fonts->defaultSetupScreenFieldFont();
    RuleEditorLine line;

    line.directions = new QWidget(m_linesWidget);
    auto* directionLayout = new QHBoxLayout(line.directions);
    directionLayout->setContentsMargins(0, 0, directionLayout->contentsMargins().right(), 0);
    auto* draftTo = new QLabel(labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "draft to")), line.directions);
    draftTo->setFont(labelFont);
    draftTo->setFixedHeight(height);
    // Both kinds of box are made for every line; setDirectionDisplayType() later shows one and
    // hides the other.
    line.direction = DraftingSetupWidgetUtils::createDirectionComboBox(true);
    line.penNumber = DraftingSetupWidgetUtils::createDirectionComboBox(false);
    directionLayout->addWidget(draftTo);
    // The boxes were created without a parent; adding them to the layout makes the directions
    // widget their owner.
    directionLayout->addWidget(line.direction);
    directionLayout->addWidget(line.penNumber);

    const int labelWidth = style->draftingLimitLabelWidth();
    line.label = new CustomLineEdit(m_linesWidget, QString());
    line.label->setMaximumWidth(labelWidth);
    line.label->setFixedSize(labelWidth, height);
    line.label->setTextLeftMargin(style->draftingSetupLineEditTextMargin());
    line.label->setFont(fonts->draftingSetupNumberFont());
    line.label->setTextMargins(DraftingSetupWidgetUtils::kTextMargins);
    line.label->setPlaceholderText(QCoreApplication::translate("Settings_Drafting", "Label", "Drafting rule label"));
    line.label->setToolTip(QCoreApplication::translate("Settings_Drafting", "Label Edit", "Popup"));
    line.label->setMaxInputLength(kLabelMaxCharacters);

    line.limits = new QWidget(m_linesWidget);
    auto* limitsLayout = new QHBoxLayout(line.limits);
    limitsLayout->setContentsMargins(kLimitsMargin, kLimitsMargin, limitsLayout->contentsMargins().right(),
                                     kLimitsMargin);
    // Adds a text to the limits row. Unit labels are also remembered, because the unit is not
    // known yet and setBasicDraftingUnit() fills them in later.
    const auto addLabel = [&](const QString& text, bool unit) {
        auto* label = new QLabel(text, line.limits);
        label->setFont(unit ? fonts->defaultDescriptionFont() : labelFont);
        label->setFixedHeight(height);
        if (unit)
            m_unitLabels.append(label);
        limitsLayout->addWidget(label);
    };
    const auto addEditor = [&](const QString& name, const QString& tip) {
        // The row number takes the place of %1, as in "lower_row 2".
        auto* editor = new DraftLimitsEditor(line.limits, name.arg(row));
        editor->setToolTip(tip);
        limitsLayout->addWidget(editor);
        return editor;
    };
    const bool lowest = !hasLowerLimit;
    const bool highest = !hasUpperLimit;
    // Each branch adds its widgets in reading order, left to right, because the layout places them
    // in the order they are added.
    if (lowest) {
        addLabel(dates ? labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Before")) : labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Below")), false);
        line.upperLimit = addEditor(QStringLiteral("uppper_row %1"), popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, Lower Range Limit")));
        addLabel(QString(), true);
        addLabel(labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", ",")), false);
        line.direction->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, Lower Range Draft Direction")));
        line.penNumber->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, Lower Range Draft PenNumber")));
    } else if (highest) {
        line.lowerLimit = addEditor(QStringLiteral("lower_row %1"), popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, High Range Lower Limit")));
        addLabel(QString(), true);
        addLabel(dates ? labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "and after")) : labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "and above,")), false);
        line.direction->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, High Range Draft Direction")));
        line.penNumber->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, High Range Draft PenNumber")));
    } else {
        line.lowerLimit = addEditor(QStringLiteral("lower_row %1"), popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, Mid Range Lower Limit")));
        addLabel(QString(), true);
        addLabel(dates ? labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "until")) : labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "up to")), false);
        line.upperLimit = addEditor(QStringLiteral("uppper_row %1"), popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, Mid Range Upper Limit")));
        addLabel(QString(), true);
        addLabel(labelTr(QT_TRANSLATE_NOOP("Settings_Drafting", ",")), false);
        line.direction->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, Mid Range Draft Direction")));
        line.penNumber->setToolTip(popupTr(QT_TRANSLATE_NOOP("Popups", "Basic Draft Rule, Mid Range Draft PenNumber")));
    }
    line.limits->setFixedSize(line.limits->sizeHint());

    // The lowest line leaves lowerLimit null and the highest leaves upperLimit null, so each is
    // tested before connecting.
    if (line.lowerLimit)
        connect(line.lowerLimit, &DraftLimitsEditor::dataChanged, this,
                &BasicDraftingSetupSummaryWidget::eh_basicDraftRuleRangeLowerLimitEditFinished);
    if (line.upperLimit)
        connect(line.upperLimit, &DraftLimitsEditor::dataChanged, this,
                &BasicDraftingSetupSummaryWidget::eh_basicDraftRuleRangeUpperLimitEditFinished);
    // This signal also fires when the program changes the selection, so code that fills the boxes
    // has to block it, as selectByData() does.
    connect(line.direction, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BasicDraftingSetupSummaryWidget::eh_basicDraftRuleDirectionChanged);
    connect(line.penNumber, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BasicDraftingSetupSummaryWidget::eh_basicDraftRulePenNumberChanged);
    connect(line.label, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &BasicDraftingSetupSummaryWidget::eh_draftLabelChanged);

    // Until the line is in the list, lineOf() does not find its widgets and their signals are
    // ignored.
    m_lines.append(line);
    const Qt::Alignment limitsAlignment = lowest ? Qt::AlignRight : (highest ? Qt::AlignLeft : Qt::Alignment());
    m_grid->addWidget(line.limits, row, 1, limitsAlignment);
    m_grid->addWidget(line.directions, row, 2, Qt::AlignLeft);
    m_grid->addWidget(line.label, row, 3, Qt::AlignLeft);
}

// Any of the five editors of a line identifies it; labels and containers do not.
int BasicDraftingSetupSummaryWidget::lineOf(const QObject* widget) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const RuleEditorLine& line = m_lines.at(i);
        if (widget == line.lowerLimit || widget == line.upperLimit || widget == line.direction
            || widget == line.penNumber || widget == line.label)
            return i;
    }
    return -1;
}

void BasicDraftingSetupSummaryWidget::eh_basicDraftRuleRangeLowerLimitEditFinished()
{
    // sender() is known only during a signal call, so these slots must be reached through their
    // connections.
    const int line = lineOf(sender());
    // The line surely has a lower limit editor here, as its signal is what led to this slot.
    if (line >= 0)
        m_presenter->basicDraftRuleLowerRangeLimitEditFinished(line, m_lines.at(line).lowerLimit->text());
}

void BasicDraftingSetupSummaryWidget::eh_basicDraftRuleRangeUpperLimitEditFinished()
{
    const int line = lineOf(sender());
    if (line >= 0)
        m_presenter->basicDraftRuleUpperRangeLimitEditFinished(line, m_lines.at(line).upperLimit->text());
}

void BasicDraftingSetupSummaryWidget::eh_basicDraftRuleDirectionChanged()
{
    const int line = lineOf(sender());
    // The code is read back from the box, as the slot does not use the index that the signal
    // carries.
    if (line >= 0)
        m_presenter->basicDraftRuleDirectionChanged(line, basicDraftingDirection(line));
}

void BasicDraftingSetupSummaryWidget::eh_basicDraftRulePenNumberChanged()
{
    const int line = lineOf(sender());
    if (line >= 0)
        m_presenter->basicDraftRulePenNumberEditFinished(line, basicDraftingPenNumber(line));
}

void BasicDraftingSetupSummaryWidget::eh_draftLabelChanged()
{
    const int line = lineOf(sender());
    if (line >= 0)
        m_presenter->draftLabelChanged(line, m_lines.at(line).label->text());
}

// Shows or hides middle lines to suit the number of ways; the first and last lines stay as they
// are. With five lines and 3 ways, k = 1 and 2 are shown and k = 3 is hidden.
void BasicDraftingSetupSummaryWidget::setNWayDrafting(int ways)
{
    if (ways == 0 || m_lines.isEmpty())
        return;
    for (int k = 1; k < m_lines.size() - 1; ++k) {
        m_lines.at(k).limits->setVisible(k < ways);
        m_lines.at(k).directions->setVisible(k < ways);
    }
    // With two ways there is no range between, and the last line's limits are aligned right like
    // those of the first.
    m_grid->setAlignment(m_lines.last().limits, ways <= 2 ? Qt::AlignRight : Qt::AlignLeft);
}

void BasicDraftingSetupSummaryWidget::setDirectionDisplayType(DirectionDisplayType type)
{
    for (const RuleEditorLine& line : qAsConst(m_lines)) {
        line.direction->setVisible(type == Arrows);
        line.penNumber->setVisible(type == PenNumbers);
    }
}

// Switches the kind of every limit editor and then moves the focus to the first upper limit, so a
// call takes the focus from wherever it was.
void BasicDraftingSetupSummaryWidget::setDraftingLimitsWidgetType(DraftingLimitsWidgetType type)
{
    for (const RuleEditorLine& line : qAsConst(m_lines)) {
        if (line.lowerLimit)
            line.lowerLimit->setWigetType(type);
        if (line.upperLimit)
            line.upperLimit->setWigetType(type);
    }
    if (!m_lines.isEmpty() && m_lines.first().upperLimit)
        m_lines.first().upperLimit->setFocus(Qt::OtherFocusReason);
}

QWidget* BasicDraftingSetupSummaryWidget::nextWidgetUp(QWidget* widget)
{
    for (int i = 1; i < m_lines.size(); ++i) {
        const RuleEditorLine& line = m_lines.at(i);
        const RuleEditorLine& before = m_lines.at(i - 1);
        if (line.lowerLimit && line.lowerLimit->childHasFocus())
            return before.lowerLimit ? before.lowerLimit : before.upperLimit;
        if (line.upperLimit && line.upperLimit->childHasFocus())
            return before.upperLimit ? before.upperLimit : before.lowerLimit;
        if (widget == line.direction)
            return before.direction;
        if (widget == line.penNumber)
            return before.penNumber;
        if (widget == line.label)
            return before.label;
    }
    return nullptr;
}

// The counterpart of nextWidgetUp(); the last line is left out of the search and gives null.
QWidget* BasicDraftingSetupSummaryWidget::nextWidgetDown(QWidget* widget)
{
    for (int i = 0; i + 1 < m_lines.size(); ++i) {
        const RuleEditorLine& line = m_lines.at(i);
        const RuleEditorLine& after = m_lines.at(i + 1);
        if (line.lowerLimit && line.lowerLimit->childHasFocus())
            return after.lowerLimit ? after.lowerLimit : after.upperLimit;
        // Moving down from the last middle line ends at the lower limit of the highest line, which
        // has no upper one.
        if (line.upperLimit && line.upperLimit->childHasFocus())
            return after.upperLimit ? after.upperLimit : after.lowerLimit;
        if (widget == line.direction)
            return after.direction;
        if (widget == line.penNumber)
            return after.penNumber;
        if (widget == line.label)
            return after.label;
    }
    return nullptr;
}

void BasicDraftingSetupSummaryWidget::setBasicDraftingLowerLimit(int line, const QString& text)
{
    // Callers from outside get the linked form, which keeps both sides of a boundary equal.
    setBasicDraftingLowerLimit(line, text, true);
}

void BasicDraftingSetupSummaryWidget::setBasicDraftingUpperLimit(int line, const QString& text)
{
    setBasicDraftingUpperLimit(line, text, true);
}

void BasicDraftingSetupSummaryWidget::setBasicDraftingLowerLimit(int line, const QString& text, bool linked)
{
    // A line without this editor ends the call before the neighbour is touched.
    if (line < 0 || line >= m_lines.size() || !m_lines.at(line).lowerLimit)
        return;
    m_lines.at(line).lowerLimit->setText(text);
    if (linked)
        setBasicDraftingUpperLimit(line - 1, text, false);
}

void BasicDraftingSetupSummaryWidget::setBasicDraftingUpperLimit(int line, const QString& text, bool linked)
{
    if (line < 0 || line >= m_lines.size() || !m_lines.at(line).upperLimit)
        return;
    m_lines.at(line).upperLimit->setText(text);
    if (linked)
        setBasicDraftingLowerLimit(line + 1, text, false);
}

QString BasicDraftingSetupSummaryWidget::basicDraftingLowerLimit(int line) const
{
    if (line < 0 || line >= m_lines.size() || !m_lines.at(line).lowerLimit)
        return QString();
    return m_lines.at(line).lowerLimit->text();
}

QString BasicDraftingSetupSummaryWidget::basicDraftingUpperLimit(int line) const
{
    if (line < 0 || line >= m_lines.size() || !m_lines.at(line).upperLimit)
        return QString();
    return m_lines.at(line).upperLimit->text();
}

QString BasicDraftingSetupSummaryWidget::basicDraftingDirection(int line) const
{
    // Returns the code stored with the entry, not its visible text; without a selection it is
    // empty.
    return line >= 0 && line < m_lines.size() ? m_lines.at(line).direction->currentData().toString() : QString();
}

void BasicDraftingSetupSummaryWidget::setBasicDraftingDirection(int line, const QString& code)
{
    if (line >= 0 && line < m_lines.size())
        selectByData(m_lines.at(line).direction, code);
}

QString BasicDraftingSetupSummaryWidget::basicDraftingPenNumber(int line) const
{
    return line >= 0 && line < m_lines.size() ? m_lines.at(line).penNumber->currentData().toString() : QString();
}

void BasicDraftingSetupSummaryWidget::setBasicDraftingPenNumber(int line, const QString& code)
{
    if (line >= 0 && line < m_lines.size())
        selectByData(m_lines.at(line).penNumber, code);
}

void BasicDraftingSetupSummaryWidget::setBasicDraftingUnit(const QString& unit)
{
    // One unit serves all lines, since the rules of this screen share a single field.
    for (QLabel* label : qAsConst(m_unitLabels))
        label->setText(unit);
}

void BasicDraftingSetupSummaryWidget::setDraftingLabel(int line, const QString& label)
{
    if (line >= 0 && line < m_lines.size())
        m_lines.at(line).label->setText(label);
}
