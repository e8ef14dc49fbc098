/*
 * Holds a map from logical section to child widget and keeps each widget lying over its section. A
 * resize or move of a section ends in placeFromVisual, which lays out again every section from the
 * first one affected; showing the header lays out all of them. The header is also the event filter
 * of its widgets, and there it turns arrow keys and focus changes into signals about columns.
 */
#include "customwidgets/customwidgetheaderview.h"

#include <QKeyEvent>

namespace {
const char* const kHeaderSectionProperty = "section";
const char* const kHeaderManagedProperty = "managed";
const char* const kHeaderBypassProperty = "bypassKeyListener";
} // namespace

CustomWidgetHeaderView::CustomWidgetHeaderView(QWidget* parent)
    : CustomHeaderView(Qt::Horizontal, parent)
{
    setSectionsMovable(true);
    connect(this, &QHeaderView::sectionResized, this, [this](int section, int, int) { handleSectionResized(section); });
    connect(this, &QHeaderView::sectionMoved, this, &CustomWidgetHeaderView::handleSectionMoved);
}

CustomWidgetHeaderView::~CustomWidgetHeaderView()
{
    // The widgets outlive this part of the header (QWidget deletes them
    // later): they must no longer reach it.
    for (QWidget* widget : qAsConst(m_widgets)) {
        widget->removeEventFilter(this);
        disconnect(widget, &QObject::destroyed, this, nullptr);
    }
}

void CustomWidgetHeaderView::setWidgetForSection(QWidget* widget, int section, bool managed, bool bypassKeyListener)
{
    // The entry leaves the map before the widget is deleted, because delete emits destroyed at
    // once and the handler connected below looks in the map.
    if (QWidget* old = m_widgets.take(section)) {
        old->removeEventFilter(this);
        delete old;
    }
    if (!widget)
        return;
    // Changing the parent hides a widget, and nothing here places it. It appears once
    // setWidgetGeometry runs for the section, for example through fixWidgetPositions.
    widget->setParent(this);
    widget->setProperty(kHeaderSectionProperty, section);
    widget->setProperty(kHeaderManagedProperty, managed);
    widget->setProperty(kHeaderBypassProperty, bypassKeyListener);
    widget->installEventFilter(this);
    m_widgets.insert(section, widget);
    // A widget that goes away by other means leaves no dangling entry.
    connect(widget, &QObject::destroyed, this, [this, widget, section]() {
        // The comparison protects a different widget that may hold the section by now.
        if (m_widgets.value(section) == widget)
            m_widgets.remove(section);
    });
}

QWidget* CustomWidgetHeaderView::widgetForSection(int section) const
{
    return m_widgets.value(section, nullptr);
}

bool CustomWidgetHeaderView::isWidgetManaged(QWidget* widget)
{
    return widget && widget->property(kHeaderManagedProperty).toBool();
}

void CustomWidgetHeaderView::setWidgetGeometry(int section)
{
    QWidget* widget = m_widgets.value(section, nullptr);
    if (!widget)
        return;
    const int width = sectionSize(section);
    widget->setGeometry(sectionPosition(section), 0, width, height());
    // A hidden section has size 0, so its widget disappears with it and returns when the section
    // regains a width.
    widget->setVisible(width != 0);
}

void CustomWidgetHeaderView::clearManagedWidgets()
{
    // Works on a copy of the keys, since setWidgetForSection removes entries from the map during
    // the loop.
    const QList<int> keys = m_widgets.keys();
    for (int section : keys) {
        if (isWidgetManaged(m_widgets.value(section)))
            setWidgetForSection(nullptr, section, false, false);
    }
}

int CustomWidgetHeaderView::focusedColumn() const
{
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        if (it.value()->hasFocus())
            return it.key();
    }
    return -1;
}

QList<int> CustomWidgetHeaderView::sections() const
{
    return m_widgets.keys();
}

void CustomWidgetHeaderView::placeFromVisual(int firstVisual)
{
    // Sections to the left keep their positions and are skipped. With sections 50 wide, widening
    // visual 1 to 80 moves visual 2 from 100 to 130 and shifts all after it. visualIndex gives -1
    // for an unknown section, which is raised to 0 here.
    for (int visual = std::max(firstVisual, 0); visual < count(); ++visual)
        setWidgetGeometry(logicalIndex(visual));
}

void CustomWidgetHeaderView::handleSectionResized(int section)
{
    placeFromVisual(visualIndex(section));
}

void CustomWidgetHeaderView::handleSectionMoved(int /*section*/, int oldVisual, int newVisual)
{
    // Everything from the leftmost end of the move may have shifted: a move from visual 4 to 1
    // lays out again from 1.
    placeFromVisual(std::min(oldVisual, newVisual));
}

void CustomWidgetHeaderView::fixWidgetPositions()
{
    if (!model())
        return;
    for (int i = 0; i < model()->columnCount(); ++i)
        setWidgetGeometry(i);
}

void CustomWidgetHeaderView::showEvent(QShowEvent* event)
{
    fixWidgetPositions();
    CustomHeaderView::showEvent(event);
}

bool CustomWidgetHeaderView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // With navigation off the arrows are swallowed, so the widget does not see them
            // either. With it on, the signal goes out and the widget still receives the key.
            if (!m_keyNavigationEnabled)
                return true;
            if (key == Qt::Key_Left)
                emit moveColumnSelectionLeft();
            else
                emit moveColumnSelectionRight();
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        bool ok = false;
        const int section = watched->property(kHeaderSectionProperty).toInt(&ok);
        // A watched object without the section property fails the conversion and reports no
        // column.
        if (ok)
            emit columnSelected(section);
    }
    return CustomHeaderView::eventFilter(watched, event);
}
