// The key listener's arrow-key focus navigation: with no pointer and no
// Tab key, the arrows move the focus to the widget that lies in their
// direction and is best aligned with the focused one. Tables take part as
// whole widgets and are entered on the side the focus comes from.

#include "windowwidgets/keylistener.h"

#include "customwidgets/custombutton.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/pushbuttonwithtooltip.h"
#include "customwidgets/slidingtableview.h"
#include "logging/debuglogger.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include <QHeaderView>
#include <QTableView>

#include <climits>
#include <cmath>

namespace {

// Offset given to a chain's start by registerAbsGeometry, so that equally distant widgets don't
// tie.
constexpr int kKeyChainShiftPx = 2;
// Compared with true distances, so the square roots are taken before it is subtracted.
constexpr double kKeyChainButtonPreferencePx = 5.0;

// QRect's right and bottom are the last pixels inside, so a rectangle from 10 with width 5 ends at
// 14 and has its centre at 12. Halves are cut off by the integer division.
QPoint keyNavCentre(const QRect& rect)
{
    return QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
}

// Squared distances order points just as true ones do and spare the root. The differences are
// widened to 64 bits first: 50000 squared is 2,500,000,000, more than an int holds.
qint64 keyNavDistanceSq(const QPoint& a, const QPoint& b)
{
    const qint64 dx = qint64(a.x()) - b.x();
    const qint64 dy = qint64(a.y()) - b.y();
    return dx * dx + dy * dy;
}

QString keyNavName(const QObject* object)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

// The buddy of an editor that has one, else null; `isBuddyEditor` tells
// whether the widget is such an editor at all.
QWidget* keyNavBuddy(const QWidget* widget, bool* isBuddyEditor)
{
    if (auto* edit = qobject_cast<const CustomLineEditWithBuddy*>(widget)) {
        *isBuddyEditor = true;
        // Can be null although the flag is true: the editor is then still measured as a stretched
        // one, but there is nothing to join to it.
        return edit->buddy();
    }
    if (auto* box = qobject_cast<const CustomComboBoxWithBuddy*>(widget)) {
        *isBuddyEditor = true;
        return box->buddy();
    }
    *isBuddyEditor = false;
    return nullptr;
}

// From a column's heading button the table is entered in that column's
// first row; false when the focus is not on such a button.
bool keyNavEnterTableBelowHeading(QWidget* current, QTableView* table)
{
    if (!qobject_cast<PushButtonWithToolTip*>(current))
        return false;
    // The button names its model column in this property. A button without it is refused, and the
    // caller falls back to the nearest-cell search.
    const QVariant section = current->property("section");
    if (!section.isValid() || !table->model())
        return false;
    // Focus comes first because an item view can pick a current cell of its own when it gains
    // focus. The index is then cleared, so that setting the wanted cell counts as a change even if
    // it was current before.
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(QModelIndex());
    table->setCurrentIndex(table->model()->index(0, section.toInt()));
    return true;
}

} // namespace

// Entry from the event filter for arrows that nobody else kept. False comes back when there is no
// active window or when a table should move its own cell; otherwise the key is swallowed, even if
// the focus had nowhere to go.
bool KeyListener::arrowKeyPressedEvent(int key)
{
    QWidget* active = findActiveWindow();
    if (!active) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyPressedEvent(): active window == 0";
        return false;
    }
    // Collected afresh for each press, since pages show, hide and create widgets between presses.
    const QList<QWidget*> candidates = findAllFocusableChildren(active);
    QWidget* current = active->focusWidget();
    if (!current) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyPressedEvent(): currentFocusWidget == 0";
        return true;
    }
    // Up is the starting value, so it needs no case of its own below.
    KeyPressed direction = KeyUp;
    switch (key) {
    case Qt::Key_Down:
        direction = KeyDown;
        break;
    case Qt::Key_Left:
        direction = KeyLeft;
        break;
    case Qt::Key_Right:
        direction = KeyRight;
        break;
    default:
        break;
    }
    const bool result = arrowKeyNavigationAlgorithm(current, candidates, direction);
    QLOG(Log::Debug | Log::Key).noquote()
        << QStringLiteral("KeyListener: arrow key processed by arrowKeyNavigationAlgorithm: %1, %2")
               .arg(key, 0, 16)
               .arg(result ? QStringLiteral("true") : QStringLiteral("false"));
    return result;
}

// Tracks runs of Up or Down, so that navigation can hold the column in which a run began. The last
// key is 0 for Up, 1 for Down and 2 for neither. The started flag is true only on the first press
// of a run: Up, Up, Down gives true, false, true.
void KeyListener::detectUpDownArrowKeyChain(int key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int direction = key == Qt::Key_Up ? 0 : 1;
        if (m_lastUpDownKey == direction) {
            m_keyChainStarted = false;
        } else {
            m_keyChainStarted = true;
            m_lastUpDownKey = direction;
        }
        return;
    }
    // Left, Right or another key that reaches this point ends the run, and the next Up or Down
    // starts a new one.
    m_lastUpDownKey = 2;
    m_keyChainStarted = false;
}

// Returns the object itself, if it qualifies, ahead of its descendants. The walk goes on below
// widgets that don't qualify, because a plain container without focus can hold editors that have
// it.
QList<QWidget*> KeyListener::findAllFocusableChildren(QObject* object) const
{
    QList<QWidget*> found;
    if (!object)
        return found;
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        const QRect geometry = widget->geometry();
        // Zero-sized widgets are left out, as nobody could see the focus on them. Disabled ones
        // stay in the list and are skipped later, when candidates are judged.
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisible() && geometry.width() >= 1
            && geometry.height() >= 1) {
            found.append(widget);
            QLOG(Log::Debug | Log::Key).noquote()
                << QStringLiteral("KeyListener::findAllFocusableChildren(): widget visible: %1").arg(keyNavName(widget));
        }
    }
    for (QObject* child : object->children())
        found += findAllFocusableChildren(child);
    return found;
}

// Works in three steps: find the screen rectangle the focus leaves from, rate each candidate
// beyond its edge, then focus the best one. False is returned only when the focused table should
// move its own cell. The candidates are passed by value, so removals below last for this press
// only.
bool KeyListener::arrowKeyNavigationAlgorithm(QWidget* current, QList<QWidget*> candidates, KeyPressed direction)
{
    if (!current)
        return true;
    const bool vertical = direction == KeyUp || direction == KeyDown;
    QRect rect;
    QPoint centre;
    QPoint topLeft;
    QPoint bottomRight;
    // Becomes true when the three points already hold screen coordinates. Otherwise they are
    // derived further down from the rectangle, which is in the parent's coordinates.
    bool haveScreenPoints = false;
    bool isBuddyEditor = false;
    QWidget* buddy = keyNavBuddy(current, &isBuddyEditor);

    if (auto* table = qobject_cast<QTableView*>(current)) {
        // Registered before the boundary test, so a run that begins inside the table keeps the
        // column of its first cell after it has left the table.
        if (m_keyChainStarted)
            registerTableViewItemGeometryAsStartOfKeyChain(table);
        // Inside the table the table moves its own current cell.
        if (!isOnTableBoundaryCells(table, direction))
            return false;
        // The focus leaves from the current cell rather than from the whole table, which could
        // span the screen and align with nearly everything.
        rect = tableViewCellRelativeGeometry(table, table->currentIndex());
    } else if (QTableView* enclosing = findTableEnclosingCurrentFocusWidget(current)) {
        // Here the focus is on a widget inside a table, such as a cell's editor or a header's
        // button.
        if (m_keyChainStarted)
            registerWidgetGeometryAsStartOfKeyChain(current);
        const QWidget* parent = current->parentWidget();
        const QWidget* horizontal = enclosing->horizontalHeader();
        const QWidget* verticalHeader = enclosing->verticalHeader();
        // The arrow points across the header. Its own widgets are dropped so that the focus leaves
        // the header, while the table stays a candidate.
        if ((vertical && parent == horizontal) || (!vertical && parent == verticalHeader)) {
            for (QObject* child : parent->children()) {
                if (child->isWidgetType())
                    candidates.removeAll(static_cast<QWidget*>(child));
            }
            // An empty rectangle at the header's origin: the search starts from the header's top
            // left corner, whichever of its buttons had the focus.
            rect = QRect(QPoint(0, 0), QPoint(-1, -1));
        } else if ((parent == horizontal && !vertical) || (parent == verticalHeader && vertical)
                   || isOnTableBoundaryCells(enclosing, direction)) {
            // Moving along a header, or out of the table from an edge cell. The enclosing table
            // must go from the list, or the focus could return to the table it is leaving.
            candidates.removeAll(enclosing);
            rect = current->geometry();
        } else {
            // The key went to the editor in the cell, not to the table, so the table's step is
            // made here: from row 2, column 3, Right makes row 2, column 4 current.
            const QModelIndex index = enclosing->currentIndex();
            int row = index.row();
            int column = index.column();
            switch (direction) {
            case KeyUp:
                --row;
                break;
            case KeyDown:
                ++row;
                break;
            case KeyLeft:
                --column;
                break;
            case KeyRight:
                ++column;
                break;
            }
            enclosing->setCurrentIndex(enclosing->model()->index(row, column));
            return true;
        }
    } else if (auto* check = qobject_cast<CustomCheckBox*>(current)) {
        rect = check->geometry();
        // A check box can be laid out much wider than its mark and text, so the run's column is
        // taken from the width it asks for. For a box from 0 to 399 that needs 60 pixels the
        // middle is 29, not 199.
        if (m_keyChainStarted)
            registerAbsGeometry(check, QRect(rect.left(), rect.top(), check->sizeHint().width(), rect.height()));
    } else if (isBuddyEditor) {
        if (m_keyChainStarted)
            registerWidgetGeometryAsStartOfKeyChain(current);
        // The editor is treated as reaching to its next neighbour on the right, so widgets below
        // the gap beside it still count as aligned.
        haveScreenPoints = stretchWidgetAbsPointsToRight(current, &centre, &topLeft, &bottomRight, candidates);
        rect = current->geometry();
        if (vertical && buddy) {
            // The buddy belongs to the editor: joined to it, never chosen.
            if (!haveScreenPoints) {
                QRect buddyRect = buddy->geometry();
                // Rectangles under different parents can't be compared, so the buddy's is first
                // moved into the coordinates of the editor's parent by way of the screen.
                if (buddy->parentWidget() != current->parentWidget() && buddy->parentWidget()
                    && current->parentWidget())
                    buddyRect.moveTopLeft(
                        current->parentWidget()->mapFromGlobal(buddy->parentWidget()->mapToGlobal(buddyRect.topLeft())));
                if (buddyRect.right() < buddyRect.left() || buddyRect.bottom() < buddyRect.top()) {
                    // An empty buddy is ignored.
                } else if (rect.left() >= buddyRect.right()) {
                    candidates.removeAll(buddy);
                    rect.setLeft(buddyRect.left());
                } else if (rect.right() <= buddyRect.left()) {
                    candidates.removeAll(buddy);
                    rect.setRight(buddyRect.right());
                } else {
                    QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm - buddy overlapped";
                }
            } else {
                QPoint buddyCentre;
                QPoint buddyTopLeft;
                QPoint buddyBottomRight;
                if (findWidgetAbsPoints(buddy, &buddyCentre, &buddyTopLeft, &buddyBottomRight)) {
                    // A buddy on the left widens the editor to the left. With the buddy from 10 to
                    // 90 and the editor from 100 to 300, the joined span is 10 to 300 with its
                    // centre at 155, so a widget under the buddy counts as aligned.
                    if (buddyBottomRight.x() <= topLeft.x()) {
                        candidates.removeAll(buddy);
                        topLeft.setX(buddyTopLeft.x());
                        centre.setX((buddyTopLeft.x() + bottomRight.x()) / 2);
                    } else if (buddyTopLeft.x() >= bottomRight.x()) {
                        candidates.removeAll(buddy);
                        bottomRight.setX(buddyBottomRight.x());
                        centre.setX((topLeft.x() + buddyBottomRight.x()) / 2);
                    } else if (buddyBottomRight.y() <= topLeft.y()) {
                        candidates.removeAll(buddy);
                        topLeft.setY(buddyTopLeft.y());
                        centre.setY((buddyTopLeft.y() + bottomRight.y()) / 2);
                    } else {
                        QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm - buddy overlapped (1)";
                    }
                } else {
                    QLOG(Log::Debug | Log::Key)
                        << "KeyListener::arrowKeyNavigationAlgorithm - isFindingBuddyAbsCoordOK == false";
                }
            }
        } else if (!vertical) {
            // Left and Right from such an editor pass over focusable labels. The loop runs from
            // the end so that a removal doesn't shift the entries still to be tested.
            for (int i = candidates.size() - 1; i >= 0; --i) {
                if (qobject_cast<CustomFocusableLabel*>(candidates.at(i)))
                    candidates.removeAt(i);
            }
        }
    } else {
        if (m_keyChainStarted)
            registerWidgetGeometryAsStartOfKeyChain(current);
        rect = current->geometry();
        QLOG(Log::Debug | Log::Key).noquote()
            << QStringLiteral("KeyListener::arrowKeyNavigationAlgorithm(): 'other' focusable widget: %1")
                   .arg(QString::fromLatin1(current->metaObject()->className()));
    }

    // Candidates can have other parents than the focused widget, so all comparisons below are made
    // in screen coordinates.
    if (!haveScreenPoints) {
        const QWidget* parent = current->parentWidget();
        if (!parent) {
            QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): nullptr currentFocusWidgetParent";
            return true;
        }
        centre = parent->mapToGlobal(keyNavCentre(rect));
        topLeft = parent->mapToGlobal(rect.topLeft());
        bottomRight = parent->mapToGlobal(rect.bottomRight());
    }

    // True during a run of Up or Down, which detectUpDownArrowKeyChain has already noted for this
    // press.
    const bool chain = m_lastUpDownKey == 0 || m_lastUpDownKey == 1;
    QPoint chainPoint;
    if (chain) {
        if (m_keyChainStartGeometry.isNull()) {
            QLOG(Log::Debug | Log::Key)
                << "KeyListener::arrowKeyNavigationAlgorithm - nullptr widget geometry for start of key chain";
            chainPoint = QPoint(0, m_lastUpDownKey == 0 ? 0 : -1);
        } else {
            // Takes x from the widget where the run began and y from the edge now being left. A
            // run begun at x 400 that crosses a wide widget centred at 200 therefore still favours
            // widgets near 400.
            chainPoint = QPoint((m_keyChainStartGeometry.left() + m_keyChainStartGeometry.right()) / 2,
                                m_lastUpDownKey == 0 ? topLeft.y() : bottomRight.y());
        }
    }

    // The middle of the edge that faces the arrow; distances are measured from here and not from
    // the centre.
    QPoint side;
    switch (direction) {
    case KeyUp:
        side = QPoint(centre.x(), topLeft.y());
        break;
    case KeyDown:
        side = QPoint(centre.x(), bottomRight.y());
        break;
    case KeyLeft:
        side = QPoint(topLeft.x(), centre.y());
        break;
    case KeyRight:
        side = QPoint(bottomRight.x(), centre.y());
        break;
    }

    // Two winners are kept side by side, one among candidates that share the focused span and one
    // among the rest, because the second can still beat the first when both are buttons.
    QWidget* bestAligned = nullptr;
    qint64 bestAlignedDistance = INT_MAX;
    qint64 bestAlignedChainSq = INT_MAX;
    QWidget* bestNonAligned = nullptr;
    qint64 bestNonAlignedSq = INT_MAX;
    qint64 bestNonAlignedChainSq = INT_MAX;
    for (QWidget* candidate : qAsConst(candidates)) {
        if (candidate == current || candidate->testAttribute(Qt::WA_Disabled))
            continue;
        // A table without cells has nothing to make current, so it must not win the focus.
        if (auto* table = qobject_cast<QTableView*>(candidate)) {
            if (!table->model() || table->model()->rowCount() < 1 || table->model()->columnCount() < 1) {
                QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): continue 1";
                continue;
            }
        }
        QPoint c;
        QPoint tl;
        QPoint br;
        bool candidateIsBuddyEditor = false;
        // Only the flag is wanted here: buddy editors are measured stretched, by the same rule as
        // the focused one, which moves their centre to the right.
        keyNavBuddy(candidate, &candidateIsBuddyEditor);
        const bool found = candidateIsBuddyEditor ? stretchWidgetAbsPointsToRight(candidate, &c, &tl, &br, candidates)
                                                  : findWidgetAbsPoints(candidate, &c, &tl, &br);
        if (!found) {
            QLOG(Log::Debug | Log::Key).noquote()
                << QStringLiteral("KeyListener::arrowKeyNavigationAlgorithm(): failed to get coords for widget: %1")
                       .arg(QString::fromLatin1(candidate->metaObject()->className()));
            continue;
        }
        // The candidate's centre must lie strictly past the edge being left; its near side may
        // overlap. Going Down from a bottom edge at 120, a centre at 120 is out and one at 121 is
        // in.
        bool beyond = false;
        switch (direction) {
        case KeyUp:
            beyond = topLeft.y() - c.y() > 0;
            break;
        case KeyDown:
            beyond = c.y() - bottomRight.y() > 0;
            break;
        case KeyLeft:
            beyond = topLeft.x() - c.x() > 0;
            break;
        case KeyRight:
            beyond = c.x() - bottomRight.x() > 0;
            break;
        }
        if (!beyond) {
            QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): continue 3";
            continue;
        }
        const qint64 distanceSq = keyNavDistanceSq(side, c);
        const qint64 chainSq = chain ? keyNavDistanceSq(chainPoint, c) : distanceSq;
        // Aligned means that the spans across the direction of travel overlap, and a shared edge
        // pixel is enough. Against a focused span of 100 to 200, a candidate starting at 200 is
        // aligned and one starting at 201 is not.
        const bool aligned = vertical ? (br.x() >= topLeft.x() && tl.x() <= bottomRight.x())
                                      : (br.y() >= topLeft.y() && tl.y() <= bottomRight.y());
        if (aligned) {
            // Aligned candidates are ranked by distance along the arrow alone, and a tie goes to
            // the one nearer to the run's column. With two centres 40 pixels below, at x 150 and
            // 400, and a run column of 380, the squared distances are 54500 and 2000, so the one
            // at 400 wins.
            const qint64 along = vertical ? qAbs(qint64(side.y()) - c.y()) : qAbs(qint64(side.x()) - c.x());
            if (along < bestAlignedDistance || (along == bestAlignedDistance && chainSq < bestAlignedChainSq)) {
                bestAligned = candidate;
                bestAlignedDistance = along;
                bestAlignedChainSq = chainSq;
                QLOG(Log::Debug | Log::Key)
                    << "KeyListener::arrowKeyNavigationAlgorithm(): bestAlignedWidget assignment 1";
            } else {
                QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): dist > minDistanceForAlignedWidget";
            }
        } else if (distanceSq < bestNonAlignedSq) {
            bestNonAligned = candidate;
            bestNonAlignedSq = distanceSq;
            bestNonAlignedChainSq = chain ? chainSq : INT_MAX;
            QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): bestNonAlignedWidget";
        } else {
            QLOG(Log::Debug | Log::Key)
                << "KeyListener::arrowKeyNavigationAlgorithm(): distanceSq >= minDistanceSqForNonAlignedWidget";
        }
    }

    QLOG(Log::Debug | Log::Key).noquote()
        << QStringLiteral("KeyListener::arrowKeyNavigationAlgorithm(): bestAlignedWidget chosen: %1")
               .arg(bestAligned ? keyNavName(bestAligned) : QStringLiteral("not determined!"));
    // An aligned widget wins over a nearer one that isn't aligned, except between the sub-window
    // buttons handled below.
    if (bestAligned) {
        // Coming down onto a selectable header enters it at its first shown
        // section, not at the nearest one.
        if (qobject_cast<PushButtonWithToolTip*>(bestAligned) && direction == KeyDown) {
            if (auto* header = qobject_cast<CustomSelectableHeaderView*>(bestAligned->parentWidget())) {
                const QList<int> sections = header->sections();
                for (int section : sections) {
                    QWidget* widget = header->widgetForSection(section);
                    if (widget && widget->isVisible()) {
                        bestAligned = widget;
                        break;
                    }
                }
            }
        }
        if (auto* table = qobject_cast<QTableView*>(bestAligned)) {
            QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): setting focus(1)";
            // From a heading button the table opens in that column's first row; in other cases the
            // cell nearest to the run's column, or to the edge left, is chosen.
            if (!keyNavEnterTableBelowHeading(current, table))
                arrowKeyNavigateToTable(table, direction, chain ? chainPoint : side, true);
            return true;
        }
        auto* button = qobject_cast<CustomButton*>(bestAligned);
        auto* otherButton = qobject_cast<CustomButton*>(bestNonAligned);
        // Applies only during a run of Up or Down and when both winners are buttons placed
        // directly in a sub-window. If the aligned one is 100 pixels from the run's point, the
        // other wins at 94 but not at 95.
        if (button && chain && hasSubWindowParent(button) && otherButton && hasSubWindowParent(otherButton)) {
            // A button of a sub-window nearer to the chain's column wins
            // unless it is only a few pixels nearer.
            if (std::sqrt(double(bestNonAlignedChainSq)) < std::sqrt(double(bestAlignedChainSq)) - kKeyChainButtonPreferencePx) {
                QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): setting focus(2)";
                otherButton->setFocus(Qt::OtherFocusReason);
            } else {
                QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): setting focus(3)";
                button->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
        QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): setting focus(4)";
        bestAligned->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (bestNonAligned) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigationAlgorithm(): setting focus(5)";
        // The table doesn't lie squarely in the arrow's direction, so false tells the method to
        // work out the side of entry from the positions.
        if (auto* table = qobject_cast<QTableView*>(bestNonAligned)) {
            if (!keyNavEnterTableBelowHeading(current, table))
                arrowKeyNavigateToTable(table, direction, side, false);
        } else {
            bestNonAligned->setFocus(Qt::OtherFocusReason);
        }
    }
    // With no candidate in this direction the focus stays where it is, and the key is still
    // swallowed.
    return true;
}

// Makes the nearest shown cell on the side of entry current and gives the table the focus. The
// point is in screen coordinates. If no cell qualifies, the method returns without touching focus
// or current cell.
void KeyListener::arrowKeyNavigateToTable(QTableView* table, KeyPressed direction, const QPoint& point, bool aligned)
{
    const QAbstractItemModel* model = table ? table->model() : nullptr;
    if (!model)
        return;
    if (model->rowCount() < 1 || model->columnCount() < 1) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigateToTable - rowCount or columnCount < 1";
        return;
    }
    const QWidget* parent = table->parentWidget();
    if (!parent) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::arrowKeyNavigateToTable - nullptr tableWidgetParent";
        return;
    }
    // The larger of the two offsets decides the side of entry, with equal ones counting as
    // vertical. A table 300 to the right and 100 below gives Right, so it is entered in its first
    // shown column.
    if (!aligned) {
        const QPoint tableCentre = parent->mapToGlobal(keyNavCentre(table->geometry()));
        const int dx = tableCentre.x() - point.x();
        const int dy = tableCentre.y() - point.y();
        if (dy > 0)
            direction = dy >= qAbs(dx) ? KeyDown : (dx < 0 ? KeyLeft : KeyRight);
        else
            direction = -dy >= qAbs(dx) ? KeyUp : (dx < 0 ? KeyLeft : KeyRight);
    }
    // A value left at -1 makes the loops below run zero times, so the table isn't entered.
    int firstRow = -1;
    int lastRow = -1;
    int firstCol = -1;
    int lastCol = -1;
    findFirstAndLastRowAndColInTableViewport(table, &firstRow, &lastRow, &firstCol, &lastCol);
    int rowFrom = firstRow;
    int rowTo = lastRow;
    int colFrom = firstCol;
    int colTo = lastCol;
    // Narrows the search to the side the focus comes from. With rows 5 to 12 and columns 0 to 3
    // shown, Up searches row 12, Left searches column 3 and Right searches column 0, while Down
    // takes only the cell at row 5, column 0.
    switch (direction) {
    case KeyUp:
        rowFrom = lastRow;
        break;
    case KeyDown:
        rowTo = firstRow;
        colTo = firstCol;
        break;
    case KeyLeft:
        colFrom = lastCol;
        break;
    case KeyRight:
        colTo = firstCol;
        break;
    }
    if ((direction == KeyLeft || direction == KeyRight) && firstRow > lastRow)
        return;
    QModelIndex best;
    qint64 bestSq = LLONG_MAX;
    // Hidden rows and columns can lie between the shown limits, so each one is tested before its
    // cells are measured.
    for (int row = rowFrom; row >= 0 && row <= rowTo; ++row) {
        if (table->isRowHidden(row))
            continue;
        for (int col = colFrom; col >= 0 && col <= colTo; ++col) {
            if (table->isColumnHidden(col))
                continue;
            const QModelIndex index = model->index(row, col);
            const QPoint cellCentre = parent->mapToGlobal(keyNavCentre(tableViewCellRelativeGeometry(table, index)));
            const qint64 sq = keyNavDistanceSq(point, cellCentre);
            // A later cell wins a tie.
            if (sq <= bestSq) {
                bestSq = sq;
                best = index;
            }
        }
    }
    if (!best.isValid())
        return;
    // Focus, clear, then set, in this order, for the same reason as when entering below a heading.
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(QModelIndex());
    table->setCurrentIndex(best);
}

// Tells whether a step in this direction would leave the table. No model or no cells counts as the
// edge, so the focus can't be trapped in an empty table. Without a current cell the row is -1,
// which doesn't match a shown first or last row, and the table gets Up or Down itself.
bool KeyListener::isOnTableBoundaryCells(QTableView* table, KeyPressed direction) const
{
    const QAbstractItemModel* model = table ? table->model() : nullptr;
    if (!model)
        return true;
    if (model->rowCount() <= 0 || model->columnCount() <= 0) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::isOnTableBoundaryCells - nRows or nCols <= 0";
        return true;
    }
    const QModelIndex current = table->currentIndex();
    const int row = current.row();
    const int col = table->horizontalHeader()->visualIndex(current.column());
    const int firstRow = findTableViewFirstVisibleRow(table);
    const int lastRow = findTableViewLastVisibleRow(table);
    // The sliding table's key column never counts as its first column.
    const int firstCol = qobject_cast<SlidingTableView*>(table) ? 1 : findTableViewFirstVisibleCol(table);
    const int lastCol = findTableViewLastVisibleCol(table);
    if (firstRow < 0 || lastRow < 0 || firstCol < 0 || lastCol < 0) {
        QLOG(Log::Debug | Log::Key).noquote()
            << QStringLiteral("KeyListener::isOnTableBoundaryCells - Cannot find visible rows or columns. %1 %2 %3 %4")
                   .arg(firstRow)
                   .arg(lastRow)
                   .arg(firstCol)
                   .arg(lastCol);
    }
    switch (direction) {
    case KeyUp:
        return row == firstRow;
    case KeyDown:
        return row == lastRow;
    case KeyLeft:
        return col == firstCol;
    case KeyRight:
        return col == lastCol;
    }
    return true;
}

// Turns a cell's rectangle from the viewport's coordinates into those of the table's parent. A
// cell at (0, 30) with a row header 40 wide and a column header 25 high, in a table at (10, 100),
// comes out at (50, 155).
QRect KeyListener::tableViewCellRelativeGeometry(const QTableView* table, const QModelIndex& index) const
{
    QRect rect = table->visualRect(index);
    // A header with empty geometry takes no room, so nothing is added for it.
    if (!table->horizontalHeader()->geometry().isEmpty())
        rect.translate(0, table->horizontalHeader()->height());
    if (!table->verticalHeader()->geometry().isEmpty())
        rect.translate(table->verticalHeader()->width(), 0);
    if (table->geometry().isEmpty()) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::tableViewCellRelativeGeometry - invalid table view geometry";
        return rect;
    }
    rect.translate(table->geometry().topLeft());
    return rect;
}

void KeyListener::findFirstAndLastRowAndColInTableViewport(const QTableView* table, int* firstRow, int* lastRow,
                                                           int* firstCol, int* lastCol) const
{
    *firstRow = -1;
    *lastRow = -1;
    *firstCol = -1;
    *lastCol = -1;
    // The limits come from what is scrolled into view, unlike the find helpers below, which
    // consider the whole model. An empty viewport leaves all four at -1.
    const QRect viewport = table->viewport()->geometry();
    if (viewport.isEmpty())
        return;
    // Probes a few pixels inside the corner, so that the cell found is one that shows there.
    const QModelIndex first = table->indexAt(QPoint(3, 3));
    if (first.isValid()) {
        *firstRow = first.row();
        *firstCol = first.column();
    }
    // indexAt expects viewport coordinates, so the far corner is computed from the viewport's
    // extent and not its position: with left 40 and right 439 the probe is at x 396.
    const QModelIndex last =
        table->indexAt(QPoint(viewport.right() - viewport.left() - 3, viewport.bottom() - viewport.top() - 3));
    // When the cells don't fill the viewport the probe hits empty space, and both limits are then
    // taken from the last row and column that aren't hidden.
    if (last.isValid()) {
        *lastRow = last.row();
        *lastCol = last.column();
    } else {
        *lastRow = findTableViewLastVisibleRow(table);
        *lastCol = findTableViewLastVisibleCol(table);
    }
}

// Visible here means not hidden in the view; a row that is merely scrolled away still counts.
// Gives -1 without a model or when all rows are hidden.
int KeyListener::findTableViewFirstVisibleRow(const QTableView* table) const
{
    const int rows = table->model() ? table->model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        if (!table->isRowHidden(row))
            return row;
    }
    return -1;
}

// The same test from the end, so with rows 0 to 9 and row 9 hidden the answer is 8.
int KeyListener::findTableViewLastVisibleRow(const QTableView* table) const
{
    const int rows = table->model() ? table->model()->rowCount() : 0;
    for (int row = rows - 1; row >= 0; --row) {
        if (!table->isRowHidden(row))
            return row;
    }
    return -1;
}

// Gives the model's column number, not the position on screen; the two differ once columns have
// been moved.
int KeyListener::findTableViewFirstVisibleCol(const QTableView* table) const
{
    const int cols = table->model() ? table->model()->columnCount() : 0;
    for (int col = 0; col < cols; ++col) {
        if (!table->isColumnHidden(col))
            return col;
    }
    return -1;
}

int KeyListener::findTableViewLastVisibleCol(const QTableView* table) const
{
    const int cols = table->model() ? table->model()->columnCount() : 0;
    for (int col = cols - 1; col >= 0; --col) {
        if (!table->isColumnHidden(col))
            return col;
    }
    return -1;
}

// Stores where a run of Up or Down began, in screen coordinates, so that it stays comparable when
// the focus moves to widgets with other parents. Without a parent the stored rectangle becomes
// null, which navigation reads as no known start.
void KeyListener::registerAbsGeometry(const QWidget* widget, const QRect& rect)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::registerAbsGeometry - nullptr parent";
        m_keyChainStartGeometry = QRect();
        return;
    }
    const QPoint topLeft = parent->mapToGlobal(rect.topLeft());
    const QPoint bottomRight = parent->mapToGlobal(rect.bottomRight());
    const QPoint centre = parent->mapToGlobal(keyNavCentre(rect));
    int shift = 0;
    // Moves the start away from the main window's middle to settle ties outwards. In a window from
    // 0 to 799 a widget centred at 500 is stored at 502, so of two candidates at 450 and 550 the
    // right one is nearer, by 48 against 52.
    if (m_mainWindow) {
        const QRect window = m_mainWindow->geometry();
        const int windowCentre = (window.left() + window.right()) / 2;
        if (centre.x() > windowCentre)
            shift = kKeyChainShiftPx;
        else if (centre.x() < windowCentre)
            shift = -kKeyChainShiftPx;
    }
    m_keyChainStartGeometry = QRect(QPoint(topLeft.x() + shift, topLeft.y()), QPoint(bottomRight.x() + shift, bottomRight.y()));
}

// The widget must not be null: its geometry is read before registerAbsGeometry tests the pointer.
void KeyListener::registerWidgetGeometryAsStartOfKeyChain(const QWidget* widget)
{
    registerAbsGeometry(widget, widget->geometry());
}

// Uses the current cell, so the run holds that cell's column and not the middle of the table.
void KeyListener::registerTableViewItemGeometryAsStartOfKeyChain(const QTableView* table)
{
    registerAbsGeometry(table, tableViewCellRelativeGeometry(table, table->currentIndex()));
}

// Null output pointers are skipped, so callers ask only for the points they need. A widget without
// a parent gives false and leaves the outputs unset, which also keeps a top-level window from
// being chosen as a candidate.
bool KeyListener::findWidgetAbsPoints(const QWidget* widget, QPoint* centre, QPoint* topLeft,
                                      QPoint* bottomRight) const
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent) {
        QLOG(Log::Debug | Log::Key) << "KeyListener::findWidgetAbsPoints - nullptr widgetParent";
        return false;
    }
    const QRect rect = widget->geometry();
    if (centre)
        *centre = parent->mapToGlobal(keyNavCentre(rect));
    if (topLeft)
        *topLeft = parent->mapToGlobal(rect.topLeft());
    if (bottomRight)
        *bottomRight = parent->mapToGlobal(rect.bottomRight());
    return true;
}

// Gives the widget's screen points with the right edge moved out to just before the next widget in
// its row, or to the sub-window's edge. For an editor from 100 to 200 with a neighbour at 350 and
// a window edge at 600, the right edge becomes 349 and the centre 224.
bool KeyListener::stretchWidgetAbsPointsToRight(const QWidget* widget, QPoint* centre, QPoint* topLeft,
                                                QPoint* bottomRight, const QList<QWidget*>& candidates) const
{
    QPoint widgetCentre;
    QPoint widgetTopLeft;
    QPoint widgetBottomRight;
    if (!findWidgetAbsPoints(widget, &widgetCentre, &widgetTopLeft, &widgetBottomRight))
        return false;
    // Stays at the maximum when there is no neighbour, so the sub-window's edge sets the limit.
    int nearestLeft = INT_MAX;
    for (const QWidget* other : candidates) {
        if (other == widget)
            continue;
        QPoint otherTopLeft;
        QPoint otherBottomRight;
        if (!findWidgetAbsPoints(other, nullptr, &otherTopLeft, &otherBottomRight))
            continue;
        // A neighbour lies wholly to the right and overlaps the widget's height; one that only
        // touches the top or bottom line is in another row.
        if (otherTopLeft.x() > widgetBottomRight.x() && otherBottomRight.y() > widgetTopLeft.y()
            && otherTopLeft.y() < widgetBottomRight.y())
            nearestLeft = qMin(nearestLeft, otherTopLeft.x());
    }
    // Without an enclosing sub-window there is no stretching: the widget's own edge stands, and
    // the call still succeeds.
    int limit = widgetBottomRight.x();
    if (const SubWindow* window = MainWindow::findSubWindowParent(widget)) {
        QPoint windowBottomRight;
        if (findWidgetAbsPoints(window, nullptr, nullptr, &windowBottomRight))
            limit = windowBottomRight.x() < nearestLeft ? windowBottomRight.x() : nearestLeft - 1;
        else
            QLOG(Log::Debug | Log::Key)
                << "KeyListener::stretchWidgetAbsPointsToRight - cannot find subWinodw's abs right coord";
    } else {
        QLOG(Log::Debug | Log::Key)
            << "KeyListener::stretchWidgetAbsPointsToRight - cannot find subWindow to enclose this widget";
    }
    if (centre)
        *centre = QPoint((limit + widgetTopLeft.x()) / 2, widgetCentre.y());
    if (topLeft)
        *topLeft = widgetTopLeft;
    if (bottomRight)
        *bottomRight = QPoint(limit, widgetBottomRight.y());
    return true;
}

// The search starts with the widget itself, so a table passed in is its own result. The caller
// therefore tests for a focused table first.
QTableView* KeyListener::findTableEnclosingCurrentFocusWidget(QWidget* widget) const
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* table = qobject_cast<QTableView*>(w))
            return table;
    }
    return nullptr;
}

// Looks only at the direct parent: a button inside a further container of the sub-window doesn't
// count. A null button gives false.
bool KeyListener::hasSubWindowParent(const CustomButton* button) const
{
    return button && qobject_cast<const SubWindow*>(button->parent()) != nullptr;
}
