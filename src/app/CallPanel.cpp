/*
 * Lays out the call face as a column of title bar, status row, call labels, number field, keypad,
 * description line and information tree, and ties it to the objects that Klient hands out. State
 * flows in by signals: a panel change runs refresh(), which redraws the labels from CallEvents,
 * while CallControl sends back number text and key positions. User actions go straight to
 * CallControl or CtiLink, or leave as the panel's own signals. The ringing picture and link icons
 * change only in secondTick(), so the owner has to keep calling it.
 */
#include "CallPanel.h"

#include "core/Klient.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "notify/CallerIdentifier.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "widgets/Pictures.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows the information tree's picture numbers as the drawn history icons.
class HistoryPictures : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Answers the decoration role from InfoTree::ImageRole and passes other roles through. Picture
    // 4 becomes an icon; 2 or 6 gives an empty QVariant, as does a line with no picture, because
    // toInt() then yields 0, so no icon is drawn.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DecorationRole) {
            const int picture = QIdentityProxyModel::data(index, InfoTree::ImageRole).toInt();
            return picture >= 3 && picture <= 5 ? QVariant(Pictures::historyIcon(picture)) : QVariant();
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Makes a call label that starts hidden, since there is nothing to show until refresh() or
// secondTick() decides. The object name matters beyond styling: label() finds the widget by it. A
// bold label also grows by a fifth, so a 10 point font becomes 12.
QLabel *callLabel(QWidget *parent, const char *name, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.2);
        label->setFont(font);
    }
    label->hide();
    return label;
}

} // namespace

// The builders run in the order the rows appear. The wiring comes last because it connects to
// widgets that the builders create, such as m_statusLabel and m_edtNumer.
CallPanel::CallPanel(Klient &klient, QWidget *parent)
    : QWidget(parent)
    , m_klient(klient)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildTitle());
    layout->addWidget(buildStatusRow());
    layout->addWidget(buildCallLabels());
    layout->addWidget(buildNumberRow());
    layout->addWidget(buildKeypad());
    m_myOpisL = new QLabel(this);
    m_myOpisL->setObjectName(QStringLiteral("MyOpisL"));
    m_myOpisL->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so eventFilter() turns the mouse release on this label into
    // descriptionClicked.
    m_myOpisL->installEventFilter(this);
    layout->addWidget(m_myOpisL);
    // The stretch of 1 gives the tree the spare height, leaving the rows above at their natural
    // size.
    layout->addWidget(buildInfoTree(), 1);
    wireLink();
    wireCallControl();
}

QWidget *CallPanel::buildTitle()
{
    auto *row = new QWidget(this);
    // The title bar: the plain look paints it in its scheme's bar colour.
    row->setObjectName(QStringLiteral("Belka"));
    auto *title = new QHBoxLayout(row);
    title->setContentsMargins(0, 0, 0, 0);
    m_nazwaProgramu = new QLabel(tr("Ostrel"), row);
    m_nazwaProgramu->setObjectName(QStringLiteral("NazwaProgramu"));
    QFont titleFont = m_nazwaProgramu->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_nazwaProgramu->setFont(titleFont);
    m_nazwaProgramu->installEventFilter(this);
    title->addWidget(m_nazwaProgramu);
    title->addStretch(1);
    // Kept so that addIndicator() can insert widgets into this row later.
    m_title = title;

    // The three icons share one place; a fixed-size slot keeps the layout still while they blink.
    auto *indicator = new QWidget(row);
    indicator->setFixedSize(20, 20);
    m_icoPol = new QLabel(indicator);
    m_icoPol->setObjectName(QStringLiteral("IcoPol"));
    m_icoPol->setPixmap(Pictures::connectedIcon(18));
    m_icoPol->setToolTip(tr("Połączony z serwerem CTI"));
    m_icoRoz = new QLabel(indicator);
    m_icoRoz->setObjectName(QStringLiteral("IcoRoz"));
    m_icoRoz->setPixmap(Pictures::disconnectedIcon(18));
    m_icoRoz->setToolTip(tr("Brak połączenia z serwerem CTI"));
    m_icoBrakSerwCentr = new QLabel(indicator);
    m_icoBrakSerwCentr->setObjectName(QStringLiteral("IcoBrakSerwCentr"));
    m_icoBrakSerwCentr->setPixmap(Pictures::exchangeLinkLostIcon(18));
    m_icoBrakSerwCentr->setToolTip(tr("Brak połączenia pomiędzy serwerem a centralą"));
    // All three icons get the same rectangle: 18 pixels inside the 20 pixel slot, with a margin of
    // 1 on each side. They overlap, so secondTick() has to pick which one is visible; until its
    // first call the slot is empty.
    for (QLabel *icon : {m_icoPol, m_icoRoz, m_icoBrakSerwCentr}) {
        icon->setGeometry(1, 1, 18, 18);
        icon->hide();
    }
    title->addWidget(indicator);
    auto *hide = new QToolButton(row);
    hide->setObjectName(QStringLiteral("Schowaj"));
    hide->setAutoRaise(true);
    hide->setText(QStringLiteral("–"));
    hide->setToolTip(tr("Schowaj okno"));
    connect(hide, &QToolButton::clicked, this, &CallPanel::hideClicked);
    title->addWidget(hide);
    return row;
}

QWidget *CallPanel::buildStatusRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_statusLabel = new QLabel(row);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    layout->addWidget(m_statusLabel, 1);
    m_guzikPolacz = new QPushButton(tr("Połącz"), row);
    m_guzikPolacz->setObjectName(QStringLiteral("GuzikPolacz"));
    layout->addWidget(m_guzikPolacz);
    m_opcje = new QToolButton(row);
    m_opcje->setObjectName(QStringLiteral("Opcje"));
    m_opcje->setText(tr("Opcje"));
    m_opcje->setCheckable(true);
    m_opcje->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Sets the arrow and tooltip for the closed state before the toggled signal is connected
    // below.
    showSettingsOpen(false);
    layout->addWidget(m_opcje);
    m_konsolaPolaczen = new QToolButton(row);
    m_konsolaPolaczen->setObjectName(QStringLiteral("FlatSpeedButtonKonsolaPolaczen"));
    m_konsolaPolaczen->setText(tr("DYSPOZ."));
    m_konsolaPolaczen->setToolTip(tr("Konsola połączeń"));
    m_konsolaPolaczen->hide();
    layout->addWidget(m_konsolaPolaczen);
    connect(m_konsolaPolaczen, &QToolButton::clicked, this, &CallPanel::connectionConsoleClicked);
    // Both the connect button's caption and its enabled state come back through
    // connectButtonChanged in wireLink(); the click itself changes nothing here.
    connect(m_guzikPolacz, &QPushButton::clicked, this, [this] { m_klient.link().GuzikPolaczClick(); });
    connect(m_opcje, &QToolButton::toggled, this, &CallPanel::settingsToggled);
    return row;
}

QWidget *CallPanel::buildCallLabels()
{
    auto *box = new QWidget(this);
    auto *grid = new QVBoxLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    m_imgDzwonek = callLabel(box, "imgDzwonek");
    m_imgDzwonek->setPixmap(Pictures::trayIcon(Pictures::Tray::Ringing).pixmap(20, 20));
    m_lblNumer = callLabel(box, "lblNumer", true);
    m_lblWlasny = callLabel(box, "lblWlasny");
    m_lblLinia = callLabel(box, "lblLinia");
    top->addWidget(m_imgDzwonek);
    top->addWidget(m_lblNumer);
    m_dopiszObraz = new QToolButton(box);
    m_dopiszObraz->setObjectName(QStringLiteral("DopiszObraz"));
    // Gives the button its starting icon; offerChanged replaces it later through the same method.
    showDopiszPicture(false);
    m_dopiszObraz->setToolTip(tr("Dopisz numer do bazy danych"));
    m_dopiszObraz->setAutoRaise(true);
    // Visibility follows the number label, and refresh() sets it.
    m_dopiszObraz->hide();
    connect(m_dopiszObraz, &QToolButton::clicked, this, &CallPanel::addNumberClicked);
    top->addWidget(m_dopiszObraz);
    top->addStretch(1);
    top->addWidget(m_lblWlasny);
    top->addWidget(m_lblLinia);
    grid->addLayout(top);
    m_lblNazwaClip = callLabel(box, "lblNazwaClip", true);
    m_lblAdres = callLabel(box, "lblAdres");
    m_lblOpis = callLabel(box, "lblOpis");
    m_lblOpis2 = callLabel(box, "lblOpis2");
    m_lblOczekuje = callLabel(box, "lblOczekuje");
    m_lblOczekuje->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    for (QLabel *l : {m_lblNazwaClip, m_lblAdres, m_lblOpis, m_lblOpis2, m_lblOczekuje})
        grid->addWidget(l);
    return box;
}

QWidget *CallPanel::buildNumberRow()
{
    m_numberRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_numberRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_edtNumer = new QLineEdit(m_numberRow);
    m_edtNumer->setObjectName(QStringLiteral("edtNumer"));
    m_edtNumer->setPlaceholderText(tr("Numer do wybrania"));
    row->addWidget(m_edtNumer, 1);
    auto *dial = new QToolButton(m_numberRow);
    dial->setObjectName(QStringLiteral("btnWybierz"));
    dial->setText(tr("Wybierz"));
    // The same entry point as the Return key in the field, so both ways of dialling behave alike.
    connect(dial, &QToolButton::clicked, this, [this] { m_klient.callControl().enter(); });
    row->addWidget(dial);
    auto *keypad = new QToolButton(m_numberRow);
    keypad->setObjectName(QStringLiteral("btnKlawiatura"));
    keypad->setText(tr("Klawiatura"));
    keypad->setCheckable(true);
    // m_keypad is built after this row, so the lambda reads the member when the button is toggled
    // rather than capturing the pointer now.
    connect(keypad, &QToolButton::toggled, this, [this](bool on) { m_keypad->setVisible(on); });
    row->addWidget(keypad);
    return m_numberRow;
}

// Builds the keypad as a grid: digits in columns 0 to 2, editing and call keys in column 3, and
// the two remaining toggles in row 4. The keys act on CallControl, never on the number field; the
// resulting text returns through numberTextChanged.
QWidget *CallPanel::buildKeypad()
{
    CallControl &control = m_klient.callControl();
    m_keypad = new QWidget(this);
    m_keypad->setObjectName(QStringLiteral("Keypad"));
    auto *grid = new QGridLayout(m_keypad);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    auto addKey = [this, grid](const QString &name, const QString &caption, int row, int column) {
        auto *button = new QToolButton(m_keypad);
        button->setObjectName(name);
        button->setText(caption);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(button, row, column);
        return button;
    };
    // The position in this string sets the place in the grid. "4" has index 3 and lands in row 1,
    // column 0; "#" has index 11 and lands in row 3, column 2. Reordering the characters moves the
    // keys.
    const QString keys = QStringLiteral("123456789*0#");
    for (int i = 0; i < keys.size(); ++i) {
        const QString key(keys.at(i));
        QToolButton *button = addKey(QStringLiteral("Key") + key, key, i / 3, i % 3);
        // The key is captured by value because the loop's variable is gone by the time of the
        // click. Naming control as the context ends the connection when that object is destroyed.
        connect(button, &QToolButton::clicked, &control, [&control, key] { control.key(key); });
    }
    QToolButton *pause = addKey(QStringLiteral("KeyPause"), QStringLiteral(","), 0, 3);
    connect(pause, &QToolButton::clicked, &control, [&control] { control.key(QStringLiteral(",")); });
    QToolButton *back = addKey(QStringLiteral("KeyBack"), QStringLiteral("←"), 1, 3);
    connect(back, &QToolButton::clicked, &control, [&control] { control.key(QStringLiteral("BACK")); });
    QToolButton *redial = addKey(QStringLiteral("KeyRedial"), tr("Redial"), 2, 3);
    connect(redial, &QToolButton::clicked, &control, &CallControl::redialKey);

    // The toggles: their state is their pressed position.
    QToolButton *dial = addKey(QStringLiteral("KeyDial"), tr("Przełącz"), 3, 3);
    dial->setToolTip(tr("Wciśnięty: wpisz numer; zwolniony: przełącz rozmowę na ten numer"));
    QToolButton *hold = addKey(QStringLiteral("KeyHold"), tr("Hold"), 4, 0);
    QToolButton *onOff = addKey(QStringLiteral("KeyOnOff"), tr("ON/OFF"), 4, 1);
    for (QToolButton *toggle : {dial, hold, onOff})
        toggle->setCheckable(true);
    connect(dial, &QToolButton::toggled, &control, &CallControl::setDialKey);
    // The two connections form a loop that ends by itself: setChecked() emits toggled only when
    // the state really changes, so a position reported back unchanged goes no further.
    connect(&control, &CallControl::dialKeyChanged, dial, &QToolButton::setChecked);
    connect(hold, &QToolButton::toggled, &control, &CallControl::setHoldKey);
    connect(onOff, &QToolButton::toggled, &control, &CallControl::setOnOffKey);
    // Here the signals are blocked, so a position set by CallControl moves the button without
    // being sent back to setOnOffKey() as if the user had pressed it.
    connect(&control, &CallControl::onOffKeyChanged, onOff, [onOff](bool down) {
        const QSignalBlocker quiet(onOff);
        onOff->setChecked(down);
    });
    // Hidden to match the keypad button in the number row, which starts unchecked.
    m_keypad->hide();
    return m_keypad;
}

QWidget *CallPanel::buildInfoTree()
{
    m_treeHistory = new QListView(this);
    m_treeHistory->setObjectName(QStringLiteral("treeHistory"));
    // The lines' pictures (3, 4, 5) shown as icons.
    auto *pictures = new HistoryPictures(this);
    // The proxy leaves the shared information tree untouched; only this view sees icons in place
    // of numbers.
    pictures->setSourceModel(&m_klient.infoTree());
    m_treeHistory->setModel(pictures);
    // It gives way first when a call's labels need the face's room.
    m_treeHistory->setMinimumHeight(1);
    m_treeHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // "Zadzwoń" and "Notatka" on a line of the information tree.
    m_treeHistory->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_treeHistory, &QListView::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = m_treeHistory->indexAt(at);
        // A right click below the last line hits no item, so no menu opens.
        if (!index.isValid())
            return;
        QMenu menu;
        // The text is copied before the menu opens. exec() runs its own event loop, so the tree
        // may change meanwhile, and the actions must still use the line that was clicked, not an
        // index that may have gone stale.
        const QString text = index.data().toString();
        menu.addAction(tr("Zadzwoń"), this, [this, text] { m_klient.callControl().dialHistoryNode(text); });
        menu.addAction(tr("Notatka"), this, [this, text] { emit historyNoteRequested(text); });
        menu.exec(m_treeHistory->viewport()->mapToGlobal(at));
    });
    return m_treeHistory;
}

// Connects the signals that report link and call state to the widgets. Nothing is fetched here, so
// the status text and the button's caption change only when CtiLink next emits them.
void CallPanel::wireLink()
{
    CtiLink &link = m_klient.link();
    connect(&link, &CtiLink::statusTextChanged, m_statusLabel, &QLabel::setText);
    connect(&link, &CtiLink::connectButtonChanged, this, [this](const QString &caption, bool enabled) {
        m_guzikPolacz->setText(caption);
        m_guzikPolacz->setEnabled(enabled);
    });
    connect(&m_klient.infoTree(), &InfoTree::showRequested, this, &CallPanel::showInfoTree);
    connect(&m_klient.calls(), &CallEvents::panelChanged, this, &CallPanel::refresh);
    connect(&m_klient.identifier(), &CallerIdentifier::offerChanged, this,
            [this](const CallerIdentifier::Offer &offer) {
                // An offer sets only whether the button can be pressed and which picture it has.
                // Whether it is seen is left to refresh().
                m_dopiszObraz->setEnabled(offer.addToDatabase);
                showDopiszPicture(offer.notePicture);
            });
}

// Keeps the number field and CallControl in step in both directions: typed text goes out through
// edit(), and the text CallControl holds comes back through numberTextChanged.
void CallPanel::wireCallControl()
{
    CallControl &control = m_klient.callControl();
    // textEdited fires for the user's typing but not for setText(), so writing the kept text back
    // does not call edit() again.
    connect(m_edtNumer, &QLineEdit::textEdited, &control, [this](const QString &text) {
        const QString kept = m_klient.callControl().edit(text);
        // Writing only on a difference matters because setText() moves the cursor to the end,
        // which would disturb typing in the middle of a number.
        if (kept != text)
            m_edtNumer->setText(kept);
    });
    connect(m_edtNumer, &QLineEdit::returnPressed, &control, &CallControl::enter);
    connect(&control, &CallControl::numberTextChanged, this, [this](const QString &text) {
        if (m_edtNumer->text() != text)
            m_edtNumer->setText(text);
        // Puts the cursor after the last character without selecting, so the next typed key
        // extends the number instead of replacing it.
        m_edtNumer->end(false);
    });
    connect(&control, &CallControl::numberFieldFocusRequested, this, [this] {
        // The row may have been hidden by refresh(), and a hidden field cannot take the keyboard,
        // so it is shown first. The next refresh() applies the panel's numberFieldHidden again.
        m_numberRow->show();
        m_edtNumer->setFocus();
    });
}

// Searches all descendants by object name, such as "lblNumer". The result is null when no label
// has that name, so callers must check it.
QLabel *CallPanel::label(const QString &name) const
{
    return findChild<QLabel *>(name);
}

// Redraws the call's labels from the current panel and call information, with no memory of what
// was shown before, so it can run at any time and repeatedly. Outside the CallInformation mode the
// labels about the call are hidden, but the waiting label and the number row follow their own
// flags.
void CallPanel::refresh()
{
    const CallEvents &calls = m_klient.calls();
    const CallEvents::Panel &panel = calls.panel();
    const CallInfo &info = m_klient.calls().callInfo();
    const bool information = panel.mode == CallEvents::PanelMode::CallInformation;
    // An empty text hides its label even when the flag allows it, so no blank line takes up room
    // in the layout.
    auto show = [](QLabel *label, const QString &text, bool visible) {
        label->setText(text);
        label->setVisible(visible && !text.isEmpty());
    };
    show(m_lblNumer, info[CallInfo::Number], information && panel.numberVisible);
    show(m_lblNazwaClip, info[CallInfo::Name], information && panel.nameVisible);
    // The own telephone only matters to a user with two or more of them.
    const bool showOwn = m_klient.ownPhones().count() >= 2 && !m_klient.callMode().isVoip();
    // An unknown own number stays an empty string instead of a bare arrow, which lets show() hide
    // the label. With number 201 the label reads "-> 201".
    show(m_lblWlasny,
         info[CallInfo::OwnNumber].isEmpty() ? QString() : QStringLiteral("-> ") + info[CallInfo::OwnNumber],
         information && showOwn);
    show(m_lblLinia, info[CallInfo::Line], information && panel.lineVisible);
    show(m_lblAdres, info.address(), information);
    show(m_lblOpis, info.descriptionLabel(), information);
    m_lblOpis->setToolTip(info[CallInfo::Description]);
    show(m_lblOpis2, info[CallInfo::SecondDescription], information);
    show(m_lblOczekuje, panel.waiting, panel.waitingVisible);
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the whole window is hidden, and the button would then be missing when the window comes back.
    m_dopiszObraz->setVisible(!m_lblNumer->isHidden());
    m_numberRow->setVisible(!panel.numberFieldHidden);
}

// The button beside the call's number: a note for an own contact, else "add".
void CallPanel::showDopiszPicture(bool note)
{
    m_dopiszNote = note;
    if (note) {
        const QPixmap picture = Pictures::notePicture(tr("NOTATKA"));
        m_dopiszObraz->setIcon(QIcon(picture));
        // The icon size is in logical units, so the pixel size has to be divided by the picture's
        // pixel ratio. A picture of 160 by 40 pixels at ratio 2 needs 80 by 20.
        m_dopiszObraz->setIconSize(picture.deviceIndependentSize().toSize());
    } else {
        m_dopiszObraz->setIcon(Pictures::addContactIcon());
        m_dopiszObraz->setIconSize(QSize(18, 18));
    }
}

// Shows the short label on the line and keeps the full text for the tooltip. The placeholder
// replaces the label when the description is off or its text is empty, so the line always keeps
// something to click.
void CallPanel::showDescription(const QString &text, bool on, const QString &label)
{
    m_myOpisL->setText(on ? label : QString());
    m_myOpisL->setToolTip(on ? text : tr("Kliknij, aby ustawić opis"));
    if (!on || text.isEmpty())
        m_myOpisL->setText(tr("(brak opisu)"));
}

void CallPanel::addIndicator(QWidget *indicator)
{
    indicator->setParent(m_title->parentWidget());
    // After the stretch, before the link's icons.
    m_title->insertWidget(2, indicator);
}

void CallPanel::showSettingsOpen(bool open)
{
    // Without the blocker, setChecked() would emit toggled and so settingsToggled, and a mere
    // report of the state would look like a click.
    const QSignalBlocker quiet(m_opcje);
    m_opcje->setChecked(open);
    m_opcje->setArrowType(open ? Qt::UpArrow : Qt::DownArrow);
    m_opcje->setToolTip(open ? tr("Mniej opcji") : tr("Więcej opcji"));
}

// Refreshes what changes with time: the ringing picture and the link icons. It takes new values
// from ringTick() and ZegarTimer() on each call, so it belongs to the clock and not to refresh().
void CallPanel::secondTick()
{
    m_imgDzwonek->setVisible(m_klient.calls().ringTick());
    const LinkIndicators::Panel panel = m_klient.link().ZegarTimer();
    // While connected, exchangeLinkLost chooses between two icons: false shows m_icoPol, true
    // shows m_icoBrakSerwCentr. The disconnected flag is separate, so with connected and
    // disconnected both false the slot stays empty.
    m_icoPol->setVisible(panel.connected && !panel.exchangeLinkLost);
    m_icoBrakSerwCentr->setVisible(panel.connected && panel.exchangeLinkLost);
    m_icoRoz->setVisible(panel.disconnected);
}

void CallPanel::showInfoTree()
{
    m_treeHistory->scrollToTop();
    m_treeHistory->raise();
}

// Passes a key press from outside the field to CallControl and returns whether it was used, so the
// caller can handle the rest. Backspace is matched by key code; the other keys are matched by the
// text they produce.
bool CallPanel::typeKey(const QString &text, int key)
{
    static const QString keys = QStringLiteral("0123456789*#,p");
    if (key == Qt::Key_Backspace) {
        m_klient.callControl().key(QStringLiteral("BACK"), true);
        return true;
    }
    // The length check is needed because contains() looks for a substring: an empty text, as from
    // a modifier key, would match, and so would "12". The match is case-sensitive, so "p" is taken
    // and "P" is not.
    if (text.size() == 1 && keys.contains(text)) {
        m_klient.callControl().key(text, true);
        return true;
    }
    return false;
}

// Gives two plain labels mouse behaviour: a release on the description line and a double click on
// the program's name become signals. Returning true stops those events there; everything else goes
// on to the base class.
bool CallPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_myOpisL && event->type() == QEvent::MouseButtonRelease) {
        emit descriptionClicked();
        return true;
    }
    if (watched == m_nazwaProgramu && event->type() == QEvent::MouseButtonDblClick) {
        emit titleDoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
