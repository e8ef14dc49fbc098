#pragma once

#include <QString>

// Text of a request or reply body fit for the log: the values of
// "access_token", "refresh_token" and "password" (JSON members or form
// fields) are replaced by "***".
namespace CloudLogText {
QString masked(const QString& body);
}
