#pragma once

#include <QObject>
#include <QWidget>

class AdvancedDraftingSetupTableDelegate;
class AdvancedDraftingSetupTableModel;
class AdvancedDraftingSetupTableView;
class MultiCriteriaDraftingSetupSummaryPresenter;

// The multi-criteria drafting setup as its presenter sees it.
class IMultiCriteriaDraftingSetupSummaryView
{
public:
    enum DirectionDisplayType { Arrows = 0, PenNumbers = 1 };

    virtual ~IMultiCriteriaDraftingSetupSummaryView() = default;
    virtual void setNWayDrafting(int ways) = 0;
    virtual void setMultiCriteriaDraftingTableModel(AdvancedDraftingSetupTableModel* model) = 0;
    virtual void setDirectionDisplayType(DirectionDisplayType type) = 0;
};

// Keeps a table model of the live setup's rules and gives every change of
// it back to the live setup whole.
class MultiCriteriaDraftingSetupSummaryPresenter : public QObject
{
    Q_OBJECT

public:
    MultiCriteriaDraftingSetupSummaryPresenter(IMultiCriteriaDraftingSetupSummaryView* view, QObject* parent);
    // Writes the current settings file.
    ~MultiCriteriaDraftingSetupSummaryPresenter() override;

    void initialiseView();
    AdvancedDraftingSetupTableModel* model() const { return m_model; }

private slots:
    void eh_draftingSetupTableModelDataChanged();

private:
    AdvancedDraftingSetupTableModel* m_model = nullptr;
    IMultiCriteriaDraftingSetupSummaryView* m_view;
};

// The multi-criteria table of the live drafting setup, edited in place.
class MultiCriteriaDraftingSetupSummaryWidget : public QWidget, public IMultiCriteriaDraftingSetupSummaryView
{
    Q_OBJECT

public:
    explicit MultiCriteriaDraftingSetupSummaryWidget(QWidget* parent);

    void setNWayDrafting(int ways) override;
    void setMultiCriteriaDraftingTableModel(AdvancedDraftingSetupTableModel* model) override;
    void setDirectionDisplayType(DirectionDisplayType type) override;

    AdvancedDraftingSetupTableView* tableView() const { return m_table; }
    MultiCriteriaDraftingSetupSummaryPresenter* presenter() const { return m_presenter; }

private:
    AdvancedDraftingSetupTableView* _createMultiCriteriaDraftingTable(AdvancedDraftingSetupTableDelegate** delegate);

    AdvancedDraftingSetupTableView* m_table = nullptr;
    AdvancedDraftingSetupTableDelegate* m_delegate = nullptr;
    MultiCriteriaDraftingSetupSummaryPresenter* m_presenter = nullptr;
};
