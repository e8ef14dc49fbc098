#pragma once

#include "drafting/idraftingview.h"
#include "windowwidgets/basepage.h"

class DraftingArrowWidget;
class DraftingPresenter;
class FormFieldItem;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The weighing screen's drafting quadrant: a title, the drafting arrow and
// a column of the current session's draft statistics.
class DraftingWidget : public BasePage, public IDraftingView
{
    Q_OBJECT

public:
    static constexpr int kStatItemEditorChars = 5;

    explicit DraftingWidget(QWidget* parent);

    PageType pageType() const override { return DraftingPage; }
    QStringList propertiesToSave() const override { return {}; }
    QList<QSharedPointer<AbstractContextAction>> actionList() const override;

    void setStatItemValue(const QString& name, const QString& value) override;
    void populateStatItems(const QList<QString>& names) override;

    // One statistic's row: its label (with the arrow when it has one) and
    // its value; null when the field is unknown.
    FormFieldItem* createFormItem(const QString& fieldName);

    DraftingArrowWidget* arrowWidget() const { return m_arrow; }
    DraftingPresenter* presenter() const { return m_presenter; }
    QList<FormFieldItem*> statItems() const { return m_statItems; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<FormFieldItem*> m_statItems;
    QLabel* m_title = nullptr;
    DraftingArrowWidget* m_arrow = nullptr;
    QWidget* m_container = nullptr;
    QHBoxLayout* m_containerLayout = nullptr;
    DraftingPresenter* m_presenter = nullptr;
    QWidget* m_statForm = nullptr;
    QVBoxLayout* m_statFormLayout = nullptr;
};
