/*
 * Sends one text to a number, or to the mobile number of each contact in a group of the central
 * base. The recipient is resolved into a list and the text is reduced once to characters that can
 * be sent; then each number is checked and gets its own command. A refusal ends the run with a
 * box, while an entry without a number is skipped and reported at the end.
 */
#include "SmsSender.h"

#include "GsmLines.h"

#include "contacts/ContactBase.h"
#include "foundation/Cp1250.h"
#include "foundation/MessageBoxService.h"
#include "link/CommandParserGenerator.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"

SmsSender::SmsSender(CtiLink &link, GsmLines &lines, LoginSession &session, const ContactBase &central, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_lines(lines)
    , m_session(session)
    , m_central(central)
{
}

QString SmsSender::plainText(const QString &text)
{
    // The two strings run in parallel, and a letter's position in the first picks its replacement
    // in the second: "Łódź" becomes "Lodz". A letter added to one needs its partner at the same
    // position in the other.
    static const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    static const QString plain = QStringLiteral("ACELNOSZZacelnoszz");
    QString out;
    out.reserve(text.size());
    // The limit counts characters written, not characters read, so the result is at most kTextMax
    // long.
    for (qsizetype i = 0; i < text.size() && out.size() < kTextMax; ++i) {
        const QChar c = text[i];
        if (const qsizetype at = polish.indexOf(c); at >= 0) {
            out.append(plain[at]);
        } else if (c.isHighSurrogate() || c.isLowSurrogate()) {
            // A character beyond the code page's reach shows as "?", one per character.
            if (!c.isLowSurrogate())
                out.append(QLatin1Char('?'));
        } else if (c.unicode() >= 0x80 && Cp1250::decode(Cp1250::encode(QStringView(&c, 1))) != QString(c)) {
            // The character did not survive encoding to the code page and back, so it has no place
            // there: "é" is kept, "ñ" becomes "?".
            out.append(QLatin1Char('?'));
        } else {
            out.append(c);
        }
    }
    return out;
}

QByteArray SmsSender::sendCommand(const QString &line, const QString &number, const QString &text)
{
    // The text travels as Base64, so its line breaks and punctuation turn into plain ASCII, while
    // the line and the number go as code page bytes.
    return CommandParserGenerator::join(
        {"!SMS", "SEND", Cp1250::encode(line), Cp1250::encode(number), Cp1250::encode(text).toBase64()});
}

QStringList SmsSender::recipients(const QString &numberOrGroup, bool &group) const
{
    // An empty name is not looked up. Any id from 0 up means a group, so 0 is a valid one.
    const int groupId = numberOrGroup.isEmpty() ? -1 : m_central.groupId(numberOrGroup);
    group = groupId >= 0;
    // What was typed is returned as the single number even when it is empty; send then counts it
    // as skipped.
    if (!group)
        return {numberOrGroup};
    QStringList numbers;
    // A contact without a mobile number still adds an empty entry, which is how send learns that
    // somebody in the group cannot be reached.
    for (const S_CONTACT &contact : m_central.contactList())
        if (contact.groupId == groupId)
            numbers.append(contact.mobile.trimmed());
    return numbers;
}

QString SmsSender::refusal(const QString &number) const
{
    // An empty result means the number may be used. The reasons are tried in order and the first
    // that applies is returned.
    if (number.isEmpty())
        return tr("Brak odbiorcy wiadomości.");
    if (m_lines.unavailable())
        return tr(
            "Lista linii GSM jest pusta.\nJeżeli serwer połączył się przed chwilą z centralą, poczekaj na pobranie "
            "listy.");
    if (m_lines.contains(number))
        return tr("Numer docelowy znajduje się na liście linii GSM centrali.");
    return QString();
}

SmsSender::Outcome SmsSender::send(const QString &numberOrGroup, const QString &replyLine, const QString &text,
                                   const QString &caption)
{
    bool group = false;
    const QStringList numbers = recipients(numberOrGroup.trimmed(), group);
    // An answer goes out on the line given with it; without one the preferred line is used.
    const QString line = replyLine.isEmpty() ? m_lines.preferred() : replyLine;
    const QString body = plainText(text);
    int skipped = 0;
    for (const QString &number : numbers) {
        // An empty text skips every number. In a group of three with one mobile missing, two
        // commands are sent, one entry is skipped and the result is SomeSkipped.
        if (number.isEmpty() || body.isEmpty()) {
            ++skipped;
            continue;
        }
        const QString reason = refusal(number);
        if (!reason.isEmpty()) {
            MessageBoxService::ask(caption, tr("Nie można wysłać wiadomości.\n") + reason,
                                   MessageBoxService::Icon::Warning);
            // Commands for the numbers before this one have already gone out; the return stops the
            // ones after it.
            return Outcome::Stopped;
        }
        if (!m_session.hasPrivilege(LoginSession::SendSms)) {
            MessageBoxService::ask(caption,
                                   tr("Nie masz przypisanych uprawnień do wysyłania wiadomości SMS. Skontaktuj się z "
                                      "administratorem serwera CTI"),
                                   MessageBoxService::Icon::Warning);
            return Outcome::Stopped;
        }
        m_link.protocol().sendCmd(sendCommand(line, number, body));
    }
    // A group without contacts skips nothing, so the list itself is checked too; otherwise it
    // would count as sent.
    if (skipped == 0 && !numbers.isEmpty())
        return Outcome::Sent;
    MessageBoxService::ask(tr("Wysyłanie wiadomości SMS"),
                           group ? tr("Wiadomość nie została wysłana do przynajmniej jednego odbiorcy z powodu braku "
                                      "numeru komórkowego. Uzupełnij dane użytkownika.")
                                 : tr("Wypełnij pola z numerem odbiorcy oraz treścią wiadomości"),
                           MessageBoxService::Icon::Information);
    return Outcome::SomeSkipped;
}
