#pragma once

#include <QString>
#include <QVariant>

// A registration is incomplete when any of the three stored texts is exactly empty; a text of
// blanks counts as filled, and nothing else is checked.
bool IsRegistrationIncomplete(const QVariant &Fio, const QVariant &Nm, const QString &Cl);
