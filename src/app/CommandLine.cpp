/*
 * Answers the terminal options before the program proper starts and turns each into an exit code.
 * CommandLine::answer() compares the arguments one option at a time; the help and the installation
 * check get their texts through TerminalTexts, which falls back to the Polish source. With none of
 * these options present it returns nothing, and the caller goes on with the normal start.
 */
#include "CommandLine.h"

#include "InstallCheck.h"
#include "TOkno.h"

#include "link/CtiLink.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

#include <cstring>

namespace {

// Must stay equal to the context written in the QT_TRANSLATE_NOOP marks below: a translation is
// found by context and source text together, and a mismatch would silently leave the texts in
// Polish.
const char *const kContext = "CommandLine";

// Compares whole arguments and case, so "--version=1" does not count as "--version". The search
// starts at 1 because argv[0] is the program itself.
bool has(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// No settings are read here: the terminal's texts follow the system's language,
// as a first start's window does.
class TerminalTexts
{
public:
    TerminalTexts()
    {
        // Language 0 is the language of the source texts and loads nothing; 2 loads the Russian
        // catalogue and any other value the English one.
        const int language = TOkno::defaultLanguage();
        if (language != 0)
            m_loaded = m_translator.load(QStringLiteral(":/i18n/ostrel_") +
                                         (language == 2 ? QStringLiteral("ru") : QStringLiteral("en")));
    }

    QString operator()(const char *source) const
    {
        // The translator is asked directly instead of being installed, as --help runs without an
        // application object. A catalogue that failed to load and a text it lacks both end in the
        // source text, read as UTF-8.
        const QString translated = m_loaded ? m_translator.translate(kContext, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// Each paragraph is looked up as a text of its own, so one without a translation appears in Polish
// while the others stay translated. The source strings are the lookup keys: a change to one, even
// in its spacing, needs the same change in the catalogues.
void printHelp(const TerminalTexts &text)
{
    QTextStream out(stdout);
    out << QStringLiteral("Ostrel %1\n").arg(CtiLink::versionText())
        << text(QT_TRANSLATE_NOOP("CommandLine",
                                  "Klient CTI: pokazuje, kto dzwoni, wybiera numery i steruje rozmowami telefonów\n"
                                  "centrali biurowej przez jej serwer CTI.\n"))
        << '\n'
        << text(QT_TRANSLATE_NOOP("CommandLine", "Użycie: ostrel [--debug] [/call=NUMER | tel:NUMER | callto:NUMER]\n"))
        << '\n'
        << text(QT_TRANSLATE_NOOP("CommandLine",
                                  "  /call=NUMER, tel:NUMER, callto:NUMER\n"
                                  "                   wybiera numer (gdy klient już działa, przekazuje mu go)\n"
                                  "  --debug          wypisuje komunikaty diagnostyczne na standardowe wyjście błędów\n"
                                  "  --check-install  sprawdza, czy program znajduje swoje biblioteki, dźwięki,\n"
                                  "                   pomoc i tłumaczenia\n"
                                  "  --version        wypisuje wersję\n"
                                  "  --help           wypisuje ten opis\n"
                                  "  --Restart        (sam program przy ponownym uruchomieniu: czeka na koniec\n"
                                  "                   poprzedniej kopii)\n"))
        << '\n'
        << text(QT_TRANSLATE_NOOP("CommandLine",
                                  "Zmienne środowiskowe:\n"
                                  "  OSTREL_SETTINGS_DIR  folder ustawień w miejsce ~/.config i /etc/xdg\n"
                                  "                       (pliki w jego podfolderach user/ i machine/)\n"
                                  "  OSTREL_LOG_DIR       folder dziennika diagnostycznego\n"
                                  "  OSTREL_DEBUG=1       to samo co --debug\n"))
        << '\n'
        << text(QT_TRANSLATE_NOOP(
               "CommandLine", "Pliki:\n"
                              "  ~/.config/Quorix/CTI/Klient.ini     ustawienia użytkownika\n"
                              "  /etc/xdg/Quorix/CTI/Klient.ini      ustawienia domyślne komputera\n"
                              "  ~/.local/share/ostrel/              terminarz, nagrania rozmów (Nagrania/),\n"
                              "                                      pliki VoIP (voip/)\n"
                              "  ~/.local/state/ostrel/logs/         dziennik diagnostyczny (Klient-RRRR_MM_DD.log)\n"
                              "  folder programu (/usr/lib/ostrel/)  biblioteki, dźwięki (sounds/), pomoc (help/)\n"));
}

} // namespace

// The order of the checks decides when several options are given: "--help --version" prints only
// the version line and returns 0.
std::optional<int> CommandLine::answer(int argc, char **argv)
{
    if (has(argc, argv, "--version")) {
        QTextStream(stdout) << QStringLiteral("Ostrel %1\n").arg(CtiLink::versionText());
        return 0;
    }
    if (has(argc, argv, "--help") || has(argc, argv, "-h")) {
        printHelp(TerminalTexts());
        return 0;
    }
    if (has(argc, argv, "--check-install")) {
        // The program's folder comes from the application object; no display is needed.
        QCoreApplication application(argc, argv);
        const TerminalTexts texts;
        QTextStream out(stdout);
        // The check's true becomes exit code 0 and its false 1, so a script can test the result.
        return InstallCheck::run(out, [&texts](const char *source) { return texts(source); }) ? 0 : 1;
    }
    return std::nullopt;
}
