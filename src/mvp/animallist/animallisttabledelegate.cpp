#include "mvp/animallist/animallisttabledelegate.h"

#include "contextaction/confirmationtextgenerators.h"
#include "contextaction/deletetablerowwithconfirmationcontextaction.h"
#include "customwidgets/iabstracttablepresenter.h"
#include "database/abstracttablemodelwithrowsessionid.h"

#include <QCoreApplication>

QSharedPointer<AbstractContextAction> AnimalListTableDelegate::createDeleteAction()
{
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
