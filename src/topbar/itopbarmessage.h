#pragma once

#include <QIcon>
#include <QString>

namespace MessageCategory {
// The colour scheme of the top bar for a message.
enum Category {
    Normal = 0,
    Red = 1,
    Yellow = 2,
    Green = 3,
};
} // namespace MessageCategory

// One message that may be shown in the top bar; it decides for itself,
// whenever asked, whether it is visible now.
class ITopBarMessage
{
public:
    enum HAlign {
        Left = 0,
        Centre = 1,
        CentreRightOfIconBar = 2,
    };

    virtual ~ITopBarMessage() = default;
    virtual QString text() const = 0;
    virtual int priority() const = 0;
    virtual MessageCategory::Category cat() const = 0;
    virtual QIcon icon() const = 0;
    virtual HAlign align() const = 0;
    virtual bool visible() const = 0;
};

// The stored-value base of every concrete message; the deriving class gives
// isVisible().
template <class Derived>
class TopBarMessage : public ITopBarMessage
{
public:
    TopBarMessage(const QString& text, int priority, MessageCategory::Category category, HAlign align,
                  const QIcon& icon)
        : m_text(text)
        , m_priority(priority)
        , m_category(category)
        , m_align(align)
        , m_icon(icon)
    {
    }

    QString text() const override { return m_text; }
    int priority() const override { return m_priority; }
    MessageCategory::Category cat() const override { return m_category; }
    QIcon icon() const override { return m_icon; }
    HAlign align() const override { return m_align; }
    bool visible() const override { return static_cast<const Derived*>(this)->isVisible(); }

private:
    QString m_text;
    int m_priority;
    MessageCategory::Category m_category;
    HAlign m_align;
    QIcon m_icon;
};

// The title of the current screen: always visible, lowest priority.
class ScreenTitleMsg : public TopBarMessage<ScreenTitleMsg>
{
public:
    using TopBarMessage<ScreenTitleMsg>::TopBarMessage;
    bool isVisible() const { return true; }
};
