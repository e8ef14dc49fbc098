/*
 * Frames one page and lays out everything around it. The constructor builds a hidden button row
 * and, if wanted, four border strips; after that layoutContent() is the one place that positions
 * the row and the page, run again when the size, the page or the button position changes. Key
 * presses and other questions go to the page, with Esc handled further here for a dialog. The
 * border flash is a small state machine kept in m_flashPhase and stepped by m_flashTimer.
 */
#include "windowwidgets/subwindow.h"

#include "customwidgets/customborder.h"
#include "customwidgets/custombutton.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>

namespace {
// The room on either side of a dialog key's text inside its frame.
constexpr int kDialogButtonTextMargin = 6;

// A dialog key of the style's width, or wider when its text needs it (a
// translation longer than the key at the larger panel's font).
void fitDialogButton(CustomButton* button)
{
    // Measured with the button's current font and text, so both must be set before the call. With
    // a style width of 80, a text 74 wide needs 74 + 12 = 86 and gets 86; a text 40 wide stays at
    // 80.
    const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + 2 * kDialogButtonTextMargin;
    button->setFixedWidth(qMax(StyleAttributeLibrary::current()->subWindowDialogButtonWidth(), needed));
}
} // namespace

SubWindow::SubWindow(QWidget* parent, bool useStyleBorder)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("subWindow"));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    m_customBorder = useStyleBorder ? style->subWindowHasCustomBorder() : true;

    m_flashTimer.setSingleShot(true);
    m_flashTimer.setInterval(kFlashStepMs);
    connect(&m_flashTimer, &QTimer::timeout, this, &SubWindow::setThickBorderWithFlash);

    // Built even when no buttons are wanted, so the focus and label methods can use both buttons
    // without null checks.
    m_buttonRow = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(m_buttonRow);
    rowLayout->setSpacing(2);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_exitButton = new CustomButton(m_buttonRow, true, false);
    m_exitButton->setText(QCoreApplication::translate("CommonWidgets", "CANCEL"));
    m_okButton = new CustomButton(m_buttonRow, true, false);
    m_okButton->setText(QCoreApplication::translate("CommonWidgets", "OK"));
    for (CustomButton* button : {m_exitButton, m_okButton}) {
        button->setFont(FontFactory::current()->dialogButtonFont());
        fitDialogButton(button);
        button->setFixedHeight(style->subWindowDialogButtonHeight());
        button->setSizePolicy(QSizePolicy::Fixed, button->sizePolicy().verticalPolicy());
    }
    m_spacer = new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    rowLayout->addWidget(m_exitButton);
    rowLayout->addItem(m_spacer);
    rowLayout->addWidget(m_okButton);
    m_buttonRow->hide();
    connect(m_exitButton, &CustomButton::clicked, this, &SubWindow::exitSetupButtonClicked);
    connect(m_okButton, &CustomButton::clicked, this, &SubWindow::okButtonClicked);

    if (m_customBorder) {
        // resizeEvent() finds the strips by enum value, so each slot here must agree with the
        // value of its CustomBorder side.
        m_borders[0] = new CustomBorder(CustomBorder::Top, this);
        m_borders[1] = new CustomBorder(CustomBorder::Bottom, this);
        m_borders[2] = new CustomBorder(CustomBorder::Left, this);
        m_borders[3] = new CustomBorder(CustomBorder::Right, this);
    }
}

SubWindow::~SubWindow() = default;

// The window takes the page as its child and a null page is ignored. An earlier page is not
// removed here, so call removeClientAreaChildWidget() first when swapping pages.
void SubWindow::insertClientAreaChildWidget(BasePage* page)
{
    if (!page)
        return;
    page->setParent(this);
    m_page = page;
    // Given its place before it is shown: shown first, it would be sized to
    // what its contents ask (measuring every row) only to be placed at once.
    layoutContent(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    page->show();
}

void SubWindow::removeClientAreaChildWidget()
{
    // The page is destroyed at once, so this must not be called from the page's own code. The
    // pointer is cleared before the layout, which tests it.
    delete m_page;
    m_page = nullptr;
    layoutContent(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void SubWindow::setButtonPosition(ButtonPosition position)
{
    if (position == m_buttonPosition)
        return;
    m_buttonPosition = position;
    layoutContent(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

// Call before the window is shown, since Qt takes up a change of modality only at the next show.
// The inset is set first because setButtonPosition() lays out with it; when the position does not
// change, the inset waits for the next layout. Once closed, the window deletes itself.
void SubWindow::setSubWindowToDialogLike(bool showButtons)
{
    m_inset = true;
    m_dialogLike = true;
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setButtonPosition(showButtons ? ButtonsAtBottom : NoButtons);
}

void SubWindow::setExitButtonFocus()
{
    m_exitButton->setFocus(Qt::OtherFocusReason);
}

void SubWindow::setOkButtonFocus()
{
    m_okButton->setFocus(Qt::OtherFocusReason);
}

void SubWindow::showExitButton(bool show)
{
    m_exitButton->setVisible(show);
}

void SubWindow::setOKButtonLabel(const QString& text)
{
    m_okButton->setText(text);
    // Fitted after the text is set, because the width follows it; a shorter label goes back to the
    // style's width.
    fitDialogButton(m_okButton);
}

void SubWindow::setExitButtonLabel(const QString& text)
{
    m_exitButton->setText(text);
    fitDialogButton(m_exitButton);
}

void SubWindow::setBasePageFocus()
{
    if (m_page)
        m_page->setChildWidgetFocus();
}

// `type` may be null when only the yes or no matters, and is left untouched when there is no page.
bool SubWindow::containsPage(BasePage::PageType* type) const
{
    if (!m_page)
        return false;
    if (type)
        *type = m_page->pageType();
    return true;
}

bool SubWindow::showCommonContextMenuItems() const
{
    return m_page ? m_page->showCommonContextMenuItems() : true;
}

QList<QSharedPointer<AbstractContextAction>> SubWindow::basePageActionList() const
{
    return m_page ? m_page->actionList() : QList<QSharedPointer<AbstractContextAction>>();
}

// More than a question: the page's processWeighKey() is run, so call this once per key press. The
// home, record and Esc versions work the same way.
bool SubWindow::canProcessWeighKeyPressed()
{
    return m_page && m_page->processWeighKey();
}

bool SubWindow::canProcessHomeKeyPressed()
{
    return m_page && m_page->processHomeKey();
}

bool SubWindow::canProcessRecKeyPressed()
{
    return m_page && m_page->processRecordKey();
}

// Outside a dialog the page alone decides. A dialog lets its page try first and then reports the
// key as handled in every case.
bool SubWindow::canProcessEscKeyPressed()
{
    if (!m_dialogLike)
        return m_page && m_page->processEscKey();
    if (m_page && m_page->processEscKey())
        return true;
    // Asked of the button row as laid out, so that it holds before the
    // dialog is first shown.
    const bool rowShown = m_buttonPosition == ButtonsAtBottom;
    if (rowShown && !m_exitButton->isHidden()) {
        // The first Esc only moves the focus to the exit button and the second clicks it, so one
        // stray press does not leave the dialog.
        if (m_exitButton->hasFocus())
            m_exitButton->animateClick(kExitButtonClickMs);
        else
            m_exitButton->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (!rowShown) {
        emit closeThisSubWindowRequest();
        return true;
    }
    qDebug("SubWindow::canProcessEscKeyPressed - buttonGroupWidget cannot be visible");
    return true;
}

void SubWindow::displayThickBorder()
{
    // Without a custom border the strips are null, so this test also protects the loop below.
    if (!m_customBorder || m_thick)
        return;
    for (CustomBorder* border : m_borders)
        border->setBorderThickness(true);
    m_thick = true;
}

void SubWindow::displayThinBorder()
{
    if (!m_customBorder || !m_thick)
        return;
    for (CustomBorder* border : m_borders)
        border->setBorderThickness(false);
    m_thick = false;
}

void SubWindow::setThickBorderWithFlash()
{
    if (!m_customBorder)
        return;
    // The phase names the step to run next, as this slot both starts the flash and answers its
    // timer: 0 goes thick, 1 goes thin, 2 goes thick again and leaves the timer unstarted.
    switch (m_flashPhase) {
    case 0:
        displayThickBorder();
        m_flashTimer.start();
        m_flashPhase = 1;
        break;
    case 1:
        displayThinBorder();
        m_flashTimer.start();
        m_flashPhase = 2;
        break;
    default:
        displayThickBorder();
        m_flashPhase = 0;
        break;
    }
}

void SubWindow::setThinBorder()
{
    if (!m_customBorder)
        return;
    // A step still pending would otherwise turn the border thick again; phase 0 lets the next
    // flash start from its beginning.
    m_flashTimer.stop();
    displayThinBorder();
    m_flashPhase = 0;
}

QMargins SubWindow::pageMargins() const
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int inset = m_inset ? kDialogInset : 0;
    const int vb = m_customBorder ? style->customBorderVerticalBorderWidth() : style->subWindowNoCustomBorderMargin();
    const int hb = m_customBorder ? style->customBorderHorizontalBorderHeight() : style->subWindowNoCustomBorderMargin();
    QMargins margins(inset + vb, inset + hb, inset + vb, inset + hb);
    if (m_buttonPosition == ButtonsAtBottom) {
        // Two pixels above the page; the button row below it.
        margins.setTop(margins.top() + 2);
        margins.setBottom(margins.bottom() + style->subWindowDialogButtonWidgetHeight());
    }
    return margins;
}

void SubWindow::layoutContent(const QRect& rect)
{
    int x1 = rect.left();
    int y1 = rect.top();
    int x2 = rect.right();
    int y2 = rect.bottom();
    // A window without a size has nothing to lay out: a width of 0 gives a right edge of -1.
    if (x1 > x2 || y1 > y2)
        return;
    if (m_inset) {
        x1 += kDialogInset;
        y1 += kDialogInset;
        x2 -= kDialogInset;
        y2 -= kDialogInset;
    }
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int bh = style->subWindowDialogButtonWidgetHeight();
    const int vb = m_customBorder ? style->customBorderVerticalBorderWidth() : style->subWindowNoCustomBorderMargin();
    const int hb = m_customBorder ? style->customBorderHorizontalBorderHeight() : style->subWindowNoCustomBorderMargin();
    if (m_buttonPosition == ButtonsAtBottom) {
        // Corners are inclusive. With a height of 200, inset 2, border 4 and row height 40, y2 is
        // 197 and the row covers 154 to 193; the page's bottom margin of 46 ends it at 153, just
        // above.
        m_buttonRow->setGeometry(QRect(QPoint(x1 + vb, y2 + 1 - bh - hb), QPoint(x2 - vb, y2 - hb)));
        m_buttonRow->show();
    } else {
        m_buttonRow->hide();
    }
    // Starts from the whole `rect`, as pageMargins() already contains the inset.
    if (m_page)
        m_page->setGeometry(rect.marginsRemoved(pageMargins()));
}

void SubWindow::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    if (w1 < 0 || h1 < 0)
        return;
    if (m_customBorder) {
        AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
        const int vb = style->customBorderVerticalBorderWidth();
        const int hb = style->customBorderHorizontalBorderHeight();
        const int e = m_inset ? kDialogInset : 0;
        // Too small for its borders, the window keeps the old places of strips, row and page
        // alike.
        if (height() < 2 * (e + hb)) {
            qDebug("SubWindow::resizeEvent - Height < 2 * border height");
            return;
        }
        if (width() < 2 * (e + vb)) {
            qDebug("SubWindow::resizeEvent - Width < 2 * border width");
            return;
        }
        const auto fromCorners = [](int left, int top, int right, int bottom) {
            return QRect(QPoint(left, top), QPoint(right, bottom));
        };
        // The side strips run the full height and the other two fit between them. With a width of
        // 100, inset 2 and border 4, left covers 2 to 5, top 6 to 93 and right 94 to 97.
        m_borders[CustomBorder::Left]->setGeometry(fromCorners(e, e, e + vb - 1, h1 - e));
        m_borders[CustomBorder::Right]->setGeometry(fromCorners(w1 - e - vb + 1, e, w1 - e, h1 - e));
        m_borders[CustomBorder::Top]->setGeometry(fromCorners(e + vb, e, w1 - e - vb, e + hb - 1));
        m_borders[CustomBorder::Bottom]->setGeometry(fromCorners(e + vb, h1 - e - hb + 1, w1 - e - vb, h1 - e));
    }
    layoutContent(QRect(QPoint(0, 0), QPoint(w1, h1)));
}
