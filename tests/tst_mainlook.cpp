// The main window as it looks and hides: the colour schemes on its named parts,
// the skinned face's shape, the settings area's page heights across a change of
// look and a drag of the resize bar, the tray menu's pages, the Alt keys and F1,
// the page choice, the side panel of speed-dial buttons and hiding after a period
// without use.

#include "app/AutoHide.h"
#include "app/HelpFile.h"
#include "app/MainFace.h"
#include "app/SettingsArea.h"
#include "app/TOkno.h"
#include "app/TrayIcon.h"
#include "app/WindowLook.h"
#include "contacts/HistoryTab.h"
#include "core/Klient.h"
#include "foundation/ClientKeys.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "foundation/WindowKeys.h"
#include "link/TOpisForm.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "widgets/ColourScheme.h"
#include "widgets/SkinFace.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Each test builds a real TOkno through createWindow in the look it needs, then works it by
// settings, clicks, keys or direct calls and compares sizes, colours and stored values. The
// settings file is removed before each test, while the directory and the peer serve the whole run.
class tst_MainLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void schemeReachesTheNamedParts_data();
    void schemeReachesTheNamedParts();
    void skinnedLookHasTheFacesShape();
    void listPageTakesItsHeightAndTheBarDragsIt();
    void switchingLooksKeepsEachPagesArea();
    void trayMenuOpensPages_data();
    void trayMenuOpensPages();
    void altKeysOpenPages();
    void f1OpensTheGuideOrSaysItCannot();
    void pageChoiceHidesAndStoresPages();
    void sidePanelWidensTheSkinnedWindow();
    void hidesAfterItsTimeUnlessADialogHoldsIt();
    void hideTimeBelowThreeIsRefusedInTheField();
    void stayOnTopFollowsItsSetting();
    void draggingStopsAtTheScreensRightEdgeAndStoresThePlace();

private:
    void createWindow(bool skinned);
    QAction *trayAction(const QString &name) const;
    int areaHeight() const;

    QTemporaryDir m_settingsDir;
    ScriptedPeer m_peer;
    // Declared before the window, so that the recorder is destroyed after it.
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<TOkno> m_okno;
};

void tst_MainLook::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Has to come before the first RegistryToolbox or window, which would otherwise use another
    // settings directory.
    qputenv("OSTREL_SETTINGS_DIR", m_settingsDir.path().toLocal8Bit());
    QVERIFY(m_peer.listen());
}

void tst_MainLook::init()
{
    // The window is not made here: each test first chooses its look, and the window must start
    // from an empty settings file.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
}

void tst_MainLook::cleanup()
{
    // The opener is shared by the process. The one set in the F1 test holds a reference to a local
    // list, so it must not outlast that test.
    HelpFile::setOpener([](const QUrl &) { return false; });
    m_okno.reset();
    m_boxes.reset();
}

// Against the scripted peer, never the built-in default address.
void tst_MainLook::createWindow(bool skinned)
{
    // Written before the window is made, since the window takes its server and its look from the
    // store when it starts. Other stored values are left alone, which lets a test open a second
    // window on the first one's settings.
    RegistryToolbox settings;
    settings.writeString(QStringLiteral("Serwer"), QStringLiteral("127.0.0.1"));
    settings.writeString(QStringLiteral("port_tcp"), QString::number(m_peer.port()));
    settings.writeInteger(QStringLiteral("Skora"), skinned ? 1 : 0);
    m_okno = std::make_unique<TOkno>();
    m_okno->show();
    // Sizes, masks and visibility are checked straight after this, so the window has to be on the
    // screen by then.
    QVERIFY(QTest::qWaitForWindowExposed(m_okno.get()));
}

// Looks through the menu's own entries by object name, not by their text, and not inside submenus.
// Gives nullptr when there is none.
QAction *tst_MainLook::trayAction(const QString &name) const
{
    for (QAction *action : m_okno->tray()->menu()->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// The part of the window below the point where the pages begin. That point depends on the look, so
// this height can be compared across a change of look where the window's own height cannot.
int tst_MainLook::areaHeight() const
{
    return m_okno->height() - m_okno->look()->areaTop();
}

void tst_MainLook::schemeReachesTheNamedParts_data()
{
    QTest::addColumn<int>("scheme");
    for (int scheme = 0; scheme < ColourScheme::kCount; ++scheme)
        QTest::addRow("%s", qPrintable(ColourScheme::names().at(scheme))) << scheme;
}

void tst_MainLook::schemeReachesTheNamedParts()
{
    QFETCH(int, scheme);
    createWindow(false);
    // Set while the window is open: the colours must change at once, without a restart.
    m_okno->typedSettings().set(Keys::Kolory, scheme);
    const QColor background = ColourScheme::background(scheme);
    const QColor bar = ColourScheme::bar(scheme);
    QCOMPARE(m_okno->palette().color(QPalette::Window), background);
    for (const char *name : {"Tlo", "treeHistory"}) {
        auto *part = m_okno->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part, name);
        QCOMPARE(part->palette().color(QPalette::Window), background);
        // Base is what lists and fields are painted on, so it has to follow along with Window.
        QCOMPARE(part->palette().color(QPalette::Base), background);
    }
    auto *belka = m_okno->findChild<QWidget *>(QStringLiteral("Belka"));
    QVERIFY(belka);
    QCOMPARE(belka->palette().color(QPalette::Window), bar);
    // Without it the bar would not paint its own background, and the palette's colour would stay
    // unseen.
    QVERIFY(belka->autoFillBackground());
    auto *title = m_okno->findChild<QWidget *>(QStringLiteral("NazwaProgramu"));
    QVERIFY(title);
    QCOMPARE(title->palette().color(QPalette::Window), bar);
    // The title is written in the scheme's background colour on the bar's colour.
    QCOMPARE(title->palette().color(QPalette::WindowText), background);
    // The pages keep the standard colours.
    QCOMPARE(m_okno->pagesArea()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QCOMPARE(m_okno->pagesArea()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // Drawn on the screen, not only set: the bar's middle has the bar's colour.
    const QImage picture = m_okno->grab().toImage();
    // Halfway across the bar and on its last row but one, turned into the window's coordinates
    // because the picture is of the whole window.
    const QPoint middle = belka->mapTo(m_okno.get(), QPoint(belka->width() / 2, belka->height() - 2));
    QCOMPARE(picture.pixelColor(middle), bar);

    // The skinned look gives them the style's colours back.
    m_okno->typedSettings().set(Keys::Skora, true);
    QVERIFY(!belka->autoFillBackground());
    // With scheme 4 the two colours may be the same, so it passes either way.
    QVERIFY(m_okno->palette().color(QPalette::Window) != background || scheme == 4);
}

void tst_MainLook::skinnedLookHasTheFacesShape()
{
    createWindow(true);
    const QRegion mask = m_okno->mask();
    QVERIFY(!mask.isEmpty());
    // The corner of the rectangle lies outside the face and its centre inside.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(mask.contains(QPoint(SkinFace::kWidth / 2, SkinFace::kHeight / 2)));
    QCOMPARE(m_okno->width(), SkinFace::kWidth);
    QCOMPARE(m_okno->height(), SkinFace::kHeight);
    m_okno->typedSettings().set(Keys::Skora, false);
    // An empty mask means that the window has no shape of its own and is a plain rectangle again.
    QVERIFY(m_okno->mask().isEmpty());
}

void tst_MainLook::listPageTakesItsHeightAndTheBarDragsIt()
{
    createWindow(true);
    WindowLook &look = *m_okno->look();
    look.openPage(QStringLiteral("TabHisto"));
    QVERIFY(m_okno->pagesArea()->isVisible());
    // The height a list page gets when none is stored for it.
    QCOMPARE(m_okno->height(), 579);
    auto *bar = m_okno->findChild<QWidget *>(QStringLiteral("BelkaRozszerz"));
    QVERIFY(bar && bar->isVisible());
    // Dragged up above the face's bottom, it snaps just below it.
    const QPoint onBar(bar->width() / 2, 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, onBar);
    // Built by hand, so that it carries the left button as held down and a global position that
    // matches the local one.
    QMouseEvent move(QEvent::MouseMove, QPointF(onBar + QPoint(0, -199)),
                     QPointF(bar->mapToGlobal(onBar + QPoint(0, -199))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    // Following the pointer would give 579 - 199 = 380, so the height stops at the lower limit of
    // 394.
    QCOMPARE(m_okno->height(), 394);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, onBar + QPoint(0, -199));
    const int page = m_okno->pagesArea()->currentIndex();
    RegistryToolbox store;
    // Each page's height is stored under its index, and it is the limited height that is kept, not
    // the one the pointer asked for.
    QCOMPARE(store.readInteger(QStringLiteral("Wysokosc zakladki nr%1").arg(page), -1), 394);
    QCOMPARE(m_okno->typedSettings().get(Keys::Zakladka), page);

    // A stored height beyond the screen gives the list's least useful one.
    m_okno->pagesArea()->heights().set(page, 100000);
    // Another page is opened in between, so that coming back has to take up the height set above.
    // The bar belongs to pages that can be dragged, and this one has none.
    look.openPage(QStringLiteral("TabWersja"));
    QVERIFY(!bar->isVisible());
    look.openPage(QStringLiteral("TabHisto"));
    // Less than the 579 of a page with no stored height: a value that does not fit the screen is
    // not treated like a missing one.
    QCOMPARE(m_okno->height(), 449);
    // Closed, the window is the face alone.
    look.setSettingsOpen(false);
    QCOMPARE(m_okno->height(), SkinFace::kHeight);
    QVERIFY(!bar->isVisible());
}

void tst_MainLook::switchingLooksKeepsEachPagesArea()
{
    createWindow(true);
    WindowLook &look = *m_okno->look();
    look.openPage(QStringLiteral("TabBaza"));
    const int page = m_okno->pagesArea()->currentIndex();
    m_okno->pagesArea()->heights().set(page, 500);
    // Opening the page again makes the window take up the height just set.
    look.openPage(QStringLiteral("TabBaza"));
    QCOMPARE(m_okno->height(), 500);
    const int area = areaHeight();
    m_okno->typedSettings().set(Keys::Skora, false);
    // The area keeps its height and the window's height gives way, since the pages begin elsewhere
    // in the plain look.
    QCOMPARE(areaHeight(), area);
    RegistryToolbox store;
    // The same key holds the height for the look now in use, so the change of look has to rewrite
    // it. Otherwise the next opening would give the page a different area.
    QCOMPARE(store.readInteger(QStringLiteral("Wysokosc zakladki nr%1").arg(page), -1), m_okno->height());
    m_okno->typedSettings().set(Keys::Skora, true);
    // Going there and back must not add or lose a pixel.
    QCOMPARE(m_okno->height(), 500);
    QCOMPARE(store.readInteger(QStringLiteral("Wysokosc zakladki nr%1").arg(page), -1), 500);
}

// The first two columns are object names, of the menu's entry and of the page. The third is the
// history's sub-page, or -1 for pages that have none to check.
void tst_MainLook::trayMenuOpensPages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("subPage");
    QTest::newRow("incoming calls") << "tabIncoming"
                                    << "TabHisto" << int(CallHistory::Incoming);
    QTest::newRow("outgoing calls") << "tabOutgoing"
                                    << "TabHisto" << int(CallHistory::Outgoing);
    QTest::newRow("SMS") << "tabSms"
                         << "TabHisto" << int(CallHistory::Sms);
    QTest::newRow("CTI messages") << "tabMessages"
                                  << "TabHisto" << int(CallHistory::Messages);
    QTest::newRow("users") << "tabUsers"
                           << "tabUsers" << -1;
    QTest::newRow("own base") << "TabBaza"
                              << "TabBaza" << -1;
    QTest::newRow("central base") << "Baza_centralna"
                                  << "Baza_centralna" << -1;
}

void tst_MainLook::trayMenuOpensPages()
{
    QFETCH(QString, item);
    QFETCH(QString, page);
    QFETCH(int, subPage);
    createWindow(false);
    // Hidden first, so that the entry has to bring the window back as well as open the page.
    m_okno->hide();
    QAction *action = trayAction(item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(m_okno->isVisible());
    QVERIFY(m_okno->pagesArea()->isVisible());
    QCOMPARE(m_okno->pagesArea()->currentWidget()->objectName(), page);
    if (subPage >= 0)
        QCOMPARE(int(m_okno->historyTab()->activeSubPage()), subPage);
    // "Ostrel" hides the window and brings it back.
    trayAction(QStringLiteral("Okno1"))->trigger();
    // The first use hides the window because the entry above has just shown it.
    QVERIFY(!m_okno->isVisible());
    trayAction(QStringLiteral("Okno1"))->trigger();
    QVERIFY(m_okno->isVisible());
}

void tst_MainLook::altKeysOpenPages()
{
    createWindow(true);
    // Key shortcuts go to the active window, so the test must wait until it is active.
    QApplication::setActiveWindow(m_okno.get());
    QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
    // The pages start closed; without this check the key with Ctrl could seem to have done
    // nothing.
    QVERIFY(!m_okno->pagesArea()->isVisible());
    // With Ctrl too it is no page's key.
    QTest::keyClick(m_okno.get(), Qt::Key_H, Qt::AltModifier | Qt::ControlModifier);
    QVERIFY(!m_okno->pagesArea()->isVisible());
    QTest::keyClick(m_okno.get(), Qt::Key_H, Qt::AltModifier);
    QVERIFY(m_okno->pagesArea()->isVisible());
    QCOMPARE(m_okno->pagesArea()->currentWidget()->objectName(), QStringLiteral("TabHisto"));
    QTest::keyClick(m_okno.get(), Qt::Key_R, Qt::AltModifier);
    QCOMPARE(m_okno->pagesArea()->currentWidget()->objectName(), QStringLiteral("TabWersja"));
    QTest::keyClick(m_okno.get(), Qt::Key_K, Qt::AltModifier);
    QCOMPARE(m_okno->pagesArea()->currentWidget()->objectName(), QStringLiteral("TabKonfig"));
    // Alt+Z closes the open pages and, pressed again, opens them.
    QTest::keyClick(m_okno.get(), Qt::Key_Z, Qt::AltModifier);
    QVERIFY(!m_okno->pagesArea()->isVisible());
    QTest::keyClick(m_okno.get(), Qt::Key_Z, Qt::AltModifier);
    QVERIFY(m_okno->pagesArea()->isVisible());
}

void tst_MainLook::f1OpensTheGuideOrSaysItCannot()
{
    createWindow(true);
    QApplication::setActiveWindow(m_okno.get());
    QVERIFY(QTest::qWaitForWindowActive(m_okno.get()));
    QList<QUrl> opened;
    // Stands in for the system's way of opening a file, so no browser starts. Returning true
    // reports success.
    HelpFile::setOpener([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // The connection asks for a login meanwhile; that box is not the help's.
    QTRY_VERIFY(!m_boxes->boxes.isEmpty());
    m_boxes->boxes.clear();
    QTest::keyClick(m_okno.get(), Qt::Key_F1);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().isLocalFile());
    QVERIFY(opened.first().toLocalFile().endsWith(QLatin1String("/help/index.html")));
    // The guide's file must really be there, not just be named in the address.
    QVERIFY(QFileInfo::exists(opened.first().toLocalFile()));
    QVERIFY2(m_boxes->boxes.isEmpty(), qPrintable(m_boxes->boxes.value(0).text));

    HelpFile::setOpener([](const QUrl &) { return false; });
    // Called directly, with an opener that reports failure: the result is false and exactly one
    // box tells the user.
    QVERIFY(!HelpFile::open());
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes.first().text, QStringLiteral("Otwarcie pliku pomocy nie powiodło się."));
}

void tst_MainLook::pageChoiceHidesAndStoresPages()
{
    createWindow(true);
    SettingsArea &area = *m_okno->pagesArea();
    QMenu *menu = area.pageChoiceMenu();
    QAction *forum = menu->findChild<QAction *>(QStringLiteral("TabForum"));
    QAction *config = menu->findChild<QAction *>(QStringLiteral("TabKonfig"));
    QVERIFY(forum && config);
    // The configuration page cannot be taken away: its entry is ticked and greyed out.
    QVERIFY(!config->isEnabled());
    QVERIFY(config->isChecked());
    // Ticks each entry as its tab is shown now, because applyPageChoice takes over the ticks of
    // the whole menu. Entries without a name or without a page of that name are passed over.
    for (QAction *item : menu->actions())
        if (QWidget *page = item->objectName().isEmpty() ? nullptr : area.page(item->objectName()))
            item->setChecked(area.isTabVisible(area.indexOf(page)));
    forum->setChecked(false);
    area.applyPageChoice();
    QVERIFY(!area.isTabVisible(area.indexOf(area.page(QStringLiteral("TabForum")))));
    QVERIFY(area.isTabVisible(area.indexOf(area.page(QStringLiteral("TabHisto")))));
    RegistryToolbox store;
    QCOMPARE(store.readInteger(QStringLiteral("TabForum_Visible"), -1), 0);
    QCOMPARE(store.readInteger(QStringLiteral("TabHisto_Visible"), -1), 1);
    // Not touched by the test: this page is hidden from the start, and applying the choice stores
    // that too.
    QCOMPARE(store.readInteger(QStringLiteral("tabVoipConfig_Visible"), -1), 0);
    // Kept for the next start; the Alt key shows a hidden page all the same.
    m_okno.reset();
    // createWindow rewrites the server, the port and the look but not the page choice, so the new
    // window finds what the first one stored.
    createWindow(true);
    SettingsArea &again = *m_okno->pagesArea();
    QVERIFY(!again.isTabVisible(again.indexOf(again.page(QStringLiteral("TabForum")))));
    m_okno->look()->openPage(QStringLiteral("TabForum"));
    QCOMPARE(again.currentWidget()->objectName(), QStringLiteral("TabForum"));
}

void tst_MainLook::sidePanelWidensTheSkinnedWindow()
{
    createWindow(true);
    auto *face = m_okno->findChild<MainFace *>();
    QVERIFY(face);
    face->sideToggle()->click();
    QVERIFY(m_okno->typedSettings().get(Keys::RightKonsoleVisible));
    // The panel is added to the right of the face, so the widths add up.
    QCOMPARE(m_okno->width(), SkinFace::kWidth + MainFace::kSideNarrow);
    // A point 60 pixels into the panel: the mask must grow with the window, or the panel would be
    // cut off.
    QVERIFY(m_okno->mask().contains(QPoint(SkinFace::kWidth + 60, SkinFace::kHeight / 2)));
    QWidget *side = m_okno->findChild<QWidget *>(QStringLiteral("PanelRightKonsole"));
    QVERIFY(side && side->isVisible());
    face->sideWidthToggle()->click();
    QCOMPARE(m_okno->typedSettings().get(Keys::RightKonsoleState), 1);
    QCOMPARE(m_okno->width(), SkinFace::kWidth + MainFace::kSideWide);
    // The plain look has no side panel.
    m_okno->typedSettings().set(Keys::Skora, false);
    // Changing the look hides the panel but leaves its setting on, which is why it comes back
    // below without a click.
    QVERIFY(!side->isVisible());
    m_okno->typedSettings().set(Keys::Skora, true);
    QVERIFY(side->isVisible());
    face->sideToggle()->click();
    QVERIFY(!side->isVisible());
    QCOMPARE(m_okno->width(), SkinFace::kWidth);
}

void tst_MainLook::hidesAfterItsTimeUnlessADialogHoldsIt()
{
    createWindow(true);
    AutoHide &autoHide = *m_okno->autoHide();
    // Three seconds is the smallest time accepted, which keeps the count of ticks short.
    QVERIFY(autoHide.acceptSeconds(QStringLiteral("3")));
    // A dialog that holds it: the window stays however long it is open.
    TOpisForm description(m_okno.get());
    description.show();
    // Twice the time allowed. The ticks are called directly, so the test does not have to wait for
    // real seconds.
    for (int tick = 0; tick < 6; ++tick)
        autoHide.tick();
    QVERIFY(m_okno->isVisible());
    description.hide();
    // Two of the three ticks pass after the dialog closes. Without the key below, the next one
    // would hide the window.
    autoHide.tick();
    autoHide.tick();
    // A key on the window starts it over.
    QTest::keyClick(m_okno.get(), Qt::Key_Shift);
    // Two ticks after the key the window is still there, and the third hides it.
    autoHide.tick();
    autoHide.tick();
    QVERIFY(m_okno->isVisible());
    autoHide.tick();
    QVERIFY(!m_okno->isVisible());
}

void tst_MainLook::hideTimeBelowThreeIsRefusedInTheField()
{
    createWindow(true);
    auto *field = m_okno->findChild<QLineEdit *>(QStringLiteral("Czas_wys"));
    QVERIFY(field);
    field->setText(QStringLiteral("2"));
    QTest::keyClick(field, Qt::Key_Return);
    // A refused value empties the field, while the countdown and the stored setting keep the 15
    // seconds they had.
    QVERIFY(field->text().isEmpty());
    QCOMPARE(m_okno->autoHide()->countdown().reloadMs(), 15000);
    QCOMPARE(m_okno->typedSettings().get(Keys::CzasWys), QStringLiteral("15"));
    field->setText(QStringLiteral("30"));
    QTest::keyClick(field, Qt::Key_Return);
    // The field is in seconds and the countdown in milliseconds, so 30 becomes 30000; the setting
    // keeps the text as typed.
    QCOMPARE(m_okno->autoHide()->countdown().reloadMs(), 30000);
    QCOMPARE(m_okno->typedSettings().get(Keys::CzasWys), QStringLiteral("30"));
}

void tst_MainLook::stayOnTopFollowsItsSetting()
{
    createWindow(false);
    QVERIFY(!(m_okno->windowFlags() & Qt::WindowStaysOnTopHint));
    m_okno->typedSettings().set(Keys::NaWierzchu, true);
    QVERIFY(m_okno->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window when its flags change, so it has to be shown again afterwards.
    QVERIFY(m_okno->isVisible());
    m_okno->typedSettings().set(Keys::NaWierzchu, false);
    QVERIFY(!(m_okno->windowFlags() & Qt::WindowStaysOnTopHint));
    // Taking one flag away must leave the others, or the window would get the system's frame.
    QVERIFY(m_okno->windowFlags() & Qt::FramelessWindowHint);
}

void tst_MainLook::draggingStopsAtTheScreensRightEdgeAndStoresThePlace()
{
    createWindow(true);
    auto *face = m_okno->findChild<MainFace *>();
    QVERIFY(face);
    const QRect screen = m_okno->screen()->geometry();
    m_okno->move(100, 100);
    const QPoint grip(200, 30);
    const QPoint start = face->mapToGlobal(grip);
    // The local point stays the same in all four events and the global one moves, as when the face
    // travels with the pointer.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), QPointF(start), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(face, &press);
    // A full screen's width to the right, which is sure to pass the edge from a start at 100.
    const QPoint far = start + QPoint(screen.width(), 50);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip), QPointF(far), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(face, &move);
    // The skinned face may overhang by the columns its shape leaves out (8 without the side panel).
    QCOMPARE(m_okno->pos(), QPoint(screen.right() + 1 - m_okno->width() + 8, 150));
    const QPoint back = start + QPoint(-50, -40);
    QMouseEvent moveBack(QEvent::MouseMove, QPointF(grip), QPointF(back), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(face, &moveBack);
    // Measured from where the button went down and not from the edge where the window stopped: 100
    // - 50 = 50 and 100 - 40 = 60.
    QCOMPARE(m_okno->pos(), QPoint(50, 60));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(grip), QPointF(back), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(face, &release);
    RegistryToolbox store;
    // After the release the store holds the final place, not the one at the edge.
    QCOMPARE(store.readInteger(QStringLiteral("PozycjaX"), -1), 50);
    QCOMPARE(store.readInteger(QStringLiteral("PozycjaY"), -1), 60);
}

// A full application, since the tests need real windows, palettes and key events.
QTEST_MAIN(tst_MainLook)
#include "tst_mainlook.moc"
