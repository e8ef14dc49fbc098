#pragma once

// The session tables in the real main window of a private unit: the record
// tables on a real SQLite file with the data-table layout showing the given
// columns, the application's history model of the current session, and the
// EID relay with the test state machine's signaller listening to it as
// start-up connects them.

#include "../tables/tablepage_fixture.h"

#include "database/weightrecordinghistorymodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "serialport/electronicidportmodel.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/subwindow.h"

#include <QtTest>

class SessionTableFixture
{
public:
    // Catalogue rows beyond the usual ones may be given.
    explicit SessionTableFixture(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480,
                                 const QList<LayoutTestDb::Row>& rows = {})
    {
        ElectronicIDPortModel::Initialise(nullptr);
        table = std::make_unique<TablePageFixture>(panel, rows);
        IFieldLayoutSetupModel* layouts = table->models->fieldManager()->layouts();
        FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, 1);
        for (const char* name : {"eid", "vid", "weight", "breed"})
            layout.field(QString::fromLatin1(name), true)->setVisible(true);
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, 1);
        QObject::connect(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived, signaller(),
                         &SM::StateMachineSignaller::eh_EIDReceived);
    }

    ~SessionTableFixture()
    {
        table.reset();
        WeightRecordingHistoryModel::m_instance.reset();
        delete ElectronicIDPortModel::instance();
    }

    // The history model of the current session, made after the records.
    void startHistory()
    {
        ModelsFixture& models = *table->models;
        WeightRecordingHistoryModel::Initialise(models.fieldManager(), models.regional(), &models.security);
    }

    SM::StateMachineSignaller* signaller() const { return table->models->signaller(); }
    MainWindow* window() const { return table->window.get(); }

    // Whether an EID read now would reach the state machine (probed by
    // cutting the connection and making it again).
    bool eidsReachMachine() const
    {
        // Start-up and the screens make it by signature or by member pointer;
        // each kind is cut only by its own kind.
        ElectronicIDPortModel* eids = ElectronicIDPortModel::instance();
        SM::StateMachineSignaller* machine = signaller();
        const bool bySignature =
            QObject::disconnect(eids, SIGNAL(eidReceived(QString)), machine, SLOT(eh_EIDReceived(QString)));
        const bool byMember = QObject::disconnect(eids, &ElectronicIDPortModel::eidReceived, machine,
                                                  &SM::StateMachineSignaller::eh_EIDReceived);
        if (bySignature)
            QObject::connect(eids, SIGNAL(eidReceived(QString)), machine, SLOT(eh_EIDReceived(QString)));
        if (byMember)
            QObject::connect(eids, &ElectronicIDPortModel::eidReceived, machine,
                             &SM::StateMachineSignaller::eh_EIDReceived);
        return bySignature || byMember;
    }

    // The page of the given class on the screen shown.
    template <class Page>
    Page* page() const
    {
        for (SubWindow* sub : window()->subWindowList()) {
            if (Page* found = sub->findChild<Page*>())
                return found;
        }
        return nullptr;
    }

    void press(Qt::Key key) { table->press(key); }

    std::unique_ptr<TablePageFixture> table;
};
