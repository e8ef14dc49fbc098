#pragma once

#include "customwidgets/customheaderview.h"

#include <QMap>

// A horizontal header that keeps one widget over each section, moved and
// sized with it; Left and Right in those widgets move the column selection,
// and a widget taking the focus tells its column.
class CustomWidgetHeaderView : public CustomHeaderView
{
    Q_OBJECT
    Q_PROPERTY(bool keyNavigationEnabled READ keyNavigationEnabled WRITE setKeyNavigationEnabled)

public:
    explicit CustomWidgetHeaderView(QWidget* parent);
    ~CustomWidgetHeaderView() override;

    // Replaces (and deletes) the section's widget; null only removes it.
    void setWidgetForSection(QWidget* widget, int section, bool managed, bool bypassKeyListener);
    QWidget* widgetForSection(int section) const;
    static bool isWidgetManaged(QWidget* widget);
    void setWidgetGeometry(int section);
    void clearManagedWidgets();
    // The first section whose widget has the keyboard focus; -1 when none.
    int focusedColumn() const;
    QList<int> sections() const;
    bool keyNavigationEnabled() const { return m_keyNavigationEnabled; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void setKeyNavigationEnabled(bool on) { m_keyNavigationEnabled = on; }
    void fixWidgetPositions();
    void handleSectionResized(int section);
    void handleSectionMoved(int section, int oldVisual, int newVisual);

signals:
    void moveColumnSelectionLeft();
    void moveColumnSelectionRight();
    void columnSelected(int section);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeFromVisual(int firstVisual);

    QMap<int, QWidget*> m_widgets;
    bool m_keyNavigationEnabled = true;
};
