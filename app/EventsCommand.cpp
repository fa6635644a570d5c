// `lumo events`: lists the analytics outbox of a data folder. The listing lives in app/events.

#include "app/Command.h"
#include "app/events/EventsListing.h"

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <variant>

namespace Lumo::App
{

// Lists the waiting events in one pass: the options are parsed, ListEvents builds the whole text,
// and the text is printed at the end. A bad command line answers 2 and a failed listing 1, both
// before anything reaches standard output.
const std::string_view EventsUsage =
    "Usage: lumo events [--data-dir DIR] [--json]\n\n"
    "Lists the analytics events waiting in the outbox (events.db) of DIR, else of\n"
    "$XDG_DATA_HOME/lumo (when XDG_DATA_HOME is an absolute path), else of\n"
    "~/.local/share/lumo, oldest first. Events leave the outbox once a collector has\n"
    "acknowledged them. It only reads; a game running on the folder holds the outbox,\n"
    "so list it once the game has ended.\n\n"
    "  --data-dir DIR  the data folder\n"
    "  --json          one JSON object per line with the event's id, service, name, time\n"
    "                  (milliseconds since 1970, UTC) and parameters, as the collector\n"
    "                  receives them; without it, tab-separated lines: the time (UTC), the\n"
    "                  service, the name, the parameters and the id\n\n"
    "Exit status: 0 listed (also when nothing was logged yet); 1 the outbox cannot be\n"
    "read (or a game holds it); 2 bad command line.\n";

ExitCode RunEventsCommand(Arguments i_Arguments)
{
    std::variant<Sim::EventsOptions, std::string> parsed = Sim::ParseEventsArguments(i_Arguments);
    if (const std::string* const problem = std::get_if<std::string>(&parsed))
        return BadCommandLine("events", *problem);
    const Sim::EventsListing listing = Sim::ListEvents(std::get<Sim::EventsOptions>(parsed));
    // Problem is checked before NoOutbox and Text, so a failed listing prints its reason alone and
    // no partial text.
    if (listing.Problem)
    {
        fmt::print(stderr, "lumo events: {}\n", *listing.Problem);
        return ExitCode::JobFailed;
    }
    // A folder without an outbox is not a failure: the note goes to standard error, where it
    // cannot mix with --json lines in a pipe, and the exit code stays 0.
    if (listing.NoOutbox)
        fmt::print(stderr, "lumo events: no event has been logged in this data folder yet.\n");
    fmt::print("{}", listing.Text);
    return ExitCode::Success;
}

} // namespace Lumo::App
