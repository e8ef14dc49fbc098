#pragma once

#include "field/field.h"
#include "windowwidgets/basepage.h"

#include <QModelIndex>

class CustomComboBox;
class CustomSelectableHeaderView;
class QComboBox;
class SessionSelectorWidget;
class SessionStatisticTableView;
class SessionStatisticsModel;

// Helpers of the statistics screen that need no widget of their own.
namespace sessionstatisticswidgetimpl {
// The drugs applied in the session, in the order of their ids.
QStringList getDrugNamesForSessionId(qint64 sessionId);
// An empty first entry (no grouping), then each field with its label.
void setupGroupByComboBox(QComboBox* comboBox, const QList<QSharedPointer<Field>>& fields);
// Makes current the entry whose data is the value; none: nothing changes.
void setComboBoxCurrentItem(QComboBox* comboBox, const QString& value);
} // namespace sessionstatisticswidgetimpl

// The grouped statistics of one session: the session and the data field
// above a table whose header holds the two grouping fields and the choice
// between average and total. Every choice is stored at once under the
// "Default" report and rebuilds the table.
class SessionStatisticsWidget : public BasePage
{
    Q_OBJECT

public:
    static inline const QString kStatisticComboBox = QStringLiteral("SessionStatisticComboBox");
    static inline const QString kGroup1ComboBox = QStringLiteral("group1Selector");
    static inline const QString kGroup2ComboBox = QStringLiteral("group2Selector");
    static inline const QString kCulmComboBox = QStringLiteral("culmSelector");
    static inline const QString kCulmComboBox_Average = QStringLiteral("average");
    static inline const QString kCulmComboBox_Total = QStringLiteral("total");

    explicit SessionStatisticsWidget(QWidget* parent);
    ~SessionStatisticsWidget() override;

    PageType pageType() const override { return SessionStatisticsPage; }
    void setChildWidgetFocus() override;
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    // The table only: none of the selectors.
    QList<QWidget*> findAllObjectsToSave() const override;

    SessionStatisticsModel* model() const { return m_model; }
    SessionStatisticTableView* table() const { return m_table; }
    SessionSelectorWidget* sessionSelector() const { return m_sessionSelector; }
    CustomComboBox* dataFieldSelector() const { return m_dataFieldSelector; }
    CustomComboBox* group1Selector() const { return m_group1Selector; }
    CustomComboBox* group2Selector() const { return m_group2Selector; }
    CustomComboBox* culmSelector() const { return m_culmSelector; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void eh_sessionSelectionChanged();
    void eh_group1ColumnChanged();
    void eh_group2ColumnChanged();
    void eh_culmStatColumnChanged();
    void eh_resizeColumns();
    void eh_currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void eh_seletedDataFieldChanged();
    void eh_columnSelected(int column);

private:
    void initialiseView();
    void setupGroupByComboBox(CustomComboBox* comboBox, const QString& excluded);
    CustomComboBox* createSelector(const QString& name, const QString& toolTip, const QFont& font);
    void snapFrom(int row, int column);
    // The width the widest group named in the grouping column needs, over
    // the given first rows; 0 when no row names one.
    int widestGroupText(int column, int rows) const;
    // Makes the model's view for the current choices, except while the
    // screen is being opened.
    void rebuildView();

    SessionStatisticsModel* m_model = nullptr;
    SessionStatisticTableView* m_table = nullptr;
    CustomSelectableHeaderView* m_header = nullptr;
    CustomComboBox* m_dataFieldSelector = nullptr;
    CustomComboBox* m_group1Selector = nullptr;
    CustomComboBox* m_group2Selector = nullptr;
    CustomComboBox* m_culmSelector = nullptr;
    QWidget* m_heading = nullptr;
    SessionSelectorWidget* m_sessionSelector = nullptr;
    QList<QSharedPointer<Field>> m_dataFields;
    QList<QSharedPointer<Field>> m_groupByFields;
    bool m_opening = true;
};
