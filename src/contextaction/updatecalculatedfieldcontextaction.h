#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QAbstractTableModel>
#include <QSharedPointer>

class IViewWithTable;
class ProgressDialog;

// "Update calculated field": recomputes the days-on-forage column of the
// session's records behind a progress bar. Needs the permission to edit
// table cells, since it rewrites stored values.
class UpdateCalculatedFieldContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static constexpr int kUpdateMinimumDisplayMs = 1000;

    UpdateCalculatedFieldContextAction(IViewWithTable* view, QSharedPointer<QAbstractTableModel> model);

    ActionObject* actionImpl() const override;

private slots:
    void eh_updateCalculatedFieldActionTriggered();
    void updateProgress();

private:
    IViewWithTable* m_view;
    QSharedPointer<QAbstractTableModel> m_model;
    ActionObject* m_action;
    ProgressDialog* m_progress = nullptr;
};
