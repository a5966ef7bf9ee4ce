/*
 * A dialog with a Fry graph view over two read-only fields for the syllable and sentence figures,
 * and an OK button that accepts it. initialize writes each figure with one decimal and passes the
 * same figures, with the point, to the view, so the fields and the dot always describe the same
 * text.
 */
#include "readability/ui/FryReadabilityGraphPanel.h"

#include "readability/ui/FryGraphView.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

FryReadabilityGraphPanel::FryReadabilityGraphPanel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Fry Readability Graph"));
    auto* layout = new QVBoxLayout(this);
    mGraphView = new FryGraphView(this);
    // AlignHCenter keeps the fixed-size view centred when the form row makes the dialog wider than
    // the graph.
    layout->addWidget(mGraphView, 0, Qt::AlignHCenter);

    auto* form = new QFormLayout;
    auto field = [this](const char* name) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setReadOnly(true);
        f->setMaximumWidth(90);
        return f;
    };
    mSyllables = field("mSyllables");
    mSentences = field("mSentences");
    form->addRow(tr("Syllables per 100 words:"), mSyllables);
    form->addRow(tr("Sentences per 100 words:"), mSentences);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FryReadabilityGraphPanel::initialize(const FryPoint& point)
{
    mSyllables->setText(QString::fromStdString(oneDecimal(point.syllablesPer100Words)));
    mSentences->setText(QString::fromStdString(oneDecimal(point.sentencesPer100Words)));
    // The point is widened to a QPoint here, and the view narrows it back to int16_t when it
    // stores the point.
    mGraphView->updateDisplay(point.syllablesPer100Words, point.sentencesPer100Words,
                              QPoint(point.x, point.y));
}

} // namespace qor
