#pragma once
// The reading tips page of a course activity: the tips text in the site's
// story font, read-only, until Done (or Return, or Escape).

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace qor {

class ReadingTipsPanel : public QDialog {
    Q_OBJECT
public:
    explicit ReadingTipsPanel(QWidget* parent = nullptr);

    // The text (UTF-8) in the font of the site's stored name and size.
    void initializeWithBuffer(const std::string& text, const std::string& fontName, int fontSize);

    QPlainTextEdit* textView() const { return mText; }
    QPushButton* doneButton() const { return mDone; }

private:
    QPlainTextEdit* mText = nullptr;
    QPushButton* mDone = nullptr;
};

}  // namespace qor
