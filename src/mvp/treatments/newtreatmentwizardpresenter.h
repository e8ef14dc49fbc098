#pragma once

#include "contextaction/abstractpageswitchablepresenter.h"
#include "mvp/treatments/inewtreatmentwizardview.h"

#include <QList>
#include <QSharedPointer>

class AbstractContextAction;
class Drug;

// Steps the new-treatment wizard's six pages, checks the name when leaving
// the first, and makes the drug (or reopens a deleted one of that name) on
// Finish.
class NewTreatmentWizardPresenter : public AbstractPageSwitchablePresenter
{
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage WRITE switchToPage)

public:
    NewTreatmentWizardPresenter(INewTreatmentWizardView* view, QObject* parent);

    void initialiseView();
    int currentPage() const;
    void switchToPage(int page);
    QString drugName() const;
    // Why the last Finish saved nothing; empty when it saved or had no name.
    QString finishError() const { return m_finishError; }

public slots:
    bool switchToPrevPage() override;
    bool switchToNextPage() override;
    bool finish() override;
    bool cancel() override;

private:
    bool isDrugNameValid();
    bool drugExistsAndIsNotDeleted(const QString& name) const;
    bool drugExistsOrIsDeleted(const QString& name) const;
    bool isDeleted(const QString& name) const;
    Drug reOpenDeletedDrug(const QString& name) const;
    bool saveDrugDetails(Drug& drug);
    void _initialiseRepeatValue(const Drug& drug);
    QList<QSharedPointer<AbstractContextAction>> createSoftKeyActionsForPage(INewTreatmentWizardView::Page page);
    void updateTitleAndSoftKeyContextAction(INewTreatmentWizardView::Page page);

    INewTreatmentWizardView* m_view;
    QString m_finishError;
};
