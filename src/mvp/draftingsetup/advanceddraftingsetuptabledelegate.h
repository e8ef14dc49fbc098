#pragma once

#include "customwidgets/viewwithcomboboxdelegate.h"

class QAbstractItemModel;

// Paints the cells of the multi-criteria drafting table and opens the editor
// of a cell: a drop-down of the cell's choices, a date editor or a line
// editor. The same choices are offered by the context menu and picked by the
// digit keys.
class AdvancedDraftingSetupTableDelegate : public ViewWithComboBoxDelegate
{
    Q_OBJECT

public:
    enum ArrowOrPenNumberDisplayType { Arrows = 0, PenNumbers = 1 };

    explicit AdvancedDraftingSetupTableDelegate(QObject* parent);

    void setArrowOrPenNumberDisplayType(ArrowOrPenNumberDisplayType type, QAbstractItemModel* model);
    ArrowOrPenNumberDisplayType arrowOrPenNumberDisplayType() const { return m_display; }
    void setForceMenuToDisplay(bool on) { m_forceMenu = on; }
    bool forceMenuToDisplay() const { return m_forceMenu; }

    // What a direction cell shows: a pen number (with its label) as text, an
    // arrow as its icon only, stop as the stop text, none as nothing.
    static QString translateArrowOrPenNumberToDisplayTextAndIcon(const QString& text, QIcon* icon, int size);
    // Writes a chosen value; a criterion already used by another column is
    // refused.
    static bool setDataForListType(QAbstractItemModel* model, const QModelIndex& index, const QVariant& value);
    // "1" to "9" pick the first to ninth choice of the cell.
    bool processKeyPressRequestFromDraftingSetupTableView(const QModelIndex& index, Qt::Key key);

    bool eventFilter(QObject* object, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool needComboBoxForThisModelIndex(const QModelIndex& index, QList<QString>* texts, QList<QString>* values,
                                       QList<QIcon>* icons, QString* heading, int* currentIndex) const override;
    bool setModelDataForModelIndexWithPossibleComboBox(const QModelIndex& index, const QVariant& value) override;

private slots:
    void commitDataAndCloseEditor();
    void closeEditorWithoutCommitData();

private:
    ArrowOrPenNumberDisplayType m_display = Arrows;
    // Set by Enter on the view: the next editor is a drop-down wherever one
    // can be offered.
    mutable bool m_forceMenu = false;
};
