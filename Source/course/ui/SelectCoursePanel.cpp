/*
 * Builds the modal course chooser and keeps its two widgets in step with a CourseChooser. The set
 * menu mirrors the model's sets and current set, and the list mirrors the courses of that set and
 * the selected course. A new set is passed to the model and the list is refilled; a new row is
 * passed to the model, and OK is enabled only while the model reports a course at 0 or above.
 * initialize resets the result and fills both widgets, so it comes before each showing; OK or a
 * double click asks the model to choose, and only its success accepts the panel.
 */
#include "course/ui/SelectCoursePanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

SelectCoursePanel::SelectCoursePanel(CourseChooser& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("SelectCoursePanel");
    setWindowTitle(tr("Choose a Course"));
    setModal(true);
    mCourseSetMenu = new QComboBox(this);
    mCourseSetMenu->setObjectName("mCourseSetMenu");
    mCourseTableView = new QListWidget(this);
    mCourseTableView->setObjectName("mCourseTableView");
    mCourseTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    mOK = new QPushButton(tr("OK"), this);
    mOK->setObjectName("mOK");
    // The default button, so Return in the list presses OK.
    mOK->setDefault(true);
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName("mCancel");

    auto* setRow = new QHBoxLayout;
    auto* setLabel = new QLabel(tr("Course &set:"), this);
    setLabel->setBuddy(mCourseSetMenu);
    setRow->addWidget(setLabel);
    setRow->addWidget(mCourseSetMenu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancel);
    buttons->addWidget(mOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setRow);
    auto* coursesLabel = new QLabel(tr("&Courses:"), this);
    coursesLabel->setBuddy(mCourseTableView);
    layout->addWidget(coursesLabel);
    layout->addWidget(mCourseTableView, 1);
    layout->addLayout(buttons);
    resize(420, 420);

    // The model learns the set before reload reads that set's courses.
    connect(mCourseSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.selectSet(index);
        reload();
    });
    connect(mCourseTableView, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectCourse(row);
        mOK->setEnabled(m_model.selectedCourse() >= 0);
    });
    connect(mCourseTableView, &QListWidget::itemDoubleClicked, this, [this] { okPressed(); });
    connect(mOK, &QPushButton::clicked, this, [this] { okPressed(); });
    // Rejecting leaves m_bResult false, as initialize set it.
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SelectCoursePanel::initialize()
{
    m_bResult = false;
    {
        // Blocked so that clearing and refilling emit no currentIndexChanged, which would select
        // each passing index (-1 after clear) in the model and reload every time.
        QSignalBlocker block(mCourseSetMenu);
        mCourseSetMenu->clear();
        for (const std::string& name : m_model.sets())
            mCourseSetMenu->addItem(QString::fromStdString(name));
        mCourseSetMenu->setCurrentIndex(m_model.currentSet());
        mCourseSetMenu->setEnabled(!m_model.sets().empty());
    }
    reload();
    mCourseTableView->setFocus();
}

void SelectCoursePanel::reload()
{
    {
        // Blocked because clear would report row -1 and tell the model to deselect before its
        // selection is read below.
        QSignalBlocker block(mCourseTableView);
        mCourseTableView->clear();
        for (const std::string& name : m_model.courses())
            mCourseTableView->addItem(QString::fromStdString(name));
        mCourseTableView->setCurrentRow(m_model.selectedCourse());
        if (QListWidgetItem* item = mCourseTableView->currentItem())
            mCourseTableView->scrollToItem(item);
    }
    // Set here because the blocked row handler did not run.
    mOK->setEnabled(m_model.selectedCourse() >= 0);
}

void SelectCoursePanel::okPressed()
{
    // When the model refuses, the panel stays open and result stays false.
    if (!m_model.choose(m_set, m_course))
        return;
    m_bResult = true;
    accept();
}

}  // namespace qor
