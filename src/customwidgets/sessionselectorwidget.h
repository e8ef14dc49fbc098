#pragma once

#include "customwidgets/customcombobox.h"

#include <QList>

// The combo box with which a screen picks a session: newest first, each
// entry the name and its start date, the current session marked and bold,
// names shortened to the box's width. Each entry's user data is its id.
class SessionSelectorWidget : public CustomComboBoxWithBuddy
{
    Q_OBJECT

public:
    static inline const QString kAsteriskStr = QStringLiteral("\u2217");

    explicit SessionSelectorWidget(QWidget* parent);
    ~SessionSelectorWidget() override;

    // Sessions not to list from the next initialise() on.
    void setExclusiveSessionList(const QList<long long>& ids) { m_excluded = ids; }
    // Rebuilds the entries from the database without emitting index changes.
    void initialise();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width a name may take before the room for its date.
    int nameWidth() const;
    // Room for the widest entry as it reads.
    void updateMinimumWidth();

    QList<QObject*> m_labels;
    QList<long long> m_excluded;
    // From the last initialise(): whether a name was shortened, and the
    // most room an entire name took (a bound of it).
    bool m_anyNameShortened = false;
    int m_widestName = 0;
    // Filled before the box had a size: its minimum comes with its first.
    bool m_minimumWidthPending = false;
};
