/*
 * Abstract view through which a presenter moves between four wizard pages, fills their fields and
 * reads back the language, country and application chosen there.
 */
#pragma once

#include "mvp/generalsetup/igeneralsetupmodel.h"

#include <QDate>
#include <QString>
#include <QTime>

// What the first-time setup presenter needs of the wizard page.
class IFirstTimeSetupWizardView
{
public:
    enum Page {
        LanguagePage = 0,
        CountryPage = 1,
        ApplicationPage = 2,
        DateTimePage = 3,
    };

    virtual ~IFirstTimeSetupWizardView() = default;

    virtual Page currentPage() const = 0;
    virtual void switchToPage(Page page) = 0;
    virtual QString language() = 0;
    virtual void setLanguage(const QString& code) = 0;
    virtual QString countryCode() = 0;
    virtual void setCountryCode(const QString& code) = 0;
    // Returns a plain int while setApplication takes the enumeration, so a caller needs a cast to
    // use it as a mode.
    virtual int application() = 0;
    virtual void setApplication(IGeneralSetupModel::ApplicationMode mode) = 0;
    // Date, time and their formats are only set through this interface; no getter returns them.
    virtual void setDate(const QDate& date) = 0;
    virtual void setDateFormat(const QString& format) = 0;
    virtual void setTime(const QTime& time) = 0;
    virtual void setTime24(bool time24) = 0;
    virtual void setModelNameAndVersion(const QString& text) = 0;
};
