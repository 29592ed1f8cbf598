// The softphone's windows: the VoIP settings page (edits, Enter, the enciphered
// password, the codec table), the call panel's controls and the VoIP popup,
// over the scripted engine library.
#include "support/RecordingMessageBoxes.h"

#include "core/Klient.h"
#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "link/LoginSession.h"
#include "link/PasswordCipher.h"
#include "media/TVOIPWndMessage.h"
#include "media/VoipConfigPage.h"
#include "media/VoipControls.h"
#include "media/VoipModule.h"
#include "telephony/CallInfo.h"
#include "widgets/UstawBinder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Exercises the VoIP widgets against a scripted engine library, so no network or real call is
// involved. Unlike a shared fixture, init() builds a new client, binder and page before each slot,
// and cleanup() takes them down again. Edits travel from the page into Settings and from there
// into VoipOptions, and the tests check both ends. Engine events are injected through a function
// exported by the scripted library; they may take effect only once the event loop runs, hence the
// QTRY macros.
class TestVoipPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editsAreSavedOnEnter();
    void passwordIsStoredEnciphered();
    void codecTable();
    void controlsFollowTheView();
    void popupCountsDown();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    std::unique_ptr<UstawBinder> m_binder;
    std::unique_ptr<VoipConfigPage> m_page;
};

void TestVoipPage::init()
{
    // Static, so that it counts across calls: settings-1, settings-2 and so on. No test sees
    // values saved by an earlier one.
    static int round = 0;
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings-%1").arg(++round)).toLocal8Bit());
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_klient->settings().set(Keys::VoipLibrary, QStringLiteral(SCRIPTED_VOIP));
    m_binder = std::make_unique<UstawBinder>(m_klient->settings());
    m_page = std::make_unique<VoipConfigPage>(m_klient->voip(), *m_binder, m_klient->session());
    // Loading follows the page's construction, so the fields exist when the stored values are
    // filled in.
    m_binder->loadAll();
    m_page->show();
}

void TestVoipPage::cleanup()
{
    // Reverse order of creation: the page was given the binder and parts of the client, and the
    // binder the client's settings, so each goes before what it was built on.
    m_page.reset();
    m_binder.reset();
    m_klient.reset();
    m_boxes.reset();
}

void TestVoipPage::editsAreSavedOnEnter()
{
    // Missing numbers are written with their defaults.
    QCOMPARE(m_page->field(QStringLiteral("strVoip_Port"))->text(), QStringLiteral("5060"));
    QCOMPARE(m_page->field(QStringLiteral("strVoip_Expire"))->text(), QStringLiteral("60"));
    QLineEdit *registrar = m_page->field(QStringLiteral("strVoip_Registrar"));
    QTest::keyClicks(registrar, QStringLiteral("pbx.local"));
    // Typed text only marks the field as pending and colours it; the setting stays unchanged until
    // Enter.
    QVERIFY(m_page->isPending(registrar));
    QCOMPARE(registrar->palette().color(QPalette::Base), VoipConfigPage::kPendingColour);
    QCOMPARE(m_klient->settings().get(Keys::VoipRegistrar), QString());
    QTest::keyClick(registrar, Qt::Key_Return);
    QVERIFY(!m_page->isPending(registrar));
    QCOMPARE(m_klient->settings().get(Keys::VoipRegistrar), QStringLiteral("pbx.local"));
    // The option gains the "sip:" scheme, while the setting keeps the text as typed.
    QCOMPARE(m_klient->voip().options().text(VoipOptions::Registrar), QStringLiteral("sip:pbx.local"));

    // The check boxes are saved at once.
    auto *ice = m_page->findChild<QCheckBox *>(QStringLiteral("chbVoipUseIce"));
    ice->click();
    QVERIFY(m_klient->settings().get(Keys::VoipUseIce));
    // The engine's options record takes the flag as an integer, so true arrives as 1.
    QCOMPARE(m_klient->voip().options().record().use_ice, 1);
}

void TestVoipPage::passwordIsStoredEnciphered()
{
    QLineEdit *password = m_page->field(QStringLiteral("strVoip_Password"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QTest::keyClicks(password, QStringLiteral("sip-secret"));
    QTest::keyClick(password, Qt::Key_Return);
    const QString stored = m_klient->settings().get(Keys::VoipPassword);
    // The 10 typed characters are stored as 64, so the stored length does not show the password's
    // own.
    QCOMPARE(stored.size(), 64);
    QVERIFY(!stored.contains(QStringLiteral("sip-secret")));
    QCOMPARE(PasswordCipher::decipher(stored, m_klient->session().cipherKey()), QStringLiteral("sip-secret"));
    // The engine's options get the plain text back; only the stored setting is enciphered.
    QCOMPARE(m_klient->voip().options().text(VoipOptions::Password), QStringLiteral("sip-secret"));
}

void TestVoipPage::codecTable()
{
    m_klient->voip().startModule();
    // The rows appear after the module starts, possibly by way of the event loop, so the count is
    // polled.
    QTRY_COMPARE(m_page->codecTable()->rowCount(), 3);
    QTableWidget *table = m_page->codecTable();
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("PCMA-8000"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("128"));
    // 300 is not accepted as a priority: the cell returns to 128 instead of being cut to some
    // limit.
    table->item(0, 1)->setText(QStringLiteral("300"));
    QTRY_COMPARE(table->item(0, 1)->text(), QStringLiteral("128"));
    table->item(1, 1)->setText(QStringLiteral("7"));
    // Each codec has its own key, a common prefix plus the codec's name as the table shows it; 128
    // is the default when nothing is stored.
    QTRY_COMPARE(m_klient->settings().get(IntKey{"VoipCodecPiority_PCMU-8000", 128}), 7);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("7"));
}

void TestVoipPage::controlsFollowTheView()
{
    VoipControls controls(m_klient->voip(), m_klient->callMode());
    controls.show();
    // A new client starts outside the VoIP view, so the handset stays hidden until the switch is
    // used.
    QVERIFY(!m_klient->callMode().isVoip());
    QVERIFY(!controls.handsetButton()->isVisible());
    QCOMPARE(controls.switchButton()->text(), QStringLiteral("VoIP"));
    controls.switchButton()->click();
    QVERIFY(m_klient->callMode().isVoip());
    QVERIFY(m_klient->settings().get(Keys::VoipIsActive));
    QVERIFY(controls.handsetButton()->isVisible());
    // The VoIP view alone does not bring up the reject button; no call is coming in here.
    QVERIFY(!controls.rejectButton()->isVisible());
    // The argument true selects the microphone's bar, as the setting checked next shows.
    controls.volumeBar(true)->setValue(0);
    QCOMPARE(m_klient->settings().get(Keys::VoipMicVolumePosition), 0);
    // The same button switches back, so it works as a toggle.
    controls.switchButton()->click();
    QVERIFY(!m_klient->callMode().isVoip());
}

void TestVoipPage::popupCountsDown()
{
    m_klient->settings().set(Keys::VoipRegistrar, QStringLiteral("pbx.local"));
    m_klient->voip().startModule();
    // The module has already been started with this library. Loading the same file again yields
    // the copy already in the process, so notify() reaches the state the module is using.
    QLibrary scripted(QStringLiteral(SCRIPTED_VOIP));
    QVERIFY(scripted.load());
    // resolve() returns an untyped pointer, so this signature has to match the library's function
    // exactly.
    auto notify = reinterpret_cast<void (*)(int, int, const char *)>(scripted.resolve("scripted_voip_notify"));
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_INCOMING, "sip:123@pbx.local");
    // The popup is only created once the invitation is known, because its countdown depends on
    // whether a call is still ringing.
    QTRY_VERIFY(m_klient->voip().incomingPending());

    // The popup deletes itself when it closes; QPointer then turns null, which the test uses to
    // see it go.
    QPointer<TVOIPWndMessage> popup = new TVOIPWndMessage(m_klient->voip());
    CallInfo info;
    info[CallInfo::Name] = QStringLiteral("Jan Kowalski");
    info[CallInfo::City] = QStringLiteral("Kraków");
    popup->showCall(QStringLiteral("14.12.2026 10:00"), QStringLiteral("123"), info);
    QCOMPARE(popup->size(), QSize(TVOIPWndMessage::kWidth, TVOIPWndMessage::kHeight));
    QCOMPARE(popup->label(QStringLiteral("m_strCallNumber"))->text(), QStringLiteral("123"));
    QCOMPARE(popup->label(QStringLiteral("m_strUserName"))->text(), QStringLiteral("Jan Kowalski"));
    QCOMPARE(popup->label(QStringLiteral("m_strCity"))->text(), QStringLiteral("Kraków"));
    QCOMPARE(popup->countdown(), VoipModule::kPopupTicks);
    // Still ringing at 0: five more seconds.
    popup->setCountdown(1);
    // Calling tick() directly avoids waiting for the timer: 1 drops to 0, and because the call
    // still rings the countdown restarts at kRingingMoreTicks.
    popup->tick();
    QCOMPARE(popup->countdown(), TVOIPWndMessage::kRingingMoreTicks);
    QVERIFY(popup->isVisible());
    // Answered from the popup: the VoIP view, and the popup goes.
    popup->okButton()->click();
    QVERIFY(m_klient->callMode().isVoip());
    QVERIFY(m_klient->voip().inCall());
    QTRY_VERIFY(popup.isNull());

    // A popup whose call ended closes at 0.
    QPointer<TVOIPWndMessage> second = new TVOIPWndMessage(m_klient->voip());
    second->showCall(QString(), QStringLiteral("555"), info);
    notify(PJDLL_MSG_INVITATION, PJDLL_INV_DISCONNECTED, "sip:123@pbx.local");
    // The end of the call must have reached the module before the tick, or the popup could extend
    // its countdown again.
    QTRY_VERIFY(!m_klient->voip().incomingPending());
    second->setCountdown(1);
    second->tick();
    QTRY_VERIFY(second.isNull());
}

// Widgets need a full QApplication, which this macro creates in a test linked with Qt Widgets.
QTEST_MAIN(TestVoipPage)
#include "tst_voippage.moc"
