#pragma once

#include "windowwidgets/basepage.h"

class CustomLineEdit;

// The text a find-in-column command looks for.
class IFindInTableColumnDialogView
{
public:
    virtual ~IFindInTableColumnDialogView() = default;
    virtual QString strToFind() const = 0;
};

// A small dialog page: a "Find" title and the text to find.
class FindInTableColumnDialogWidget : public BasePage, public IFindInTableColumnDialogView
{
    Q_OBJECT

public:
    explicit FindInTableColumnDialogWidget(QWidget* parent);

    PageType pageType() const override { return FindInTableColumnDialogPage; }
    void setChildWidgetFocus() override;
    QString strToFind() const override;
    CustomLineEdit* findField() const { return m_findField; }

private:
    CustomLineEdit* m_findField = nullptr;
};
