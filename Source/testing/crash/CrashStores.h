#pragma once
// Every store the application writes, as the crash test drives it: what a
// store needs on a fresh site, the files its saves write, one save through
// its own API whose content depends on a version number, and the loading
// path the application takes when it starts (or opens the store).
//
// A save must be a function of the version and of what the store's files
// hold, so that the same saves made on a second site give the same bytes:
// the test replays a killed child's saves there to learn what each file
// may hold.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qor::crash {

// A site for one store: the external folder (ending in "/") with one
// reader, and a folder outside it for exports.
struct StoreSite {
    std::string external;
    std::string outside;
    std::string user = "Reader";

    std::string usersFolder() const { return external + "Users/"; }
    std::string userFolder() const { return usersFolder() + user + "/"; }
};

struct CrashStore {
    std::string name;
    // Lays out what the store's saves need (the reader, a set, a first file).
    std::function<void(const StoreSite&)> prepare;
    // The files the store's saves write, each checked on its own.
    std::function<std::vector<std::string>(const StoreSite&)> files;
    // One save of the content of version v; false when the store refused it.
    std::function<bool(const StoreSite&, uint64_t v)> save;
    // The application's loading path: "" when it takes the store as it
    // stands, otherwise what it objected to.
    std::function<std::string(const StoreSite&)> load;
    // For a store whose save writes its files as one change: what the
    // application does before it reads them (finish a change cut short).
    // Its files must then all come from one save.
    std::function<void(const StoreSite&)> recover = nullptr;
    // The temporaries one save has open at a time.
    int temporaries = 1;
};

// The table, in a fixed order (a store's seed depends on its place).
const std::vector<CrashStore>& crashStores();

// Installs recording alerts and the site's folders for the process-wide
// objects the stores consult; call once per site before using it.
void useSite(const StoreSite& site);

}  // namespace qor::crash
