/*
 * Builds the cell editor through the base class and then limits it to numbers from 0 upwards, with
 * an integer or a decimal validator chosen by the flag given at construction. An editor that is
 * not a line edit is handed back unchanged.
 */
#include "mvp/featuresetup/targetweightsitemdelegate.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#include <limits>

TargetWeightsItemDelegate::TargetWeightsItemDelegate(bool wholeNumbers, QWidget* parent)
    : CustomTableDelegate(parent)
    , m_wholeNumbers(wholeNumbers)
{
}

QWidget* TargetWeightsItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    QWidget* editor = CustomTableDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return editor;
    if (m_wholeNumbers) {
        line->QLineEdit::setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), line));
    } else {
        auto* validator = new QDoubleValidator(line);
        validator->setBottom(0);
        // Standard notation refuses exponent input such as "1e3", which the validator's default
        // scientific notation would accept.
        validator->setNotation(QDoubleValidator::StandardNotation);
        line->QLineEdit::setValidator(validator);
    }
    return editor;
}
