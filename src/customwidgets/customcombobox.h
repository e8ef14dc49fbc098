#pragma once

#include <QColor>
#include <QComboBox>
#include <QPointer>

class AbstractComboBoxHeadingFinder;
class CustomListView;

// The drop-down selector of the keypad: a digit picks that entry outright
// ('.' entry 10) and moves on, Space or Return opens the pop-up, Backspace
// picks the blank entry. It paints itself as a framed box with a triangle.
class CustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    // The drop-down triangle's half width and half height.
    static constexpr int kTriangleHalfWidth = 4;
    static constexpr int kTriangleHalfHeight = 2;

    CustomComboBox(AbstractComboBoxHeadingFinder* finder, QWidget* parent, int textLeftOffset, bool shrinkRight,
                   bool shrinkBottom, bool topLine, bool leftAligned, int arrowOffset);

    void addItems(const QStringList& texts, const QFont& font);
    void setTextLeftAlignOffset(int offset);
    int textLeftAlignOffset() const { return m_textLeftOffset; }
    void setBackgroundColourWhenNoFocus(const QColor& colour);
    void setBorderColourWhenNoFocus(const QColor& colour);
    void setDisplayStrOfInvalidIndex(const QString& text);
    // The text the box draws: its current entry's, or without one the text
    // given for no entry.
    QString shownText() const;
    QString headingNameStr() const;
    bool isPopUpVisible() const;
    bool acceptUserSelectionAndForceDropdownToClose();
    bool ignoreUserSelectionAndForceDropdownToClose();
    void hidePopUpAndEmitSignalWithNoCurrentIndexChange();
    void hidePopUpAndSetCurrentIndexAndEmitSignal();
    void showToolTip();
    void showPopup() override;
    CustomListView* listView() const { return m_listView; }
    // Where the current entry's text is drawn, clear of the triangle; and
    // the width the box needs for a text to stand there whole, a space
    // short of the triangle.
    QRect textArea() const;
    // The drop-down triangle, corners included; the frame drawn spans 0 to
    // right and 0 to bottom inclusive.
    QRect triangleRect() const
    {
        const int right = width() - (m_shrinkRight ? 3 : 2);
        const int bottom = height() - (m_shrinkBottom ? 3 : 2);
        const int cy = (bottom + 1) / 2;
        const int cx = m_leftAligned ? right + 1 - m_arrowOffset : m_arrowOffset;
        return QRect(QPoint(cx - kTriangleHalfWidth, cy - kTriangleHalfHeight),
                     QPoint(cx + kTriangleHalfWidth, cy + kTriangleHalfHeight));
    }
    int widthForText(const QString& text) const;
    // A box that adjusts to its contents is as wide as its widest entry
    // needs.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // When set the pop-up never opens and no triangle is painted.
    bool readOnly = false;
    // When set a current entry wider than the box is drawn shortened, with
    // an ellipsis, rather than cut at the triangle.
    bool elidesText = false;

public slots:
    void popup();

signals:
    void popupDestroyedByEscKey();
    void popupDestroyedByEnterOrEditKey();
    void gotoNextField();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The entry a digit or '.' picks, -1 for none.
    virtual int mapKeyPressToIndex(Qt::Key key);

private:
    // The hint, for a box that adjusts to its contents as wide as its widest
    // entry needs.
    QSize widenedForEntries(QSize hint) const;

    int m_textLeftOffset;
    bool m_leftAligned;
    int m_arrowOffset;
    QColor m_borderColourNoFocus;
    QColor m_backgroundColourNoFocus = Qt::white;
    AbstractComboBoxHeadingFinder* m_headingFinder;
    bool m_shrinkRight;
    bool m_shrinkBottom;
    bool m_topLine;
    QString m_invalidIndexText;
    CustomListView* m_listView;
};

// A combo box that remembers the widget it belongs to.
class CustomComboBoxWithBuddy : public CustomComboBox
{
    Q_OBJECT

public:
    using CustomComboBox::CustomComboBox;

    QWidget* buddy() const { return m_buddy; }
    void setBuddy(QWidget* buddy) { m_buddy = buddy; }

private:
    QPointer<QWidget> m_buddy;
};
