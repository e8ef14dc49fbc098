/*
 * Builds a grid of ID editors and links them to a presenter in both directions. Edits go out
 * through two slots that find the column from the signal's sender; looked-up values and ID states
 * come back through setIdFieldValues and setIDFieldIDState. The vid and eid editors are made in
 * the constructor, while user-defined ones live in a separate container that exists only when such
 * fields are found, so its pointer is tested before use. Until registerPresenter has been called,
 * edits are dropped.
 */
#include "animals/headingwidgetcontainer.h"

#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/customidfieldcontainer.h"
#include "customwidgets/widgethelper.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "misc/scopedeidandserialdisconnector.h"
#include "startup/quorvelapp.h"
#include "serialport/electronicidportmodel.h"
#include "style/fontfactory.h"
#include "weighingscreen/idlookuppresenter.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace {
// Gives a null field when the application object or its field manager does not exist; the
// constructor then falls back on the bare name.
FieldPtr headingField(const QString& name)
{
    if (!Singleton<QuorvelApp>::exists() || !Singleton<QuorvelApp>::instance().fieldManager())
        return {};
    return Singleton<QuorvelApp>::instance().fieldManager()->getField(name, true);
}
} // namespace

HeadingWidgetContainer::HeadingWidgetContainer(TranslationContext context, QWidget* parent)
    : ActionableWidget(parent)
    , m_context(context)
    , m_disconnector(new ScopedEidAndSerialDisconnector(this))
{
    // While the heading exists a read EID waits in its EID editor.
    m_disconnector->disconnect();
    if (ElectronicIDPortModel* eids = ElectronicIDPortModel::instance())
        connect(eids, &ElectronicIDPortModel::eidReceived, this, &HeadingWidgetContainer::eh_eidReceived);

    m_heading = AnimalWidgetHelper::createHeadingWidget(this);
    auto* grid = qobject_cast<QGridLayout*>(m_heading->layout());
    const QFont fieldFont = FontFactory::current()->defaultFieldFont();
    const QFont labelFont = FontFactory::current()->defaultLabelFont();
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager() : nullptr;

    // Makes one editor with its label as buddy. Without a field the label shows the name itself,
    // for example "vid:", and no layout field is set on the editor.
    const auto makePair = [&](const QString& name, const QString& objectName, CustomLineEditWithFormatter** edit,
                              CustomFocusableLabel** label) {
        const FieldPtr field = headingField(name);
        *edit = AnimalWidgetHelper::createLineEdit(field, fieldFont);
        if (fields && fields->layouts() && field)
            (*edit)->setLayoutField(fields->layouts()->findLayoutField(field, QString()));
        (*edit)->setObjectName(objectName);
        (*label) = new CustomFocusableLabel((field ? field->longLabel() : name) + QLatin1Char(':'), m_heading);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*label)->setFont(labelFont);
        (*label)->setBuddy(*edit);
    };
    makePair(QStringLiteral("vid"), QStringLiteral("VID"), &m_vidEdit, &m_vidLabel);
    makePair(QStringLiteral("eid"), QStringLiteral("EID"), &m_eidEdit, &m_eidLabel);
    m_vidEdit->setToolTip(vidLineEditTranslatedToolTipText());
    m_eidEdit->setToolTip(eidLineEditTranslatedToolTipText());
    // The cast above gives null if the heading's layout is not a grid, so placement is skipped
    // then.
    if (grid) {
        grid->addWidget(m_vidLabel, 0, 0, Qt::AlignRight);
        grid->addWidget(m_vidEdit, 0, 1);
        grid->addWidget(m_eidLabel, 0, 2, Qt::AlignRight);
        grid->addWidget(m_eidEdit, 0, 3);
    }
    connectEditor(m_vidEdit);
    connectEditor(m_eidEdit);
    // The order is fixed: vid, eid, then the user-defined names appended below.
    m_idNameList = {QStringLiteral("vid"), QStringLiteral("eid")};

    QList<QString> custom;
    if (fields) {
        const QList<FieldPtr> animalIds = fields->getFields([](const FieldPtr& field) {
            return field && field->location() == FieldLocation::AnimalTable && field->isUserDefined() &&
                   field->isIDType();
        });
        for (const FieldPtr& field : animalIds) {
            // Takes the first matches in the order getFields returns them: with three user-defined
            // ID fields and a limit of 2, the third gets no editor.
            if (custom.size() == kMaxCustomIdFields)
                break;
            custom << field->name();
        }
    }
    if (!custom.isEmpty()) {
        createCustomIdWidgets(custom);
        m_idNameList << custom;
    }
    if (grid) {
        // The four columns of labels and editors get no stretch and column 4 takes the spare
        // width, so the editors stay together at the left.
        for (int column = 0; column < 4; ++column)
            grid->setColumnStretch(column, 0);
        grid->setColumnStretch(4, 1);
    }
}

HeadingWidgetContainer::~HeadingWidgetContainer() = default;

void HeadingWidgetContainer::connectEditor(CustomLineEdit* editor)
{
    if (!editor)
        return;
    bool ok = connect(editor, &CustomLineEdit::firstCharacter, this, &HeadingWidgetContainer::eh_editStarted);
    // The connect call stands before "&& ok" so that it runs even when the first connection
    // failed; with the operands swapped, short-circuiting would skip it.
    ok = connect(editor, &CustomLineEdit::editingFinishedFromEditableMode, this,
                 &HeadingWidgetContainer::eh_fieldValueChanged) &&
         ok;
    QV_ASSERT(ok);
}

void HeadingWidgetContainer::createCustomIdWidgets(const QList<QString>& names)
{
    if (names.isEmpty() || !m_heading || !m_heading->layout())
        return;
    m_customIds = new CustomIdFieldContainer(m_context, names, m_heading);
    m_customIds->addIdWidgetsToGridLayout(qobject_cast<QGridLayout*>(m_heading->layout()));
    for (CustomLineEdit* editor : m_customIds->allIdLineEdits())
        connectEditor(editor);
}

// Names are compared exactly, in lower case. Any other name is looked up among the user-defined
// editors, and the result is null when there are none.
CustomLineEdit* HeadingWidgetContainer::lineEditOfIdFieldNameInHeadingWidget(const QString& fieldName) const
{
    if (fieldName == QLatin1String("vid"))
        return m_vidEdit;
    if (fieldName == QLatin1String("eid"))
        return m_eidEdit;
    return m_customIds ? m_customIds->getIdLineEdit(fieldName) : nullptr;
}

void HeadingWidgetContainer::setValueToLineEdit(CustomLineEdit* editor, const QString& value)
{
    if (!editor)
        return;
    // What the user is typing is kept; only its undo history goes.
    if (editor->isReadOnly() || !value.isEmpty())
        editor->setText(value);
    else
        editor->clearUndoBuffer();
}

QString HeadingWidgetContainer::vidLineEditTranslatedToolTipText() const
{
    // Each translate call has its own literal so that lupdate can collect it. A value outside the
    // enumeration falls through to the empty string.
    switch (m_context) {
    case AnimalLifetimeContext: return QCoreApplication::translate("Popups", "Animal Lifetime:VID Edit", "Popups");
    case AnimalSummaryContext: return QCoreApplication::translate("Popups", "Animal Summary:VID Edit", "Popups");
    case AnimalFullHistoryContext:
        return QCoreApplication::translate("Popups", "Animal Full History:VID Edit", "Popups");
    }
    return QString();
}

QString HeadingWidgetContainer::eidLineEditTranslatedToolTipText() const
{
    switch (m_context) {
    case AnimalLifetimeContext: return QCoreApplication::translate("Popups", "Animal Lifetime:EID Edit", "Popups");
    case AnimalSummaryContext: return QCoreApplication::translate("Popups", "Animal Summary:EID Edit", "Popups");
    case AnimalFullHistoryContext:
        return QCoreApplication::translate("Popups", "Animal Full History:EID Edit", "Popups");
    }
    return QString();
}

void HeadingWidgetContainer::setIDFieldIDState(CustomLineEdit::IDState state)
{
    m_vidEdit->setIDState(state);
    m_eidEdit->setIDState(state);
    if (m_customIds) {
        for (CustomLineEdit* editor : m_customIds->allIdLineEdits())
            editor->setIDState(state);
    }
}

void HeadingWidgetContainer::setIdFieldValues(const QMap<QString, QString>& values)
{
    // Works on a copy because take() removes vid and eid as they are used, which leaves just the
    // other names for the user-defined container. A name that is absent leaves its editor
    // untouched: {vid: "7"} changes the VID editor and not the EID editor.
    QMap<QString, QString> rest = values;
    if (rest.contains(QStringLiteral("vid")))
        setValueToLineEdit(m_vidEdit, rest.take(QStringLiteral("vid")));
    if (rest.contains(QStringLiteral("eid")))
        setValueToLineEdit(m_eidEdit, rest.take(QStringLiteral("eid")));
    if (m_customIds)
        m_customIds->setIdValues(rest);
}

void HeadingWidgetContainer::eh_editStarted(QString /*text*/)
{
    // sender() is set only while a signal is being delivered, so calling this slot directly does
    // nothing.
    auto* editor = qobject_cast<CustomLineEditWithBuddy*>(sender());
    if (editor && m_presenter)
        m_presenter->dataEntryStarted(editor->dbColumn());
}

void HeadingWidgetContainer::eh_fieldValueChanged()
{
    auto* editor = qobject_cast<CustomLineEditWithBuddy*>(sender());
    // Passes the text as it stands when the edit ends, under the editor's column name.
    if (editor && m_presenter)
        m_presenter->valueChangedFromView(editor->dbColumn(), editor->text());
}

void HeadingWidgetContainer::eh_eidReceived(QString eid)
{
    if (!m_eidEdit)
        return;
    // The EID waits in the editor, being edited, until the user ends the edit.
    const QSignalBlocker blocker(m_eidEdit);
    m_eidEdit->setText(eid);
    m_eidEdit->setFocus(Qt::OtherFocusReason);
    m_eidEdit->setCursorPosition(eid.size());
    m_eidEdit->setReadOnly(false);
    m_eidEdit->setEditStyle();
}
