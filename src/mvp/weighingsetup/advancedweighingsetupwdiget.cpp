/*
 * Builds a form with a set index box on top and one editor for each row of the presenter's static
 * table. That table drives the page: its order fixes the positions in m_editors, and a row's kind
 * decides both the editor type and the conversion in value and setValue. The constructor creates
 * the presenter, builds the editors, lets the presenter fill them and connects them last. From
 * then on an edit reaches the presenter as a row number.
 */
#include "mvp/weighingsetup/advancedweighingsetupwdiget.h"

#include "customwidgets/abstractcomboboxheadingfinder.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "mvp/weighingsetup/vuda4weighingsetuppresenter.h"
#include "startup/quorvelapp.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighscale/weighscalefacade.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kVuda4FormSpacing = 8;
constexpr int kVuda4ComboTextOffset = 5;
constexpr int kVuda4ComboArrowOffset = 10;
constexpr int kVuda4FloatDigits = 6;
using Kind = Vuda4WeighingSetupPresenter::Kind;
} // namespace

AdvancedWeighingSetupWdiget::AdvancedWeighingSetupWdiget(QWidget* parent)
    : BasePage(parent)
{
    m_presenter = new Vuda4WeighingSetupPresenter(this, this);

    const QFont labelFont = FontFactory::current()->liveWeightSetupLabelFont();
    const QFont fieldFont = FontFactory::current()->liveWeightSetupFieldFont();
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    const int fieldHeight = style->liveWeightSetupFieldHeight();

    auto* body = new QWidget(this);
    auto* master = new QVBoxLayout(body);
    master->setAlignment(Qt::AlignLeft);
    master->setContentsMargins(2, 4, 2, 4);
    auto* frame = new QFrame(body);
    frame->setStyleSheet(style->subWindowGrayBackgroundStyleSheet());
    auto* form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignRight);
    form->setVerticalSpacing(kVuda4FormSpacing);
    master->addWidget(frame);
    master->addSpacing(kVuda4FormSpacing);

    // Sets up the label and editor of one parameter row. The lambda captures by reference, so it
    // is only usable while the constructor's locals live.
    const auto addRow = [&](const QString& text, QWidget* editor) {
        auto* label = new QLabel(text, frame);
        label->setFont(labelFont);
        editor->setFont(fieldFont);
        editor->setFixedHeight(fieldHeight);
        editor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
        label->setBuddy(editor);
        form->addRow(label, editor);
    };

    // This row is built by hand, not through addRow, because the box's heading finder needs the
    // label before the box itself exists.
    QLabel* indexLabel = new QLabel(QStringLiteral("Vuda4Index:"), frame);
    indexLabel->setFont(labelFont);
    m_index = new CustomComboBox(new LabelledComboBoxHeadingFinder(indexLabel, frame), frame, kVuda4ComboTextOffset,
                                 false, false, false, true, kVuda4ComboArrowOffset);
    m_index->setObjectName(QStringLiteral("vuda4Index"));
    m_index->setFont(fieldFont);
    m_index->setFixedHeight(fieldHeight);
    m_index->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    indexLabel->setBuddy(m_index);
    form->addRow(indexLabel, m_index);
    const WeighScaleFacade* facade
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().weighScaleFacade() : nullptr;
    // Without the application object or its facade the box still offers one set, index 0. With a
    // count of 3 it would offer 0, 1 and 2, so entry position and set index are the same number.
    const int sets = facade ? facade->vuda4ConfigCount() : 1;
    for (int index = 0; index < sets; ++index)
        m_index->addItem(QString::number(index));

    const QVector<Vuda4WeighingSetupPresenter::Row>& rows = Vuda4WeighingSetupPresenter::rows();
    for (const Vuda4WeighingSetupPresenter::Row& row : rows) {
        QWidget* editor = nullptr;
        if (row.kind == Kind::Flag)
            editor = new CustomCheckBox(frame, false);
        else
            editor = new CustomLineEdit(frame, QString());
        // The object name is the label without its last character: "CutoffWaveLength:" gives
        // "CutoffWaveLength".
        editor->setObjectName(row.label.chopped(1));
        addRow(row.label, editor);
        // Appending once per table row keeps m_editors parallel to rows(). Skipping a row here
        // would shift the later editors against their kinds and break the casts in value and
        // setValue.
        m_editors.append(editor);
    }

    setWidgetResizable(true);
    setWidget(body);

    // Filled before the editors are connected, so that opening writes nothing.
    m_presenter->initialiseView();
    connect(m_index, QOverload<int>::of(&CustomComboBox::currentIndexChanged), this,
            [this] { m_presenter->vuda4IndexChangedFromView(); });
    // The row is captured by value, so each connection keeps its own number after the loop has
    // moved on.
    for (int row = 0; row < m_editors.size(); ++row) {
        if (auto* box = qobject_cast<CustomCheckBox*>(m_editors.at(row)))
            connect(box, &CustomCheckBox::stateChanged, this, [this, row] { m_presenter->parameterChangedFromView(row); });
        else if (auto* edit = qobject_cast<CustomLineEdit*>(m_editors.at(row)))
            connect(edit, &CustomLineEdit::textChanged, this, [this, row](const QString& text) {
                // The keypad empties the editor as the first key starts an
                // edit: that is no value of the user's yet.
                if (!text.isEmpty())
                    m_presenter->parameterChangedFromView(row);
            });
    }
}

void AdvancedWeighingSetupWdiget::setChildWidgetFocus()
{
    m_index->setFocus(Qt::OtherFocusReason);
}

ushort AdvancedWeighingSetupWdiget::getVuda4Index() const
{
    // A combo box with no selection reports -1, which would become 65535 as a ushort; the lower
    // bound turns it into 0.
    return ushort(qMax(0, m_index->currentIndex()));
}

void AdvancedWeighingSetupWdiget::setVuda4Index(ushort index)
{
    // Once the constructor has connected the box, a call that moves the selection also reaches the
    // presenter, just as a choice by the user does.
    m_index->setCurrentIndex(index);
}

QWidget* AdvancedWeighingSetupWdiget::editor(const QString& label) const
{
    const QVector<Vuda4WeighingSetupPresenter::Row>& rows = Vuda4WeighingSetupPresenter::rows();
    for (int row = 0; row < rows.size(); ++row) {
        // The match is exact and includes the colon, so "CutoffWaveLength" alone finds nothing.
        if (rows.at(row).label == label)
            return m_editors.at(row);
    }
    return nullptr;
}

// The row must be a valid position in the table. The variant holds a bool, a float or a ushort
// according to the row's kind, and the unchecked casts rely on the constructor having chosen the
// editor by that same kind.
QVariant AdvancedWeighingSetupWdiget::value(int row) const
{
    const Kind kind = Vuda4WeighingSetupPresenter::rows().at(row).kind;
    if (kind == Kind::Flag)
        return static_cast<CustomCheckBox*>(m_editors.at(row))->isChecked();
    const QString text = static_cast<CustomLineEdit*>(m_editors.at(row))->text();
    bool ok = false;
    if (kind == Kind::Float) {
        const float number = text.toFloat(&ok);
        return QVariant::fromValue(ok ? number : 0.0f);
    }
    // Text outside 0 to 65535 fails to convert: "70000" and "-1" both read as 0, while "120" reads
    // as 120.
    const ushort number = text.toUShort(&ok);
    return QVariant::fromValue(ok ? number : ushort(0));
}

void AdvancedWeighingSetupWdiget::setValue(int row, const QVariant& value)
{
    const Kind kind = Vuda4WeighingSetupPresenter::rows().at(row).kind;
    if (kind == Kind::Flag) {
        static_cast<CustomCheckBox*>(m_editors.at(row))->setChecked(value.toBool());
        return;
    }
    // With six digits 0.1234567 is shown as "0.123457", so reading the editor back can give a
    // slightly different float from the one passed in.
    const QString text = kind == Kind::Float ? QString::number(value.value<float>(), 'g', kVuda4FloatDigits)
                                             : QString::number(value.value<ushort>());
    auto* edit = static_cast<CustomLineEdit*>(m_editors.at(row));
    // Equal text is left alone, because rewriting it would move the cursor of a user who is
    // typing.
    if (edit->text() != text)
        edit->setText(text);
}
