#include "mvp/farlo/uploaderwidget.h"

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customrowselectabletableview.h"
#include "customwidgets/qprogressindicator.h"
#include "database/weightrecordinghistorymodel.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/farlo/iuploadservice.h"
#include "mvp/farlo/sessionexporterfactory.h"
#include "mvp/farlo/uploadpayload.h"
#include "mvp/farlo/uploadwizardpresenter.h"
#include "powermanagement/ipowersavings.h"
#include "style/fontfactory.h"
#include "timeprofiler/autoprofiler.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

namespace {
constexpr int kUploaderMargin = 5;
constexpr int kMessageStretch = 20;
constexpr int kStatusLines = 4;
constexpr int kBarMinimumHeight = 50;
constexpr int kTickColumnWidth = 50;
constexpr int kDateColumnWidth = 200;
constexpr int kCountColumnWidth = 100;
constexpr int kUploaderComboTextOffset = 5;
constexpr int kUploaderComboArrowOffset = 10;
constexpr int kComboWidth = 400;

QString pageTr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("WiFiLink", text, disambiguation);
}

QLabel* titleLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(FontFactory::current()->defaultSetupScreenTitleFont());
    label->setWordWrap(true);
    return label;
}

void fixColumn(QHeaderView* header, QTableView* table, int column, int width)
{
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    table->setColumnWidth(column, width);
}
} // namespace

UploaderWidget::UploaderWidget(const QString& accountName, ICSVExporter::Format format,
                               QSharedPointer<IUploadService> service, QSharedPointer<UploadPayload> payload,
                               IWiFiManager* wifiManager, IAccountSettingsManager* accounts, IMainLayoutWindow* window,
                               ISessionList* sessionList, IRegionalSettingsModel* regionalSettings,
                               ICurrentSettings* currentSettings,
                               QSharedPointer<WeightRecordingHistoryModel> historyModel, IPowerSavings* powerSavings,
                               QWidget* parent)
    : BasePage(parent)
    , m_accountName(accountName)
    , m_wifiManager(wifiManager)
    , m_historyModel(std::move(historyModel))
    , m_service(std::move(service))
    , m_powerSavings(powerSavings)
{
    // The exporter follows the service's data format.
    Q_UNUSED(format)
    if (m_historyModel)
        m_historyModel->setBatchSize(-1);
    if (m_powerSavings)
        m_powerSavings->inhibitPowerSavings();
    AutoProfiler profiler(QStringLiteral("%1BasePageInitialization").arg(m_accountName));
    if (m_service)
        m_exporter = createSessionExporter(m_service, m_historyModel.data(), regionalSettings);
    m_presenter = new UploadWizardPresenter(m_accountName, m_service, payload, this, wifiManager, accounts, window,
                                            sessionList, regionalSettings, currentSettings, m_exporter.get(), this);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kUploaderMargin, kUploaderMargin, kUploaderMargin, kUploaderMargin);
    m_stack = new QStackedWidget(body);
    layout->addWidget(m_stack);
    m_stack->addWidget(createPageWiFiStarting());
    m_stack->addWidget(createPageQXL2AccountWarning());
    m_stack->addWidget(createPageUserAccount());
    m_stack->addWidget(createPageSessionSelector());
    m_stack->addWidget(createPageFarmSelector());
    m_stack->addWidget(createPageProgress());
    m_stack->addWidget(createPageTelemetry());
    m_stack->addWidget(createPagePostSummary());
    setWidgetResizable(true);
    setWidget(body);

    m_presenter->initialiseView();
    connect(m_presenter, &UploadWizardPresenter::uploadInProgress, this, &UploaderWidget::eh_uploadInProgress);
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("uploader screen loaded"));
}

UploaderWidget::~UploaderWidget()
{
    // The run ends before the exporter it reads goes.
    m_presenter->stop();
    delete m_presenter;
    m_presenter = nullptr;
    m_exporter.reset();
    if (m_powerSavings)
        m_powerSavings->reconfigure();
}

bool UploaderWidget::processEscKey()
{
    return m_presenter && m_presenter->switchToPrevPage();
}

QWidget* UploaderWidget::createPageWiFiStarting()
{
    auto* page = new QWidget(m_stack);
    auto* outer = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    m_wifiSpinner = new QProgressIndicator(page);
    row->addWidget(m_wifiSpinner);
    m_wifiMessage = titleLabel(QString(), page);
    m_wifiMessage->setObjectName(QStringLiteral("wifiMessage"));
    row->addWidget(m_wifiMessage, kMessageStretch);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
    return page;
}

QWidget* UploaderWidget::createPageQXL2AccountWarning()
{
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    auto* title = titleLabel(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Pellucar Livestock Migration"), "Label"), page);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    auto* message = new QLabel(
        pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Pellucar Livestock has migrated to a new platform. As a result old\nPellucar Livestock (Farlo) "
               "accounts are deprecated. If you would like to\ncreate an account on the new platform and migrate "
               "your data, download the\nmobile app \"Pellucar Pro\" from the app store."),
               "Label")
            // The text's own line breaks suit no panel width; the label wraps it.
            .replace(QLatin1Char('\n'), QLatin1Char(' ')),
        page);
    message->setObjectName(QStringLiteral("migrationNotice"));
    message->setFont(FontFactory::current()->defaultSetupScreenFieldFont());
    message->setWordWrap(true);
    layout->addWidget(message);
    layout->addStretch();
    return page;
}

CustomLineEdit* UploaderWidget::accountEdit(QWidget* parent, const QString& toolTip, const QString& placeholder)
{
    auto* edit = new CustomLineEdit(parent, QString());
    edit->setToolTip(toolTip);
    edit->setPlaceholderText(placeholder);
    edit->setDefaultCaseMode(CaseHandlerMixin::NormalCase);
    edit->setCaseMode(CaseHandlerMixin::NormalCase);
    edit->setSentenceCaseMode(false);
    edit->setFont(FontFactory::current()->individualFieldSetupLabelFont());
    return edit;
}

QWidget* UploaderWidget::createPageUserAccount()
{
    const QFont font = FontFactory::current()->individualFieldSetupLabelFont();
    const auto label = [&font](const QString& text, QWidget* parent) {
        auto* made = new QLabel(text, parent);
        made->setFont(font);
        return made;
    };
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);

    const QString site = m_service ? m_service->accountCreationURL() : QString();
    auto* intro = label(site.isEmpty() ? pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Service Details"))
                                       : pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Enter your account details:<br>\nIf you do not have an account go "
                                                "to: <b>%1</b>, or create and account using the Pellucar Pro app."))
                                             .arg(site.toHtmlEscaped()),
                        page);
    intro->setObjectName(QStringLiteral("accountIntroduction"));
    intro->setTextFormat(Qt::RichText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* statusRow = new QHBoxLayout;
    m_validationSpinner = new QProgressIndicator(page);
    statusRow->addWidget(m_validationSpinner);
    m_validationStatus = label(QString(), page);
    m_validationStatus->setObjectName(QStringLiteral("validationStatus"));
    m_validationStatus->setTextFormat(Qt::RichText);
    m_validationStatus->setWordWrap(true);
    m_validationStatus->setMinimumHeight(kStatusLines * QFontMetrics(font).lineSpacing());
    statusRow->addWidget(m_validationStatus, 1);
    layout->addLayout(statusRow);

    const bool editUrls = m_service && m_service->canEditURL();
    auto* urls = new QFormLayout;
    m_authUrlEdit = accountEdit(page, pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Authenticate URL")), pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Authenticate User URL")));
    m_authUrlEdit->setObjectName(QStringLiteral("authUrlEdit"));
    m_uploadUrlEdit = accountEdit(page, pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Upload URL")), pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Service URL")));
    m_uploadUrlEdit->setObjectName(QStringLiteral("uploadUrlEdit"));
    auto* authLabel = label(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Authenticate URL:")), page);
    auto* uploadLabel = label(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Upload URL:")), page);
    urls->addRow(authLabel, m_authUrlEdit);
    urls->addRow(uploadLabel, m_uploadUrlEdit);
    for (QWidget* widget : {static_cast<QWidget*>(authLabel), static_cast<QWidget*>(m_authUrlEdit),
                            static_cast<QWidget*>(uploadLabel), static_cast<QWidget*>(m_uploadUrlEdit)})
        widget->setVisible(editUrls);
    layout->addLayout(urls);

    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* account = new QFormLayout;
    m_farmNameEdit = accountEdit(page, pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Farm Name")), pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Farm Name")));
    m_farmNameEdit->setObjectName(QStringLiteral("farmNameEdit"));
    auto* farmLabel = label(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Farm Name:")), page);
    account->addRow(farmLabel, m_farmNameEdit);
    const bool farmName = m_service && m_service->usesFarmName();
    farmLabel->setVisible(farmName);
    m_farmNameEdit->setVisible(farmName);
    m_userNameEdit = accountEdit(page, pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Account Name")), QString());
    m_userNameEdit->setObjectName(QStringLiteral("userNameEdit"));
    auto* userLabel = label(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Username:")), page);
    userLabel->setBuddy(m_userNameEdit);
    account->addRow(userLabel, m_userNameEdit);
    m_passwordEdit = accountEdit(page, pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Password")), QString());
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    // Masked always; an empty edit still shows its placeholder.
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setClearOnEditStart(true);
    auto* passwordLabel = label(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Password:")), page);
    passwordLabel->setBuddy(m_passwordEdit);
    account->addRow(passwordLabel, m_passwordEdit);
    layout->addLayout(account);
    layout->addStretch();

    connect(m_authUrlEdit, &QLineEdit::editingFinished, m_presenter,
            qOverload<>(&UploadWizardPresenter::setAuthURL));
    connect(m_uploadUrlEdit, &QLineEdit::editingFinished, m_presenter,
            qOverload<>(&UploadWizardPresenter::setUploadURL));
    connect(m_farmNameEdit, &QLineEdit::editingFinished, m_presenter,
            qOverload<>(&UploadWizardPresenter::setAccountFarmName));
    connect(m_userNameEdit, &CustomLineEdit::editingFinishedFromEditableMode, m_presenter,
            &UploadWizardPresenter::setAccountUserName);
    connect(m_passwordEdit, &CustomLineEdit::editingFinishedFromEditableMode, m_presenter,
            &UploadWizardPresenter::setAccountPassword);
    return page;
}

QWidget* UploaderWidget::createPageSessionSelector()
{
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    m_sessionTitle = titleLabel(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Session Files"), "Label"), page);
    m_sessionTitle->setObjectName(QStringLiteral("sessionTitle"));
    layout->addWidget(m_sessionTitle);
    m_sessions = new CustomRowSelectableTableView(page, false);
    m_sessions->setObjectName(QStringLiteral("sessionTable"));
    m_sessions->setFont(FontFactory::current()->saveSessionsToUsbTableFont());
    m_sessions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_sessions, 1);
    connect(m_sessions, &CustomRowSelectableTableView::editKeyPressed, m_presenter, &UploadWizardPresenter::eh_select);
    connect(m_sessions, &CustomRowSelectableTableView::checkBoxStateChanged, this,
            &UploaderWidget::eh_selectedSessionChangedInTable);
    return page;
}

QWidget* UploaderWidget::createPageFarmSelector()
{
    const QFont font = FontFactory::current()->defaultSetupScreenTitleFont();
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    auto* label = new QLabel(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Farm name:"), "Label"), page);
    label->setFont(font);
    m_farmCombo = new CustomComboBox(nullptr, page, kUploaderComboTextOffset, false, false, false, true, kUploaderComboArrowOffset);
    m_farmCombo->setObjectName(QStringLiteral("farmComboBox"));
    m_farmCombo->setFont(font);
    m_farmCombo->setFixedWidth(kComboWidth);
    // A combo as tall as the page reads as a black panel: it keeps its own height.
    m_farmCombo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(label, m_farmCombo);
    layout->addLayout(form);
    layout->addStretch();
    connect(m_farmCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &UploaderWidget::eh_targetFarmNameChanged);
    return page;
}

QWidget* UploaderWidget::createPageProgress()
{
    const QFont font = FontFactory::current()->defaultSetupScreenTitleFont();
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    m_progressTitle = titleLabel(QString(), page);
    m_progressTitle->setObjectName(QStringLiteral("progressTitle"));
    m_progressTitle->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_progressTitle);
    m_overallBar = new QProgressBar(page);
    m_overallBar->setObjectName(QStringLiteral("overallBar"));
    m_overallBar->setMinimumHeight(kBarMinimumHeight);
    m_overallBar->setFont(font);
    layout->addWidget(m_overallBar);
    m_sessionLabel = titleLabel(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Uploading Session"), "Label"), page);
    m_sessionLabel->setObjectName(QStringLiteral("sessionLabel"));
    m_sessionLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_sessionLabel);
    m_sessionBar = new QProgressBar(page);
    m_sessionBar->setObjectName(QStringLiteral("sessionBar"));
    m_sessionBar->setFormat(QStringLiteral("%p%"));
    m_sessionBar->setMinimumHeight(kBarMinimumHeight);
    m_sessionBar->setFont(font);
    layout->addWidget(m_sessionBar);
    layout->addStretch();
    return page;
}

QWidget* UploaderWidget::createPageTelemetry()
{
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    auto* title = titleLabel(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Finalising Upload..."), "Label"), page);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    layout->addWidget(titleLabel(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "This can take a few moments, sorry for the delay."), "Label"), page));
    layout->addStretch();
    return page;
}

QWidget* UploaderWidget::createPagePostSummary()
{
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    m_summary = titleLabel(QString(), page);
    m_summary->setObjectName(QStringLiteral("postSummaryPageStatus"));
    m_summary->setTextFormat(Qt::RichText);
    layout->addWidget(m_summary);
    m_retryTable = new CustomRowSelectableTableView(page, false);
    m_retryTable->setObjectName(QStringLiteral("retryTable"));
    m_retryTable->setFont(FontFactory::current()->saveSessionsToUsbTableFont());
    m_retryTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_retryTable->horizontalHeader()->hide();
    layout->addWidget(m_retryTable, 1);
    connect(m_retryTable, &CustomRowSelectableTableView::editKeyPressed, this, &UploaderWidget::eh_toggleRetry);
    return page;
}

void UploaderWidget::switchToPage(Page page)
{
    m_currentPage = page;
    m_stack->setCurrentIndex(int(page));
    switch (page) {
    case UserAccount:
        if (m_farmNameEdit->isVisibleTo(this))
            m_farmNameEdit->setFocus(Qt::OtherFocusReason);
        else
            m_userNameEdit->setFocus(Qt::OtherFocusReason);
        break;
    case SessionSelector:
        if (m_sessions->model() && m_sessions->model()->rowCount() > 0) {
            m_sessions->setCurrentIndex(m_sessions->model()->index(0, 1));
            m_sessions->selectRow(0);
        }
        m_sessions->setFocus(Qt::OtherFocusReason);
        break;
    case FarmSelector:
        m_farmCombo->setFocus(Qt::OtherFocusReason);
        break;
    case Progress:
        m_presenter->uploadSessions();
        break;
    case Telemetry:
        m_presenter->uploadTelemetry();
        break;
    case PostSummary:
        if (m_retryTable->model() && m_retryTable->model()->rowCount() > 0) {
            m_retryTable->setCurrentIndex(m_retryTable->model()->index(0, 2));
            m_retryTable->selectRow(0);
            m_retryTable->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
}

void UploaderWidget::setWiFiConnectionSpinner(bool on)
{
    if (on)
        m_wifiSpinner->startAnimation();
    else
        m_wifiSpinner->stopAnimation();
}

void UploaderWidget::setWiFiProgressMessage(const QString& text)
{
    m_wifiMessage->setText(text);
}

void UploaderWidget::setUserName(const QString& text)
{
    m_userNameEdit->setText(text);
}

void UploaderWidget::setFarmName(const QString& text)
{
    m_farmNameEdit->setText(text);
    const int index = m_farmCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_farmCombo->setCurrentIndex(index >= 0 ? index : 0);
}

void UploaderWidget::setPassword(const QString& text)
{
    const bool blocked = m_passwordEdit->blockSignals(true);
    m_passwordEdit->setText(text);
    m_passwordEdit->blockSignals(blocked);
}

void UploaderWidget::setAuthURL(const QString& text)
{
    m_authUrlEdit->setText(text);
}

void UploaderWidget::setUploadURL(const QString& text)
{
    m_uploadUrlEdit->setText(text);
}

void UploaderWidget::setKnownFarms(QStringList names)
{
    const bool blocked = m_farmCombo->blockSignals(true);
    m_farmCombo->clear();
    m_farmCombo->addItems(names, FontFactory::current()->defaultSetupScreenTitleFont());
    m_farmCombo->blockSignals(blocked);
}

void UploaderWidget::setUserNamePlaceholderText(const QString& text)
{
    m_userNameEdit->setPlaceholderText(text);
}

void UploaderWidget::setPasswordPlaceholderText(const QString& text)
{
    m_passwordEdit->setPlaceholderText(text);
}

QString UploaderWidget::getPassword()
{
    return m_passwordEdit->text();
}

QString UploaderWidget::getUserName()
{
    return m_userNameEdit->text();
}

QString UploaderWidget::getFarmName()
{
    return m_farmNameEdit->text();
}

QString UploaderWidget::getAuthURL()
{
    return m_authUrlEdit->text();
}

QString UploaderWidget::getUploadURL()
{
    return m_uploadUrlEdit->text();
}

void UploaderWidget::setSessionSelectorTitle(const QString& text)
{
    m_sessionTitle->setText(text);
}

void UploaderWidget::setSessionsModel(QAbstractItemModel* model)
{
    m_sessions->setModel(model);
    QHeaderView* header = m_sessions->horizontalHeader();
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), kTickColumnWidth));
    fixColumn(header, m_sessions, UploadWizardPresenter::TickColumn, kTickColumnWidth);
    m_sessions->setColumnHidden(UploadWizardPresenter::IdColumn, true);
    header->setSectionResizeMode(UploadWizardPresenter::NameColumn, QHeaderView::Stretch);
    fixColumn(header, m_sessions, UploadWizardPresenter::DateColumn, kDateColumnWidth);
    fixColumn(header, m_sessions, UploadWizardPresenter::CountColumn, kCountColumnWidth);
}

void UploaderWidget::setFailedSessionsModel(QAbstractItemModel* model)
{
    m_retryTable->setModel(model);
    QHeaderView* header = m_retryTable->horizontalHeader();
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), kTickColumnWidth));
    fixColumn(header, m_retryTable, UploadWizardPresenter::RetryColumn, kTickColumnWidth);
    m_retryTable->setColumnHidden(UploadWizardPresenter::FailedIdColumn, true);
    fixColumn(header, m_retryTable, UploadWizardPresenter::FailedNameColumn, kDateColumnWidth);
    header->setSectionResizeMode(UploadWizardPresenter::ReasonColumn, QHeaderView::Stretch);
}

void UploaderWidget::setUploadOfSession(QString name, int done, int failed, int total)
{
    m_progressTitle->setText(total < 2 ? pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Transferring %1 session to %2")).arg(total).arg(m_accountName)
                                       : pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Transferring %1 sessions to %2")).arg(total).arg(m_accountName));
    m_overallBar->setMaximum(total);
    m_overallBar->setValue(done + failed);
    m_sessionLabel->setText(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Uploading \"%1\"")).arg(name));
}

void UploaderWidget::setUploadOfSessionProgress(qint64 value, qint64 maximum)
{
    // The bar counts in int: large byte counts are scaled down together.
    while (maximum > std::numeric_limits<int>::max()) {
        maximum /= 2;
        value /= 2;
    }
    m_sessionBar->setMaximum(int(maximum));
    m_sessionBar->setValue(int(qMin(value, maximum)));
}

void UploaderWidget::setUploadOfSessionFinished(QString name, int done, int failed, int total)
{
    m_overallBar->setMaximum(total);
    m_overallBar->setValue(done + failed);
    m_sessionLabel->setText(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Upload of %1 finished")).arg(name));
}

void UploaderWidget::setUploadSummary(const QString& text)
{
    m_summary->setText(text);
}

void UploaderWidget::accountInvalid(const QString& reason)
{
    m_validationSpinner->stopAnimation();
    // The services wrap their own texts in "<err>"; a server's text is shown
    // as it is, never as markup.
    QString text = reason;
    const QString open = QStringLiteral("<err>");
    const QString close = QStringLiteral("</err>");
    if (text.startsWith(open) && text.endsWith(close))
        text = text.mid(open.size(), text.size() - open.size() - close.size());
    m_validationStatus->setText(text.toHtmlEscaped());
    m_validationStatus->show();
}

void UploaderWidget::accountValid()
{
    m_validationSpinner->stopAnimation();
    m_validationStatus->hide();
}

void UploaderWidget::accountValidating()
{
    m_validationStatus->setText(pageTr(QT_TRANSLATE_NOOP("WiFiLink", "Account validating")));
    m_validationStatus->show();
    m_validationSpinner->startAnimation();
}

void UploaderWidget::eh_selectedSessionChangedInTable()
{
    m_presenter->selectedSessionsChanged();
}

void UploaderWidget::eh_targetFarmNameChanged(int index)
{
    Q_UNUSED(index)
    m_presenter->setAccountFarmName(m_farmCombo->currentText());
}

void UploaderWidget::eh_toggleRetry(int row, int column)
{
    Q_UNUSED(column)
    QAbstractItemModel* model = m_retryTable->model();
    const QModelIndex tick = model ? model->index(row, UploadWizardPresenter::RetryColumn) : QModelIndex();
    if (tick.isValid())
        model->setData(tick, !tick.data().toBool(), Qt::EditRole);
}

void UploaderWidget::eh_uploadInProgress()
{
    if (m_powerSavings)
        m_powerSavings->eh_resetTimeout();
}
