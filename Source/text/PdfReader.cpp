/*
 * Gets a PDF's text through a reader function looked up by name in a plugin library, hands out one
 * shared PopplerPdfReader as the standard reader, and tells a PDF by its extension or else by its
 * first five bytes.
 */
#include "text/PdfReader.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Plugins.h"
#include "text/TextBuffer.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace qor {

namespace {

using ReadFn = void (*)(const char*, size_t, PdfContent*);

} // namespace

PdfContent PopplerPdfReader::read(const std::string& path)
{
    PdfContent out;
    // Being static, the lookup runs once per process, so a plugin that is missing then stays
    // missing for the rest of the run.
    static const auto fn = reinterpret_cast<ReadFn>(pluginSymbol("libqor_pdf_poppler.so", "qor_poppler_read"));
    if (!fn)
        return out; // without the plugin no PDF has text to give
    fn(path.c_str(), static_cast<size_t>(TextBuffer::maxTextSize()), &out);
    return out;
}

PdfReader& standardPdfReader()
{
    static PopplerPdfReader reader;
    return reader;
}

bool isPdfDocument(const std::string& path)
{
    if (endsWithIgnoringCase(path, ".pdf"))
        return true;
    std::string head;
    if (fs::readFilePrefix(path, head, 5) != fs::kNoErr)
        return false;
    return head == "%PDF-";
}

} // namespace qor
