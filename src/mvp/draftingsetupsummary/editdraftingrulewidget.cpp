/*
 * Builds the page for one drafting rule and acts as the view its presenter talks to. The
 * constructor creates the controls first, then the presenter, whose initializeView() calls back at
 * once into the setters to fill them, and only then connects the user's edits to the presenter's
 * slots. Two direction choosers always exist, and which of them is hidden decides where the
 * direction is read and where the focus goes. Row insertions and removals in the model also refit
 * the table and reword the text after the label.
 */
#include "mvp/draftingsetupsummary/editdraftingrulewidget.h"

#include "customwidgets/customlineedit.h"
#include "customwidgets/customscrollbar.h"
#include "drafting/draftingconfiguration.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/draftingsetupsummary/conditiontableview.h"
#include "mvp/draftingsetupsummary/draftingsetupwidgetutils.h"
#include "mvp/draftingsetupsummary/draftruletabledelegate.h"
#include "mvp/draftingsetupsummary/draftruletablemodel.h"
#include "mvp/draftingsetupsummary/editdraftingrulepresenter.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

constexpr int kLabelEditWidth = 150;
constexpr int kEditRuleLabelMaxCharacters = 6;
constexpr int kContentMargin = 5;

// Looks up a text at run time. The callers mark their literals with QT_TRANSLATE_NOOP because the
// translation tools cannot collect a text from a variable. Leading and trailing spaces, as in
// "Draft " and " when", belong to the lookup key and also space the words around the controls.
QString editRuleLabelTr(const char* text)
{
    return QCoreApplication::translate("Settings_Drafting", text, "Label");
}

// The label editor, styled as the range summary's label editors.
CustomLineEdit* createLabelEdit(QWidget* parent)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    auto* edit = new CustomLineEdit(parent, QString());
    edit->setFixedSize(kLabelEditWidth, style->draftingSetupFieldHeight());
    edit->setTextLeftMargin(style->draftingSetupLineEditTextMargin());
    edit->setFont(FontFactory::current()->draftingSetupNumberFont());
    edit->setTextMargins(DraftingSetupWidgetUtils::kTextMargins);
    // One hint serves both as the placeholder and as the instruction message, so the two cannot
    // drift apart.
    const QString hint = QCoreApplication::translate("Settings_Drafting", "Label", "Drafting rule label");
    edit->setPlaceholderText(hint);
    edit->setInstructionMessageForNonIdState(hint);
    edit->setToolTip(QCoreApplication::translate("Settings_Drafting", "Label Edit", "Popup"));
    edit->setMaxInputLength(kEditRuleLabelMaxCharacters);
    return edit;
}

} // namespace

EditDraftingRuleWidget::EditDraftingRuleWidget(IFieldManager* fieldManager, IRegionalSettingsModel* regional,
                                               DraftingConfiguration* configuration, const QVariant& pageData,
                                               QWidget* parent)
    : BasePage(parent)
    , m_fieldManager(fieldManager)
    , m_regional(regional)
{
    AbstractFontFactory* fonts = FontFactory::current();
    auto* content = new QWidget(this);
    content->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, kContentMargin);

    auto* heading = new QLabel(editRuleLabelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Draft will happen once all conditions are met")), content);
    heading->setFont(fonts->defaultDescriptionFont());
    layout->addWidget(heading);

    auto* row = new QHBoxLayout();
    // Only the left margin is dropped, which lines the row up with the heading; the other three
    // keep their values.
    row->setContentsMargins(0, row->contentsMargins().top(), row->contentsMargins().right(),
                            row->contentsMargins().bottom());
    auto* draft = new QLabel(editRuleLabelTr(QT_TRANSLATE_NOOP("Settings_Drafting", "Draft ")), content);
    draft->setFont(fonts->defaultSetupScreenFieldFont());
    // Both choosers are built whatever the setup uses; setUsesArrows() later leaves one of them
    // showing. They are created without a parent, so they are handed to the content widget, which
    // then owns them.
    m_arrows = DraftingSetupWidgetUtils::createDirectionComboBox(true);
    m_pens = DraftingSetupWidgetUtils::createDirectionComboBox(false);
    m_arrows->setParent(content);
    m_pens->setParent(content);
    m_label = createLabelEdit(content);
    m_afterLabel = new QLabel(editRuleLabelTr(QT_TRANSLATE_NOOP("Settings_Drafting", " when")), content);
    m_afterLabel->setFont(fonts->defaultSetupScreenFieldFont());
    row->addWidget(draft);
    row->addWidget(m_arrows);
    row->addWidget(m_pens);
    row->addWidget(m_label);
    row->addWidget(m_afterLabel);
    row->addStretch();
    layout->addLayout(row);

    auto* line = new QFrame(content);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    m_table = new ConditionTableView(content);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setVerticalScrollBar(new CustomScrollBar(m_table));
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setFont(fonts->animalFullHistoryPageTableFont());
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The stretch factor gives the table the height that the heading, the row and the line leave
    // over.
    layout->addWidget(m_table, 1);

    setWidget(content);
    setWidgetResizable(true);

    bool converts = false;
    // A failed conversion returns 0, which would name the first rule. Page data such as "abc" is
    // therefore turned into -1, so that the page shows a fresh rule and changes none in the setup.
    int ruleIndex = pageData.toInt(&converts);
    if (!converts) {
        QLOG(Log::Debug | Log::Win) << "EditDraftingRuleWidget::EditDraftingRuleWidget - Unable to convert userData to "
                                       "an integer"
                                    << pageData;
        ruleIndex = -1;
    }

    QV_ASSERT(configuration);
    if (configuration) {
        m_presenter = new EditDraftingRulePresenter(this, *configuration, ruleIndex, this);
        // Needs the choosers, the label editor and the table to exist, as it fills them through
        // this widget's setters.
        m_presenter->initializeView();
        // The selection model comes into being when initializeView() sets the table's model, so
        // this connection has to come after it. Setting another model later would give the table a
        // new selection model without this connection.
        bool ok = connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, m_presenter,
                          &EditDraftingRulePresenter::eh_currentConditionChanged);
        ok = connect(m_table, &CustomTableView::focusLost, m_presenter,
                     &EditDraftingRulePresenter::eh_currentConditionChanged)
             && ok;
        // The label has two signals that end an edit. If both arrive for the same edit, the same
        // text is stored twice, which does no harm.
        ok = connect(m_label, &QLineEdit::editingFinished, m_presenter,
                     &EditDraftingRulePresenter::eh_draftLabelChanged)
             && ok;
        ok = connect(m_label, &CustomLineEdit::editingFinishedFromEditableMode, m_presenter,
                     &EditDraftingRulePresenter::eh_draftLabelChanged)
             && ok;
        // The activated signal comes only from a choice by the user, so filling the choosers from
        // code does not write back into the rule.
        ok = connect(m_arrows, QOverload<int>::of(&QComboBox::activated), m_presenter,
                     &EditDraftingRulePresenter::eh_draftDirectionChanged)
             && ok;
        ok = connect(m_pens, QOverload<int>::of(&QComboBox::activated), m_presenter,
                     &EditDraftingRulePresenter::eh_draftDirectionChanged)
             && ok;
        QV_ASSERT(ok);
    }

    // The page also opens when no telemetry logger has been set up; the visit is then simply not
    // recorded.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("edit drafting rule screen loaded"));
}

void EditDraftingRuleWidget::setChildWidgetFocus()
{
    if (!m_arrows->isHidden())
        m_arrows->setFocus(Qt::OtherFocusReason);
    else
        m_pens->setFocus(Qt::OtherFocusReason);
}

void EditDraftingRuleWidget::setDraftDirection(const QString& code)
{
    // Both choosers get the code, since this may run before setUsesArrows() picks one. A chooser
    // that lacks the code gets index -1 and shows no entry, and draftDirection() then returns an
    // empty text if that chooser is in use. The earlier blocking state is put back afterwards, so
    // a block set by a caller survives.
    for (QComboBox* box : {static_cast<QComboBox*>(m_arrows), static_cast<QComboBox*>(m_pens)}) {
        const bool blocked = box->blockSignals(true);
        box->setCurrentIndex(box->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        box->blockSignals(blocked);
    }
}

QString EditDraftingRuleWidget::draftDirection() const
{
    // The arrows chooser unless it has been hidden for the pens.
    const QComboBox* box = m_arrows->isHidden() ? static_cast<QComboBox*>(m_pens) : m_arrows;
    // An empty text means that nothing is chosen; the presenter then keeps the stored direction.
    return box->currentIndex() < 0 ? QString() : box->currentData(Qt::UserRole).toString();
}

void EditDraftingRuleWidget::setDraftLabel(const QString& label)
{
    m_label->setText(label);
}

QString EditDraftingRuleWidget::draftLabel() const
{
    return m_label->text();
}

void EditDraftingRuleWidget::setUsesArrows(bool arrows)
{
    // Exactly one chooser is left unhidden. draftDirection() and setChildWidgetFocus() test
    // isHidden() rather than isVisible(), because isVisible() is also false for both while the
    // page itself is not on screen.
    m_arrows->setVisible(arrows);
    m_pens->setVisible(!arrows);
}

int EditDraftingRuleWidget::currentCondition() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void EditDraftingRuleWidget::setTableModel(DraftRuleTableModel* model)
{
    m_table->setModel(model);
    QPointer<DraftRuleTableDelegate> previous = m_delegate;
    // The delegate is tied to one model, so each new model gets a new delegate.
    m_delegate = new DraftRuleTableDelegate(m_fieldManager, m_regional, model, m_table);
    m_table->setItemDelegate(m_delegate);
    // The table does not own its delegate, so the old one is released here, after its replacement
    // is in place. Deferred deletion keeps it alive until control returns to the event loop, in
    // case it is still at work.
    if (previous)
        previous->deleteLater();
    if (!model)
        return;
    bool ok = connect(model, &QAbstractItemModel::rowsInserted, m_table, &QTableView::resizeRowsToContents);
    ok = connect(model, &QAbstractItemModel::rowsRemoved, m_table, &QTableView::resizeRowsToContents) && ok;
    ok = connect(model, &QAbstractItemModel::rowsInserted, this, &EditDraftingRuleWidget::eh_tableContentsChanged)
         && ok;
    ok = connect(model, &QAbstractItemModel::rowsRemoved, this, &EditDraftingRuleWidget::eh_tableContentsChanged)
         && ok;
    QV_ASSERT(ok);
}

void EditDraftingRuleWidget::focusRule(int row)
{
    m_table->setFocus(Qt::OtherFocusReason);
    // Making the new row current also raises currentRowChanged, through which the presenter
    // enables the remove action.
    if (m_table->model())
        m_table->setCurrentIndex(m_table->model()->index(row, 0));
}

void EditDraftingRuleWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    const QMargins margins = contentsMargins();
    // The new width comes from the event, less the page's own margins. With 400 pixels left, 400 /
    // 3 gives 133 for each of the first two columns, and the stretching value column fills what
    // remains, including the pixel lost in rounding.
    const int width = event->size().width() - margins.left() - margins.right();
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int column = 0; column < DraftRuleTableModel::kColumns; ++column)
        header->resizeSection(column, width / 3);
    // Comes last so that the row heights are measured with the new column widths.
    m_table->resizeRowsToContents();
}

void EditDraftingRuleWidget::eh_tableContentsChanged()
{
    // With no conditions the rule applies to every animal, so the sentence ends in " on any
    // animal"; from the first condition on it reads " when" and leads into the table.
    const bool conditions = m_table->model() && m_table->model()->rowCount() > 0;
    m_afterLabel->setText(conditions ? editRuleLabelTr(QT_TRANSLATE_NOOP("Settings_Drafting", " when")) : editRuleLabelTr(QT_TRANSLATE_NOOP("Settings_Drafting", " on any animal")));
}
