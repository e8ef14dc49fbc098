/*
 * Turns the view's choice of table into a new custom column: it picks a label prefix and field
 * location, numbers the label, has the shared field layouts create the field, saves the settings
 * and returns the column name. An unknown table returns early, before the layouts or settings are
 * touched.
 */
#include "mvp/addingfielddialog/addingfielddialogpresenter.h"

#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "mvp/addingfielddialog/iaddingfielddialogview.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>
#include <QDebug>

AddingFieldDialogPresenter::AddingFieldDialogPresenter(IAddingFieldDialogView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    // The view is held as a plain pointer and not deleted here, so it must outlive the requests
    // made to this presenter.
    QV_ASSERT(m_view);
}

QString AddingFieldDialogPresenter::addingFieldRequestFromView()
{
    QString prefix;
    FieldLocation location = FieldLocation::Unknown;
    // A null view becomes -1, which matches neither table value (0 and 1) and so takes the default
    // branch.
    switch (m_view ? m_view->tableType() : -1) {
    case IAddingFieldDialogView::AnimalTable:
        qDebug() << "AddingFieldDialogPresenter::addingFieldRequestFromView - animal table type";
        // The trailing space parts the words from the number appended below: a counter at 4 gives
        // "Animal Field 5".
        prefix = QCoreApplication::translate("Settings_Weigh_NewField", "Animal Field ", "Label");
        location = FieldLocation::AnimalTable;
        break;
    case IAddingFieldDialogView::WeightTable:
        qDebug() << "AddingFieldDialogPresenter::addingFieldRequestFromView - weight table type";
        prefix = QCoreApplication::translate("Settings_Weigh_NewField", "Weighing Field ", "Label");
        location = FieldLocation::WeightTable;
        break;
    default:
        qDebug() << "AddingFieldDialogPresenter::addingFieldRequestFromView - unknown table type";
        return QString();
    }

    // The field manager advances the table's counter as it names the column,
    // so the label carries the number the column will have.
    const QString label = prefix + QString::number(fieldutils::customFieldNameSuffix(location) + 1);
    QString column;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    IFieldManager* manager = app.fieldManager();
    IFieldLayoutSetupModel* shared = manager ? manager->layouts() : nullptr;
    // qobject_cast passes null through, so a missing manager, missing layouts or a model of
    // another type all end in the else branch.
    if (auto* layouts = qobject_cast<FieldLayoutSetupModel*>(shared ? shared->toQObject() : nullptr)) {
        if (const FieldPtr field = layouts->addNewFieldToLayout(location, label))
            column = field->dbColumn();
    } else {
        QLOG(Log::Error | Log::System) << "AddingFieldDialogPresenter::addingFieldRequestFromView - no field layouts";
    }
    // Comes after the field is added so that the save can include it; it also runs when no column
    // was made.
    app.saveCurrentSettings();
    return column;
}
