#pragma once

#include "windowwidgets/basepage.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class AbstractContextAction;

// The sizes of the layout area that screens and pages read.
class IMainLayoutWindowGeometry
{
public:
    virtual ~IMainLayoutWindowGeometry() = default;
    virtual int layoutAreaHeight() const = 0;
    virtual int layoutAreaWidth() const = 0;
    virtual int windowHorizontalMargin() const = 0;
    virtual int horizontalSeparationLineHeight() const = 0;
};

// What a screen asks of the main window: pages at named places, the title
// and the soft keys. Screens never compute pixels themselves.
class IMainLayoutWindow : public IMainLayoutWindowGeometry
{
public:
    // The places of a page in the layout area (see the main window for the
    // arithmetic of each).
    enum BasePageLocation {
        RightTopThird = 0,
        LeftTopHalf = 1,
        RightTopHalf = 2,
        TopHalf = 3,
        TopTwoThirds = 4,
        LeftTop58Percent = 5,
        RightTop58Percent = 6,
        TopFifth = 7,
        TopFourKeyRows = 8,
        LeftBottomThird = 9,
        LeftBottomHalf = 10,
        RightBottomThird = 11,
        RightBottomHalf = 12,
        RightBottomTwoThirds = 13,
        BottomHalf = 14,
        Bottom42Percent = 15,
        LeftFull = 16,
        Nowhere = 17,
        LayoutArea = 18,
        FullWidthOneKeyRow = 19,
        FullWidthTwoKeyRows = 20,
        FullWidthThreeKeyRows = 21,
        FullWidthFourKeyRows = 22,
        FullWidthLayoutArea = 23,
    };

    virtual void placeBasePage(BasePage::PageType type, BasePageLocation location, bool setFocus,
                               const QVariant& argument) = 0;
    // The pages of the screen being laid out that may be kept between visits (BasePage::keptBetweenVisits) are
    // hidden, not deleted, when it is left, and placeBasePage gives them back to the next screen that asks with the
    // same key: the key names all that they were built from. Asking with another key deletes them.
    virtual void keepBasePagesBetweenVisits(const QString& key) { Q_UNUSED(key) }
    // A page of a screen still to come built ahead, hidden, and kept under its key for the screen that asks with
    // the same key (pages kept under another key are deleted first); whether one of the type is kept under it.
    virtual void buildBasePageAhead(const QString& key, BasePage::PageType type, BasePageLocation location)
    {
        Q_UNUSED(key) Q_UNUSED(type) Q_UNUSED(location)
    }
    virtual bool hasBasePageAhead(const QString& key, BasePage::PageType type) const
    {
        Q_UNUSED(key) Q_UNUSED(type)
        return true;
    }
    // Soft keys for the actions of a screen still to come made ahead and set aside in the key column, as the
    // keys of a screen left are, for the screen to take; false when keys for them are set aside already.
    virtual bool buildSoftKeysAhead(const QList<QSharedPointer<AbstractContextAction>>& actions)
    {
        Q_UNUSED(actions)
        return false;
    }
    virtual void setTopBarTitle(const QString& title) = 0;
    virtual void setSoftKeyActions(const QList<QSharedPointer<AbstractContextAction>>& actions, bool primary) = 0;
    virtual void setSoftKeyWidth(int index, int width, bool primary) = 0;
};
