// Reader list parser: any bytes, with either delimiter, give either a
// fault on a line of the text and no reader at all, or one reader a line
// whose fields are cleaned and hold no line end; the class alone may hold
// the delimiter.
#include "base/Encoding.h"
#include "users/UserListImport.h"

#include <cstdlib>
#include <string>

namespace {

void check(std::string_view bytes, char delimiter)
{
    const qor::UserListParse got = qor::parseUserList(bytes, delimiter);
    size_t ends = 0;
    for (char c : bytes)
        ends += c == '\n' || c == '\r';
    const size_t lineCount = ends + (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r');
    if (!got.ok()) {
        if (!got.lines.empty() || got.errorLine < 1 || static_cast<size_t>(got.errorLine) > lineCount + 1)
            std::abort();
        return;
    }
    if (bytes.empty() || got.lines.size() != lineCount)
        std::abort();
    for (const auto& line : got.lines) {
        for (const std::string* field : {&line.name, &line.password, &line.className}) {
            if (!qor::isValidUtf8(*field) || field->find_first_of("\r\n") != std::string::npos)
                std::abort();
            if (!field->empty() && (field->front() == ' ' || field->front() == delimiter))
                if (field != &line.className || field->front() == delimiter)
                    std::abort();
        }
        if (line.name.find(delimiter) != std::string::npos ||
            line.password.find(delimiter) != std::string::npos)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes, qor::kSemicolonDelimiter);
    check(bytes, qor::kTabDelimiter);
    return 0;
}
