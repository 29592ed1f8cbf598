#pragma once

#include <optional>

// The options answered on the terminal before any window or display is needed:
// --help (-h), --version and --check-install. Everything else on the command
// line ("/call=", tel: and callto: links, --debug, --Restart) is left to the
// program as before.
class CommandLine
{
public:
    // The exit code when one of these options was given and answered, else nothing.
    static std::optional<int> answer(int argc, char **argv);
};
