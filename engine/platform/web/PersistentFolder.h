#pragma once
// A folder of the browser's file system whose files outlive the page: Emscripten's IDBFS keeps
// them in the page's IndexedDB. Mount loads what an earlier visit stored (asynchronously; the
// callback says when the files are there); Flush copies the folder's files to IndexedDB, and a
// reload or a closed tab then finds them. Flushes never overlap: one asked for while another runs
// starts when it ends, so the last state is always the one stored. The web entry point mounts the
// user's data folder with it and flushes after each store checkpoint.

#include <functional>
#include <string>

namespace Lumo::Engine::PersistentFolder
{

// Creates and mounts the folder, loads its stored files, then calls i_Loaded with true, or with
// false (and the browser's message) when IndexedDB is out of reach; the folder then still works,
// but only for this visit.
void Mount(const std::string& i_Folder, std::function<void(bool, const std::string&)> i_Loaded);

// Starts copying the mounted folder's files to IndexedDB.
void Flush();

// Flushes finished since the page opened (for tests and the page's test hook).
int CompletedFlushes();

} // namespace Lumo::Engine::PersistentFolder
