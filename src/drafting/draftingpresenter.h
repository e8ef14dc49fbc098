#pragma once

#include <QList>
#include <QObject>
#include <QString>

class AbstractSessionStatModel;
class IDraftingView;

// Feeds the drafting quadrant with the draft statistics of the current
// session, taking a new statistics model whenever the session changes.
class DraftingPresenter : public QObject
{
    Q_OBJECT

public:
    DraftingPresenter(IDraftingView* view, QObject* parent);
    ~DraftingPresenter() override;

    void initialiseView();
    void releaseOldStatModel();

    qint64 sessionId() const { return m_sessionId; }
    AbstractSessionStatModel* statModel() const { return m_statModel; }

private slots:
    void eh_currentSessionIdChanged();
    void eh_statItemValueChanged(QList<QString> names);
    void eh_statItemNameListChanged();

private:
    IDraftingView* m_view;
    qint64 m_sessionId = -1;
    AbstractSessionStatModel* m_statModel = nullptr;
};
