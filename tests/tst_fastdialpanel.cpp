// The speed-dial buttons as the user works them: a click dials the exact command
// the exchange receives or opens the dialog, the dialog's rules, the label menu's
// enabling and actions, the busy lamps driven by their clock from the telephones'
// states, the bold captions of present users and the caption fonts.

#include "contacts/ContactTab.h"
#include "core/Klient.h"
#include "db/S_CONTACT.h"
#include "foundation/CallMode.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "telephony/DialProcess.h"
#include "telephony/FastDialPanel.h"
#include "telephony/FastDialTable.h"
#include "telephony/TNumerSkroconyDlg.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Works the panel with mouse and key events on top of a complete client, whose link is connected
// to a scripted exchange on the same machine. A click goes from the panel to the call control,
// which opens a dialling process; once that is activated and ticked, the command leaves over the
// link and sent() collects it from the peer. Telephone states travel the other way, as datagrams
// handed to the client's UDP channel. Results are read from the widgets, the table behind them and
// the recorded message boxes. init() connects the link and sets it to logged in before each test.
class tst_FastDialPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labelsFollowTheTableAndTheMode();
    void clickDialsTheExactCommand_data();
    void clickDialsTheExactCommand();
    void clickWithoutNumberOrNameOpensTheDialog_data();
    void clickWithoutNumberOrNameOpensTheDialog();
    void voipClickCallsTheAddress();
    void doubleClickAndEditOpenTheDialog();
    void dialogRules_data();
    void dialogRules();
    void dialogPrompt_data();
    void dialogPrompt();
    void dialogEscapeAndPosition();
    void menuEnabling_data();
    void menuEnabling();
    void menuActions();
    void lampsFollowThePhoneStates();
    void boldFollowsPresence();
    void captionPointSizes_data();
    void captionPointSizes();
    void captionFontIsStoredAndApplied();
    void addFromListTakesTheFirstFreeEntry();
    void contactCaptionJoinsCompanyAndNames_data();
    void contactCaptionJoinsCompanyAndNames();

private:
    // Hands over the bytes received and empties the peer's buffer, so each call covers what came
    // since the last one. The default of 0 is for tests which expect that nothing was sent.
    QByteArray sent(qsizetype expected = 0);
    // Passes one message to the UDP channel by a direct call, as if it came from this machine. No
    // socket is involved, so a test can check the telephone state on its next line.
    void datagram(const QByteArray &text);
    // Opens the label menu of a position the way a right click does.
    void openMenu(int position);
    // Finds an action by its exact text and gives nullptr if there is none; most callers trigger
    // the result unchecked, so their text must match the menu.
    QAction *menuAction(const QString &text) const;

    QTemporaryDir m_settingsDir;
    ScriptedPeer m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // The window's part: the panel and its side part side by side.
    std::unique_ptr<QWidget> m_host;
    // Belongs to m_host as its child, while m_table and m_control point into m_klient. All three
    // are stale after cleanup() until init() sets them again.
    FastDialPanel *m_panel = nullptr;
    FastDialTable *m_table = nullptr;
    CallControl *m_control = nullptr;
};

void tst_FastDialPanel::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Comes before init() asks for the settings path, so the client's file lies in the temporary
    // directory.
    qputenv("OSTREL_SETTINGS_DIR", m_settingsDir.path().toLocal8Bit());
    // One peer listens for the whole run; each test connects to it anew.
    QVERIFY(m_peer.listen());
}

void tst_FastDialPanel::init()
{
    // Removes saved entries, fonts and dialog positions of the previous test before the new client
    // can read them.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_table = &m_klient->fastDial();
    m_control = &m_klient->callControl();
    CtiLink &link = m_klient->link();
    // An hour in milliseconds, so that no keep-alive gets among the bytes that sent() compares.
    link.setKeepAliveInterval(3600 * 1000);
    // 201 is the own telephone. It appears in the commands sent, such as "!WN&201&...", and in the
    // datagrams that take the own handset off hook.
    m_klient->ownPhones().setPhones({{QStringLiteral("201"), QString()}}, QStringLiteral("201"));
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    // The peer counts connections over the whole run, so the wait is for one more than now and not
    // for the first.
    const int before = m_peer.connectionCount();
    link.GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(link.state(), LinkState::PODLACZONY);
    // Sets the logged-in state directly, without playing a login through the peer.
    link.setLinkState(LinkState::ZALOGOWANY);
    // Drops what connecting sent, and the next line any boxes it raised, so that a test sees just
    // its own.
    m_peer.clearReceived();
    m_boxes->boxes.clear();

    m_host = std::make_unique<QWidget>();
    m_panel = new FastDialPanel(*m_table, *m_control, m_klient->calls(), m_klient->callMode(), m_klient->settings(),
                                m_host.get());
    auto *layout = new QHBoxLayout(m_host.get());
    layout->addWidget(m_panel);
    // The side part is a widget of its own, which the surrounding window has to place.
    layout->addWidget(m_panel->sidePanel());
    m_host->show();
    // Showing the host does not bring up the side part. Tests that use it show it themselves.
    QVERIFY(!m_panel->sidePanel()->isVisible());
}

void tst_FastDialPanel::cleanup()
{
    // The panel was built on the table, the call control and the settings of the client, so the
    // widgets go before the client does.
    m_host.reset();
    m_klient.reset();
    m_boxes.reset();
}

// Waits for the expected bytes (a loaded machine can be slow to deliver them),
// then a little longer so that anything sent after them shows too.
QByteArray tst_FastDialPanel::sent(qsizetype expected)
{
    m_peer.waitForReceived(expected);
    m_peer.settle(60);
    QByteArray bytes = m_peer.received();
    m_peer.clearReceived();
    return bytes;
}

void tst_FastDialPanel::datagram(const QByteArray &text)
{
    m_klient->udp().handleDatagram(text, QHostAddress(QStringLiteral("127.0.0.1")));
}

void tst_FastDialPanel::openMenu(int position)
{
    QLabel *label = m_panel->label(position);
    // The point is given twice, relative to the label and on the screen, because the event carries
    // both.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    // sendEvent returns after the label has handled the event, so the menu is already open and
    // filled when the caller looks for an action.
    QApplication::sendEvent(label, &event);
}

QAction *tst_FastDialPanel::menuAction(const QString &text) const
{
    for (QAction *action : m_panel->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void tst_FastDialPanel::labelsFollowTheTableAndTheMode()
{
    QCOMPARE(m_panel->sidePanel()->objectName(), QStringLiteral("PanelRightKonsole"));
    for (int position = 1; position <= FastDialPanel::kPositions; ++position) {
        QWidget *owner = position <= FastDialPanel::kMainPositions ? m_panel : m_panel->sidePanel();
        // The lookup starts from the part that should own the button, so a button placed in the
        // wrong half is found out as well.
        QCOMPARE(owner->findChild<QToolButton *>(QStringLiteral("FlatSpeedButtonFastDial%1").arg(position)),
                 m_panel->button(position));
        QCOMPARE(owner->findChild<QLabel *>(QStringLiteral("LabelFastDial%1").arg(position)), m_panel->label(position));
    }
    QCOMPARE(m_table->add(QStringLiteral("A"), QStringLiteral("1"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("B"), QStringLiteral("2"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("<b>Kowalski</b>"), QStringLiteral("0221234567"), QStringLiteral("12")),
             FastDialTable::Added::Added);
    // Saved by position, this address shares a button with the third entry, so switching the mode
    // swaps the contents of one label.
    QCOMPARE(m_table->saveFromDialog(9, QStringLiteral("Biuro"), QStringLiteral("sip:9@pbx"), true),
             FastDialTable::Saved::Saved);
    // Entry 3 sits on position 9.
    QLabel *nine = m_panel->label(9);
    QCOMPARE(nine->text(), QStringLiteral("<b>Kowalski</b>"));
    // A QLabel left to guess the format would take this name for markup and show it in bold
    // without the tags.
    QCOMPARE(nine->textFormat(), Qt::PlainText);
    QCOMPARE(nine->toolTip(), QStringLiteral("0221234567"));
    // The tag carries the user id of the entry, here 12.
    QCOMPARE(nine->property("tag").toInt(), 12);

    m_klient->callMode().setVoip(true);
    QCOMPARE(nine->text(), QStringLiteral("Biuro"));
    QCOMPARE(nine->toolTip(), QStringLiteral("sip:9@pbx"));
    // A SIP address has no user, so the tag falls back to 0 and must not keep the 12.
    QCOMPARE(nine->property("tag").toInt(), 0);
    // Position 1 has no SIP address, and the label must not go on showing the telephone entry "A".
    QVERIFY(m_panel->label(1)->text().isEmpty());
    m_klient->callMode().setVoip(false);
    QCOMPARE(nine->text(), QStringLiteral("<b>Kowalski</b>"));
    QCOMPARE(m_panel->label(1)->text(), QStringLiteral("A"));
}

void tst_FastDialPanel::clickDialsTheExactCommand_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("main part") << 1 << "0221234567" << QByteArray("!WN&201&0221234567\r\n");
    // The commas go out to the exchange as they were typed; they are left out for the user lookup
    // alone.
    QTest::newRow("pauses kept") << 9 << "0,22,123" << QByteArray("!WN&201&0,22,123\r\n");
    QTest::newRow("side part") << 48 << "*55#" << QByteArray("!WN&201&*55#\r\n");
}

// The dialling window waits for the own handset and then sends WN once.
void tst_FastDialPanel::clickDialsTheExactCommand()
{
    QFETCH(int, position);
    QFETCH(QString, number);
    QFETCH(QByteArray, command);
    datagram("!LC&0&0&\r\n");
    // The click dials because both the name and the number are filled. With either missing it
    // opens the dialog, as the next test shows.
    QCOMPARE(m_table->saveFromDialog(position, QStringLiteral("Kowalski"), number, false), FastDialTable::Saved::Saved);
    QSignalSpy opened(m_control, &CallControl::diallingOpened);
    // Position 48 lies in the side part, which starts hidden, and a user can click just what is
    // shown.
    m_panel->sidePanel()->show();
    QTest::mouseClick(m_panel->button(position), Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    DialProcess *process = m_control->dialling();
    QVERIFY(process);
    QCOMPARE(process->number, number);
    QCOMPARE(process->name, QStringLiteral("Kowalski"));
    // A click either dials or opens the dialog, not both.
    QVERIFY(!m_panel->dialog()->isVisible());
    process->activate();
    // Takes the own handset off hook, which the dialling process was waiting for.
    datagram("!PT&201&\r\n");
    // The check is run by hand, so the test does not depend on when a timer would fire.
    process->checkTick();
    // The whole received text is compared, so a second copy of the command would fail the test
    // too.
    QCOMPARE(sent(command.size()), command);
}

void tst_FastDialPanel::clickWithoutNumberOrNameOpensTheDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::newRow("name without number") << "Kowalski"
                                         << "";
    QTest::newRow("number without name") << ""
                                         << "0221234567";
    QTest::newRow("free") << ""
                          << "";
}

void tst_FastDialPanel::clickWithoutNumberOrNameOpensTheDialog()
{
    QFETCH(QString, name);
    QFETCH(QString, number);
    // The table accepts half-filled entries; the demand for both fields is made by the dialog.
    // That is how these rows can set up their state.
    QCOMPARE(m_table->saveFromDialog(5, name, number, false), FastDialTable::Saved::Saved);
    QTest::mouseClick(m_panel->button(5), Qt::LeftButton);
    QVERIFY(!m_control->dialling());
    TNumerSkroconyDlg *dialog = m_panel->dialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Numery skrócone"));
    QCOMPARE(dialog->position(), 5);
    // The dialog opens with what is stored, including the half that is there.
    QCOMPARE(dialog->nameField()->text(), name);
    QCOMPARE(dialog->numberField()->text(), number);
    // Opening the dialog must not send anything to the exchange.
    QCOMPARE(sent(), QByteArray());
}

void tst_FastDialPanel::voipClickCallsTheAddress()
{
    // Answers the question about the engine with yes, so that the test runs without one.
    m_control->voipEngineLoaded = [] { return true; };
    QCOMPARE(m_table->saveFromDialog(3, QStringLiteral("Biuro"), QStringLiteral("sip:300@pbx.example"), true),
             FastDialTable::Saved::Saved);
    m_klient->callMode().setVoip(true);
    QSignalSpy calls(m_control, &CallControl::voipCallRequested);
    QTest::mouseClick(m_panel->button(3), Qt::LeftButton);
    QCOMPARE(calls.size(), 1);
    // The address leaves as the argument of a signal, and the exchange link stays silent.
    QCOMPARE(calls.at(0).at(0).toString(), QStringLiteral("sip:300@pbx.example"));
    QCOMPARE(sent(), QByteArray());
}

void tst_FastDialPanel::doubleClickAndEditOpenTheDialog()
{
    QCOMPARE(m_table->add(QStringLiteral("A"), QStringLiteral("1"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("B"), QStringLiteral("2"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("Serwis"), QStringLiteral("12,34"), QString()), FastDialTable::Added::Added);
    TNumerSkroconyDlg *dialog = m_panel->dialog();
    // The double click goes to the label and not to the button. The entry is complete, so a mix-up
    // with a single click on the button would dial.
    QTest::mouseDClick(m_panel->label(9), Qt::LeftButton);
    QVERIFY(!m_control->dialling());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->position(), 9);
    QCOMPARE(dialog->nameField()->text(), QStringLiteral("Serwis"));
    QCOMPARE(dialog->numberField()->text(), QStringLiteral("12,34"));
    // "Serwis" has six characters, so the cursor stands behind the last one, ready to type on.
    QCOMPARE(dialog->nameField()->cursorPosition(), 6);
    // Closed before the next part, so that the visible dialog seen there was opened by the menu.
    dialog->reject();

    openMenu(2);
    menuAction(QStringLiteral("Edytuj"))->trigger();
    // Triggering an action from code does not close its popup as a user's click would.
    m_panel->menu()->hide();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->position(), 2);
    QCOMPARE(dialog->nameField()->text(), QStringLiteral("B"));
    QCOMPARE(dialog->numberField()->text(), QStringLiteral("2"));
}

void tst_FastDialPanel::dialogRules_data()
{
    QTest::addColumn<bool>("voip");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    // The two refusals also differ in their titles: the box for missing fields says "Ostrel", the
    // one for a duplicate uses the caption passed to setCaption().
    const QString fill = QStringLiteral("Wypełnij pola numer oraz nazwa.");
    const QString duplicate = QStringLiteral("Numer telefonu znajduje się już wśród numerów skróconych");
    QTest::newRow("both filled, commas kept") << false << "Serwis"
                                              << "12,34"
                                              << "12,34"
                                              << ""
                                              << "";
    // Letters, the space and the hyphen vanish, but the lower-case p stays while the capital P
    // goes: "0a2 2-.#*pP,x" becomes "022.#*p,".
    QTest::newRow("CTI drops other characters") << false << "Serwis"
                                                << "0a2 2-.#*pP,x"
                                                << "022.#*p,"
                                                << ""
                                                << "";
    QTest::newRow("name only") << false << "Serwis"
                               << ""
                               << "" << fill << "Ostrel";
    QTest::newRow("number only") << false << ""
                                 << "777"
                                 << "777" << fill << "Ostrel";
    // Clearing both fields is a valid way to free a position, so no box appears.
    QTest::newRow("both cleared") << false << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "";
    // 100 is already stored, but on the position being edited, so it is no duplicate.
    QTest::newRow("its own number again") << false << "Nowa nazwa"
                                          << "100"
                                          << "100"
                                          << ""
                                          << "";
    // 555 belongs to position 2.
    QTest::newRow("another button's number") << false << "Inny"
                                             << "555"
                                             << "555" << duplicate << "Ostrel - Jan";
    // In VoIP mode the field keeps letters and signs that the CTI filter would drop.
    QTest::newRow("VoIP takes letters") << true << "Biuro"
                                        << "sip:Ala_1@x.pl;p=\"q\""
                                        << "sip:Ala_1@x.pl;p=\"q\""
                                        << ""
                                        << "";
    // Position 2 already has this address, and it is accepted all the same.
    QTest::newRow("VoIP without duplicate check") << true << "Biuro 2"
                                                  << "sip:555@x"
                                                  << "sip:555@x"
                                                  << ""
                                                  << "";
    QTest::newRow("VoIP name only") << true << "Biuro"
                                    << ""
                                    << "" << fill << "Ostrel";
}

// Position 1 holds "Stary" 100 (SIP "Stary SIP" sip:1@x), position 2 holds 555
// (SIP sip:555@x); the dialog edits position 1, typed into and closed with Enter.
void tst_FastDialPanel::dialogRules()
{
    QFETCH(bool, voip);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, box);
    QFETCH(QString, title);
    QCOMPARE(m_table->add(QStringLiteral("Stary"), QStringLiteral("100"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("Drugi"), QStringLiteral("555"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->saveFromDialog(1, QStringLiteral("Stary SIP"), QStringLiteral("sip:1@x"), true),
             FastDialTable::Saved::Saved);
    QCOMPARE(m_table->saveFromDialog(2, QStringLiteral("Drugi SIP"), QStringLiteral("sip:555@x"), true),
             FastDialTable::Saved::Saved);
    QStringList looked;
    // Collects the numbers asked about, which shows how often the table looks a user up and in
    // what form.
    m_table->userIdOfPhone = [&looked](const QString &number) {
        looked.append(number);
        return number == QLatin1String("1234") ? QStringLiteral("7") : QString();
    };
    m_klient->callMode().setVoip(voip);
    m_panel->setCaption(QStringLiteral("Ostrel - Jan"));
    // Kept as a copy, so that after a refusal the stored pair can be compared with what was there
    // before.
    const FastDialTable::Position before = m_table->position(1, voip);

    TNumerSkroconyDlg *dialog = m_panel->dialog();
    m_panel->edit(1);
    QVERIFY(dialog->isVisible());
    // The name is set directly, but the number below is typed key by key, because the filtering of
    // keys is part of what is tested.
    dialog->nameField()->setText(name);
    dialog->numberField()->clear();
    QTest::keyClicks(dialog->numberField(), typed);
    QCOMPARE(dialog->numberField()->text(), field);
    // Return in the name field is enough to save; the number field need not have the focus.
    QTest::keyClick(dialog->nameField(), Qt::Key_Return);

    const FastDialTable::Position after = m_table->position(1, voip);
    // Rows with a box text expect a refusal: one box, the dialog still open for correction and the
    // position unchanged.
    if (!box.isEmpty()) {
        QCOMPARE(m_boxes->boxes.size(), 1);
        QCOMPARE(m_boxes->boxes.at(0).text, box);
        QCOMPARE(m_boxes->boxes.at(0).icon, MessageBoxService::Icon::Information);
        QCOMPARE(m_boxes->boxes.at(0).title, title);
        QVERIFY(dialog->isVisible());
        QCOMPARE(after.caption, before.caption);
        QCOMPARE(after.hint, before.hint);
        return;
    }
    QVERIFY(m_boxes->boxes.isEmpty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(after.caption, name);
    QCOMPARE(after.hint, field);
    // The label follows the table at once, without a redraw asked for by the test.
    QCOMPARE(m_panel->label(1)->text(), name);
    QCOMPARE(m_panel->label(1)->toolTip(), field);
    if (!voip) {
        // "12,34" is the one number in these rows that the lookup knows, as 1234 of user 7; the
        // others are stored with user id "0".
        QCOMPARE(m_table->entry(1).userId, field == QLatin1String("12,34") ? QStringLiteral("7") : QStringLiteral("0"));
        // One lookup for each saved number, with the commas taken out: "12,34" is asked as "1234"
        // and "022.#*p," as "022.#*p". A cleared entry causes none.
        QCOMPARE(looked, name.isEmpty() ? QStringList() : QStringList{QString(field).remove(QLatin1Char(','))});
    } else {
        QVERIFY(looked.isEmpty());
        // Saving a SIP address leaves the telephone entry of the same position as it was.
        QCOMPARE(m_table->entry(1).number, QStringLiteral("100"));
    }
}

void tst_FastDialPanel::dialogPrompt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("prompt");
    // The prompt names what is missing. With both fields filled or both empty it names both.
    QTest::newRow("both empty") << ""
                                << ""
                                << "Nazwę i numer użytkownika";
    QTest::newRow("both filled") << "Jan"
                                 << "101"
                                 << "Nazwę i numer użytkownika";
    QTest::newRow("name only") << "Jan"
                               << ""
                               << "Numer użytkownika";
    QTest::newRow("number only") << ""
                                 << "101"
                                 << "Nazwę użytkownika";
}

void tst_FastDialPanel::dialogPrompt()
{
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, prompt);
    // The table takes the half-filled pairs that the last two rows need.
    QCOMPARE(m_table->saveFromDialog(4, name, number, false), FastDialTable::Saved::Saved);
    m_panel->edit(4);
    QCOMPARE(m_panel->dialog()->prompt()->text(), prompt);
    // Longer input is stopped by the fields themselves, at 50 characters for the name and 45 for
    // the number.
    QCOMPARE(m_panel->dialog()->nameField()->maxLength(), 50);
    QCOMPARE(m_panel->dialog()->numberField()->maxLength(), 45);
}

// Esc closes without saving; only a coordinate that moved is stored on closing.
void tst_FastDialPanel::dialogEscapeAndPosition()
{
    QCOMPARE(m_table->add(QStringLiteral("Stary"), QStringLiteral("100"), QString()), FastDialTable::Added::Added);
    TNumerSkroconyDlg *dialog = m_panel->dialog();
    m_panel->edit(1);
    dialog->nameField()->setText(QStringLiteral("Nowy"));
    // The spy starts after the dialog is open, so changes made by opening it are not counted.
    QSignalSpy changed(&m_klient->settings(), &Settings::changed);
    // Moves 37 to the right and nothing down, so exactly one coordinate differs.
    const QPoint moved = dialog->pos() + QPoint(37, 0);
    dialog->move(moved);
    QTest::keyClick(dialog->nameField(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // The typed "Nowy" is dropped, although the same closing does store the position.
    QCOMPARE(m_table->entry(1).name, QStringLiteral("Stary"));
    // One signal for the left edge. The top edge did not move and is not announced.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("NumerSkroconyPositionLeft"));
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("NumerSkroconyPositionLeft")), QString::number(moved.x()));
    // The top edge is in the settings as well, with the value it had before the move.
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("NumerSkroconyPositionTop")), QString::number(moved.y()));

    // A new dialog opens where the last one closed.
    FastDialPanel second(*m_table, *m_control, m_klient->calls(), m_klient->callMode(), m_klient->settings());
    // The second panel has a dialog of its own, so the place can come only from the settings.
    QCOMPARE(second.dialog()->pos(), moved);
}

void tst_FastDialPanel::menuEnabling_data()
{
    QTest::addColumn<bool>("voip");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("offHook");
    QTest::addColumn<bool>("callNumber");
    // Enabled: transfer, message, SMS, remove ("Edytuj" always).
    QTest::addColumn<QList<bool>>("enabled");
    using L = QList<bool>;
    // Position 1 holds Anna, 102, with user 2 and a SIP address; position 2 holds 555 without a
    // user or an address; position 3 is empty. A message needs a user, an SMS just a number.
    QTest::newRow("CTI, a user's number") << false << 1 << false << false << L{false, true, true, true};
    QTest::newRow("CTI, no user") << false << 2 << false << false << L{false, false, true, true};
    QTest::newRow("CTI, empty position") << false << 3 << false << false << L{false, false, false, false};
    // Transfer takes two things at once, the own handset off hook and the number of a current
    // call. The next two rows have one of them each and leave it disabled.
    QTest::newRow("CTI, in a call") << false << 1 << true << true << L{true, true, true, true};
    QTest::newRow("CTI, off hook, no call number") << false << 1 << true << false << L{false, true, true, true};
    QTest::newRow("CTI, call number, on hook") << false << 2 << false << true << L{false, false, true, true};
    // With a SIP address the menu offers removing, next to editing; transfer, messages and SMS
    // belong to CTI mode.
    QTest::newRow("VoIP, an address") << true << 1 << false << false << L{false, false, false, true};
    QTest::newRow("VoIP, no address") << true << 2 << false << false << L{false, false, false, false};
}

void tst_FastDialPanel::menuEnabling()
{
    QFETCH(bool, voip);
    QFETCH(int, position);
    QFETCH(bool, offHook);
    QFETCH(bool, callNumber);
    QFETCH(QList<bool>, enabled);
    QCOMPARE(m_table->add(QStringLiteral("Anna"), QStringLiteral("102"), QStringLiteral("2")),
             FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("Obcy"), QStringLiteral("555"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->saveFromDialog(1, QStringLiteral("Biuro"), QStringLiteral("sip:1@x"), true),
             FastDialTable::Saved::Saved);
    if (offHook)
        datagram("!PT&201&\r\n");
    // Checks the starting state itself, so that a failure here is not mistaken for one of the
    // menu.
    QCOMPARE(m_klient->calls().ownPhoneOffHook(), offHook);
    if (callNumber)
        m_klient->calls().ctiCallInfo()[CallInfo::Number] = QStringLiteral("0601234567");
    m_klient->callMode().setVoip(voip);

    openMenu(position);
    QMenu *menu = m_panel->menu();
    QCOMPARE(menu->objectName(), QStringLiteral("PanelEditPopup"));
    QVERIFY(menu->isVisible());
    const QStringList texts{QStringLiteral("Przekaż aktualną rozmowę"), QStringLiteral("Wyślij wiadomość"),
                            QStringLiteral("Wyślij SMS"), QStringLiteral("Usuń ze skróconych")};
    for (int i = 0; i < texts.size(); ++i) {
        // Looks for the action first: a changed text would otherwise end in a null pointer on the
        // next line.
        QVERIFY2(menuAction(texts.at(i)), qPrintable(texts.at(i)));
        QVERIFY2(menuAction(texts.at(i))->isEnabled() == enabled.at(i), qPrintable(texts.at(i)));
    }
    QVERIFY(menuAction(QStringLiteral("Edytuj"))->isEnabled());
    menu->hide();
}

void tst_FastDialPanel::menuActions()
{
    datagram("!LC&0&0&\r\n");
    QCOMPARE(m_table->add(QStringLiteral("Anna"), QStringLiteral("102"), QStringLiteral("2")),
             FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("Obcy"), QStringLiteral("0,601"), QString()), FastDialTable::Added::Added);
    QSignalSpy writes(m_panel, &FastDialPanel::writeToUser);
    QSignalSpy sms(m_panel, &FastDialPanel::smsRequested);

    openMenu(1);
    menuAction(QStringLiteral("Wyślij wiadomość"))->trigger();
    QCOMPARE(writes.size(), 1);
    // A message is addressed by user id and not by telephone number.
    QCOMPARE(writes.at(0).at(0).toString(), QStringLiteral("2"));
    openMenu(2);
    menuAction(QStringLiteral("Wyślij SMS"))->trigger();
    QCOMPARE(sms.size(), 1);
    // The SMS request carries the number as stored, comma included, and the caption as the second
    // argument.
    QCOMPARE(sms.at(0).at(0).toString(), QStringLiteral("0,601"));
    QCOMPARE(sms.at(0).at(1).toString(), QStringLiteral("Obcy"));

    // The current call goes to Anna: the exchange receives "," and her number.
    datagram("!PT&201&\r\n");
    // With the handset taken off hook just before, this number is the second condition for the
    // transfer action.
    m_klient->calls().ctiCallInfo()[CallInfo::Number] = QStringLiteral("0601234567");
    openMenu(1);
    menuAction(QStringLiteral("Przekaż aktualną rozmowę"))->trigger();
    DialProcess *process = m_control->dialling();
    QVERIFY(process);
    QCOMPARE(process->number, QStringLiteral(",102"));
    QCOMPARE(process->name, QStringLiteral("Anna"));
    process->activate();
    // The handset is off hook already, so one tick is enough to send the command.
    process->checkTick();
    // The 14 bytes are the 12 characters of "!WN&201&,102" with CR and LF.
    QCOMPARE(sent(14), QByteArray("!WN&201&,102\r\n"));

    openMenu(1);
    menuAction(QStringLiteral("Usuń ze skróconych"))->trigger();
    QVERIFY(m_table->entry(1).name.isEmpty());
    // Removing has to clear the caption and the tooltip on the panel, not just the table.
    QVERIFY(m_panel->label(1)->text().isEmpty());
    QVERIFY(m_panel->label(1)->toolTip().isEmpty());

    QCOMPARE(m_table->saveFromDialog(2, QStringLiteral("Biuro"), QStringLiteral("sip:2@x"), true),
             FastDialTable::Saved::Saved);
    m_klient->callMode().setVoip(true);
    openMenu(2);
    menuAction(QStringLiteral("Usuń ze skróconych"))->trigger();
    m_panel->menu()->hide();
    QVERIFY(m_table->voipEntry(2).uri.isEmpty());
    // In VoIP mode the same action removes the address alone; the telephone entry of position 2
    // survives.
    QCOMPARE(m_table->entry(2).number, QStringLiteral("0,601"));
    QVERIFY(m_panel->label(2)->text().isEmpty());
}

// Off hook: red within a tick; ringing: red and grey by turns; on hook: grey.
// The side part's lamps only while it is shown; VoIP mode leaves the lamps be.
void tst_FastDialPanel::lampsFollowThePhoneStates()
{
    QTimer &clock = m_panel->lampTimer();
    QCOMPARE(clock.objectName(), QStringLiteral("tmrOdswiezPanel"));
    QCOMPARE(clock.interval(), 1000);
    QVERIFY(clock.isActive());
    // Shortened from a second so that several ticks pass within the time the waiting checks allow.
    clock.setInterval(15);
    // Stored with a comma, the number must still match telephone 301.
    QCOMPARE(m_table->add(QStringLiteral("Jan"), QStringLiteral("3,01"), QString()), FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("Anna"), QStringLiteral("302"), QString()), FastDialTable::Added::Added);
    // Brings the table to entry 5, number 305, which sits on position 17 in the side part.
    for (int i = 3; i <= 5; ++i)
        QCOMPARE(m_table->add(QString::number(i), QString::number(300 + i), QString()), FastDialTable::Added::Added);
    // The button's tag tells the state of its lamp: 1 for red, 0 for grey.
    auto lamp = [this](int position) { return m_panel->button(position)->property("tag").toInt(); };
    const QImage grey = FastDialPanel::lampPicture(false).toImage();
    const QImage red = FastDialPanel::lampPicture(true).toImage();
    // Later checks compare pixel (5, 5) of the icons, so this first makes sure that the pixel
    // tells the two pictures apart.
    QVERIFY(red.pixelColor(5, 5).red() > 200 && red.pixelColor(5, 5).green() < 50);
    QCOMPARE(grey.pixelColor(5, 5).red(), grey.pixelColor(5, 5).green());

    datagram("!PT&301&\r\n");
    datagram("!PT&305&\r\n");
    // The datagram changes the state of the telephone; the lamp follows at the next tick, hence
    // the wait.
    QTRY_COMPARE(lamp(1), 1);
    QCOMPARE(m_panel->button(1)->icon().pixmap(10, 10).toImage().pixelColor(5, 5), red.pixelColor(5, 5));
    // 305 went off hook together with 301, but the side part is hidden and its lamp stays grey.
    QCOMPARE(lamp(17), 0);

    QList<int> ringing;
    const QMetaObject::Connection watch =
        connect(m_table, &FastDialTable::lampsChanged, this, [&] { ringing.append(lamp(2)); });
    datagram("!DZ&302&\r\n");
    QTRY_VERIFY(ringing.size() >= 4);
    for (int i = 1; i < ringing.size(); ++i)
        QVERIFY(ringing.at(i) != ringing.at(i - 1));
    // A telephone off hook stays steadily red while its neighbour blinks.
    QCOMPARE(lamp(1), 1);
    // The lambda writes to a local list and must not run once this function has ended.
    disconnect(watch);

    m_panel->sidePanel()->show();
    // No new message is needed: the next tick catches up with the state 305 has had since the
    // beginning.
    QTRY_COMPARE(lamp(17), 1);
    datagram("!OT&301&\r\n");
    QTRY_COMPARE(lamp(1), 0);
    QCOMPARE(m_panel->button(1)->icon().pixmap(10, 10).toImage().pixelColor(5, 5), grey.pixelColor(5, 5));

    m_klient->callMode().setVoip(true);
    QSignalSpy lamps(m_table, &FastDialTable::lampsChanged);
    datagram("!OT&305&\r\n");
    // About ten ticks of 15 ms. 302 is still ringing and 305 has just been put down, so in CTI
    // mode the lamps would have changed.
    QTest::qWait(150);
    QCOMPARE(lamps.size(), 0);
    // The lamp keeps its last colour, although its telephone is on hook by now.
    QCOMPARE(lamp(17), 1);
}

void tst_FastDialPanel::boldFollowsPresence()
{
    QCOMPARE(m_table->add(QStringLiteral("Anna"), QStringLiteral("102"), QStringLiteral("2")),
             FastDialTable::Added::Added);
    QCOMPARE(m_table->add(QStringLiteral("Piotr"), QStringLiteral("103"), QStringLiteral("3")),
             FastDialTable::Added::Added);
    // In this test the values 1 and 3 make a caption bold and 2 takes the bold away.
    emit m_klient->calls().presenceChanged(QStringLiteral("2"), 1);
    QVERIFY(m_panel->label(1)->font().bold());
    QVERIFY(!m_panel->label(2)->font().bold());
    emit m_klient->calls().presenceChanged(QStringLiteral("3"), 3);
    // User 2 leaves while user 3 stays, so each label must follow its own user.
    emit m_klient->calls().presenceChanged(QStringLiteral("2"), 2);
    QVERIFY(!m_panel->label(1)->font().bold());
    QVERIFY(m_panel->label(2)->font().bold());
    // VoIP captions are nobody's.
    m_klient->callMode().setVoip(true);
    QVERIFY(!m_panel->label(2)->font().bold());
    m_klient->callMode().setVoip(false);
    // Presence is remembered while VoIP captions are shown: the bold returns without a new
    // message.
    QVERIFY(m_panel->label(2)->font().bold());
}

void tst_FastDialPanel::captionPointSizes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("size");
    // The sizes fit 8 points for the large font and 7 for the small one, scaled by 96 / dpi and
    // rounded. At 120 dpi, 6.4 and 5.6 both give 6; at 72 dpi, 10.67 gives 11 and 9.33 gives 9.
    QTest::newRow("large at 96") << 0 << 96 << 8;
    QTest::newRow("small at 96") << 1 << 96 << 7;
    QTest::newRow("large at 120") << 0 << 120 << 6;
    QTest::newRow("small at 120") << 1 << 120 << 6;
    QTest::newRow("large at 72") << 0 << 72 << 11;
    QTest::newRow("small at 72") << 1 << 72 << 9;
    QTest::newRow("large at 192, half up") << 0 << 192 << 4;
    // 7 * 96 / 192 = 3.5 goes up to 4, so at this resolution both fonts have the same size.
    QTest::newRow("small at 192, half up") << 1 << 192 << 4;
}

void tst_FastDialPanel::captionPointSizes()
{
    QFETCH(int, index);
    QFETCH(int, dpi);
    QFETCH(int, size);
    QCOMPARE(FastDialPanel::captionPointSize(index, dpi), size);
}

void tst_FastDialPanel::captionFontIsStoredAndApplied()
{
    QCOMPARE(FastDialPanel::captionFontChoices(),
             QStringList({QStringLiteral("MS Sans Serif [8] - duży"), QStringLiteral("Tahoma [7] - mały")}));
    // With nothing stored, the large font is the default.
    QCOMPARE(m_panel->captionFontIndex(), 0);
    // The expected size depends on the screen, so it is computed from the panel's own resolution
    // instead of being written as a number.
    const int dpi = m_panel->logicalDpiY();
    QCOMPARE(m_panel->label(30)->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(m_panel->label(30)->font().pointSize(), FastDialPanel::captionPointSize(0, dpi));

    m_panel->setCaptionFont(1);
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("FastDialFont")), QStringLiteral("1"));
    // Both ends of the range and two neighbours in the middle, so that labels of both parts are
    // covered.
    for (int position : {1, 16, 17, 48}) {
        QCOMPARE(m_panel->label(position)->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(m_panel->label(position)->font().pointSize(), FastDialPanel::captionPointSize(1, dpi));
    }
    // A new panel starts with the stored choice.
    FastDialPanel second(*m_table, *m_control, m_klient->calls(), m_klient->callMode(), m_klient->settings());
    // The index comes from the settings, as the second panel shares nothing else about fonts with
    // the first.
    QCOMPARE(second.captionFontIndex(), 1);
    QCOMPARE(second.label(5)->font().family(), QStringLiteral("Tahoma"));
}

// "Dopisz do numerów skróconych" from the contact and user lists.
void tst_FastDialPanel::addFromListTakesTheFirstFreeEntry()
{
    m_panel->addFromList(QStringLiteral("Nowak Anna"), QStringLiteral("102"), QStringLiteral("2"));
    QCOMPARE(m_panel->label(1)->text(), QStringLiteral("Nowak Anna"));
    QCOMPARE(m_panel->label(1)->toolTip(), QStringLiteral("102"));
    // The user id handed over with the entry becomes the tag of its label.
    QCOMPARE(m_panel->label(1)->property("tag").toInt(), 2);
    QVERIFY(m_boxes->boxes.isEmpty());
    // Another name with the same number is refused, and the reason is shown in a box.
    m_panel->addFromList(QStringLiteral("Anna"), QStringLiteral("102"), QString());
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes.first().title, QStringLiteral("Serwer CTI"));
    QCOMPARE(m_boxes->boxes.first().text, QStringLiteral("Numer telefonu znajduje się już wśród numerów skróconych"));
    // Without a number nothing happens.
    m_panel->addFromList(QStringLiteral("Nobody"), QString(), QString());
    QCOMPARE(m_boxes->boxes.size(), 1);
    // Numbers from 1002 upwards are all new, so the remaining entries fill without a further box.
    for (int n = 2; n <= FastDialPanel::kPositions; ++n)
        m_panel->addFromList(QStringLiteral("N%1").arg(n), QString::number(1000 + n), QString());
    QCOMPARE(m_boxes->boxes.size(), 1);
    // 999 is not in the table, so what stops it is the lack of a free entry.
    m_panel->addFromList(QStringLiteral("One more"), QStringLiteral("999"), QString());
    QCOMPARE(m_boxes->boxes.size(), 2);
    // This box has an empty title, unlike the one for a duplicate.
    QCOMPARE(m_boxes->boxes.last().title, QString());
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Wszystkie pozycje na panelu są zajęte"));
}

void tst_FastDialPanel::contactCaptionJoinsCompanyAndNames_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("caption");
    // The parts are joined by single spaces, and an empty part must not leave a space behind,
    // either at the ends or in the middle.
    QTest::newRow("all three") << "Alfa"
                               << "Kowalski"
                               << "Jan"
                               << "Alfa Kowalski Jan";
    QTest::newRow("no company") << ""
                                << "Kowalski"
                                << "Jan"
                                << "Kowalski Jan";
    QTest::newRow("company only") << "Alfa"
                                  << ""
                                  << ""
                                  << "Alfa";
    QTest::newRow("first name only") << ""
                                     << ""
                                     << "Jan"
                                     << "Jan";
}

void tst_FastDialPanel::contactCaptionJoinsCompanyAndNames()
{
    QFETCH(QString, company);
    QFETCH(QString, name);
    QFETCH(QString, firstName);
    QFETCH(QString, caption);
    // Just the three fields that make up the caption are filled.
    S_CONTACT contact;
    contact.company = company;
    contact.name = name;
    contact.firstName = firstName;
    // Called without a tab object, so the rule can be tested without building the contact list.
    QCOMPARE(ContactTab::fastDialName(contact), caption);
}

// Widgets need a QApplication, which this macro provides and the guiless one does not.
QTEST_MAIN(tst_FastDialPanel)
#include "tst_fastdialpanel.moc"
