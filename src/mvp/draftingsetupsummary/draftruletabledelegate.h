#pragma once

#include "field/field.h"
#include "mvp/draftingsetupwizard/advanceddraftingsetuptablemodel.h"

#include <QStyledItemDelegate>

class DraftRuleTableModel;
class IFieldManager;
class IRegionalSettingsModel;

// Paints the conditions of a draft rule and opens the editor of a cell: the
// list of criteria, the field's operators, and for the value a line editor,
// a date editor or (after Enter) a drop-down that also offers the keyword
// values. The digit keys pick a value from the field's list of values.
class DraftRuleTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The criteria are those a drafting rule may use now.
    DraftRuleTableDelegate(IFieldManager* fieldManager, IRegionalSettingsModel* regional, DraftRuleTableModel* model,
                           QObject* parent);
    DraftRuleTableDelegate(IFieldManager* fieldManager, IRegionalSettingsModel* regional, DraftRuleTableModel* model,
                           const QList<AdvancedDraftingSetupCriteriaTypeInfo>& criteria, QObject* parent);

    // Set by Enter on the table: the next value editor is a drop-down that
    // offers the keyword values.
    void showContextMenu(bool on) { m_specialValues = on; }
    bool specialValuesShown() const { return m_specialValues; }
    // "1" to "9" store that value of the field's list; false when the key is
    // not one of them or the row's field has no list.
    bool processKeyPressOnIndex(const QModelIndex& index, Qt::Key key);

    bool eventFilter(QObject* object, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // How a stored value of the field reads on the screen: slaughter dates
    // are Unix times, other dates ISO dates, shown in the regional format;
    // anything else, "(Today)" and unparsable dates stay as stored.
    static QString displayValue(const FieldPtr& field, const QString& value, const QString& dateFormat);

private slots:
    void commitDataAndCloseEditor();
    void closeEditorWithoutCommitData();

private:
    FieldPtr fieldOf(const QModelIndex& index) const;
    const AdvancedDraftingSetupCriteriaTypeInfo* criterion(const QString& name) const;
    QString dateFormat() const;

    IFieldManager* m_fieldManager;
    IRegionalSettingsModel* m_regional;
    DraftRuleTableModel* m_model;
    QList<AdvancedDraftingSetupCriteriaTypeInfo> m_criteria;
    mutable bool m_specialValues = false;
};
