/*
 * Reads both variants as text, so one that holds no value counts as empty.
 */
#include "registration.h"

bool IsRegistrationIncomplete(const QVariant &Fio, const QVariant &Nm, const QString &Cl)
{
    return Fio.toString().isEmpty() || Nm.toString().isEmpty() || Cl.isEmpty();
}
