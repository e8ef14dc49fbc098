/*
 * On its trigger, takes one field out of use in a fixed order: drafting, serial port
 * configurations, the entry form and data table layouts, then the deleted flag, and last the
 * settings are saved. Each manager is fetched from the application and its step is skipped when it
 * is missing, so the other steps still run. The steps share the field name given at construction.
 */
#include "contextaction/deletefieldcontextaction.h"

#include "contextaction/actionobject.h"
#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"

#include <QCoreApplication>

DeleteFieldContextAction::DeleteFieldContextAction(const QString& fieldName)
    : AbstractContextAction(FieldNameOptionCategory, Role::DeleteData)
    , m_fieldName(fieldName)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Delete \"%1\"").arg(fieldName), this))
{
    connect(m_action, &QAction::triggered, this, &DeleteFieldContextAction::eh_deleteFieldActionTriggered);
}

void DeleteFieldContextAction::eh_deleteFieldActionTriggered()
{
    // An empty name would match the ports whose configuration has no input field and turn them to
    // EID.
    if (!Singleton<QuorvelApp>::exists() || m_fieldName.isEmpty())
        return;
    QuorvelApp& app = Singleton<QuorvelApp>::instance();

    // No drafting rule sorts by the field any longer; drafting by the field
    // alone stops.
    if (DraftingSetupModel* drafting = app.draftingSetupModel())
        drafting->removeFieldFromAllDraftingRuleTablesAndDisableDraftingIfSingleFieldDrafting(m_fieldName);

    // A reader that fed the field feeds the EID field from now on.
    if (ISerialPortManager* ports = app.serialPortManager()) {
        const QStringList names = ports->serialPortNames(ISerialPortManager::SERIAL_ANY);
        for (const QString& port : names) {
            const QString configurationName = ports->getAppliedPortConfigurationName(port);
            ISerialPortManager::PortConfiguration configuration = ports->getPortConfiguration(configurationName);
            // Deleting "Colour" leaves a port that feeds "Notes" as it is.
            if (configuration.inputField != m_fieldName)
                continue;
            configuration.inputField = AnimalTableModel::kEIDColumnName;
            configuration.inputDevice.clear();
            configuration.barcodeField.clear();
            configuration.textField.clear();
            // configurePort is given the name, not the changed local copy, so the configuration
            // has to be stored first.
            ports->setPortConfiguration(configurationName, configuration);
            ports->configurePort(port, configurationName);
        }
    }

    IFieldManager* fields = app.fieldManager();
    if (IFieldLayoutSetupModel* layouts = fields ? fields->layouts() : nullptr) {
        FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        // A field that isn't on the form gives null here, and the form layout is then not written
        // back.
        if (const QSharedPointer<LayoutField> entry = form.field(m_fieldName, false)) {
            form.remove(entry);
            layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
        }
        FieldList table = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1);
        if (const QSharedPointer<LayoutField> entry = table.field(m_fieldName, false)) {
            // Unlike on the form, the entry goes under a condition: a column that still holds data
            // stays in the table.
            table.removeIfEmpty(*entry);
            layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, table, -1);
        }
    }

    if (IFieldAttributeTable* attributes = app.fieldAttributeTable()) {
        // The flag comes after the steps above; a failed write is logged, and neither undoes them
        // nor holds back the save.
        if (!attributes->setAttribute(m_fieldName, IFieldAttributeTable::kIsDeletedFlagColumnName,
                                      QStringLiteral("true")))
            QLOG(Log::Error | Log::Db) << "DeleteFieldContextAction::eh_deleteFieldActionTriggered - field"
                                       << m_fieldName << "not marked deleted";
    }
    app.saveCurrentSettings();
}
