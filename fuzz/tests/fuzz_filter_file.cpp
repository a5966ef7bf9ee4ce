// The results filter file: any bytes a reader's "filter" holds load into
// records whose view options and names are in range, the file left as it
// was, and what was loaded writes back as 1200 bytes that load unchanged.
#include "FuzzCheck.h"
#include "base/Files.h"
#include "base/TempFolder.h"
#include "tests/FilterOptions.h"

#include <string>

using namespace qor;

namespace {

void checkFilter(const ResultsFilter& f)
{
    CHECK(f.viewOption >= 1 && f.viewOption <= 3);
    for (const std::string* name : {&f.partialNameSP, &f.partialNameFS})
        CHECK(name->size() < ResultsFilter::kNameField && name->find('\0') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFolder folder;
    const std::string path = folder / "filter";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CHECK(writeInputFile(path, bytes));

    FilterOptions filter;
    filter.load(path);
    std::string after;
    CHECK(fs::readFile(path, after, 1u << 20) == fs::kNoErr && after == bytes);

    checkFilter(filter.getViewFilterValues());
    checkFilter(filter.getExportFilterValues());
    const std::string encoded = filter.encode();
    CHECK(encoded.size() == FilterOptions::kFileSize);

    FilterOptions again;
    again.decode(encoded);
    CHECK(again.encode() == encoded);
    CHECK(again.getViewFilterValues() == filter.getViewFilterValues());
    CHECK(again.getExportFilterValues() == filter.getExportFilterValues());
    return 0;
}
