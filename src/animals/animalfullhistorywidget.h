#pragma once

#include "animals/headingwidgetcontainer.h"
#include "animals/ianimalfullhistoryview.h"

class AnimalFullHistoryPresenter;
class AnimalTableDelegate;
class Bubble;
class SlidingTableView;
class SlidingTableViewContainer;
class QVBoxLayout;

// Every weight record of the animal across sessions, with the drugs given,
// as a table under the ID heading that is padded to the bottom of the page.
class AnimalFullHistoryWidget : public HeadingWidgetContainer, public IAnimalFullHistoryView
{
    Q_OBJECT

public:
    static inline const QString kTableViewName = QStringLiteral("AnimalFullHistoryTableView");
    // Rows taken off those that fit when the table's minimum is worked out.
    static constexpr int kRowAllowance = 2;

    explicit AnimalFullHistoryWidget(QWidget* parent);

    void setTableModel(QAbstractTableModel* model) override;
    bool tableHasFocus() const override;
    int tableCurrentColumn() const override;
    int tableCurrentRow() const override;
    QString tableCurrentIndexHeading() const override;
    void setTableCurrentIndex(int row, int column) override;
    void setTableFocus() override;
    void showBubble(const QString& fieldName, const QString& text, const QColor& colour) override;
    void hideBubble() override;

    QList<QSharedPointer<AbstractContextAction>> actionList() const override;
    void initializeView();

    AnimalFullHistoryPresenter* historyPresenter() const { return m_presenter; }
    SlidingTableViewContainer* tableContainer() const { return m_container; }
    SlidingTableView* tableView() const;
    AnimalTableDelegate* delegate() const { return m_delegate; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SlidingTableViewContainer* m_container = nullptr;
    AnimalTableDelegate* m_delegate = nullptr;
    Bubble* m_bubble = nullptr;
    AnimalFullHistoryPresenter* m_presenter = nullptr;
    QSharedPointer<AbstractContextAction> m_sessionsAction;
};
