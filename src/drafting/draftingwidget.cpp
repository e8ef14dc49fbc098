#include "drafting/draftingwidget.h"

#include "abstractsessionstatmodel/abstractsessionstatmodellocator.h"
#include "contextaction/contextactionutils.h"
#include "customwidgets/customformfieldlabel.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customwidgetfactory.h"
#include "drafting/direction.h"
#include "drafting/draftingarrowwidget.h"
#include "drafting/draftingpresenter.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "namingsevice/inamingservice.h"
#include "quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "style/fontfactory.h"
#include "style/styleattributelibrary.h"
#include "weighingscreen/formfielditem.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DraftingWidget::DraftingWidget(QWidget* parent)
    : BasePage(parent)
{
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    m_title = new QLabel(QCoreApplication::translate("WeighScreen_Drafting", "Draft", "Label"), this);
    m_title->setObjectName(QStringLiteral("draftingTitle"));
    m_title->setFont(FontFactory::current()->draftingQuadrantTitleFont());
    m_title->setFixedHeight(style->draftingQuadrantTitleHeight());

    m_container = new QWidget(this);
    m_containerLayout = new QHBoxLayout(m_container);
    m_containerLayout->setContentsMargins(0, 0, 0, 0);
    m_containerLayout->setSpacing(0);
    m_arrow = new DraftingArrowWidget(m_container);
    m_arrow->setMinimumHeight(style->screenHeight() / 3);
    m_statForm = new QWidget(m_container);
    m_statForm->setObjectName(QStringLiteral("draftStatisticsForm"));
    m_statFormLayout = new QVBoxLayout(m_statForm);
    m_statFormLayout->setContentsMargins(0, 0, 0, 0);
    m_statFormLayout->addStretch(1);
    m_containerLayout->addWidget(m_arrow, 1);
    m_containerLayout->addWidget(m_statForm, 1);

    // An override picked here reaches the state machine as entered data.
    QObject* machine = INamingService::isActive()
        ? INamingService::instance()->resolve(SM::ISessionStateMachine::Name())
        : nullptr;
    auto* sessionMachine = dynamic_cast<SM::ISessionStateMachine*>(machine);
    if (sessionMachine && sessionMachine->getSignaller()) {
        const bool ok = bool(connect(m_arrow, &DraftingArrowWidget::draftDirectionChanged,
                                     sessionMachine->getSignaller(), &SM::StateMachineSignaller::eh_DataEntry));
        if (!ok)
            QLOG(Log::Error | Log::Gui) << "DraftingWidget::DraftingWidget - the override is not connected";
    }

    m_presenter = new DraftingPresenter(this, this);
}

QList<QSharedPointer<AbstractContextAction>> DraftingWidget::actionList() const
{
    const QSharedPointer<AbstractContextAction> settings = changeScreenToDraftingSettingsAction();
    if (!settings)
        return {};
    return {settings};
}

void DraftingWidget::resizeEvent(QResizeEvent* event)
{
    BasePage::resizeEvent(event);
    const int titleHeight = StyleAttributeLibrary::current()->draftingQuadrantTitleHeight();
    m_title->setGeometry(0, 0, width(), titleHeight);
    m_container->setGeometry(0, titleHeight, width(), qMax(0, height() - titleHeight));
}

void DraftingWidget::populateStatItems(const QList<QString>& names)
{
    if (!m_container)
        return;
    for (FormFieldItem* item : qAsConst(m_statItems))
        item->deleteLater();
    m_statItems.clear();
    for (const QString& name : names) {
        if (FormFieldItem* item = createFormItem(name)) {
            m_statItems.append(item);
            m_statFormLayout->insertWidget(m_statFormLayout->count() - 1, item);
        }
    }
}

FormFieldItem* DraftingWidget::createFormItem(const QString& fieldName)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager()
                                                            : nullptr;
    const FieldPtr field = fields ? fields->getField(fieldName, true) : FieldPtr();
    if (!field)
        return nullptr;
    AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current();
    AbstractFontFactory* fonts = FontFactory::current();

    // A count's words come from the statistics that own it: the field made
    // for its name knows only the name.
    bool hasIcon = false;
    IconFactory::IconType iconType = IconFactory::IconType();
    QString text;
    if (Singleton<AbstractSessionStatModelLocator>::exists())
        text = Singleton<AbstractSessionStatModelLocator>::instance().statItemLabelNameAndIconType(fieldName, &hasIcon,
                                                                                                 &iconType);
    if (text.isEmpty())
        text = field->longLabel();
    // "Draft Left" shows as "Left" beside its arrow.
    text.remove(tr("Draft") + QLatin1Char(' '), Qt::CaseSensitive);
    CustomFormFieldLabel* label
        = CustomWidgetFactory::createLabel(text, fonts->dataEntryFormFieldLabelFont(), m_statForm, false);

    QLabel* iconLabel = nullptr;
    if (hasIcon) {
        iconLabel = CustomWidgetFactory::createIconLabel(iconType, style->draftingQuadrantStatItemHeight(), m_statForm,
                                                         Qt::white);
        label->setObjectName(Direction::mapIconTypeToDirectionString(iconType));
    }

    auto* editor = new CustomLineEdit(m_statForm, fieldName);
    editor->setObjectName(fieldName);
    editor->setFont(fonts->draftingQuadrantStatItemBaseFont());
    editor->setBorderColourWhenNoFocus(style->draftingQuadrantStatItemBorderColour());
    editor->setFixedWidth(QFontMetrics(editor->font()).horizontalAdvance(QString(kStatItemEditorChars, 'w')));
    label->setBuddy(editor);

    auto* item = new FormFieldItem(label, iconLabel, nullptr, editor, nullptr, nullptr, field,
                                   style->draftingQuadrantStatItemSpacing(),
                                   style->draftingQuadrantStatItemTopAndBottomMargins(), Qt::AlignVCenter, m_statForm);
    item->setMaxWidthOnLeftOfColon(style->draftingQuadrantStatItemMaxWidthOnLeftOfColon());
    return item;
}

void DraftingWidget::setStatItemValue(const QString& name, const QString& value)
{
    IFieldManager* fields = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldManager()
                                                            : nullptr;
    const FieldPtr field = fields ? fields->getField(name, true) : FieldPtr();
    if (!field)
        return;
    for (FormFieldItem* item : qAsConst(m_statItems)) {
        if (!item->editsField(field))
            continue;
        QWidget* editor = item->editorWidget(field);
        const int needed = editor ? QFontMetrics(editor->font()).horizontalAdvance(value) : 0;
        if (editor && editor->width() < needed)
            editor->setFixedWidth(needed);
        item->setEditorValue(value, field);
    }
}
