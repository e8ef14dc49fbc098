#include "mvp/savetousbstick/savetousbstickbasepagewidget.h"

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customlistdelegate.h"
#include "customwidgets/customlistview.h"
#include "customwidgets/customrowselectabletableview.h"
#include "customwidgets/customscrollbar.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/savetousbstick/savetousblistvieweventfilter.h"
#include "mvp/savetousbstick/savetousbstickpresenter.h"
#include "namingservice/inamingservice.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/keylistener.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kSaveToUsbBannerSpace = 10;
constexpr int kSaveToUsbPanelMargin = 5;
constexpr int kSaveToUsbPanelSpacing = 10;
constexpr int kSaveToUsbFormHorizontalSpacing = 5;
constexpr int kSaveToUsbFormVerticalSpacing = 10;
constexpr int kSaveToUsbSavedMargin = 50;
constexpr int kSaveToUsbTickColumnWidth = 50;
constexpr int kSaveToUsbDateColumnWidth = 200;
constexpr int kSaveToUsbCountColumnWidth = 100;

QString saveToUsbText(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("SaveToUSB", text, disambiguation);
}

KeyListener* saveToUsbKeyListener()
{
    return INamingService::isActive()
               ? qobject_cast<KeyListener*>(INamingService::instance()->resolve(KeyListener::Name()))
               : nullptr;
}
} // namespace

SaveToUsbStickBasePageWidget::SaveToUsbStickBasePageWidget(QWidget* parent)
    : BasePage(parent)
{
    QLOG(Log::Info | Log::Msd) << "SaveToUsbStickBasePageWidget::SaveToUsbStickBasePageWidget";
    m_presenter = new SaveToUsbStickPresenter(this, this);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(body);
    layout->addWidget(m_stack);
    m_stack->addWidget(createTickPage());
    m_stack->addWidget(createMessagePage());
    m_stack->addWidget(createSavedPage());
    m_stack->setCurrentIndex(TickSubPage);
    m_sessions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWidgetResizable(true);
    setWidget(body);

    m_presenter->initialiseView();
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"),
                                                      QStringLiteral("save to usb stick screen loaded"));
}

QWidget* SaveToUsbStickBasePageWidget::createTickPage()
{
    AbstractFontFactory* fonts = FontFactory::current();
    auto* page = new QWidget(m_stack);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* banner = new QLabel(saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "USB stick detected, tick items to save"), "Message"), page);
    banner->setFont(fonts->defaultDescriptionFont());
    banner->setStyleSheet(QStringLiteral("color: black; background: #F6F6C6"));
    outer->addWidget(banner);
    outer->addSpacing(kSaveToUsbBannerSpace);

    auto* panel = new QWidget(page);
    panel->setStyleSheet(StyleAttributeLibrary::current()->greyBackgroundStyleSheet());
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(kSaveToUsbPanelMargin, kSaveToUsbPanelMargin, kSaveToUsbPanelMargin,
                                    kSaveToUsbPanelMargin);
    panelLayout->setSpacing(kSaveToUsbPanelSpacing);

    auto* databaseTitle = new QLabel(saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "Database"), "Label"), panel);
    databaseTitle->setFont(fonts->defaultSetupScreenTitleFont());
    panelLayout->addWidget(databaseTitle);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(kSaveToUsbFormHorizontalSpacing);
    form->setVerticalSpacing(kSaveToUsbFormVerticalSpacing);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_database = new CustomCheckBox(panel, true);
    m_database->setChecked(false);
    m_database->setFont(fonts->defaultSetupScreenFieldFont());
    auto* databaseLabel = new QLabel(saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "Backup all animals and sessions"), "Checkbox"), panel);
    databaseLabel->setFont(fonts->defaultSetupScreenFieldFont());
    databaseLabel->setBuddy(m_database);
    form->addRow(databaseLabel, m_database);
    panelLayout->addLayout(form);

    auto* sessionsTitle = new QLabel(saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "Session Files"), "Label"), panel);
    sessionsTitle->setFont(fonts->defaultSetupScreenTitleFont());
    panelLayout->addWidget(sessionsTitle);

    m_sessions = new CustomRowSelectableTableView(panel, false);
    m_sessions->setFont(fonts->saveSessionsToUsbTableFont());
    panelLayout->addWidget(m_sessions, 1);
    outer->addWidget(panel, 1);
    return page;
}

QWidget* SaveToUsbStickBasePageWidget::createMessagePage()
{
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    m_message = new QLabel(page);
    m_message->setFont(FontFactory::current()->defaultDescriptionFont());
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    return page;
}

QWidget* SaveToUsbStickBasePageWidget::createSavedPage()
{
    AbstractFontFactory* fonts = FontFactory::current();
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kSaveToUsbSavedMargin, kSaveToUsbSavedMargin, kSaveToUsbSavedMargin,
                               kSaveToUsbSavedMargin);
    m_result = new QLabel(saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "Files have been saved to the USB stick"), "Label"), page);
    m_result->setFont(fonts->defaultDescriptionFont());
    m_result->setWordWrap(true);
    layout->addWidget(m_result);

    m_savedItems = new CustomListView(page);
    m_savedItems->setObjectName(QStringLiteral("savedItemListView"));
    m_savedItems->setItemDelegate(new CustomListDelegate(m_savedItems, 0, true));
    m_savedItems->setFont(fonts->menuFont());
    m_savedItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_savedItems->setVerticalScrollBar(new CustomScrollBar(m_savedItems));
    m_savedItems->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_savedItems->installEventFilter(new SaveToUsbListViewEventFilter(this));
    layout->addWidget(m_savedItems, 1);

    auto* remove = new QLabel(saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "Remove the USB stick to close this wndow"), "Label"), page);
    remove->setFont(fonts->defaultDescriptionFont());
    remove->setWordWrap(true);
    layout->addWidget(remove);
    return page;
}

void SaveToUsbStickBasePageWidget::setChildWidgetFocus()
{
    m_database->setFocus(Qt::OtherFocusReason);
}

bool SaveToUsbStickBasePageWidget::prohibitPowerDownWhenOnCharger() const
{
    KeyListener* listener = saveToUsbKeyListener();
    return listener && listener->disabled();
}

void SaveToUsbStickBasePageWidget::setFullScreen()
{
    auto* window = INamingService::isActive()
                       ? qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")))
                       : nullptr;
    SubWindow* frame = MainWindow::findSubWindowParent(this);
    if (window && frame)
        window->maximiseSubWindow(frame);
}

void SaveToUsbStickBasePageWidget::showRemoveUsbStickMessage()
{
    m_message->setText(saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "Cancelled.  Remove the USB stick to close this window."), "Label"));
    m_stack->setCurrentIndex(MessageSubPage);
}

void SaveToUsbStickBasePageWidget::showBlankMessageScreen()
{
    m_message->clear();
    m_stack->setCurrentIndex(MessageSubPage);
}

void SaveToUsbStickBasePageWidget::showFilesHaveBeenSavedMessage(QAbstractListModel* savedItems, bool success)
{
    // Until the stick is pulled and the screen closes, only the list itself
    // takes keys.
    if (KeyListener* listener = saveToUsbKeyListener()) {
        listener->disable();
        connect(this, &QObject::destroyed, listener, &KeyListener::enable);
    }
    m_result->setText(success ? saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "Files have been saved to the USB stick"), "Label")
                              : saveToUsbText(QT_TRANSLATE_NOOP("SaveToUSB", "USB stick full, unable to save (all the) files"), "Label"));
    m_savedItems->setModel(savedItems);
    m_stack->setCurrentIndex(SavedSubPage);
    m_savedItems->setFocus(Qt::OtherFocusReason);
    if (savedItems && savedItems->rowCount() > 0)
        m_savedItems->setCurrentIndex(savedItems->index(0, 0));
}

void SaveToUsbStickBasePageWidget::setTableViewModel(QAbstractItemModel* sessions)
{
    m_sessions->setModel(sessions);
    QHeaderView* header = m_sessions->horizontalHeader();
    // The larger panel's header font would widen the tick column past its
    // fixed width.
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), kSaveToUsbTickColumnWidth));
    header->setSectionResizeMode(SaveToUsbStickPresenter::TickColumn, QHeaderView::Fixed);
    m_sessions->setColumnWidth(SaveToUsbStickPresenter::TickColumn, kSaveToUsbTickColumnWidth);
    m_sessions->setColumnHidden(SaveToUsbStickPresenter::IdColumn, true);
    header->setSectionResizeMode(SaveToUsbStickPresenter::NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(SaveToUsbStickPresenter::DateColumn, QHeaderView::Fixed);
    m_sessions->setColumnWidth(SaveToUsbStickPresenter::DateColumn, kSaveToUsbDateColumnWidth);
    header->setSectionResizeMode(SaveToUsbStickPresenter::CountColumn, QHeaderView::Fixed);
    m_sessions->setColumnWidth(SaveToUsbStickPresenter::CountColumn, kSaveToUsbCountColumnWidth);
}

bool SaveToUsbStickBasePageWidget::saveDatabaseSelected()
{
    return m_database->isChecked();
}
