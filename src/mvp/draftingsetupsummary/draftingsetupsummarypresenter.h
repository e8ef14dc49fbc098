#pragma once

#include <QObject>

class IDraftingSetupSummaryView;

// Chooses the form of the drafting setup summary from the live setup, sets
// the screen's title and keys, and makes the setup permanent when the screen
// is left: the settings file, the current session's copy and telemetry.
class DraftingSetupSummaryPresenter : public QObject
{
    Q_OBJECT

public:
    DraftingSetupSummaryPresenter(IDraftingSetupSummaryView* view, QObject* parent);
    ~DraftingSetupSummaryPresenter() override;

    void initialiseView();
    void updateScreenTitleAndSoftKeyActions();
    // Offers the values the current session's recalculated drafts hold as
    // the list of values of their field.
    void _updateDraftRecalcLov();

private:
    IDraftingSetupSummaryView* m_view;
};
