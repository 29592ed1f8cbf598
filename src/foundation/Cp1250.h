#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text on the CTI connection and the UDP channel is Windows code page 1250.
namespace Cp1250 {
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);
} // namespace Cp1250
