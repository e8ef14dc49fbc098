#pragma once

#include "contextaction/abstractpageswitchablepresenter.h"
#include "drafting/idraftingconfiguration.h"
#include "mvp/draftingsetupwizard/idraftingsetupwizardview.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class AbstractContextAction;
class AdvancedDraftingSetupTableModel;
class DraftingConfiguration;
class DraftingSetupModelWithoutSaving;
class IFieldManager;

// The rules of the drafting setup wizard. The operator's choices go into a
// private working copy of the drafting setup; only finish() hands it to the
// live setup, gives the recording setup the matching weight recording and
// no-EID time-out, shows or hides the direction fields and saves the
// settings. Cancelling drops the working copy.
class DraftingSetupWizardPresenter : public AbstractPageSwitchablePresenter
{
    Q_OBJECT
    // The page shown; a page memento stores and restores it.
    Q_PROPERTY(int currentPage READ currentPage WRITE switchToPage)

public:
    DraftingSetupWizardPresenter(IDraftingSetupWizardView* view, IFieldManager* fieldManager,
                                 DraftingConfiguration* liveSetup, QObject* parent);
    ~DraftingSetupWizardPresenter() override;

    // Once, after the page is built and before its first four steps are
    // connected.
    void initialiseView();

    // Change handlers, called by the page.
    void draftingEnabledChanged();
    void draftByChanged();
    void singleCriterionChanged();
    void nWayDraftingChanged();
    void draftDirectionOptionChanged();
    void draftModeChanged();
    void draftIdOptionChanged();
    void noIdTimeoutEnabledChanged();
    void noIdTimeoutTimeChanged();
    void noIdSendToDirectionArrowChanged();
    void noIdSendToDirectionPenNumberChanged();

    static QString createTitleForPage(IDraftingSetupWizardView::Page page);
    QList<QSharedPointer<AbstractContextAction>> createSoftKeyActionsForPage(IDraftingSetupWizardView::Page page);
    void updateTitleAndSoftKeyContextAction(IDraftingSetupWizardView::Page page);
    // The draft mode of the view's when-to-draft choice.
    IDraftingConfiguration::DraftMode getDraftingMode() const;
    static IDraftingConfiguration::DraftMode draftModeFor(IDraftingSetupWizardView::DraftWhen when);
    QStringList getPossibleSingleFieldList() const;
    QString draftByAsString() const;
    QString singleFieldDraftingCriterionName() const;
    void setSingleFieldDraftingCriterionThreshold(int way, const QString& text);
    void setSingleFieldDraftingDirection(int way, const QString& text);
    void saveDraftingRuleTableModelToDraftingSetupModel();
    void updateDraftingTableModelArrowOrPenNumbers(AdvancedDraftingSetupTableModel* model, bool arrows);

    int currentPage() const;
    DraftingSetupModelWithoutSaving* workingCopy() const { return m_workingCopy; }
    bool noIdTimeoutFlag() const { return m_noIdTimeoutEnabled; }
    double noIdTimeoutSeconds() const { return m_noIdTimeoutSeconds; }

public slots:
    bool switchToPrevPage() override;
    bool switchToNextPage() override;
    bool finish() override;
    bool cancel() override { return true; }
    void switchToPage(int page);
    void switchToPage(IDraftingSetupWizardView::Page page);
    void eh_draftingSetupTableModelDataChanged();

private:
    void switchViewToPage(IDraftingSetupWizardView::Page page);
    void extraSettingRectification();
    void _updateDraftCriterialLabel();
    void _updateIdOptions();
    void _rectifyDraftMode();
    void _determineNoIdTimeoutOptionEditable();
    QString _singleCriteriaLabel() const;
    QString _fieldLongLabel(const QString& name) const;
    void connectTableModel();
    bool disconnectTableModel();

    bool m_noIdTimeoutEnabled = false;
    double m_noIdTimeoutSeconds = 0.0;
    IDraftingSetupWizardView* m_view;
    DraftingSetupModelWithoutSaving* m_workingCopy = nullptr;
    AdvancedDraftingSetupTableModel* m_tableModel = nullptr;
    IFieldManager* m_fieldManager;
    DraftingConfiguration* m_liveSetup;
};
