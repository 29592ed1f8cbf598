#pragma once

#include "widgets/PageHeights.h"

#include <QTabWidget>

class AboutPage;
class ConfigPage;
class ContactTab;
class HistoryTab;
class Klient;
class NotificationsPage;
class QMenu;
class RegistryToolbox;
class SoundPlayer;
class SoundSettingsPage;
class TfrmTrayPager;
class UstawBinder;
class VoiceMailPage;

// The main window's settings area ("Zakladki"): its pages, which of them are
// shown (the page-choice menu of the tabs, kept in the settings), the page an
// Alt shortcut opens, and the window height each page keeps.
class SettingsArea : public QTabWidget
{
    Q_OBJECT
public:
    struct Pages
    {
        ContactTab *own = nullptr;
        ContactTab *central = nullptr;
        HistoryTab *history = nullptr;
        VoiceMailPage *voiceMail = nullptr;
        ConfigPage *config = nullptr;
        NotificationsPage *notifications = nullptr;
        SoundSettingsPage *sounds = nullptr;
        AboutPage *about = nullptr;
    };

    SettingsArea(Klient &klient, UstawBinder &binder, TfrmTrayPager &pager, SoundPlayer &sounds,
                 QWidget *parent = nullptr);

    const Pages &pages() const { return m_pages; }
    PageHeights &heights() { return m_heights; }

    // The page of that object name, or null.
    QWidget *page(const QString &name) const;
    // Selects a page, showing it first if the user had hidden it.
    void selectPage(const QString &name);
    // How a page decides the window's height.
    static PageHeights::Kind kindOf(const QWidget *page);
    // The page Alt with that key opens ("" for none).
    static QString pageOfAltKey(int key);

    // Reads which pages are shown ("…_Visible") and the stored heights; called once every page exists.
    void loadLayout(RegistryToolbox &store, int screenHeight);
    QMenu *pageChoiceMenu() const { return m_choice; }
    // Makes each page visible as its menu item is checked, and stores them all.
    void applyPageChoice();

private:
    void buildPageChoice();
    void showPageChoice(const QPoint &at);
    void storeVisibility();

    Klient &m_klient;
    Pages m_pages;
    PageHeights m_heights;
    QMenu *m_choice = nullptr;
    RegistryToolbox *m_store = nullptr;
};
