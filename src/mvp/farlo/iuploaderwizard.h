#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemModel;

// The upload page as the upload wizard's presenter sees it: eight pages in a
// stack, the texts and edits of each, and the session and retry tables.
class IUploaderWizard
{
public:
    // Also the page's index in the view's stack.
    enum Page {
        WiFiStarting = 0,
        QXL2AccountWarning = 1,
        UserAccount = 2,
        SessionSelector = 3,
        FarmSelector = 4,
        Progress = 5,
        Telemetry = 6,
        PostSummary = 7,
    };

    virtual ~IUploaderWizard() = default;

    virtual Page currentPage() const = 0;
    virtual void switchToPage(Page page) = 0;
    virtual void setWiFiConnectionSpinner(bool on) = 0;
    virtual void setWiFiProgressMessage(const QString& text) = 0;
    virtual void setUserName(const QString& text) = 0;
    virtual void setFarmName(const QString& text) = 0;
    virtual void setPassword(const QString& text) = 0;
    virtual void setAuthURL(const QString& text) = 0;
    virtual void setUploadURL(const QString& text) = 0;
    virtual void setKnownFarms(QStringList names) = 0;
    virtual void setUserNamePlaceholderText(const QString& text) = 0;
    virtual void setPasswordPlaceholderText(const QString& text) = 0;
    virtual QString getPassword() = 0;
    virtual QString getUserName() = 0;
    virtual QString getFarmName() = 0;
    virtual QString getAuthURL() = 0;
    virtual QString getUploadURL() = 0;
    virtual void setSessionSelectorTitle(const QString& text) = 0;
    virtual void setSessionsModel(QAbstractItemModel* model) = 0;
    virtual void setFailedSessionsModel(QAbstractItemModel* model) = 0;
    virtual void setUploadOfSession(QString name, int done, int failed, int total) = 0;
    virtual void setUploadOfSessionProgress(qint64 value, qint64 maximum) = 0;
    virtual void setUploadOfSessionFinished(QString name, int done, int failed, int total) = 0;
    virtual void setUploadSummary(const QString& text) = 0;
    // The reason is shown as plain text.
    virtual void accountInvalid(const QString& reason) = 0;
    virtual void accountValid() = 0;
    virtual void accountValidating() = 0;
};
