#pragma once
// `lumo events`: what the analytics outbox of a data folder holds, oldest first, as text lines or
// as the JSON lines the collector receives. Read-only; a game running on the folder holds the outbox.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Lumo::App::Sim
{

struct EventsOptions
{
    std::optional<std::filesystem::path> DataFolder; // default: the player's data folder
    bool Json = false;
};

// The options, or the problem with the command line in one sentence.
std::variant<EventsOptions, std::string> ParseEventsArguments(std::span<const std::string_view> i_Arguments);

struct EventsListing
{
    // The listing, one event a line; empty when the outbox holds nothing.
    std::string Text;
    // Why nothing could be listed; nothing when it worked.
    std::optional<std::string> Problem;
    // No outbox file yet: nothing has been logged in the folder.
    bool NoOutbox = false;
};

// Text lines: the time (UTC), the service, the event's name, its parameters and its id, separated
// by tabs.
EventsListing ListEvents(const EventsOptions& i_Options);

} // namespace Lumo::App::Sim
