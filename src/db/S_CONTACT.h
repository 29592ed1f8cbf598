#pragma once

#include <QString>

// One contact of the central or an own base.
struct S_CONTACT
{
    QString id;
    qint32 groupId = 0;
    QString name;
    QString firstName;
    QString jobPosition;
    QString phone;
    QString home;
    QString mobile;
    QString mail;
    QString www;
    QString company;
    QString address;
    QString city;
    QString postcode;
};
