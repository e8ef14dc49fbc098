#include "topbar/messagebarwidget.h"

#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "topbar/iconbarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace {
constexpr int kMessageBarWideStretch = 132;
} // namespace

QString MessageBarWidget::kWeightStableLabelStr()
{
    return QCoreApplication::translate("WeighScreen", "Weight stable", "Message Bar");
}

MessageBarWidget::MessageBarWidget(IMainWindowForSettingDefaultFocus* mainWindow, QWidget* parent)
    : QWidget(parent)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();
    setStyleSheet(style->messageBarBgColourStyleSheet());

    // Battery, power and Bluetooth.
    m_iconBar = new IconBarWidget(this);
    m_iconBar->setFixedWidth(style->softKeyMenuNormalWidth());

    m_stableLabel = new QLabel(this);
    m_stableLabel->setObjectName(QStringLiteral("label_Stable"));
    m_stableLabel->setFont(fonts->messageBarFont());
    m_stableLabel->setFixedWidth(QFontMetrics(fonts->messageBarFont()).horizontalAdvance(kWeightStableLabelStr()));
    m_stableLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stableLabel->hide();

    m_tickLabel = new QLabel(this);
    m_tickLabel->hide();

    m_recordedLabel = new QLabel(this);
    m_recordedLabel->setObjectName(QStringLiteral("label_Recorded"));
    m_recordedLabel->setFont(fonts->messageBarFont());
    m_recordedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_recordedLabel->hide();

    m_mainMessage = new MessageWithHyperLinksWidget(this);
    m_mainMessage->setObjectName(QStringLiteral("messageWithHyperLinksWidget"));

    m_dateTimeLabel = new QLabel(this);
    m_dateTimeLabel->setObjectName(QStringLiteral("label_DateTime"));
    m_dateTimeLabel->setFont(fonts->dataEntryFormFieldLabelFont());
    m_dateTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dateTimeLabel->setContentsMargins(0, 0, style->messageBarRightSpace(), 0);
    m_dateTimeLabel->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_iconBar, 1);
    layout->addWidget(m_tickLabel, kMessageBarWideStretch);
    layout->addWidget(m_recordedLabel, 1);
    layout->addWidget(m_mainMessage, kMessageBarWideStretch);
    layout->addWidget(m_stableLabel, 1);
    layout->addWidget(m_dateTimeLabel, 1);

    m_presenter = new MessageBarPresenter(this, mainWindow, this);
    m_presenter->initialiseView();
}

void MessageBarWidget::setStableAnnunciator(bool on)
{
    m_stableLabel->setText(on ? kWeightStableLabelStr() : QString());
    m_stableLabel->setVisible(on);
}

void MessageBarWidget::setRecordedAnnunciator(bool on, const QString& text)
{
    setMainMessageCategory(on ? MessageCategory::Green : MessageCategory::Normal);
    m_recordedLabel->setText(on ? text : QString());
    m_recordedLabel->setVisible(on);
    m_tickLabel->setVisible(on);
}

void MessageBarWidget::appendStrToMainMessage(const QString& text)
{
    m_mainMessage->appendMessageStr(text);
    if (m_recordedLabel->isVisible() && !m_mainMessage->isMessageWithHyperLinksEmpty())
        m_recordedLabel->hide();
}

void MessageBarWidget::appendHyperlinkToMainMessage(const QString& text)
{
    m_mainMessage->appendHyperLink(text);
    if (m_recordedLabel->isVisible() && !m_mainMessage->isMessageWithHyperLinksEmpty())
        m_recordedLabel->hide();
}

void MessageBarWidget::clearMainMessage()
{
    m_mainMessage->clearAllMessagesAndHyperLinks();
}

void MessageBarWidget::setMainMessageCategory(MessageCategory::Category category)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    QString sheet;
    switch (category) {
    case MessageCategory::Red:
        sheet = style->messageBarBgColourStyleSheetForRedMessage();
        break;
    case MessageCategory::Yellow:
        sheet = style->messageBarBgColourStyleSheetForYellowMessage();
        break;
    case MessageCategory::Green:
        sheet = style->messageBarBgColourStyleSheetForGreenMessage();
        break;
    default:
        sheet = style->messageBarBgColourStyleSheet();
        break;
    }
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void MessageBarWidget::setMainMessageAlignment(MessageBarPresenter::HAlign align)
{
    m_mainMessage->setAlignment(align);
}

void MessageBarWidget::setMainMessageFrontIcon(const QIcon& icon)
{
    m_mainMessage->setFrontIcon(icon);
}

bool MessageBarWidget::mainMessageHasFocus() const
{
    return m_mainMessage->hasAnyMessageOrHyperLinkGotFocus();
}

void MessageBarWidget::setCurrentDateAndTimeStrToDisplay(const QString& text)
{
    m_dateTimeLabel->setText(text);
}

void MessageBarWidget::setDateTimeLabelVisible(bool visible)
{
    m_dateTimeLabel->setVisible(visible);
}

void MessageBarWidget::setIconBarVisible(bool visible)
{
    m_iconBar->setVisible(visible);
}

void MessageBarWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
