/*
 * Runs a two-page wizard that changes or clears one ID of an animal. Each ID field has a strategy
 * that knows its old value and tries or makes the change; the selection page offers a soft key per
 * strategy, and such a key leads to the entry page through switchViewForNewIdEntry(). On Finish
 * the entered value is first tried by checkIdEntered() and then written by finish(). The current
 * page, the chosen field's column and the strategy list are the shared state, and the soft keys,
 * title and key widths are rebuilt from them after a change.
 */
#include "mvp/changeidtag/changeidtagpresenter.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/changeidtagwizardcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "customwidgets/customlineedit.h"
#include "database/animaltablemodel.h"
#include "logging/debuglogger.h"
#include "misc/scopedeidandserialdisconnector.h"
#include "namingservice/inamingservice.h"
#include "serialport/electronicidportmodel.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

namespace {
constexpr int kChangeIdTagPageCount = 2;
} // namespace

ChangeIdTagPresenter::ChangeIdTagPresenter(IChangeIdTagView* view, QObject* parent)
    : AbstractPageSwitchablePresenter(parent)
    , m_view(view)
    , m_disconnector(new ScopedEidAndSerialDisconnector(this))
{
    setObjectName(QStringLiteral("ChangeIdTagPresenter"));
    // Tags and scanned data are the wizard's while it is open.
    m_disconnector->disconnect();
    // Connected only after the disconnector has run, so this connection is not among those it
    // finds. Without a port model the wizard still works with typed IDs.
    if (ElectronicIDPortModel* eids = ElectronicIDPortModel::instance())
        connect(eids, &ElectronicIDPortModel::eidReceived, this, &ChangeIdTagPresenter::eh_eidReceived);
    // The wizard starts with the active animal's strategies; setAnimalRecordId() can replace them
    // with those for a given record.
    m_strategies = ChangeActiveAnimalIdTagStrategyFactory::createChangeIdTagStrategyList();
    m_mainWindow = contextActionMainWindow();
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("ChangeIdTagPresenter"));
}

ChangeIdTagPresenter::~ChangeIdTagPresenter()
{
    // The name is given up only while it still stands for this object. If a newer presenter has
    // bound itself under the same name, that binding stays.
    if (INamingService::isActive() &&
        INamingService::instance()->resolve(QStringLiteral("ChangeIdTagPresenter")) == this)
        INamingService::instance()->unbind(QStringLiteral("ChangeIdTagPresenter"));
}

void ChangeIdTagPresenter::intialiseView()
{
    switchPageTo(IChangeIdTagView::IdSelectionPage);
}

void ChangeIdTagPresenter::switchPageTo(IChangeIdTagView::Page page)
{
    // Without a view nothing changes, m_page included, so the recorded page keeps matching what
    // was last shown.
    if (!m_view)
        return;
    m_view->switchToPage(page);
    m_page = page;
    updateSoftKeyActionsAndTitle(page);
    updateSoftKeyWidth(page);
    updatePageSize(page);
}

void ChangeIdTagPresenter::switchToPage(int page)
{
    // Takes a plain number, and a value other than the entry page's leads to the selection page,
    // so an unknown number cannot leave the wizard without a page.
    switchPageTo(
        page == IChangeIdTagView::IdEntryPage ? IChangeIdTagView::IdEntryPage : IChangeIdTagView::IdSelectionPage);
}

bool ChangeIdTagPresenter::switchToPrevPage()
{
    // Going back works only from the entry page and only if the wizard may show its first page;
    // false tells the caller that no page was changed.
    if (m_page != IChangeIdTagView::IdEntryPage || !m_firstPageAccessible)
        return false;
    switchPageTo(IChangeIdTagView::IdSelectionPage);
    return true;
}

bool ChangeIdTagPresenter::switchToNextPage()
{
    // There is no plain step forward, because the entry page needs a field: it is opened by a
    // field's soft key on the selection page.
    return false;
}

bool ChangeIdTagPresenter::cancel()
{
    // Nothing has to be undone: the change is made in finish() alone, so leaving earlier keeps the
    // old ID.
    return true;
}

void ChangeIdTagPresenter::refreshPage()
{
    // Redraws keys, title and key widths for the current page, but neither switches the view nor
    // resizes the sub-window.
    updateSoftKeyActionsAndTitle(m_page);
    updateSoftKeyWidth(m_page);
}

void ChangeIdTagPresenter::setAnimalRecordId(qint64 id)
{
    // The id a wizard opened for the state machine's animal keeps (also when
    // a memento writes it back): the state machine's strategies stay.
    if (id == kStateMachineAnimal && m_animalId == kStateMachineAnimal)
        return;
    m_animalId = id;
    changeIdFieldList(ChangeAnimalIdTagToDatabaseStrategyFactory::createChangeIdTagStrategyList(id));
}

void ChangeIdTagPresenter::setFirstPageAccessible(bool accessible)
{
    // This flag decides three things together: the Back key, the step count in the title and
    // whether switchToPrevPage() does anything.
    m_firstPageAccessible = accessible;
    refreshPage();
}

void ChangeIdTagPresenter::changeIdFieldList(const ChangeIdTagStrategyList& strategies)
{
    m_strategies = strategies;
    refreshPage();
}

QSharedPointer<ChangeIdTagStrategy> ChangeIdTagPresenter::currentStrategy() const
{
    // Returns the first strategy whose field has the chosen column, or a null pointer if none has,
    // for example before a field is chosen. Empty list entries are skipped, and callers have to
    // check the result.
    for (const QSharedPointer<ChangeIdTagStrategy>& strategy : m_strategies) {
        if (strategy && strategy->field() && strategy->field()->dbColumn() == m_fieldName)
            return strategy;
    }
    return {};
}

QString ChangeIdTagPresenter::currentFieldLabel() const
{
    const QSharedPointer<ChangeIdTagStrategy> strategy = currentStrategy();
    return strategy && strategy->field() ? strategy->field()->longLabel() : QString();
}

void ChangeIdTagPresenter::switchViewForNewIdEntry(const QString& fieldName)
{
    int index = -1;
    for (int i = 0; i < m_strategies.size(); ++i) {
        const QSharedPointer<ChangeIdTagStrategy>& strategy = m_strategies.at(i);
        if (strategy && strategy->field() && strategy->field()->dbColumn() == fieldName) {
            index = i;
            break;
        }
    }
    // An unknown column is ignored, and the wizard stays on its page with its field unchanged.
    if (index < 0)
        return;
    // Compared before m_fieldName is overwritten. Coming back to the same field skips
    // initIdEntryPage(), so the entry widget is not made anew and its input is kept; another field
    // gets a new widget and new instructions.
    const bool sameField = fieldName == m_fieldName;
    m_fieldName = fieldName;
    switchPageTo(IChangeIdTagView::IdEntryPage);
    if (!sameField)
        initIdEntryPage(index);
    m_idColumnProperty = fieldName;
}

void ChangeIdTagPresenter::initIdEntryPage(int strategyIndex)
{
    if (!m_view || strategyIndex < 0 || strategyIndex >= m_strategies.size())
        return;
    const QSharedPointer<ChangeIdTagStrategy>& strategy = m_strategies.at(strategyIndex);
    if (!strategy || !strategy->field())
        return;
    const QString label = strategy->field()->longLabel();
    // The old value is part of the message if there is one: with the label EID and the value 123
    // it reads: Change EID "123" to. Passing both texts in one arg() call replaces both places at
    // once, so a percent sign with a digit in the label is not taken for a place to fill.
    const QString current = strategy->oldValue();
    m_view->setNormalInstructionMsg(current.isEmpty()
            ? QCoreApplication::translate("Animal_ChangeIdWizard", "Change %1 to").arg(label)
            : QCoreApplication::translate("Animal_ChangeIdWizard", "Change %1 \"%2\" to").arg(label, current));
    // Only the EID can also be scanned, which matches eh_eidReceived() ignoring tags for other
    // fields.
    const bool eid = strategy->field()->dbColumn() == AnimalTableModel::kEIDColumnName;
    const QString hint = QCoreApplication::translate("Animal_ChangeIdWizard", "%1 in new tag")
                             .arg(eid ? QCoreApplication::translate("Animal_ChangeIdWizard", "Scan or type")
                                      : QCoreApplication::translate("Animal_ChangeIdWizard", "Type"));
    m_view->createWidgetForThisNewId(strategy->field()->dbColumn(), hint);
}

CustomLineEdit* ChangeIdTagPresenter::idEnteredWidget() const
{
    return m_view ? m_view->idEnteredWidget() : nullptr;
}

// Tries the entered value for the chosen field and returns true only if finish() may go on to
// write it. A non-empty value needs the strategy's Ok; an empty one means clearing the ID and must
// also pass the only-ID check and a confirmation. On failure after the field has been found, the
// view has been given a warning.
bool ChangeIdTagPresenter::checkIdEntered()
{
    if (!m_view)
        return false;
    const QString value = m_view->idEntered();
    QSharedPointer<ChangeIdTagStrategy> current;
    bool othersEmpty = true;
    // One pass finds the chosen strategy and learns whether the other fields hold an old value,
    // which is needed below if this ID is to be cleared.
    for (const QSharedPointer<ChangeIdTagStrategy>& strategy : m_strategies) {
        if (!strategy || !strategy->field())
            continue;
        if (!current && strategy->field()->dbColumn() == m_fieldName)
            current = strategy;
        else if (!strategy->oldValue().isEmpty())
            othersEmpty = false;
    }
    if (!current)
        return false;
    if (!value.isEmpty()) {
        // Typing a value withdraws an earlier request to clear, so clearing later has to be
        // confirmed afresh.
        m_clearConfirmationPending = false;
        const ChangeIdTagStrategy::ReturnStatus status = current->changeId(value, true);
        if (status == ChangeIdTagStrategy::Ok)
            return true;
        showWarningMsg(status);
        return false;
    }
    // An animal must keep at least one ID. With an EID and a second tag recorded either may be
    // cleared, but with the EID alone this stops the attempt before the strategy is asked.
    if (othersEmpty) {
        m_view->setWarningInstructionMsg(QCoreApplication::translate(
            "Animal_ChangeIdWizard", "This is the only ID for this animal. It cannot be cleared."));
        return false;
    }
    const ChangeIdTagStrategy::ReturnStatus status = current->changeId(value, true);
    if (status != ChangeIdTagStrategy::Ok) {
        showWarningMsg(status);
        return false;
    }
    // Clearing a tag takes a second confirmation with no edit in between.
    if (m_clearConfirmationPending && !m_view->idTextChangedFlag())
        return true;
    // The first Finish on an empty field gets here, resets the view's edit flag and returns false.
    // A second Finish finds the request pending and returns true if the flag is still unset; if it
    // has been set, the question is asked again.
    m_clearConfirmationPending = true;
    m_view->clearIdTextChangedFlag();
    m_view->setWarningInstructionMsg(
        QCoreApplication::translate("Animal_ChangeIdWizard", "It will clear this ID. Are you sure?"));
    return false;
}

bool ChangeIdTagPresenter::finish()
{
    if (m_page == IChangeIdTagView::IdEntryPage && m_view) {
        const QSharedPointer<ChangeIdTagStrategy> strategy = currentStrategy();
        if (strategy && checkIdEntered()) {
            // Passing false makes the change, after checkIdEntered() got Ok for the same value
            // with true. It can still fail here, so the status is checked again.
            const ChangeIdTagStrategy::ReturnStatus status = strategy->changeId(m_view->idEntered(), false);
            if (status == ChangeIdTagStrategy::Ok) {
                showSuccessPopup();
                return true;
            }
            showWarningMsg(status);
        }
    }
    // Reached whenever the wizard stays open, also when Finish comes on the selection page; the
    // keys are set up again for another attempt.
    refreshPage();
    return false;
}

void ChangeIdTagPresenter::showWarningMsg(ChangeIdTagStrategy::ReturnStatus status)
{
    if (!m_view)
        return;
    // Only the two messages about an ID already in use name the field; Ok has no message and
    // leaves the present text alone.
    const QString label = currentFieldLabel();
    switch (status) {
    case ChangeIdTagStrategy::NotAnIdType:
        m_view->setWarningInstructionMsg(QCoreApplication::translate("Animal_ChangeIdWizard", "Not an ID type"));
        break;
    case ChangeIdTagStrategy::SameIdValue:
        m_view->setWarningInstructionMsg(QCoreApplication::translate(
            "Animal_ChangeIdWizard", "Please enter a unique ID. This animal already has this %1.")
                                             .arg(label));
        break;
    case ChangeIdTagStrategy::DuplicateId:
        m_view->setWarningInstructionMsg(QCoreApplication::translate(
            "Animal_ChangeIdWizard", "Please enter a unique ID. Another animal already has this %1.")
                                             .arg(label));
        break;
    case ChangeIdTagStrategy::ChangeFailed:
        m_view->setWarningInstructionMsg(QCoreApplication::translate("Animal_ChangeIdWizard", "Error"));
        break;
    case ChangeIdTagStrategy::Ok:
        break;
    }
}

void ChangeIdTagPresenter::showSuccessPopup()
{
    // Shown once Finish has left the wizard: leaving the screen would hide a
    // pop-up made before, and this presenter goes with the screen.
    QMetaObject::invokeMethod(
        qApp,
        []() {
            auto* popup =
                new InfoPopup(QCoreApplication::translate("Animal_ChangeIdWizard", "Changed tag for this animal"),
                    kSuccessPopupMs, true);
            popup->setIcon(QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")));
        },
        Qt::QueuedConnection);
}

QList<QSharedPointer<AbstractContextAction>> ChangeIdTagPresenter::createSoftKeyActionsForPage(
    IChangeIdTagView::Page page)
{
    // The style sets how many keys there are, and the list is filled up to that number with
    // placeholders. Cancel is first on both pages, so with 5 keys the selection page has room for
    // at most 4 fields.
    const int keys = StyleAttributeLibrary::current()->softKeyMenuNumItems();
    QList<QSharedPointer<AbstractContextAction>> actions;
    actions << popScreenAction(QCoreApplication::translate("Common", "Cancel"));
    if (page == IChangeIdTagView::IdSelectionPage) {
        // One key per ID field, as many as the keys beside "Cancel" allow.
        for (const QSharedPointer<ChangeIdTagStrategy>& strategy : m_strategies) {
            if (actions.size() >= keys)
                break;
            if (!strategy || !strategy->field())
                continue;
            const QString label = strategy->field()->longLabel();
            const QString current = strategy->oldValue();
            const QString text = current.isEmpty()
                ? QCoreApplication::translate("Animal_ChangeIdWizard", "Add <b>%1</b> tag").arg(label)
                : QCoreApplication::translate("Animal_ChangeIdWizard", "Change <b>%1</b> tag").arg(label);
            const QString description = current.isEmpty()
                ? QCoreApplication::translate("Animal_ChangeIdWizard", "No tag currently recorded for this animal")
                : QCoreApplication::translate("Animal_ChangeIdWizard", "Current tag \"%1\"").arg(current);
            actions << QSharedPointer<AbstractContextAction>(
                new ChangeIdTagWizardContextAction(strategy->field()->dbColumn(), this, text, description));
        }
    } else {
        actions << placeholderAction() << placeholderAction();
        // A placeholder stands in for Back when the first page is closed, so Finish stays the
        // fifth entry either way.
        actions << (m_firstPageAccessible ? prevPageAction(this) : placeholderAction());
        QSharedPointer<AbstractContextAction> finishKey = finishPageAction(this);
        if (ActionObject* object = finishKey ? finishKey->action() : nullptr)
            object->setColorHighlight(ActionObject::SecondaryColorHighlight);
        actions << finishKey;
    }
    while (actions.size() < keys)
        actions << placeholderAction();
    return actions;
}

QString ChangeIdTagPresenter::createTopBarTitle(IChangeIdTagView::Page page) const
{
    QString title = QCoreApplication::translate("Animal_ChangeIdWizard", "Change identification tag");
    // The step count appears only if both pages can be reached. The page value counts from zero,
    // hence the added 1: value 1 gives "Step 2 of 2".
    if (m_firstPageAccessible)
        title += QStringLiteral("<a></a>") +
            QCoreApplication::translate("Animal_ChangeIdWizard", "Step %1 of %2")
                .arg(int(page) + 1)
                .arg(kChangeIdTagPageCount);
    return title;
}

void ChangeIdTagPresenter::updateSoftKeyActionsAndTitle(IChangeIdTagView::Page page)
{
    if (!m_mainWindow)
        return;
    m_mainWindow->setSoftKeyActions(createSoftKeyActionsForPage(page), true);
    m_mainWindow->setTopBarTitle(createTopBarTitle(page));
}

void ChangeIdTagPresenter::updateSoftKeyWidth(IChangeIdTagView::Page page)
{
    if (!m_mainWindow || !m_view)
        return;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int keys = style->softKeyMenuNumItems();
    for (int i = 0; i < keys; ++i) {
        // On the selection page the keys after Cancel are wide, as they carry a text and a
        // description. Each key's width is set every time, so the entry page gets normal widths
        // back: with 5 keys, keys 1 to 4 switch between wide and normal while key 0 stays normal.
        const bool wide = page == IChangeIdTagView::IdSelectionPage && i > 0;
        m_mainWindow->setSoftKeyWidth(i, wide ? style->softKeyMenuWideWidth() : style->softKeyMenuNormalWidth(), true);
    }
}

void ChangeIdTagPresenter::updatePageSize(IChangeIdTagView::Page page)
{
    // Resizing needs the main window, its layout strategy and the view's sub-window, and is left
    // out if one is absent. The selection page takes only the top fifth, as its choices are on the
    // soft keys; the entry page gets the whole layout area.
    if (!m_mainWindow || !m_view || !m_mainWindow->currentLayoutStrategy() || !m_view->subWindow())
        return;
    m_mainWindow->changeSubWindowPos(m_view->subWindow(),
        page == IChangeIdTagView::IdSelectionPage ? IMainLayoutWindow::TopFifth : IMainLayoutWindow::LayoutArea);
}

void ChangeIdTagPresenter::eh_eidReceived(QString eid)
{
    // A tag counts only while the EID itself is being entered; it still
    // needs Finish.
    if (!m_view || m_page != IChangeIdTagView::IdEntryPage || m_fieldName != AnimalTableModel::kEIDColumnName)
        return;
    m_view->setIdEntered(eid);
    // Checked at once so that a warning about the tag shows before Finish is pressed. The result
    // is not needed, because finish() checks again.
    checkIdEntered();
}
