#pragma once

#include <QString>

// One telephone of a user of the installation.
struct UserPhone
{
    QString userId;
    QString number;
    QString description;
};
