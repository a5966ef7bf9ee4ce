/*
 * A modal Reading Tips dialog: the text is read-only, and Done, the default button, accepts.
 * initializeWithBuffer fills in the text and the font.
 */
#include "course/ui/ReadingTipsPanel.h"

#include "display/ui/QtFontNames.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

ReadingTipsPanel::ReadingTipsPanel(QWidget* parent) : QDialog(parent)
{
    setObjectName("ReadingTipsPanel");
    setWindowTitle(tr("Reading Tips"));
    setModal(true);
    mText = new QPlainTextEdit(this);
    mText->setObjectName("mText");
    mText->setReadOnly(true);
    mDone = new QPushButton(tr("Done"), this);
    mDone->setObjectName("mDone");
    mDone->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mDone);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mText, 1);
    layout->addLayout(buttons);
    resize(620, 520);
    connect(mDone, &QPushButton::clicked, this, &QDialog::accept);
}

void ReadingTipsPanel::initializeWithBuffer(const std::string& text, const std::string& fontName, int fontSize)
{
    // A font size of zero or less falls back to 18. The focus goes to Done, so Return closes the
    // dialog at once.
    mText->setFont(fontForStoredName(fontName, fontSize > 0 ? fontSize : 18));
    mText->setPlainText(QString::fromStdString(text));
    mDone->setFocus();
}

}  // namespace qor
