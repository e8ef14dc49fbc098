/*
 * Stands between the list view and the animal model. The view shows the model through a decorator
 * that pads it to a minimum number of rows, while searches, ID lookups and the insert command go
 * to the model itself. Search counts come back by signal and are passed on as
 * nMatchedSearchRecords.
 */
#include "mvp/animallist/animallistpresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/cleanupanimalswithconfirmationcontextaction.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "logging/debuglogger.h"
#include "mvp/animallist/animallistduplicateidbubblemediator.h"
#include "mvp/animallist/animallistmodel.h"
#include "mvp/animallist/ianimallistview.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "weighingscreen/tablemenuactions.h"
#include "windowwidgets/tooltipmanager.h"

#include <QCoreApplication>

namespace {
IToolTipManagerStatus* animalListToolTipManager()
{
    // The manager is resolved only while the naming service is active. The result is null
    // otherwise, and also when the object found is no ToolTipManager.
    if (!INamingService::isActive())
        return nullptr;
    return qobject_cast<ToolTipManager*>(INamingService::instance()->resolve(QStringLiteral("ToolTipManager")));
}
} // namespace

AnimalListPresenter::AnimalListPresenter(IAnimalListView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // The model gets no QObject parent: the shared pointer owns it, and a parent would delete it a
    // second time.
    m_model = QSharedPointer<AnimalListModel>::create(app.fieldManager(), app.regionalSettingsModel(),
                                                      app.securityManager(), nullptr);
    const bool ok = connect(m_model.data(), &SqlTableModel::searchResultChanged, this,
                            &AnimalListPresenter::eh_searchResultChanged);
    QV_ASSERT(ok);
    m_decorator = new TableModelDecoratorWithMinRows(m_model.data(), this);
    m_insertAction = TableMenuActions::insertRow(
        QCoreApplication::translate("Menu", "Add an animal to device", "Item"), view, sourceModel());
    if (m_insertAction)
        m_insertAction->setOptionCategory(AbstractContextAction::AnimalRowOptionCategory);
    m_cleanUpAction = QSharedPointer<CleanUpAnimalsWithConfirmationContextAction>::create();
    m_bubbles = new AnimalListDuplicateIdBubbleMediator(view, m_model.data(), animalListToolTipManager(), this);
}

AnimalListPresenter::~AnimalListPresenter() = default;

// Kept apart from the constructor because setTableModel() makes the view use its own presenter
// pointer, which is set only once the constructor has returned.
void AnimalListPresenter::initialiseView()
{
    if (m_view)
        m_view->setTableModel(m_decorator);
}

QSharedPointer<AbstractTableModelWithRowSessionId> AnimalListPresenter::sourceModel() const
{
    return m_model;
}

qint64 AnimalListPresenter::animalIdOfCurrentRow() const
{
    if (!m_view || !m_model)
        return -1;
    // The view's row is used unchanged as the model's row, so the decorator has to keep the
    // animals' row numbers and put its padding after them. With 5 animals padded to 20 rows, row 2
    // is the third animal in both.
    const int row = m_view->tableCurrentRow();
    return row >= 0 ? m_model->animalIdOfRow(row) : -1;
}

qint64 AnimalListPresenter::animalIdOfIndex(const QModelIndex& index) const
{
    return m_model && index.isValid() ? m_model->animalIdOfRow(index.row()) : -1;
}

qint64 AnimalListPresenter::weightIdOfIndex(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return -1;
}

void AnimalListPresenter::setModelMinRows(int rows)
{
    m_decorator->setMinRows(rows);
}

void AnimalListPresenter::search(const QString& text)
{
    if (!m_model)
        return;
    // A first answer of 0 is final; any other count follows batch by batch.
    if (m_model->search(text) == 0)
        emit nMatchedSearchRecords(0);
}

void AnimalListPresenter::eh_searchResultChanged(int count)
{
    emit nMatchedSearchRecords(count);
}

QList<QSharedPointer<AbstractContextAction>> AnimalListPresenter::availableActions() const
{
    // Adding comes before cleaning up in the list. A command whose action() is null is left out.
    QList<QSharedPointer<AbstractContextAction>> actions;
    if (m_insertAction && m_insertAction->action())
        actions << m_insertAction;
    if (m_cleanUpAction && m_cleanUpAction->action())
        actions << m_cleanUpAction;
    return actions;
}
