#pragma once

#include "SettingKey.h"

#include <QHash>
#include <QObject>
#include <QString>

class RegistryToolbox;

// The client's settings, typed: each value is read by its key (foundation/ClientKeys.h),
// which brings its default, and every change is told to whoever listens. Reads
// follow the store's rule (a missing or unusable value takes its default, which is
// written back) and are kept, so a value read on a hot path costs a lookup.
class Settings : public QObject
{
    Q_OBJECT
public:
    explicit Settings(RegistryToolbox &store, QObject *parent = nullptr);

    bool get(const BoolKey &key);
    int get(const IntKey &key);
    QString get(const TextKey &key);
    // With a default that depends on the machine (a screen position, a path).
    int get(const IntKey &key, int fallback);
    QString get(const TextKey &key, const QString &fallback);

    // Stores the value at once; a value that changed is announced.
    void set(const BoolKey &key, bool value);
    void set(const IntKey &key, int value);
    void set(const TextKey &key, const QString &value);

    // Forgets what was read of a value: the next read goes to the store again.
    void forget(const QString &name) { m_known.remove(name); }

    RegistryToolbox &store() { return m_store; }

signals:
    void changed(const QString &name);

private:
    int readInteger(const QString &name, int fallback);
    QString readText(const QString &name, const QString &fallback);
    void write(const QString &name, const QString &value, bool integer);

    RegistryToolbox &m_store;
    QHash<QString, QString> m_known;
};
