#include "windowwidgets/bubble.h"

#include "customwidgets/customtooltip.h"
#include "namingsevice/inamingservice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace {
constexpr int kBubbleMaxWidthPx = 300;
constexpr int kBubblePaddingPx = 12;
constexpr int kBubbleGapPx = 4;

QWidget* bubbleHostWindow()
{
    if (INamingService::isActive()) {
        if (auto* window = qobject_cast<QWidget*>(INamingService::instance()->resolve(QStringLiteral("MainWindow"))))
            return window;
    }
    return QApplication::activeWindow();
}
} // namespace

Bubble::Bubble(QObject* parent)
    : QObject(parent)
{
}

Bubble::~Bubble()
{
    delete m_tip.data();
}

void Bubble::showBubble(const QRect& globalRect, const QString& text, const QColor& background)
{
    QWidget* host = bubbleHostWindow();
    if (!m_tip || m_tip->parentWidget() != host) {
        delete m_tip.data();
        m_tip = new CustomToolTip(host, background);
        m_tip->setObjectName(QStringLiteral("BubbleToolTip"));
        m_tip->setWordWrap(true);
    }
    m_tip->setBgColour(background);
    m_tip->setText(text);
    const QFontMetrics metrics(m_tip->font());
    const QRect textRect = metrics.boundingRect(QRect(0, 0, kBubbleMaxWidthPx, 0), Qt::TextWordWrap, text);
    const QSize size(textRect.width() + 2 * kBubblePaddingPx, textRect.height() + 2 * kBubblePaddingPx);
    // Above the target when there is room on the screen, below it otherwise.
    QRect tip(QPoint(globalRect.left(), globalRect.top() - size.height() - kBubbleGapPx), size);
    if (tip.top() < 0)
        tip.moveTop(globalRect.bottom() + kBubbleGapPx);
    m_tip->setGlobalGeometry(tip, globalRect);
    m_tip->show();
    m_tip->raise();
}

bool Bubble::hideBubbleIfShown()
{
    if (!isShown())
        return false;
    m_tip->hide();
    return true;
}

bool Bubble::isShown() const
{
    return m_tip && m_tip->isVisible();
}

CustomToolTip* Bubble::toolTip() const
{
    return m_tip.data();
}

QString Bubble::text() const
{
    return m_tip ? m_tip->text() : QString();
}
