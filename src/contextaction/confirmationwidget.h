#pragma once

#include "contextaction/iconfirmationview.h"
#include "windowwidgets/basepage.h"

class ConfirmationPresenter;
class QLabel;

// The confirmation page: a main message and a smaller second message; what
// they say and the keys come from the command that asks.
class ConfirmationWidget : public BasePage, public IConfirmationView
{
    Q_OBJECT

public:
    explicit ConfirmationWidget(QWidget* parent);

    PageType pageType() const override { return ConfirmationPage; }
    // Nothing of a confirmation is given back when its screen returns.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    void setMainMsg(const QString& message) override;
    void setAuxMsg(const QString& message) override;

    QString mainMsg() const;
    QString auxMsg() const;
    ConfirmationPresenter* presenter() const { return m_presenter; }

private:
    QLabel* m_mainLabel;
    QLabel* m_auxLabel;
    ConfirmationPresenter* m_presenter;
};
