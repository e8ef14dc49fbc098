/*
 * Fills one column with keys and reuses key widgets where it can. An update first tries to put the
 * new actions on the keys in place; failing that, it empties the layout into m_keysSetAside and
 * fills each place from a key set aside, one made ahead or a new one. m_places runs parallel to
 * the action list, with null for a gap. A key taken from a spare list leaves that list, so it
 * cannot be handed out twice.
 */
#include "windowwidgets/softkeymenuwidget.h"

#include "contextaction/abstractcontextaction.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/softkeywidget.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// A key just added to the column is shown on the next turn of the event
// loop; only a key hidden on purpose counts as hidden.
bool softKeyMenuIsHiddenKey(const QWidget* key)
{
    // isHidden() alone is also true of a key created under a visible column and not yet shown; the
    // attribute is set once show() or hide() has been called.
    return key->isHidden() && key->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

SoftKeyMenuWidget::SoftKeyMenuWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SoftKeyMenuWidget"));
    auto* layout = new QVBoxLayout(this);
    setStyleSheet(QStringLiteral("background-color: red;"));
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    layout->setContentsMargins(style->softKeyMenuMargins());
    layout->setSpacing(style->softKeyMenuInterKeySpace());
}

SoftKeyMenuWidget::~SoftKeyMenuWidget()
{
    deleteMenuItems(true);
}

// Deletes the spare keys as well as those in the layout. With deleteLayout false the column can be
// filled again; with true, later updates return early for want of a layout.
void SoftKeyMenuWidget::deleteMenuItems(bool deleteLayout)
{
    qDeleteAll(m_keysSetAside);
    m_keysSetAside.clear();
    qDeleteAll(m_keysAhead);
    m_keysAhead.clear();
    QLayout* layout = this->layout();
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_places.clear();
    if (deleteLayout)
        delete layout;
}

void SoftKeyMenuWidget::setKeysAside()
{
    QLayout* layout = this->layout();
    if (!layout)
        return;
    QList<SoftKeyWidget*> keys;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (auto* key = qobject_cast<SoftKeyWidget*>(item->widget())) {
            key->hide();
            key->setAside();
            keys.append(key);
        } else {
            delete item->widget();
        }
        delete item;
    }
    m_places.clear();
    // Newest first, so trimming from the end drops the oldest. With 6 places a column, 12 are
    // kept: 6 keys added to 12 make 18, and the last 6 go.
    m_keysSetAside = keys + m_keysSetAside;
    // Two columns' worth: the screen left and the one before it. The others
    // go once the new screen is shown: a key deleted now would hold up its
    // showing.
    const int kept = 2 * StyleAttributeLibrary::current()->softKeyMenuNumItems();
    while (m_keysSetAside.size() > kept)
        m_keysSetAside.takeLast()->deleteLater();
}

// Hands the key over to the caller, who must place it in the layout. Keys set aside are tried
// before those made ahead, and the most recently left screen comes first.
SoftKeyWidget* SoftKeyMenuWidget::takeKeySetAside(const ActionObject* action, const QString& extraDescription)
{
    for (QList<SoftKeyWidget*>* keys : {&m_keysSetAside, &m_keysAhead}) {
        for (int i = 0; i < keys->size(); ++i) {
            if (keys->at(i)->canShow(action, extraDescription, m_onRHS))
                return keys->takeAt(i);
        }
    }
    return nullptr;
}

bool SoftKeyMenuWidget::keepKeysAhead(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    // A copy of both lists, from which each match is struck out, so one spare key counts for one
    // action. Two actions that fit the same single key lead to one new key.
    QList<SoftKeyWidget*> unclaimed = m_keysSetAside + m_keysAhead;
    QList<SoftKeyWidget*> made;
    for (const QSharedPointer<AbstractContextAction>& action : actions) {
        ActionObject* actionObject = action ? action->action() : nullptr;
        if (!actionObject || !actionObject->isVisible())
            continue;
        const auto fits = std::find_if(unclaimed.begin(), unclaimed.end(), [&](const SoftKeyWidget* key) {
            return key->canShow(actionObject, action->extraDescription(), m_onRHS);
        });
        if (fits != unclaimed.end()) {
            unclaimed.erase(fits);
            continue;
        }
        auto* key = new SoftKeyWidget(actionObject, action->extraDescription(), m_onRHS, this);
        // Hidden explicitly, or a key made before the column is shown would appear along with it.
        key->hide();
        if (m_keyHeight > 0)
            key->setFixedHeight(m_keyHeight);
        key->ensurePolished();
        key->setAside();
        made.append(key);
    }
    // Apart from the keys set aside, which the screens shown meanwhile
    // push out: the screen may come after several others.
    m_keysAhead += made;
    // One column's worth, oldest dropped first: with 6 places, 4 keys ahead and 5 new ones make 9,
    // and the first 3 go.
    const int kept = StyleAttributeLibrary::current()->softKeyMenuNumItems();
    while (m_keysAhead.size() > kept)
        m_keysAhead.takeFirst()->deleteLater();
    return !made.isEmpty();
}

void SoftKeyMenuWidget::updateSoftKeyMenuList(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (!layout)
        return;
    QMargins margins = layout->contentsMargins();
    const int top = QWidget::geometry().top();
    if (margins.top() > top) {
        margins.setTop(margins.top() - top);
        layout->setContentsMargins(margins);
    }
    // A screen sets its keys again after each change of state (a key greyed,
    // a text changed): new keys would be made, polished, laid out and
    // painted each time, though mostly they look as before.
    if (showOnKeysInPlace(actions))
        return;
    setKeysAside();

    if (m_keyHeight == 0) {
        const int height = QWidget::geometry().height();
        const int keys = StyleAttributeLibrary::current()->softKeyMenuNumItems();
        // n keys have n - 1 gaps, so adding one spacing gives n equal steps of key plus gap.
        // Height 480, margins 5 and 5, spacing 10 and 6 keys: 480 / 6 - 10 = 70. It is worked out
        // once, so the column needs its final height by the first rebuild.
        m_keyHeight = (height - margins.top() - margins.bottom() + layout->spacing()) / keys - layout->spacing();
    }

    for (const QSharedPointer<AbstractContextAction>& action : actions) {
        ActionObject* actionObject = action ? action->action() : nullptr;
        // A command that is not offered keeps its place, so that the keys
        // below stay beside their hardware keys.
        if (!actionObject || !actionObject->isVisible()) {
            // The box layout puts no spacing of its own around a spacer, so the gap includes one:
            // with keys of 70 and spacing 10 it takes 80, the same step as a key.
            layout->addSpacing(m_keyHeight + layout->spacing());
            m_places.append(nullptr);
            continue;
        }
        SoftKeyWidget* key = takeKeySetAside(actionObject, action->extraDescription());
        if (key) {
            key->showAction(actionObject);
        } else {
            key = new SoftKeyWidget(actionObject, action->extraDescription(), m_onRHS, this);
        }
        // Needed for reused keys too: one made ahead before the first rebuild has no fixed height
        // yet.
        key->setFixedHeight(m_keyHeight);
        layout->addWidget(key);
        key->show();
        m_places.append(key);
    }
    // Space left over stays below the keys, so that each key keeps its place.
    layout->addStretch();
}

// Checks every place before touching a key, so a false return leaves the column unchanged for the
// rebuild.
bool SoftKeyMenuWidget::showOnKeysInPlace(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    if (actions.size() != m_places.size())
        return false;
    QList<ActionObject*> shown;
    for (int i = 0; i < actions.size(); ++i) {
        const QSharedPointer<AbstractContextAction>& action = actions.at(i);
        ActionObject* actionObject = action ? action->action() : nullptr;
        if (actionObject && !actionObject->isVisible())
            actionObject = nullptr;
        SoftKeyWidget* key = m_places.at(i);
        // The first test fails a place where just one of action and key is null; past it, a key
        // implies an action to compare with.
        if (!actionObject != !key || (key && !key->canShow(actionObject, action->extraDescription(), m_onRHS)))
            return false;
        shown.append(actionObject);
    }
    for (int i = 0; i < m_places.size(); ++i) {
        if (SoftKeyWidget* key = m_places.at(i)) {
            key->showAction(shown.at(i));
            if (key->isHidden())
                key->show();
        }
    }
    return true;
}

// Gaps are left out, so an index here can differ from the action's: with the second of three
// actions hidden, the third one's key is at 1.
QList<SoftKeyWidget*> SoftKeyMenuWidget::keys() const
{
    QList<SoftKeyWidget*> found;
    const QLayout* layout = this->layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (auto* key = qobject_cast<SoftKeyWidget*>(layout->itemAt(i)->widget()))
            found.append(key);
    }
    return found;
}

// Matches the key's object name with the text exactly. When no shown key matches, the old
// highlight stays, as it is cleared only after a match.
void SoftKeyMenuWidget::setSoftKeyHighlight(const QString& text, ActionObject::ColorHighlight highlight)
{
    for (QObject* child : children()) {
        auto* key = qobject_cast<SoftKeyWidget*>(child);
        if (!key || softKeyMenuIsHiddenKey(key) || key->objectName() != text)
            continue;
        clearSoftKeyHighlight();
        key->setKeyColor(highlight, true);
        // Painted now instead of on a later event-loop turn, since the caller may go straight on
        // to a long action.
        key->repaint();
        return;
    }
}

void SoftKeyMenuWidget::clearSoftKeyHighlight()
{
    for (QObject* child : children()) {
        auto* key = qobject_cast<SoftKeyWidget*>(child);
        if (!key || softKeyMenuIsHiddenKey(key) || key->highlight() == ActionObject::NoColorHighlight)
            continue;
        key->setKeyColor(ActionObject::NoColorHighlight, true);
        return;
    }
}

// The index counts layout items, gaps included, and so agrees with the action's index; a gap or
// the closing stretch has no widget and is ignored.
void SoftKeyMenuWidget::setSoftKeyWidth(int index, int width)
{
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (!layout || index < 0 || index >= layout->count())
        return;
    if (QWidget* widget = layout->itemAt(index)->widget())
        widget->setFixedWidth(width);
}

QRect SoftKeyMenuWidget::geometry() const
{
    return QWidget::geometry();
}

// Keys already shown stay as they are until the next update, which passes the new side to
// canShow().
void SoftKeyMenuWidget::setOnRHSOfScreen(bool onRHS)
{
    m_onRHS = onRHS;
}
