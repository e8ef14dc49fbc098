#pragma once

#include "drafting/idraftingview.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/iconfactory.h"

class CustomFormFieldLabel;
class CustomLineEdit;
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
    // A count is given room for this many digits at least.
    static constexpr int kStatItemEditorDigits = 3;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The parts of one count's row that are sized to fit.
    struct StatRow
    {
        FormFieldItem* item = nullptr;
        CustomFormFieldLabel* label = nullptr;
        QLabel* icon = nullptr;
        IconFactory::IconType iconType = IconFactory::NoIcon;
        CustomLineEdit* editor = nullptr;
    };

    // Sizes the counts' rows so that all of them stand whole in the column
    // beside the arrow: at the standard size when they fit, smaller when
    // not.
    void fitStatItems();
    // Fonts, pictures and widths of the rows for rows of that height, all
    // at a share of their size.
    void sizeStatRows(int rowHeight, double share);
    int statEditorWidth(const CustomLineEdit* editor) const;

    QList<FormFieldItem*> m_statItems;
    QList<StatRow> m_statRows;
    QLabel* m_title = nullptr;
    DraftingArrowWidget* m_arrow = nullptr;
    QWidget* m_container = nullptr;
    QHBoxLayout* m_containerLayout = nullptr;
    DraftingPresenter* m_presenter = nullptr;
    QWidget* m_statForm = nullptr;
    QVBoxLayout* m_statFormLayout = nullptr;
    int m_statSpacing = -1;
    bool m_fitting = false;
};
