#pragma once

#include "mvp/farlo/icsvexporter.h"
#include "mvp/farlo/iuploaderwizard.h"
#include "windowwidgets/basepage.h"

#include <QSharedPointer>

#include <memory>

class CustomComboBox;
class CustomLineEdit;
class CustomRowSelectableTableView;
class IAccountSettingsManager;
class ICurrentSettings;
class IMainLayoutWindow;
class IPowerSavings;
class IRegionalSettingsModel;
class ISessionList;
class IUploadService;
class IWiFiManager;
class QLabel;
class QProgressBar;
class QProgressIndicator;
class QStackedWidget;
class UploadPayload;
class UploadWizardPresenter;
class WeightRecordingHistoryModel;

// The cloud upload screen's page: the eight pages of the upload wizard in a
// stack, shown and filled by the wizard's presenter, which it makes. The
// power savings wait while it is open.
class UploaderWidget : public BasePage, public IUploaderWizard
{
    Q_OBJECT

public:
    UploaderWidget(const QString& accountName, ICSVExporter::Format format, QSharedPointer<IUploadService> service,
                   QSharedPointer<UploadPayload> payload, IWiFiManager* wifiManager,
                   IAccountSettingsManager* accounts, IMainLayoutWindow* window, ISessionList* sessionList,
                   IRegionalSettingsModel* regionalSettings, ICurrentSettings* currentSettings,
                   QSharedPointer<WeightRecordingHistoryModel> historyModel, IPowerSavings* powerSavings,
                   QWidget* parent);
    ~UploaderWidget() override;

    PageType pageType() const override { return FarloUploadPage; }
    void setChildWidgetFocus() override {}
    bool processEscKey() override;
    QList<QWidget*> findAllObjectsToSave() const override { return {}; }

    UploadWizardPresenter* presenter() const { return m_presenter; }
    QString accountName() const { return m_accountName; }

    // IUploaderWizard
    Page currentPage() const override { return m_currentPage; }
    void switchToPage(Page page) override;
    void setWiFiConnectionSpinner(bool on) override;
    void setWiFiProgressMessage(const QString& text) override;
    void setUserName(const QString& text) override;
    void setFarmName(const QString& text) override;
    void setPassword(const QString& text) override;
    void setAuthURL(const QString& text) override;
    void setUploadURL(const QString& text) override;
    void setKnownFarms(QStringList names) override;
    void setUserNamePlaceholderText(const QString& text) override;
    void setPasswordPlaceholderText(const QString& text) override;
    QString getPassword() override;
    QString getUserName() override;
    QString getFarmName() override;
    QString getAuthURL() override;
    QString getUploadURL() override;
    void setSessionSelectorTitle(const QString& text) override;
    void setSessionsModel(QAbstractItemModel* model) override;
    void setFailedSessionsModel(QAbstractItemModel* model) override;
    void setUploadOfSession(QString name, int done, int failed, int total) override;
    void setUploadOfSessionProgress(qint64 value, qint64 maximum) override;
    void setUploadOfSessionFinished(QString name, int done, int failed, int total) override;
    void setUploadSummary(const QString& text) override;
    void accountInvalid(const QString& reason) override;
    void accountValid() override;
    void accountValidating() override;

private slots:
    void eh_selectedSessionChangedInTable();
    void eh_targetFarmNameChanged(int index);
    void eh_uploadInProgress();
    // Return on a row of the retry table ticks or unticks it.
    void eh_toggleRetry(int row, int column);

private:
    QWidget* createPageWiFiStarting();
    QWidget* createPageQXL2AccountWarning();
    QWidget* createPageUserAccount();
    QWidget* createPageSessionSelector();
    QWidget* createPageFarmSelector();
    QWidget* createPageProgress();
    QWidget* createPageTelemetry();
    QWidget* createPagePostSummary();
    CustomLineEdit* accountEdit(QWidget* parent, const QString& toolTip, const QString& placeholder);

    QString m_accountName;
    IWiFiManager* m_wifiManager = nullptr;
    QSharedPointer<WeightRecordingHistoryModel> m_historyModel;
    QSharedPointer<IUploadService> m_service;
    IPowerSavings* m_powerSavings = nullptr;
    std::unique_ptr<ICSVExporter> m_exporter;
    UploadWizardPresenter* m_presenter = nullptr;
    Page m_currentPage = WiFiStarting;

    QStackedWidget* m_stack = nullptr;
    QProgressIndicator* m_wifiSpinner = nullptr;
    QLabel* m_wifiMessage = nullptr;
    QProgressIndicator* m_validationSpinner = nullptr;
    QLabel* m_validationStatus = nullptr;
    CustomLineEdit* m_authUrlEdit = nullptr;
    CustomLineEdit* m_uploadUrlEdit = nullptr;
    CustomLineEdit* m_farmNameEdit = nullptr;
    CustomLineEdit* m_userNameEdit = nullptr;
    CustomLineEdit* m_passwordEdit = nullptr;
    QLabel* m_sessionTitle = nullptr;
    CustomRowSelectableTableView* m_sessions = nullptr;
    CustomComboBox* m_farmCombo = nullptr;
    QLabel* m_progressTitle = nullptr;
    QProgressBar* m_overallBar = nullptr;
    QLabel* m_sessionLabel = nullptr;
    QProgressBar* m_sessionBar = nullptr;
    QLabel* m_summary = nullptr;
    CustomRowSelectableTableView* m_retryTable = nullptr;
};
