/*
 * Keeps a view supplied with the draft statistics of the current session, holding one statistics
 * model at a time. A session change gives back the old model, requests the next and sends its
 * names and values to the view; later value changes are passed on by name. Models come from a
 * locator and are handed back to it, both on a session change and on destruction.
 */
#include "drafting/draftingpresenter.h"

#include "abstractsessionstatmodel/abstractsessionstatmodel.h"
#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "drafting/idraftingview.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"

namespace {
AbstractSessionStatModelLocator* draftingPresenterLocator()
{
    return Singleton<AbstractSessionStatModelLocator>::exists() ? &Singleton<AbstractSessionStatModelLocator>::instance()
                                                                : nullptr;
}
} // namespace

DraftingPresenter::DraftingPresenter(IDraftingView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (CurrentSessionModel::_instance) {
        const bool ok = bool(connect(CurrentSessionModel::_instance, &CurrentSessionModel::currentSessionIdChanged,
                                     this, &DraftingPresenter::eh_currentSessionIdChanged));
        QV_ASSERT(ok);
    }
    // The signal reports later changes only, so the session that is already current is loaded
    // here.
    eh_currentSessionIdChanged();
}

DraftingPresenter::~DraftingPresenter()
{
    releaseOldStatModel();
}

void DraftingPresenter::releaseOldStatModel()
{
    if (!m_statModel)
        return;
    // Cut first, so that no signal from the model arrives during or after its release.
    disconnect(m_statModel, nullptr, this, nullptr);
    if (AbstractSessionStatModelLocator* locator = draftingPresenterLocator())
        locator->releaseAbstractSessionStatModel(m_sessionId, m_statModel);
    // Makes a repeated call do nothing.
    m_statModel = nullptr;
}

void DraftingPresenter::eh_currentSessionIdChanged()
{
    // Must run before m_sessionId changes, because the old model is released under the old session
    // ID.
    releaseOldStatModel();
    m_sessionId = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    AbstractSessionStatModelLocator* locator = draftingPresenterLocator();
    if (locator)
        m_statModel = locator->requestAbstractSessionStatModel(
            m_sessionId, AbstractSessionStatModelLocator::DraftStatistics, QString(), QString());
    if (m_statModel) {
        connect(m_statModel, &AbstractSessionStatModel::statItemValueChanged, this,
                &DraftingPresenter::eh_statItemValueChanged);
        connect(m_statModel, &AbstractSessionStatModel::statItemNameListChanged, this,
                &DraftingPresenter::eh_statItemNameListChanged);
    }
    eh_statItemNameListChanged();
}

void DraftingPresenter::initialiseView()
{
    eh_statItemNameListChanged();
}

void DraftingPresenter::eh_statItemNameListChanged()
{
    if (!m_view || !m_statModel)
        return;
    const QList<QString> names = m_statModel->statItemNameList();
    // The view learns the item names before it receives a value for each of them.
    m_view->populateStatItems(names);
    eh_statItemValueChanged(names);
}

void DraftingPresenter::eh_statItemValueChanged(QList<QString> names)
{
    if (!m_view || !m_statModel)
        return;
    for (const QString& name : names)
        m_view->setStatItemValue(name, m_statModel->statItemValue(name).toString());
}
