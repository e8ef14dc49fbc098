#include "helpview/customwebview.h"

#include "logging/debuglogger.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWebElement>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebPage>
#include <QWebSettings>

CustomWebView::CustomWebView(QWidget* parent)
    : QWebView(parent)
{
    // The manual is plain local pages: no scripts, no plug-ins, no links
    // out of its folder.
    settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    settings()->setAttribute(QWebSettings::JavaEnabled, false);
    settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(this, &QWebView::loadFinished, this, &CustomWebView::eh_loadFinished);
    connect(this, &QWebView::linkClicked, this, &CustomWebView::eh_linkClicked);
}

void CustomWebView::load(const QUrl& url)
{
    if (url.isLocalFile())
        m_rootFolder = QFileInfo(url.toLocalFile()).absolutePath();
    QWebView::load(url);
}

bool CustomWebView::isInsideRoot(const QUrl& url) const
{
    if (!url.isLocalFile() || m_rootFolder.isEmpty())
        return false;
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    const QString root = QDir::cleanPath(m_rootFolder);
    return path.startsWith(root + QLatin1Char('/'));
}

void CustomWebView::eh_linkClicked(const QUrl& url)
{
    if (!isInsideRoot(url)) {
        QLOG(Log::Warning | Log::Win).noquote()
            << QStringLiteral("CustomWebView::eh_linkClicked - link outside the help folder refused: %1")
                   .arg(url.toString());
        return;
    }
    QWebView::load(url);
}

bool CustomWebView::canProcessEscKey()
{
    QWebPage* webPage = page();
    if (!webPage || !webPage->history() || !webPage->history()->canGoBack())
        return false;
    webPage->history()->back();
    return true;
}

bool CustomWebView::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWebView::event(event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    switch (keyEvent->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (QWebPage* webPage = page()) {
            const bool down = keyEvent->key() == Qt::Key_Down;
            // At either end the page refuses the move; the focus then goes
            // the other way, so it never leaves the page.
            if (!webPage->focusNextPrevChild(down))
                webPage->focusNextPrevChild(!down);
        }
        event->accept();
        return true;
    case Qt::Key_Escape:
        event->setAccepted(canProcessEscKey());
        return true;
    default:
        return QWebView::event(event);
    }
}

void CustomWebView::eh_loadFinished(bool ok)
{
    if (!ok || !page() || !page()->currentFrame())
        return;
    QWebFrame* frame = page()->currentFrame();
    const QWebElementCollection anchors = frame->findAllElements(QStringLiteral("a"));
    if (page()->history()->canGoForward()) {
        const QUrl left = page()->history()->forwardItem().url();
        const QString folder = QFileInfo(frame->url().toLocalFile()).absolutePath();
        for (QWebElement anchor : anchors) {
            const QString href = anchor.attribute(QStringLiteral("href"));
            QUrl url(href);
            if (url.isRelative())
                url = QUrl(QStringLiteral("file://%1/%2").arg(folder, href));
            if (url == left) {
                anchor.setFocus();
                return;
            }
        }
    }
    if (anchors.count() > 0) {
        QWebElement first = anchors.at(0);
        first.setFocus();
    }
}

// The help view library's one entry point (HelpWebViewLoader).
extern "C" Q_DECL_EXPORT IHelpWebView* quorvelCreateHelpWebView(QWidget* parent)
{
    return new CustomWebView(parent);
}
