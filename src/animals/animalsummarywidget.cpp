/*
 * Builds the animal summary out of a notes editor in the heading, a list of read-only value rows
 * and, where the unit can graph statistics, a weight curve beside the rows. The presenter drives
 * it through the view methods, while finished note edits and requests for context actions go back
 * to the presenter. Rows are addressed by index, so createFormFieldList has to run before values,
 * labels or units can be set. Label widths are settled last, once the label texts are in place.
 */
#include "animals/animalsummarywidget.h"

#include "features/ifeaturesmodel.h"
#include "mvp/weightcurve/weightcurveplot.h"
#include "animals/animalsummarypresenter.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customwidgetfactory.h"
#include "customwidgets/noteslineeditwidget.h"
#include "customwidgets/widgethelper.h"
#include "customwidgets/widgetutils.h"
#include "features/ifeaturesmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/weightcurve/weightcurveplot.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "windowwidgets/bubble.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kSummaryHBoxSpacing = 4;

// Returns null while the application object does not exist, so callers test the result before they
// look up a field.
IFieldManager* summaryFields()
{
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;
}
} // namespace

AnimalSummaryWidget::AnimalSummaryWidget(QWidget* parent)
    : HeadingWidgetContainer(AnimalSummaryContext, parent)
    , m_bubble(new Bubble(this))
{
    QWidget* heading = headingWidget();
    // The cast gives null when the heading has another kind of layout, and the step that places
    // the notes row is then skipped.
    auto* grid = heading ? qobject_cast<QGridLayout*>(heading->layout()) : nullptr;
    m_animalNotes = new NotesLineEditWidget(heading);
    m_animalNotes->setObjectName(QStringLiteral("Notes"));
    m_animalNotes->setToolTip(QCoreApplication::translate("Popups", "Animal Summary:Animal Notes Edit", "Popups"));
    m_notesLabel = CustomWidgetFactory::createLabel(QCoreApplication::translate("CommonWidgets", "Notes:", "Label"),
                                                    heading ? heading->font() : font(), heading, true);
    m_notesLabel->setFixedSizeForText();
    m_notesLabel->setFont(FontFactory::current()->defaultLabelFont());
    // The size is fitted a second time because the font has just changed, and the editor below
    // copies the resulting height.
    m_notesLabel->setFixedSizeForText();
    if (grid) {
        // Rows count from 0, so rowCount is the index just below the last row. In a grid of three
        // rows and four columns the notes go to row 3, with the label in column 0 and the editor
        // across columns 1 to 3.
        const int row = grid->rowCount();
        grid->addWidget(m_notesLabel, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_animalNotes, row, 1, 1, grid->columnCount() - 1);
    }
    m_notesLabel->setBuddy(m_animalNotes);
    m_animalNotes->setFixedHeight(m_notesLabel->height());
    connect(m_animalNotes, &CustomLineEdit::editingFinishedFromEditableMode, this,
            &AnimalSummaryWidget::eh_notesTextChanged);

    m_masterLayout = WidgetHelper::createMasterVBoxLayout(this);
    m_masterLayout->addWidget(heading);
    m_hBox = new QHBoxLayout();
    m_hBox->setSpacing(kSummaryHBoxSpacing);
    // The stretch of 1 gives the height left over by the heading to the rows and the curve.
    m_masterLayout->addLayout(m_hBox, 1);

    // The presenter gets this widget as view, lookup view and parent. It is created last so that
    // the editor, bubble and layouts exist if it calls back, and the parent link deletes it with
    // the widget.
    m_presenter = new AnimalSummaryPresenter(this, this, this);
}

void AnimalSummaryWidget::initializeView()
{
    m_presenter->initializeView();
}

// Replaces the whole row list, so it can be called again with other columns. Rows stop at the
// smaller of count and the number of columns: a count of 5 with seven columns gives rows 0 to 4
// and ignores the last two names.
void AnimalSummaryWidget::createFormFieldList(const QList<QString>& columns, int count)
{
    if (m_fieldListWidget) {
        m_hBox->removeWidget(m_fieldListWidget);
        // deleteLater waits for the event loop, so the old list is hidden at once to keep it from
        // showing beside the new one.
        m_fieldListWidget->hide();
        m_fieldListWidget->deleteLater();
    }
    m_fieldListWidget = WidgetHelper::createBackgroundWidget(this, Qt::Alignment());
    m_fieldListWidget->setObjectName(QStringLiteral("AnimalSummaryFieldList"));
    m_fieldListLayout = new QVBoxLayout(m_fieldListWidget);
    // Position 0 keeps the rows ahead of the weight curve, which may already be in the box when
    // the list is rebuilt.
    m_hBox->insertWidget(0, m_fieldListWidget);
    // The old entries point to children of the list being deleted and must not be used again.
    m_fieldWidgetsList.clear();

    AbstractFontFactory* fonts = FontFactory::current();
    const QFont editorFont = fonts->defaultFieldFont();
    const QFont labelFont = fonts->defaultFieldFont();
    const QFont unitsFont = fonts->defaultNotesFont();
    IFieldManager* fields = summaryFields();
    const FieldPtr firstField = fields && !columns.isEmpty() ? fields->getField(columns.first(), true) : FieldPtr();
    // One width serves every row, taken from the first column's field: 6 display characters at 9
    // pixels per digit give 54 pixels.
    const int editorWidth =
        QFontMetrics(editorFont).horizontalAdvance(QLatin1Char('9')) * (firstField ? firstField->maxDisplayChars() : 0);
    const RegionalSettingsModel* regional =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().regionalSettingsModel() : nullptr;

    for (int i = 0; i < count && i < columns.size(); ++i) {
        const FieldPtr field = fields ? fields->getField(columns.at(i), true) : FieldPtr();
        auto* row = new QHBoxLayout();
        row->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        auto* label = new QLabel(m_fieldListWidget);
        label->setWordWrap(true);
        label->setFont(labelFont);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* labelBox = new QVBoxLayout();
        labelBox->addWidget(label, 0, Qt::AlignRight | Qt::AlignTop);
        row->addLayout(labelBox);

        auto* value = new CustomLineEdit(m_fieldListWidget, columns.at(i));
        value->setObjectName(columns.at(i));
        // The layout field is looked up only when the manager, its layouts and the column's field
        // are all there.
        if (fields && fields->layouts() && field)
            value->setLayoutField(fields->layouts()->findLayoutField(field, QString()));
        value->setFont(editorFont);
        value->disable(true);
        value->setFixedWidth(editorWidth);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* valueBox = new QVBoxLayout();
        valueBox->setAlignment(Qt::AlignRight | Qt::AlignTop);
        valueBox->addWidget(value);
        row->addLayout(valueBox);
        label->setBuddy(value);

        // Rows 0 and 1 show the regional weight unit, while later rows take the unit of their own
        // field. A missing source gives an empty text, and setFieldUnits can replace it later.
        const QString unitsText = i <= 1 ? (regional ? regional->weightUnitsStr() : QString())
                                         : (field ? field->units() : QString());
        auto* units = new QLabel(unitsText, m_fieldListWidget);
        units->setFont(unitsFont);
        units->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* unitsBox = new QVBoxLayout();
        unitsBox->addWidget(units, 0, Qt::AlignRight | Qt::AlignTop);
        // The space below lifts the units text by a quarter of the editor's height.
        unitsBox->addSpacing(value->height() / 4);
        row->addLayout(unitsBox);
        row->addStretch(1);

        m_fieldListLayout->addLayout(row);
        // Entries are added in column order, so the index used by the setters equals the column's
        // position.
        m_fieldWidgetsList.push_back({label, value, units});
    }
    // The stretch at the end takes the spare height and keeps the rows together at the top.
    m_fieldListLayout->addStretch(1);
}

void AnimalSummaryWidget::setNotes(const QString& text)
{
    m_animalNotes->setText(text);
}

void AnimalSummaryWidget::clearNotes()
{
    m_animalNotes->clear();
}

// Does nothing when the editor is already enabled and focusable, so repeated calls do not restyle
// it during an edit.
void AnimalSummaryWidget::enableNotes()
{
    if (m_animalNotes->isKeypadEnabled() && m_animalNotes->focusPolicy() == Qt::StrongFocus)
        return;
    m_animalNotes->enable();
    m_animalNotes->setFocusPolicy(Qt::StrongFocus);
    m_animalNotes->setSelectedStyle();
    m_animalNotes->setEditStyle();
}

void AnimalSummaryWidget::disableNotes()
{
    m_animalNotes->disable(false);
    // Dropping the focus policy also makes the next enableNotes call pass its early return and
    // enable the editor again.
    m_animalNotes->setFocusPolicy(Qt::NoFocus);
}

void AnimalSummaryWidget::setFieldValue(int index, const QString& text)
{
    QV_ASSERT(index >= 0 && index < static_cast<int>(m_fieldWidgetsList.size()));
    // The check stands beside the assertion so that a bad index changes nothing if execution goes
    // on. With five rows 0 to 4 are accepted, and before the list is built no index is.
    if (index < 0 || index >= static_cast<int>(m_fieldWidgetsList.size()))
        return;
    m_fieldWidgetsList.at(index).value->setText(text);
}

void AnimalSummaryWidget::setFieldLabel(int index, const QString& text)
{
    QV_ASSERT(index >= 0 && index < static_cast<int>(m_fieldWidgetsList.size()));
    if (index < 0 || index >= static_cast<int>(m_fieldWidgetsList.size()))
        return;
    m_fieldWidgetsList.at(index).label->setText(text);
}

void AnimalSummaryWidget::setFieldUnits(int index, const QString& text)
{
    QV_ASSERT(index >= 0 && index < static_cast<int>(m_fieldWidgetsList.size()));
    if (index < 0 || index >= static_cast<int>(m_fieldWidgetsList.size()))
        return;
    m_fieldWidgetsList.at(index).units->setText(text);
}

// Gives all labels the largest width that one of them needs, so the value column lines up: needs
// of 60, 85 and 70 pixels make each label 85 wide. Call it again after label texts change, as the
// width is fixed.
void AnimalSummaryWidget::resizeFieldLabels()
{
    if (m_fieldWidgetsList.empty())
        return;
    // The first label's font can stand for all, because the rows are created with the same label
    // font.
    const QFont font = m_fieldWidgetsList.front().label->font();
    int width = 0;
    for (const FieldWidgets& row : m_fieldWidgetsList)
        width = qMax(width, AnimalSummaryPresenter::minimumPixelWidthRequiredToShowLabelOverTwoLines(
                                row.label->text(), font));
    for (const FieldWidgets& row : m_fieldWidgetsList)
        row.label->setFixedWidth(width);
}

void AnimalSummaryWidget::setPlot(qint64 animalId)
{
    // Units without statistics graphs show the values only.
    if (!m_weightCurve) {
        // The feature is tested only while no curve exists. The curve is created for the first
        // animal shown and reused for later ones.
        if (!Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().featureModel()->canGraphStatistics())
            return;
        m_weightCurve = new WeightCurvePlot(this);
        m_hBox->addWidget(m_weightCurve, 1);
        connect(m_weightCurve, &WeightCurvePlot::dateRangeChanged, this,
                [this](int months) { m_weightCurve->presenter()->setDateRange(months); });
    }
    m_weightCurve->presenter()->setAnimalId(animalId);
    // The range chosen in the plot is passed on again, so it carries over from one animal to the
    // next.
    m_weightCurve->presenter()->setDateRange(m_weightCurve->dateRangeInMonths());
}

void AnimalSummaryWidget::setInitialFocus()
{
    if (CustomLineEdit* vid = vidLineEdit()) {
        // With the proxy set, a later setFocus on this widget goes to this editor as well.
        setFocusProxy(vid);
        vid->setFocusPolicy(Qt::StrongFocus);
        vid->setFocus(Qt::OtherFocusReason);
    }
}

void AnimalSummaryWidget::showBubble(const QString& fieldName, const QString& text, const QColor& colour)
{
    // No bubble appears when the heading has no editor for the field.
    if (CustomLineEdit* editor = lineEditOfIdFieldNameInHeadingWidget(fieldName))
        m_bubble->showBubble(WidgetUtils::findWidgetGlobalGeometry(editor), text, colour);
}

void AnimalSummaryWidget::hideBubble()
{
    m_bubble->hideBubbleIfShown();
}

QList<QSharedPointer<AbstractContextAction>> AnimalSummaryWidget::actionList() const
{
    return m_presenter->availableActions();
}

void AnimalSummaryWidget::focusInEvent(QFocusEvent* event)
{
    HeadingWidgetContainer::focusInEvent(event);
    // Focus that lands on the widget itself is handed on to the notes editor.
    m_animalNotes->setFocus(Qt::OtherFocusReason);
}

void AnimalSummaryWidget::resizeEvent(QResizeEvent* event)
{
    HeadingWidgetContainer::resizeEvent(event);
    m_lastWidth = width();
}

// Passes the finished text to the presenter, which forwards note edits to the state machine.
void AnimalSummaryWidget::eh_notesTextChanged()
{
    QV_ASSERT(m_presenter != nullptr);
    QV_ASSERT(m_animalNotes != nullptr);
    m_presenter->animalNoteChanged(m_animalNotes->text());
}
