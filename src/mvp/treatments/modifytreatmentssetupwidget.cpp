/*
 * Lays out the treatments table under an instruction line and links it to a
 * ModifyTreatmentsSetupPresenter. Table signals go through the two eh_ slots to the presenter,
 * which asks back for the current row or drug id and may move the cursor with setTableRowFocus. In
 * these answers -1 stands for no row and no drug.
 */
#include "mvp/treatments/modifytreatmentssetupwidget.h"

#include "contextaction/abstractcontextaction.h"
#include "customwidgets/customrowselectabletableview.h"
#include "logging/telemetrylogger.h"
#include "mvp/treatments/modifytreatmentssetuppresenter.h"
#include "mvp/treatments/modifytreatmentstablemodel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

ModifyTreatmentsSetupWidget::ModifyTreatmentsSetupWidget(QWidget* parent)
    : BasePage(parent)
{
    auto* body = new QWidget(this);
    m_tableView = new CustomRowSelectableTableView(body, false);
    m_tableView->setToolTip(QCoreApplication::translate("Popups", "Table of treatments to display", "Popups"));
    m_tableView->setObjectName(QStringLiteral("treatmentTable"));

    // The presenter owns the model, so it has to exist before the table can be given one. The
    // table's signals are connected further down, so installing the model does not trigger the
    // slots.
    m_presenter = new ModifyTreatmentsSetupPresenter(this);
    setTableViewModel(m_presenter->model());

    auto* instruction = new QLabel(QCoreApplication::translate(
                                       "Settings_Treatments",
                                       "Create new or highlight a treatment below then choose an action", "Label"),
                                   body);
    instruction->setWordWrap(true);
    if (AbstractFontFactory* fonts = FontFactory::current())
        instruction->setFont(fonts->weighScreenShowHideSetupInstructionFont());
    instruction->setBuddy(m_tableView);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(instruction);
    layout->addWidget(m_tableView, 1);
    setWidgetResizable(true);
    setWidget(body);

    connect(m_tableView, &CustomRowSelectableTableView::currentIndexChanged, this,
            &ModifyTreatmentsSetupWidget::eh_currentIndexChangedInTable);
    connect(m_tableView, &CustomRowSelectableTableView::checkBoxStateChanged, this,
            &ModifyTreatmentsSetupWidget::eh_checkBoxStateChangedInTable);

    // Passing false builds the first set of keys without moving the cursor to the first row.
    m_presenter->currentIndexChangedInTableFromView(false);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("modify treatments setup screen loaded"));
}

void ModifyTreatmentsSetupWidget::setChildWidgetFocus()
{
    // A table that is busy or already has the focus is left alone.
    if (m_tableView->hasFocus() || m_tableView->isBusy())
        return;
    m_tableView->setFocus(Qt::OtherFocusReason);
}

void ModifyTreatmentsSetupWidget::toggleCurrentCheckBox()
{
    m_tableView->toggleCurrentCheckBox();
}

QList<QSharedPointer<AbstractContextAction>> ModifyTreatmentsSetupWidget::actionList() const
{
    return m_presenter ? m_presenter->menuActions() : QList<QSharedPointer<AbstractContextAction>>();
}

void ModifyTreatmentsSetupWidget::setTableViewModel(QAbstractItemModel* model)
{
    m_tableView->setModel(model);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->show();
    // The header calls below need existing sections: QHeaderView asserts on a resize mode for a
    // section it does not have. A null or narrower model therefore gets only the visible header.
    if (!model || model->columnCount() < ModifyTreatmentsTableModel::ColumnCount)
        return;
    header->setSectionResizeMode(ModifyTreatmentsTableModel::ShowColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ModifyTreatmentsTableModel::NameColumn, QHeaderView::Fixed);
    // Without a style the name column keeps its present width; the description takes whatever
    // space the other two leave.
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_tableView->setColumnWidth(ModifyTreatmentsTableModel::NameColumn,
                                    style->dataTableSetupWidgetFieldDisplayLabelColumnWidth());
    header->setSectionResizeMode(ModifyTreatmentsTableModel::DescriptionColumn, QHeaderView::Stretch);
}

int ModifyTreatmentsSetupWidget::currentTableRowIndex() const
{
    if (!m_tableView)
        return -1;
    const QModelIndex current = m_tableView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

qint64 ModifyTreatmentsSetupWidget::currentDrugId() const
{
    if (!m_presenter || !m_presenter->model())
        return -1;
    // Row -1 is passed on when nothing is current, so the model has to answer it with -1, the
    // value the presenter's delete conditions test for.
    return m_presenter->model()->treatmentDrugId(currentTableRowIndex());
}

void ModifyTreatmentsSetupWidget::setTableRowFocus(int row)
{
    QAbstractItemModel* model = m_tableView ? m_tableView->model() : nullptr;
    if (!model || !m_presenter)
        return;
    // The presenter that asks sets its own keys.
    const bool wasBlocked = m_tableView->blockSignals(true);
    // Rows outside the model are ignored: with 3 rows, 0 to 2 are accepted. The earlier blocking
    // state is put back afterwards, so a caller that had already blocked the signals keeps them
    // blocked.
    if (row >= 0 && row < model->rowCount())
        m_tableView->setSelectedRow(row);
    m_tableView->blockSignals(wasBlocked);
}

void ModifyTreatmentsSetupWidget::eh_currentIndexChangedInTable()
{
    // Passing true lets the presenter fall back on the first row when none is current.
    if (m_presenter)
        m_presenter->currentIndexChangedInTableFromView(true);
}

void ModifyTreatmentsSetupWidget::eh_checkBoxStateChangedInTable()
{
    if (m_presenter)
        m_presenter->checkBoxStateChangedInTableFromView();
}
