#pragma once

#include "topbar/messagebarpresenter.h"

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QWidget>

class ColouredTextLabel;
class QLabel;

// The main message of the top bar: text parts and hyperlink parts in
// message order, after an optional front icon. Hyperlinks carry no action
// and never take the focus; in a left-aligned message they and everything
// after them are set against the right edge. The bar's background shows
// through it.
class MessageWithHyperLinksWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char* kMessageLabelObjectName = "m_topMessageLabel";
    static constexpr const char* kHyperlinkProperty = "quorvelHyperlinkPart";
    // A part's whole text; what it shows ends in an ellipsis when the bar
    // has no room for all of it.
    static constexpr const char* kFullTextProperty = "quorvelFullText";
    // The width of a part's whole text in the bar's font.
    static constexpr const char* kFullTextWidthProperty = "quorvelFullTextWidth";

    explicit MessageWithHyperLinksWidget(QWidget* parent);

    void appendMessageStr(const QString& text);
    void appendHyperLink(const QString& text);
    bool isMessageWithHyperLinksEmpty() const;
    bool hasAnyMessageOrHyperLinkGotFocus() const;
    void clearAllMessagesAndHyperLinks();
    void setFrontIcon(const QIcon& icon);
    void setAlignment(MessageBarPresenter::HAlign align);
    MessageBarPresenter::HAlign alignment() const { return m_align; }
    const QList<QWidget*>& parts() const { return m_parts; }
    QLabel* iconLabel() const { return m_iconLabel; }
    // The bar's background, which the message lets show through, and the
    // text colour of its parts.
    void setCategoryLook(const QBrush& background, const QColor& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ColouredTextLabel* makePart(const QString& text, bool hyperlink);
    void reLayoutWidgets();
    void fitPartsInto(int room);
    int absLeft(int total) const;

    QList<QWidget*> m_parts;
    // Labels of earlier messages, hidden, for the parts of the next ones.
    QList<ColouredTextLabel*> m_spareParts;
    MessageBarPresenter::HAlign m_align = MessageBarPresenter::Left;
    QIcon m_frontIcon;
    QLabel* m_iconLabel;
    QBrush m_background;
    QColor m_textColour;
};
