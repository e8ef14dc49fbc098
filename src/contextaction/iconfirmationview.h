#pragma once

class QString;

// The confirmation page as its presenter sees it.
class IConfirmationView
{
public:
    virtual ~IConfirmationView() = default;
    virtual void setMainMsg(const QString& message) = 0;
    virtual void setAuxMsg(const QString& message) = 0;
};
