/*
 * Builds the pages as tabs and decides which of them are shown. The object name of a page ties
 * everything together: the menu items, the Alt keys, the height kinds and the stored visibility
 * all refer to it, and page() turns it into a widget. The constructor makes the tabs and the menu,
 * loadLayout then applies the stored visibility and heights, and a choice in the menu goes through
 * applyPageChoice to the tabs and on to storeVisibility. loadLayout also supplies the store,
 * without which nothing is saved.
 */
#include "SettingsArea.h"

#include "AboutPage.h"
#include "ConfigPage.h"

#include "contacts/ContactTab.h"
#include "contacts/HistoryTab.h"
#include "core/Klient.h"
#include "foundation/RegistryToolbox.h"
#include "media/VoipConfigPage.h"
#include "notify/ForumPane.h"
#include "notify/NotificationsPage.h"
#include "notify/SoundSettingsPage.h"
#include "notify/VoiceMailPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabBar>

#include <array>

namespace {

// page is the object name by which the tab is found; title is the untranslated text, which okno
// translates when the menu is built.
struct Choice
{
    const char *page;
    const char *title;
};

// The page-choice menu's items, in its order.
constexpr std::array<Choice, 11> kChoices{{
    {"TabHisto", QT_TRANSLATE_NOOP("TOkno", "Historia")},
    {"TabVoiceMail", QT_TRANSLATE_NOOP("TOkno", "Poczta głos.")},
    {"TabRecords", QT_TRANSLATE_NOOP("TOkno", "Nagrania")},
    {"tabUsers", QT_TRANSLATE_NOOP("TOkno", "Użytkownicy")},
    {"TabBaza", QT_TRANSLATE_NOOP("TOkno", "Baza własna")},
    {"Baza_centralna", QT_TRANSLATE_NOOP("TOkno", "Baza centralna")},
    {"Przypomnienie", QT_TRANSLATE_NOOP("TOkno", "Terminarz")},
    {"TabForum", QT_TRANSLATE_NOOP("TOkno", "Forum")},
    {"TabKonfig", QT_TRANSLATE_NOOP("TOkno", "Konfiguracja CTI")},
    {"Dzwieki", QT_TRANSLATE_NOOP("TOkno", "Dźwięki")},
    {"TabWersja", QT_TRANSLATE_NOOP("TOkno", "O programie")},
}};

// Pages whose visibility is kept: the menu's, and the VoIP configuration's.
constexpr std::array<const char *, 11> kKeptVisibility{"TabHisto",      "TabVoiceMail",   "TabRecords",    "tabUsers",
                                                       "TabBaza",       "Baza_centralna", "Przypomnienie", "TabForum",
                                                       "tabVoipConfig", "Dzwieki",        "TabWersja"};

// The menu's texts are marked for the TOkno context, so they are looked up there; tr would search
// under SettingsArea instead.
QString okno(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

// TabForum is kept as TabForum_Visible, so renaming a page's object loses the choice stored for
// it.
QString visibleValue(const QString &page)
{
    return page + QStringLiteral("_Visible");
}

} // namespace

SettingsArea::SettingsArea(Klient &k, UstawBinder &binder, TfrmTrayPager &pager, SoundPlayer &sounds, QWidget *parent)
    : QTabWidget(parent)
    , m_klient(k)
{
    setObjectName(QStringLiteral("Zakladki"));
    // The window's height decides the area's, as each page keeps it; a page then
    // gives way rather than push the face above it.
    setMinimumHeight(1);
    // A page that gets no object name here needs it from its own class, or page() cannot find it.
    m_pages.own = new ContactTab(k.contacts(), k.contactActions(), k.callControl(), k.session(), false, this);
    m_pages.own->setObjectName(QStringLiteral("TabBaza"));
    m_pages.central = new ContactTab(k.contacts(), k.contactActions(), k.callControl(), k.session(), true, this);
    m_pages.central->setObjectName(QStringLiteral("Baza_centralna"));
    m_pages.history = new HistoryTab(k.history(), k.ownPhones(), k.callControl(), this);
    m_pages.history->setObjectName(QStringLiteral("TabHisto"));
    m_pages.config = new ConfigPage(k, binder, this);
    m_pages.notifications = new NotificationsPage(binder, pager, this);
    m_pages.notifications->setObjectName(QStringLiteral("TabPowiadomienia"));
    m_pages.sounds = new SoundSettingsPage(sounds, this);
    m_pages.about = new AboutPage(this);
    m_pages.voiceMail = new VoiceMailPage(k.voiceMail(), k.voiceBoxes(), k.callControl(), k.numberNames(), this);
    auto *forum = new ForumPane(k.forum(), this);
    forum->setObjectName(QStringLiteral("TabForum"));
    // RecordingWiring inserts its tab among these later, so a page's index is looked up with
    // indexOf at each use and not remembered.
    addTab(m_pages.own, tr("Baza własna"));
    addTab(m_pages.central, tr("Baza centralna"));
    addTab(m_pages.history, tr("Historia"));
    addTab(m_pages.voiceMail, tr("Poczta głos."));
    addTab(forum, tr("Forum"));
    addTab(m_pages.config, tr("Konfiguracja CTI"));
    addTab(m_pages.notifications, tr("Powiadomienia"));
    addTab(m_pages.sounds, tr("Dźwięki"));
    addTab(m_pages.about, tr("O programie"));
    // The VoIP settings' tab stays hidden; its values are read all the same.
    const int voipTab = addTab(new VoipConfigPage(k.voip(), binder, k.session(), this), tr("Konfiguracja VOIP"));
    setTabVisible(voipTab, false);

    buildPageChoice();
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar(), &QWidget::customContextMenuRequested, this, &SettingsArea::showPageChoice);
}

// The first match wins. An empty name would match a page that has none, so the menu methods test
// for that before calling.
QWidget *SettingsArea::page(const QString &name) const
{
    for (int index = 0; index < count(); ++index)
        if (widget(index)->objectName() == name)
            return widget(index);
    return nullptr;
}

void SettingsArea::selectPage(const QString &name)
{
    QWidget *wanted = page(name);
    if (!wanted)
        return;
    // Made visible first, so that the current page is not one with a hidden tab. The change is not
    // stored here; it reaches the settings with the next applyPageChoice.
    setTabVisible(indexOf(wanted), true);
    setCurrentWidget(wanted);
}

// Null and names not listed fall to Fixed, as TabPowiadomienia and Dzwieki do. A new page that
// holds a list has to be added to the names here, or its height counts as fixed.
PageHeights::Kind SettingsArea::kindOf(const QWidget *page)
{
    static const QStringList lists{QStringLiteral("TabHisto"),       QStringLiteral("TabVoiceMail"),
                                   QStringLiteral("TabRecords"),     QStringLiteral("TabBaza"),
                                   QStringLiteral("Baza_centralna"), QStringLiteral("TabForum"),
                                   QStringLiteral("tabUsers")};
    const QString name = page ? page->objectName() : QString();
    if (lists.contains(name))
        return PageHeights::Kind::List;
    if (name == QLatin1String("Przypomnienie"))
        return PageHeights::Kind::Calendar;
    if (name == QLatin1String("TabKonfig"))
        return PageHeights::Kind::Configuration;
    return PageHeights::Kind::Fixed;
}

QString SettingsArea::pageOfAltKey(int key)
{
    switch (key) {
    case Qt::Key_H: return QStringLiteral("TabHisto");
    case Qt::Key_F: return QStringLiteral("TabForum");
    case Qt::Key_U: return QStringLiteral("tabUsers");
    case Qt::Key_B: return QStringLiteral("TabBaza");
    case Qt::Key_S: return QStringLiteral("Baza_centralna");
    case Qt::Key_T: return QStringLiteral("Przypomnienie");
    case Qt::Key_K: return QStringLiteral("TabKonfig");
    case Qt::Key_D: return QStringLiteral("Dzwieki");
    case Qt::Key_P:
    case Qt::Key_R: return QStringLiteral("TabWersja");
    default: return QString();
    }
}

void SettingsArea::loadLayout(RegistryToolbox &store, int screenHeight)
{
    // Kept by address for later writes, so the store must outlive its use by this area.
    m_store = &store;
    for (const char *pageName : kKeptVisibility) {
        QWidget *kept = page(QLatin1String(pageName));
        if (!kept)
            continue;
        // The VoIP settings stay hidden. The recordings page is hidden until the
        // user picks it in the page choice: without it a recording could not be
        // started or kept by hand.
        const QString name = kept->objectName();
        if (name == QLatin1String("tabVoipConfig"))
            continue;
        const bool shownByDefault = name != QLatin1String("TabRecords");
        // readBool writes a missing value back, so a first run stores 1 for TabHisto and 0 for
        // TabRecords.
        setTabVisible(indexOf(kept), store.readBool(visibleValue(name), shownByDefault));
    }
    // Built from the number of tabs at this moment, one more reason to add the pages before this
    // call.
    m_heights = PageHeights(count());
    m_heights.load(store, screenHeight);
}

void SettingsArea::buildPageChoice()
{
    m_choice = new QMenu(this);
    m_choice->setObjectName(QStringLiteral("popupZakladki"));
    QAction *title = m_choice->addAction(okno(QT_TRANSLATE_NOOP("TOkno", "Pokazywane zakładki:")));
    title->setEnabled(false);
    m_choice->addSeparator();
    for (const Choice &choice : kChoices) {
        QAction *item = m_choice->addAction(okno(choice.title));
        // Links the item to its page. The title and the separator have no object name, which is
        // how the loops over the actions pass over them.
        item->setObjectName(QLatin1String(choice.page));
        item->setCheckable(true);
        const QLatin1String name(choice.page);
        // The configuration page is always shown.
        if (name == QLatin1String("TabKonfig")) {
            item->setChecked(true);
            // applyPageChoice skips disabled items, so the menu leaves this page's visibility
            // alone.
            item->setEnabled(false);
        }
        // triggered is not emitted by setChecked, so refreshing the marks in showPageChoice does
        // not apply them.
        connect(item, &QAction::triggered, this, &SettingsArea::applyPageChoice);
    }
}

void SettingsArea::showPageChoice(const QPoint &at)
{
    for (QAction *item : m_choice->actions()) {
        QWidget *shown = item->objectName().isEmpty() ? nullptr : page(item->objectName());
        if (!shown) {
            // The calendar's page comes with the calendar.
            if (!item->objectName().isEmpty())
                item->setVisible(false);
            continue;
        }
        // Refreshed at each opening because selectPage can show a page without touching its item;
        // applyPageChoice reads all the items and would otherwise hide that page again.
        item->setChecked(isTabVisible(indexOf(shown)));
    }
    m_choice->popup(tabBar()->mapToGlobal(at));
}

void SettingsArea::applyPageChoice()
{
    for (QAction *item : m_choice->actions()) {
        QWidget *shown = item->objectName().isEmpty() ? nullptr : page(item->objectName());
        if (shown && item->isEnabled())
            setTabVisible(indexOf(shown), item->isChecked());
    }
    storeVisibility();
}

void SettingsArea::storeVisibility()
{
    if (!m_store)
        return;
    for (const char *name : kKeptVisibility)
        if (QWidget *kept = page(QLatin1String(name)))
            m_store->writeBool(visibleValue(kept->objectName()), isTabVisible(indexOf(kept)));
}
