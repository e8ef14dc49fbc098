#pragma once

#include "animals/headingwidgetcontainer.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class CustomFocusableLabel;
class CustomLineEdit;
class QGridLayout;

// The label-and-editor pairs of an animal's user-defined ID fields in the
// heading of the animal screens: builds them for a list of field names,
// fills them with values, finds an editor by field name and lays the pairs
// out in one row of a grid. The widgets belong to the layout they are put
// in, not to the container.
class CustomIdFieldContainer : public QObject
{
    Q_OBJECT

public:
    struct IdWidgets {
        CustomLineEdit* lineEdit = nullptr;
        CustomFocusableLabel* label = nullptr;
    };

    CustomIdFieldContainer(HeadingWidgetContainer::TranslationContext context, const QList<QString>& names,
                           QObject* parent);

    CustomLineEdit* getIdLineEdit(const QString& name) const;
    CustomFocusableLabel* getIdLabel(const QString& name) const;
    QList<CustomLineEdit*> allIdLineEdits() const;
    void setIdValues(const QMap<QString, QString>& values);
    QString customIdLineEditTranslatedToolTipText() const;
    void addIdWidgetsToGridLayout(QGridLayout* grid);

private:
    QMap<QString, IdWidgets> m_idWidgets;
    HeadingWidgetContainer::TranslationContext m_context;
};
