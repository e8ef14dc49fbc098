#pragma once

#include "field/field.h"

#include <QColor>
#include <QStyledItemDelegate>

class IAbstractTablePresenter;
class LayoutField;
class QIcon;
class QKeyEvent;
class QTableView;

// The cell painter of the record tables: alternating row colours, a black
// focus bar, bold rows on request, values formatted as their column's data
// field, and draft directions drawn as an arrow with the direction's label.
// Subclasses change the look through the virtual hooks.
class CustomTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CustomTableViewDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A key offered to the delegate before the table handles it; true when
    // the delegate used it.
    virtual bool keyPressEvent(QKeyEvent* event);
    virtual QString cellText(const QModelIndex& index) const;
    virtual QColor rowBgColour(const QModelIndex& index) const;
    virtual QColor focusedColour() const;
    virtual bool shouldBeBold(const QModelIndex& index) const;

    void setLeftAligned(bool on) { m_leftAligned = on; }
    bool leftAligned() const { return m_leftAligned; }
    void setPresenter(IAbstractTablePresenter* presenter) { m_presenter = presenter; }
    IAbstractTablePresenter* presenter() const { return m_presenter; }
    void setTableView(QTableView* view) { m_tableView = view; }
    QTableView* tableView() const { return m_tableView; }
    void setLayoutKey(const QString& key) { m_layoutKey = key; }
    QString layoutKey() const { return m_layoutKey; }

    // Side of the square draft-direction icon for the font.
    static int calIconWidth(const QFont& font);
    // The data field of the index's column (made when unknown); null when
    // the column names none.
    static FieldPtr indexToField(const QModelIndex& index);
    // The text of a draft value; icon (when not null) receives its arrow.
    static QString mapDraftDirectionStrToDisplayText(const QString& value, int iconSize, QIcon* icon,
                                                     const QColor& colour);
    // The entry of the field in the named layout of the last viewed session;
    // null when the layout has none.
    static QSharedPointer<LayoutField> layoutFieldFor(const FieldPtr& field, const QString& layoutKey);
    static bool isDraftDirectionField(const QString& name);

private:
    IAbstractTablePresenter* m_presenter = nullptr;
    bool m_leftAligned = false;
    QString m_layoutKey;
    QTableView* m_tableView = nullptr;
};
