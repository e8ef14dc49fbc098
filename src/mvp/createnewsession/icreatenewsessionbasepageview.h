#pragma once

#include <QString>

// What the new-session presenter needs of its page.
class ICreateNewSessionBasePageView
{
public:
    virtual ~ICreateNewSessionBasePageView() = default;
    virtual QString sessionName() const = 0;
    virtual void setSessionName(const QString& name) = 0;
    virtual QString sessionNote() const = 0;
    virtual void setSessionNote(const QString& note) = 0;
    virtual void setInstructionText(const QString& text) = 0;
    // Ends any edit in progress, taking what was typed.
    virtual void ensureEndOfEditing() = 0;
};
