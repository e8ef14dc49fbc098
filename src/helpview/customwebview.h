#pragma once

#include "customwidgets/ihelpwebview.h"

#include <QWebView>

// The web view of the help pages, in the help view library (see
// HelpWebViewLoader), usable with the keypad alone: Up and Down
// move from link to link, Escape goes back a page (and is left to the
// parents when there is none). After each load a link has the focus, the
// one leading to the page just left when the user came back. It runs no
// scripts and follows no link outside the folder of the first page.
class CustomWebView : public QWebView, public IHelpWebView
{
    Q_OBJECT

public:
    explicit CustomWebView(QWidget* parent);

    QWidget* widget() override { return this; }
    bool canProcessEscKey() override;
    QString rootFolder() const override { return m_rootFolder; }
    void load(const QUrl& url) override;

protected:
    bool event(QEvent* event) override;

private slots:
    void eh_loadFinished(bool ok);
    void eh_linkClicked(const QUrl& url);

private:
    bool isInsideRoot(const QUrl& url) const;

    QString m_rootFolder;
};
