#pragma once
// The course chooser: a pop-up of the course sets over the courses of the
// one shown, driving CourseChooser. OK or a double click takes the
// selected course; Cancel (or closing the panel) takes none.

#include "course/CourseRunner.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace qor {

class SelectCoursePanel : public QDialog {
    Q_OBJECT
public:
    explicit SelectCoursePanel(CourseChooser& model, QWidget* parent = nullptr);

    // Shows the model's sets and courses.
    void initialize();
    bool result() const { return m_bResult; }
    const std::string& courseSetName() const { return m_set; }
    const std::string& courseName() const { return m_course; }

    QComboBox* setMenu() const { return mCourseSetMenu; }
    QListWidget* courseList() const { return mCourseTableView; }
    QPushButton* okButton() const { return mOK; }

private:
    void reload();
    void okPressed();

    CourseChooser& m_model;
    bool m_bResult = false;
    std::string m_set, m_course;
    QComboBox* mCourseSetMenu = nullptr;
    QListWidget* mCourseTableView = nullptr;
    QPushButton* mOK = nullptr;
    QPushButton* mCancel = nullptr;
};

}  // namespace qor
