#pragma once

class QString;
class TOkno;
class TrayIcon;

// The tray icon of the main window: its faces follow the link and the calls,
// its menu brings back the window, its pages and its windows.
class TrayWiring
{
public:
    static TrayIcon *attach(TOkno &window);
    // A page from the tray menu: a history sub-page or a page of the settings area.
    static void showPage(TOkno &window, const QString &page);

private:
    static void attachPager(TOkno &window, TrayIcon &tray);
};
