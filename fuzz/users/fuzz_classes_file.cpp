// Classes file reader and cleaning: any property list gives a list that,
// cleaned against a fixed set of readers, has named classes only, members
// that are readers spelled as their folders, nobody twice and never the
// administrator; cleaning it again changes nothing, and its stored form
// reads back the same. Bytes that the direct reader of the written form
// takes give the list that the property-list reader gives.
#include "base/Encoding.h"
#include "base/PropertyList.h"
#include "users/Classes.h"
#include "users/UsersUtils.h"

#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qor::ClassList direct;
    const bool readDirectly = qor::Classes::fromStoredXml(bytes, direct);
    qor::PlistValue root;
    if (!qor::parsePlist(bytes, root)) {
        if (readDirectly)
            std::abort();
        return 0;
    }
    qor::ClassList list;
    bool malformed = false;
    if (!qor::Classes::fromPlist(root, list, &malformed)) {
        if (readDirectly)
            std::abort();
        return 0;
    }
    if (readDirectly && (malformed || !(direct == list)))
        std::abort();
    static const qor::ReaderNames readers({"Admin", "Ann", "ann", "Bob", "Zo\xC3\xAB"});
    qor::Classes::clean(list, readers);
    std::set<std::string> seen;
    for (const auto& c : list) {
        if (c.name.empty())
            std::abort();
        for (const auto& user : c.users) {
            if (readers.find(user) != user || qor::equalIgnoringCase(user, "Admin") ||
                !seen.insert(user).second)
                std::abort();
        }
    }
    qor::ClassList again = list;
    if (qor::Classes::clean(again, readers) || !(again == list))
        std::abort();
    qor::ClassList back;
    bool backMalformed = true;
    if (!qor::Classes::fromPlist(qor::Classes::toPlist(list), back, &backMalformed) || backMalformed ||
        !(back == list))
        std::abort();
    return 0;
}
