// The program as it starts from its desktop entry, but asking the version servers given as its two
// arguments ("host:port"): end-to-end tests run the version check against servers on 127.0.0.1.
#include "app/startup.h"
#include "update/update_check.h"

int main(int argc, char** argv)
{
    if (argc > 2)
        SetVersionServers(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]));
    StartUp();
}
