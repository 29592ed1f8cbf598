/*
 * Puts a cache of texts in front of the store. A read looks in the cache first and asks the store
 * on a miss, keeping whatever came back, defaults included. A write goes to the store, then
 * updates the cache and emits the signal last, so a listener that reads the value back finds the
 * cache already up to date.
 */
#include "Settings.h"

#include "RegistryToolbox.h"

Settings::Settings(RegistryToolbox &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

bool Settings::get(const BoolKey &key)
{
    // Nonzero counts as true: a stored 2 reads as true, and setting true then replaces it with 1
    // and announces a change.
    return readInteger(key.key(), key.fallback ? 1 : 0) != 0;
}

int Settings::get(const IntKey &key)
{
    return readInteger(key.key(), key.fallback);
}

QString Settings::get(const TextKey &key)
{
    return readText(key.key(), QString::fromUtf8(key.fallback));
}

int Settings::get(const IntKey &key, int fallback)
{
    return readInteger(key.key(), fallback);
}

QString Settings::get(const TextKey &key, const QString &fallback)
{
    return readText(key.key(), fallback);
}

int Settings::readInteger(const QString &name, int fallback)
{
    const auto known = m_known.constFind(name);
    // A cached value wins over the fallback passed in: after a miss that returned the fallback
    // 100, a call with 200 still gets 100.
    if (known != m_known.cend())
        return known->toInt();
    const int value = m_store.readInteger(name, fallback);
    m_known.insert(name, QString::number(value));
    return value;
}

QString Settings::readText(const QString &name, const QString &fallback)
{
    const auto known = m_known.constFind(name);
    if (known != m_known.cend())
        return *known;
    QString value = m_store.readString(name, fallback);
    m_known.insert(name, value);
    return value;
}

void Settings::set(const BoolKey &key, bool value)
{
    write(key.key(), QString::number(value ? 1 : 0), true);
}

void Settings::set(const IntKey &key, int value)
{
    write(key.key(), QString::number(value), true);
}

void Settings::set(const TextKey &key, const QString &value)
{
    write(key.key(), value, false);
}

void Settings::write(const QString &name, const QString &value, bool integer)
{
    const auto known = m_known.constFind(name);
    // A name not in the cache counts as changed, even if the store already holds this value.
    const bool same = known != m_known.cend() && *known == value;
    if (integer)
        m_store.writeInteger(name, value.toInt());
    else
        m_store.writeString(name, value);
    // An empty text reads as missing: the next read takes the default again.
    if (!integer && value.isEmpty())
        m_known.remove(name);
    else
        m_known.insert(name, value);
    if (!same)
        emit changed(name);
}
