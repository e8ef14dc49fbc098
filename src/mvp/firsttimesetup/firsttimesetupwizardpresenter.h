#pragma once

#include "contextaction/abstractpageswitchablepresenter.h"
#include "mvp/firsttimesetup/ifirsttimesetupwizardview.h"

#include <QList>
#include <QSharedPointer>

class AbstractContextAction;

// Steps the first-time setup through language, country, application (on
// the units that offer it) and clock, writing each choice at once; "Finish"
// loads the factory settings of the choices and restarts the program.
class FirstTimeSetupWizardPresenter : public AbstractPageSwitchablePresenter
{
    Q_OBJECT

public:
    // The argument that finishes the wizard as soon as it is shown.
    static inline const QString kAutoWizardArgument = QStringLiteral("--autowizard");

    FirstTimeSetupWizardPresenter(IFirstTimeSetupWizardView* view, QObject* parent);

    void initialiseView();
    void switchToPage(IFirstTimeSetupWizardView::Page page);
    bool switchToPrevPage() override;
    bool switchToNextPage() override;
    bool cancel() override { return true; }
    void languageChangedFromView(const QString& code);
    void countryChangedFromView();
    void countryChanged(const QString& code);
    void applicationChangedFromView();
    void systemDateChangedFromView(const QDate& date);
    void systemTimeChangedFromView(const QTime& time);
    QList<QSharedPointer<AbstractContextAction>> createSoftKeyActionsForPage(IFirstTimeSetupWizardView::Page page);
    void updateTitleAndSoftKeyContextAction(IFirstTimeSetupWizardView::Page page);
    // Whether the application page is offered for the view's language and
    // country on this unit.
    bool applicationPageOffered();
    // Whether a language comes with the 24-hour clock.
    static bool languageUsesTime24(const QString& code);

public slots:
    bool finish() override;
    void eh_modelChanged();

private:
    IFirstTimeSetupWizardView* m_view;
    bool m_modelConnected = false;
};
