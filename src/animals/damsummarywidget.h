#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QWidget>

class FieldList;
class QLabel;
class QStackedWidget;

// Beside the data-entry form in offspring pairing: the three steps while no
// dam is set, otherwise the dam's ID fields and her offspring count.
class DamSummaryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DamSummaryWidget(QWidget* parent);

    void setDamInfo(const QMap<QString, QVariant>& animalData, const QMap<QString, QVariant>& weightData,
                    FieldList& layout);
    void clearDamInfo();

    QStackedWidget* widgetStack() const { return m_widgetStack; }
    QLabel* offspringCount() const { return m_offspringCount; }
    // The name and value labels of each shown field.
    const QMap<QString, QPair<QLabel*, QLabel*>>& rows() const { return m_rows; }

private:
    QLabel* makeLabel(const QString& objectName, const QString& text, QWidget* parent, bool wrap);

    QStackedWidget* m_widgetStack = nullptr;
    QWidget* m_idContainer = nullptr;
    QLabel* m_offspringCount = nullptr;
    QMap<QString, QPair<QLabel*, QLabel*>> m_rows;
};
