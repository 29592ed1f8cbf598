#pragma once

#include <memory>

class KonsolaPolaczenWindowHost;
class TOkno;

// The connection console of the main window: opened after start-up, shown from
// the call panel's button and the tray, closed (its place stored) when the
// program ends. The window keeps the host, which must end before its client.
class ConnectionConsoleWiring
{
public:
    static std::unique_ptr<KonsolaPolaczenWindowHost> attach(TOkno &window);
};
