/*
 * Turns the result codes of recording and playback into text for the user, translated into the
 * language the program runs in. The switch only picks a Polish source string; the translation
 * happens in one lookup at the end.
 */
#include "AudioErrors.h"

#include <QCoreApplication>

QString AudioErrors::text(int code)
{
    // The macro just marks a string for the translation tools, so its context must stay the same
    // "AudioIO" as in the lookup below.
    const char *source = nullptr;
    switch (code) {
    case InputBuffer: source = QT_TRANSLATE_NOOP("AudioIO", "Błąd przy dodawaniu bufora dla wejścia audio."); break;
    case InputOpen:
        source = QT_TRANSLATE_NOOP("AudioIO", "Nie udało się otworzyć urządzenia wejściowego audio.");
        break;
    case InputStart:
        source = QT_TRANSLATE_NOOP("AudioIO", "Nie udało się zainicjować nagrywania przez urządzenie wejściowe audio.");
        break;
    case OutputOpen:
        source = QT_TRANSLATE_NOOP("AudioIO", "Nie udało się otworzyć urządzenia wyjściowego audio.");
        break;
    case OutputBuffer: source = QT_TRANSLATE_NOOP("AudioIO", "Błąd przy dodawaniu bufora dla wyjścia audio."); break;
    case OutputStart:
        source =
            QT_TRANSLATE_NOOP("AudioIO", "Nie udało się zainicjować odtwarzania przez urządzenie wyjściowe audio.");
        break;
    case UnknownFormat: source = QT_TRANSLATE_NOOP("AudioIO", "Nieznany format pliku."); break;
    case FileCreate:
        source = QT_TRANSLATE_NOOP(
            "AudioIO", "Nie można utworzyć pliku. Sprawdź czy masz uprawnienia zapisu we wskazanym katalogu nagrań.");
        break;
    case FileWrite: source = QT_TRANSLATE_NOOP("AudioIO", "Błąd zapisu do pliku."); break;
    case FileOpen: source = QT_TRANSLATE_NOOP("AudioIO", "Nie można otworzyć pliku."); break;
    case FileRead: source = QT_TRANSLATE_NOOP("AudioIO", "Błąd odczytu pliku."); break;
    // Codes without a text, such as None, AlreadyPlaying and PlaybackMemory, end here with an
    // empty string.
    default: return {};
    }
    // Without a matching translation this returns the Polish source.
    return QCoreApplication::translate("AudioIO", source);
}
