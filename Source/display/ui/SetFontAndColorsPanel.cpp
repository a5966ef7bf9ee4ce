/*
 * Builds the font and colours dialog over a FontAndColorsModel, a preset list dialog over a
 * PresetFontColorModel, and a sample widget that paints reading text in a FontTrait. Each button
 * of the main dialog calls one of the replaceable chooser functions and passes a non-empty answer
 * to the model. It then calls refresh, which rereads the model's working trait into the font
 * label, the colour swatches and the sample. A cancelled chooser leaves both the model and the
 * view untouched. The preset dialog writes each row change straight into its model and enables OK
 * only while the model says it can apply.
 */
#include "display/ui/SetFontAndColorsPanel.h"

#include "display/PresetFontInfo.h"
#include "display/ui/QtColors.h"
#include "display/ui/QtFontNames.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Converts a UTF-8 view using its explicit length, so a view that is not zero-terminated still
// converts correctly.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Builds a 28 by 16 icon, the size the colour buttons use, filled with the colour and outlined in
// dark gray; the outline stops at width-1 and height-1 so its right and bottom edges stay on the
// pixmap.
QIcon swatch(const QorColor& c)
{
    QPixmap pm(28, 16);
    pm.fill(toQColor(c));
    QPainter p(&pm);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    return QIcon(pm);
}

}  // namespace

// --- the sample ------------------------------------------------------------------------

FontSampleView::FontSampleView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(360, 100);
}

// Each setter stores its value and schedules a repaint; nothing is drawn until paintEvent runs.
void FontSampleView::setTrait(const FontTrait& font)
{
    m_font = font;
    update();
}

void FontSampleView::setFocusColor(std::optional<QorColor> color)
{
    m_focusColor = color;
    update();
}

void FontSampleView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_font.backgroundColor));
    // The sample is drawn no larger than fits; the label tells the size.
    const QString plain = tr("Read faster, ");
    const QString marked = tr("understand more");
    const QString second = tr("one group of words at a time.");
    // Starts from the trait's size, or 12 when that is zero or negative, capped at the height
    // divided by 3.2: a 100-pixel-high view caps a 48-point font at 31.25.
    double size = std::min<double>(m_font.size > 0 ? m_font.size : 12, height() / 3.2);
    QFont f = fontForStoredName(m_font.fontName, size);
    // Measures the longer of the two lines. When it overruns the view less two 12-pixel margins,
    // the size shrinks in proportion, never below 4: at 31.25 with a 500-wide line in a 360-wide
    // view it becomes 31.25 × 336 / 500 = 21. The widest > 0 test keeps the division defined.
    double widest = std::max(QFontMetricsF(f).horizontalAdvance(plain + marked),
                             QFontMetricsF(f).horizontalAdvance(second));
    if (widest > width() - 24 && widest > 0)
        f.setPointSizeF(std::max(4.0, size * (width() - 24) / widest));
    p.setFont(f);
    QFontMetricsF fm(f);
    // Places the first baseline so the block of 2.2 line heights, two lines with the 1.2 spacing,
    // sits centred vertically.
    double x = 12, y = (height() - 2.2 * fm.height()) / 2 + fm.ascent();
    p.setPen(toQColor(m_font.fontColor));
    p.drawText(QPointF(x, y), plain);
    // The first line is drawn whole first. Then the focus letter's box is repainted in the
    // background colour and the letter is redrawn over it in the focus colour, so only that letter
    // changes.
    if (m_focusColor) {
        // "Read": its second letter is its focus letter.
        const QString lead = plain.left(1);
        const QString letter = plain.mid(1, 1);
        p.fillRect(QRectF(x + fm.horizontalAdvance(lead), y - fm.ascent(), fm.horizontalAdvance(letter), fm.height()),
                   toQColor(m_font.backgroundColor));
        p.setPen(toQColor(*m_focusColor));
        p.drawText(QPointF(x + fm.horizontalAdvance(lead), y), letter);
    }
    // The highlighted phrase starts where the plain part ends; its box is filled with the
    // highlight background before the text is drawn, so the text stays on top.
    double w = fm.horizontalAdvance(marked);
    double hx = x + fm.horizontalAdvance(plain);
    p.fillRect(QRectF(hx, y - fm.ascent(), w, fm.height()), toQColor(m_font.highlightBackgroundColor));
    p.setPen(toQColor(m_font.highlightFontColor));
    p.drawText(QPointF(hx, y), marked);
    p.setPen(toQColor(m_font.fontColor));
    // The second line sits 1.2 line heights below the first, back in the ordinary font colour.
    p.drawText(QPointF(x, y + fm.height() * 1.2), second);
}

// --- the preset chooser --------------------------------------------------------------------

PresetFontColorPanel::PresetFontColorPanel(PresetFontColorModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Font and Color Presets"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a preset (BC: background, HFC and HBC: highlight font and "
                                    "background):"),
                                 this));
    mList = new QListWidget(this);
    mList->setObjectName("presetList");
    // The names line up by their blanks.
    mList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (std::string_view name : PresetFontColorModel::names())
        mList->addItem(q(name));
    layout->addWidget(mList);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mOk = buttons->button(QDialogButtonBox::Ok);
    mOk->setObjectName("okButton");
    layout->addWidget(buttons);

    // The starting row is set before the signal is connected, so the initial selection does not
    // pass through select.
    mList->setCurrentRow(m_model.selectedRow());
    connect(mList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.select(row);
        mOk->setEnabled(m_model.canApply());
    });
    // A double click selects the row but accepts only when the model can apply it; otherwise the
    // dialog stays open.
    connect(mList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_model.select(mList->row(item));
        if (m_model.canApply())
            accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK's first state follows the model's initial selection, since no row change has fired yet.
    mOk->setEnabled(m_model.canApply());
    resize(640, 330);
}

// --- the dialog ---------------------------------------------------------------------------------

SetFontAndColorsPanel::SetFontAndColorsPanel(FontAndColorsModel& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Font and Colors"));
    // The default choosers turn a cancelled platform dialog into nullopt: the font dialog through
    // its ok flag, the colour dialog through an invalid colour.
    chooseFont = [this](const QFont& initial) -> std::optional<QFont> {
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, initial, this, tr("Font"));
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    chooseColor = [this](const QColor& initial, const QString& title) -> std::optional<QColor> {
        QColor c = QColorDialog::getColor(initial, this, title);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    // A preset model seeded with the working trait lives only for this call; a rejected dialog
    // gives -1.
    choosePreset = [this](const FontTrait& current) {
        PresetFontColorModel chooser(current);
        PresetFontColorPanel panel(chooser, this);
        return panel.exec() == QDialog::Accepted ? chooser.chosenIndex() : -1;
    };

    auto* layout = new QVBoxLayout(this);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(tr("Font:"), this));
    mFontLabel = new QLabel(this);
    mFontLabel->setObjectName("fontLabel");
    fontRow->addWidget(mFontLabel, 1);
    auto* fontButton = new QPushButton(tr("Choose Font..."), this);
    fontButton->setObjectName("fontButton");
    fontRow->addWidget(fontButton);
    layout->addLayout(fontRow);

    auto* grid = new QGridLayout;
    const FontAndColorsModel::ColorRole roles[] = {
        FontAndColorsModel::kFontColor, FontAndColorsModel::kBackgroundColor,
        FontAndColorsModel::kHighlightFontColor, FontAndColorsModel::kHighlightBackgroundColor,
        FontAndColorsModel::kFocusLetterColor};
    // The roles array ends with the focus letter colour, which gets a button only when the model
    // offers it. Buttons fill a two-column grid, so the fifth one (i = 4) lands at row 2, column
    // 0.
    const int shown = FontAndColorsModel::kColorRoleCount + (m_model.offersFocusColor() ? 1 : 0);
    for (int i = 0; i < shown; ++i) {
        FontAndColorsModel::ColorRole role = roles[i];
        auto* b = new QPushButton(q(FontAndColorsModel::colorTitle(role)), this);
        b->setObjectName(QString("colorButton%1").arg(int(role)));
        b->setIconSize(QSize(28, 16));
        // Buttons are stored by role value, so the slot of a role that is not shown stays null;
        // refresh skips those slots.
        mColorButtons[role] = b;
        grid->addWidget(b, i / 2, i % 2);
        connect(b, &QPushButton::clicked, this, [this, role] { colorButton(role); });
    }
    layout->addLayout(grid);

    mSample = new FontSampleView(this);
    mSample->setObjectName("sample");
    layout->addWidget(mSample, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* presets = buttons->addButton(tr("Presets..."), QDialogButtonBox::ResetRole);
    presets->setObjectName("presetButton");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    layout->addWidget(buttons);

    connect(fontButton, &QPushButton::clicked, this, &SetFontAndColorsPanel::fontButton);
    connect(presets, &QPushButton::clicked, this, &SetFontAndColorsPanel::presetButton);
    // OK informs the model first and only then closes the dialog with accept.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_model.ok();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setMinimumWidth(500);
    // Fills the label, swatches and sample from the model before the dialog is first shown.
    refresh();
}

void SetFontAndColorsPanel::fontButton()
{
    const FontTrait& f = m_model.working();
    std::optional<QFont> chosen = chooseFont(fontForStoredName(f.fontName, f.size));
    if (!chosen)
        return;
    // A font given only a pixel size reports pointSizeF as -1; the size Qt actually resolved, from
    // QFontInfo, is used instead.
    double size = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : QFontInfo(*chosen).pointSizeF();
    m_model.setFont(storedNameForFont(*chosen), size);
    refresh();
}

void SetFontAndColorsPanel::colorButton(FontAndColorsModel::ColorRole role)
{
    std::optional<QColor> chosen =
        chooseColor(toQColor(m_model.color(role)), q(FontAndColorsModel::colorTitle(role)));
    if (!chosen)
        return;
    QorColor c = fromQColor(*chosen);
    // The model takes the colour as separate red, green and blue components.
    m_model.setColor(role, c.red, c.green, c.blue);
    refresh();
}

void SetFontAndColorsPanel::presetButton()
{
    int index = choosePreset(m_model.working());
    // refresh runs only for a real index that the model accepted; a cancel or a refused preset
    // leaves the view as it was.
    if (index >= 0 && m_model.applyPreset(index))
        refresh();
}

void SetFontAndColorsPanel::refresh()
{
    const FontTrait& f = m_model.working();
    QFont shown = fontForStoredName(f.fontName, f.size);
    QFontInfo info(shown);
    // The label shows the stored name and size beside the family and boldness Qt actually
    // resolved, which can differ from the stored name.
    mFontLabel->setText(tr("%1, %2 pt (shown as %3%4)")
                            .arg(storedNameText(f.fontName))
                            .arg(f.size)
                            .arg(info.family())
                            .arg(info.bold() ? tr(" Bold") : QString()));
    for (size_t role = 0; role < mColorButtons.size(); ++role)
        if (mColorButtons[role])
            mColorButtons[role]->setIcon(swatch(m_model.color(static_cast<FontAndColorsModel::ColorRole>(role))));
    mSample->setTrait(f);
    // The sample's focus letter is cleared when the model offers none, so an earlier colour cannot
    // linger.
    mSample->setFocusColor(m_model.offersFocusColor()
                               ? std::optional<QorColor>(m_model.color(FontAndColorsModel::kFocusLetterColor))
                               : std::nullopt);
}

}  // namespace qor
