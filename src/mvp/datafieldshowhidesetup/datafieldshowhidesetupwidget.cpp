/*
 * Builds a page with an instruction above a table of fields, and links that table to a presenter
 * which the page creates itself. Table signals pass through the two eh_ slots to the presenter,
 * while questions about the current field are answered from the presenter's model. What travels
 * between them is a row number, with -1 for no current row. The constructor's order matters: the
 * presenter is given a page whose table exists, and the table then gets its model from the
 * presenter.
 */
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupwidget.h"

#include "mvp/datafieldshowhidesetup/datafieldshowhidesetupmodel.h"
#include "mvp/datafieldshowhidesetup/datafieldshowhidesetuppresenter.h"
#include "customwidgets/customrowselectabletableview.h"
#include "logging/telemetrylogger.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

DataFieldShowHideSetupWidget::DataFieldShowHideSetupWidget(QWidget* parent)
    : BasePage(parent)
    , m_tableView(nullptr)
    , m_presenter(nullptr)
{
    auto* body = new QWidget(this);
    m_tableView = new CustomRowSelectableTableView(body, false);
    m_tableView->setToolTip(QCoreApplication::translate("Popups", "Table of fields to display", "Popups"));
    m_tableView->setObjectName(kTableViewName);

    // The presenter receives the page while it is still being built, so the table must already
    // exist for calls back into it. m_presenter stays null until the presenter's constructor
    // returns, which is why other methods test it.
    m_presenter = new DataFieldShowHideSetupPresenter(this, this);
    setTableViewModel(m_presenter->model());

    auto* instruction = new QLabel(
        QCoreApplication::translate("Settings_Weigh", "Create new or highlight an item below then choose an action",
                                    "Label"),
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
    setObjectName(kWidgetName);

    // Connected after the model is set, so index changes caused by setTableViewModel() above do
    // not reach the presenter.
    connect(m_tableView, &CustomRowSelectableTableView::currentIndexChanged, this,
            &DataFieldShowHideSetupWidget::eh_currentIndexChangedInTable);
    connect(m_tableView, &CustomRowSelectableTableView::checkBoxStateChanged, this,
            &DataFieldShowHideSetupWidget::eh_checkBoxStateChangedInTable);

    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("data field show/hide screen loaded"));
}

void DataFieldShowHideSetupWidget::setChildWidgetFocus()
{
    if (m_tableView->hasFocus() || m_tableView->isBusy())
        return;
    m_tableView->setFocus(Qt::OtherFocusReason);
}

void DataFieldShowHideSetupWidget::toggleCurrentCheckBox()
{
    m_tableView->toggleCurrentCheckBox();
}

bool DataFieldShowHideSetupWidget::currentFieldHasSetup() const
{
    const DataFieldShowHideSetupModel* model = m_presenter ? m_presenter->model() : nullptr;
    // With no current row the model is asked about row -1, so fieldHasSetup() has to accept that;
    // the same holds for fieldLabel() below.
    return model && model->fieldHasSetup(currentTableRowIndex());
}

QString DataFieldShowHideSetupWidget::currentFieldLabel() const
{
    const DataFieldShowHideSetupModel* model = m_presenter ? m_presenter->model() : nullptr;
    return model ? model->fieldLabel(currentTableRowIndex()) : QString();
}

void DataFieldShowHideSetupWidget::navigateToCurrentFieldSetup()
{
    if (m_presenter)
        m_presenter->navigateToSetupRequestFromView(currentTableRowIndex());
}

void DataFieldShowHideSetupWidget::setTableViewModel(QAbstractItemModel* model)
{
    m_tableView->setModel(model);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->show();
    // The resize modes address sections by column number, so they are set only when the model
    // supplies all of those columns. Otherwise the header is shown with its modes unchanged.
    if (!model || model->columnCount() < DataFieldShowHideSetupModel::ColumnCount)
        return;
    header->setSectionResizeMode(DataFieldShowHideSetupModel::ShowColumn, QHeaderView::ResizeToContents);
    // Fixed holds the name column at the width set below, or at its present width when there is no
    // style library. The description column takes the remaining space.
    header->setSectionResizeMode(DataFieldShowHideSetupModel::NameColumn, QHeaderView::Fixed);
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        m_tableView->setColumnWidth(DataFieldShowHideSetupModel::NameColumn,
                                    style->dataTableSetupWidgetFieldDisplayLabelColumnWidth());
    header->setSectionResizeMode(DataFieldShowHideSetupModel::DescriptionColumn, QHeaderView::Stretch);
}

void DataFieldShowHideSetupWidget::setTableRowFocus(int row)
{
    QAbstractItemModel* model = m_tableView->model();
    // Rows outside the model are ignored: with 5 rows, 0 to 4 are accepted, while -1 or 5 leaves
    // the current cell as it is.
    if (!model || row < 0 || row >= model->rowCount())
        return;
    m_tableView->setCurrentIndex(model->index(row, DataFieldShowHideSetupModel::ShowColumn));
}

int DataFieldShowHideSetupWidget::currentTableRowIndex() const
{
    const QModelIndex current = m_tableView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void DataFieldShowHideSetupWidget::setTableToolTip(const QString& text)
{
    m_tableView->setToolTip(text);
}

void DataFieldShowHideSetupWidget::eh_currentIndexChangedInTable()
{
    if (m_presenter)
        m_presenter->currentIndexChangedInTableFromView();
}

void DataFieldShowHideSetupWidget::eh_checkBoxStateChangedInTable()
{
    if (m_presenter)
        m_presenter->checkBoxStateChangedInTableFromView();
}
