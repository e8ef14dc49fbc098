#pragma once

#include "windowwidgets/basepage.h"

class QLabel;

// The page of the weights-and-measures warning dialog: "Warning:" and the
// description the opening screen sets. Found in the naming service as
// "WAndMDialogWidget" while it is shown. Its sub-window's OK and exit
// buttons answer the weights-and-measures model.
class WAndMDialogWidget : public BasePage
{
    Q_OBJECT

public:
    explicit WAndMDialogWidget(QWidget* parent);
    ~WAndMDialogWidget() override;

    PageType pageType() const override { return WAndMDialogPage; }
    // The exit (reject) button takes the focus.
    void setChildWidgetFocus() override;

    void setDescriptionText(const QString& text);
    QString descriptionText() const;

    static QString weighsAndMeasuresConfigWarningMsg();
    static QString weighsAndMeasuresCaliWarningMsg();

private:
    QLabel* m_description = nullptr;
};
