/*
 * Lays out the bar's child widgets in one row and acts as the view that MessageBarPresenter writes
 * into, passing message parts on to the message widget and switching annunciators, clock and icon
 * bar on or off. The category is the state they share: setMainMessageCategory() stores it,
 * showCategory() hands its colours to the children, and paintEvent() fills the background from it.
 * The presenter is created last, because it receives this widget as its view.
 */
#include "topbar/messagebarwidget.h"

#include "customwidgets/colouredtextlabel.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "topbar/iconbarwidget.h"
#include "topbar/messagewithhyperlinkswidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
// The tick label and the main message share this stretch, so while both are visible they compete
// equally for spare width and the recorded label sits between them. Hidden widgets take no room in
// the layout, which leaves the message nearly all of it at other times.
constexpr int kMessageBarWideStretch = 132;

// Set once: the bar paints the background of its message's category itself
// and its labels draw their text in the category's colour, so that a change
// of category repaints the bar without polishing it and its labels again.
// The widgets in it let the bar's background show through.
const char* const kMessageBarStyleSheet = "color: white; background-color: transparent;";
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
    setStyleSheet(QString::fromLatin1(kMessageBarStyleSheet));

    // Battery, power and Bluetooth.
    m_iconBar = new IconBarWidget(this);
    // The message widget's CentreRightOfIconBar alignment offsets by this same style width, so the
    // two must stay equal. With a screen of 800 and a menu width of 100, a message 200 wide starts
    // at 100 + (800 - 100 - 200) / 2 = 350.
    m_iconBar->setFixedWidth(style->softKeyMenuNormalWidth());

    m_stableLabel = new ColouredTextLabel(this);
    m_stableLabel->setObjectName(QStringLiteral("label_Stable"));
    m_stableLabel->setFont(fonts->messageBarFont());
    m_stableLabel->setFixedWidth(QFontMetrics(fonts->messageBarFont()).horizontalAdvance(kWeightStableLabelStr()));
    m_stableLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stableLabel->hide();

    m_tickLabel = new QLabel(this);
    m_tickLabel->hide();

    m_recordedLabel = new ColouredTextLabel(this);
    m_recordedLabel->setObjectName(QStringLiteral("label_Recorded"));
    m_recordedLabel->setFont(fonts->messageBarFont());
    m_recordedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_recordedLabel->hide();

    m_mainMessage = new MessageWithHyperLinksWidget(this);
    m_mainMessage->setObjectName(QStringLiteral("messageWithHyperLinksWidget"));

    m_dateTimeLabel = new ColouredTextLabel(this);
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

    // Called directly because setMainMessageCategory() returns early for Normal, the initial
    // category, and would leave the children without colours. It needs the labels and the message
    // widget to exist.
    showCategory();

    m_presenter = new MessageBarPresenter(this, mainWindow, this);
    m_presenter->initialiseView();
}

void MessageBarWidget::setStableAnnunciator(bool on)
{
    m_stableLabel->setText(on ? kWeightStableLabelStr() : QString());
    m_stableLabel->setVisible(on);
}

// Switching off sets the category to Normal whatever it was before, so a caller that wants another
// category has to set it afterwards.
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
    // Real message text takes the place of the recorded label, while an empty part leaves it
    // showing. The tick and the category stay as they are.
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
    // This also drops the front icon, so an icon for the next message must be set after clearing.
    // Alignment and category are kept.
    m_mainMessage->clearAllMessagesAndHyperLinks();
}

void MessageBarWidget::setMainMessageCategory(MessageCategory::Category category)
{
    if (category == m_category)
        return;
    m_category = category;
    showCategory();
    // The children recolour themselves in showCategory(), but the bar's own background changes
    // only when paintEvent() runs again.
    update();
}

void MessageBarWidget::showCategory()
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const QColor text = style->messageBarTextColour(m_category);
    m_stableLabel->setTextColour(text);
    m_recordedLabel->setTextColour(text);
    m_dateTimeLabel->setTextColour(text);
    // The message widget needs the brush as well as the text colour, since it fills the box behind
    // its front icon itself.
    m_mainMessage->setCategoryLook(style->messageBarBackgroundBrush(m_category), text);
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
    QPainter painter(this);
    painter.fillRect(rect(), StyleAttributeLibrary::current()->messageBarBackgroundBrush(m_category));
}
