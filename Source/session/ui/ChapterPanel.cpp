/*
 * Builds and runs the Go to Chapter dialog on the stack. It holds a list filled from chapterRows
 * with the reader's chapter selected, plus Go and Cancel buttons. Go, Return on the default
 * button, or activating a row accepts; Cancel or Escape rejects. exec blocks until then, and the
 * function returns the list's current row, or -1 when not accepted.
 */
#include "session/ui/ChapterPanel.h"

#include "session/ChapterCommand.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

int runChapterPanel(QWidget* parent, const std::vector<EpubChapter>& chapters, int current)
{
    QDialog panel(parent);
    panel.setObjectName("ChapterPanel");
    panel.setWindowTitle(QDialog::tr("Go to Chapter"));
    panel.setWindowModality(Qt::ApplicationModal);
    // The widgets are parented to the panel, so they are destroyed with it when the function
    // returns.
    auto* list = new QListWidget(&panel);
    // The object name lets tests find the list.
    list->setObjectName("chapters");
    for (const std::string& row : chapterRows(chapters))
        list->addItem(QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size())));
    // A negative current selects the first row.
    list->setCurrentRow(current >= 0 ? current : 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &panel);
    buttons->button(QDialogButtonBox::Ok)->setText(QDialog::tr("Go"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &panel, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &panel, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &panel, &QDialog::accept);
    auto* layout = new QVBoxLayout(&panel);
    layout->addWidget(list);
    layout->addWidget(buttons);
    panel.resize(420, 360);
    list->setFocus();
    if (panel.exec() != QDialog::Accepted)
        return -1;
    return list->currentRow();
}

} // namespace qor
