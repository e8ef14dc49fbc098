#pragma once

#include "customwidgets/customwidgetheaderview.h"

#include <QSet>

// A header with one heading button per model column, rebuilt whenever the
// model's columns or headings change; the focused heading keeps the focus.
class CustomSelectableHeaderView : public CustomWidgetHeaderView
{
    Q_OBJECT

public:
    explicit CustomSelectableHeaderView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    // Kept for the section: a heading button made again later takes it too.
    void setSectionFocusable(int section, bool focusable);

public slots:
    void resetHeader();

private:
    bool buttonsMatchModel() const;
    void eh_rowsInserted(const QModelIndex& parent, int first, int last);

    QSet<int> m_unfocusableSections;
};
