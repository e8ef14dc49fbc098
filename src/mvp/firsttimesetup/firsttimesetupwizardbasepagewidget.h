#pragma once

#include "mvp/firsttimesetup/ifirsttimesetupwizardview.h"
#include "windowwidgets/basepage.h"

#include <memory>

class FirstTimeSetupWizardPresenter;
struct FirstTimeSetupWizardUi;

// The first screen of a new or factory-reset unit: language, country, the
// application on units that offer a choice, and the clock. While it is
// shown the help, weigh and Home keys do nothing and the USB stick watcher
// and mass-storage gadget rest.
class FirstTimeSetupWizardBasePageWidget : public BasePage, private IFirstTimeSetupWizardView
{
    Q_OBJECT

public:
    // The language codes in the order of the page's boxes.
    static const QStringList& languageCodes();

    explicit FirstTimeSetupWizardBasePageWidget(QWidget* parent);
    ~FirstTimeSetupWizardBasePageWidget() override;

    PageType pageType() const override { return FirstTimeSetupWizardPage; }
    void setChildWidgetFocus() override;
    bool processEscKey() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    FirstTimeSetupWizardPresenter* presenter() const { return m_presenter; }
    IFirstTimeSetupWizardView::Page shownPage() const { return currentPage(); }

private slots:
    void eh_LanguageChanged();
    void eh_CountryChanged(int index);
    void eh_ApplicationChanged(int index);
    void eh_dateChanged(QDate date);
    void eh_timeChanged(QTime time);
    void eh_apChanged(int index);

private:
    Page currentPage() const override { return m_currentPage; }
    void switchToPage(Page page) override;
    QString language() override;
    void setLanguage(const QString& code) override;
    QString countryCode() override;
    void setCountryCode(const QString& code) override;
    int application() override;
    void setApplication(IGeneralSetupModel::ApplicationMode mode) override;
    void setDate(const QDate& date) override;
    void setDateFormat(const QString& format) override;
    void setTime(const QTime& time) override;
    void setTime24(bool time24) override;
    void setModelNameAndVersion(const QString& text) override;

    void setupUi();
    void setLockOuts(bool on);

    FirstTimeSetupWizardPresenter* m_presenter = nullptr;
    Page m_currentPage = LanguagePage;
    std::unique_ptr<FirstTimeSetupWizardUi> m_ui;
};
