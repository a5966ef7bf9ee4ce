#pragma once
// The site's test-story lockout (the miscellaneous switch
// "lockoutCompStories"). While it is on, no reader, the administrator
// included, opens a comprehension-test story as reading material, whatever
// the path: the story chooser, Open..., the recent documents, a bookmark or
// a document named on the command line. The reading window reads its
// stories through LockoutStoryReader, so every path meets the one rule.

#include "text/StoryReader.h"

namespace qor {

class GlobalOptions;

// The switch as the site holds it now.
bool testStoriesLockedOut(GlobalOptions& site);
// True, after telling the reader ("MiscFeature"), when the stories are
// locked out.
bool refuseLockedOutStory(GlobalOptions& site);

// A story reader that refuses every story while the lockout is on and
// otherwise reads through `stories`.
class LockoutStoryReader final : public StoryReader {
public:
    LockoutStoryReader(StoryReader& stories, GlobalOptions& site) : m_stories(stories), m_site(site) {}
    TextBuffer getStoryFileFromURL(const std::string& path, bool fromEditor, bool keepFormat) override;

private:
    StoryReader& m_stories;
    GlobalOptions& m_site;
};

} // namespace qor
