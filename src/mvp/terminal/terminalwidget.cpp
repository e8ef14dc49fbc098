#include "mvp/terminal/terminalwidget.h"

#include "customwidgets/customtextedit.h"
#include "customwidgets/widgethelper.h"
#include "layoutstrategy/softkeysets.h"
#include "mvp/terminal/terminalpresenter.h"
#include "style/fontfactory.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
constexpr int kTerminalMargin = 2;
constexpr int kTerminalLines = 18;
constexpr int kTerminalMinimumLines = 3;
constexpr int kTerminalStretch = 100;
} // namespace

TerminalWidget::TerminalWidget(QWidget* parent)
    : BasePage(parent)
    , m_text(nullptr)
    , m_presenter(nullptr)
{
    m_presenter = new TerminalPresenter(this, this);

    auto* body = new QWidget(this);
    QVBoxLayout* master = WidgetHelper::createMasterVBoxLayout(body);
    const QFont font = FontFactory::current()->defaultDescriptionFont();
    m_text = new CustomTextEdit(font, body, kTerminalMargin, kTerminalLines);
    m_text->setObjectName(QStringLiteral("terminalText"));
    m_text->document()->setDocumentMargin(kTerminalMargin);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    // Up to 18 lines, fewer where the page is lower, so that the newest
    // line is always on the screen.
    m_text->setMinimumHeight(kTerminalMinimumLines * QFontMetrics(font).lineSpacing() + 2 * kTerminalMargin + 2);
    m_text->setMaximumHeight(kTerminalLines * QFontMetrics(font).lineSpacing() + 2 * kTerminalMargin + 2);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_text->installEventFilter(this);
    // The view takes the page's height up to its 18 lines; the rest stays empty.
    master->addWidget(m_text, kTerminalStretch);
    master->addStretch(1);

    setWidgetResizable(true);
    setWidget(body);

    m_presenter->initialiseView();
}

QList<QSharedPointer<AbstractContextAction>> TerminalWidget::actionList() const
{
    return ServicePageOptionsMenuActions();
}

bool TerminalWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A view that the page's layout resized still shows the newest line.
    if (watched == m_text && event->type() == QEvent::Resize)
        moveCursorToBottom();
    return BasePage::eventFilter(watched, event);
}

void TerminalWidget::setTerminalText(const QString& text)
{
    m_text->setPlainText(text);
    moveCursorToBottom();
}

void TerminalWidget::moveCursorToBottom()
{
    QTextCursor cursor = m_text->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
}
