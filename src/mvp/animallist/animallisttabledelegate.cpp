/*
 * Sets up the table of the all-animals list and its delete command. install() gives the table its
 * model, a new delegate and the heading tips, and releases the delegate used before. The delete
 * command takes the current index together with the presenter's source model and asks its question
 * in the wording for animals.
 */
#include "mvp/animallist/animallisttabledelegate.h"

#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/deletetablerowwithconfirmationcontextaction.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/iabstracttablepresenter.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"

#include <QCoreApplication>

QSharedPointer<AbstractContextAction> AnimalListTableDelegate::createDeleteAction()
{
    // Without a presenter, or with one that has no source model, there is nothing to delete from,
    // and an empty pointer is returned.
    QSharedPointer<AbstractTableModelWithRowSessionId> model =
        presenter() ? presenter()->sourceModel() : QSharedPointer<AbstractTableModelWithRowSessionId>();
    if (!model)
        return {};
    QModelIndex index = currentIndex();
    auto action = QSharedPointer<DeleteTableRowWithConfirmationContextAction>::create(
        QCoreApplication::translate("Menu", "Delete record", "Popup"), index, model);
    action->changeConfirmationTextGenerator(QSharedPointer<DeleteAnimalConfirmationTextGenerator>::create(nullptr));
    return action;
}

ListOfAnimalsTableDelegate* AnimalListTableDelegate::install(IViewWithTable* viewInterface,
                                                             SlidingTableViewContainer* container,
                                                             QAbstractTableModel* model,
                                                             IAbstractTablePresenter* presenter,
                                                             ListOfAnimalsTableDelegate* previous)
{
    // The container is used unchecked and must not be null. The previous delegate may be null, as
    // it is at the first call.
    SlidingTableView* table = container->table();
    table->setModel(model);
    auto* delegate = new AnimalListTableDelegate(viewInterface, table, model, presenter, false);
    delegate->setLayoutKey(FieldLayoutSetupModel::kAllAnimalHistory);
    // ID columns change only through the change-tag command here.
    delegate->setAvailableOptions(delegate->availableOptions() & ~AnimalTableDelegate::EditIdOption);
    // A Qt view does not own its delegate, so the replaced one would stay in memory if it were not
    // released below.
    table->setItemDelegate(delegate);
    if (CustomSelectableHeaderView* header = container->selectableHeaderView()) {
        for (int section : header->sections()) {
            if (QWidget* heading = header->widgetForSection(section))
                heading->setToolTip(QCoreApplication::translate("Popups", "Bring up the menu to sort the column"));
        }
    }
    if (previous)
        previous->deleteLater();
    // Comes last, when the table already has its model and the delegate its layout key.
    delegate->initialiseHorizontalHeaderWidthRequestFromView();
    return delegate;
}
