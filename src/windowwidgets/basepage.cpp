/*
 * Gives the screens a common base: a scroll area without scroll bars that follows the keyboard
 * focus, an optional footer below the viewport, and default answers to keys and queries that a
 * page can replace. A page's widget states and focus can be carried across a screen change:
 * createMemento() collects them into a WidgetMemento and setStatesFromMemento() writes them back.
 * Both walk the page's widgets and use a label's text as the key for its buddy, so the label texts
 * must match between saving and restoring.
 */
#include "windowwidgets/basepage.h"

#include "contextaction/abstractcontextaction.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "mementos/widgetmemento.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>

namespace {

constexpr int kFocusedRowMarginPx = 4;
const char kFooterName[] = "basePageFooter";

void basePageSetUp(BasePage* page)
{
    page->setFrameStyle(0);
    page->setFocusPolicy(Qt::NoFocus);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no scroll bar and no pointer, a page taller than its panel shows
    // the rows the keys move the focus to.
    QObject::connect(qApp, &QApplication::focusChanged, page, [page](QWidget*, QWidget* now) {
        QWidget* content = page->widget();
        // Focus moves outside this page's content are ignored, since the signal reports those of
        // the whole application. A widget taller than the viewport could not be shown whole, so
        // the page stays where it is.
        if (!now || !content || !content->isAncestorOf(now) || now->height() > page->viewport()->height())
            return;
        // The whole widget, not only an editor's cursor, which is all that
        // ensureWidgetVisible() brings into view.
        const QRect rect(now->mapTo(content, QPoint(0, 0)), now->size());
        // The margins reach from the centre to the widget's edges. A row 40 high at y 100 has its
        // centre at 119 and a margin of 24, so 95 to 143 comes into view.
        page->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2,
                            rect.height() / 2 + kFocusedRowMarginPx);
    });
}

// Keeps a page's footer under its viewport as the page and the footer's
// content change size.
class BasePageFooterPlacer : public QObject
{
public:
    BasePageFooterPlacer(BasePage* page, QWidget* footer)
        : QObject(page)
        , m_page(page)
        , m_footer(footer)
    {
        page->installEventFilter(this);
        footer->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The page already has its new size when its Resize event arrives. A LayoutRequest tells
        // that the footer's content may need another height.
        if ((watched == m_page && event->type() == QEvent::Resize)
            || (watched == m_footer && event->type() == QEvent::LayoutRequest))
            m_page->placeFooter();
        // The event is only observed and must still reach its receiver.
        return false;
    }

private:
    BasePage* m_page;
    QWidget* m_footer;
};

// The widgets whose state a page keeps across a screen change. The keypad
// editors, combo boxes, check boxes and tables of the custom widget set
// derive from these.
bool basePageIsSavedWidget(const QWidget* widget)
{
    // Labels belong here for their own text and also because the memento methods find buddy
    // editors through them.
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QStackedWidget*>(widget)
           || qobject_cast<const QTableView*>(widget) || qobject_cast<const QCheckBox*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const SlidingTableViewContainer*>(widget);
}

} // namespace

BasePage::BasePage(const QVariant& argument, QWidget* parent)
    : CustomAbstractScrollArea(parent)
    , m_argument(argument)
{
    basePageSetUp(this);
}

BasePage::BasePage(QWidget* parent)
    : CustomAbstractScrollArea(parent)
{
    basePageSetUp(this);
}

BasePage::~BasePage() = default;

// The base page leaves the key alone and returns false, as the other key methods below do; a page
// that acts on a key returns its own answer.
bool BasePage::processUpDownArrowKeyForScrolling(bool up)
{
    Q_UNUSED(up)
    return false;
}

// The name must be set before placeFooter(), which finds the footer by it. Changing the parent
// hides a widget, hence the explicit show().
void BasePage::setFooter(QWidget* footer)
{
    footer->setParent(this);
    footer->setObjectName(QLatin1String(kFooterName));
    new BasePageFooterPlacer(this, footer);
    footer->show();
    placeFooter();
}

void BasePage::placeFooter()
{
    // Only direct children are searched, so the footer of a page nested inside this one is not
    // taken for its own.
    auto* footer = findChild<QWidget*>(QLatin1String(kFooterName), Qt::FindDirectChildrenOnly);
    if (!footer)
        return;
    const int height = footer->hasHeightForWidth() ? footer->heightForWidth(width()) : footer->sizeHint().height();
    // The viewport gives up the footer's height, so no row is hidden behind it. On a page 240 high
    // a footer of 30 sits at y 210; one taller than the page starts at 0 instead of above the top
    // edge.
    setViewportMargins(0, 0, 0, height);
    footer->setGeometry(0, qMax(0, this->height() - height), width(), height);
}

// Takes the first direct child that is a widget, in the order of children(), and does not look
// deeper or ask whether it accepts focus. Without such a child the page takes the focus itself.
void BasePage::setChildWidgetFocus()
{
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

bool BasePage::processEscKey()
{
    return false;
}

bool BasePage::processWeighKey()
{
    return false;
}

bool BasePage::processHomeKey()
{
    return false;
}

bool BasePage::processRecordKey()
{
    return false;
}

bool BasePage::prohibitPowerDownWhenOnCharger() const
{
    return false;
}

QList<QSharedPointer<AbstractContextAction>> BasePage::actionList() const
{
    return {};
}

bool BasePage::showCommonContextMenuItems() const
{
    return true;
}

// A page that returns true has its widgets filled from a model, so createMemento() stores no
// property values for it, only the focus.
bool BasePage::widgetsShowModel() const
{
    return false;
}

bool BasePage::keptBetweenVisits() const
{
    return false;
}

void BasePage::returnedToScreen() {}

AbstractBasePageMemento* BasePage::createMemento() const
{
    // Only the page that holds the keyboard focus marks a focused widget:
    // every page keeps a last-focused child, and restoring those of the
    // other pages would hand the focus from page to page.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused != this && !isAncestorOf(focused))
        focused = nullptr;
    // Created without a parent and not kept here, so the caller has to take care of its lifetime.
    auto* memento = new WidgetMemento();
    // A page that shows its model keeps only the focus: its widgets' entries
    // carry no values, so restoring them writes nothing.
    memento->setPropertiesToSave(widgetsShowModel() ? QStringList() : propertiesToSave());
    const QList<QWidget*> objects = findAllObjectsToSave();
    for (QWidget* object : objects) {
        if (!object)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(object)) {
            if (QWidget* buddy = label->buddy()) {
                // The buddy gets an entry under the label's text, besides the one under the widget
                // itself if it is in the list too.
                memento->savePropertiesForObject(label->text(), buddy);
                if (buddy == focused && !WidgetMemento::isSecretEditor(buddy)) {
                    memento->setFocusedObject(label->text());
                    // Cleared so that the step after the loop does not mark the same editor a
                    // second time by its object.
                    focused = nullptr;
                }
            }
        }
        memento->savePropertiesForObject(object);
    }
    // The search covers only descendants, so the page itself is saved separately.
    memento->savePropertiesForObject(this);
    // An editor holding a secret is not recorded as the focused one, here or by its label.
    if (focused && !WidgetMemento::isSecretEditor(focused))
        memento->setFocusedObject(focused);
    return memento;
}

void BasePage::setStatesFromMemento(const AbstractBasePageMemento* memento)
{
    // The cast gives null for a null memento as well as for one of another kind, and the page then
    // keeps its present state.
    const auto* widgetMemento = qobject_cast<const WidgetMemento*>(memento);
    if (!widgetMemento)
        return;
    const QList<QWidget*> objects = findAllObjectsToRestore();
    for (QWidget* object : objects) {
        if (!object)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(object)) {
            if (QWidget* buddy = label->buddy())
                widgetMemento->restorePropertiesForObject(label->text(), buddy);
        }
        widgetMemento->restorePropertiesForObject(object);
    }
    // Matches the page's own entry in createMemento() and comes after those of its widgets.
    widgetMemento->restorePropertiesForObject(this);
}

QList<QWidget*> BasePage::findAllObjectsToSave(const QWidget* root) const
{
    QList<QWidget*> found;
    if (!root)
        return found;
    // Searches all levels below the root but leaves out the root itself; a null root gives an
    // empty list.
    const QList<QWidget*> descendants = root->findChildren<QWidget*>();
    for (QWidget* widget : descendants) {
        if (basePageIsSavedWidget(widget))
            found.append(widget);
    }
    return found;
}

QList<QWidget*> BasePage::findAllObjectsToSave() const
{
    return findAllObjectsToSave(this);
}

// The same set as for saving, so each saved widget is looked up again. A page that changes one of
// the two sets has to keep them matched.
QList<QWidget*> BasePage::findAllObjectsToRestore() const
{
    return findAllObjectsToSave();
}

// One list serves all kinds of widget, and a given widget has only some of these properties: a
// line edit has "text", a combo box or stacked widget "currentIndex", a check box "checked".
QStringList BasePage::propertiesToSave() const
{
    static const QStringList kNames = {
        QStringLiteral("text"),
        QStringLiteral("plainText"),
        QStringLiteral("currentIndex"),
        QStringLiteral("checked"),
        QStringLiteral("down"),
        QStringLiteral("selectedRow"),
        QStringLiteral("listOfValues"),
        QStringLiteral("selectedCell"),
        QStringLiteral("slidingWindowLeftCol"),
        QStringLiteral("slidingWindowRightCol"),
    };
    return kNames;
}
