#pragma once

#include <QStringList>
#include <QtGlobal>

// What a process holds at one moment, read from /proc: its open descriptors
// (and what each one is), its resident memory and its threads. -1 where a
// value could not be read.
struct ResourceSample
{
    int descriptors = -1;
    qint64 rssKb = -1;
    int threads = -1;
    // What the descriptors point at, sorted; sockets, pipes and the like without
    // their inode numbers, so that samples compare by kind.
    QStringList targets;

    // The wake-up descriptor of an event loop: one per thread that runs one
    // (Qt's host-lookup pool thread comes and goes with it).
    static inline const QString kWakeUpKind = QStringLiteral("anon_inode:[eventfd]");

    bool isValid() const { return descriptors >= 0 && rssKb >= 0; }
    int wakeUps() const { return int(targets.count(kWakeUpKind)); }
    // Sockets, files, pipes: what a reconnection could leave behind.
    int heldDescriptors() const { return descriptors - wakeUps(); }
    static ResourceSample of(qint64 pid);
    // Targets held here beyond those of `earlier`, each as often as it is extra.
    QStringList targetsBeyond(const ResourceSample &earlier) const;
};
