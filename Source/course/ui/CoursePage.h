#pragma once
// The launcher's "Course Mode" page, and the one call that makes it.
//
// The page belongs to the reader logged on when it is made. It opens on
// the reader's course ("LastCourseSet" and "LastCourse"; "Text Level 03"
// of "# Double Reading Speed" the first time), lists its activities with
// their marks, the progress, the teacher text and the reader's base
// reading speed, and offers Begin Activity, Change Course and View
// Results. Every mark reaches the reader's "CourseActivityLog" as it is
// made, so nothing is lost however the launcher ends; destroying the page
// stores the current activity under "CurActivity".
//
// While an activity runs, the page hides its top-level window (window())
// and shows it again afterwards, as every feature started from the
// launcher does. The launcher's own modal run must outlast that hide: a
// QDialog's exec() ends when the dialog hides, a QEventLoop of the
// launcher's own does not. Each time the page is shown it refreshes the
// base reading speed line and makes Begin Activity the default button
// (Return), so the launcher needs nothing beyond the page itself.

class QWidget;

namespace qor {

struct AppContext;

// Makes the course page as a child of `parent` (the launcher's page area).
// `app` gives the bus (View Results posts task 102 on it) and the reading
// window; the reader, the preferences and the site settings are the
// process-wide ones.
QWidget* makeCoursePage(const AppContext& app, QWidget* parent);

}  // namespace qor
