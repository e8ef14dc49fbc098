#include "windowwidgets/softkeywidget.h"

#include "customwidgets/elidedlabel.h"
#include "logging/debuglogger.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QBoxLayout>
#include <QLabel>

namespace {
constexpr int kSoftKeyIconSize = 48;
constexpr int kSoftKeyLayoutSpacing = 5;
} // namespace

SoftKeyWidget::SoftKeyWidget(const ActionObject* action, const QString& extraDescription, bool onRHS)
    : m_action(const_cast<ActionObject*>(action))
{
    QV_ASSERT(action != 0);
    connect(action, &QAction::changed, this, &SoftKeyWidget::eh_actionChanged);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setKeyColor(action->colorHighlight(), action->isEnabled());
    setObjectName(action->text());

    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    const QMargins defaults = layout->contentsMargins();
    const int side = defaults.left() / 8 - 1;
    layout->setContentsMargins(side, defaults.top() / 2, side, defaults.bottom() / 2);
    layout->setSpacing(kSoftKeyLayoutSpacing);

    if (!action->icon().isNull()) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setPixmap(action->icon().pixmap(kSoftKeyIconSize, kSoftKeyIconSize));
        iconLabel->setLineWidth(0);
        iconLabel->setSizePolicy(QSizePolicy::Fixed, iconLabel->sizePolicy().verticalPolicy());
        if (action->iconSide() == ActionObject::IconAfterText)
            setLayoutDirection(onRHS ? Qt::LeftToRight : Qt::RightToLeft);
        layout->addWidget(iconLabel);
        layout->addSpacing(StyleAttributeLibrary::current()->softKeyMenuIconTextSpace());
    }

    m_textLabel = new QLabel(action->text(), this);
    m_textLabel->setFont(FontFactory::current()->softKeyMenuFont());
    m_textLabel->setWordWrap(true);
    if (onRHS)
        m_textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    if (!extraDescription.isEmpty()) {
        auto* column = new QVBoxLayout();
        const QMargins margins = column->contentsMargins();
        column->setContentsMargins(margins.left(), 0, margins.right(), 0);
        column->addWidget(m_textLabel);
        auto* description = new ElidedLabel(extraDescription, this);
        description->setFont(FontFactory::current()->softKeyMenuExtraDesciptionFont());
        if (onRHS)
            description->setAlignment(Qt::AlignRight);
        column->addWidget(description);
        layout->addLayout(column);
    } else {
        layout->addWidget(m_textLabel);
    }
}

QString SoftKeyWidget::text() const
{
    return m_textLabel->text();
}

void SoftKeyWidget::setKeyColor(ActionObject::ColorHighlight highlight, bool enabled)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    switch (highlight) {
    case ActionObject::PrimaryColorHighlight:
        setStyleSheet(style->softKeyHighlightColour());
        break;
    case ActionObject::SecondaryColorHighlight:
        setStyleSheet(style->softKeySecondaryHighlightColour());
        break;
    case ActionObject::NoBackgroundColorHighlight:
        setStyleSheet(style->softKeyNoBackgroundHighlightColour());
        setFrameStyle(QFrame::NoFrame);
        break;
    default:
        setStyleSheet(enabled ? style->softKeyDefaultColour() : style->softKeyDisabledColour());
        break;
    }
    m_highlight = highlight;
}

void SoftKeyWidget::eh_actionChanged()
{
    if (!m_action)
        return;
    setKeyColor(m_action->colorHighlight(), m_action->isEnabled());
    m_textLabel->setText(m_action->text());
}
