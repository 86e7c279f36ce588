#pragma once
// The texts of the user and room queries that the user reads.

#include <QString>

namespace hosttext {

// The name shown for a user who wears the cloak, wherever the library names him (chat
// lines, the recipient box, the send confirmation).
inline QString CloakName()
{
    return QStringLiteral("神秘人");
}

} // namespace hosttext
