// The notification windows: the pager (where it appears, how long it stays, where
// a drag leaves it), the VoIP-mode popup and the message-limit dialog.

#include "foundation/RegistryToolbox.h"
#include "notify/TCTIWndMessage.h"
#include "notify/TFormMaxMsgWindows.h"
#include "notify/TfrmTrayPager.h"
#include "telephony/CallInfo.h"
#include "widgets/WindowShape.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Puts the notification windows through synthetic mouse, key and timer input and compares the
// outcome with what the widgets, their window masks and the settings store then hold. Qt Test
// calls init() before every test function and data row, so each pager starts from default settings
// unless the test itself writes some first. Persisted values are read back through a newly made
// RegistryToolbox, apart from the object the pager was given. Real waiting is avoided: tests
// shorten an interval or hand out the ticks themselves.
class tst_NotifyWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startPosition_data();
    void startPosition();
    void hideTimeField_data();
    void hideTimeField();
    void showingStopsTheClosingTimer();
    void dragStoresThePosition();
    void messageLimitDialog();
    void voipPopupLivesThirtyTicksAfterTheLastEvent();
    void voipPopupClosesOnEscape();
    void shapeLeavesOutTheTopLeftColour();
    void skinnedPopupTakesTheOutline();
    void skinnedPagerTakesTheOutline();

private:
    QTemporaryDir m_dir;
    // Size of the primary screen; the default position and the drag limit are both worked out from
    // it.
    QSize m_screen;
};

void tst_NotifyWindows::initTestCase()
{
    // A failed check here makes Qt Test skip all test functions, so none runs without its own
    // settings directory. The variable is set before the first RegistryToolbox of the run is made.
    QVERIFY(m_dir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir.path().toLocal8Bit());
    m_screen = QGuiApplication::primaryScreen()->geometry().size();
}

void tst_NotifyWindows::init()
{
    // The result is ignored on purpose: before the first test there is no file to remove.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
}

void tst_NotifyWindows::startPosition_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("kept");
    // Each of the other rows puts just one coordinate out of range and keeps the other valid, so a
    // failure names the edge that was not checked.
    QTest::newRow("inside") << QPoint(100, 200) << true;
    QTest::newRow("top below 0") << QPoint(100, -1) << false;
    QTest::newRow("top past the screen") << QPoint(100, 10000) << false;
    QTest::newRow("left below 0") << QPoint(-5, 200) << false;
    QTest::newRow("left past the screen") << QPoint(10000, 200) << false;
}

void tst_NotifyWindows::startPosition()
{
    QFETCH(QPoint, stored);
    QFETCH(bool, kept);
    {
        // The inner scope ends the writing object before the pager's own settings object is made,
        // so the pager depends on what was really stored.
        RegistryToolbox settings;
        settings.writeInteger(QStringLiteral("TrayPagerPosLeft"), stored.x());
        settings.writeInteger(QStringLiteral("TrayPagerPosTop"), stored.y());
    }
    RegistryToolbox settings;
    TfrmTrayPager pager(settings);
    // One bad coordinate discards both. On a 1920 x 1080 screen a stored (100, -1) gives (1640,
    // 980), not (100, 980).
    const QPoint expected = kept ? stored : QPoint(m_screen.width() - 280, m_screen.height() - 100);
    QCOMPARE(pager.storedPosition(), expected);
}

void tst_NotifyWindows::hideTimeField_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 read as 1") << 0 << 1000;
    QTest::newRow("7 seconds") << 7 << 7000;
}

void tst_NotifyWindows::hideTimeField()
{
    QFETCH(int, seconds);
    QFETCH(int, stored);
    RegistryToolbox settings;
    TfrmTrayPager pager(settings);
    // Checked before the setter runs, to pin the default taken from an empty settings file.
    QCOMPARE(pager.closingTimer().interval(), 5100); // default TrayHideTime 5000 + 100
    pager.setHideTimeSeconds(seconds);
    // The setter has to reach three places: 7 seconds gives 7000 in the pager, 7100 on the timer
    // and 7000 in the settings. No row expects -1, so a missing entry fails too.
    QCOMPARE(pager.hideTimeMs(), stored);
    QCOMPARE(pager.closingTimer().interval(), stored + 100);
    QCOMPARE(RegistryToolbox().readInteger(QStringLiteral("TrayHideTime"), -1), stored);
}

void tst_NotifyWindows::showingStopsTheClosingTimer()
{
    RegistryToolbox settings;
    TfrmTrayPager pager(settings);
    QVERIFY(pager.windowFlags() & Qt::WindowStaysOnTopHint);
    // The pager must appear above other windows without taking the keyboard focus from them.
    QVERIFY(pager.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(pager.size(), QSize(TfrmTrayPager::kWidth, TfrmTrayPager::kHeight));

    // Started first so that showCall() has a running timer to stop; otherwise the check for an
    // inactive timer would prove nothing.
    pager.restartClosing();
    pager.showCall(QStringLiteral("0221234567"), QStringLiteral("Kowalski Jan"));
    QVERIFY(pager.isVisible());
    QVERIFY(!pager.closingTimer().isActive()); // a ringing call keeps it up
    QCOMPARE(pager.numberLabel()->text(), QStringLiteral("0221234567"));
    QCOMPARE(pager.descriptionLabel()->text(), QStringLiteral("Kowalski Jan"));

    // The default 5100 ms is longer than the 5 seconds QTRY_VERIFY waits. restartClosing() must
    // keep the interval set here and not put the default back.
    pager.closingTimer().setInterval(20);
    pager.restartClosing();
    QTRY_VERIFY(!pager.isVisible());
}

void tst_NotifyWindows::dragStoresThePosition()
{
    RegistryToolbox settings;
    TfrmTrayPager pager(settings);
    pager.showCall(QStringLiteral("101"), QString());
    QSignalSpy stored(&pager, &TfrmTrayPager::positionStored);
    // With no stored position the pager starts near the lower right corner, so a drag up and to
    // the left is not cut short by the screen's edges.
    const QPoint start = pager.pos();
    const QPoint press(20, 20);
    QTest::mousePress(&pager, Qt::LeftButton, {}, press);
    // Built by hand to state the left button as held: a move event names no triggering button and
    // lists the held ones separately. The local point is (20, 20) - (30, 40) = (-10, -20), already
    // outside the window.
    QMouseEvent move(QEvent::MouseMove, QPointF(press - QPoint(30, 40)),
                     pager.mapToGlobal(QPointF(press - QPoint(30, 40))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&pager, &move);
    // The same local point now lies elsewhere on the screen, because the window has moved. The
    // position check that follows shows that the release adds no second shift.
    QTest::mouseRelease(&pager, Qt::LeftButton, {}, press - QPoint(30, 40));
    QCOMPARE(pager.pos(), start - QPoint(30, 40));
    // One drag stores once, however many steps it is made of.
    QCOMPARE(stored.size(), 1);
    QCOMPARE(RegistryToolbox().readInteger(QStringLiteral("TrayPagerPosLeft"), -1), start.x() - 30);
    QCOMPARE(RegistryToolbox().readInteger(QStringLiteral("TrayPagerPosTop"), -1), start.y() - 40);

    // Never past the screen's edges.
    QTest::mousePress(&pager, Qt::LeftButton, {}, press);
    QMouseEvent far(QEvent::MouseMove, QPointF(press + QPoint(100000, 100000)),
                    pager.mapToGlobal(QPointF(press + QPoint(100000, 100000))), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&pager, &far);
    // No release is sent, so this is the limit applied while the drag is still going on. The whole
    // window stays visible, touching the right and bottom edges.
    QCOMPARE(pager.pos(), QPoint(m_screen.width() - pager.width(), m_screen.height() - pager.height()));
}

void tst_NotifyWindows::messageLimitDialog()
{
    TFormMaxMsgWindows dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ostrel"));
    QCOMPARE(TFormMaxMsgWindows::limitText(21), QStringLiteral("Otwarto maksymalną liczbę 21 wiadomości."));
    // Modal: answered from inside its own loop; a second request while it shows is ignored.
    int nested = 0;
    // Queued before showLimit(), which does not return until the dialog is closed; the timer then
    // fires inside the dialog's own loop.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.textLabel()->text(), QStringLiteral("Otwarto maksymalną liczbę 21 wiadomości."));
        dialog.showLimit(22);
        // Reached only if the nested showLimit(22) returned at once instead of opening a second
        // loop.
        ++nested;
        QCOMPARE(dialog.textLabel()->text(), QStringLiteral("Otwarto maksymalną liczbę 21 wiadomości."));
        // Ends the modal loop, which lets the outer showLimit(21) return.
        dialog.findChild<QPushButton *>()->click();
    });
    dialog.showLimit(21);
    QCOMPARE(nested, 1);
    QVERIFY(!dialog.isVisible());
}

void tst_NotifyWindows::voipPopupLivesThirtyTicksAfterTheLastEvent()
{
    // The popup deletes itself, so the test holds it in a QPointer, which turns null when that
    // happens.
    QPointer<TCTIWndMessage> popup = new TCTIWndMessage;
    QCOMPARE(popup->lifetimeTicks(), 1);
    QVERIFY(popup->clock().isActive());
    QCOMPARE(popup->clock().interval(), 1000);
    popup->clock().stop(); // the test gives the ticks
    CallInfo info;
    info[CallInfo::Number] = QStringLiteral("0221234567");
    info[CallInfo::Name] = QStringLiteral("Kowalski Jan");
    info[CallInfo::City] = QStringLiteral("Łódź");
    popup->showCall(info, QDateTime(QDate(2026, 12, 13), QTime(10, 5, 7)));
    QCOMPARE(popup->label(QStringLiteral("DateTime"))->text(), QStringLiteral("2026-12-13 10:05:07"));
    QCOMPARE(popup->label(QStringLiteral("Name"))->text(), QStringLiteral("Kowalski Jan"));
    QVERIFY(popup->label(QStringLiteral("City"))->font().bold());

    for (int i = 0; i < 20; ++i)
        popup->tick();
    // 20 ticks are used up by now. Without re-arming, the popup would close on the 10th tick of
    // the next loop; with it, all 29 pass.
    popup->showCall(info, QDateTime::currentDateTime()); // a further event re-arms it
    for (int i = 0; i < 29; ++i)
        popup->tick();
    QVERIFY(popup->isVisible());
    popup->tick(); // the 30th tick after the last event
    // Waits because the deletion may need a turn of the event loop.
    QTRY_VERIFY(popup.isNull());
}

void tst_NotifyWindows::voipPopupClosesOnEscape()
{
    QPointer<TCTIWndMessage> popup = new TCTIWndMessage;
    popup->show();
    QTest::keyClick(popup.data(), Qt::Key_Escape);
    QTRY_VERIFY(popup.isNull());
    // The pointer is known to be null here, so reusing it loses no window.
    popup = new TCTIWndMessage;
    popup->show();
    popup->closeButton()->click();
    QTRY_VERIFY(popup.isNull());
}

// Every pixel of the top-left pixel's colour is outside, wherever it lies.
void tst_NotifyWindows::shapeLeavesOutTheTopLeftColour()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(Qt::blue));
    // Three corners and (3, 2), which touches no other white pixel: a fill starting from the
    // corner would miss it. The format has no alpha channel, so colour alone decides.
    const QPoint transparent[] = {{0, 0}, {5, 0}, {0, 3}, {3, 2}};
    for (const QPoint &point : transparent)
        image.setPixelColor(point, Qt::white);
    const QRegion shape = WindowShape::of(image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(shape.contains(QPoint(x, y)), image.pixelColor(x, y) != Qt::white);
    // A null image has no top-left pixel to take the colour from; the result is an empty region.
    QVERIFY(WindowShape::of(QImage()).isEmpty());
}

void tst_NotifyWindows::skinnedPopupTakesTheOutline()
{
    std::unique_ptr<TCTIWndMessage> plain(new TCTIWndMessage(false));
    // In Qt an empty mask means the window is not clipped at all.
    QVERIFY(plain->mask().isEmpty());
    std::unique_ptr<TCTIWndMessage> skinned(new TCTIWndMessage(true));
    const QRegion shape = skinned->mask();
    QVERIFY(!shape.contains(QPoint(0, 0))); // a rounded corner
    QVERIFY(!shape.contains(QPoint(TCTIWndMessage::kWidth - 1, TCTIWndMessage::kHeight - 1)));
    QVERIFY(shape.contains(QPoint(TCTIWndMessage::kWidth / 2, TCTIWndMessage::kHeight / 2)));
    // Whatever lies outside the mask is neither drawn nor clickable, so the controls must fall
    // within the outline.
    QVERIFY(shape.contains(skinned->closeButton()->geometry().center()));
    QVERIFY(shape.contains(skinned->label(QStringLiteral("Street"))->geometry().topLeft()));
    // A second window of the class has the same outline.
    std::unique_ptr<TCTIWndMessage> second(new TCTIWndMessage(true));
    QCOMPARE(second->mask(), shape);
}

void tst_NotifyWindows::skinnedPagerTakesTheOutline()
{
    RegistryToolbox settings;
    TfrmTrayPager pager(settings);
    QVERIFY(pager.mask().isEmpty());
    // The pager's look is switched on a living window, so switching back must also remove the
    // mask.
    pager.setSkinLook(true);
    QVERIFY(!pager.mask().contains(QPoint(0, 0)));
    QVERIFY(pager.mask().contains(QPoint(TfrmTrayPager::kWidth / 2, TfrmTrayPager::kHeight / 2)));
    QVERIFY(pager.mask().contains(pager.closeButton()->geometry().center()));
    pager.setSkinLook(false);
    QVERIFY(pager.mask().isEmpty());
}

// Supplies the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_NotifyWindows)
#include "tst_notifywindows.moc"
