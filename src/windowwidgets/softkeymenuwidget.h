#pragma once

#include "windowwidgets/isoftkeymenuview.h"

#include <QWidget>

class SoftKeyWidget;

// A column of soft keys, one per action, stacked top to bottom in list
// order so that key i sits beside hardware soft key i. An action that is
// not offered, or whose action object is invisible (a placeholder), keeps
// an empty place one key high.
class SoftKeyMenuWidget : public QWidget, public ISoftKeyMenuView
{
    Q_OBJECT

public:
    explicit SoftKeyMenuWidget(QWidget* parent);
    ~SoftKeyMenuWidget() override;

    void updateSoftKeyMenuList(const QList<QSharedPointer<AbstractContextAction>>& actions) override;
    void setSoftKeyHighlight(const QString& text, ActionObject::ColorHighlight highlight) override;
    void clearSoftKeyHighlight() override;
    void setSoftKeyWidth(int index, int width) override;
    QRect geometry() const override;
    void setOnRHSOfScreen(bool onRHS) override;

    void deleteMenuItems(bool deleteLayout);
    // Makes keys for the actions of a screen still to come and sets them
    // aside, the latest, for that screen's list to take; false when the keys
    // set aside can show them all already.
    bool keepKeysAhead(const QList<QSharedPointer<AbstractContextAction>>& actions);
    int keyHeight() const { return m_keyHeight; }
    // The keys in column order (places left empty are not listed).
    QList<SoftKeyWidget*> keys() const;

private:
    // Shows `actions` on the keys already in the column when each place
    // stays empty or keeps a key that can show its new action; false (and
    // nothing changed) otherwise.
    bool showOnKeysInPlace(const QList<QSharedPointer<AbstractContextAction>>& actions);
    // Takes the keys off the column, hidden and bound to no action, to be
    // shown again by a later list.
    void setKeysAside();
    // A key set aside, or made ahead, that can show `action` as a key made
    // for it would; null when none can.
    SoftKeyWidget* takeKeySetAside(const ActionObject* action, const QString& extraDescription);

    int m_keyHeight = 0;
    bool m_onRHS = false;
    // The column's places in order: a key, or null for an empty place.
    QList<SoftKeyWidget*> m_places;
    // Keys set aside, the latest first. Screens that come back (the home
    // screen's keys, then the weighing screen's, then home again) find
    // their keys here instead of making, polishing and laying out new ones.
    QList<SoftKeyWidget*> m_keysSetAside;
    // Keys made ahead for a screen still to come (keepKeysAhead).
    QList<SoftKeyWidget*> m_keysAhead;
};
