#pragma once

class QHeaderView;
class QString;
class RegistryToolbox;

// Stores and restores the column order, sort indicator and widths of a list
// view's header under the client key's "GUI\ListView…" subkeys, named after the
// list view ("lvIncomingOrder", "lvIncomingSortType", "lvIncoming0", ...).
namespace ListViewLayout {

void store(const QHeaderView &header, const QString &name, RegistryToolbox &settings);
void restore(QHeaderView &header, const QString &name, RegistryToolbox &settings);

} // namespace ListViewLayout
