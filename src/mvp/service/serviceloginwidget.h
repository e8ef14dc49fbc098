#pragma once

#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "windowwidgets/basepage.h"

class CustomLineEdit;
class QLabel;

// The service log-in page: the code, masked as it is typed, and the warning
// after a wrong one. The code is a setting whose default is the code every
// unit ships with; it is compared in constant time and never logged.
class ServiceLoginWidget : public BasePage, public IServiceLoginPage
{
    Q_OBJECT

public:
    // The settings key of the service code and the code units ship with.
    static inline const QString kServiceCodeKey = QStringLiteral("ServiceLoginWidget_serviceCode");
    static inline const QString kDefaultServiceCode = QStringLiteral("2013");

    explicit ServiceLoginWidget(QWidget* parent);
    ~ServiceLoginWidget() override;

    PageType pageType() const override { return ServiceLoginPage; }
    void setChildWidgetFocus() override;
    // Keeps the typed code out of mementos.
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    bool passwordIsCorrect() override;
    void setWarningMessage(const QString& text);

    CustomLineEdit* passwordLineEdit() const { return m_password; }
    QString warningMessage() const;
    // The code in force: the setting, or the default when it is not set.
    static QString serviceCode();

public slots:
    void clearWarningMessage();

private:
    CustomLineEdit* m_password;
    QLabel* m_warning;
};
