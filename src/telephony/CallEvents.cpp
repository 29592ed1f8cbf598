/*
 * Turns frames from the server link and the UDP channel into call state, a panel description and
 * signals for the windows. The handlers are registered in the constructor; they cut a private copy
 * of the frame with Fields, check the lengths and return a nonzero code for a missing or overlong
 * field. An offered call fills the caller's record and starts the ring countdown. Later
 * phoneEvent() tracks telephones in the state table and leads to pickedUp() and hungUp(), which
 * close the call, write the history and reset the panel. The off-hook flag, direction and
 * waiting-call fields link these steps, so their order matters.
 */
#include "CallEvents.h"

#include "CallIdentification.h"
#include "DialogState.h"
#include "NameLookup.h"

#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/Cp1250.h"
#include "foundation/DebugLog.h"
#include "foundation/InfoTree.h"
#include "foundation/LogInfo.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"

#include <QCoreApplication>
#include <QTime>

namespace {

// The handler's own copy of the frame, cut field by field.
class Fields
{
public:
    // An end before the beginning gives an empty copy. The difference must not be passed on as it
    // is, because QByteArray takes a negative length to mean a nul-terminated string.
    Fields(const char *begin, const char *end)
        : m_copy(begin, end > begin ? end - begin : 0)
    {
    }
    // The text up to the next `separator`; false when there is none.
    bool next(char separator, QString &field)
    {
        // On failure neither the field nor the position changes, so rest() still returns what was
        // not read. From "201&305&" and a carriage return, two calls with '&' give "201" and
        // "305", and one with '\r' gives an empty text, which counts as found.
        const qsizetype at = m_copy.indexOf(separator, m_pos);
        if (at < 0)
            return false;
        field = Cp1250::decode(QByteArrayView(m_copy.constData() + m_pos, at - m_pos));
        m_pos = at + 1;
        return true;
    }
    QString rest() const { return Cp1250::decode(QByteArrayView(m_copy.constData() + m_pos, m_copy.size() - m_pos)); }
    qsizetype size() const { return m_copy.size(); }

private:
    QByteArray m_copy;
    qsizetype m_pos = 0;
};

// The literals passed in are marked with QT_TRANSLATE_NOOP for the same context, "TOkno"; with
// another context the lookup would not find their translations.
QString okno(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

constexpr int kBufferLimit = 255; // the 256-byte buffers of OI and FO

} // namespace

CallEvents::CallEvents(CtiLink &link, UdpChannel &udp, InfoTree &infoTree, OwnPhonesModel &ownPhones,
                       UserRecords &users, Settings &settings, CallMode &mode, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_infoTree(infoTree)
    , m_ownPhones(ownPhones)
    , m_users(users)
    , m_settings(settings)
    , m_mode(mode)
{
    CtiProtocol &protocol = link.protocol();
    // The handlers capture this object's bare pointer, so the link and the UDP channel must not
    // deliver frames after it is destroyed.
    protocol.setHandler(CommandCode::DW, [this](CtiCommand &c) { return DW(c.fields, c.frameEnd); });
    protocol.setHandler(CommandCode::DM, [this](CtiCommand &c) { return DM(c.fields, c.frameEnd); });
    protocol.setHandler(CommandCode::RW, [this](CtiCommand &c) { return RW(c.fields, c.frameEnd); });
    protocol.setHandler(CommandCode::KO, [this](CtiCommand &c) { return KO(c.fields, c.frameEnd); });
    protocol.setHandler(CommandCode::ZJ, [this](CtiCommand &c) { return ZJ(c.fields, c.frameEnd); });
    protocol.setHandler(CommandCode::ST, [this](CtiCommand &c) { return ST(c.fields, c.frameEnd); });

    // Adapts a member function to the UDP signature. The text is nul-terminated, so its end is
    // found by length; the event number and the handler's return code are dropped.
    auto udpHandler = [](auto member, CallEvents *self) {
        return [member, self](char *text, int) { (self->*member)(text, text + qstrlen(text)); };
    };
    udp.setHandler(UdpChannel::UP, udpHandler(&CallEvents::UP, this));
    udp.setHandler(UdpChannel::UR, udpHandler(&CallEvents::UR, this));
    udp.setHandler(UdpChannel::LC, udpHandler(&CallEvents::LC, this));
    udp.setHandler(UdpChannel::OI, udpHandler(&CallEvents::OI, this));
    udp.setHandler(UdpChannel::SR, udpHandler(&CallEvents::SR, this));
    udp.setHandler(UdpChannel::ZJ, udpHandler(&CallEvents::ZJ, this));
    udp.setHandler(UdpChannel::CO, udpHandler(&CallEvents::CO, this));
    // These three codes share one handler because the event number carries the telephone's state.
    for (UdpChannel::Code code : {UdpChannel::PT, UdpChannel::OT, UdpChannel::DZ})
        udp.setHandler(code, [this](char *text, int event) { phoneEvent(text, text + qstrlen(text), event); });
    connect(&link, &CtiLink::aboutToConnect, this, &CallEvents::connectionStarted);
}

// The texts must match exactly: "0201" is not "201".
bool CallEvents::isMine(const QString &number) const
{
    for (const OwnPhonesModel::Phone &phone : m_ownPhones.phones())
        if (phone.number == number)
            return true;
    return false;
}

void CallEvents::connectionStarted()
{
    // ZJ adds rows without looking for the number first, so rows kept from the last connection
    // would appear twice and use up the table.
    m_table.reset();
}

// Returns whether the ring icon is to be shown now, changing it on each running tick. A call takes
// 1000 off the countdown, so it has to come once a second: 2500 goes to 1500, 500 and 0, and the
// next call hides the icon.
bool CallEvents::ringTick()
{
    if (m_ringCountdown <= 0) {
        m_ringIconShown = false;
        return false;
    }
    m_ringCountdown = qMax(0, m_ringCountdown - 1000);
    m_ringIconShown = !m_ringIconShown;
    return m_ringIconShown;
}

void CallEvents::clearCall()
{
    callInfo().clear();
    m_panel = Panel();
    refreshPanel();
}

void CallEvents::setPanelMode(PanelMode mode)
{
    // No panelChanged for the same mode, so CallControl can ask for number entry on each key
    // without redrawing the panel.
    if (m_panel.mode == mode)
        return;
    m_panel.mode = mode;
    refreshPanel();
}

void CallEvents::refreshPanel()
{
    emit panelChanged();
}

// The direction and the new-call flag are passed along from the members, so handlers have to set
// them before calling this.
void CallEvents::identify(const QString &number, const QString &own, const QString &referrer)
{
    CallInfo &info = callInfo();
    if (m_identification) {
        m_identification->identifyCall(info, number, own, referrer, m_newCall, m_direction);
        return;
    }
    // Nobody to ask: the number and the own telephone.
    info.clear();
    info[CallInfo::Number] = number;
    // The own number is filled in when there are at least two own telephones to tell apart, and
    // not in VoIP mode.
    if (m_ownPhones.count() >= 2 && !m_mode.isVoip())
        info[CallInfo::OwnNumber] = own;
}

// Writes straight to the VoIP record whatever the mode, so a softphone call does not overwrite the
// exchange's call.
void CallEvents::identifyVoipCall(const QString &caller)
{
    m_direction = 0;
    m_newCall = true;
    if (m_identification) {
        m_identification->identifyCall(m_voipInfo, caller, QString(), QString(), m_newCall, m_direction);
    } else {
        m_voipInfo.clear();
        m_voipInfo[CallInfo::Number] = caller;
    }
    // In the CTI view the panel keeps showing the exchange's calls.
    if (!m_mode.isVoip())
        return;
    m_panel.mode = PanelMode::CallInformation;
    m_panel.numberVisible = true;
    m_panel.nameVisible = true;
    refreshPanel();
}

void CallEvents::windowRulesForIncoming()
{
    // A shown connection console holds the window back just when Skora is set as well; either one
    // alone does not.
    if (m_settings.get(Keys::PowiadZdarz) && !(m_connectionConsoleShown && m_settings.get(Keys::Skora)))
        emit showWindowRequested(false);
}

bool CallEvents::installerOnCalls() const
{
    return m_link.vendorNetworkMode() && m_settings.get(Keys::SwInst);
}

// Internal call, cut as caller, called number and referrer, the last ended by the carriage return.
int CallEvents::DW(const char *begin, const char *end)
{
    logInfo("Dzwonienie wewnętrzne");
    m_panel.mode = PanelMode::CallInformation;
    Fields f(begin, end);
    QString a, b, referrer;
    if (!f.next('&', a)) {
        logInfo("brak znacznika numeru użytkownika");
        return 1;
    }
    if (a.size() > 21) {
        logInfo("za długi numerA przy DW");
        return 2;
    }
    if (!f.next('&', b)) {
        logInfo("brak numeru B");
        return 3;
    }
    if (b.size() > 20) {
        logInfo("za długi numer użytkownika");
        return 4;
    }
    if (!f.next('\r', referrer)) {
        logInfo("brak końca linii");
        return 3;
    }
    if (referrer.size() > 20) {
        logInfo("za długie pole referrer");
        return 4;
    }
    // Announced before the "0" test, so listeners also hear of offers that change nothing here.
    emit internalCallOffered(a, b, referrer);
    if (a == QLatin1String("0") || b == QLatin1String("0"))
        return 5;

    m_newCall = true;
    m_referrer = referrer;
    emit trayImageRequested(TrayImage::Event);
    // CallControl closes an open order on this signal, as the telephone is now taken by a call.
    emit orderCancelRequested();
    // The called number decides the direction. For "201" calling "305", an own 305 means incoming
    // and 201 is shown; otherwise it is taken as outgoing and 305 is shown. A call between two own
    // telephones counts as incoming.
    if (isMine(b)) {
        m_direction = 0;
        qCDebug(ostrelDebug, "call Pisz_info 1");
        identify(a, b, referrer);
        windowRulesForIncoming();
        m_lastOwnNumber = b;
    } else {
        m_direction = 1;
        qCDebug(ostrelDebug, "call Pisz_info 2");
        identify(b, a, referrer);
        if (m_settings.get(Keys::ShowAtOutgoing))
            emit showWindowRequested(true);
        if (m_settings.get(Keys::NaWierzchu))
            emit bringToFrontRequested();
        m_lastOwnNumber = a;
    }
    emit autoHideRestart();
    // An internal call uses no exchange line, so that part of the panel is hidden.
    m_panel.lineVisible = false;
    m_panel.waitingVisible = false;
    m_panel.numberVisible = true;
    m_panel.nameVisible = true;
    // Besides the icon, the countdown tells pickedUp() that a ringing call is being answered and
    // makes CallControl ignore typed keys.
    m_ringCountdown = kRingIndicatorMs;
    refreshPanel();
    return 0;
}

// External call, cut as line, caller, called number and referrer.
int CallEvents::DM(const char *begin, const char *end)
{
    logInfo("Dzwonienie miejskie");
    Fields f(begin, end);
    QString line, a, b, referrer;
    if (!f.next('&', line)) {
        logInfo("brak znacznika numeru lini");
        return 1;
    }
    if (line.size() > 20) {
        logInfo("za długi numer lini");
        return 2;
    }
    if (!f.next('&', a)) {
        logInfo("Brak końca linii");
        return 3;
    }
    if (a.size() > 29) {
        logInfo("za długi numer użytkownika");
        return 6;
    }
    if (!f.next('&', b)) {
        logInfo("Brak pola referrer przy komendzie DM");
        return 4;
    }
    if (b.size() > 29) {
        logInfo("za długi numer użytkownika B");
        return 7;
    }
    if (!f.next('\r', referrer)) {
        logInfo("Brak końca komendy");
        return 3;
    }
    if (referrer.size() > 29) {
        logInfo("za długie pole referrer");
        return 6;
    }
    emit externalCallOffered(line, a, b, referrer);
    // In VoIP mode the offer is passed on to listeners, but the state kept here stays untouched.
    if (m_mode.isVoip())
        return 0;

    m_lastOwnNumber = b;
    m_newCall = true;
    m_referrer = referrer;
    emit trayImageRequested(TrayImage::Event);
    emit orderCancelRequested();
    // The record of the current conversation is left alone; the second call is held in its own
    // fields until CO or hungUp() files it.
    if (m_ownPhoneOffHook) {
        // The user is busy: a waiting call.
        m_panel.mode = PanelMode::NumberEntry;
        m_panel.numberFieldHidden = true;
        // A caller without a number is replaced in the shown text only; m_waitingNumber keeps the
        // empty value.
        const QString shown = a.isEmpty() ? okno(QT_TRANSLATE_NOOP("TOkno", "brak CLIP")) : a;
        m_panel.waiting = okno(QT_TRANSLATE_NOOP("TOkno", "Oczekuje: ")) + shown;
        m_panel.waitingVisible = true;
        m_waitingNumber = a;
        m_waitingOwnNumber = b;
        m_waitingLine = line;
        if (m_settings.get(Keys::TrayMessagesChBox))
            emit pagerRequested(m_panel.waiting, okno(QT_TRANSLATE_NOOP("TOkno", "Oferowanie na linii miejskiej")));
        refreshPanel();
        return 0;
    }
    m_panel.mode = PanelMode::CallInformation;
    qCDebug(ostrelDebug, "call Pisz_info 3");
    identify(a, b, referrer);
    // Written after identify(), which can empty the whole record and would take the line with it.
    callInfo()[CallInfo::Line] = line;
    windowRulesForIncoming();
    emit autoHideRestart();
    if (m_settings.get(Keys::NaWierzchu))
        emit bringToFrontRequested();
    m_panel.lineVisible = true;
    m_panel.nameVisible = true;
    m_panel.numberVisible = true;
    m_ringCountdown = kRingIndicatorMs;
    refreshPanel();
    return 0;
}

int CallEvents::RW(const char *begin, const char *end)
{
    m_panel.mode = PanelMode::NumberEntry;
    Fields f(begin, end);
    // Logged before next() moves the position, so a frame without its line end is logged too.
    logInfo("Koniec rozmowy: %s", f.rest().section(u'\r', 0, 0));
    QString description;
    if (!f.next('\r', description)) {
        logInfo("brak końca linii");
        return 3;
    }
    // The description is checked and logged but not kept; the history line is written by hungUp()
    // when the telephone goes on hook.
    if (description.size() > 64) {
        logInfo("za długi opis rozmowy");
        return 4;
    }
    emit trayImageRequested(TrayImage::Event);
    m_ringCountdown = kRingIndicatorMs;
    refreshPanel();
    return 0;
}

int CallEvents::KO(const char *begin, const char *end)
{
    logInfo("Odebrano komunikat");
    Fields f(begin, end);
    QString text;
    if (!f.next('&', text))
        return 1;
    if (text.size() > 159) {
        logInfo("za długi komunikat");
        return 2;
    }
    // The result is not looked at, so a text dropped by a full queue still returns 0 to the server
    // link.
    m_announcements.post(text);
    return 0;
}

// One telephone and its state per frame. It is registered for both the server link and the UDP
// channel, so rows can come from either.
int CallEvents::ZJ(const char *begin, const char *end)
{
    Fields f(begin, end);
    QString number, state;
    if (!f.next('&', number)) {
        logInfo("brak znacznika numeru użytkownika");
        return 1;
    }
    // Neither a longer number nor a 257th row fits the table.
    if (number.size() > PhoneStateTable::kNumberLength) {
        logInfo("za długi numer telefonu w tablicy zajetosci");
        return 3;
    }
    const int row = m_table.appendPosition();
    if (row >= PhoneStateTable::kRows) {
        logInfo("pełna tablica zajetosci");
        return 4;
    }
    // Written as on hook first, so a frame that breaks off before the state has still filled the
    // row with a defined one.
    m_table.set(row, number, PhoneStateTable::OnHook);
    if (!f.next('&', state)) {
        logInfo("brak znacznika stanu telefonu");
        return 2;
    }
    // A state that is not a number reads as 0.
    m_table.set(row, number, state.toInt());
    m_table.append(number, state.toInt());
    return 0;
}

int CallEvents::ST(const char *begin, const char *end)
{
    Fields f(begin, end);
    QString number;
    if (!f.next('&', number)) {
        logInfo("brak znacznika numeru użytkownika");
        return 1;
    }
    // Six characters are the longest number passed on.
    if (number.size() >= 7) {
        logInfo("zbyt długi numer telefonu przy komendzie ST");
        return 2;
    }
    emit conversationStarted(number);
    return 0;
}

int CallEvents::phoneEvent(const char *begin, const char *end, int state)
{
    Fields f(begin, end);
    QString field;
    if (!f.next('&', field)) {
        logInfo("brak znacznika numeru użytkownika");
        return 1;
    }
    // Cut to the table's length, where ZJ refuses a longer number; the lookups below then work
    // with a length the table can hold.
    const QString number = field.left(PhoneStateTable::kNumberLength);
    // Values other than off hook and ringing are announced as on hook.
    const PhoneState phoneState = state == PhoneStateTable::OffHook   ? PhoneState::OffHook
                                  : state == PhoneStateTable::Ringing ? PhoneState::Ringing
                                                                      : PhoneState::OnHook;
    emit telephoneStateChanged(number, phoneState);
    const bool mine = isMine(number);
    if (mine) {
        if (state == PhoneStateTable::Ringing) {
            emit soundRequested(SoundEvent::CtiRing);
        } else {
            emit ringingStopped();
            // While the exchange link is lost the tray keeps its picture; SR restores it when the
            // link is back.
            if (!m_pbxLinkLost)
                emit trayImageRequested(TrayImage::Application);
        }
        if (state == PhoneStateTable::OffHook)
            pickedUp(number);
    }

    if (state == PhoneStateTable::OnHook) {
        const QString second = m_ctiInfo[CallInfo::SecondDescription];
        // The telephone that passed the call on has hung up, so the transfer is complete and the
        // second description becomes, for example, "Przekazał: 201, Sekretariat". This must come
        // before hungUp(), which may clear the record.
        if (number == m_referrer && !second.isEmpty()) {
            QString text = okno(QT_TRANSLATE_NOOP("TOkno", "Przekazał: ")) + m_referrer;
            const QString name = m_userNames ? m_userNames->nameOfNumber(m_referrer) : QString();
            if (!name.isEmpty())
                text += QStringLiteral(", ") + name;
            m_ctiInfo[CallInfo::SecondDescription] = text;
            refreshPanel();
        }
        const int row = m_table.find(number);
        // hungUp() removes the row, so a repeated on-hook event finds none and does not write the
        // history twice.
        if (row >= 0)
            hungUp(number, row);
    } else {
        const int row = m_table.find(number);
        if (row >= 0) {
            m_table.setState(row, state);
            logInfo("Znalazlem numer <%s>- zmieniam stan telefonu ", number);
        } else if (const int free = m_table.firstFree(); free >= 0) {
            // A telephone not yet listed takes the first free row; with the table full its state
            // is announced above but not stored.
            m_table.set(free, number, state);
            if (mine && state == PhoneStateTable::OffHook && !m_mode.isVoip()) {
                m_ownPhoneOffHook = true;
                if (m_settings.get(Keys::PodnSluchChBox))
                    emit showWindowRequested(true);
            }
        }
    }
    return 0;
}

void CallEvents::pickedUp(const QString &number)
{
    m_ownPhoneOffHook = true;
    // Without a dialog source no dialog counts as open.
    const bool dialog = m_dialogs && m_dialogs->isDialogOpen();
    // Reads the countdown before it is zeroed below. Answering a ringing incoming call whose
    // number has more than 7 characters opens the installer window, so "221234567" does and "201"
    // does not. Lifting the receiver with nothing ringing may open the phone book instead. An open
    // dialog prevents both.
    if (m_ringCountdown > 0 && !dialog && installerOnCalls() && m_panel.numberVisible &&
        callInfo()[CallInfo::Number].size() > 7 && m_direction == 0) {
        emit installerWindowRequested(callInfo()[CallInfo::Number], callInfo()[CallInfo::Name]);
    } else if (m_ringCountdown <= 0 && m_settings.get(Keys::ShowPhoneBook) && !dialog) {
        emit phoneBookRequested();
    }
    // Ringing is over: the icon goes at the next tick and typed keys are accepted again.
    m_ringCountdown = 0;
    if (!m_mode.isVoip()) {
        if (m_settings.get(Keys::Skora))
            qCDebug(ostrelDebug, "Podnoszenie słuchawki");
        if (m_settings.get(Keys::PodnSluchChBox))
            emit showWindowRequested(true);
    }
    Q_UNUSED(number)
}

void CallEvents::hungUp(const QString &number, int row)
{
    if (isMine(number)) {
        logInfo("Sluchawka odlozona");
        // Kept before the flag is cleared, since it tells an answered call from a missed one.
        const bool wasOffHook = m_ownPhoneOffHook;
        m_ownPhoneOffHook = false;
        emit callEnded(number);
        m_ringCountdown = 0;
        // CallControl reacts to these three signals by emptying its field, releasing the on/off
        // key and closing the order.
        emit numberFieldCleared();
        emit onOffKeyReleased();
        emit orderCancelRequested();
        // The exchange's record is used in either mode, because this event comes from an exchange
        // telephone.
        const CallInfo &info = m_ctiInfo;
        if (!info[CallInfo::Number].isEmpty() || !info[CallInfo::Name].isEmpty()) {
            // Direction comes first: an outgoing call is filed as outgoing whether or not it was
            // off hook. An incoming one that rang and stopped without a pick-up is unanswered.
            const int picture = m_direction == 1 ? kOutgoing : wasOffHook ? kAnswered : kUnanswered;
            // Has to run before the record is cleared below, as the line is built from it.
            addHistoryLine(picture);
            // DM does not set the direction. Left at 1, the next external call would be filed as
            // outgoing.
            if (m_direction == 1)
                m_direction = 0;
            if (picture != kUnanswered || m_settings.get(Keys::HideTrayAtUnanswered))
                emit pagerCloseTimerRestart();
        }
        // A call still waiting at hang-up was never taken and is filed as unanswered. CO hides the
        // waiting text when it files one, so the same call does not get two lines.
        if (m_panel.waitingVisible && !m_panel.waiting.isEmpty())
            m_infoTree.addTop(m_waitingNumber + QStringLiteral(", ") + okno(QT_TRANSLATE_NOOP("TOkno", "oczekujące")) +
                                  QStringLiteral(", ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                              kUnanswered);
        m_ctiInfo.clear();
        m_panel = Panel();
        refreshPanel();
        m_infoTree.requestShow();
    }
    // Done for other people's telephones too; the steps above are for own ones.
    m_table.remove(row);
    logInfo("Znalazlem numer - usuwam go z listy");
}

// Writes the form that CallControl::parseHistoryNode() reads back, such as "221234567,
// Sekretariat, 12:30:00". Without a name it is just number and time.
void CallEvents::addHistoryLine(int picture)
{
    const CallInfo &info = m_ctiInfo;
    QString text = info[CallInfo::Number] + QStringLiteral(", ");
    if (!info[CallInfo::Name].isEmpty()) {
        QString name = info[CallInfo::Name];
        // A comma in the name would be read as the end of the name.
        name.replace(u',', u' ');
        // Names up to 20 characters stay whole; a longer one keeps its first 19 and gets dots.
        text += name.size() < 21 ? name + QStringLiteral(", ") : name.left(19) + QStringLiteral("..., ");
    }
    text += QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    m_infoTree.addTop(text, picture);
}

int CallEvents::SR(const char *begin, const char *end)
{
    // An empty frame gives '\0', which matches neither state and changes nothing.
    const char state = begin < end ? *begin : '\0';
    if (state == '1') {
        m_pbxLinkLost = true;
        m_link.setExchangeLinkLost(true);
        qCDebug(ostrelDebug, "Rozłączone połączenie z centralą");
        // The call is dropped here without a history line, unlike in hungUp(). The off-hook flag
        // must go as well, or the next external call would be treated as a waiting one.
        m_ownPhoneOffHook = false;
        m_ringCountdown = 0;
        emit numberFieldCleared();
        emit onOffKeyReleased();
        emit orderCancelRequested();
        emit pagerCloseTimerRestart();
        callInfo().clear();
        m_panel = Panel();
        refreshPanel();
        if (!m_mode.isVoip())
            m_infoTree.requestShow();
    } else if (state == '0') {
        m_pbxLinkLost = false;
        m_link.setExchangeLinkLost(false);
        emit trayImageRequested(TrayImage::Application);
    }
    return 0;
}

int CallEvents::LC(const char *begin, const char *end)
{
    Fields f(begin, end);
    QString first, type;
    // The first field has to be present but is not used.
    if (!f.next('&', first) || !f.next('&', type)) {
        logInfo("Brak znacznika centrali");
        return 1;
    }
    const QChar c = type.isEmpty() ? QChar() : type.at(0);
    // '0' to '4' become 0 to 4 by subtracting the code of '0'. With another character the link
    // keeps the type it had, while automatic dialling is turned off by the line below.
    if (c >= u'0' && c <= u'4')
        m_link.setExchangeType(c.unicode() - '0');
    m_autoDial = c == u'0' || c == u'2';
    emit exchangeTypeChanged(m_link.exchangeType(), m_autoDial);
    return 0;
}

int CallEvents::CO(const char *begin, const char *end)
{
    Fields f(begin, end);
    QString line, state;
    if (!f.next('&', line)) {
        logInfo("brak znacznika linii");
        return 1;
    }
    if (line.size() > 4) {
        logInfo("za długa nazwa LM");
        return 4;
    }
    if (!f.next('\r', state)) {
        logInfo("brak symbolu stanu linii");
        return 8;
    }
    if (state.size() > 3) {
        logInfo("za długi symbol stanu linii");
        return 7;
    }
    emit lineStateChanged(line, state);
    // The waiting text goes away if the state belongs to the waiting call's own line and the user
    // is still off hook; changes on other lines are just announced.
    if (line == m_waitingLine && m_ownPhoneOffHook && state == QLatin1String("3") && m_panel.waitingVisible) {
        // The waiting call has gone.
        m_panel.waiting.clear();
        m_panel.waitingVisible = false;
        m_panel.numberVisible = true;
        m_panel.nameVisible = true;
        m_panel.lineVisible = true;
        // The pager showed the waiting call, so it is given the current call's number and name
        // again.
        if (m_settings.get(Keys::TrayMessagesChBox))
            emit pagerRequested(callInfo()[CallInfo::Number], callInfo()[CallInfo::Name]);
        m_infoTree.addTop(m_waitingNumber + QStringLiteral(", ") + okno(QT_TRANSLATE_NOOP("TOkno", "oczekujące")) +
                              QStringLiteral(", ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                          kUnanswered);
        refreshPanel();
    }
    return 0;
}

S_USER *CallEvents::findUser(const QString &id)
{
    return m_users.userForEvent(id);
}

int CallEvents::UP(const char *begin, const char *end)
{
    Fields f(begin, end);
    QString id, address, stateText;
    if (!f.next('&', id)) {
        logInfo("brak znacznika numeru użytkownika");
        return 1;
    }
    if (id.size() > 20) {
        logInfo("za długi numer użytkownika");
        return 4;
    }
    if (!f.next('&', address)) {
        logInfo("brak końca linii");
        return 6;
    }
    if (address.size() > 19) {
        logInfo("za długi numer IP");
        return 5;
    }
    if (!f.next('\r', stateText)) {
        logInfo("brak symbolu stanu użytkownika");
        return 8;
    }
    if (stateText.size() > 3) {
        logInfo("za symbol stanu użytkownika");
        return 7;
    }
    logInfo("użytkownik: IDFB=%s IP=%s", id, address);
    // Empty values are accepted and ignored, not reported as a bad frame.
    if (id.isEmpty() || stateText.isEmpty())
        return 0;
    bool numeric = false;
    const int idValue = id.toInt(&numeric);
    // The identifier must be a whole number, and zero must be written as "0": "00" also reads as 0
    // but is ignored.
    if (!numeric || (idValue == 0 && id != QLatin1String("0")))
        return 0;
    S_USER *user = findUser(id);
    if (!user)
        return 0;
    static const char *const presence[4] = {"", QT_TRANSLATE_NOOP("TOkno", "NIEOBECNY"),
                                            QT_TRANSLATE_NOOP("TOkno", "OBECNY"),
                                            QT_TRANSLATE_NOOP("TOkno", "WYJ. SŁUŻB.")};
    const int state = stateText.toInt();
    // A negative state picks no presence word: refused, the user is left as he was.
    if (state < 0) {
        logInfo("zły symbol stanu użytkownika %s", stateText);
        return 9;
    }
    // The lowest bit is the online flag and the rest picks the presence word. State 5 gives ONLINE
    // (5 % 2 = 1) and OBECNY (5 / 2 = 2); state 2 gives a blank and NIEOBECNY.
    user->onlineText = state % 2 ? QStringLiteral("ONLINE") : QStringLiteral(" ");
    // The remainder keeps the index within 0 to 3 for states of 8 and above. It would not do so
    // for -2, which gives -1, so negative states must be refused before this.
    const char *word = presence[(state / 2) % 4];
    user->presenceText = *word ? okno(word) : QString();
    // Sent after the record is updated, so receivers that look the user up find the new texts.
    emit presenceChanged(id, state);
    emit usersChanged(id);
    return 0;
}

int CallEvents::UR(const char *begin, const char *end)
{
    Fields f(begin, end);
    QString id;
    if (!f.next('\r', id)) {
        logInfo("brak końca linii");
        return 1;
    }
    if (id.size() > 20) {
        logInfo("za długi numer użytkownika");
        return 2;
    }
    // The presence word is left as it was; just the online mark is taken away. An unknown user is
    // no error and sends no signal.
    if (S_USER *user = findUser(id)) {
        user->onlineText = QStringLiteral(" ");
        emit userLeft(id);
        emit usersChanged(id);
    }
    return 0;
}

int CallEvents::OI(const char *begin, const char *end)
{
    Fields f(begin, end);
    logInfo("Odebrano opis dlugosci %d", int(f.size()));
    QString id, description;
    if (!f.next('&', id)) {
        logInfo("brak znacznika IDFB");
        return 1;
    }
    if (id.size() > kBufferLimit) {
        logInfo("za długi identyfikator w opisie");
        return 4;
    }
    // The description ends at the next "&", so text after one is not taken.
    if (!f.next('&', description))
        return 3;
    if (description.size() > kBufferLimit) {
        logInfo("za długi opis użytkownika");
        return 5;
    }
    if (S_USER *user = findUser(id)) {
        user->status = description;
        emit usersChanged(id);
    }
    // Checked apart from the lookup, so the user's own description arrives even when no record was
    // found for him.
    if (id == m_link.ownUserId())
        emit ownDescriptionReceived(description);
    return 0;
}
