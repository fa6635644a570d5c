/*
 * Turns the command's arguments into options, and the outbox file of one folder into printable
 * text. The two steps share only EventsOptions: parsing does not look at the disk, and listing
 * reads the whole file before it formats anything. A listing ends with a problem, with the mark
 * for a missing outbox, or with the text.
 */
#include "app/events/EventsListing.h"

#include "app/cli/CommandLine.h"
#include "engine/platform/UserDataFolder.h"
#include "engine/prefs/EventOutbox.h"
#include "framework/analytics/EventUploader.h"

#include <chrono>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <stdexcept>

namespace Lumo::App::Sim
{

namespace
{
// Floor rounds down before 1970 as well, so the milliseconds left over stay within 0 to 999: 1500
// gives 1970-01-01T00:00:01.500Z and -1 gives 1969-12-31T23:59:59.999Z.
std::string UtcTime(std::int64_t i_Milliseconds)
{
    const std::chrono::sys_time<std::chrono::milliseconds> time{std::chrono::milliseconds(i_Milliseconds)};
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", seconds, (time - seconds).count());
}
} // namespace

std::variant<EventsOptions, std::string> ParseEventsArguments(std::span<const std::string_view> i_Arguments)
{
    OptionTable<EventsOptions> table;
    table.Flags["--json"] = &EventsOptions::Json;
    table.Values["--data-dir"] = [](std::string_view i_Value, EventsOptions& io_Options) -> CommandLineProblem
    {
        io_Options.DataFolder = std::filesystem::path(i_Value);
        return std::nullopt;
    };
    EventsOptions options;
    if (CommandLineProblem problem = ParseOptions(i_Arguments, "events", table, options))
        return *problem;
    return options;
}

EventsListing ListEvents(const EventsOptions& i_Options)
{
    const std::filesystem::path folder =
        i_Options.DataFolder ? *i_Options.DataFolder : Engine::DefaultUserDataFolder();
    const std::filesystem::path file = folder / Engine::EventOutbox::FileName;
    EventsListing listing;
    std::optional<std::vector<Engine::OutboxEvent>> events;
    // A read that throws becomes the listing's problem, so the caller gets a result to print and
    // not an exception.
    try
    {
        events = Engine::EventOutbox::ReadAll(file);
    }
    catch (const std::exception& failure)
    {
        listing.Problem = failure.what();
        return listing;
    }
    // An empty optional is kept apart from an outbox without events, which in the text form leaves
    // Text empty and NoOutbox false.
    if (!events)
    {
        listing.NoOutbox = true;
        return listing;
    }
    if (i_Options.Json)
    {
        listing.Text = OrvaneSDKSlim::CollectorBody(*events);
        return listing;
    }
    for (const Engine::OutboxEvent& event : *events)
        listing.Text += fmt::format("{}\t{}\t{}\t{}\t{}\n", UtcTime(event.TimeMilliseconds), event.Service,
                                    event.Name, event.Parameters, event.Id);
    return listing;
}

} // namespace Lumo::App::Sim
